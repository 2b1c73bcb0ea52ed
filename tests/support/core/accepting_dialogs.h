// The dialogs of a run with universe sizes (stratified, poststratified, two-stage) answered as a
// user who accepts everything: the layouts given, every data summary accepted; the summaries
// shown and the emptied workbook addresses counted.
#pragma once

#include "appraisal/variable/group_sources.h"

#include <optional>
#include <utility>

namespace tolvane::test_support {

class AcceptingDialogs : public appraisal::variable::StratifiedRunDialogs {
public:
    AcceptingDialogs(datasources::ColumnDataLayout text,
                     std::optional<datasources::ExcelCellAddressLayout> excel)
        : textLayout(std::move(text)), excelLayout(std::move(excel)) {}

    std::optional<datasources::ColumnDataLayout> askTextLayout() override { return textLayout; }
    std::optional<datasources::ExcelCellAddressLayout> askExcelLayout() override {
        return excelLayout;
    }
    void clearExcelAddresses() override { ++clearedAddresses; }
    bool showDataSummary() override {
        ++summaries;
        return true;
    }

    datasources::ColumnDataLayout textLayout;
    std::optional<datasources::ExcelCellAddressLayout> excelLayout;
    int clearedAddresses = 0;
    int summaries = 0;
};

} // namespace tolvane::test_support
