#include "datasources/column_heading.h"

#include "datasources/free_form_tokenizer.h"
#include "datasources/heading_line.h"
#include "datasources/line_shape.h"
#include "datasources/written_number.h"

#include <cctype>

namespace tolvane::datasources {

namespace {

// The first lines after the heading that show the data lines' shape.
constexpr std::size_t kDataLines = 16;

} // namespace

std::size_t headingAboveRecords(std::string_view text, std::size_t firstLine, bool labelled) {
    std::size_t heading = 0;
    std::string_view headingText;
    // The data lines read as the free-form reader reads them: the first number a label, which
    // is the amount where the lines hold amounts alone.
    FreeFormRules rules;
    rules.wordsDecide = false;
    LineShapeLearner learner;
    bool wholeValue = false; // a data line's amount is written without decimals
    std::size_t line = firstLine;
    for (std::size_t at = 0; at < text.size() && learner.lines() < kDataLines; ++line) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view held = text.substr(at, end - at);
        at = end + 1;
        if (!holdsDigit(held)) {
            continue;
        }
        if (heading == 0) {
            // Only a line that begins with a word may be a heading.
            const std::size_t first = held.find_first_not_of(" \t\r\f\v");
            if (!std::isalpha(static_cast<unsigned char>(held[first]))) {
                return 0;
            }
            heading = line;
            headingText = held;
            continue;
        }
        const TokenizeResult tokens = tokenizeFreeFormLine(held, rules);
        if (!tokens.ok || tokens.line.layout.numbers == 0) {
            break;
        }
        learner.add(tokens.line, line);
        const std::string_view first = tokens.line.label;
        const std::size_t point = first.find('.');
        wholeValue = wholeValue || point == std::string_view::npos || point + 1 == first.size() ||
                     first[point + 1] < '0' || first[point + 1] > '9';
    }
    if (heading == 0 || learner.lines() == 0) {
        return 0;
    }
    LineShape shape = learner.shape();
    if (!labelled) {
        shape.labelled = false;
        shape.amountField = shape.labelField;
        shape.labelField = kNoField;
    }
    TokenizeResult tokens;
    if (!readHeadingLine(headingText, rules, tokens)) {
        return 0;
    }
    if (labelled) {
        return isHeadingAboveItems(shape, tokens.line, false) ? heading : 0;
    }
    // A whole number is a year only above amounts that all have decimals, else it may be an
    // amount with a word before it.
    return isHeadingAboveValues(shape, tokens.line) &&
                   (!wholeValue || !headingNumberIsWhole(tokens.line))
               ? heading
               : 0;
}

} // namespace tolvane::datasources
