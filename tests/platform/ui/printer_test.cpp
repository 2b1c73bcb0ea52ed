// The printers: the capturing printer keeps documents of pages; the system printer writes a
// PDF whole under the chosen name, in the fixed-pitch font.
#include "platform/ui/capturing_printer.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printed_file_name.h"
#include "platform/ui/printer.h"

#include "support/core/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tolvane::ui;

TEST(CapturingPrinter, KeepsPagesOfLinesPerDocument) {
    CapturingPrinter printer;
    printer.setFont("courier new", 12);
    printer.printLine("Windows TOLVANE");
    printer.printLine("");
    printer.newPage();
    printer.printLine("Page:  2");
    printer.endDocument();
    printer.printLine("second run");
    ASSERT_EQ(printer.documents().size(), 2u);
    const CapturingPrinter::Document& first = printer.documents().front();
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.fontFamily, "courier new");
    EXPECT_EQ(first.pointSize, 12);
    ASSERT_EQ(first.pages.size(), 2u);
    EXPECT_EQ(first.pages[0], (CapturingPrinter::Page{"Windows TOLVANE", ""}));
    EXPECT_EQ(first.pages[1], (CapturingPrinter::Page{"Page:  2"}));
    EXPECT_FALSE(printer.documents().back().ended);
    EXPECT_EQ(printer.pages(), (std::vector<CapturingPrinter::Page>{{"second run"}}));
}

TEST(CurrentPrinter, TestsReplaceTheSystemPrinter) {
    CapturingPrinter capture;
    setCurrentPrinter(&capture);
    currentPrinter().printLine("captured");
    setCurrentPrinter(nullptr);
    EXPECT_EQ(capture.pages().at(0).at(0), "captured");
    EXPECT_NE(&currentPrinter(), &capture);
}

TEST(SystemPrinter, PrintToFileWritesTheWholePdfUnderTheChosenName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    {
        SystemPrinterSink sink(printer);
        sink.setFont("courier new", 12);
        sink.printLine("                 Windows TOLVANE");
        sink.newPage();
        sink.printLine("PAGE:  2");
        sink.endDocument();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")})
        << "no temporary file is left beside the report";
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(printer.outputFileName(), target);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), target, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Windows TOLVANE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("PAGE:\\s+2"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('\f'))) << "two pages";

    QProcess fonts;
    fonts.start(QStandardPaths::findExecutable(QStringLiteral("pdffonts")), {target});
    if (fonts.waitForFinished(30000)) {
        const QString used = QString::fromUtf8(fonts.readAllStandardOutput());
        EXPECT_TRUE(used.contains(QStringLiteral("Mono")) ||
                    used.contains(QStringLiteral("Courier")))
            << used.toStdString();
    }
}

// A word of a printed page as pdftotext places it (points from the sheet's top left corner).
struct PrintedWord {
    int page = 0;
    double pageWidth = 0;
    double pageHeight = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

// The words of a PDF with their boxes, read by pdftotext -bbox; empty when it cannot run.
std::vector<PrintedWord> printedWords(const QString& pdf) {
    std::vector<PrintedWord> words;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return words;
    }
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) {
        return words;
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression pageTag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)"));
    int page = 0;
    double width = 0;
    double height = 0;
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const auto match = pageTag.match(line); match.hasMatch()) {
            ++page;
            width = match.captured(1).toDouble();
            height = match.captured(2).toDouble();
        } else if (const auto word = wordTag.match(line); word.hasMatch()) {
            words.push_back({page, width, height, word.captured(1).toDouble(),
                             word.captured(2).toDouble(), word.captured(3).toDouble(),
                             word.captured(4).toDouble(), word.captured(5)});
        }
    }
    return words;
}

// Every line of a report lies well inside the sheet, on A4 and on US Letter: no glyph within
// half an inch (36 points) of an edge.  The pages hold the widest report line (the heading's
// 81 characters), a full page of 60 lines, a line longer than any report's, and a page longer
// than any report's.
TEST(SystemPrinter, EveryLineLiesInsideTheMarginsOfA4AndLetter) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const std::string widest =
        "3/07/2025            Unrestricted Variable Appraisal                2:05:09 PM  Z";
    ASSERT_EQ(widest.size(), 81u);
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("report.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(size));
        printer.setOutputFileName(target);
        {
            SystemPrinterSink sink(printer);
            sink.setFont("courier new", 12);
            sink.printLine(widest);
            for (int line = 2; line <= 60; ++line) {
                sink.printLine("L" + std::to_string(line) + std::string(76, '=') + "R");
            }
            sink.newPage();
            sink.printLine(std::string(120, 'W'));
            for (int line = 2; line <= 75; ++line) {
                sink.printLine("M" + std::to_string(line) + std::string(60, '-') + "E");
            }
            sink.endDocument();
        }
        const std::vector<PrintedWord> words = printedWords(target);
        ASSERT_FALSE(words.empty());
        const double inch = 72.0;
        int pages = 0;
        for (const PrintedWord& word : words) {
            pages = std::max(pages, word.page);
            const std::string where = QPageSize(size).name().toStdString() + " page " +
                                      std::to_string(word.page) + " \"" +
                                      word.text.left(12).toStdString() + "\"";
            EXPECT_GE(word.xMin, inch / 2) << where;
            EXPECT_GE(word.yMin, inch / 2) << where;
            EXPECT_LE(word.xMax, word.pageWidth - inch / 2) << where;
            EXPECT_LE(word.yMax, word.pageHeight - inch / 2) << where;
        }
        // The widest line keeps its 81 characters at a readable size (the report's 12-point
        // pitch of 7.2 points a character, narrowed to no less than 9 points' 5.4).
        const auto first = std::find_if(words.begin(), words.end(), [](const PrintedWord& w) {
            return w.text == QStringLiteral("3/07/2025");
        });
        const auto last = std::find_if(words.begin(), words.end(), [](const PrintedWord& w) {
            return w.text == QStringLiteral("Z");
        });
        ASSERT_NE(first, words.end());
        ASSERT_NE(last, words.end());
        const double pitch = (last->xMax - first->xMin) / 81.0;
        EXPECT_GE(pitch, 5.4);
        EXPECT_LE(pitch, 7.2);
        // The full page of 60 lines stays one page; only the over-long second page breaks.
        const auto line60 = std::find_if(words.begin(), words.end(), [](const PrintedWord& w) {
            return w.text.startsWith(QStringLiteral("L60="));
        });
        ASSERT_NE(line60, words.end());
        EXPECT_EQ(line60->page, 1);
        EXPECT_EQ(pages, 3);
    }
}

