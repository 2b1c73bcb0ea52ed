#include "datasources/line_shape.h"

#include "datasources/written_number.h"

#include <algorithm>
#include <cstdint>

namespace tolvane::datasources {

namespace {

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A sign standing alone: "-", "+", or a dash or minus sign of Unicode.
bool isLoneSignToken(std::string_view token) {
    return token == "-" || token == "+" || token == "\xE2\x80\x93" || token == "\xE2\x80\x94" ||
           token == "\xE2\x88\x92";
}

// One to six letters, a full stop allowed after any of them ("CR", "Cr.", "C.R.", "Haben").
bool isShortLetterWord(std::string_view token) {
    std::size_t letters = 0;
    bool stopBefore = true; // no full stop may begin the word or follow another
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c == '.') {
            if (stopBefore) {
                return false;
            }
            stopBefore = true;
            continue;
        }
        const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!asciiLetter && c < 0xC0) {
            if (c >= 0x80) {
                continue; // the rest of a letter outside ASCII
            }
            return false;
        }
        ++letters;
        stopBefore = false;
    }
    return letters >= 1 && letters <= 6;
}

// A word stands before the line's first number, a currency aside ("USD 450.00").
bool startsWithWord(const LineLayout& layout) {
    return !layout.firstWord.empty() && !isCurrencyMark(layout.firstWord);
}

std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What a data line of `shape` holds: "an item number and an amount", "3 amounts".
std::string dataLineHolds(const LineShape& shape) {
    const std::size_t amounts = shape.amounts();
    const std::string what =
        amounts == 1 ? std::string("an amount") : plural(amounts, "", "amounts");
    return shape.labelled ? "an item number and " + what : (amounts == 1 ? "one amount" : what);
}

const char* const kNotAnItem =
    "; it is not read as an item: leave headings, page numbers and totals out of the data file.";

const char* const kMarkAdvice =
    "; a mark after an amount (as a credit or debit mark is) is not read as a sign: write credits "
    "with a minus sign in front (-450.00) and leave the marks out.";

std::string markText(std::string_view mark) {
    return mark.empty() ? std::string("nothing") : quotedForRefusal(mark);
}

// The Tab field `field` (from 0) of `text`.
std::string_view fieldOf(std::string_view text, std::size_t field) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < field; ++k) {
        const std::size_t tab = text.find('\t', start);
        if (tab == std::string_view::npos) {
            return {};
        }
        start = tab + 1;
    }
    const std::size_t end = text.find('\t', start);
    return trimmed(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
}

// The first amount written with other decimals than `decimals`.
std::string_view oddAmount(const TokenizedLine& line, int decimals) {
    for (const std::string_view amount : line.amountTokens) {
        const std::size_t point = amount.find('.');
        std::size_t digits = 0;
        while (point != std::string_view::npos && point + 1 + digits < amount.size() &&
               amount[point + 1 + digits] >= '0' && amount[point + 1 + digits] <= '9') {
            ++digits;
        }
        if (static_cast<int>(digits) != decimals) {
            return amount;
        }
    }
    return line.amountTokens.empty() ? std::string_view() : line.amountTokens.front();
}

// The characters of `text` before its byte `at` (a letter outside ASCII is one).
std::size_t charactersBefore(std::string_view text, std::size_t at) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        count += (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

// The characters (from 0) where the first amount of a blank-separated line begins and ends; none
// where the line holds Tabs, whose width no file fixes, or no amount.
struct AmountColumns {
    std::size_t begins = kNoColumn;
    std::size_t ends = kNoColumn;
    bool padded = false; // more than one blank stands before the amount
};

AmountColumns amountColumns(const TokenizedLine& line) {
    if (line.layout.tabbed || line.amountTokens.empty() || line.text.empty()) {
        return {};
    }
    const std::string_view amount = line.amountTokens.front();
    const auto first = reinterpret_cast<std::uintptr_t>(line.text.data());
    const auto at = reinterpret_cast<std::uintptr_t>(amount.data());
    if (at < first || at - first + amount.size() > line.text.size()) {
        return {}; // not a view into the line
    }
    const std::size_t offset = at - first;
    const std::size_t begins = charactersBefore(line.text, offset);
    const bool padded = offset >= 2 && line.text[offset - 1] == ' ' && line.text[offset - 2] == ' ';
    return {begins, begins + charactersBefore(amount, amount.size()), padded};
}

} // namespace

