#include "platform/ui/printer.h"

#include "platform/ui/message_box.h"
#include "platform/ui/output_place.h"
#include "platform/ui/printed_file_name.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace tolvane::ui {

namespace {

platform::PrinterSink*& replacedPrinter() {
    static platform::PrinterSink* sink = nullptr;
    return sink;
}

// Why the PDF at `path` is not whole, or nothing when it is.  Qt's PDF engine does not tell of
// a write that failed (a full disk, a file-size limit), so the file is checked for the end every
// PDF has; one byte more, written to a file that is refused anyway, gives the system's reason
// ("File too large"), or an empty text when there is none to give.
std::optional<QString> incompletePdf(const std::string& path) {
    char tail[64] = {};
    ssize_t read = -1;
    if (const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        const off_t size = ::lseek(file, 0, SEEK_END);
        const off_t from = std::max<off_t>(0, size - static_cast<off_t>(sizeof tail));
        read = size > 0 ? ::pread(file, tail, static_cast<std::size_t>(size - from), from) : 0;
        ::close(file);
    }
    if (read > 0 && std::string_view(tail, static_cast<std::size_t>(read)).find("%%EOF") !=
                        std::string_view::npos) {
        return std::nullopt;
    }
    int reason = 0;
    if (const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); file >= 0) {
        if (::write(file, "\n", 1) < 0) {
            reason = errno;
        }
        ::close(file);
    }
    return reason != 0 ? QString::fromLocal8Bit(std::strerror(reason)) : QString();
}

// The page every report is laid out for: the widest report line (the 81 characters of the
// heading's date line) and the longest report page (58 lines and its page line, with room to
// spare), in the report's font, kept inside a margin that printers can print and readers can
// bind and annotate.
constexpr int kDesignColumns = 81;
constexpr int kDesignLines = 60;
constexpr double kMarginInches = 0.75;

// The part of the sheet the report may use, in the painter's coordinates: the sheet less the
// margin, and never beyond what the printer can print.
QRectF usableArea(const QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const double margin = kMarginInches * printer.resolution();
    QRectF area = paper.adjusted(margin, margin, -margin, -margin).intersected(printable);
    // The painter's origin is the printable area's corner unless the printer prints the page
    // full.
    if (!printer.fullPage()) {
        area.translate(-printable.topLeft());
    }
    return area;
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

bool printWindowPicture(QWidget& window) {
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    platform::PrintedPicture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.reserve(static_cast<std::size_t>(image.width()) *
                           static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        picture.pixels.insert(picture.pixels.end(), row, row + image.width());
    }
    return currentPrinter().printPicture(picture);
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
    // The design page in the report's font, scaled down (never up) into the usable area, so
    // that every line of every report lies inside the margins of any sheet, A4 and US Letter
    // alike.
    const QFontMetricsF metrics(font, &printer_);
    const double designWidth = kDesignColumns * metrics.horizontalAdvance(QLatin1Char('0'));
    const double designHeight = kDesignLines * metrics.lineSpacing();
    const QRectF area = usableArea(printer_);
    const double scale = std::min({1.0, area.width() / designWidth, area.height() / designHeight});
    pageTransform_ = QTransform::fromTranslate(area.left(), area.top()).scale(scale, scale);
    pageSize_ = QSizeF(area.width() / scale, area.height() / scale);
    painter_->setTransform(pageTransform_);
}

void SystemPrinterSink::startNewPage() {
    printer_.newPage();
    painter_->setTransform(pageTransform_);
    y_ = 0;
}

bool SystemPrinterSink::begin(bool report) {
    if (painter_) {
        return true;
    }
    if (failed_) {
        return false;
    }
    targetFile_ = printer_.outputFileName();
    if (!targetFile_.isEmpty()) {
        // A symbolic link is written through only when the user agrees, shown where it leads;
        // that question is the one about replacing the file.
        const bool link =
            platform::files::isSymbolicLink(QFile::encodeName(targetFile_).toStdString());
        if (link && !confirmOutputPlace(targetFile_)) {
            failed_ = true;
            targetFile_.clear();
            return false;
        }
        // Print to file: the document goes to a temporary file beside the target first.
        auto file = platform::files::WholeFile::begin(QFile::encodeName(targetFile_).toStdString());
        if (!file) {
            failed_ = true;
            if (report) {
                msgBox(QStringLiteral("The report could not be printed to ") + targetFile_ +
                       QStringLiteral(".  ") + QFile::decodeName(file.error().c_str()));
            }
            targetFile_.clear();
            return false;
        }
        if (!link && !mayReplace(targetFile_)) {
            // The user keeps the file: nothing of this document is printed.
            failed_ = true;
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
        if (report) {
            msgBox(
                QStringLiteral("The printer could not be started.  The report was not printed."));
        }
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
    if (y_ > 0 && y_ + metrics.height() > pageSize_.height()) {
        startNewPage();
    }
    const QString line = QString::fromStdString(text);
    const double width = metrics.horizontalAdvance(line);
    const QPointF baseline(0, y_ + metrics.ascent());
    if (width > pageSize_.width()) {
        // A line wider than any report's is narrowed to the usable width rather than lost
        // beyond the edge.
        painter_->save();
        painter_->scale(pageSize_.width() / width, 1.0);
        painter_->drawText(baseline, line);
        painter_->restore();
    } else {
        painter_->drawText(baseline, line);
    }
    y_ += metrics.lineSpacing();
}

void SystemPrinterSink::newPage() {
    if (!begin()) {
        return;
    }
    startNewPage();
}

bool SystemPrinterSink::printPicture(const platform::PrintedPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height)) {
        return false;
    }
    if (painter_) {
        endDocument(); // a picture is a document of its own
    }
    if (!begin(false)) {
        failed_ = false;
        return false;
    }
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32);
    // The picture keeps the report's margins.
    const QRectF area = usableArea(printer_);
    const double scale = std::min(area.width() / picture.width, area.height() / picture.height);
    painter_->resetTransform();
    painter_->drawImage(
        QRectF(area.left(), area.top(), picture.width * scale, picture.height * scale), image);
    return finishDocument();
}

void SystemPrinterSink::endDocument() {
    finishDocument();
}

bool SystemPrinterSink::finishDocument() {
    bool done = true;
    if (painter_) {
        const bool ended = painter_->end();
        painter_.reset();
        done = ended;
        if (!targetFile_.isEmpty()) {
            printer_.setOutputFileName(targetFile_);
            // A document whose end or any write failed is incomplete: it never replaces the
            // target.
            bool placed = false;
            QString reason;
            if (ended && pdfFile_) {
                if (auto shortfall = incompletePdf(pdfFile_->temporaryPath())) {
                    reason = *shortfall;
                } else if (const Status committed = pdfFile_->commit(); committed) {
                    placed = true;
                } else {
                    reason = QString::fromStdString(committed.error());
                }
            }
            pdfFile_.reset();
            if (!placed) {
                msgBox(QStringLiteral("The report could not be printed to ") + targetFile_ +
                       (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')') +
                       QStringLiteral("."));
            }
            done = placed;
            targetFile_.clear();
        }
    }
    failed_ = false;
    y_ = 0;
    return done;
}

} // namespace tolvane::ui
