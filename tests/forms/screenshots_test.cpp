// Pictures of the screens a user reads, for looking at them by eye: written only when
// TOLVANE_SCREENSHOTS names a folder, and best taken under a real X server, e.g.
//   xvfb-run -a env QT_QPA_PLATFORM=xcb TOLVANE_SCREENSHOTS=/tmp/shots
//       build/tests/tolvane_ui_tests --gtest_filter='Screenshots.*'
#include "support/forms/form_test.h"
#include "support/forms/list_results_forms.h"

#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmAccess.h"
#include "datasources/forms/frmExcelStratInfo.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputFileStrat.h"
#include "datasources/three_stage_units.h"
#include "platform/database/database.h"
#include "platform/database/sqlite_pairs.h"
#include "platform/isolation/reader_program.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "randomnumbers/forms/frmOutRHCsample.h"
#include "samplesize/forms/frmAccessSample.h"
#include "samplesize/forms/frmVarSampleSize.h"
#include "shell/forms/frmTOLVANE.h"
#include "state/program_state.h"
#include "support/core/library_entry_watch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>
#include <utility>

namespace tolvane::testsupport {
namespace {

class Screenshots : public FormTest {
protected:
    void SetUp() override {
        folder_ = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
        if (folder_.isEmpty()) {
            GTEST_SKIP() << "TOLVANE_SCREENSHOTS names no folder";
        }
        FormTest::SetUp();
        QDir().mkpath(folder_);
    }

    void save(QWidget& form, const QString& name) {
        QCoreApplication::processEvents();
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
    }

    // The message box shown next, as the user sees it (no seam answers it), saved as `name`
    // once it is up, then closed.
    void saveNextMessageBox(const QString& name) {
        ui::setMessageBoxResponder({});
        QTimer::singleShot(300, [this, name] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            save(*box, name);
            box->accept();
        });
    }

    // A form shown as it first appears.
    void saveShown(const QString& formName) {
        ui::TolvaneForm* form = ui::forms::find(formName);
        ASSERT_NE(form, nullptr) << formName.toStdString();
        ui::forms::show(*form);
        save(*form, formName);
    }

    QString folder_;
    QTemporaryDir data_;
};

TEST_F(Screenshots, ListResults) {
    save(showRhcResults(data_.path(), true), QStringLiteral("frmOutRHCsample-primary"));
    save(showRhcResults(data_.path(), false), QStringLiteral("frmOutRHCsample-secondary"));
    save(showVariableMultistageResults(6), QStringLiteral("frmOutVarStratMulti"));
    save(showAttributeMultistageResults(), QStringLiteral("frmOutAttrStratMulti"));
}

TEST_F(Screenshots, ResultsHeadings) {
    for (const char* name : {"frmOutVarStrat", "frmOutVarSRS", "frmOutTwo", "frmOutVar3Stage"}) {
        saveShown(QString::fromLatin1(name));
    }
}

TEST_F(Screenshots, SetsAndFramesForms) {
    for (const char* name :
         {"frmTwoStage", "frmThreeStage", "frmFourStage", "frmFrameOne", "frmFrameTwo",
          "frmSingleStage", "frmTwoStageOld", "frmFourStageOld", "frmFrameOneOld"}) {
        saveShown(QString::fromLatin1(name));
    }
    // The single-stage form with an output file ticked: "File Name(s)" and its hint shown.
    ui::TolvaneForm* single = ui::forms::find(QStringLiteral("frmSingleStage"));
    ASSERT_NE(single, nullptr);
    single->findChild<QCheckBox*>(QStringLiteral("chkDisk"))->click();
    save(*single, QStringLiteral("frmSingleStage-ticked"));
}

// The results forms with the longest audit name their input forms take, and the screens whose
// headings and captions were set right: the overall page of the RHC three-stage variable results,
// the stratified cluster attribute grid after a file is read, the data file summary of a
// one-column sample.
TEST_F(Screenshots, AuditNamesAndHeadings) {
    const QString name = QStringLiteral("DISTRICT OFFICE VOUCHERS AND TRAVEL 2007");
    const std::pair<const char*, const char*> boxes[] = {{"frmOutOne", "txtName"},
                                                         {"frmOutTwo", "txtName"},
                                                         {"frmOutFour", "txtName"},
                                                         {"frmOutFrameTwo", "txtName"},
                                                         {"frmOutVarStrat", "txtauditname"},
                                                         {"frmOutVarSRS", "txtauditname"},
                                                         {"frmOutAttrAppr", "txtauditname"},
                                                         {"frmOutStratAppr", "txtauditname"},
                                                         {"frmOutAttrTwoStage", "txtauditname"},
                                                         {"frmOutVarRHC2Stage", "txtauditname"},
                                                         {"frmOutUnknownUniv", "txtauditname"},
                                                         {"frmOutRatioSingle", "txtAuditName"},
                                                         {"frmOutAttrStratCluster", "txtauditname"},
                                                         {"frmOutVar2Stage", "txtauditname"}};
    for (const auto& [formName, boxName] : boxes) {
        ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(formName));
        ASSERT_NE(form, nullptr) << formName;
        ui::forms::show(*form);
        form->findChild<QLineEdit*>(QString::fromLatin1(boxName))->setText(name);
        save(*form, QString::fromLatin1(formName) + QStringLiteral("-name"));
    }
    for (const char* formName : {"frmOutVarRHC3Stage", "frmOutVar3Stage"}) {
        ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(formName));
        ASSERT_NE(form, nullptr) << formName;
        ui::forms::show(*form);
        QCoreApplication::processEvents(); // the activation's first page, then the overall page
        form->findChild<QPushButton*>(QStringLiteral("cmdoverall"))->click();
        form->findChild<QLineEdit*>(QStringLiteral("txtPUid"))->setText(name);
        save(*form, QString::fromLatin1(formName) + QStringLiteral("-overall"));
    }
    ui::TolvaneForm* cluster = ui::forms::find(QStringLiteral("frmAttrStratCluster"));
    ASSERT_NE(cluster, nullptr);
    ui::forms::show(*cluster);
    answerNextFileDialog(fixture(QStringLiteral("stratified_cluster_attribute/three_strata.dat")));
    cluster->findChild<QPushButton*>(QStringLiteral("cmdReadFile"))->click();
    save(*cluster, QStringLiteral("frmAttrStratCluster-read"));
    saveShown(QStringLiteral("frmInputPostStratOK"));
}

