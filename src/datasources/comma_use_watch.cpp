/*
 * Holds the first use of commas seen as the measure for later lines, and keeps both conflicting
 * lines so that the refusal can quote them.
 */
#include "datasources/comma_use_watch.h"

#include "platform/format/quoted_excerpt.h"

namespace tolvane::datasources {

bool CommaUseWatch::note(std::size_t line, std::string_view text, Use use) {
    if (use == Use::None || use == use_) {
        return true;
    }
    if (use_ == Use::None) {
        use_ = use;
        firstLine_ = line;
        firstText_.assign(text.substr(0, 64));
        return true;
    }
    // use_ stays as the first line set it, since sentence() derives the refused line's use from
    // it. With "1,250.00" first and "2, 310.25" refused, use_ is Groups, so the refused comma is
    // told as parting two numbers.
    line_ = line;
    text_.assign(text.substr(0, 64));
    return false;
}

// Meaningful only after note() has returned false, as line_ and text_ are unset before.
std::string CommaUseWatch::sentence() const {
    const bool groups = use_ == Use::Parts; // the refused line groups where the first parts
    return "Line " + std::to_string(line_) + " holds " + platform::quotedExcerpt(text_) +
           ", whose comma " + (groups ? "groups thousands" : "parts two numbers") +
           ", where the comma of line " + std::to_string(firstLine_) + " (" +
           platform::quotedExcerpt(firstText_) + ") " +
           (groups ? "parts two numbers" : "groups thousands") +
           ": what a comma means in this file cannot be told (item numbers and amounts parted by "
           "commas, or amounts with thousands grouped); part numbers with blanks, and write "
           "amounts without thousands commas.";
}

} // namespace tolvane::datasources
