/*
 * Collects the inputs of an unrestricted ratio appraisal and starts the run. The user names the
 * data in frmInputFileRatioSingle, after which showContinueStep reveals the output choice and
 * CONTINUE. Command7_Click then gathers this form's fields and that dialog's choices into one
 * RatioRequest, has it checked, and runs it. Questions that come up during the run go through
 * RatioRunFormDialogs, so the calculation needs no knowledge of the forms. The outcome is handed
 * to frmOutRatioSingle, which is shown only after a successful run.
 */
#include "appraisal/variable/unrestricted/forms/frmRatioSingle.h"

#include "appraisal/variable/unrestricted/forms/frmInputFileRatioSingle.h"
#include "appraisal/variable/unrestricted/forms/frmOutRatioSingle.h"
#include "appraisal/variable/unrestricted/forms/unrestricted_run_dialogs.h"
#include "appraisal/variable/unrestricted/ratio_run.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "shell/forms/end_program.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::appraisal::variable::forms {

using state::DataFormatCode;
using ui::placeControl;

TOLVANE_REGISTER_FORM(frmRatioSingle)

namespace {

// Places a radio button 300 twips high inside a frame, with coordinates relative to that frame.
// The parent matters: Qt makes radio buttons with the same parent mutually exclusive, so each
// group box forms its own independent choice. Captions are read as Latin-1.
QRadioButton* option(QWidget* frame, const char* name, const char* caption, double left, double top,
                     double width) {
    return placeControl<QRadioButton>(frame, name, QString::fromLatin1(caption), left, top, width,
                                      300);
}

// The run's questions, asked in the program's boxes.
class RatioRunFormDialogs : public RatioRunDialogs {
public:
    // Passes a missing answer on as nullopt, so the run can tell it from a name that was entered.
    std::optional<std::string> askTableName() override {
        // Command7_Click sets the hourglass before the run starts, so the arrow is put back before
        // the user has to answer.
        ui::setMousePointer(ui::MousePointer::Arrow);
        const auto answer = ui::inputBox(QStringLiteral("What is the name of the Access table?"),
                                         QStringLiteral("Access Table"));
        return answer ? std::optional(answer->toStdString()) : std::nullopt;
    }
    // Only Yes counts as true; every other result of the box means the names are not generic.
    bool fieldNamesAreGeneric() override {
        return ui::msgBox(QStringLiteral("Are the field names Field1, Field2,...?"),
                          ui::MsgButtons::YesNo) == ui::MsgResult::Yes;
    }
    std::optional<std::string> askFieldName(const std::string& prompt) override {
        const auto answer = ui::inputBox(QString::fromStdString(prompt));
        return answer ? std::optional(answer->toStdString()) : std::nullopt;
    }
    bool showDataSummary() override {
        // Every two-column format shows the audited and difference sums.
        return showDataSummaryModally(true);
    }
};

} // namespace

