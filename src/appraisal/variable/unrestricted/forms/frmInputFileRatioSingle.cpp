/*
 * Lets the user pick a kind of data file and then the file itself, before going back to the ratio
 * form. The selected kind decides the filter of the open dialog, so it is needed before a file can
 * be chosen. This form reads no data: the choice stays in its controls and its dialog, and OK
 * moves the ratio form on to its continue step.
 */
#include "appraisal/variable/unrestricted/forms/frmInputFileRatioSingle.h"

#include "appraisal/variable/unrestricted/forms/frmRatioSingle.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "shell/forms/user_guide_help.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputFileRatioSingle)

frmInputFileRatioSingle::frmInputFileRatioSingle() {
    setObjectName(QStringLiteral("frmInputFileRatioSingle"));
    setWindowTitle(QStringLiteral("Data File Information"));
    ui::resizeTwips(*this, 5400, 3600);

    // The frame's buttons are kept twice: in kinds_, which the filter lookup takes whole, and in
    // the public pointers below. Both refer to the same widgets.
    kinds_ = datasources::forms::createDataFileKindFrame(*this, QStringLiteral("Text File"));
    optDisk = kinds_.optDisk;
    optAccess = kinds_.optAccess;
    optExcel = kinds_.optExcel;

    // The label is a coloured border, 120 twips wider than its button on each side (3240 against
    // 3360). It must be created before the button, because later siblings are stacked on top in Qt
    // and it would otherwise cover the button.
    Label1 =
        placeControl<QLabel>(this, "Label1", QString(11, QLatin1Char(' ')), 3240, 240, 1920, 720);
    ui::setBackColor(*Label1, ui::FileStepLabelColor);
    Command1 = placeControl<QPushButton>(this, "Command1", QStringLiteral("Open Data File"), 3360,
                                         360, 1680, 480);
    Label3 =
        placeControl<QLabel>(this, "Label3", QString(11, QLatin1Char(' ')), 3240, 1080, 1920, 720);
    ui::setBackColor(*Label3, ui::OkStepLabelColor);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("OK"), 3360, 1200, 1680, 480);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 3360, 2160, 1680, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));

    connect(Command1, &QPushButton::clicked, this, &frmInputFileRatioSingle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputFileRatioSingle::Command2_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputFileRatioSingle::cmdHELP_Click);
}

void frmInputFileRatioSingle::Command1_Click() {
    // A file of no kind cannot be read later: the kind is asked for first.
    const auto filter = datasources::forms::dataFileFilter(kinds_);
    if (!filter) {
        ui::msgBox(QString::fromLatin1(datasources::forms::kChooseDataFileKindFirst));
        return;
    }
    // The filter is set anew before each opening, so a change of kind since the last time takes
    // effect.
    CommonDialog1->Filter = *filter;
    // The name chosen before stays after a Cancel.
    CommonDialog1->ShowOpen();
}

void frmInputFileRatioSingle::Command2_Click() {
    ui::forms::hide(*this);
    // The ratio form is put into its continue step before it is shown, so it appears already in
    // that state.
    auto& ratio = ui::forms::get<frmRatioSingle>();
    ratio.showContinueStep();
    ui::forms::show(ratio);
}

void frmInputFileRatioSingle::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::variable::forms
