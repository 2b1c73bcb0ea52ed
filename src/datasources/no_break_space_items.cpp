#include "datasources/no_break_space_items.h"

#include "datasources/grouping_space.h"
#include "platform/format/quoted_excerpt.h"

namespace tolvane::datasources {

void NoBreakSpaceItemWatch::note(const TokenizedLine& line, std::size_t number, bool refused) {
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
            blankParted_ = blankParted_ || (line.layout.numbers > 1 &&
                                            (text[labelEnd] == ' ' || text[labelEnd] == '\t'));
        }
        return;
    }
    if (!stream_fields::groupingSpaceAt(text, labelEnd)) {
        cannotGroup_ = true;
        return;
    }
    if (spaced_++ == 0) {
        firstLine_ = number;
        const std::size_t end = text.find_first_of(" \t", labelEnd);
        firstWritten_ = text.substr(start, end == std::string_view::npos ? end : end - start);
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
    return "Line " + std::to_string(firstLine_) + " holds " +
           platform::quotedExcerpt(firstWritten_) +
           ", in which a no-break space may part an item number from its amount or group the "
           "thousands of one amount, and no line of the file tells which; separate item numbers "
           "from amounts with blanks or Tabs, or write the amounts without spaces.";
}

} // namespace tolvane::datasources
