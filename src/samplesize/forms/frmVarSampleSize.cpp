/*
 * Collects the inputs of a probe-sample run and starts it. The form opens in stages: choosing a
 * source shows the open button, and opening a file, or choosing to have none, reveals the universe
 * size, the grid of levels and precisions, the output devices and OK. cmdOK_Click copies the
 * controls into a request and passes it to runProbeSampleSize with a ProbeFormWindows object,
 * through which the run can ask for the Excel layout or typed estimates. The Access table and
 * field travel from the picker to the request by way of the program state. After a successful run
 * the form is hidden but not reset, because the results form still reads its choices.
 */
#include "samplesize/forms/frmVarSampleSize.h"

#include "datasources/forms/data_file_kind.h"
#include "datasources/numeric_text.h"
#include "platform/database/database.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/colors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/printer.h"
#include "samplesize/forms/frmAccessSample.h"
#include "samplesize/forms/frmVarSampleOutput.h"
#include "samplesize/forms/sample_size_controls.h"
#include "samplesize/variable_run.h"
#include "shell/forms/end_program.h"
#include "shell/forms/frmTOLVANE.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmVarSampleSize)

namespace {

void showMessage(const std::string& text) {
    // The run's messages are std::string, which Qt converts here as UTF-8.
    ui::msgBox(QString::fromStdString(text));
}

// The Excel layout dialog's controls, found by name.
template <class T> T* excelControl(ui::TolvaneForm& excel, const char* name) {
    // Gives null when the form has no child with both this name and this type.
    return excel.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// Builds all controls and connects their signals last, so no handler can run while the controls it
// uses are still missing.
frmVarSampleSize::frmVarSampleSize() {
    setWindowTitle(QStringLiteral("Variable Sample Size Determination"));
    ui::resizeTwips(*this, 9000, 7200);

    auto* frame1 = ui::placeControl<QGroupBox>(this, "Frame1", 240, 240, 3600, 1680);
    frame1->setTitle(QStringLiteral("Probe Sample Format"));
    frame1->setToolTip(QStringLiteral("Format of probe sample"));
    // The four source buttons share frame1 as parent, which makes Qt keep them exclusive among
    // themselves and independent of the output buttons.
    optInDisk = ui::placeControl<QRadioButton>(frame1, "optInDisk", QStringLiteral("Text File "),
                                               120, 300, 3300, 285);
    optInDisk->setToolTip(QStringLiteral("probe sample is a text file"));
    optInExcel = ui::placeControl<QRadioButton>(
        frame1, "optInExcel", QStringLiteral("Excel Spreadsheet (.XLS)"), 120, 620, 3300, 285);
    optInExcel->setToolTip(QStringLiteral("Probe sample is in an Excel spreadsheet"));
    optInAccess = ui::placeControl<QRadioButton>(
        frame1, "optInAccess", QStringLiteral("Access Table (.MDB)"), 120, 940, 3300, 285);
    optInAccess->setToolTip(QStringLiteral("Probe sample is in an Access table"));
    optNoFile = ui::placeControl<QRadioButton>(
        frame1, "optNoFile", QStringLiteral("No Probe Sample File"), 120, 1260, 3300, 285);
    optNoFile->setToolTip(QStringLiteral("No probe sample"));

    lblprobe = ui::placeControl<QLabel>(this, "lblprobe",
                                        QStringLiteral(" Maximum probe sample size is 500,000."),
                                        4080, 360, 3600, 285);
    ui::setBackColor(*lblprobe, QColor(255, 255, 0));
    lblprobe->setVisible(false);
    cmdOpen = ui::placeControl<QPushButton>(this, "cmdOpen", QStringLiteral(" OPEN FILE"), 4080,
                                            840, 1800, 480);
    ui::setBackColor(*cmdOpen, QColor(192, 255, 192));

    lblUnivSize = ui::placeControl<QLabel>(this, "lblUnivSize", QStringLiteral("Universe Size:"),
                                           240, 2160, 1440, 285);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 1800, 2160, 1800, 315);
    txtUnivSize->setToolTip(QStringLiteral("Size of the universe"));

    boxes_ = createGridFrames(*this, 240, 2760, 2880, 2760, true);
    // createGridFrames builds these two frames, and they are fetched by object name; boxes_ holds
    // the check boxes. Changing the names there would leave these pointers null.
    Frame3 = findChild<QGroupBox*>(QStringLiteral("Frame3"));
    Frame2 = findChild<QGroupBox*>(QStringLiteral("Frame2"));
    const auto outputFrame =
        createSampleSizeOutputFrame(*this, QStringLiteral("Select one or more output devices"),
                                    QStringLiteral("Output to a text file"),
                                    QStringLiteral("Output to a text file and printer"));
    Frame4 = outputFrame.frame;
    ui::setGeometryTwips(*Frame4, 4800, 2760, 3000, 2040);
    optOutScreen = outputFrame.optScreen;
    optOutDisk = outputFrame.optDisk;
    optOutPrinter = outputFrame.optPrinter;
    optOutAll = outputFrame.optAll;

    // A coloured backing for the OK button. It is created first because Qt stacks later siblings
    // on top, and the button must lie above it.
    Label2 = ui::placeControl<QLabel>(this, "Label2", 7920, 3120, 960, 840);
    ui::setBackColor(*Label2, QColor(255, 192, 255));
    cmdOK = placeOkButton(this, 8010, 3240, 780, 4);

    const MenuHelpExitButtons bottom = placeMenuHelpExitButtons(this, "cmdExit");
    Command6 = bottom.mainMenu;
    cmdHELP = bottom.help;
    cmdExit = bottom.exit;

    // Everything that belongs to the second stage starts hidden; revealSizeControls shows it.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblUnivSize, txtUnivSize, Frame2, Frame3,
                                                           Frame4, Label2, cmdOK}) {
        hidden->setVisible(false);
    }

    CommonDialog1 = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
    CommonDialog1->DialogTitle = QStringLiteral("Probe Sample");
    CommonDialog2 = new ui::CommonDialog(this, QStringLiteral("CommonDialog2"));
    CommonDialog2->DialogTitle = QStringLiteral("Text  Output File");
    CommonDialog3 = new ui::CommonDialog(this, QStringLiteral("CommonDialog3"));
    CommonDialog3->DialogTitle = QStringLiteral("Printer Select");
    // Works on the save and printer dialogs, so it is made after both of them.
    outputChoice_ =
        new reports::forms::OutputDeviceChoice(outputFrame, *CommonDialog2, *CommonDialog3);

    for (QRadioButton* source : {optInDisk, optInExcel, optInAccess}) {
        // toggled fires for the button being left as well as for the one being chosen, hence the
        // test. It also fires when code changes the choice, so the resets below reach
        // showSourceChoice too.
        connect(source, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen) {
                showSourceChoice();
            }
        });
    }
    connect(optNoFile, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen) {
            optNoFile_Click();
        }
    });
    ui::installKeyFilter(*txtUnivSize, ui::KeyFilterMode::Digits);
    ui::onLostFocus(*txtUnivSize, [this] { txtUnivSize_LostFocus(); });
    connect(cmdOpen, &QPushButton::clicked, this, &frmVarSampleSize::cmdOpen_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmVarSampleSize::cmdOK_Click);
    connect(Command6, &QPushButton::clicked, this, &frmVarSampleSize::Command6_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmVarSampleSize::cmdHELP_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVarSampleSize::cmdExit_Click);
}

