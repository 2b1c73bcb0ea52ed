// A read the user cancels (Cancel, Escape or the close box of "Reading, please wait...") is told
// by its note alone, and the form forgets the file and offers the input step again, so that the
// user chooses another file on the same form with the audit name and the universe kept.
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "platform/isolation/watched_file.h"
#include "state/program_state.h"
#include "support/core/cancelling_user.h"
#include "support/core/endless_overflow_database.h"
#include "support/core/temporary_folder.h"
#include "support/forms/form_test.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <chrono>
#include <string>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarSRS;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmAccess;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

using test_support::CancellingUser;

class CancelledRead : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        user.armed = false; // until the read to cancel
        platform::progress::setLongWorkObserver(&user);
    }
    void TearDown() override {
        platform::progress::setLongWorkObserver(nullptr);
        FormTest::TearDown();
    }

    frmVarSRS& computing() { return ui::forms::get<frmVarSRS>(); }
    frmInputFile& info() { return ui::forms::get<frmInputFile>(); }

    void startWith(const QString& auditName, const QString& universe) {
        openFromMenu<frmVarSRS>("mnuvarsrs");
        type(*computing().txtauditname, auditName);
        type(*computing().txtsize, universe);
        leave(*computing().txtsize);
        click(*computing().cmdOK);
    }

    void chooseSource(QRadioButton* frmInputFile::*option, const QString& path) {
        click(*(info().*option));
        answerNextFileDialog(path);
        click(*info().Command1);
    }

    // The form after the cancel: the note alone, no file chosen, "Specify Input File" offered
    // and CONTINUE gone until another file is chosen; then another file, chosen on this form,
    // runs with the name and the universe typed before.
    void expectAnotherFileCanBeChosen(const QString& cancelledPath) {
        EXPECT_GE(user.cancels, 1);
        EXPECT_EQ(messageTexts().last().toStdString(),
                  platform::isolation::cancelledReadMessage(cancelledPath.toStdString()));
        auto& form = computing();
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(ui::forms::get<frmOutVarSRS>().isVisible());
        EXPECT_FALSE(state::programState().variable.DataFileChosen);
        EXPECT_TRUE(form.cmdOK->isVisible());
        EXPECT_FALSE(form.Command7->isVisible());

        user.armed = false;
        click(*form.cmdOK);
        EXPECT_TRUE(info().isVisible());
        chooseSource(&frmInputFile::optDisk,
                     fixture("datasources/free_form/examined-audited-with-marker.txt"));
        EXPECT_TRUE(form.Command7->isVisible());
        click(*form.optexamaud);
        onNextModal("frmInputOK", [&](ui::TolvaneForm& f) {
            EXPECT_EQ(static_cast<frmInputOK&>(f).txtsize->text(), "6");
            click(*static_cast<frmInputOK&>(f).Command1);
        });
        click(*form.Command7);
        auto& results = ui::forms::get<frmOutVarSRS>();
        ASSERT_TRUE(results.isVisible());
        EXPECT_EQ(results.txtauditname->text(), "CANCELLED");
        EXPECT_EQ(results.txtuniv->text(), "250");
    }

    CancellingUser user;
};

// A workbook read by the reader program, cancelled at CONTINUE.
TEST_F(CancelledRead, AWorkbookReadCancelledAtContinue) {
    startWith("CANCELLED", "250");
    const QString path = fixture("workbook/list-layout-saved-by-libreoffice.xls");
    chooseSource(&frmInputFile::optExcel, path);
    ASSERT_TRUE(computing().Command7->isVisible());
    user.armed = true;
    click(*computing().Command7);
    expectAnotherFileCanBeChosen(path);
}

// A text sample, its read cancelled at CONTINUE as the wait window offers Cancel.
TEST_F(CancelledRead, ATextFileReadCancelledAtContinue) {
    startWith("CANCELLED", "250");
    const QString path = fixture("datasources/free_form/examined-audited-with-marker.txt");
    chooseSource(&frmInputFile::optDisk, path);
    ASSERT_TRUE(computing().Command7->isVisible());
    click(*computing().optexamaud);
    user.armed = true;
    click(*computing().Command7);
    expectAnotherFileCanBeChosen(path);
}

// A database whose table was picked, its read cancelled at CONTINUE.
TEST_F(CancelledRead, ADatabaseReadCancelledAtContinue) {
    startWith("CANCELLED", "250");
    const QString path = fixture("access/a-sample-database.accdb");
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Asset Items"));
        picker.cboTblNames_Click();
        picker.List1->setCurrentRow(0);
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    chooseSource(&frmInputFile::optAccess, path);
    ASSERT_TRUE(computing().Command7->isVisible());
    user.armed = true;
    click(*computing().Command7);
    expectAnotherFileCanBeChosen(path);
}

// A crafted SQLite database whose every record keeps the engine inside one step for a few tenths
// of a second (an overflow chain whose page names itself): the read through the forms shows the
// wait window all the same, and Cancel ends it within moments, the file forgotten.
TEST_F(CancelledRead, ACraftedDatabaseThatKeepsTheEngineBusyIsCancelledAtContinue) {
    startWith("CANCELLED", "250");
    test_support::TemporaryFolder folder;
    const std::string written = folder.file("endless.sqlite");
    test_support::writeEndlessOverflowDatabase(written, 60); // 540 records of ~0.3 s each
    const QString path = QString::fromStdString(written);
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<frmAccess&>(f);
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText("Sample"));
        picker.cboTblNames_Click();
        const auto found = picker.List1->findItems("Amount", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        picker.List1->setCurrentItem(found.front());
        mouseClick(*picker.Text1);
        click(*picker.cmdOK);
    });
    chooseSource(&frmInputFile::optAccess, path);
    ASSERT_TRUE(computing().Command7->isVisible());
    user.armed = true;
    const auto started = std::chrono::steady_clock::now();
    click(*computing().Command7);
    // Well within the 60-second stop: the cancel, not the deadline, ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    expectAnotherFileCanBeChosen(path);
}

// A database whose opening at the choice is cancelled: the file is not kept as chosen, and the
// File Information form stays for another.
TEST_F(CancelledRead, ADatabaseOpeningCancelledAtTheChoice) {
    startWith("CANCELLED", "250");
    const QString path = fixture("access/a-sample-database.accdb");
    user.armed = true;
    chooseSource(&frmInputFile::optAccess, path);
    EXPECT_GE(user.cancels, 1);
    EXPECT_EQ(messageTexts().last().toStdString(),
              platform::isolation::cancelledReadMessage(path.toStdString()));
    EXPECT_TRUE(info().isVisible());
    EXPECT_TRUE(info().CommonDialog1->FileName.isEmpty());
    EXPECT_FALSE(state::programState().variable.DataFileChosen);
    EXPECT_FALSE(computing().Command7->isVisible());
}

} // namespace
