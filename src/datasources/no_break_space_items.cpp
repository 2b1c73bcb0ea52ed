#include "datasources/no_break_space_items.h"

#include "datasources/grouping_space.h"
#include "datasources/lines_with_digits.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cctype>

namespace tolvane::datasources {

namespace {

// Where the token that runs on at `at` of `text` ends: at a blank, a Tab or the line's end.
std::size_t wordEnd(std::string_view text, std::size_t at) {
    const std::size_t end = text.find_first_of(" \t", at);
    return end == std::string_view::npos ? text.size() : end;
}

} // namespace

void NoBreakSpaceItemWatch::noteTold(std::size_t number, std::string_view written, bool byBlank) {
    if (toldLine_ == 0) {
        toldLine_ = number;
        toldWritten_ = written;
        toldByBlank_ = byBlank;
    }
}

void NoBreakSpaceItemWatch::note(const TokenizedLine& line, std::size_t number, bool refused) {
    ++noted_;
    if (line.label.empty()) {
        return;
    }
    const std::string_view text = line.text;
    const auto start = static_cast<std::size_t>(line.label.data() - text.data());
    const std::size_t labelEnd = start + line.label.size();
    const std::size_t space =
        labelEnd < text.size() ? stream_fields::noBreakSpaceAt(text, labelEnd) : 0;
    if (space == 0) {
        if (!refused) {
            // An amount alone, or an item number parted from its amount.
            amountsTold_ = amountsTold_ || line.layout.numbers == 1;
            if (line.layout.numbers > 1 && (text[labelEnd] == ' ' || text[labelEnd] == '\t')) {
                blankParted_ = true;
                noteTold(number, line.label, true);
            }
        }
        return;
    }
    ++spaceAfterLabel_;
    if (!stream_fields::groupingSpaceAt(text, labelEnd)) {
        cannotGroup_ = true;
        noteTold(number, text.substr(start, wordEnd(text, labelEnd + space) - start), false);
        return;
    }
    if (spaced_++ == 0) {
        firstLine_ = number;
        firstWritten_ = text.substr(start, wordEnd(text, labelEnd) - start);
    }
    // "$12<no-break space>345.00" or "012<no-break space>345.00" is no item number, and an
    // item's amount is not written "045.00".
    unsigned long first = 0;
    for (const char digit : line.label) {
        amountsTold_ = amountsTold_ || !stream_fields::isDigit(digit);
        first = first * 10 + static_cast<unsigned long>(digit - '0');
    }
    // A chained group ("1<no-break space>234<no-break space>567.89") groups one amount.
    const std::size_t group = labelEnd + space + 3;
    amountsTold_ = amountsTold_ || line.label.front() == '0' || text[labelEnd + space] == '0' ||
                   (group < text.size() && stream_fields::noBreakSpaceAt(text, group) != 0);
    runOn_ = runOn_ && (spaced_ == 1 || first == lastGroup_ + 1);
    lastGroup_ = first;
}

NoBreakSpaceItemWatch::Verdict NoBreakSpaceItemWatch::verdict() const {
    if (spaced_ == 0 || blankParted_ || cannotGroup_) {
        return Verdict::Parts;
    }
    return amountsTold_ || !runOn_ ? Verdict::Groups : Verdict::Untold;
}

std::string NoBreakSpaceItemWatch::sentence() const {
    return "Line " + std::to_string(firstLine_) + " " + untoldReason();
}

std::string NoBreakSpaceItemWatch::untoldReason() const {
    return "holds " + platform::quotedExcerpt(firstWritten_) +
           ", in which a no-break space may part an item number from its amount or group the "
           "thousands of one amount, and no line of the file tells which; separate item numbers "
           "from amounts with blanks or Tabs, or write the amounts without spaces.";
}

std::size_t NoBreakSpaceItemWatch::amountsAloneLine() const {
    // Such a space after the first number of every data line, as item numbers stand on every
    // line (a line otherwise written is judged at its own line, and so is a line above the first
    // such space that shows it parts: a number with a space inside it).
    const Verdict told = verdict();
    return spaced_ != 0 && spaceAfterLabel_ == noted_ &&
                   (told == Verdict::Untold || (told == Verdict::Parts && firstLine_ < toldLine_))
               ? firstLine_
               : 0;
}

std::string NoBreakSpaceItemWatch::amountsAloneReason() const {
    if (amountsAloneLine() == 0) {
        return {};
    }
    if (verdict() == Verdict::Untold) {
        return untoldReason();
    }
    const std::string shows = toldByBlank_ ? "an item number parted from its amount by a blank"
                                           : "whose no-break space groups no thousands";
    return "holds " + platform::quotedExcerpt(firstWritten_) +
           ", in which a no-break space parts an item number from its amount, as line " +
           std::to_string(toldLine_) + " shows (" + platform::quotedExcerpt(toldWritten_) + ", " +
           shows +
           "), where a line of this file holds amounts alone: read so, those numbers "
           "would be taken for thousands of the amounts; leave the item numbers out of the file.";
}

NoBreakSpaceItemWatch watchFirstLines(std::string_view window, std::size_t firstLine,
                                      std::size_t lines) {
    NoBreakSpaceItemWatch watch;
    FreeFormRules rules; // as the free-form reader reads a data line while it learns
    rules.wordsDecide = false;
    rules.descriptionHoldsDigits = true;
    forEachLineWithDigits(window, firstLine, lines, [&](std::string_view text, std::size_t line) {
        // A line of a word first (a heading) is no data line.
        if (!std::isalpha(static_cast<unsigned char>(text[text.find_first_not_of(" \t")]))) {
            const TokenizeResult tokens = tokenizeFreeFormLine(text, rules);
            watch.note(tokens.line, line, !tokens.ok);
        }
        return true;
    });
    return watch;
}

} // namespace tolvane::datasources
