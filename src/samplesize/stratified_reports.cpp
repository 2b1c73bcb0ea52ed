/*
 * Lays out the two stratified reports as fixed-width text on a ReportWriter, reading results
 * already stored in the state and computing no sizes itself. Both bodies print the entries through
 * the same column helpers, then one block per stratum, then the notes whose flags are set. The
 * writer's line count is kept by hand: endLine calls are matched by addLines calls, and a block is
 * tested for room before it is written. Adding or removing a printed line therefore means changing
 * the count beside it. Strata and grid positions in the state start at 1.
 */
#include "samplesize/stratified_reports.h"

#include "platform/format/number_picture.h"
#include "samplesize/sample_size_reports.h"
#include "samplesize/strata_table.h"
#include "samplesize/stratified_notes.h"

namespace tolvane::samplesize {

namespace {

using reports::ReportWriter;
using state::StratNote;

// The widths add up to the heading's columns: 3 for the number, 3 blanks and 18 for the name put
// the mean in columns 25 to 34. The name must already be cut to 18 or fewer, since the padding is
// 18 less its displayed length.
void writeEntryColumns(ReportWriter& w, int h, const state::StratifiedSizeState& s) {
    const auto i = static_cast<std::size_t>(h);
    const std::string name = cutStratumName(s.StratumName[i]);
    w.number(h, "###", 3).spc(3).text(name).spc(18 - reports::displayLength(name));
    w.number(s.StratumMean[i], "###,###.00", 10);
    w.number(s.StratumStdDev[i], "###,###.00", 16);
    w.number(s.StratumUniverseSize[i], "##,###,###,###", 16);
}

// The label's 10 characters, 4 blanks and a 20-wide mean end at column 34, the same place as the
// mean in writeEntryColumns, so a width changed there must be changed here too.
void writeTotalsColumns(ReportWriter& w, const UniverseFigures& universe) {
    w.text("- TOTALS -").spc(4);
    w.number(universe.mean, "###,###.00", 20);
    w.number(universe.stdDev, "###,###.00", 16);
    w.number(universe.size, "##,###,###,###", 16);
}

void writeReducedNote(ReportWriter& w, const state::StratifiedSizeState& s, int emptyLines) {
    w.blankLines(emptyLines);
    for (const std::string& line : reducedNoteLines(s, NoteDestination::Report)) {
        w.text(line).endLine();
    }
}

// The block test before a block of `test` lines, then the `count` lines it adds.
template <class Body> void block(ReportWriter& w, int test, int count, Body body) {
    // The test comes before the body so that a break can fall only ahead of the block; the count
    // follows because the body's own endLine calls are not relied on for it.
    w.blockTest(test);
    body();
    w.addLines(count);
}

} // namespace

reports::ReportRequest stratifiedReportRequest(state::OutputDeviceLetter device,
                                               std::string textFilePath,
                                               platform::PrinterSink* printer) {
    reports::ReportRequest request = sampleSizeReportRequest(
        device, std::move(textFilePath), printer, kBlanksBeforeTimeAttributeOrProbe);
    // The layout is replaced as a whole, so the flag below has to be set after this line or it
    // would be lost.
    request.layout = reports::PageLayout{};
    request.layout.textFileRepeatsHeading = false;
    return request;
}

void writeKnownTotalReportBody(ReportWriter& w, const state::StratifiedSizeState& s,
                               const StratifiedReportInputs& inputs) {
    w.endLine();
    w.spc(9).text("THE ESTIMATES ARE BASED ON THE FOLLOWING ENTRIES:").endLine();
    w.endLine();
    w.text("NBR   DESCRIPTION").spc(7).text("-- MEAN --  -- STD.DEV. --  -- UNIVERSE --").endLine();
    // Four lines have been ended so far: a blank, the title, a blank and the column heading. The
    // strata then add one each as they are written.
    w.addLines(4);
    for (int h = 1; h <= inputs.strata; ++h) {
        writeEntryColumns(w, h, s);
        w.endLine();
        w.addLines(1);
    }
    w.endLine();
    writeTotalsColumns(w, inputs.universe);
    w.endLine();
    w.text("= = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = =").endLine();
    w.endLine();
    w.text("Precision Values:").endLine();
    w.endLine();
    w.text("Confidence Level     80%         90%           95%           99%").endLine();
    // The gaps make five-character figures end under their confidence levels. "Sample Precision"
    // takes 16 columns, so 16 + 3 + 5 = 24, where "80%" ends; 24 + 7 + 5 = 36 is the end of "90%".
    // A level not printed still takes five blanks, which keeps the later ones in place.
    static const int kGaps[] = {3, 7, 9, 9};
    w.text("Sample Precision");
    for (std::size_t c = 0; c < 4; ++c) {
        w.spc(kGaps[c]);
        w.text(inputs.levelsPrinted[c]
                   ? platform::formatNumber(s.AchievedPrecision[c + 1], "##0.00%")
                   : std::string(5, ' '));
    }
    w.endLine();
    w.endLine();
    w.text("The following sample sizes are based on a total sample size of ")
        .text(inputs.totalText)
        .text(s.note(StratNote::TotalDiffers) ? " (!)" : "")
        .endLine();
    w.addLines(10);

    for (int h = 1; h <= inputs.strata; ++h) {
        const auto i = static_cast<std::size_t>(h);
        block(w, 5, 5, [&] {
            w.endLine();
            w.text("Stratum ")
                .text(std::to_string(h))
                .text(": ")
                .text(cutStratumName(s.StratumName[i]))
                .endLine();
            w.text("  Sample").endLine();
            w.text("    Size           Ratio").endLine();
            // The mark is kept apart from the size's text because the size is printed here with
            // thousands separators. Mark, padding and ratio share 16 columns: with " (*,#)" and
            // "25.00%" the padding is 16 - 6 - 6 = 4, so the ratio ends at column 24.
            const std::string& mark = s.AllocatedSampleSizeMark[1][1][i];
            const std::string ratio =
                platform::formatNumber(s.StratumAllocationRatio[i], "##0.00%");
            w.number(static_cast<double>(s.AllocatedSampleSize[1][1][i]), "###,###", 8)
                .text(mark)
                .spc(16 - reports::displayLength(mark) - reports::displayLength(ratio))
                .text(ratio)
                .endLine();
        });
    }

    const bool underThirty = s.note(StratNote::UnderThirty);
    const bool reduced = s.note(StratNote::Reduced);
    if (underThirty) {
        block(w, 8, 8, [&] { writeUnderThirtyNote(w); });
    }
    if (reduced) {
        // The first note printed has two blank lines before it and a later one has a single blank
        // line, so this note counts 7 lines on its own and 6 after the under-thirty note.
        const int lines = underThirty ? 6 : 7;
        block(w, lines, lines, [&] { writeReducedNote(w, s, underThirty ? 1 : 2); });
    }
    if (s.note(StratNote::TotalDiffers)) {
        const auto note = totalDiffersNoteLines(
            s, platform::formatGeneralNumber(s.StratTotalCalculated),
            platform::formatGeneralNumber(s.GridSampleSize[1][1]), NoteDestination::Report);
        const int blanks = underThirty || reduced ? 1 : 2;
        const int lines = blanks + static_cast<int>(note.size());
        block(w, lines, lines, [&] {
            w.blankLines(blanks);
            for (const std::string& line : note) {
                w.text(line).endLine();
            }
        });
    }
}

void writeUnknownTotalReportBody(ReportWriter& w, const state::StratifiedSizeState& s,
                                 const StratifiedReportInputs& inputs) {
    w.endLine();
    w.spc(13).nextZone().text("THE ESTIMATES ARE BASED ON THE FOLLOWING ENTRIES:").endLine();
    w.endLine();
    w.text("NBR   DESCRIPTION")
        .spc(7)
        .text("-- MEAN --  -- STD.DEV. --  -- UNIVERSE --  -- RATIO --")
        .endLine();
    for (int h = 1; h <= inputs.strata; ++h) {
        writeEntryColumns(w, h, s);
        w.number(s.StratumAllocationRatio[static_cast<std::size_t>(h)], "###.00%", 13);
        w.endLine();
    }
    w.endLine();
    writeTotalsColumns(w, inputs.universe);
    w.endLine();
    w.text("= = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = =")
        .endLine();
    // The seven lines are the four down to the column heading, then the blank, the totals and the
    // rule; the strata are counted here together instead of one by one.
    w.addLines(7 + inputs.strata);

    const int gridLines = inputs.otherRow ? 11 : 10;
    // Shifts the state's positions, which start at 1, to the grid's, which start at 0. Cells that
    // were not requested are copied as well; their texts were emptied by the run, so they carry no
    // size.
    const auto grid = [&](const auto& textOf) {
        GridTexts cells;
        for (std::size_t r = 0; r < 6; ++r) {
            for (std::size_t c = 0; c < 4; ++c) {
                cells[r][c] = textOf(r + 1, c + 1);
            }
        }
        w.endLine();
        writeSizeGrid(w, cells, inputs.otherRow, inputs.otherText);
    };
    for (int h = 1; h <= inputs.strata; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // Room for 11 lines is tested whether or not the "Other" row is printed, while only the 10
        // or 11 lines of the actual grid are counted.
        block(w, 11, gridLines, [&] {
            w.endLine();
            w.text("Sample Sizes for Stratum ")
                .text(std::to_string(h))
                .text(": ")
                .text(cutStratumName(s.StratumName[i]))
                .endLine();
            grid([&](std::size_t r, std::size_t c) { return s.AllocatedSampleSizeText[r][c][i]; });
        });
    }
    block(w, 11, gridLines, [&] {
        w.endLine();
        w.text("Total Sample Sizes").endLine();
        grid([&](std::size_t r, std::size_t c) { return s.GridSampleSizeText[r][c]; });
    });

    const bool underThirty = s.note(StratNote::UnderThirty);
    if (underThirty) {
        block(w, 8, 8, [&] { writeUnderThirtyNote(w); });
    }
    if (s.note(StratNote::Reduced)) {
        const int lines = underThirty ? 6 : 7;
        block(w, 7, lines, [&] { writeReducedNote(w, s, underThirty ? 1 : 2); });
    }
}

} // namespace tolvane::samplesize