std::string_view markAfter(std::string_view after) {
    std::string_view mark;
    std::size_t marks = 0;
    std::size_t i = 0;
    while (i < after.size()) {
        if (isBlankByte(after[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < after.size() && !isBlankByte(after[i])) {
            ++i;
        }
        const std::string_view token = after.substr(start, i - start);
        // A currency sign anywhere, a currency's code at the end ("CR EUR", not "INF dept").
        const bool last = after.find_first_not_of(" \t\f\v\r", i) == std::string_view::npos;
        if (isCurrencyMark(token) && (last || currencySignLength(token, 0) > 0)) {
            continue;
        }
        if (++marks > 1 || !(isLoneSignToken(token) || isShortLetterWord(token))) {
            return {}; // a description, passed over as any words are
        }
        mark = token;
    }
    return mark;
}

// Amounts in a column of fixed width: more than half of the shape's lines (the others may be
// credits in a column of their own) begin or end their first amounts at one character, and some
// line has more than one blank before its amount.  Right-aligned amounts share their end and
// differ in width; left-aligned ones share their beginning; amounts of one width share both and
// tell neither.  Lines of one blank between their numbers are never taken for aligned: a label as
// much shorter as the amount is longer ends a line at the same place by chance.
void LineShapeLearner::learnAmountColumn(const Seen& chosen, LineShape& shape) const {
    std::vector<const Seen*> lines;
    bool padded = false;
    for (const Seen& line : seen_) {
        if (line.sameShape(chosen) && line.amountEnds != kNoColumn) {
            lines.push_back(&line);
            padded = padded || line.padded;
        }
    }
    // The edge most lines share, if more than half do, and whether their widths differ.
    const auto edge = [&](std::size_t Seen::*at, bool& widthsDiffer) {
        for (const Seen* line : lines) {
            const auto count = static_cast<std::size_t>(std::count_if(
                lines.begin(), lines.end(), [&](auto o) { return o->*at == line->*at; }));
            if (2 * count > lines.size()) {
                widthsDiffer = std::any_of(lines.begin(), lines.end(), [&](auto o) {
                    return o->*at == line->*at &&
                           o->amountEnds - o->amountBegins != line->amountEnds - line->amountBegins;
                });
                return line->*at;
            }
        }
        return kNoColumn;
    };
    if (!padded || lines.size() < 2) {
        return;
    }
    bool endsDiffer = false;
    bool beginsDiffer = false;
    const std::size_t ends = edge(&Seen::amountEnds, endsDiffer);
    const std::size_t begins = edge(&Seen::amountBegins, beginsDiffer);
    if (ends != kNoColumn && endsDiffer) {
        shape.amountEnds = ends;
    } else if (begins != kNoColumn && beginsDiffer) {
        shape.amountBegins = begins;
    } else if (ends != kNoColumn && begins != kNoColumn) {
        shape.amountEnds = ends;
        shape.amountBegins = begins;
    }
}

bool LineShapeLearner::Seen::sameShape(const Seen& other) const {
    return wordFirst == other.wordFirst && tabbed == other.tabbed && numbers == other.numbers &&
           mark == other.mark &&
           (!tabbed || (labelField == other.labelField && amountField == other.amountField));
}

void LineShapeLearner::add(const TokenizedLine& line) {
    const LineLayout& layout = line.layout;
    Seen seen;
    seen.tabbed = layout.tabbed;
    seen.wordFirst = startsWithWord(layout) && !layout.tabbed;
    seen.numbers = countsNumbers_ ? layout.numbers : 0;
    seen.labelField = layout.labelField;
    seen.amountField = layout.amountField;
    seen.mark = std::string(markAfter(layout.after));
    seen.decimals = layout.decimals;
    seen.markedDecimals = layout.markedDecimals;
    const AmountColumns columns = amountColumns(line);
    seen.amountBegins = columns.begins;
    seen.padded = columns.padded;
    seen.amountEnds = columns.ends;
    seen_.push_back(std::move(seen));
}

LineShape LineShapeLearner::shape() const {
    LineShape shape;
    if (seen_.empty()) {
        return shape;
    }
    // The shape the most lines share; of two as common, the one met first.
    std::size_t best = 0;
    std::size_t bestCount = 0;
    for (std::size_t k = 0; k < seen_.size(); ++k) {
        const auto count = static_cast<std::size_t>(
            std::count_if(seen_.begin(), seen_.end(),
                          [&](const Seen& other) { return other.sameShape(seen_[k]); }));
        if (count > bestCount) {
            best = k;
            bestCount = count;
        }
    }
    const Seen& chosen = seen_[best];
    shape.learned = true;
    shape.countsNumbers = countsNumbers_;
    shape.wordFirst = chosen.wordFirst;
    shape.tabbed = chosen.tabbed;
    shape.numbers = chosen.numbers;
    shape.labelField = chosen.labelField;
    shape.amountField = chosen.amountField;
    shape.mark = chosen.mark;
    // The decimals: at least eight lines of the shape, all but one alike.
    const auto markedLines =
        static_cast<std::size_t>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& other) {
            return other.sameShape(chosen) && other.markedDecimals != 0;
        }));
    shape.marked = 2 * markedLines > bestCount;
    if (bestCount >= kDecimalsLines) {
        std::vector<std::uint32_t> weighed;
        for (const Seen& other : seen_) {
            if (other.sameShape(chosen)) {
                weighed.push_back(other.decimals | (shape.marked ? other.markedDecimals : 0U));
            }
        }
        shape.decimals = decimalsRule(weighed);
        // Amounts aligned in a column of fixed width, as blank-separated exports of Debit and
        // Credit columns write them.
        if (!chosen.tabbed) {
            learnAmountColumn(chosen, shape);
        }
    }
    return shape;
}