// The open dialogs of the workbook and database kinds over a folder of files of every kind,
// first on the kind's own entry and then on "All files"; and the refusal of an .xls workbook
// chosen while the installation lacks its reader.
TEST_F(Screenshots, DataFileDialogs) {
    ui::setFileDialogResponder({});
    const QDir files(data_.path());
    for (const char* name :
         {"payables.xlsx", "payables.xls", "clinics.sqlite", "clinics.db", "clinics.sqlite3",
          "vouchers.mdb", "vouchers.accdb", "payables.txt", "NOTES"}) {
        QFile file(files.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"Excel Files (.XLS)|*.XLS", "open-excel"}, {"Access Files (*.MDB)|*.MDB", "open-access"}};
    for (const auto& [filter, name] : kinds) {
        for (const bool everyFile : {false, true}) {
            QTimer::singleShot(300, [&, everyFile, name = QString::fromLatin1(name)] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                if (everyFile) {
                    dialog->selectNameFilter(dialog->nameFilters().constLast());
                }
                QTimer::singleShot(700, [this, dialog, everyFile, name] {
                    save(*dialog, name + (everyFile ? QStringLiteral("-all") : QString()));
                    dialog->reject();
                });
            });
            QWidget owner;
            ui::CommonDialog dialog(&owner, QStringLiteral("CommonDialog1"));
            dialog.Filter = QString::fromLatin1(filter);
            dialog.InitDir = files.path();
            EXPECT_FALSE(dialog.ShowOpen());
        }
    }
    ui::setMessageBoxResponder({});
    platform::isolation::setReaderFolder(data_.path().toStdString());
    ui::setFileDialogResponder([this](const ui::FileDialogRequest&) -> std::optional<QString> {
        return fixture(QStringLiteral("workbook/long-list-active-second-sheet.xls"));
    });
    saveNextMessageBox(QStringLiteral("reader-missing"));
    QWidget owner;
    ui::CommonDialog dialog(&owner, QStringLiteral("CommonDialog1"));
    EXPECT_FALSE(dialog.ShowOpen());
    platform::isolation::setReaderFolder("");
}

// The refusal to write results to a SQLite database beside which another program left a
// transaction unfinished, in a message box as the run shows it.
TEST_F(Screenshots, UnfinishedDatabaseRefusedForResults) {
    namespace pairs = platform::database::testing;
    const std::string database = data_.filePath(QStringLiteral("audit.sqlite")).toStdString();
    const std::string source = data_.filePath(QStringLiteral("source.sqlite")).toStdString();
    pairs::writeSample(source);
    pairs::copyMidTransaction(source, database);
    auto created = platform::database::createDatabase(database);
    ASSERT_FALSE(created);
    saveNextMessageBox(QStringLiteral("unfinished-database-for-results"));
    ui::msgBox(QString::fromStdString(
        "The program could not write the output tables to the Access database " + database + ".  " +
        created.error()));
}

// A subtotal closing a primary unit's secondary units (5 + 6 + 4 = 15 and 2 + 2 + 2 = 6), in a
// message box as the three-stage run shows it.
TEST_F(Screenshots, ThreeStageSubtotalRefused) {
    const auto read = datasources::readThreeStageUnitFiles(
        "PU1 8 4\nPU2 3 2\n", "S1 5 2\nS2 6 2\nS3 4 2\nTotal for PU1 15 6\nS4 2 2\nS5 3 1\n", 2,
        "/data/pu.txt", "/data/su.txt");
    ASSERT_FALSE(read);
    saveNextMessageBox(QStringLiteral("three-stage-subtotal-refused"));
    ui::msgBox(QString::fromStdString(read.error()));
}

