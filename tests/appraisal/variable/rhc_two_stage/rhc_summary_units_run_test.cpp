// The RHC two-stage appraisal whose primary-unit file is the selection's summary saved from its
// workbook as Tab-separated text, unit names ending in numbers ("Ward 70", "Ward 12"): completed
// with each unit's number of secondary units in the sample, it gives the estimate of the units'
// own universes; left unchanged, it is refused at its first unit line, not read with the names'
// numbers as universes.
#include "appraisal/variable/rhc_two_stage/rhc_two_stage_run.h"

#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::variable;

class ColumnDialogs : public RhcTwoStageRunDialogs {
public:
    std::optional<datasources::ColumnDataLayout> askTextLayout() override {
        return datasources::ColumnDataLayout{3, 2, 3};
    }
    std::optional<RhcExcelLayout> askExcelLayout() override { return std::nullopt; }
    void showDataSummary() override {}
    void showUnitSummary() override {}
};

const char* const kHeadings =
    "Primary Unit ID\tSecondary Universe\tPrimary Unit Size\tGroup Size\tUnits in Group\n";

Result<RhcTwoStageResults> runWithUnits(const std::string& units) {
    test_support::TemporaryFolder folder;
    const std::string unitPath = folder.file("units.txt");
    const std::string dataPath = folder.file("items.txt");
    std::ofstream(unitPath) << units;
    // Ward 70's two items, then Ward 12's three: item, examined, audited.
    std::ofstream(dataPath) << "1 100 90\n2 50 50\n3 10 10\n4 20 20\n5 30 25\n";
    RhcTwoStageRequest request;
    request.auditName = "WARDS";
    request.sampleCountText = "2";
    request.format = state::DataFormatCode::ExaminedAudited;
    request.source = SampleSourceKind::TextFile;
    request.dataFileChosen = request.unitFileChosen = true;
    request.dataPath = dataPath;
    request.unitPath = unitPath;
    state::ProgramState state;
    ColumnDialogs dialogs;
    return runRhcTwoStageAppraisal(request, dialogs, nullptr, state);
}

TEST(RhcSummaryUnitsRun, TheCompletedSummaryGivesTheUnitsOwnEstimate) {
    // The estimate by hand, the sum over the units of Z_g / z * M * the mean examined value:
    // 100/30 * 2 * 75 + 50/20 * 3 * 20 = 500 + 150 = 650.  (With the names' numbers as the
    // universes, 70 and 12, it would be 17,500 + 600 = 18,100.)
    const auto run = runWithUnits(std::string(kHeadings) + "Ward 70\t2\t2\t30\t100\t3\n" +
                                  "Ward 12\t3\t3\t20\t50\t2\n");
    ASSERT_TRUE(run.ok()) << run.error();
    EXPECT_NEAR(run->kinds[0].estimate, 650.0, 1e-9);
}

TEST(RhcSummaryUnitsRun, TheSummaryUnchangedIsRefusedAtItsFirstUnitLine) {
    const auto run = runWithUnits(std::string(kHeadings) + "Ward 70\t2\t30\t100\t3\n" +
                                  "Ward 12\t3\t20\t50\t2\n");
    ASSERT_FALSE(run.ok());
    EXPECT_EQ(run.error(),
              "In the primary unit file, a value is missing for primary unit 1.  Line 2 holds 4 "
              "numbers where five are needed: the number of secondary units in the universe, the "
              "number of secondary units in the sample, the primary unit size, the group size and "
              "the number of primary units in the group.  A line of the RHC selection's summary "
              "needs the number of secondary units in the sample added after the number of "
              "secondary units in the universe.");
}

} // namespace