ShapeFault checkShape(const LineShape& shape, const TokenizedLine& line) {
    const LineLayout& layout = line.layout;
    if (!shape.learned || line.hasGroupMarker || layout.numbers == 0) {
        return ShapeFault::None;
    }
    if (!shape.countsNumbers) {
        if (startsWithWord(layout) != shape.wordFirst) {
            return shape.wordFirst ? ShapeFault::NumberFirst : ShapeFault::WordFirst;
        }
    } else if (shape.tabbed && layout.tabbed) {
        // Each cell by its place: the amount stands in its own field.
        if (line.amounts.size() < shape.amounts() && layout.amountField != shape.amountField) {
            return ShapeFault::EmptyAmountCell;
        }
        if (line.amounts.size() != shape.amounts()) {
            return ShapeFault::Numbers;
        }
        if (layout.amountField != shape.amountField) {
            return ShapeFault::AmountField;
        }
    } else {
        const bool wordFirst = startsWithWord(layout);
        if (wordFirst != shape.wordFirst) {
            return wordFirst ? ShapeFault::WordFirst : ShapeFault::NumberFirst;
        }
        if (layout.numbers != shape.numbers) {
            return ShapeFault::Numbers;
        }
    }
    if (shape.amountEnds != kNoColumn || shape.amountBegins != kNoColumn) {
        const AmountColumns columns = amountColumns(line);
        if (columns.ends != kNoColumn && columns.ends != shape.amountEnds &&
            columns.begins != shape.amountBegins) {
            return ShapeFault::AmountColumn;
        }
    }
    // Most data lines end in their last number: nothing stands after it to be read.
    const std::string_view mark =
        layout.after.empty() ? std::string_view() : markAfter(layout.after);
    if (mark != shape.mark || (!mark.empty() && wordMeaning(mark) == WordMeaning::DebitCredit)) {
        return ShapeFault::Mark;
    }
    if (!fitsDecimals(layout.decimals | (shape.marked ? layout.markedDecimals : 0U),
                      shape.decimals)) {
        return ShapeFault::Decimals;
    }
    return ShapeFault::None;
}

