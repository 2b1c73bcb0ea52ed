// How the output channels of a random-number run lay out its rows.  The single stage writes one
// number a row, the sets forms two, three or four; the channels are written once and take their
// columns, heads and pictures from here.
#pragma once

#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// One set of a printed line: where its order of selection ends (" - " follows it) and where
// each of its numbers ends.
struct PrintedSlot {
    int orderEnd = 0;
    std::vector<int> numberEnds;
};

struct RandomOutputLayout {
    int numbersPerRow = 1;

    // The heading of the text report and the flat file.
    int leadingEmptyLines = 0; // the text report's, before its heading
    int blanksAfterTitle = 18; // between "Random Number Generator" and "Time: "
    int frameSizeColumn = 52;  // where "FRAME SIZE: " starts
    int emptyLinesAfterFlatTotal = 2;

    // The text report: the lines between its heading and its rows (legend, empty lines, column
    // heads), then the rows: the order of selection and each number right-justified in these
    // widths.
    std::vector<std::string> legend;
    std::vector<int> textWidths;
    // The files and the printer end with "SUMMATION OF RANDOM NUMBERS = ".
    bool summationLine = true;

    // The printed pages: the sets of one line and the two column-head lines.
    std::vector<PrintedSlot> printedSlots;
    std::string printedHead1;
    std::string printedHead2;

    // The workbook: the heads of the number columns (from column B) and their widths (none set
    // when empty).
    std::vector<std::string> sheetHeads;
    std::vector<double> numberColumnWidths;

    // The database tables: the number fields, the picture of the time in the one record of a
    // run without sequential rows, and the example base name of the table-name prompt.
    std::vector<std::string> tableFields;
    std::string timePictureWithoutRows = "hh:mm";
    std::string tableNameExample = "OUTSINGLE";
};

// The single-stage layout.
const RandomOutputLayout& singleStageLayout();

// The layout of sets of 2, 3 or 4 numbers.
const RandomOutputLayout& randomSetLayout(int setSize);

} // namespace tolvane::randomnumbers
