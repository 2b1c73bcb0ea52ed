// The printers: the capturing printer keeps documents of pages; the system printer writes a
// PDF whole under the chosen name, in the fixed-pitch font.
#include "platform/ui/capturing_printer.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// A PDF its owner marked read-only is kept: the user is told and nothing is left beside it.
TEST(SystemPrinter, PrintToAReadOnlyFileKeepsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's old file");
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    QStringList messages;
    setMessageBoxResponder([&](const MessageBoxRequest& request) {
        messages << request.text;
        return MsgResult::OK;
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    {
        SystemPrinterSink sink(printer);
        sink.printLine("PAGE:  1");
        sink.endDocument();
    }
    setMessageBoxResponder({});
    EXPECT_EQ(messages, QStringList{QStringLiteral("The report could not be printed to ") + target +
                                    QStringLiteral(".")});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.pdf")});
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's old file"));
    EXPECT_EQ(printer.outputFileName(), target);
}

} // namespace