// An exclusive Qt radio button cannot be unchecked while it is the chosen one. Exclusivity is
// therefore lifted for the moment of unchecking and restored afterwards, which leaves no source
// chosen.
void frmVarSampleSize::unchooseSources() {
    for (QRadioButton* source : {optInDisk, optInExcel, optInAccess, optNoFile}) {
        source->setAutoExclusive(false);
        source->setChecked(false);
        source->setAutoExclusive(true);
    }
}

// The form starts with no source chosen, so the open button stays hidden until showSourceChoice
// brings it up.
void frmVarSampleSize::Form_Load() {
    unchooseSources();
    outputChoice_->chooseScreenOnly();
    cmdOpen->setVisible(false);
}

void frmVarSampleSize::Form_Activate() {
    lblprobe->setVisible(false);
    // The tag lies in the shared program state, so it is written on activation rather than once at
    // loading.
    state::programState().sampleSize.SampleSizeFormTag = std::string(1, 'V');
    ui::setMousePointer(ui::MousePointer::Arrow);
}

void frmVarSampleSize::Form_QueryUnload(bool& cancel) {
    // Closing is refused; the user leaves by Main Menu or EXIT instead.
    cancel = true;
}

// Leaves the size controls as they are, so changing the source after a first file does not hide
// inputs already made.
void frmVarSampleSize::showSourceChoice() {
    lblprobe->setVisible(true);
    cmdOpen->setVisible(true);
}

