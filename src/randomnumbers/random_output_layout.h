// How the output channels of a random-number run lay out its rows.  The single stage writes one
// number a row, the sets forms two, three or four; the channels are written once and take their
// columns, heads and pictures from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::randomnumbers {

// One set of a printed line: where its order of selection ends (" - " follows it) and where
// each of its numbers ends.
struct PrintedSlot {
    int orderEnd = 0;
    std::vector<int> numberEnds;
};

// Where the date line and the seed line of a heading place their parts.
struct HeadingColumns {
    int blanksAfterTitle = 18; // between "Random Number Generator" and "Time: "
    int frameSizeColumn = 52;  // where "FRAME SIZE: " starts
};

struct RandomOutputLayout {
    int numbersPerRow = 1;

    // The heading of the text report and the flat file.
    int leadingEmptyLines = 0; // the text report's, before its heading
    int blanksAfterTitle = 18; // between "Random Number Generator" and "Time: "
    int frameSizeColumn = 52;  // where "FRAME SIZE: " starts
    int emptyLinesAfterFlatTotal = 2;
    // The seed's picture in the text report (the flat file and the printer use "#####0.00").
    std::string textSeedPicture = "#####0.00";
    // The flat file's own title blanks and frame-size column, when they differ from the text
    // report's.
    std::optional<HeadingColumns> flatHeading;

    // The text report: the lines between its heading and its rows (legend, empty lines, column
    // heads), then the rows: the order of selection and each number right-justified in these
    // widths.
    std::vector<std::string> legend;
    std::vector<int> textWidths;
    // The files and the printer end with "SUMMATION OF RANDOM NUMBERS = ".
    bool summationLine = true;

    // The flat file's records: the digits of each number (10 each when empty).
    std::vector<int> flatDigits;

    // The printed pages: their heading's columns, the number lines a page holds, what follows
    // an order of selection, the sets of one line and the two column-head lines.
    HeadingColumns printedHeading;
    int printedPageLength = 46;
    std::string printedOrderSeparator = " - ";
    std::vector<PrintedSlot> printedSlots;
    std::string printedHead1;
    std::string printedHead2;

    // The workbook: the heads of the number columns (from column B) and their widths (none set
    // when empty).
    std::vector<std::string> sheetHeads;
    std::vector<double> numberColumnWidths;
    double seedColumnWidth = 14;
    // The first words of the message that announces the workbook.
    std::string workbookMessageLead = "Array has been transferred to Excel workbook ";

    // The database tables: the number fields, the picture of the time in the one record of a
    // run without sequential rows, and the example base name of the table-name prompt.
    std::vector<std::string> tableFields;
    // Whether a run without sequential rows still writes one "-Values" record with the seed,
    // date and time.
    bool valuesRecordWithoutRows = true;
    std::string timePictureWithoutRows = "hh:mm";
    std::string tableNameExample = "OUTSINGLE";
};

// The single-stage layout.
const RandomOutputLayout& singleStageLayout();

// The layout of sets of 2, 3 or 4 numbers.
const RandomOutputLayout& randomSetLayout(int setSize);

// The layout of the frames runs: each row holds the random number, its frame and its item
// (ItemRange), or its frame, sub-frame and item (SubFrames).
const RandomOutputLayout& frameLayout(bool subFrames);

} // namespace tolvane::randomnumbers
