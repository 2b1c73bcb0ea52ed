// The PDF proposed for a printed report: named after the report, in the run's folder, never a
// file that is there.
#include "platform/ui/printed_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace tolvane::ui;

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(ProposedPdfFile, NamedAfterTheReportInItsFolder) {
    QTemporaryDir folder;
    QTemporaryDir other;
    ASSERT_TRUE(folder.isValid() && other.isValid());
    const QDir dir(folder.path());
    touch(dir.filePath(QStringLiteral("taken.pdf")));
    touch(dir.filePath(QStringLiteral("taken (2).pdf")));
    touch(dir.filePath(QStringLiteral("report.pdf")));
    struct Case {
        QString reportFile;
        QString name;
        QString proposed; // in `dir`
    };
    const Case cases[] = {
        // The text report's folder and name, whatever folder is given.
        {dir.filePath(QStringLiteral("run.txt")), QStringLiteral("AUDIT"),
         QStringLiteral("run.pdf")},
        {dir.filePath(QStringLiteral("north.2025.txt")), {}, QStringLiteral("north.2025.pdf")},
        {dir.filePath(QStringLiteral("plain")), {}, QStringLiteral("plain.pdf")},
        // A text report named ".pdf" is not proposed as the PDF too.
        {dir.filePath(QStringLiteral("odd.pdf")), {}, QStringLiteral("odd (2).pdf")},
        // Existing files are stepped over.
        {dir.filePath(QStringLiteral("taken.txt")), {}, QStringLiteral("taken (3).pdf")},
        // The audit name, with what no file name holds replaced.
        {{}, QStringLiteral("Cash / Receipts: Q1?"), QStringLiteral("Cash _ Receipts_ Q1_.pdf")},
        {{}, QStringLiteral("  ..hidden..  "), QStringLiteral("hidden.pdf")},
        {{}, QStringLiteral("Stores"), QStringLiteral("Stores.pdf")},
        // No name: "report", stepped over as well.
        {{}, QStringLiteral("   "), QStringLiteral("report (2).pdf")},
    };
    for (const Case& c : cases) {
        const QString given = c.reportFile.isEmpty() ? folder.path() : other.path();
        EXPECT_EQ(proposedPdfFile(c.reportFile, c.name, given), dir.filePath(c.proposed))
            << c.reportFile.toStdString() << " / " << c.name.toStdString();
    }
}

TEST(ProposedPdfFile, AVeryLongAuditNameIsCut) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString proposed = proposedPdfFile({}, QString(300, QLatin1Char('A')), folder.path());
    EXPECT_EQ(QFileInfo(proposed).fileName(), QString(120, QLatin1Char('A')) + ".pdf");
}

TEST(RunFilesFolder, TheFolderOfTheFileChosenLast) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    rememberChosenFile(QDir(folder.path()).filePath(QStringLiteral("data.txt")));
    EXPECT_EQ(runFilesFolder(), folder.path());
}

} // namespace