// Prints `lines` lines of a report to `target` in `folder`, where the user's old file is, and
// gives the messages the user was shown; `limit` bounds the size of files while it prints.
QStringList printOverTheOldFile(const QTemporaryDir& folder, const QString& target, int lines,
                                std::optional<rlim_t> limit = std::nullopt) {
    QStringList messages;
    setMessageBoxResponder([&](const MessageBoxRequest& request) {
        messages << request.text;
        return MsgResult::OK;
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    {
        std::optional<tolvane::test_support::FileSizeLimit> bounded;
        if (limit) {
            bounded.emplace(*limit);
            EXPECT_TRUE(bounded->active());
        }
        SystemPrinterSink sink(printer);
        for (int line = 1; line <= lines; ++line) {
            sink.printLine("PAGE:  1 line " + std::to_string(line) + " of the report");
        }
        sink.endDocument();
    }
    setMessageBoxResponder({});
    EXPECT_EQ(printer.outputFileName(), target);
    // The folder holds the old file as it was, and nothing beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(target).fileName()});
    QFile kept(target);
    EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's old file"));
    return messages;
}

// The user's old file in `folder`.
QString oldFile(const QTemporaryDir& folder, const QString& name) {
    const QString target = folder.filePath(name);
    QFile old(target);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the user's old file");
    return target;
}

// A PDF its owner marked read-only is kept: the user is told and nothing is left beside it.
TEST(SystemPrinter, PrintToAReadOnlyFileKeepsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = oldFile(folder, QStringLiteral("kept.pdf"));
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    EXPECT_EQ(printOverTheOldFile(folder, target, 1),
              QStringList{QStringLiteral("The report could not be printed to ") + target +
                          QStringLiteral(".  The file \"") + target +
                          QStringLiteral("\" is read-only.")});
}

// A PDF that cannot be written whole (a file-size limit here; a full disk alike) is refused
// with the system's reason: the user's old file stays and nothing is left beside it, though
// Qt's PDF engine ends the document as if it were written.
TEST(SystemPrinter, APdfThatCannotBeWrittenWholeKeepsTheOldFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = oldFile(folder, QStringLiteral("report.pdf"));
    agreeToReplace(target);
    EXPECT_EQ(printOverTheOldFile(folder, target, 200, 4096),
              QStringList{QStringLiteral("The report could not be printed to ") + target +
                          QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(EFBIG)) +
                          QStringLiteral(").")});
}

// An existing PDF is replaced only when the user says so: asked once per document, unless the
// printer dialog already had the user's word for that file.
TEST(SystemPrinter, PrintToAnExistingFileAsksBeforeReplacingIt) {
    struct Case {
        const char* what;
        bool agreedInDialog;
        MsgResult answer;
        bool asked;
        bool replaced;
    };
    const Case cases[] = {
        {"answered No", false, MsgResult::No, true, false},
        {"answered Yes", false, MsgResult::Yes, true, true},
        {"agreed in the printer dialog", true, MsgResult::No, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = folder.filePath(QStringLiteral("audit.pdf"));
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the user's old file");
        }
        QStringList questions;
        setMessageBoxResponder([&](const MessageBoxRequest& request) {
            questions << request.text;
            EXPECT_EQ(request.buttons, MsgButtons::YesNo);
            return c.answer;
        });
        if (c.agreedInDialog) {
            agreeToReplace(target);
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        {
            SystemPrinterSink sink(printer);
            sink.printLine("PAGE:  1");
            sink.newPage();
            sink.printLine("PAGE:  2");
            sink.endDocument();
        }
        setMessageBoxResponder({});
        EXPECT_EQ(questions, c.asked ? QStringList{replaceQuestion(target)} : QStringList{});
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("audit.pdf")});
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(5).startsWith("%PDF"), c.replaced);
        EXPECT_EQ(printer.outputFileName(), target);
    }
}

} // namespace
