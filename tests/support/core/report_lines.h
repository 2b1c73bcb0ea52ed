// Expected report lines written by hand from a report's column rules, and a printer that keeps
// the printed pages as lines.
#pragma once

#include "platform/printer_sink.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::test_support {

// n blanks; none when n is not above 0.
inline std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

// A text right-justified in a field of `width` columns.
inline std::string field(const std::string& text, int width) {
    return blanks(width - static_cast<int>(text.size())) + text;
}

// A heading centred on an 80-column line as the reports centre theirs.
inline std::string centred(const std::string& text) {
    return blanks((80 - static_cast<int>(text.size())) / 2 - 1) + text;
}

// A line holding each text so that it ends in the given column.
inline std::string ending(std::initializer_list<std::pair<int, std::string>> items) {
    std::string line;
    for (const auto& [end, text] : items) {
        line += blanks(end - static_cast<int>(text.size()) - static_cast<int>(line.size())) + text;
    }
    return line;
}

// The pages printed, a line each, and whether the document was ended.
struct CapturedPrinter : platform::PrinterSink {
    std::vector<std::vector<std::string>> pages{1};
    bool ended = false;
    std::string font; // the family last asked for
    void setFont(const std::string& family, int) override { font = family; }
    void printLine(const std::string& text) override { pages.back().push_back(text); }
    void newPage() override { pages.emplace_back(); }
    void endDocument() override { ended = true; }
};

} // namespace tolvane::test_support
