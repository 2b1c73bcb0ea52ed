// What the report channel needs of a printer: a fixed-pitch font, lines, new pages and the end
// of the document.  The printer seam of platform/ui implements it over a real printer;
// tests capture the pages as text.
#pragma once

#include <string>

namespace tolvane::platform {

class PrinterSink {
public:
    virtual ~PrinterSink() = default;
    virtual void setFont(const std::string& family, int pointSize) = 0;
    virtual void printLine(const std::string& text) = 0; // one line, already laid out in columns
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
};

} // namespace tolvane::platform
