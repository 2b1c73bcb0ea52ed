/*
 * Builds the controls that workbook-layout dialogs have in common and runs their showing. A
 * derived dialog places the file name, the sheet groups and the buttons once, then for each
 * showing calls beginShowing, fills txtFileName and calls offerSheets, which reads the workbook
 * named there. OK records the acceptance and hides the form, so that the caller can still read the
 * boxes; EXIT ends the program instead.
 */
#include "datasources/forms/workbook_info_dialog.h"

#include "datasources/forms/excel_value_labels.h"
#include "datasources/forms/place_keeping_names.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/workbook/workbook.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

WorkbookInfoDialog::WorkbookInfoDialog() {
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
}

void WorkbookInfoDialog::placeFileName(const TwipsPlace& label, const TwipsPlace& box) {
    lblFileName = placeLabel(this, {"lblFileName", QStringLiteral("File Name"), label});
    txtFileName = placeDesigned<QLineEdit>(this, {"txtFileName", box});
}

void WorkbookInfoDialog::placeSheetGroup(const SheetGroupDesign& design) {
    placeLabel(this, design.heading, design.headingColor);
    ui::setCaption(*placeDesigned(this, design.prompt), QStringLiteral("Select the spreadsheet"));
    // Editable, so the list's text may be a typed name that is not among the sheets offered.
    placeDesigned(this, design.sheets)->setEditable(true);
    if (design.note) {
        placeLabel(this, *design.note, design.noteColor);
    }
    for (const RoleBoxDesign& cell : design.cells) {
        placeLabel(this, cell.label, design.cellLabelColor);
        placeDesigned(this, cell.box);
    }
}

// The members' addresses go along with the designs. offerSheets dereferences lblTOP, lblBOTTOM and
// txtBOTTOM, which start as null, so they must be in place before it is called.
void WorkbookInfoDialog::placeDataSheet(const DataSheetDesign& d) {
    const QString top = d.prompted ? firstValuePrompt("examined", "A1") : QString();
    const QString bottom = d.prompted ? firstValuePrompt("audited", "B1") : QString();
    placeSheetGroup({{"Label6", d.heading, d.headingPlace, true, &Label6},
                     d.headingColor,
                     {"Label7", d.prompt, &Label7},
                     {"cboDataSheet", d.sheets, &cboDataSheet},
                     std::nullopt,
                     {},
                     QColor(255, 255, 192),
                     {{{"lblTOP", top, d.topPlace, true, &lblTOP}, {"txtTOP", d.topBox, &txtTOP}},
                      {{"lblBOTTOM", bottom, d.bottomPlace, true, &lblBOTTOM},
                       {"txtBOTTOM", d.bottomBox, &txtBOTTOM}}}});
}

void WorkbookInfoDialog::placeButtons(double top, double okLeft, double helpLeft, double exitLeft) {
    cmdOK = placeControl<QPushButton>(this, "cmdOK", QStringLiteral("OK"), okLeft, top, 1680, 480);
    ui::setBackColor(*cmdOK, QColor(192, 255, 255));
    Command2 = placeControl<QPushButton>(this, "Command2", QStringLiteral("HELP"), helpLeft, top,
                                         1680, 480);
    ui::setBackColor(*Command2, ui::HelpButtonColor);
    cmdExit = placeControl<QPushButton>(this, "cmdExit", QStringLiteral("EXIT"), exitLeft, top,
                                        1680, 480);
    ui::setBackColor(*cmdExit, ui::ExitButtonColor);
    connect(cmdOK, &QPushButton::clicked, this, &WorkbookInfoDialog::cmdOK_Click);
    connect(Command2, &QPushButton::clicked, this, &WorkbookInfoDialog::Command2_Click);
    connect(cmdExit, &QPushButton::clicked, this, &WorkbookInfoDialog::cmdExit_Click);
}

// Without this reset, an OK from an earlier showing would still be reported by accepted() after a
// later one that ended otherwise.
void WorkbookInfoDialog::beginShowing() {
    accepted_ = false;
    ui::setMousePointer(ui::MousePointer::Arrow);
}

// The boxes are emptied before the workbook is opened, so txtFileName must be filled beforehand
// and must not be among `boxes`.
void WorkbookInfoDialog::offerSheets(std::initializer_list<QComboBox*> lists,
                                     std::initializer_list<QLineEdit*> boxes) {
    for (QComboBox* sheets : lists) {
        sheets->clear();
        showNamesFromTheirStart(*sheets);
    }
    for (QLineEdit* box : boxes) {
        box->clear();
    }
    if (auto workbook = platform::workbook::openWorkbook(txtFileName->text().toStdString())) {
        for (const auto& name : (*workbook)->sheetNames()) {
            // Each name goes into every list, so one index means the same sheet in all of them.
            for (QComboBox* sheets : lists) {
                sheets->addItem(QString::fromStdString(name));
            }
        }
    }
    for (QComboBox* sheets : lists) {
        // Qt makes the first item added to an empty combo box the current one; this undoes it, so
        // that no sheet counts as chosen until the user picks one.
        sheets->setCurrentIndex(-1);
    }
    // Follows the data format as it stands now; a later change of format shows only after another
    // call.
    setExcelValueLabels(*lblTOP, *lblBOTTOM, *txtBOTTOM, state::programState().DataFormat);
}

// The flag is set before hiding, so that code resuming once the form is hidden finds it. The boxes
// are not checked here: empty ones are accepted too.
void WorkbookInfoDialog::cmdOK_Click() {
    accepted_ = true;
    ui::forms::hide(*this);
}

void WorkbookInfoDialog::Command2_Click() {
    shell::forms::UserGuideHelp();
}

void WorkbookInfoDialog::cmdExit_Click() {
    shell::forms::EndProgram();
}

} // namespace tolvane::datasources::forms
