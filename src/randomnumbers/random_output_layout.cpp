/*
 * Builds the layouts that give a run's output channels their columns, heads, widths and pictures.
 * setLayout and framesLayout start from the struct's defaults and overwrite what differs; the
 * superseded variants take such a finished layout, put the values of useEarlierLayout over it and
 * then set their own, so the order of these steps matters. The public functions build their
 * layouts once, on the first call, and hand out references to these constants. Within a layout the
 * heads, widths and column ends describe the same numbers in the same order, so they have to
 * change together.
 */
#include "randomnumbers/random_output_layout.h"

#include <array>
#include <stdexcept>

namespace tolvane::randomnumbers {

namespace {
// Indexed by a number's place in its set, so a set of two uses only the first two entries of each
// table.
constexpr std::array<const char*, 4> ordinals = {"FIRST", "SECOND", "THIRD", "FOURTH"};
constexpr std::array<const char*, 4> sheetHeads = {"First Value", "Second Value", "Third Value",
                                                   "Fourth Value"};
constexpr std::array<const char*, 4> tableFields = {"First-Value", "Second-Value", "Third-Value",
                                                    "Fourth-Value"};
constexpr std::array<double, 4> numberWidths = {10.3, 13.7, 12, 13.7};
// The text report's columns: the first number ends in column 17, each later one 13 further.
constexpr std::array<int, 4> textEnds = {17, 30, 43, 56};
// The printed columns of a set that stands alone on its line (sets of three and four).
constexpr std::array<int, 4> printedEnds = {23, 36, 49, 63};

// Expects a size from 2 to 4: it indexes the four-entry tables unchecked, and the callers here
// pass only the constants 2, 3 and 4.
RandomOutputLayout setLayout(int setSize) {
    const auto size = static_cast<std::size_t>(setSize);
    RandomOutputLayout layout;
    layout.numbersPerRow = setSize;
    layout.leadingEmptyLines = setSize == 2 ? 0 : 2;
    layout.blanksAfterTitle = 19;
    layout.frameSizeColumn = 53;
    layout.emptyLinesAfterFlatTotal = 1;
    layout.summationLine = false;
    layout.timePictureWithoutRows = "h:mm";
    layout.tableNameExample = "OUT" + std::to_string(setSize) + "STAGE";

    layout.legend = {"THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
                     "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION"};
    layout.textWidths = {6};
    int start = 7;
    // Each pass gives one number its legend line, width and heads, then moves start just past its
    // last column. For k = 0 the columns run from 7 to 17, a width of 11; for k = 1 from 18 to 30,
    // a width of 13.
    for (std::size_t k = 0; k < size; ++k) {
        layout.legend.push_back("   POSITIONS " + std::to_string(start) + " THROUGH " +
                                std::to_string(textEnds[k]) + " - " + ordinals[k] +
                                " NUMBER OF SET");
        layout.textWidths.push_back(textEnds[k] - start + 1);
        start = textEnds[k] + 1;
        layout.sheetHeads.emplace_back(sheetHeads[k]);
        layout.tableFields.emplace_back(tableFields[k]);
        layout.numberColumnWidths.push_back(numberWidths[k]);
    }
    const std::string heads1 = "Selection   First       Second        Third       Fourth";
    const std::string heads2 = "  Order    Number       Number       Number       Number";
    // The head lines are written for four numbers and cut where the set's last number ends: a set
    // of two keeps 30 characters, which ends both lines right after the second number's head.
    const auto headsEnd = static_cast<std::size_t>(textEnds[size - 1]);
    // The two empty lines and the two head lines have to stay the last four entries, because
    // useEarlierLayout cuts exactly four off the end.
    layout.legend.insert(layout.legend.end(),
                         {"EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.", "", "",
                          heads1.substr(0, headsEnd), heads2.substr(0, headsEnd)});

    if (setSize == 2) {
        // Two sets a printed line.
        layout.printedSlots = {{9, {23, 36}}, {48, {62, 76}}};
        layout.printedHead1 = " ORDER OF                               ORDER OF";
        layout.printedHead2 =
            "SELECTION    FIRST NBR.  SECOND NBR.   SELECTION    FIRST NBR.   SECOND NBR.";
    } else {
        // The slot takes as many column ends as the set has numbers: a set of three gets 23, 36
        // and 49.
        layout.printedSlots = {
            {9, std::vector<int>(printedEnds.begin(), printedEnds.begin() + setSize)}};
        layout.printedHead1 = " ORDER OF";
        const std::string heads = "SELECTION    FIRST NBR.  SECOND NBR.   THIRD NBR.   FOURTH NBR.";
        // Cut at the last number's printed end, so for a set of three the line stops at column 49,
        // right after "THIRD NBR.".
        layout.printedHead2 = heads.substr(0, static_cast<std::size_t>(printedEnds[size - 1]));
    }
    return layout;
}
} // namespace

// Sets only what the single stage needs; the rest keeps the struct's defaults, so a default
// changed in the header changes this layout's output too.
const RandomOutputLayout& singleStageLayout() {
    static const RandomOutputLayout layout = [] {
        RandomOutputLayout single;
        single.legend = {"THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
                         "   POSITIONS 1 THROUGH  6 - ORDER OF SELECTION",
                         "   POSITIONS 7 THROUGH 17 - RANDOM NUMBER",
                         "EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.",
                         "",
                         "",
                         "Selection",
                         "  Order     Value"};
        // The widths add up to 17, the last position named in the legend.
        single.textWidths = {6, 11};
        // The slots lie 26 columns apart, and both head lines repeat their heads at the same
        // distance.
        single.printedSlots = {{9, {23}}, {35, {49}}, {61, {75}}}; // three numbers a line
        single.printedHead1 =
            " ORDER OF        RANDOM    ORDER OF        RANDOM    ORDER OF        RANDOM";
        single.printedHead2 =
            "SELECTION        NUMBER   SELECTION        NUMBER   SELECTION        NUMBER";
        single.sheetHeads = {"Value"};
        single.tableFields = {"Value"};
        return single;
    }();
    return layout;
}

namespace {
// A row holds the random number, its frame and its item, with the sub-frame before the item when
// subFrames is set. Each list with one value per number has to keep that order and count.
RandomOutputLayout framesLayout(bool subFrames) {
    RandomOutputLayout layout;
    layout.numbersPerRow = subFrames ? 4 : 3;
    layout.textSeedPicture = subFrames ? "#####0.00" : "######.00";
    layout.blanksAfterTitle = subFrames ? 17 : 18;
    layout.frameSizeColumn = subFrames ? 51 : 52;
    layout.flatHeading = HeadingColumns{19, 53};
    layout.emptyLinesAfterFlatTotal = 1;
    layout.summationLine = false;
    layout.legend = {"THE NUMBERS ARE IN THE FOLLOWING FORMAT IN YOUR FILE:",
                     "   POSITIONS  1 THROUGH  6 - ORDER OF SELECTION",
                     "   POSITIONS  7 THROUGH 20 - RANDOM NUMBER",
                     "   POSITIONS 21 THROUGH 29 - FRAME NUMBER"};
    if (subFrames) {
        layout.legend.insert(layout.legend.end(),
                             {"   POSITIONS 30 THROUGH 42 - SUB-FRAME NUMBER",
                              "   POSITIONS 43 THROUGH 55 - ITEM NUMBER WITHIN THE SUB-FRAME"});
    } else {
        layout.legend.emplace_back("   POSITIONS 30 THROUGH 42 - ITEM NUMBER WITHIN FRAME");
    }
    layout.legend.insert(layout.legend.end(),
                         {"EACH COLUMN OF NUMBERS IS RIGHT JUSTIFIED.", "", ""});
    if (subFrames) {
        layout.legend.insert(layout.legend.end(),
                             {"Selection     Random      Frame    Sub-Frame         Item",
                              "  Order       Number     Number       Number       Number"});
        // One width for the order of selection and one for each number; they add up to 55, the
        // last position in the legend, and to 42 in the form without sub-frames.
        layout.textWidths = {6, 14, 9, 13, 13};
        layout.flatDigits = {10, 4, 10, 10};
    } else {
        layout.legend.insert(layout.legend.end(), {"Selection     Random      Frame        Item",
                                                   "  Order       Number     Number       Number"});
        layout.textWidths = {6, 14, 9, 13};
        layout.flatDigits = {10, 4, 10};
    }

    layout.printedHeading = subFrames ? HeadingColumns{17, 51} : HeadingColumns{18, 52};
    layout.printedPageLength = subFrames ? 48 : 46;
    layout.printedOrderSeparator.clear();
    const std::string indent(14, ' '); // the heads start in column 15
    if (subFrames) {
        // These are the columns where the heads of the second line end: "SELECTION" after 14
        // blanks and 9 letters in 23, then "NUMBER" in 37, "FRAME" in 46, "SUB-FRAME" in 59 and
        // "ITEM NUMBER" in 72.
        layout.printedSlots = {{23, {37, 46, 59, 72}}};
        layout.printedHead1 = indent + " ORDER OF        RANDOM     ------ CONVERTED NUMBER -----";
        layout.printedHead2 = indent + "SELECTION        NUMBER    FRAME    SUB-FRAME  ITEM NUMBER";
    } else {
        layout.printedSlots = {{23, {37, 46, 59}}};
        layout.printedHead1 = indent + " ORDER OF        RANDOM   - CONVERTED NUMBER -";
        layout.printedHead2 = indent + "SELECTION        NUMBER    FRAME  ITEM NUMBER";
    }

    layout.sheetHeads = {"Number", "Frame", "Item"};
    layout.tableFields = {"Number", "Frame", "Item"};
    layout.numberColumnWidths = {10.3, 10.3, 10.3};
    // The three-column lists are replaced whole, since the sub-frame belongs between frame and
    // item and not at the end.
    if (subFrames) {
        layout.sheetHeads = {"Number", "Frame", "SubFrame", "Item"};
        layout.tableFields = {"Number", "Frame", "SubFrame", "Item"};
        layout.numberColumnWidths = {10.3, 10.3, 11.6, 10.3};
        layout.workbookMessageLead = "The array has been transferred to Excel workbook ";
    }
    layout.seedColumnWidth = 12.7;
    layout.valuesRecordWithoutRows = false;
    layout.tableNameExample = "OUTFRAME";
    return layout;
}
} // namespace

namespace {
// What the earlier sets and frames layouts share against the current ones.
void useEarlierLayout(RandomOutputLayout& layout) {
    layout.leadingEmptyLines = 2; // the closing block opens with two empty lines
    layout.headingAfterRows = true;
    layout.flatFileHeading = false;
    layout.textSeedPicture = "#####0.00########";
    // For sets of two the nine entries become five, the last one left being the line about
    // right-justified columns.
    layout.legend.resize(layout.legend.size() - 4); // no empty lines and column heads
    // Copies the picture assigned above, so it has to come after that line; placed earlier it
    // would take over the picture of the layout passed in.
    layout.printedSeedPicture = layout.textSeedPicture;
    layout.printerFont = "courier";
    layout.printedFillToLine = 48;
    layout.sheetTitle1 = "    Windows TOLVANE";
    layout.sheetTitle3 = "            Random Number Generator";
    layout.seedCellFormat.clear();
    layout.seedColumnWidth = 12.7;
    // Changes the text only for sub-frames, whose current layout begins the message with "The
    // array".
    layout.workbookMessageLead = "Array has been transferred to Excel workbook ";
    layout.seedFieldSingle = true;
    layout.dateAndTimeFields = false;
    layout.valuesRecordWithoutRows = false;
}

// Applies the current frames layout, the shared earlier values and then what is particular to
// these forms. The text widths, the printed slots and the second printed head line carry over from
// framesLayout, so a change there shows here too.
RandomOutputLayout supersededFrames(bool subFrames) {
    RandomOutputLayout layout = framesLayout(subFrames);
    useEarlierLayout(layout);
    layout.blanksAfterTitle = subFrames ? 18 : 19;
    layout.frameSizeColumn = 50;
    layout.frameSizeLabel = "UNIVERSE SIZE: ";
    layout.printedHeading = HeadingColumns{18, 50};
    layout.printedPageLength = 48;
    layout.zeroBlank = true;
    const std::string indent(14, ' ');
    layout.printedHead1 =
        indent + (subFrames ? " ORDER OF   RANDOM          ------ CONVERTED NUMBER -----"
                            : " ORDER OF   RANDOM        - CONVERTED NUMBER -");
    layout.frameSizeHead = "Universe Size";
    return layout;
}
} // namespace

// Both layouts are built on the first call, whichever one is asked for; later calls only choose
// between them.
const RandomOutputLayout& supersededFrameLayout(bool subFrames) {
    static const RandomOutputLayout single = supersededFrames(false);
    static const RandomOutputLayout two = supersededFrames(true);
    return subFrames ? two : single;
}

const RandomOutputLayout& frameLayout(bool subFrames) {
    static const RandomOutputLayout single = framesLayout(false);
    static const RandomOutputLayout two = framesLayout(true);
    return subFrames ? two : single;
}

namespace {
// The earlier sets layout: what the superseded sets forms write differently from the current.
RandomOutputLayout supersededSets(int setSize) {
    RandomOutputLayout layout = setLayout(setSize);
    // Overwrites the 0 leading empty lines of a set of two, so all three sizes end up with 2.
    useEarlierLayout(layout);
    layout.printedHeading = HeadingColumns{18, 53};
    return layout;
}
} // namespace

// The layouts are stored at size minus 2, so a set of three is entry 1. The range test has to
// precede the cast: a size of 1 would otherwise become a huge unsigned index.
const RandomOutputLayout& supersededSetLayout(int setSize) {
    static const std::array<RandomOutputLayout, 3> layouts = {supersededSets(2), supersededSets(3),
                                                              supersededSets(4)};
    if (setSize < 2 || setSize > 4) {
        throw std::out_of_range("sets hold two to four numbers");
    }
    return layouts[static_cast<std::size_t>(setSize - 2)];
}

// Works as supersededSetLayout does: three layouts built on the first call, and std::out_of_range
// for a size outside 2 to 4.
const RandomOutputLayout& randomSetLayout(int setSize) {
    static const std::array<RandomOutputLayout, 3> layouts = {setLayout(2), setLayout(3),
                                                              setLayout(4)};
    if (setSize < 2 || setSize > 4) {
        throw std::out_of_range("sets hold two to four numbers");
    }
    return layouts[static_cast<std::size_t>(setSize - 2)];
}

} // namespace tolvane::randomnumbers
