/*
 * Lets the user describe the strata through one set of boxes that is reused for each stratum.
 * CurrentSizeStratum in the shared program state says which table entry the boxes stand for: the
 * box handlers write to that entry, and displayStratum reads it back. Values must therefore be
 * stored before the number moves, because the boxes are then overwritten. OK checks the tables,
 * not the boxes, and only a complete table sets completed_ and hides the dialog.
 */
#include "samplesize/forms/frmStrataInfo.h"

#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "samplesize/forms/frmVarSampleSizeStrat.h"
#include "samplesize/strata_table.h"
#include "samplesize/stratified_run.h"
#include "shell/forms/end_program.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmStrataInfo)

namespace {

state::StratifiedSizeState& sizes() {
    return state::programState().stratifiedSize;
}

// Strata are numbered from 1 and the number is the table index. Nothing is checked here; NEXT and
// PREVIOUS keep the number within the strata.
std::size_t shown() {
    return static_cast<std::size_t>(sizes().CurrentSizeStratum);
}

QString heading(long h) {
    return QStringLiteral("Information for Stratum ") + QString::number(h);
}

} // namespace

// This body runs before the base class deletes the child boxes, so a focus loss during that
// deletion already finds the flag false. The handlers hold their own shared pointer to it, which
// keeps the flag readable after the member alive_ is gone.
frmStrataInfo::~frmStrataInfo() {
    *alive_ = false;
}