frmRatioSingle::frmRatioSingle() {
    setObjectName(QStringLiteral("frmRatioSingle"));
    setWindowTitle(QStringLiteral("Variable - Unrestricted Ratio Estimation"));
    ui::resizeTwips(*this, 9600, 7440);

    placeControl<QLabel>(this, "Label1", QStringLiteral("Name of Audit/Review"), 240, 240, 2400,
                         285);
    txtauditname = placeControl<QLineEdit>(this, "txtauditname", 2760, 240, 6360, 315);
    placeControl<QLabel>(this, "Label3", QStringLiteral("Universe Size"), 240, 720, 2400, 285);
    txtsize = placeControl<QLineEdit>(this, "txtsize", 2760, 720, 2160, 315);
    placeControl<QLabel>(this, "Label5", QStringLiteral("Total of Examined Values"), 240, 1200,
                         2400, 285);
    txtTotExam = placeControl<QLineEdit>(this, "txtTotExam", 2760, 1200, 2160, 315);
    // Label2 is the coloured border of the button created after it: 240 twips wider on the left
    // and right and 180 higher at the top and bottom. Creating it first keeps the button on top.
    // Label4 does the same for CONTINUE with a margin of 360.
    Label2 = placeControl<QLabel>(this, "Label2", 5280, 600, 3840, 840);
    ui::setBackColor(*Label2, ui::FileStepLabelColor);
    cmdspecify = placeControl<QPushButton>(
        this, "cmdspecify", QStringLiteral("Specify Input Information"), 5520, 780, 3360, 480);

    fradata = placeControl<QGroupBox>(this, "fradata", 240, 1800, 5280, 1560);
    fradata->setTitle(QStringLiteral("Data File Format"));
    optexamaud = option(fradata, "optexamaud", "Examined and Audited Values", 240, 300, 4800);
    optexamdiff = option(fradata, "optexamdiff", "Examined and Difference Values", 240, 700, 4800);
    optauddiff = option(fradata, "optauddiff", "Audited and Difference Values", 240, 1100, 4800);

    Frame3 = placeControl<QGroupBox>(this, "Frame3", 5880, 1800, 3240, 1560);
    Frame3->setTitle(QStringLiteral("Output"));
    optsummary = option(Frame3, "optsummary", "Summary", 240, 400, 2760);
    optcomplete = option(Frame3, "optcomplete", "Complete", 240, 900, 2760);

    Frame1 = placeControl<QGroupBox>(this, "Frame1", 240, 3600, 2640, 1560);
    Frame1->setTitle(QStringLiteral("OUTPUT TO"));
    optDisk = option(Frame1, "optDisk", "Disk", 240, 300, 2160);
    optPrinter = option(Frame1, "optPrinter", "Printer", 240, 700, 2160);
    optScreen = option(Frame1, "optScreen", "Screen", 240, 1100, 2160);
    // Stays hidden until showContinueStep, so the output choice appears only after the data file
    // step.
    Frame1->setVisible(false);

    lbloutputfile = placeControl<QLabel>(
        this, "lbloutputfile", QStringLiteral("Name of Ouput File:"), 3120, 3720, 2400, 285);
    txtoutputfile = placeControl<QLineEdit>(this, "txtoutputfile", 3120, 4080, 3000, 315);
    lbloutputfile->setVisible(false);
    txtoutputfile->setVisible(false);
    // Occupies the same area as the output file label and box, so the two must not be visible
    // together. The three output handlers keep to this: Disk shows the file name, Printer shows
    // the ports, and Screen hides both.
    fraport = placeControl<QGroupBox>(this, "fraport", 3120, 3600, 3000, 1080);
    fraport->setTitle(QStringLiteral("Printer Port"));
    optport1 = option(fraport, "optport1", "1", 240, 420, 600);
    optport2 = option(fraport, "optport2", "2", 960, 420, 600);
    optport3 = option(fraport, "optport3", "3", 1680, 420, 600);
    optport4 = option(fraport, "optport4", "4", 2400, 420, 560);
    fraport->setVisible(false);

    Label4 = placeControl<QLabel>(this, "Label4", 6480, 3600, 2640, 1200);
    ui::setBackColor(*Label4, ui::ContinueStepLabelColor);
    Label4->setVisible(false);
    Command7 = placeControl<QPushButton>(this, "Command7", QStringLiteral("CONTINUE"), 6840, 3960,
                                         1920, 480);
    Command7->setVisible(false);

    Command6 =
        placeControl<QPushButton>(this, "Command6", QStringLiteral("BACK"), 2400, 6240, 1800, 480);
    Command5 =
        placeControl<QPushButton>(this, "Command5", QStringLiteral("EXIT"), 5400, 6240, 1800, 480);
    ui::setBackColor(*Command5, ui::ExitButtonColor);
    // Designed outside the visible area, without a handler.
    cmdread = placeControl<QPushButton>(this, "cmdread", QStringLiteral("READ FILE"), 12000, 6240,
                                        1920, 480);
    cmdread->setVisible(false);

    ui::installKeyFilter(*txtsize, ui::KeyFilterMode::Decimal);
    // The size is regrouped when the user leaves the box rather than at each key, so the text does
    // not change while it is being typed.
    ui::onLostFocus(*txtsize, [this] { txtsize_LostFocus(); });

    connect(cmdspecify, &QPushButton::clicked, this, &frmRatioSingle::cmdspecify_Click);
    connect(Command7, &QPushButton::clicked, this, &frmRatioSingle::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &frmRatioSingle::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &frmRatioSingle::Command5_Click);
    // Choosing an option from code runs its Click handler too.
    connect(optDisk, &QRadioButton::toggled, this, [this](bool on) {
        // The toggled signal also fires for the button that loses the choice. Going from Disk to
        // Printer, optDisk reports false and is skipped here, while optPrinter reports true and
        // runs its handler. Without the test the Disk handler would run as well and could leave
        // the file name box showing next to the ports.
        if (on) {
            optDisk_Click();
        }
    });
    connect(optPrinter, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optPrinter_Click();
        }
    });
    connect(optScreen, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optScreen_Click();
        }
    });
}

// Sets the defaults. Checking optScreen emits toggled, so optScreen_Click runs and hides the file
// name and port controls. No data format is preselected; the user has to pick one.
void frmRatioSingle::Form_Load() {
    optcomplete->setChecked(true);
    optScreen->setChecked(true);
}

