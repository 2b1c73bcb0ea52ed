/*
 * Lets the user choose the kind of data file and the file itself, then returns control to the
 * computing form that asked for it. The choice is recorded in the shared program state and in
 * CommonDialog1, and the caller is told which steps to show next. A database takes a longer path:
 * it is opened, the field picker runs modally, and the chosen table and field roles are stored
 * before the form is hidden. The caller may be absent, so each call to it is guarded.
 */
#include "datasources/forms/frmInputFile.h"

#include "datasources/access_field_roles.h"
#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/data_source_caller.h"
#include "datasources/forms/frmAccess.h"
#include "platform/database/database.h"
#include "platform/isolation/watched_file.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputFile)

frmInputFile::frmInputFile() {
    setObjectName(QStringLiteral("frmInputFile"));
    setWindowTitle(QStringLiteral("Data File Information"));
    ui::resizeTwips(*this, 5400, 3600);

    // The public option pointers refer to the same buttons as kinds_, so dataFileFilter(kinds_)
    // sees whatever is checked through either.
    kinds_ = createDataFileKindFrame(*this, QStringLiteral("Text File "));
    optDisk = kinds_.optDisk;
    optAccess = kinds_.optAccess;
    optExcel = kinds_.optExcel;

    // A blank coloured patch that shows as a margin of 120 around the button. It is created before
    // the button because Qt stacks later siblings on top; the other way round it would cover the
    // button.
    auto* patch =
        placeControl<QLabel>(this, "Label1", QString(11, QLatin1Char(' ')), 3240, 360, 1920, 720);
    ui::setBackColor(*patch, ui::FileStepLabelColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Data File"), 3360,
                                         480, 1680, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 3360, 1320, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(Command1, &QPushButton::clicked, this, &frmInputFile::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFile::cmdHELP_Click);
}

// Works in a fixed order: filter, file, database steps if needed, then hand-over to the caller.
// The early returns leave this form open so that the user can try again.
void frmInputFile::Command1_Click() {
    auto& state = state::programState();
    // A file of no kind cannot be read later: the kind is asked for first.
    const auto filter = dataFileFilter(kinds_);
    if (!filter) {
        ui::msgBox(QString::fromLatin1(kChooseDataFileKindFirst));
        return;
    }
    CommonDialog1->Filter = *filter;
    // The computing form that asked for a file; none when the form was opened otherwise.
    DataSourceCaller* caller = dataSourceCaller(state.variable.InputFileCaller);
    // What was chosen before, kept should the user leave the field picker by its close box.
    const QString earlierFile = CommonDialog1->FileName;
    const bool earlierChosen = state.variable.DataFileChosen;
    // Read before the choice is switched on below, since the restore after a closed picker needs
    // the old setting. With no caller it is false and goes unused.
    const bool earlierFormatsShown = caller != nullptr && caller->dataFormatChoiceShown();

    // Emptied first so that a name left from an earlier choice cannot be taken for a new one; the
    // test for an empty name below relies on this.
    CommonDialog1->FileName.clear();
    CommonDialog1->ShowOpen();
    state.variable.DataFileChosen = !CommonDialog1->FileName.isEmpty();
    if (caller != nullptr) {
        caller->setDataFormatChoiceShown(true);
    }

    if (optAccess->isChecked()) {
        if (!state.variable.DataFileChosen) {
            return;
        }
        auto database = platform::database::openDatabase(CommonDialog1->FileName.toStdString());
        if (!database) {
            if (platform::isolation::cancelledReadNote(database.error())) {
                // A cancelled read leaves no file chosen; another can be chosen here.
                CommonDialog1->FileName.clear();
                state.variable.DataFileChosen = false;
            }
            ui::setMousePointer(ui::MousePointer::Arrow);
            ui::msgBox(QString::fromStdString(database.error()));
            return;
        }
        // Set before the picker is fetched and shown, so the code is already in place while it
        // runs.
        state.InputCaller = state::InputCallerCode::Unrestricted;
        auto& picker = ui::forms::get<frmAccess>();
        ui::forms::showModal(picker);
        // Three things were changed since the click began and are put back together: the file
        // name, the chosen flag and the visibility of the format choice.
        if (picker.closedWithoutChoice()) {
            // Nothing was picked: this form stays open and the earlier choice stands.
            CommonDialog1->FileName = earlierFile;
            state.variable.DataFileChosen = earlierChosen;
            if (caller != nullptr) {
                caller->setDataFormatChoiceShown(earlierFormatsShown);
            }
            ui::setMousePointer(ui::MousePointer::Arrow);
            return;
        }
        // The picker is hidden or closed by now, but its controls still hold the entries and are
        // read directly.
        state.variable.AccessTableName = picker.cboTblNames->currentText().toStdString();
        const FieldRoles roles{picker.Text1->text().toStdString(),
                               picker.Text2->text().toStdString(),
                               picker.Text3->text().toStdString()};
        // The roles may not amount to a known format. The caller is then given no format, while
        // state.DataFormat keeps its earlier value.
        const auto format = dataFormatFromRoles(roles);
        if (caller != nullptr) {
            caller->chooseDataFormat(format ? std::optional(*format) : std::nullopt);
        }
        if (format) {
            state.DataFormat = *format;
        }
    }

    // This form goes away before the caller is shown again, and the caller's next step is prepared
    // first so that it appears ready.
    ui::forms::hide(*this);
    if (caller != nullptr) {
        caller->showContinueStep();
    }
    ui::setMousePointer(ui::MousePointer::Arrow);
    if (caller != nullptr) {
        caller->showCallerForm();
    }
}

void frmInputFile::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
