// The sample-size part of the program-wide state record: the inputs and results that the
// attribute and variable sample-size forms, their results forms and their reports share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tolvane::state {

// Which computing form the variable results form serves.
enum class VarOutputModeCode { None = 0, ProbeSample = 1, ErrorRate = 2 };

struct SampleSizeState {
    // Which sample-size form was loaded or activated last ("A" or "V"); nothing reads it.
    std::string SampleSizeFormTag;

    // Key filters of the attribute form's rate and range boxes: a decimal point typed since the
    // box was last found empty, and the digits counted after it.
    bool AnticipatedRatePointTyped = false;
    int AnticipatedRateDecimals = 0;
    bool PrecisionRangePointTyped = false;
    int PrecisionRangeDecimals = 0;

    // Attribute sample size: stored inputs and the sizes of levels 1..4 (80, 90, 95, 99
    // percent; index 0 unused), -99 when not computed.
    double AnticipatedRate = 0.0; // percent
    double PrecisionRange = 0.0;  // percent, full width of the interval
    std::int32_t SampleSizeUniverse = 0;
    std::array<std::int32_t, 5> AttrSampleSize{-99, -99, -99, -99, -99};
    std::array<std::string, 5> AttrSampleSizeText; // as the results form shows them

    // Variable sample size: grid (row 1..6 precision, column 1..4 confidence; index 0 unused),
    // -99 where not requested, and the figures shown and reported with it.
    std::array<std::array<double, 5>, 7> GridSampleSize{};
    std::array<std::array<std::string, 5>, 7> GridSampleSizeText;
    std::array<double, 5> ZValue{}; // z of confidence columns 1..4
    double EstimatedMean = 0.0;
    double EstimatedStdDev = 0.0;
    std::int32_t UniverseSize = 0; // the error-rate form's universe size
    VarOutputModeCode VarOutputMode = VarOutputModeCode::None;

    // The "Other" precision as last answered and its value in percent.
    std::string OtherPrecisionText;
    double OtherPrecision = 0.0;

    // The probe sample's Access table and field.
    std::string ProbeAccessTable;
    std::string ProbeAccessField;

    // A size under 30 was computed (shown with " (*)" and the note).
    bool UnderThirtyFlag = false;
    // True while a results form is shown only to format the sizes for the report.
    bool FirstRecordFlag = false;
    // The report file of the last run.
    std::string TextFileName;
};

} // namespace tolvane::state
