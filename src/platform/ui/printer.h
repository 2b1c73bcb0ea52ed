// The printer of the forms.  Reports print through currentPrinter(), a platform::PrinterSink:
// in the program the system printer (QPrinter, as chosen in the last printer dialog: a real
// printer, or a PDF file when the user picked print-to-file); in tests a CapturingPrinter that
// keeps the pages as text lines.
#pragma once

#include "platform/files/whole_file.h"
#include "platform/printer_sink.h"

#include <QSizeF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>

class QPrinter;
class QPainter;
class QWidget;

namespace tolvane::ui {

// The one QPrinter that printer dialogs set up and the system printer sink prints to.
QPrinter& systemPrinter();

// The printer sink forms print to.
platform::PrinterSink& currentPrinter();

// Tests: replaces the printer sink; nullptr restores the system printer.
void setCurrentPrinter(platform::PrinterSink* sink);

// Prints the picture of a window with its current contents on the current printer; false when
// it could not be printed.
bool printWindowPicture(QWidget& window);

// Prints lines in a fixed-pitch font on the system printer.  Every page is laid out for the
// widest and longest report page, scaled down where needed to lie inside a margin of 0.75
// inch on any sheet (A4, US Letter) and inside the printer's printable area; a line wider
// than that is narrowed to fit.  Pages also break by themselves when a line would run past
// the bottom.  A print-to-file PDF is written beside its target and
// renamed into place at the end of the document, so no half file is ever left under its name.
class SystemPrinterSink : public platform::PrinterSink {
public:
    explicit SystemPrinterSink(QPrinter& printer);
    ~SystemPrinterSink() override;

    void setFont(const std::string& family, int pointSize) override;
    void printLine(const std::string& text) override;
    void newPage() override;
    void endDocument() override;
    bool printPicture(const platform::PrintedPicture& picture) override;

private:
    // Starts the document; a failure is reported in a message when `report` is set.
    bool begin(bool report = true);
    // Ends the document: true when it ended and a print-to-file PDF took its place.
    bool finishDocument();
    // Sets the font and the page's layout for it.
    void applyFont();
    void startNewPage();

    QPrinter& printer_;
    // The print-to-file PDF while the document is being written (declared before the painter,
    // so that an unfinished document's painter ends before its file is removed).
    std::optional<platform::files::WholeFile> pdfFile_;
    std::unique_ptr<QPainter> painter_;
    std::string family_ = "courier new";
    int pointSize_ = 12;
    QTransform pageTransform_; // design page -> device, set with the font
    QSizeF pageSize_;          // the usable area in design units
    double y_ = 0;             // in design units from the usable area's top
    bool failed_ = false;
    QString targetFile_; // the user's PDF name while the document goes to a temporary one
};

} // namespace tolvane::ui
