/*
 * Collects the figures of the two samples, filtering keys as they are typed, rewriting a box when
 * it is left and checking the whole set when OK is pressed. The boxes are the only place the
 * figures are kept: OK stores nothing, and the appraisal form reads the boxes itself when its
 * CONTINUE is pressed. Leaving therefore hides this form and keeps what was entered. Only OK runs
 * the full checks; "Previous Screen" and the close box leave without them, so whoever reads the
 * boxes has to cope with empty or unreadable text.
 */
#include "appraisal/variable/unknown_universe/forms/frmInputUnknownUniv.h"

#include "appraisal/variable/unknown_universe/forms/frmUnknownUniv.h"
#include "appraisal/variable/unknown_universe/unknown_universe_boxes.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::variable::forms {

using ui::placeControl;

TOLVANE_REGISTER_FORM(frmInputUnknownUniv)

namespace {

// The key code of Backspace, let through by both filters so that a full box can still be
// shortened.
constexpr int kBackspace = 8;

std::string textOf(const QLineEdit& box) {
    return box.text().toStdString();
}

} // namespace

frmInputUnknownUniv::frmInputUnknownUniv() {
    setObjectName(QStringLiteral("frmInputUnknownUniv"));
    setWindowTitle(QStringLiteral("Input for Unknown Universe Size"));
    ui::resizeTwips(*this, 8400, 6600);

    auto heading = [this](const char* name, const char* caption, double top) {
        auto* label =
            placeControl<QLabel>(this, name, QString::fromLatin1(caption), 360, top, 7680, 360);
        // font() returns the label's font for copying, so the bold version takes effect only once
        // it is set on the label again.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        ui::setBackColor(*label, QColor(192, 255, 192));
    };
    // Places a caption and its box at the same height and returns only the box; the caption needs
    // no member because nothing changes it later.
    auto row = [this](const char* labelName, const char* caption, const char* boxName, double top) {
        placeControl<QLabel>(this, labelName, QString::fromLatin1(caption), 600, top, 4680, 315);
        return placeControl<QLineEdit>(this, boxName, 5520, top, 2160, 315);
    };
    heading("Label1", " Sample Used to Estimate the Universe Size", 240);
    txtpopuniv = row("Label2", "Universe size from which items were sampled:", "txtpopuniv", 720);
    txtpopsmpl = row("Label3", "Sample size:", "txtpopsmpl", 1140);
    txtpopmean = row("Label4", "Sample mean:", "txtpopmean", 1560);
    txtpopstddev = row("Label5", "Sample standard deviation:", "txtpopstddev", 1980);
    heading("Label6", " Sample Used for Variable Estimation", 2640);
    txtvarsmpl = row("Label7", "Sample size:", "txtvarsmpl", 3120);
    txtvarmean = row("Label8", "Sample mean:", "txtvarmean", 3540);
    txtvarstddev = row("Label9", "Sample standard deviation:", "txtvarstddev", 3960);

    Command1 =
        placeControl<QPushButton>(this, "Command1", QStringLiteral("OK"), 360, 4800, 1800, 480);
    Command4 = placeControl<QPushButton>(this, "Command4", QStringLiteral("Previous Screen"), 2280,
                                         4800, 1800, 480);
    ui::setBackColor(*Command4, ui::PreviousButtonColor);
    cmdHELP =
        placeControl<QPushButton>(this, "cmdHELP", QStringLiteral("HELP"), 4200, 4800, 1800, 480);
    ui::setBackColor(*cmdHELP, ui::HelpButtonColor);
    Command2 =
        placeControl<QPushButton>(this, "Command2", QStringLiteral("EXIT"), 6120, 4800, 1800, 480);
    ui::setBackColor(*Command2, ui::ExitButtonColor);

    // The limit is one less than the number of characters a box can reach by typing. With 8, a
    // ninth key still passes because the box then holds 8 characters, and the tenth is refused, so
    // the largest typed figure is 999999999. With 5, a sample size stops at six characters,
    // 999999.
    wholeNumberBox(*txtpopuniv, 8,
                   QStringLiteral("The universe size must be less than one billion."));
    wholeNumberBox(*txtpopsmpl, 5,
                   QStringLiteral("The sample size must be less than one million."));
    wholeNumberBox(*txtvarsmpl, 5,
                   QStringLiteral("The sample size must be less than one million."));
    for (QLineEdit* box : {txtpopmean, txtpopstddev, txtvarmean, txtvarstddev}) {
        decimalBox(*box);
    }
    // The last flag asks for the zero check, which applies to the two sample sizes and not to the
    // universe size.
    ui::onLostFocus(*txtpopuniv, [this] { leftBox(*txtpopuniv, true, false); });
    ui::onLostFocus(*txtpopsmpl, [this] { leftBox(*txtpopsmpl, true, true); });
    ui::onLostFocus(*txtvarsmpl, [this] { leftBox(*txtvarsmpl, true, true); });
    for (QLineEdit* box : {txtpopmean, txtpopstddev, txtvarmean, txtvarstddev}) {
        ui::onLostFocus(*box, [this, box] { leftBox(*box, false, false); });
    }

    connect(Command1, &QPushButton::clicked, this, &frmInputUnknownUniv::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmInputUnknownUniv::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmInputUnknownUniv::Command4_Click);
    connect(cmdHELP, &QPushButton::clicked, this, &frmInputUnknownUniv::cmdHELP_Click);
}

