// The list of the RHC results screen: one line per group, laid out under its two heading labels.
#pragma once

#include "randomnumbers/rhc_summary.h"

#include <string>

namespace tolvane::randomnumbers {

// The identifier's first 20 characters (filled to 20); the sub-units, the unit size and the
// group size each right-justified in 18 with the picture "#,###,###,###,###" and followed by 2, 2
// and 3 blanks; the units in the group right-justified in 6 with "#,###".  A figure of 0 shows
// as blanks.
std::string rhcResultsListLine(const RhcSummaryEntry& entry);

// The two heading lines above the list, by unit kind.
std::string rhcResultsTopHeading(RhcUnitKind kind);
std::string rhcResultsBottomHeading(RhcUnitKind kind);

} // namespace tolvane::randomnumbers
