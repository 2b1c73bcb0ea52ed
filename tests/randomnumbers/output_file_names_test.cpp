/*
 * Checks which output file kinds are asked for, in what order they are recorded in the state, and
 * what file name and save dialog settings each kind gets. The kinds run from kindsToAsk into
 * recordOutputFileKinds, and OutputFileKindCode then selects the proposal, title and caption.
 */
#include "randomnumbers/output_file_names.h"

#include <gtest/gtest.h>

using namespace tolvane::randomnumbers;
using tolvane::state::OutputFileKindCode;

TEST(OutputFileNames, KindsInDialogOrderAndRecorded) {
    const auto all = kindsToAsk(true, true, true, true);
    EXPECT_EQ(all, (std::vector<OutputFileKindCode>{
                       OutputFileKindCode::TextFile, OutputFileKindCode::AccessDatabase,
                       OutputFileKindCode::ExcelWorkbook, OutputFileKindCode::FlatFile}));
    tolvane::state::RandomNumberState state;
    // With the second and fourth flags off, the list closes up: the workbook moves from third
    // place to slot 2. Slots count from 1, and slot 3, past the count, reads None.
    recordOutputFileKinds(state, kindsToAsk(true, false, true, false));
    EXPECT_EQ(state.OutputFileCount, 2);
    EXPECT_EQ(state.OutputFileKind[1], OutputFileKindCode::TextFile);
    EXPECT_EQ(state.OutputFileKind[2], OutputFileKindCode::ExcelWorkbook);
    EXPECT_EQ(state.OutputFileKind[3], OutputFileKindCode::None);
}

TEST(OutputFileNames, ProposalsAndSettings) {
    EXPECT_EQ(proposedFileName(OutputFileKindCode::AccessDatabase, "run7"), "run7.sqlite");
    EXPECT_EQ(proposedFileName(OutputFileKindCode::ExcelWorkbook, "run7"), "run7.xlsx");
    // A flat file keeps the bare name, with no extension added.
    EXPECT_EQ(proposedFileName(OutputFileKindCode::FlatFile, "claims"), "claims");
    EXPECT_TRUE(saveDialogSettings(OutputFileKindCode::TextFile).askBeforeReplacing);
    EXPECT_TRUE(saveDialogSettings(OutputFileKindCode::FlatFile).askBeforeReplacing);
    EXPECT_TRUE(saveDialogSettings(OutputFileKindCode::ExcelWorkbook).askBeforeReplacing);
    EXPECT_FALSE(saveDialogSettings(OutputFileKindCode::AccessDatabase).askBeforeReplacing);
    EXPECT_EQ(saveDialogSettings(OutputFileKindCode::TextFile).title,
              "Specify the \"Output to Text File\" file name and click on \"Save.\"");
    EXPECT_EQ(outputFileKindCaption(OutputFileKindCode::AccessDatabase), "Access Database");
}
