// An installation without its reader program: a file that only the reader reads (an .xls
// workbook, an Access database, whatever its name) is refused the moment it is chosen in an open
// dialog, with the message a later read of it would give (it names the missing reader and does
// not call the file damaged), and the dialog ends as a choice not made.  Files the program reads
// itself (text, .xlsx, SQLite) are chosen as before, and with the reader in place nothing changes.
#include "support/core/temporary_folder.h"
#include "support/forms/form_test.h"

#include "platform/database/database.h"
#include "platform/isolation/reader_program.h"
#include "platform/ui/common_dialog.h"
#include "platform/workbook/workbook.h"

#include <QWidget>

#include <filesystem>
#include <string>

namespace tolvane::testsupport {
namespace {

using platform::isolation::setReaderFolder;

// The message a read of `path` gives now, or "" when it reads.
std::string readRefusal(const std::string& path, bool workbook) {
    if (workbook) {
        auto opened = platform::workbook::openWorkbook(path);
        return opened ? std::string() : opened.error();
    }
    auto opened = platform::database::openDatabase(path);
    return opened ? std::string() : opened.error();
}

class MissingReaderChoiceTest : public FormTest {
protected:
    void TearDown() override {
        setReaderFolder("");
        FormTest::TearDown();
    }
    test_support::TemporaryFolder emptyFolder; // where the reader is looked for and is not
    test_support::TemporaryFolder files;
};

TEST_F(MissingReaderChoiceTest, FilesOnlyTheReaderReadsAreRefusedAtTheirChoice) {
    // An .xls workbook and an Access database under another name are judged by their content.
    const std::string renamedXls = files.file("payables.txt");
    const std::string renamedMdb = files.file("clinics.db");
    std::filesystem::copy_file(
        fixture(QStringLiteral("workbook/formulas-saved-by-libreoffice.xls")).toStdString(),
        renamedXls);
    std::filesystem::copy_file(fixture(QStringLiteral("access/nwind.mdb")).toStdString(),
                               renamedMdb);
    struct Case {
        std::string path;
        bool workbook; // read as a workbook, else as a database
        bool needsReader;
    };
    const Case cases[] = {
        {fixture(QStringLiteral("workbook/long-list-active-second-sheet.xls")).toStdString(), true,
         true},
        {renamedXls, true, true},
        {fixture(QStringLiteral("access/nwind.mdb")).toStdString(), false, true},
        {fixture(QStringLiteral("access/a-sample-database.accdb")).toStdString(), false, true},
        {renamedMdb, false, true},
        {fixture(QStringLiteral("workbook/list-layout-active-second-sheet.xlsx")).toStdString(),
         true, false},
        {fixture(QStringLiteral("database/made-by-sqlite3-cli.sqlite")).toStdString(), false,
         false},
        {fixture(QStringLiteral("rhcsample/twelve-units.txt")).toStdString(), true, false},
    };
    setReaderFolder(emptyFolder.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const qsizetype before = messageTexts().size();
        QWidget owner;
        ui::CommonDialog dialog(&owner, QStringLiteral("CommonDialog1"));
        dialog.FileName = QStringLiteral("earlier.txt");
        answerNextFileDialog(QString::fromStdString(c.path));
        const bool chosen = dialog.ShowOpen();
        if (!c.needsReader) {
            EXPECT_TRUE(chosen);
            EXPECT_EQ(dialog.FileName.toStdString(), c.path);
            EXPECT_EQ(messageTexts().size(), before);
            continue;
        }
        EXPECT_FALSE(chosen);
        EXPECT_TRUE(dialog.cancelled());
        EXPECT_EQ(dialog.FileName, QStringLiteral("earlier.txt"));
        const std::string refusal = readRefusal(c.path, c.workbook);
        EXPECT_NE(refusal.find(platform::isolation::readerProgramPath()), std::string::npos)
            << refusal;
        EXPECT_EQ(refusal.find("damaged"), std::string::npos) << refusal;
        EXPECT_EQ(messageTexts().mid(before), QStringList{QString::fromStdString(refusal)});
    }
}

TEST_F(MissingReaderChoiceTest, WithTheReaderInPlaceAnXlsWorkbookIsChosen) {
    const QString xls = fixture(QStringLiteral("workbook/long-list-active-second-sheet.xls"));
    QWidget owner;
    ui::CommonDialog dialog(&owner, QStringLiteral("CommonDialog1"));
    answerNextFileDialog(xls);
    EXPECT_TRUE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName, xls);
    EXPECT_TRUE(messageTexts().isEmpty());
}

} // namespace
} // namespace tolvane::testsupport
