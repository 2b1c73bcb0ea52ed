// A printer that keeps what it is given, page by page, so tests compare printed lines as text.
#pragma once

#include "platform/printer_sink.h"

#include <functional>
#include <string>
#include <vector>

namespace tolvane::reports::testing {

class CapturingPrinter : public platform::PrinterSink {
public:
    void setFont(const std::string& family, int pointSize) override {
        fontFamily = family;
        fontSize = pointSize;
        ++fontSettings;
    }
    void printLine(const std::string& text) override {
        if (pages.empty()) {
            pages.emplace_back();
        }
        pages.back().push_back(text);
        if (onPrintLine) {
            onPrintLine(text);
        }
    }
    void newPage() override {
        if (pages.empty()) {
            pages.emplace_back();
        }
        pages.emplace_back();
        ++newPages;
    }
    void endDocument() override { ++documentsEnded; }

    bool touched() const { return fontSettings > 0 || !pages.empty() || documentsEnded > 0; }

    std::string fontFamily;
    int fontSize = 0;
    int fontSettings = 0;
    int newPages = 0;
    int documentsEnded = 0;
    std::vector<std::vector<std::string>> pages;
    std::function<void(const std::string&)> onPrintLine; // called after each printed line
};

} // namespace tolvane::reports::testing
