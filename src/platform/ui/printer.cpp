#include "platform/ui/printer.h"

#include "platform/ui/message_box.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <utility>

namespace tolvane::ui {

namespace {

platform::PrinterSink*& replacedPrinter() {
    static platform::PrinterSink* sink = nullptr;
    return sink;
}

} // namespace

QPrinter& systemPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

platform::PrinterSink& currentPrinter() {
    if (replacedPrinter() != nullptr) {
        return *replacedPrinter();
    }
    static SystemPrinterSink sink(systemPrinter());
    return sink;
}

void setCurrentPrinter(platform::PrinterSink* sink) {
    replacedPrinter() = sink;
}

SystemPrinterSink::SystemPrinterSink(QPrinter& printer) : printer_(printer) {}

SystemPrinterSink::~SystemPrinterSink() = default;

void SystemPrinterSink::setFont(const std::string& family, int pointSize) {
    family_ = family;
    pointSize_ = pointSize;
    if (painter_) {
        applyFont();
    }
}

void SystemPrinterSink::applyFont() {
    QFont font(QString::fromStdString(family_));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(pointSize_);
    painter_->setFont(font);
}

bool SystemPrinterSink::begin() {
    if (painter_) {
        return true;
    }
    if (failed_) {
        return false;
    }
    targetFile_ = printer_.outputFileName();
    if (!targetFile_.isEmpty()) {
        // Print to file: the document goes to a temporary file beside the target first.
        auto file = platform::files::WholeFile::begin(QFile::encodeName(targetFile_).toStdString());
        if (!file) {
            failed_ = true;
            msgBox(QStringLiteral("The report could not be printed to ") + targetFile_ +
                   QStringLiteral("."));
            targetFile_.clear();
            return false;
        }
        pdfFile_.emplace(std::move(*file));
        printer_.setOutputFileName(QFile::decodeName(pdfFile_->temporaryPath().c_str()));
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        failed_ = true;
        if (!targetFile_.isEmpty()) {
            pdfFile_.reset(); // removes the temporary file
            printer_.setOutputFileName(targetFile_);
            targetFile_.clear();
        }
        msgBox(QStringLiteral("The printer could not be started.  The report was not printed."));
        return false;
    }
    applyFont();
    y_ = 0;
    return true;
}

void SystemPrinterSink::printLine(const std::string& text) {
    if (!begin()) {
        return;
    }
    const QFontMetricsF metrics(painter_->font(), &printer_);
    const double pageHeight = printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
    if (y_ > 0 && y_ + metrics.height() > pageHeight) {
        printer_.newPage();
        y_ = 0;
    }
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), QString::fromStdString(text));
    y_ += metrics.lineSpacing();
}

void SystemPrinterSink::newPage() {
    if (!begin()) {
        return;
    }
    printer_.newPage();
    y_ = 0;
}

void SystemPrinterSink::endDocument() {
    if (painter_) {
        const bool ended = painter_->end();
        painter_.reset();
        if (!targetFile_.isEmpty()) {
            printer_.setOutputFileName(targetFile_);
            // A document whose end failed is incomplete: it never replaces the target.
            const bool placed = ended && pdfFile_ && pdfFile_->commit();
            pdfFile_.reset();
            if (!placed) {
                msgBox(QStringLiteral("The report could not be printed to ") + targetFile_ +
                       QStringLiteral("."));
            }
            targetFile_.clear();
        }
    }
    failed_ = false;
    y_ = 0;
}

} // namespace tolvane::ui
