// Answers to the dialogs through which the variable appraisals read their data, queued before
// the step that shows them modally: the text layout dialog, the workbook dialog and the table
// picker of the appraisals with a universe-size table, and the data summaries.  The road of an
// appraisal through its computing, file-information and results forms is AppraisalRoadTest.
//
//   class StratifiedRoad
//       : public AppraisalRoadTest<frmVarStrat, frmInputFileStrat, frmOutVarStrat,
//                                  frmInputStratOK> {};
//   answerTextLayout({"Data File for Stratified Variable Appraisal", "2", "2"});
//   acceptSummary("6", "120.00");
//   click(*computing().Command7);
#pragma once

#include "platform/ui/form_registry.h"
#include "support/forms/form_test.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace tolvane::datasources::forms {
class frmAccessStrat;
class frmDataTextFile;
class frmExcelStratInfo;
} // namespace tolvane::datasources::forms

namespace tolvane::testsupport {

// What the text layout dialog is given.
struct TextLayout {
    QString title;   // the dialog's caption, checked when not empty
    QString columns; // the numbers a record holds
    QString top;     // the column of the (first) values
    QString bottom;  // the column of the second values, typed when not empty
};

// The cells chosen on the workbook dialog of the appraisals with a universe-size sheet.
struct SizesWorkbook {
    QString title;       // the dialog's caption
    QString fileName;    // how the file name shown ends
    QString sizesSheet;  // the sheet of the universe and sample sizes
    QString universe;    // the cell of the first universe size
    QString sample;      // the cell of the first sample size
    QString valuesSheet; // the sheet of the values
    QString top;         // the cell of the first (examined) value
    QString bottom;      // the cell of the second values, typed when not empty
};

// The tables chosen on the table picker of the appraisals with a universe-size table: the
// universe and sample sizes from the second and third fields of the sizes table, the values from
// the second and third fields of the values table.
struct SizesTables {
    QString title;       // the picker's caption
    QString sizesTable;  // the table of the universe and sample sizes
    QString valuesTable; // the table of the values
};

class DataDialogTest : public FormTest {
protected:
    // The text layout dialog: the caption checked, the boxes typed, `beforeOk` run, "OK".
    void answerTextLayout(const TextLayout& layout,
                          std::function<void(datasources::forms::frmDataTextFile&)> beforeOk = {});
    // The workbook dialog: the caption and file name checked, `beforeFilling` run, the sheets
    // and cells chosen, "OK".
    void answerSizesWorkbook(
        const SizesWorkbook& choice,
        std::function<void(datasources::forms::frmExcelStratInfo&)> beforeFilling = {});
    // The table picker: the caption checked, the tables and fields chosen, "OK".
    void answerSizesTables(const SizesTables& choice);
    // A field of a picker's list (by its row) dropped into a box, as the user does.
    void dropField(QListWidget& list, int row, QLineEdit& box);

    // A data summary (frmInputStratOK and its likes): `checks` run, then "OK".
    template <class Summary> void answerSummary(std::function<void(Summary&)> checks) {
        onNextModal(ui::forms::nameOfClass(Summary::staticMetaObject.className()),
                    [this, checks](ui::TolvaneForm& form) {
                        auto& summary = static_cast<Summary&>(form);
                        checks(summary);
                        click(*summary.Command1);
                    });
    }
    // A data summary whose item count and sum of (examined) values are checked, then "OK".
    template <class Summary> void acceptSummary(const QString& size, const QString& sum) {
        answerSummary<Summary>([size, sum](Summary& summary) {
            EXPECT_EQ(summary.txtsize->text(), size);
            EXPECT_EQ(summary.txtexam->text(), sum);
        });
    }
};

// An appraisal driven from its computing form through its file-information form, with the text
// data file and its universe file, a workbook or a database, to its results form.
template <class Computing, class Info, class Results, class Summary>
class AppraisalRoadTest : public DataDialogTest {
protected:
    Computing& computing() { return ui::forms::get<Computing>(); }
    Info& info() { return ui::forms::get<Info>(); }
    Results& results() { return ui::forms::get<Results>(); }

    // The data file and then its universe file read on the file-information form (text files
    // chosen there): "OK" is not offered before the universe file.
    void readTextFiles(const QString& data, const QString& universe) {
        answerNextFileDialog(fixture(data));
        click(*info().Command1);
        ASSERT_TRUE(info().cmdunivread->isVisible());
        EXPECT_FALSE(info().cmdOK->isVisible());
        answerNextFileDialog(fixture(universe));
        click(*info().cmdunivread);
    }
    // A data file of one kind (optExcel, optAccess) chosen on the file-information form; a
    // dialog the choice opens is queued before.
    void chooseDataFile(QRadioButton* Info::*kind, const QString& file) {
        click(*(info().*kind));
        answerNextFileDialog(fixture(file));
        click(*info().Command1);
    }
    // "OK" on the file-information form, which stays until then, once both files are read.
    void confirmFiles() {
        ASSERT_TRUE(info().cmdOK->isVisible());
        EXPECT_TRUE(info().isVisible());
        click(*info().cmdOK);
    }

    // CONTINUE on the computing form, which must run without a message.
    void runToResults() {
        click(*computing().Command7);
        ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    }
    // The report went to the printer, its last page numbered.
    void expectPrintedReport() {
        ASSERT_FALSE(printer().pages().empty());
        EXPECT_EQ(printer().pages().back().back(),
                  std::string(71, ' ') + "PAGE: " + std::to_string(printer().pages().size()));
    }

    void answerSummary(std::function<void(Summary&)> checks) {
        DataDialogTest::answerSummary<Summary>(std::move(checks));
    }
    void acceptSummary(const QString& size, const QString& sum) {
        DataDialogTest::acceptSummary<Summary>(size, sum);
    }

    QTemporaryDir folder; // for the reports the tests write
};

} // namespace tolvane::testsupport