frmStrataInfo::frmStrataInfo() {
    setWindowTitle(QStringLiteral("Strata Information"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    ui::resizeTwips(*this, 7200, 4080);

    Label1 = ui::placeControl<QLabel>(this, "Label1", 240, 240, 4800, 375);
    ui::setBackColor(*Label1, QColor(255, 255, 192));
    ui::placeControl<QLabel>(this, "Label2", QStringLiteral("     Stratum Name"), 240, 840, 2640,
                             285);
    txtName = ui::placeControl<QLineEdit>(this, "txtName", 3000, 840, 2040, 315);
    ui::placeControl<QLabel>(this, "Label6", QStringLiteral("(Max. length = 16 characters)"), 3000,
                             1200, 2640, 285);
    ui::placeControl<QLabel>(this, "Label3", QStringLiteral("Estimated mean"), 240, 1620, 2640,
                             285);
    txtMean = ui::placeControl<QLineEdit>(this, "txtMean", 3000, 1620, 2040, 315);
    ui::placeControl<QLabel>(this, "Label4", QStringLiteral("Estimated standard deviation"), 240,
                             2100, 2640, 285);
    txtStdDev = ui::placeControl<QLineEdit>(this, "txtStdDev", 3000, 2100, 2040, 315);
    ui::placeControl<QLabel>(this, "Label5", QStringLiteral("Estimated universe size"), 240, 2580,
                             2640, 285);
    txtUnivSize = ui::placeControl<QLineEdit>(this, "txtUnivSize", 3000, 2580, 2040, 315);

    Frame1 = ui::placeControl<QGroupBox>(this, "Frame1", QStringLiteral("Stratum"), 5400, 720, 1560,
                                         1560);
    Command1 = ui::placeControl<QPushButton>(Frame1, "Command1", QStringLiteral("NEXT"), 180, 360,
                                             1200, 420);
    ui::setBackColor(*Command1, QColor(192, 224, 255));
    Command2 = ui::placeControl<QPushButton>(Frame1, "Command2", QStringLiteral("PREVIOUS"), 180,
                                             900, 1200, 420);
    ui::setBackColor(*Command2, QColor(192, 224, 255));
    Command3 = ui::placeControl<QPushButton>(this, "Command3", QStringLiteral("EXIT"), 1680, 3240,
                                             1440, 480);
    ui::setBackColor(*Command3, ui::ExitButtonColor);
    Command4 = ui::placeControl<QPushButton>(this, "Command4", QStringLiteral("OK"), 3480, 3240,
                                             1440, 480);
    ui::setBackColor(*Command4, QColor(192, 255, 192));
    // In a Qt dialog, Enter can press an auto-default button. Switching this off keeps Enter in a
    // text box from setting off NEXT or EXIT.
    for (QPushButton* button : {Command1, Command2, Command3, Command4}) {
        button->setAutoDefault(false);
    }
    // Each call only places its second widget after its first, so the links form a chain: every
    // call has to start from the widget the previous one ended with.
    setTabOrder(txtName, txtMean);
    setTabOrder(txtMean, txtStdDev);
    setTabOrder(txtStdDev, txtUnivSize);
    setTabOrder(txtUnivSize, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);

    // The filters work on keys, not on the finished text, so the handlers still have to parse what
    // the box holds.
    ui::installKeyFilter(*txtMean, ui::KeyFilterMode::Decimal);
    ui::installKeyFilter(*txtStdDev, ui::KeyFilterMode::Decimal);
    ui::installKeyFilter(*txtUnivSize, ui::KeyFilterMode::Digits);
    // The boxes lose the focus again while the dialog is being destroyed; by then its handlers
    // must not run.
    ui::onLostFocus(*txtName, [this, alive = alive_] {
        if (*alive) {
            txtName_LostFocus();
        }
    });
    ui::onLostFocus(*txtMean, [this, alive = alive_] {
        if (*alive) {
            txtMean_LostFocus();
        }
    });
    ui::onLostFocus(*txtStdDev, [this, alive = alive_] {
        if (*alive) {
            txtStdDev_LostFocus();
        }
    });
    // Unlike the other three boxes, this one is stored on every change. The signal also fires when
    // displayStratum sets the text; by then CurrentSizeStratum has moved, so the value goes back
    // to its own stratum.
    connect(txtUnivSize, &QLineEdit::textChanged, this, [this] { txtUnivSize_Change(); });
    connect(Command1, &QPushButton::clicked, this, &frmStrataInfo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmStrataInfo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmStrataInfo::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmStrataInfo::Command4_Click);
}

// The count is read afresh from the input form's text at each call and is not kept here. The
// qualified name is needed because this method hides the free function of the same name.
int frmStrataInfo::strataCount() const {
    return samplesize::strataCount(
        ui::forms::get<frmVarSampleSizeStrat>().txtstrata->text().toStdString());
}

void frmStrataInfo::emptyBoxes() {
    for (QLineEdit* box : {txtName, txtMean, txtStdDev, txtUnivSize}) {
        box->clear();
    }
}

void frmStrataInfo::Form_Load() {
    Label1->setText(heading(1));
    emptyBoxes();
}

void frmStrataInfo::Form_Activate() {
    // Withdraws the success of an earlier showing, so that completed() speaks for this one only.
    completed_ = false;
    state::StratifiedSizeState& s = sizes();
    const int n = strataCount();
    // Wipes the entries of the strata in use, so each activation starts with a blank table. With a
    // count of 3, elements 1 to 3 are cleared and later ones keep their contents. The second limit
    // stops the loop at kMaxSizeStrata if the typed count is larger.
    for (int h = 1; h <= n && h <= state::kMaxSizeStrata; ++h) {
        const auto i = static_cast<std::size_t>(h);
        s.StratumName[i].clear();
        s.StratumMean[i] = 0;
        s.StratumStdDev[i] = 0;
        s.StratumUniverseSize[i] = 0;
    }
    Label1->setText(heading(1));
    // Clearing txtUnivSize fires its change handler, which returns at once on empty text and so
    // stores nothing.
    emptyBoxes();
    txtName->setFocus();
}

// Removing the title bar button does not stop other close requests, such as one from the keyboard;
// those are turned down here. OK and EXIT are the ways out.
void frmStrataInfo::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

void frmStrataInfo::displayStratum() {
    const state::StratifiedSizeState& s = sizes();
    const std::size_t h = shown();
    Label1->setText(heading(s.CurrentSizeStratum));
    txtName->setText(QString::fromStdString(s.StratumName[h]));
    // Zero stands for "not given yet", the value Form_Activate writes, and is shown as an empty
    // box instead of a formatted zero.
    const auto shownValue = [](double value, const char* picture) {
        return value > 0 ? ui::pictured(value, picture) : QString();
    };
    txtMean->setText(shownValue(s.StratumMean[h], "###,###,###.00"));
    txtStdDev->setText(shownValue(s.StratumStdDev[h], "###,###,###.00"));
    txtUnivSize->setText(shownValue(s.StratumUniverseSize[h], "###,###,###,###"));
}

// Steps first and tests afterwards. On stratum 3 of 3 the number becomes 4, fails the test and is
// put back to 3, leaving the boxes as they were.
void frmStrataInfo::Command1_Click() {
    state::StratifiedSizeState& s = sizes();
    const int n = strataCount();
    ++s.CurrentSizeStratum;
    if (n >= s.CurrentSizeStratum) {
        displayStratum();
        txtName->setFocus();
    } else {
        s.CurrentSizeStratum = n;
    }
}

void frmStrataInfo::Command2_Click() {
    state::StratifiedSizeState& s = sizes();
    --s.CurrentSizeStratum;
    // From stratum 1 the number drops to 0 and is set back to 1; the early return leaves the boxes
    // untouched.
    if (s.CurrentSizeStratum < 1) {
        s.CurrentSizeStratum = 1;
        return;
    }
    displayStratum();
}

void frmStrataInfo::Command3_Click() {
    shell::forms::EndProgram();
}

void frmStrataInfo::Command4_Click() {
    // The check returns a text only when something is wrong. The dialog then stays open on the
    // same stratum with completed_ still false.
    if (const auto problem = checkStrataTable(sizes(), strataCount())) {
        ui::msgBox(QString::fromStdString(*problem));
        return;
    }
    // Set before hiding, so that code resuming once the modal dialog is gone finds the final
    // answer in completed().
    completed_ = true;
    ui::forms::hide(*this);
}

// An empty box stores nothing, so a name entered earlier stays in the table. A name that is too
// long is cut in the box first, and the table then takes the box's text, which keeps the two the
// same.
void frmStrataInfo::txtName_LostFocus() {
    const std::string name = txtName->text().toStdString();
    if (name.empty()) {
        return;
    }
    if (stratumNameTooLong(name)) {
        txtName->setText(QString::fromStdString(cutStratumName(name)));
        ui::msgBox(QString::fromLatin1(kNameTruncated));
    }
    sizes().StratumName[shown()] = txtName->text().toStdString();
}

// Shared by the mean and the standard deviation; the caller picks the table and shown() picks the
// entry. An empty box leaves the entry as it was.
void frmStrataInfo::storeDecimal(QLineEdit& box, std::vector<double>& table) {
    if (box.text().isEmpty()) {
        return;
    }
    const std::optional<double> value = stratumDecimalValue(box.text().toStdString());
    if (!value) {
        // A text such as "1.2.3" or "." holds no number: it is refused and stores nothing.
        box.clear();
        ui::msgBox(QString::fromLatin1(kNotANumber));
        return;
    }
    table[shown()] = *value;
}

void frmStrataInfo::txtMean_LostFocus() {
    storeDecimal(*txtMean, sizes().StratumMean);
}

void frmStrataInfo::txtStdDev_LostFocus() {
    storeDecimal(*txtStdDev, sizes().StratumStdDev);
}

void frmStrataInfo::txtUnivSize_Change() {
    if (txtUnivSize->text().isEmpty()) {
        return;
    }
    // Text that gives no whole number is passed over without a message, since this runs at every
    // keystroke. Typing 1200 stores 1, 12, 120 and finally 1200.
    if (const auto value = stratumWholeValue(txtUnivSize->text().toStdString())) {
        sizes().StratumUniverseSize[shown()] = *value;
    }
}

} // namespace tolvane::samplesize::forms