// Second stage of the form. The open button gives way here and returns when another file source is
// chosen or a run asks for the file again.
void frmVarSampleSize::revealSizeControls() {
    for (QWidget* shown : std::initializer_list<QWidget*>{Frame2, Frame3, Frame4, Label2, cmdOK}) {
        shown->setVisible(true);
    }
    cmdOpen->setVisible(false);
    lblUnivSize->setVisible(true);
    txtUnivSize->setVisible(true);
}

void frmVarSampleSize::optNoFile_Click() {
    // The size limit in this label concerns a probe file, and here there is none.
    lblprobe->setVisible(false);
    ui::msgBox(QStringLiteral(
        "With this option you will need estimates of the universe mean and standard deviation."));
    // The estimates are not asked for now; typedEstimates does that once OK has started the run.
    revealSizeControls();
}

// Chooses the probe file and, for Access, its table and field. For the other sources the path is
// all that is needed, and it stays in CommonDialog1 until OK reads it.
void frmVarSampleSize::cmdOpen_Click() {
    datasources::forms::setDataFileFilter(*CommonDialog1, *optInDisk, *optInAccess, *optInExcel);
    // What was chosen before, kept should the user leave the field picker by its close box.
    const QString earlierFile = CommonDialog1->FileName;
    CommonDialog1->ShowOpen();
    // Runs whatever the dialog's result, so the size controls appear even when no file was picked.
    revealSizeControls();
    if (!optInAccess->isChecked() || CommonDialog1->FileName.isEmpty()) {
        return;
    }
    // The picker opens the same database; a file that is no database is named here instead.
    auto database = platform::database::openDatabase(CommonDialog1->FileName.toStdString());
    // On failure the picker is not opened, and the table and field in the state keep their earlier
    // values.
    if (!database) {
        showMessage(database.error());
        return;
    }
    auto& picker = ui::forms::get<frmAccessSample>();
    ui::forms::showModal(picker);
    if (picker.closedWithoutChoice()) {
        // The state still holds the earlier table and field, so the earlier path is put back to
        // keep the three together.
        CommonDialog1->FileName = earlierFile;
        return;
    }
    state::SampleSizeState& sizes = state::programState().sampleSize;
    // Kept in the program state, from which cmdOK_Click copies them into the request.
    sizes.ProbeAccessTable = picker.cboTblNames->currentText().toStdString();
    sizes.ProbeAccessField = picker.Text1->text().toStdString();
}

// Groups the digits once the user leaves the box: 1500000 becomes 1,500,000. Text that cannot be
// parsed stays as typed, and judging it is left to the run.
void frmVarSampleSize::txtUnivSize_LostFocus() {
    if (txtUnivSize->text().isEmpty()) {
        return;
    }
    if (const auto value = datasources::parseNumericText(txtUnivSize->text().toStdString())) {
        txtUnivSize->setText(ui::pictured(*value, "###,###,###"));
    }
}

void frmVarSampleSize::clearChoicesForMainMenu() {
    untickGridBoxes(boxes_);
    outputChoice_->chooseScreenOnly();
    // If another source was chosen, this fires toggled and so runs showSourceChoice. If the text
    // file was already chosen no signal comes, which is why the open button is shown explicitly
    // below.
    optInDisk->setChecked(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Frame2, Frame3, Frame4, lblUnivSize, txtUnivSize}) {
        hidden->setVisible(false);
    }
    cmdOpen->setVisible(true);
    txtUnivSize->clear();
}

