/*
 * Queues scripted answers to the three dialogs that ask where an appraisal's data lies. Each
 * answer function only registers a handler with onNextModal; the checks, typing and clicks run
 * later, when the code under test shows the dialog. The calls must therefore come before the step
 * that opens the dialogs, and in the order in which they appear. The handlers copy the caller's
 * choice, which may be gone by then, and end by clicking OK, because a dialog still visible
 * afterwards fails the test.
 */
#include "support/forms/data_dialogs.h"

#include "datasources/forms/frmAccessStrat.h"
#include "datasources/forms/frmDataTextFile.h"
#include "datasources/forms/frmExcelStratInfo.h"

#include <QComboBox>

namespace tolvane::testsupport {

using datasources::forms::frmAccessStrat;
using datasources::forms::frmDataTextFile;
using datasources::forms::frmExcelStratInfo;

void DataDialogTest::answerTextLayout(const TextLayout& layout,
                                      std::function<void(frmDataTextFile&)> beforeOk) {
    onNextModal("frmDataTextFile", [this, layout, beforeOk](ui::TolvaneForm& form) {
        auto& dialog = static_cast<frmDataTextFile&>(form);
        if (!layout.title.isEmpty()) {
            EXPECT_EQ(dialog.windowTitle(), layout.title);
        }
        type(*dialog.txtcolumns, layout.columns);
        type(*dialog.txtTOP, layout.top);
        if (!layout.bottom.isEmpty()) {
            type(*dialog.txtBOTTOM, layout.bottom);
        }
        // Runs after the boxes are filled, so the callback sees the typed values; the workbook
        // dialog's callback runs before filling and sees the initial state.
        if (beforeOk) {
            beforeOk(dialog);
        }
        click(*dialog.Command1);
    });
}

void DataDialogTest::answerSizesWorkbook(const SizesWorkbook& choice,
                                         std::function<void(frmExcelStratInfo&)> beforeFilling) {
    onNextModal("frmExcelStratInfo", [this, choice, beforeFilling](ui::TolvaneForm& form) {
        auto& dialog = static_cast<frmExcelStratInfo&>(form);
        EXPECT_EQ(dialog.windowTitle(), choice.title);
        EXPECT_TRUE(dialog.txtFileName->text().endsWith(choice.fileName))
            << dialog.txtFileName->text().toStdString();
        if (beforeFilling) {
            beforeFilling(dialog);
        }
        // findText gives -1 for an unlisted name, which clears the selection without failing here.
        dialog.cboUnivSheet->setCurrentIndex(dialog.cboUnivSheet->findText(choice.sizesSheet));
        type(*dialog.txtuniv, choice.universe);
        type(*dialog.txtsample, choice.sample);
        dialog.cboDataSheet->setCurrentIndex(dialog.cboDataSheet->findText(choice.valuesSheet));
        type(*dialog.txtTOP, choice.top);
        if (!choice.bottom.isEmpty()) {
            type(*dialog.txtBOTTOM, choice.bottom);
        }
        click(*dialog.cmdOK);
    });
}

void DataDialogTest::answerSizesTables(const SizesTables& choice) {
    onNextModal("frmAccessStrat", [this, choice](ui::TolvaneForm& form) {
        auto& picker = static_cast<frmAccessStrat&>(form);
        EXPECT_EQ(picker.windowTitle(), choice.title);
        picker.cboUnivTblNames->setCurrentIndex(
            picker.cboUnivTblNames->findText(choice.sizesTable));
        // Setting the index from code does not emit QComboBox's activated signal, so the handler
        // is called directly.
        picker.cboUnivTblNames_Click();
        picker.cboTblNames->setCurrentIndex(picker.cboTblNames->findText(choice.valuesTable));
        picker.cboTblNames_Click();
        // Rows count from 0: 1 and 2 are the second and third entries.
        dropField(*picker.List2, 1, *picker.Text4);
        dropField(*picker.List2, 2, *picker.Text5);
        dropField(*picker.List1, 1, *picker.Text1);
        dropField(*picker.List1, 2, *picker.Text2);
        click(*picker.cmdOK);
    });
}

// No drag events are sent: the row is made current first, then the box gets a plain mouse press
// and release.
void DataDialogTest::dropField(QListWidget& list, int row, QLineEdit& box) {
    list.setCurrentRow(row);
    mouseClick(box);
}

} // namespace tolvane::testsupport