// Undoes the hiding done in the constructor. Nothing in this class hides these controls again, so
// calling it a second time changes nothing.
void frmRatioSingle::showContinueStep() {
    Frame1->setVisible(true);
    Label4->setVisible(true);
    Command7->setVisible(true);
}

void frmRatioSingle::cmdspecify_Click() {
    ui::forms::show(ui::forms::get<frmInputFileRatioSingle>());
}

void frmRatioSingle::optDisk_Click() {
    lbloutputfile->setVisible(true);
    txtoutputfile->setVisible(true);
    fraport->setVisible(false);
    // The box is made visible first and then given the focus, so the name can be typed straight
    // away.
    txtoutputfile->setFocus();
}

void frmRatioSingle::optPrinter_Click() {
    lbloutputfile->setVisible(false);
    txtoutputfile->setVisible(false);
    fraport->setVisible(true);
    // Each switch to Printer starts at port 1 again: if port 3 was chosen, going to Screen and
    // back to Printer selects port 1.
    optport1->setChecked(true);
}

void frmRatioSingle::optScreen_Click() {
    fraport->setVisible(false);
    lbloutputfile->setVisible(false);
    txtoutputfile->setVisible(false);
}

void frmRatioSingle::txtsize_LostFocus() {
    ui::regroupWholeNumber(*txtsize);
}

// Only hides the form; the fields are not cleared here.
void frmRatioSingle::Command6_Click() {
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void frmRatioSingle::Command5_Click() {
    shell::forms::EndProgram();
}

// Reads the choices at the moment CONTINUE is pressed, checks them, and only then runs the
// appraisal. A failed check returns before the results form is touched, whereas a failed run
// clears it.
void frmRatioSingle::Command7_Click() {
    auto& state = state::programState();
    // Both forms have a member named optDisk: on this form it means output to a text file, on the
    // dialog it means that the data come from one.
    auto& source = ui::forms::get<frmInputFileRatioSingle>();

    RatioRequest request;
    request.auditName = txtauditname->text().toStdString();
    // The two numbers are passed as the text in the boxes; nothing is converted here, and
    // checkRatioInputs receives them as typed.
    request.inputs.universeSizeText = txtsize->text().toStdString();
    request.inputs.examinedTotalText = txtTotExam->text().toStdString();
    request.device = optDisk->isChecked()      ? state::OutputDeviceLetter::TextFile
                     : optPrinter->isChecked() ? state::OutputDeviceLetter::Printer
                                               : state::OutputDeviceLetter::Screen;
    // None stands for no button chosen. It makes formatChosen false, so the check sees a missing
    // format and not a default one.
    request.format = optexamaud->isChecked()    ? DataFormatCode::ExaminedAudited
                     : optexamdiff->isChecked() ? DataFormatCode::ExaminedDifference
                     : optauddiff->isChecked()  ? DataFormatCode::AuditedDifference
                                                : DataFormatCode::None;
    request.inputs.formatChosen = request.format != DataFormatCode::None;
    request.source = source.optDisk->isChecked()     ? SampleSourceKind::TextFile
                     : source.optExcel->isChecked()  ? SampleSourceKind::Workbook
                     : source.optAccess->isChecked() ? SampleSourceKind::Database
                                                     : SampleSourceKind::None;
    request.dataPath = source.CommonDialog1->FileName.toStdString();
    // Without a kind of source and a file the reading would have nothing to end it.
    request.inputs.sourceChosen =
        request.source != SampleSourceKind::None && !request.dataPath.empty();

    if (auto check = checkRatioInputs(request.inputs); !check) {
        ui::msgBox(QString::fromStdString(check.error()));
        return;
    }
    // Set after the check, so a message about wrong inputs appears with the normal pointer.
    ui::setMousePointer(ui::MousePointer::Hourglass);
    RatioRunFormDialogs dialogs;
    auto run = runRatioAppraisal(request, dialogs, &ui::currentPrinter(), state);
    // Restored before the result is examined, so success and failure both end with the arrow,
    // including while an error message is open.
    ui::setMousePointer(ui::MousePointer::Arrow);
    auto& results = ui::forms::get<frmOutRatioSingle>();
    if (!run) {
        // The results form never shows an earlier run's figures as this run's.
        results.clearRun();
        // A run may fail with an empty error text; it then ends without a message.
        if (!run.error().empty()) {
            ui::msgBox(QString::fromStdString(run.error()));
        }
        return;
    }
    // The run is stored before the form is shown, so the form opens with the new figures.
    results.setRun(*run);
    ui::forms::show(results);
}

} // namespace tolvane::appraisal::variable::forms