// The filter sees the text as it stands before the key is added, and setting the key to 0 drops
// it. It holds the box by reference, so the box must live as long as its filter, while the limit
// and the message are copied.
void frmInputUnknownUniv::wholeNumberBox(QLineEdit& box, int limit, const QString& message) {
    ui::installKeyFilter(box, ui::KeyFilterMode::Digits, [&box, limit, message](int& key) {
        if (box.text().size() > limit && key != kBackspace) {
            ui::msgBox(message);
            key = 0;
        }
    });
}

void frmInputUnknownUniv::decimalBox(QLineEdit& box) {
    // Backspace always passes, so that a figure with five decimals can still be corrected.
    ui::installKeyFilter(box, ui::KeyFilterMode::Decimal, [&box](int& key) {
        // The test looks at the text alone, not at the cursor, and a refused key is dropped
        // without a message.
        if (key != kBackspace && fiveDecimalsReached(textOf(box))) {
            key = 0;
        }
    });
}

void frmInputUnknownUniv::leftBox(QLineEdit& box, bool wholeNumber, bool sampleSize) {
    // An empty box is accepted here so that the user can move through the form in any order; OK is
    // what insists on a figure.
    if (box.text().isEmpty()) {
        return;
    }
    const std::string text = textOf(box);
    box.setText(
        QString::fromStdString(wholeNumber ? wholeNumberBoxText(text) : decimalBoxText(text)));
    // The value is optional, and an optional without a value never equals 0.0. Text that is not a
    // number thus passes this test without the "must be positive" message and is left for OK to
    // refuse.
    if (sampleSize && unknownUniverseBoxValue(text) == 0.0) {
        ui::msgBox(QStringLiteral("The sample size must be positive."));
        box.setFocus();
    }
}

// The result is false in every case, so that a check can show its message, move the focus and
// report failure in one return statement.
bool frmInputUnknownUniv::refuse(const QString& message, QLineEdit& box) {
    ui::msgBox(message);
    box.setFocus();
    return false;
}

void frmInputUnknownUniv::Command1_Click() {
    struct Check {
        QLineEdit* box;
        const char* emptyMessage;
    };
    // Tests whether a value could be read, not the value itself, so a mean or standard deviation
    // of 0 passes.
    const auto readable = [this](std::initializer_list<QLineEdit*> boxes) {
        for (QLineEdit* box : boxes) {
            if (!unknownUniverseBoxValue(textOf(*box))) {
                return refuse(QStringLiteral("This figure is not a number.  Correct it or "
                                             "enter it again."),
                              *box);
            }
        }
        return true;
    };
    // Stops at the first empty box, so the order of the list decides which message appears and one
    // press of OK shows one message.
    const auto filled = [this](std::initializer_list<Check> checks) {
        for (const Check& c : checks) {
            if (c.box->text().isEmpty()) {
                return refuse(QString::fromLatin1(c.emptyMessage), *c.box);
            }
        }
        return true;
    };
    // The emptiness test has to come first: the || skips the readability test when a box is empty,
    // so the user gets the message naming the missing figure instead of the general one.
    if (!filled({{txtpopuniv, "In the universe size sample, you must specify the universe size."},
                 {txtpopsmpl, "In the universe size sample,you must specify the sample size."},
                 {txtpopmean, "In the universe size sample, you must specify the sample mean."},
                 {txtpopstddev, "In the universe size sample, you must specify the sample "
                                "standard deviation."}}) ||
        !readable({txtpopuniv, txtpopsmpl, txtpopmean, txtpopstddev})) {
        return;
    }
    // Both values can be dereferenced without another test because readable has just accepted
    // these boxes. A universe of 500 with a sample of 600 is refused, while 600 with 600 passes.
    const double universe = *unknownUniverseBoxValue(textOf(*txtpopuniv));
    if (*unknownUniverseBoxValue(textOf(*txtpopsmpl)) > universe) {
        refuse(QStringLiteral("The universe size from which the items were sampled must not be "
                              "smaller than the sample size."),
               *txtpopuniv);
        return;
    }
    if (!filled(
            {{txtvarsmpl, "In the variable estimation sample,you must specify the sample size."},
             {txtvarmean, "In the variable estimation sample, you must specify the sample mean."},
             {txtvarstddev, "In the variable estimation sample, you must specify the sample "
                            "standard deviation."}}) ||
        !readable({txtvarsmpl, txtvarmean, txtvarstddev})) {
        return;
    }
    // Repeats the limit on the value itself, because the key filter only counts characters as keys
    // arrive. 999999999 passes and 1000000000 is refused.
    if (universe >= 1e9) {
        refuse(QStringLiteral("The universe size must be less than one billion."), *txtpopuniv);
        return;
    }
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmUnknownUniv>());
}

void frmInputUnknownUniv::Command4_Click() {
    ui::forms::hide(*this);
    ui::forms::show(ui::forms::get<frmUnknownUniv>());
}

// Cancelling the unload keeps the form and its boxes alive, so the figures are still there for the
// appraisal form; the window is only hidden.
void frmInputUnknownUniv::Form_QueryUnload(bool& cancel) {
    cancel = true;
    Command4_Click();
}

void frmInputUnknownUniv::Command2_Click() {
    shell::forms::EndProgram();
}

void frmInputUnknownUniv::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

void frmInputUnknownUniv::clearFigures() {
    for (QLineEdit* box :
         {txtpopuniv, txtpopsmpl, txtpopmean, txtpopstddev, txtvarsmpl, txtvarmean, txtvarstddev}) {
        box->clear();
    }
}

} // namespace tolvane::appraisal::variable::forms
