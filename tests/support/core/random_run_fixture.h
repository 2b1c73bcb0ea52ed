// The fixture of the random-number runs: a folder of the test's own for the files a run writes,
// the clock fixed at the run's time, the program's random-number state, and the environment
// whose table-name question is answered with tableName_ (every prompt kept in prompts_) when
// the test names its tables.
#pragma once

#include "platform/basic/clock.h"
#include "randomnumbers/random_run.h"
#include "state/random_state.h"
#include "support/core/temporary_folder.h"
#include "support/core/written_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::test_support {

class RandomRunFixture : public ::testing::Test {
protected:
    // `tableName`: the answer to the table-name question; without one the environment has no
    // question to ask.
    explicit RandomRunFixture(const platform::LocalDateTime& clock,
                              std::optional<std::string> tableName = std::nullopt)
        : clock_(clock), tableName_(std::move(tableName)), asksTableName_(tableName_.has_value()) {}

    void SetUp() override {
        platform::setFixedClock(clock_);
        if (asksTableName_) {
            environment_.askTableName = [this](const std::string& prompt) {
                prompts_.push_back(prompt);
                return tableName_;
            };
        }
    }
    void TearDown() override { platform::setFixedClock(std::nullopt); }

    // A file in the test's folder.
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    // A workbook the run wrote, as another tool reads it.
    std::string dumpWorkbook(const std::string& workbook) const {
        return test_support::dumpWorkbook(workbook, folder_);
    }

    // The text report `stem`.txt and the flat file `stem` chosen.
    void toTextAndFlat(randomnumbers::RandomRunChoices& choices, const std::string& stem) const {
        choices.textFile = choices.flatFile = true;
        choices.textFileName = path(stem + ".txt");
        choices.flatFileName = path(stem);
    }
    // Every file chosen: the text report `stem`.txt, the flat file `stem`, the workbook
    // `stem`.xlsx and the database `database`.
    void toEveryFile(randomnumbers::RandomRunChoices& choices, const std::string& stem,
                     const std::string& database) const {
        toTextAndFlat(choices, stem);
        choices.excelFile = choices.accessFile = true;
        choices.workbookFileName = path(stem + ".xlsx");
        choices.databaseFileName = path(database);
    }

    TemporaryFolder scratch_;
    const std::filesystem::path folder_ = scratch_.path();
    state::RandomNumberState state_;
    randomnumbers::RandomRunEnvironment environment_;
    std::vector<std::string> prompts_;
    const platform::LocalDateTime clock_;
    std::optional<std::string> tableName_;
    const bool asksTableName_;
};

} // namespace tolvane::test_support
