// The fixed texts that every variable appraisal report shares: the value-kind banners and the
// lines of the three confidence levels, with the pictures of their figures.
#pragma once

#include <array>

namespace tolvane::appraisal::variable {

// Banners of the value kinds, 64 characters each: examined, audited, difference.
inline constexpr std::array<const char*, 3> kKindBanners{
    "----------------------- E X A M I N E D ------------------------",
    "----------------------- A U D I T E D --------------------------",
    "--------------------- D I F F E R E N C E ----------------------",
};

// The level lines of the confidence limits: 80, 90 and 95 percent.
inline constexpr std::array<const char*, 3> kLevelLines{
    "80% CONFIDENCE LEVEL", "90% CONFIDENCE LEVEL", "95% CONFIDENCE LEVEL"};

inline constexpr const char* kReportAmountPicture = "###,###,###.00";
inline constexpr const char* kReportWholePicture = "###,###,###,###";

} // namespace tolvane::appraisal::variable
