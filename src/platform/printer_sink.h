// What the report channel needs of a printer: a fixed-pitch font, lines, new pages and the end
// of the document.  The printer seam of platform/ui implements it over a real printer;
// tests capture the pages as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform {

// A picture of a window: width x height pixels, each 0xAARRGGBB, row by row from the top.
struct PrintedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class PrinterSink {
public:
    virtual ~PrinterSink() = default;
    virtual void setFont(const std::string& family, int pointSize) = 0;
    virtual void printLine(const std::string& text) = 0; // one line, already laid out in columns
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Prints a picture as a document of its own, scaled to fit the page; false when it
    // could not be printed (the caller says so).  A printer that prints text only refuses.
    virtual bool printPicture(const PrintedPicture&) { return false; }
};

} // namespace tolvane::platform
