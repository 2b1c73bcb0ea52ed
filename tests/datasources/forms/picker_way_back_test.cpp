// A database picker with nothing to pick is no dead end: it says why nothing can be picked,
// and its close box leads back to its caller, whose earlier choice stands.
#include "support/forms/form_test.h"

#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFile.h"
#include "platform/database/sqlite_pairs.h"
#include "platform/database/sqlite_source_reading.h"
#include "samplesize/forms/frmAccessSample.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFile;
using samplesize::forms::frmAccessSample;
using samplesize::forms::frmVarSampleSize;

const QString kNoTables = QStringLiteral("This database holds no table to choose from.  Close "
                                         "this window to go back and choose another file.");
const QString kNoFieldsInNotes =
    QStringLiteral("The table NOTES holds no field that can be chosen here.  Choose another "
                   "table, or close this window to go back and choose another file.");

class PickerWayBack : public testsupport::FormTest {
protected:
    // A database file made by SQLite from the statements (none: a database without tables).
    QString database(const QString& name, const char* statements) {
        const QString path = folder.filePath(name);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // The header is written with the first change, so an empty database is a real file.
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 1;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return path;
    }

    // The unrestricted variable appraisal up to its File Information form.
    frmInputFile& fileInformation() {
        auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
        ui::forms::show(menu);
        chooseMenu(menuItem(menu, "mnuvarsrs"));
        auto& form = ui::forms::get<frmVarSRS>();
        type(*form.txtauditname, "BACK");
        type(*form.txtsize, "250");
        leave(*form.txtsize);
        click(*form.cmdOK);
        return ui::forms::get<frmInputFile>();
    }

    QTemporaryDir folder;
};

TEST_F(PickerWayBack, AnEmptyDatabaseSaysWhyAndItsCloseBoxKeepsTheEarlierChoice) {
    auto& info = fileInformation();
    const QString textFile = fixture("datasources/free_form/one-column-lenient.txt");
    click(*info.optDisk);
    answerNextFileDialog(textFile);
    click(*info.Command1);
    auto& form = ui::forms::get<frmVarSRS>();
    ASSERT_TRUE(form.Command7->isVisible());
    const auto formatBefore = state::programState().DataFormat;

    // The user goes back to choose an Access file instead, and it holds nothing.
    ui::forms::show(info);
    click(*info.optAccess);
    answerNextFileDialog(database("empty.sqlite", ""));
    onNextModal("frmAccess", [&](ui::TolvaneForm& picker) {
        EXPECT_EQ(messageTexts().last(), kNoTables);
        closeByUser(picker);
    });
    click(*info.Command1);

    auto& picker = ui::forms::get<frmAccess>();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.closedWithoutChoice());
    EXPECT_EQ(programEndCount(), 0);
    EXPECT_TRUE(info.isVisible()); // the File Information form is still there to choose again
    EXPECT_EQ(info.CommonDialog1->FileName, textFile);
    EXPECT_TRUE(state::programState().variable.DataFileChosen);
    EXPECT_EQ(state::programState().DataFormat, formatBefore);
    EXPECT_TRUE(state::programState().variable.AccessTableName.empty());
}

// A database with an unfinished transaction beside it, named as an Access file and with a
// journal whose last bytes name a file of the user's elsewhere: the form says why it is not
// read, and nothing of it, beside it or elsewhere changed.
TEST_F(PickerWayBack, ADatabaseWithUnfinishedChangesIsRefusedAndLeftAsItWas) {
    namespace testing = platform::database::testing;
    auto& info = fileInformation();
    QTemporaryDir elsewhere;
    const std::string keys = elsewhere.filePath("authorized_keys").toStdString();
    testing::writeWholeFile(keys, "ssh-ed25519 AAAA the user's key\n");
    const std::string source = folder.filePath("source.sqlite").toStdString();
    const std::string path = folder.filePath("Accounts.mdb").toStdString();
    testing::writeSample(source);
    testing::copyMidTransaction(source, path);
    testing::nameAnotherJournal(path, keys);
    const auto before =
        testing::listing({folder.path().toStdString(), elsewhere.path().toStdString()});

    click(*info.optAccess);
    answerNextFileDialog(QString::fromStdString(path));
    click(*info.Command1);

    EXPECT_EQ(
        messageTexts(),
        QStringList{QString::fromStdString(
            platform::database::sqlite_reading::unfinishedChangesMessage(path, path + "-journal")
                .message)});
    EXPECT_FALSE(ui::forms::get<frmAccess>().isVisible());
    EXPECT_EQ(testing::listing({folder.path().toStdString(), elsewhere.path().toStdString()}),
              before);
    EXPECT_EQ(testing::readWholeFile(keys), "ssh-ed25519 AAAA the user's key\n");
    EXPECT_EQ(programEndCount(), 0);
}

TEST_F(PickerWayBack, ATableWithoutFieldsToPickSaysWhyAndNothingCarriesOnAsAfterOk) {
    auto& info = fileInformation();
    click(*info.optAccess);
    answerNextFileDialog(database("words.sqlite", "CREATE TABLE NOTES (CHECKED BOOLEAN);"));
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        ASSERT_EQ(picker.cboTblNames->count(), 1);
        picker.cboTblNames->setCurrentIndex(0);
        picker.cboTblNames_Click();
        EXPECT_EQ(picker.List1->count(), 0);
        click(*picker.Command1); // looking again does not repeat the message
        EXPECT_EQ(messageTexts(), QStringList{kNoFieldsInNotes});
        closeByUser(picker);
    });
    click(*info.Command1);

    auto& form = ui::forms::get<frmVarSRS>();
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(info.CommonDialog1->FileName.isEmpty());
    EXPECT_FALSE(state::programState().variable.DataFileChosen);
    EXPECT_FALSE(form.Command7->isVisible());
    EXPECT_FALSE(form.Frame1->isVisible());
    EXPECT_EQ(programEndCount(), 0);
}

TEST_F(PickerWayBack, TheProbeSamplePickerLeadsBackToTheSampleSizeForm) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    chooseMenu(menuItem(menu, "mnuRepAmounts"));
    auto& form = ui::forms::get<frmVarSampleSize>();
    click(*form.optInAccess);
    answerNextFileDialog(database("words.sqlite", "CREATE TABLE NOTES (CHECKED BOOLEAN);"));
    onNextModal("frmAccessSample", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccessSample&>(f);
        picker.cboTblNames->setCurrentIndex(0);
        picker.cboTblNames_Click();
        picker.cboTblNames_LostFocus();
        EXPECT_EQ(messageTexts(), QStringList{kNoFieldsInNotes});
        closeByUser(picker);
    });
    click(*form.cmdOpen);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(ui::forms::get<frmAccessSample>().closedWithoutChoice());
    EXPECT_TRUE(form.CommonDialog1->FileName.isEmpty());
    EXPECT_TRUE(state::programState().sampleSize.ProbeAccessTable.empty());
    EXPECT_TRUE(state::programState().sampleSize.ProbeAccessField.empty());
    EXPECT_EQ(programEndCount(), 0);
}

} // namespace
