// On forms of each family, a cancelled printer dialog behind an output option leaves the
// output chosen before, so that the run that follows never starts on a printer the user
// turned down; and the printer dialog proposes a PDF named after the report.
#include "support/forms/form_test.h"

#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/printed_file_name.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace tolvane::testsupport {
namespace {

class OutputChoiceFormsTest : public FormTest {};

TEST_F(OutputChoiceFormsTest, ACancelledPrinterDialogKeepsTheOutputChosenBefore) {
    struct Case {
        QString form;
        QString printer;
        QString screen;
    };
    const Case cases[] = {
        {QStringLiteral("frmVarSRS"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
        {QStringLiteral("frmAttrSRS"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
        {QStringLiteral("frmVarSampleSize"), QStringLiteral("optOutPrinter"),
         QStringLiteral("optOutScreen")},
        {QStringLiteral("frmRHCoutput"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
    };
    std::size_t asked = 0;
    for (const Case& c : cases) {
        ui::TolvaneForm* form = ui::forms::find(c.form);
        ASSERT_NE(form, nullptr) << c.form.toStdString();
        ui::forms::show(*form);
        auto& screen = control<QRadioButton>(*form, c.screen);
        auto& printer = control<QRadioButton>(*form, c.printer);
        ASSERT_TRUE(screen.isChecked()) << c.form.toStdString();
        // Chosen as a click does (the frame may wait hidden for a later step).
        answerNextPrinterDialog(false);
        printer.setChecked(true);
        EXPECT_EQ(printerDialogs().size(), ++asked) << c.form.toStdString();
        EXPECT_TRUE(screen.isChecked()) << c.form.toStdString();
        EXPECT_FALSE(printer.isChecked()) << c.form.toStdString();

        answerNextPrinterDialog(true);
        printer.setChecked(true);
        EXPECT_EQ(printerDialogs().size(), ++asked) << c.form.toStdString();
        EXPECT_TRUE(printer.isChecked()) << c.form.toStdString();
        ui::forms::hide(*form);
    }
}

// Printing to a PDF proposes the report's text file with ".pdf" when the same choice named one,
// else the audit name typed on the form, in the folder of the files the user chose; never a
// file that is there.
TEST_F(OutputChoiceFormsTest, ThePrinterDialogProposesAPdfNamedAfterTheReport) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmVarSRS"));
    ASSERT_NE(form, nullptr);
    ui::forms::show(*form);
    control<QLineEdit>(*form, QStringLiteral("txtauditname"))
        .setText(QStringLiteral("North: cash/receipts 2025"));

    // "Text File, Printer, and Screen": the text file's name.
    answerNextFileDialog(dir.filePath(QStringLiteral("run.txt")));
    answerNextPrinterDialog(true);
    control<QRadioButton>(*form, QStringLiteral("optAll")).setChecked(true);
    ASSERT_FALSE(printerDialogs().empty());
    EXPECT_EQ(printerDialogs().back().proposedFile, dir.filePath(QStringLiteral("run.pdf")));

    // "Printer and Screen": the audit name, in the folder chosen last, never an existing file.
    QFile existing(dir.filePath(QStringLiteral("North_ cash_receipts 2025.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    answerNextPrinterDialog(true);
    control<QRadioButton>(*form, QStringLiteral("optPrinter")).setChecked(true);
    EXPECT_EQ(printerDialogs().back().proposedFile,
              dir.filePath(QStringLiteral("North_ cash_receipts 2025 (2).pdf")));
    ui::forms::hide(*form);

    // A random-number form: the audit name, or the text report once one is named.
    ui::TolvaneForm* sets = ui::forms::find(QStringLiteral("frmTwoStage"));
    ASSERT_NE(sets, nullptr);
    ui::forms::show(*sets);
    control<QLineEdit>(*sets, QStringLiteral("txtauditname")).setText(QStringLiteral("Stores"));
    answerNextPrinterDialog(true);
    click(control<QCheckBox>(*sets, QStringLiteral("chkPrinter")));
    EXPECT_EQ(printerDialogs().back().proposedFile, dir.filePath(QStringLiteral("Stores.pdf")));
    ui::forms::hide(*sets);
}

// Every form that prints a report proposes, for a report without a text file, the PDF under the
// audit name typed on that form (whatever its box is called), in the folder of the run's input
// file.
TEST_F(OutputChoiceFormsTest, AReportPrintedWithoutATextFileIsProposedUnderItsAuditName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    struct Case {
        QString form;
        QString auditBox;
        QString printer;
    };
    const Case cases[] = {
        {QStringLiteral("frmAttrSRS"), QStringLiteral("txtNameofAudit"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmAttrStrat"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmAttrTwoStage"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmAttrRHC2Stage"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmAttrStratCluster"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmVarSRS"), QStringLiteral("txtauditname"), QStringLiteral("optPrinter")},
        {QStringLiteral("frmVarStratMulti"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
        {QStringLiteral("frmUnknownUniv"), QStringLiteral("txtauditname"),
         QStringLiteral("optPrinter")},
    };
    // The run's input file, as an open dialog records it.
    ui::rememberChosenFile(dir.filePath(QStringLiteral("payables.txt")));
    for (const Case& c : cases) {
        ui::TolvaneForm* form = ui::forms::find(c.form);
        ASSERT_NE(form, nullptr) << c.form.toStdString();
        ui::forms::show(*form);
        control<QLineEdit>(*form, c.auditBox).setText(QStringLiteral("Payables 2025"));
        answerNextPrinterDialog(true);
        control<QRadioButton>(*form, c.printer).setChecked(true);
        ASSERT_FALSE(printerDialogs().empty()) << c.form.toStdString();
        EXPECT_EQ(printerDialogs().back().proposedFile,
                  dir.filePath(QStringLiteral("Payables 2025.pdf")))
            << c.form.toStdString();
        ui::forms::hide(*form);
    }
}

// A report's text file named without an extension is saved with ".txt", as a workbook named
// without one gets ".xlsx"; a name with its own extension keeps it.
TEST_F(OutputChoiceFormsTest, ATextReportNamedWithoutAnExtensionGetsTxt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    const struct {
        QString answered;
        QString saved;
    } cases[] = {
        {dir.filePath(QStringLiteral("payables")), dir.filePath(QStringLiteral("payables.txt"))},
        {dir.filePath(QStringLiteral("payables.rpt")),
         dir.filePath(QStringLiteral("payables.rpt"))},
    };
    for (const auto& c : cases) {
        ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmAttrSRS"));
        ASSERT_NE(form, nullptr);
        ui::forms::show(*form);
        answerNextFileDialog(c.answered);
        control<QRadioButton>(*form, QStringLiteral("optDisk")).setChecked(true);
        EXPECT_EQ(control<ui::CommonDialog>(*form, QStringLiteral("CommonDialog1")).FileName,
                  c.saved);
        ui::forms::hide(*form);
        ui::forms::unload(*form);
    }
    // The single-stage random numbers' text file and workbook.
    ui::TolvaneForm* single = ui::forms::find(QStringLiteral("frmSingleStage"));
    ASSERT_NE(single, nullptr);
    ui::forms::show(*single);
    click(control<QCheckBox>(*single, QStringLiteral("chkDisk")));
    click(control<QCheckBox>(*single, QStringLiteral("chkExcel")));
    answerNextFileDialog(dir.filePath(QStringLiteral("draw")));
    answerNextFileDialog(dir.filePath(QStringLiteral("draw")));
    click(control<QPushButton>(*single, QStringLiteral("cmdFileNames")));
    EXPECT_EQ(control<ui::CommonDialog>(*single, QStringLiteral("CommonDialog1")).FileName,
              dir.filePath(QStringLiteral("draw.txt")));
    EXPECT_EQ(control<ui::CommonDialog>(*single, QStringLiteral("CommonDialog3")).FileName,
              dir.filePath(QStringLiteral("draw.xlsx")));
}

} // namespace
} // namespace tolvane::testsupport
