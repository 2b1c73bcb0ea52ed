/*
 * Asks for the format and name of an RHC input file, then brings the sample selection form back.
 * The two forms are linked through the form registry by object name: this one reads the selection
 * form's unit option to word its explanation, and shows that form again when the file step is
 * over. A database takes a detour through a modal picker before the return.
 */
#include "datasources/forms/frmRHCinput.h"

#include "datasources/forms/data_file_kind.h"
#include "datasources/forms/frmAccessRHC.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "shell/forms/user_guide_help.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmRHCinput)

frmRHCinput::frmRHCinput() {
    setObjectName(QStringLiteral("frmRHCinput"));
    setWindowTitle(QStringLiteral("RHC Input Information"));
    ui::resizeTwips(*this, 6600, 4200);

    Label2 = placeControl<QLabel>(this, "Label2", 240, 120, 6120, 600);
    Label2->setWordWrap(true);
    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 840, 3240, 1560);
    Frame1->setTitle(QStringLiteral("Input File Format"));
    Frame1->setToolTip(QStringLiteral("Specify the format of the input file"));
    optDisk = placeControl<QRadioButton>(Frame1, "optDisk", QStringLiteral("Text File"), 240, 360,
                                         2880, 300);
    optDisk->setToolTip(QStringLiteral("Input file is a text file"));
    optAccess = placeControl<QRadioButton>(
        Frame1, "optAccess", QStringLiteral("Access File (.MDB)"), 240, 720, 2880, 300);
    optAccess->setToolTip(QStringLiteral("Input file is in an Access table"));
    optExcel = placeControl<QRadioButton>(Frame1, "optExcel", QStringLiteral("Excel File (.XLS)"),
                                          240, 1080, 2880, 300);
    optExcel->setToolTip(QStringLiteral("Input file is in an Excel spreadsheet"));

    Label1 = placeControl<QLabel>(this, "Label1", 3720, 1320, 2640, 720);
    // The label is only a coloured backing: it leaves 120 twips around the button, which starts at
    // 3720 + 120 = 3840 and 1320 + 120 = 1440.
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Input File"), 3840,
                                         1440, 2400, 480);
    // Keeps the button above its backing, where it can be seen and clicked.
    Command1->raise();
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 2400, 3240, 1440, 480);
    cmdHELP->setToolTip(QStringLiteral("Show the help screen"));
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(Command1, &QPushButton::clicked, this, &frmRHCinput::Command1_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmRHCinput::cmdHELP_Click);
}

// The selection form says which kind of unit the file describes (by its option "Primary Units").
void frmRHCinput::describeUnits(const char* article) {
    // Secondary is the wording used when the selection form or its option cannot be found.
    bool primary = false;
    if (ui::TolvaneForm* caller = ui::forms::find(QStringLiteral("frmRHCsample"))) {
        if (auto* option = caller->findChild<QRadioButton*>(QStringLiteral("optPrimary"))) {
            primary = option->isChecked();
        }
    }
    // With the article "the" and the primary option checked, the sentence ends in "all the primary
    // units."
    Label2->setText(QStringLiteral("The Input File is the file containing information on all %1 "
                                   "%2 units.")
                        .arg(QLatin1String(article),
                             primary ? QStringLiteral("primary") : QStringLiteral("secondary")));
}

void frmRHCinput::Form_Load() {
    describeUnits("your");
}

void frmRHCinput::Form_Activate() {
    // Worded again on each activation, because the option on the selection form may have changed
    // since this form was loaded.
    describeUnits("the");
}

void frmRHCinput::Command1_Click() {
    // The filter has to be set before the dialog opens, as it depends on the format chosen by
    // then.
    setDataFileFilter(*CommonDialog1, *optDisk, *optAccess, *optExcel);
    CommonDialog1->ShowOpen();
    if (optAccess->isChecked()) {
        // This form is out of the way while the picker is up; showModal holds the return to the
        // selection form until the picker is finished.
        ui::forms::hide(*this);
        ui::forms::showModal(ui::forms::get<frmAccessRHC>());
    }
    // Text and Excel files come straight here, so the form is still visible for them.
    ui::forms::hide(*this);
    if (ui::TolvaneForm* caller = ui::forms::find(QStringLiteral("frmRHCsample"))) {
        ui::forms::show(*caller);
    }
}

void frmRHCinput::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::datasources::forms
