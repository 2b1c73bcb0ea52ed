// Workbook cells through the real forms: the same workbook of every kind of cell, saved as .xlsx
// and as .xls, read by the unrestricted appraisal; a cell that is no amount is refused naming
// its cell, what it holds and why, after the sentence the user knows.
#include "appraisal/variable/unrestricted/forms/frmVarSRS.h"
#include "datasources/forms/frmExcel.h"
#include "datasources/forms/frmInputFile.h"
#include "datasources/forms/frmInputOK.h"
#include "support/forms/form_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmVarSRS;
using datasources::forms::frmExcel;
using datasources::forms::frmInputFile;
using datasources::forms::frmInputOK;
using testsupport::FormTest;

class WorkbookCellsForms : public FormTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Unrestricted, examined values to the screen, over the fixture's column B (column A
    // describes each cell) for its first `rows` rows; the data summary's size and sum where the
    // read `reads`, else "" (no summary is shown).
    QString run(const QString& rows, bool reads) {
        openFromMenu<frmVarSRS>("mnuvarsrs");
        auto& form = ui::forms::get<frmVarSRS>();
        type(*form.txtauditname, QStringLiteral("CELLS"));
        type(*form.txtsize, QStringLiteral("1000"));
        leave(*form.txtsize);
        click(*form.cmdOK);
        auto& info = ui::forms::get<frmInputFile>();
        click(*info.optExcel);
        answerNextFileDialog(fixture(QStringLiteral("workbook/") + QString::fromUtf8(GetParam())));
        click(*info.Command1);
        click(*form.optexam);
        click(*form.optScreen);
        onNextModal("frmExcel", [&](ui::TolvaneForm& shown) {
            auto& dialog = static_cast<frmExcel&>(shown);
            click(*dialog.optNoLabels);
            click(*dialog.optLineNumbers);
            type(*dialog.txtSampleSize, rows);
            click(*dialog.Command1);
        });
        QString summary;
        if (reads) {
            onNextModal("frmInputOK", [&](ui::TolvaneForm& shown) {
                auto& ok = static_cast<frmInputOK&>(shown);
                summary = ok.txtsize->text() + " items, " + ok.txtexam->text();
                click(*ok.Command1);
            });
        }
        click(*form.Command7);
        return summary;
    }
};

// Rows 1 and 2: 1,250 and 1,250.50 (shown as money) read: 2,500.50.
TEST_P(WorkbookCellsForms, NumbersReadAsStored) {
    EXPECT_EQ(run(QStringLiteral("2"), true), QStringLiteral("2 items, 2,500.50"));
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

// Row 3 holds 15 Jan 2024, day 45,306.
TEST_P(WorkbookCellsForms, ADateCellIsRefusedNamingItsCell) {
    EXPECT_EQ(run(QStringLiteral("3"), false), QString());
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(),
              QStringLiteral("A data value in spreadsheet line 3 is not a valid numeric value.  "
                             "The cell B3 holds \"45306\", a number its cell's format shows as a "
                             "date or a time, not an amount; leave dates out of the amounts, or "
                             "format the cell as a number if it holds an amount."));
}

INSTANTIATE_TEST_SUITE_P(BothFormats, WorkbookCellsForms,
                         ::testing::Values("every-kind-of-cell.xlsx",
                                           "every-kind-of-cell-saved-by-libreoffice.xls"));

} // namespace
