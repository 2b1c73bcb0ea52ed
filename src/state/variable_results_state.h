// The results of the variable appraisals, the data summary of the last sample read, and the
// flags of the unrestricted appraisal's forms: the part of the program-wide record that the
// variable appraisals share.
#pragma once

#include "state/codes.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tolvane::state {

// One figure per group (0 overall, 1 to N a stratum or primary unit) and value kind (0 unused,
// 1 examined, 2 audited, 3 difference).
class GroupKindTable {
public:
    double& at(std::size_t group, std::size_t kind);
    double get(std::size_t group, std::size_t kind) const; // 0 outside the filled groups
    void reset(std::size_t groups);                        // groups 0..groups-1, all zero
    std::size_t groups() const { return rows_.size(); }

private:
    std::vector<std::array<double, 4>> rows_;
};

// One figure per group.
class GroupTable {
public:
    long& at(std::size_t group);
    long get(std::size_t group) const; // 0 outside the filled groups
    std::size_t groups() const { return rows_.size(); }

private:
    std::vector<long> rows_;
};

struct VariableResultsState {
    // Results arrays, written by each computing handler and read by its results form.
    GroupKindTable PointEstimate, GroupMean, GroupStdDev, GroupStdErr, GroupSkewness, GroupKurtosis;
    GroupKindTable LowerLimit80, LowerLimit90, LowerLimit95;
    GroupKindTable UpperLimit80, UpperLimit90, UpperLimit95;
    GroupKindTable PrecisionAmount80, PrecisionAmount90, PrecisionAmount95;
    GroupKindTable GroupNonzeroCount;
    GroupTable GroupSampleSize, GroupUniverseSize;
    double TValue80 = 0.0, TValue90 = 0.0, TValue95 = 0.0;

    // Data summary of the sample just read (shown by the data-summary dialogs).
    long SampleSize = 0;
    double SumExamined = 0.0; // for a one-column format the sum of that column
    double SumAudited = 0.0;
    double SumDifference = 0.0;
    long NonzeroCount = 0;
    // For a sample read from the lines of a text file: how many lines gave its items, and the
    // first line that gave more items than the data file format takes from a line (0: none).
    // SampleLines is 0 for other sources.
    long SampleLines = 0;
    long FirstCrowdedLine = 0;

    // Data source chosen on the File Information form.
    bool DataFileChosen = false;
    // The computing form that asked the File Information form for a file (Unrestricted once the
    // unrestricted form's "Specify Input File" was pressed); None before.
    InputCallerCode InputFileCaller = InputCallerCode::None;
    std::string AccessTableName;                // the table chosen in the field picker
    std::array<std::string, 3> ExcelPreviewRow; // rows 1 to 3 of the workbook's active sheet

    // The unrestricted results form has been shown since its computing form loaded.
    bool SrsOutputShown = false;

    // The labels of the run whose figures the results arrays hold, so that the results form
    // never shows one run's figures under another's names.
    struct RunLabels {
        std::string auditName;
        DataFormatCode format = DataFormatCode::Examined;
        std::string dataFileName;
    };
    RunLabels LastUnrestrictedRun;
};

} // namespace tolvane::state