void frmVarSampleSize::Command6_Click() {
    // clearChoicesForMainMenu does not touch these two, so they are hidden here.
    Label2->setVisible(false);
    cmdOK->setVisible(false);
    clearChoicesForMainMenu();
    if (auto* excel = ui::forms::find(QStringLiteral("frmExcel"))) {
        if (auto* box = excelControl<QLineEdit>(*excel, "txtSampleSize")) {
            box->clear();
        }
    }
    // The results form may have been opened by an earlier run, so it is put away too.
    ui::forms::hide<frmVarSampleOutput>();
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarSampleSize::resetFromResults() {
    // With every source unchecked first, choosing optInDisk below is certain to be a change and to
    // run showSourceChoice. The size limit label which that shows is hidden again by
    // Form_Activate.
    unchooseSources();
    for (QCheckBox* box : boxes_.columns) {
        box->setChecked(false);
    }
    boxes_.allColumns->setChecked(false);
    outputChoice_->chooseScreenOnly();
    for (QCheckBox* box : boxes_.rows) {
        box->setChecked(false);
    }
    boxes_.allRows->setChecked(false);
    optInDisk->setChecked(true);
    txtUnivSize->clear();
    for (QWidget* hidden : std::initializer_list<QWidget*>{Label2, cmdOK, Frame2, Frame3, Frame4,
                                                           lblUnivSize, txtUnivSize}) {
        hidden->setVisible(false);
    }
    cmdOpen->setVisible(true);
}

// Used by cmdOK_Click when a run ends with MainMenu, after any message has been shown.
void frmVarSampleSize::returnToMainMenu() {
    clearChoicesForMainMenu();
    ui::forms::hide(*this);
    ui::forms::show<shell::forms::frmTOLVANE>();
}

void frmVarSampleSize::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmVarSampleSize::cmdExit_Click() {
    shell::forms::EndProgram();
}

// Asks for two numbers in turn, repeating each question until it is answered acceptably or left
// empty. Cancelling the input box counts as an empty answer, and either one gives up the whole
// pair, even if the mean was already valid.
std::optional<ProbeEstimates> frmVarSampleSize::typedEstimates() {
    ProbeEstimates typed;
    for (;;) {
        const QString answer =
            ui::inputBox(QStringLiteral("Enter the estimate of the universe mean."))
                .value_or(QString());
        if (answer.isEmpty()) {
            ui::msgBox(QStringLiteral(
                "You did not specify a mean.  The program is returning to the main menu."));
            return std::nullopt;
        }
        // The mean may be any number that parses; its sign is not checked, unlike that of the
        // deviation.
        if (const auto mean = datasources::parseNumericText(answer.toStdString())) {
            typed.mean = *mean;
            break;
        }
        ui::msgBox(QStringLiteral("Not a valid numeric value.  Re-enter the mean."));
    }
    for (;;) {
        const QString answer =
            ui::inputBox(QStringLiteral("Enter the estimate of the universe standard deviation.  "
                                        "NOTE: This value must be positive."))
                .value_or(QString());
        if (answer.isEmpty()) {
            ui::msgBox(QStringLiteral("You did not specify a standard deviation.  The program is "
                                      "returning to the main menu."));
            return std::nullopt;
        }
        const auto stdDev = datasources::parseNumericText(answer.toStdString());
        // Unreadable text and numbers of zero or less each get their own message and the question
        // again. An answer of 0 is refused, while 2.5 is stored and ends the method.
        if (!stdDev) {
            ui::msgBox(
                QStringLiteral("Not a valid numeric value.  Re-enter the standard deviation."));
        } else if (*stdDev <= 0) {
            ui::msgBox(QStringLiteral("The standard deviation must be a positive number."));
        } else {
            typed.stdDev = *stdDev;
            return typed;
        }
    }
}

namespace {

// The probe run's dialogs: the Excel layout dialog and the typed estimates.
class ProbeFormWindows : public ProbeRunWindows {
public:
    // Keeps a reference, so the form must outlive this object; cmdOK_Click creates it as a local
    // variable for a single run.
    explicit ProbeFormWindows(frmVarSampleSize& form) : form_(form) {}

    // The pointer is not restored here; cmdOK_Click does that as soon as the run returns.
    void computing() override { ui::setMousePointer(ui::MousePointer::Hourglass); }

    std::optional<datasources::ExcelListLayout> askExcelLayout() override {
        ui::TolvaneForm* excel = ui::forms::find(QStringLiteral("frmExcel"));
        if (excel == nullptr) {
            // Without the dialog there is no layout to give, and the run receives nothing.
            return std::nullopt;
        }
        // The call is modal, so the controls read below hold what the user left in them on closing
        // the dialog.
        ui::forms::showModal(*excel);
        datasources::ExcelListLayout layout;
        layout.labelsRow = excelControl<QRadioButton>(*excel, "optLabels")->isChecked();
        layout.lineNumbers = excelControl<QRadioButton>(*excel, "optLineNumbers")->isChecked();
        // toLong gives 0 for an empty box, so a missing count reaches the run as 0.
        layout.sampleSize = excelControl<QLineEdit>(*excel, "txtSampleSize")->text().toLong();
        return layout;
    }

    std::optional<ProbeEstimates> askTypedEstimates() override { return form_.typedEstimates(); }

private:
    frmVarSampleSize& form_;
};

} // namespace

// Makes the request, runs it, then acts on the outcome in a fixed order: pointer, grid defaults,
// text file, and only then success or failure. The first three apply to both cases.
void frmVarSampleSize::cmdOK_Click() {
    ProbeRunRequest request;
    request.universeText = txtUnivSize->text().toStdString();
    // The text file is the fallback, so it also stands when none of the four buttons is chosen.
    request.source = optNoFile->isChecked()     ? ProbeSource::Typed
                     : optInExcel->isChecked()  ? ProbeSource::Workbook
                     : optInAccess->isChecked() ? ProbeSource::Database
                                                : ProbeSource::TextFile;
    request.path = CommonDialog1->FileName.toStdString();
    // Table and field are copied whatever the source; they are those of the last completed picker
    // choice.
    request.table = state::programState().sampleSize.ProbeAccessTable;
    request.field = state::programState().sampleSize.ProbeAccessField;
    request.grid = gridChoiceOf(boxes_);
    request.device = outputChoice_->device();
    request.textFilePath = CommonDialog2->FileName.toStdString();
    if (request.source == ProbeSource::Workbook) {
        ui::setMousePointer(ui::MousePointer::Arrow);
    }

    ProbeFormWindows windows(*this);
    const VariableRunOutcome outcome =
        runProbeSampleSize(request, windows, &ui::currentPrinter(), state::programState());
    // Undoes the hourglass of computing() before any message box can open.
    ui::setMousePointer(ui::MousePointer::Arrow);
    // Comes before the test for failure, so the form takes over the outcome's grid choices even
    // when nothing was computed.
    takeGridDefaults(boxes_, outcome);
    if (outcome.textFileTaken) {
        CommonDialog2->Flags = ui::CommonDialog::OverwritePrompt;
        // The path has been used up by this run. Emptying it keeps the next run from receiving the
        // same file name unless the user picks it again.
        CommonDialog2->FileName.clear();
    }
    if (!outcome.computed) {
        if (!outcome.message.empty()) {
            showMessage(outcome.message);
        }
        // Focus goes to the universe size only if it is on screen.
        if (outcome.box && txtUnivSize->isVisible()) {
            txtUnivSize->setFocus();
        }
        // The message has been shown by now. MainMenu resets and leaves the form, OpenFileAgain
        // brings the open button back, and with any other ending the form stays as it is for
        // correction.
        if (outcome.end == VariableRunOutcome::End::MainMenu) {
            returnToMainMenu();
        } else if (outcome.end == VariableRunOutcome::End::OpenFileAgain) {
            cmdOpen->setVisible(true);
        }
        return;
    }
    showReportMessage(outcome);
    // Hidden without a reset: the results form's Form_Activate reads boxes() and optNoFile from
    // here, and Back returns to these inputs.
    ui::forms::hide(*this);
    ui::forms::show<frmVarSampleOutput>();
}

} // namespace tolvane::samplesize::forms
