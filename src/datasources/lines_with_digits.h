// The first lines with digits of a text looked at ahead of its reading, one at a time: what the
// readers' judgements of a file's first lines walk.
#pragma once

#include "datasources/written_number.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tolvane::datasources {

// Calls `visit(text, line)` for each of the first `lines` lines with digits of `window`, whose
// first line is `firstLine`, until it returns false.
template <typename Visit>
void forEachLineWithDigits(std::string_view window, std::size_t firstLine, std::size_t lines,
                           Visit visit) {
    std::size_t judged = 0;
    std::size_t line = firstLine;
    for (std::size_t at = 0; at < window.size() && judged < lines; ++line) {
        const std::size_t end = std::min(window.find('\n', at), window.size());
        const std::string_view text = window.substr(at, end - at);
        at = end + 1;
        if (!holdsDigit(text)) {
            continue;
        }
        ++judged;
        if (!visit(text, line)) {
            return;
        }
    }
}

} // namespace tolvane::datasources
