// A printer that keeps what is printed as text: documents of pages of lines.  Form tests make
// it the current printer (ui::setCurrentPrinter) and compare lines.
#pragma once

#include "platform/printer_sink.h"

#include <string>
#include <vector>

namespace tolvane::ui {

class CapturingPrinter : public platform::PrinterSink {
public:
    using Page = std::vector<std::string>;

    struct Document {
        std::vector<Page> pages;
        std::string fontFamily;
        int pointSize = 0;
        bool ended = false;
        std::vector<platform::PrintedPicture> pictures;
    };

    void setFont(const std::string& family, int pointSize) override;
    void printLine(const std::string& text) override;
    void newPage() override;
    void endDocument() override;
    bool printPicture(const platform::PrintedPicture& picture) override;

    // Tests: pictures are refused (as by a printer that cannot be started).
    void refusePictures(bool refuse) { refusePictures_ = refuse; }

    // Every document printed so far; the last one may still be open.
    const std::vector<Document>& documents() const { return documents_; }

    // The pages of the last document (empty when nothing was printed).
    const std::vector<Page>& pages() const;

    void clear() { documents_.clear(); }

private:
    Document& openDocument();

    std::vector<Document> documents_;
    std::string family_;
    int pointSize_ = 0;
    bool refusePictures_ = false;
};

} // namespace tolvane::ui
