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
    // The text report's heading follows its rows, as a closing block, instead of leading them.
    bool headingAfterRows = false;
    // The flat file starts with the report's heading; without it, the file holds its records
    // alone.
    bool flatFileHeading = true;
    int blanksAfterTitle = 18; // between "Random Number Generator" and "Time: "
    int frameSizeColumn = 52;  // where "FRAME SIZE: " starts
    std::string frameSizeLabel = "FRAME SIZE: ";
    int emptyLinesAfterFlatTotal = 2;
    // The report and the workbook leave a number 0 blank (the pictures of "#" places alone).
    bool zeroBlank = false;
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
    std::string printedSeedPicture = "#####0.00";
    std::string printerFont = "courier new";
    int printedPageLength = 46;
    int printedFillToLine = 45; // a page end prints empty lines up to this line
    std::string printedOrderSeparator = " - ";
    std::vector<PrintedSlot> printedSlots;
    std::string printedHead1;
    std::string printedHead2;

    // The workbook: the heads of the number columns (from column B) and their widths (none set
    // when empty).
    std::vector<std::string> sheetHeads;
    std::vector<double> numberColumnWidths;
    double seedColumnWidth = 14;
    // The title cells A1 and A3 and the seed cell's number format.
    std::string sheetTitle1 = "          Windows TOLVANE";
    std::string sheetTitle3 = "      Random Number Generator";
    std::string seedCellFormat = "0.00";
    // The first words of the message that announces the workbook (its name and a full stop
    // follow): the file is complete when announced and may be opened at once.
    std::string workbookMessageLead = "Array has been transferred to Excel workbook ";
    std::string frameSizeHead = "Frame Size";

    // The database tables: the number fields, the picture of the time in the one record of a
    // run without sequential rows, and the example base name of the table-name prompt.
    std::vector<std::string> tableFields;
    // The "-Values" table's seed field and whether its first record also holds the date and
    // time.
    bool seedFieldSingle = false;
    bool dateAndTimeFields = true;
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

// The layout of the superseded sets forms (2, 3 or 4 numbers): the text report's heading after
// its rows, the printer's "courier" with pages filled to line 48, a flat file of records alone,
// and their own workbook titles and table fields.
const RandomOutputLayout& supersededSetLayout(int setSize);

// The layout of the superseded frames forms, as supersededSetLayout, with "UNIVERSE SIZE: ",
// 48 number lines a page and zeros left blank.
const RandomOutputLayout& supersededFrameLayout(bool subFrames);

// The layout of the frames runs: each row holds the random number, its frame and its item
// (ItemRange), or its frame, sub-frame and item (SubFrames).
const RandomOutputLayout& frameLayout(bool subFrames);

} // namespace tolvane::randomnumbers