std::string shapeFaultSentence(ShapeFault fault, const LineShape& shape, std::string_view text,
                               const TokenizedLine& line, std::size_t number) {
    const LineLayout& layout = line.layout;
    const std::string n = "Line " + std::to_string(number);
    if (!layout.totalsWord.empty()) {
        return numberRefusalSentence({NumberFault::TotalsLine, std::string(layout.totalsWord)},
                                     number);
    }
    const std::string column = "column " + std::to_string(shape.amountField + 1);
    switch (fault) {
    case ShapeFault::WordFirst:
        return n + " starts with " + quotedForRefusal(layout.firstWord) +
               ", a word, where the data lines start with " +
               (shape.labelled ? "an item number" : "an amount") + kNotAnItem;
    case ShapeFault::NumberFirst:
        return n + " starts with a number where the data lines start with a word" + kNotAnItem;
    case ShapeFault::Numbers:
        return n + ", " + quotedForRefusal(trimmed(text)) + ", holds " +
               plural(layout.numbers, "number", "numbers") + " where the data lines hold " +
               std::to_string(shape.numbers) + " (" + dataLineHolds(shape) + ")" +
               (layout.numbers > shape.numbers
                    ? "; which of them is the amount cannot be told: write amounts without "
                      "blanks inside them, and leave dates, quantities and page numbers out of "
                      "the data lines."
                    : "; it is not read as an item: write the amount, or 0 where zero is meant, "
                      "and leave headings, page numbers and totals out of the data file.");
    case ShapeFault::EmptyAmountCell: {
        const std::string_view cell = fieldOf(text, shape.amountField);
        return n + " holds " + (cell.empty() ? std::string("no amount") : quotedForRefusal(cell)) +
               " in " + column +
               ", where the data lines hold their amounts: an item without an amount, which is "
               "not read; write the amount, or 0 where zero is meant.";
    }
    case ShapeFault::AmountField:
        return n + " holds its amount " +
               quotedForRefusal(line.amountTokens.empty() ? std::string_view()
                                                          : line.amountTokens.front()) +
               " in column " + std::to_string(layout.amountField + 1) +
               ", where the data lines hold theirs in " + column +
               " (as separate Debit and Credit columns do); write credits with a minus sign in "
               "front (-450.00) in the amount column.";
    case ShapeFault::AmountColumn:
        return n + " holds its amount " +
               quotedForRefusal(line.amountTokens.empty() ? std::string_view()
                                                          : line.amountTokens.front()) +
               " in another column than the data lines' amounts, which " +
               (shape.amountEnds != kNoColumn
                    ? "end at character " + std::to_string(shape.amountEnds)
                    : "begin at character " + std::to_string(shape.amountBegins + 1)) +
               " (as separate Debit and Credit columns do); write credits with a minus sign in "
               "front (-450.00) in the amount column.";
    case ShapeFault::Mark: {
        const std::string_view mark = markAfter(layout.after);
        if (!mark.empty() && wordMeaning(mark) == WordMeaning::DebitCredit) {
            return numberRefusalSentence({NumberFault::DebitCredit, std::string(mark)}, number);
        }
        return n + " holds " + markText(mark) + " after its amount, where the data lines hold " +
               markText(shape.mark) + " after theirs" + kMarkAdvice;
    }
    case ShapeFault::Decimals:
        return decimalsFaultSentence(number, oddAmount(line, shape.decimals), shape.decimals);
    case ShapeFault::None:
        break;
    }
    return n + " does not have the shape of the data lines.";
}

int decimalsRule(const std::vector<std::uint32_t>& lines) {
    if (lines.size() < kDecimalsLines) {
        return -1;
    }
    for (int decimals = 1; decimals < 15; ++decimals) {
        const auto alike =
            static_cast<std::size_t>(std::count(lines.begin(), lines.end(), 1U << decimals));
        if (alike + 1 >= lines.size()) {
            return decimals;
        }
    }
    return -1;
}

std::string decimalsFaultSentence(std::size_t number, std::string_view amount, int decimals) {
    return "Line " + std::to_string(number) + " holds " + quotedForRefusal(amount) +
           ", an amount written with other decimals than the " + std::to_string(decimals) +
           " that every amount of the data lines has; write it with its decimals, or leave the "
           "line out if it is not an item (a page number, a count).";
}

std::string sumsLineSentence(const TokenizedLine& line, std::size_t number) {
    if (!line.layout.totalsWord.empty()) {
        return numberRefusalSentence({NumberFault::TotalsLine, std::string(line.layout.totalsWord)},
                                     number);
    }
    const std::string_view amount =
        line.amountTokens.empty() ? std::string_view() : line.amountTokens.back();
    return "Line " + std::to_string(number) + " holds " + quotedForRefusal(amount) +
           ", the sum of the amounts of the lines before it: a totals line, which is not an "
           "item; leave totals, subtotals and sums out of the data file.";
}

} // namespace tolvane::datasources