// The probe-sample picker telling that the field chosen holds no amount, in a message box as
// the picker shows it.
TEST_F(Screenshots, ProbePickerFieldWithoutAmounts) {
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    chooseMenu(menuItem(menu, QStringLiteral("mnuRepAmounts")));
    auto& form = ui::forms::get<samplesize::forms::frmVarSampleSize>();
    click(*form.optInAccess);
    answerNextFileDialog(fixture(QStringLiteral("samplesize/probe-table.sqlite")));
    onNextModal(QStringLiteral("frmAccessSample"), [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<samplesize::forms::frmAccessSample&>(f);
        picker.cboTblNames->setCurrentText(QStringLiteral("Probe"));
        picker.cboTblNames_Click();
        picker.cboTblNames_LostFocus();
        click(*picker.Command1);
        picker.List1->setCurrentRow(2); // Remark
        saveNextMessageBox(QStringLiteral("probe-picker-field-without-amounts"));
        mouseClick(*picker.Text1);
        closeByUser(picker);
    });
    click(*form.cmdOpen);
}

// The table picker over a SQLite database whose tables are named with control characters, a
// turn of direction, bytes that are not UTF-8, a long name, and names that show alike.
TEST_F(Screenshots, TablePickerWithCraftedNames) {
    const std::vector<std::string> spelled = {"Ledger\nTotal",
                                              "Ledger<U+000A>Total",
                                              "\x1B[31mRed",
                                              "\xE2\x80\xAEregdeL",
                                              "Bad\xFF",
                                              "Bad\xFE",
                                              std::string(300, 'M') + "1",
                                              std::string(300, 'M') + "2",
                                              "Payables 2024"};
    std::string sql;
    for (std::size_t i = 0; i < spelled.size(); ++i)
        sql += "CREATE TABLE \"" + spelled[i] + "\" (Amount" + std::to_string(i + 1) +
               " DOUBLE, \"Amount\n\" DOUBLE, \"Amount<U+000A>\" DOUBLE); ";
    const QString path = data_.filePath(QStringLiteral("crafted.sqlite"));
    platform::database::testing::runSql(path.toStdString(), sql);
    auto& menu = ui::forms::get<shell::forms::frmTOLVANE>();
    ui::forms::show(menu);
    chooseMenu(menuItem(menu, QStringLiteral("mnuvarsrs")));
    auto& form = ui::forms::get<appraisal::variable::forms::frmVarSRS>();
    type(*form.txtauditname, QStringLiteral("NAMES"));
    type(*form.txtsize, QStringLiteral("250"));
    leave(*form.txtsize);
    click(*form.cmdOK);
    auto& info = ui::forms::get<datasources::forms::frmInputFile>();
    click(*info.optAccess);
    answerNextFileDialog(path);
    onNextModal("frmAccess", [&](ui::TolvaneForm& f) {
        auto& picker = static_cast<datasources::forms::frmAccess&>(f);
        QCoreApplication::processEvents(); // the form lists its tables as it comes up
        picker.cboTblNames->setCurrentIndex(1);
        picker.cboTblNames_Click();
        save(picker, QStringLiteral("table-picker-crafted-names"));
        picker.cboTblNames->showPopup();
        QCoreApplication::processEvents();
        QWidget* popup = picker.cboTblNames->view()->window();
        save(*popup, QStringLiteral("table-picker-crafted-names-list"));
        picker.cboTblNames->hidePopup();
        closeByUser(picker);
    });
    click(*info.Command1);
}

// A workbook dialog over a workbook whose sheets' names show alike in pairs, two of them long:
// the dialog with a sheet chosen, and its drop-down list of sheets.
TEST_F(Screenshots, WorkbookDialogSheetsNamedAlike) {
    const test_support::LibraryTakeover takeover("workbook-long-alike-names");
    ui::forms::get<datasources::forms::frmInputFileStrat>().CommonDialog1->FileName =
        fixture(QStringLiteral("workbook/long-list-active-second-sheet.xls"));
    state::programState().InputCaller = state::InputCallerCode::Stratified;
    auto& dialog = ui::forms::get<datasources::forms::frmExcelStratInfo>();
    ui::forms::show(dialog);
    dialog.cboUnivSheet->setCurrentIndex(2);
    save(dialog, QStringLiteral("workbook-dialog-sheets-alike"));
    dialog.cboDataSheet->showPopup();
    QCoreApplication::processEvents();
    save(*dialog.cboDataSheet->view()->window(),
         QStringLiteral("workbook-dialog-sheets-alike-list"));
    dialog.cboDataSheet->hidePopup();
    ui::forms::hide(dialog);
}

} // namespace
} // namespace tolvane::testsupport
