/*
 * Shows the number ranges of the frames a page at a time and writes what is typed into the shared
 * program state. pages_ maps a row of the page to a frame number, showPage fills the boxes from
 * the state and storePage takes them back. The page has to be stored before pages_ moves, because
 * the boxes carry no frame number of their own that storePage would read. A design with sub-frames
 * adds a second range per row, which may be one range for all frames. OK spreads that range,
 * computes the cumulative sizes and returns to the generator form.
 */
#include "randomnumbers/forms/frame_entry_pages.h"

#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/key_filter.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "randomnumbers/box_number.h"
#include "randomnumbers/forms/generator_controls.h"
#include "randomnumbers/frames_run.h"
#include "shell/forms/user_guide_help.h"
#include "state/program_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

namespace tolvane::randomnumbers::forms {

namespace {
// In twips, like the other positions here. With the first row at 480, a fifth starts at 480 + 4 *
// 480 = 2400 and ends at 2685, above the buttons at 3000.
constexpr double rowPitch = 480;
constexpr double boxHeight = 285;

// Returned by reference, so a box stored through it changes the program's state at once; there is
// no separate copy to commit or to roll back.
state::FrameState& frames() {
    return state::programState().randomNumbers.frames;
}

QLabel* heading(QWidget& parent, const char* name, const char* caption, double left, double top,
                double width) {
    QLabel* l = ui::placeCaption(&parent, QString::fromLatin1(name), QString::fromLatin1(caption),
                                 left, top, width, 255);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

QLineEdit* rangeBox(QWidget& parent, const QString& name, double left, double top) {
    auto* b = ui::placeControl<QLineEdit>(&parent, name, left, top, 1335, boxHeight);
    ui::installKeyFilter(*b, ui::KeyFilterMode::Digits);
    return b;
}

QString shown(std::int32_t value) {
    return QString::number(value);
}

// The low and high boxes of a frame: empty for a range never entered.
void showRange(QLineEdit& low, QLineEdit& high, std::int32_t lowValue, std::int32_t highValue) {
    // Two zeros stand for "never entered". A range from 0 to 50 is shown in full, its low 0
    // included, while 0 to 0 appears as two empty boxes.
    const bool entered = lowValue != 0 || highValue != 0;
    low.setText(entered ? shown(lowValue) : QString());
    high.setText(entered ? shown(highValue) : QString());
}

// Stores a box into a frame's value unless the box is empty; false when it holds a number the
// 32-bit frames cannot hold (the box is emptied and focused).
bool storeBox(QLineEdit& box, std::int32_t& value) {
    // Emptying a box does not erase its number: the old value stays in the state and comes back
    // with the next showPage.
    if (box.text().isEmpty()) {
        return true;
    }
    const std::uint64_t number = boxNumber(box.text().toStdString()).value_or(0);
    // Compared in 64 bits before the cast narrows it: 2,147,483,647 passes and 2,147,483,648 is
    // refused. Longer digit strings come from boxNumber as its ceiling, which is also above the
    // limit.
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        ui::msgBox(QStringLiteral("The low and high numbers must not be more than "
                                  "2,147,483,647.  Re-enter the value."));
        box.clear();
        box.setFocus();
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}
} // namespace

FrameEntryPages::FrameEntryPages(const FrameEntryDesign& design) : design_(design) {
    setWindowTitle(QString::fromLatin1(design.caption));
    // The boxes have to be built before connectBoxes, which dereferences them. Only buildTwoRanges
    // makes the option buttons and the second boxes, so code common to both designs asks
    // subFrames() or tests for null.
    if (subFrames()) {
        buildTwoRanges();
    } else {
        buildOneRange();
    }
    connectBoxes();
}

void FrameEntryPages::buildOneRange() {
    ui::resizeTwips(*this, 5160, 3600);
    heading(*this, "Label1", "  Frame   Low Number     High Number", 960, 120, 3735);
    for (int n = 0; n < rows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const double top = 480 + rowPitch * n;
        frameNumber[i] = ui::placeControl<QLineEdit>(this, QStringLiteral("Text%1").arg(n + 1), 960,
                                                     top, 615, boxHeight);
        txtlow[i] = rangeBox(*this, QStringLiteral("txtlow%1").arg(n + 1), 1800, top);
        txthigh[i] = rangeBox(*this, QStringLiteral("txthigh%1").arg(n + 1), 3360, top);
    }
    cmdnext = ui::placeControl<QPushButton>(this, QStringLiteral("cmdnext"),
                                            QStringLiteral("Next 5 Frames"), 240, 3000, 1575, 375);
    Command3 = ui::placeControl<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("OK"),
                                             2040, 3000, 1095, 375);
    cmdprevious =
        ui::placeControl<QPushButton>(this, QStringLiteral("cmdprevious"),
                                      QStringLiteral("Previous 5 Frames"), 3360, 3000, 1695, 375);
    // Tabbing runs along each row from low to high, then through the buttons. setTabOrder links
    // two widgets at a time, so the loop joins each one to its predecessor.
    QList<QWidget*> order;
    for (int n = 0; n < rows; ++n) {
        order << txtlow[static_cast<std::size_t>(n)] << txthigh[static_cast<std::size_t>(n)];
    }
    order << cmdnext << cmdprevious << Command3;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void FrameEntryPages::buildTwoRanges() {
    ui::resizeTwips(*this, 7440, 4320);
    // heading() makes labels 255 high, enough for one line, so this one is given its height
    // afterwards.
    heading(*this, "Label2", "Is the range the same within each frame?", 120, 60, 3375)
        ->setFixedHeight(ui::twipsToPixels(435)); // two lines
    auto* frame1 = ui::placeControl<QGroupBox>(this, QStringLiteral("Frame1"), 3600, 0, 1815, 495);
    // Both option buttons have the group box as parent, which is what makes Qt treat them as
    // exclusive.
    optyes = ui::placeControl<QRadioButton>(frame1, QStringLiteral("optyes"), QStringLiteral("Yes"),
                                            120, 180, 735, 255);
    optno = ui::placeControl<QRadioButton>(frame1, QStringLiteral("optno"), QStringLiteral("No"),
                                           960, 180, 735, 255);
    auto* help = ui::placeControl<QPushButton>(this, QStringLiteral("Command1"),
                                               QStringLiteral("HELP"), 6240, 120, 1095, 375);
    connect(help, &QPushButton::clicked, this, &FrameEntryPages::Command1_Click);
    heading(*this, "Label4", "            First Frame Set", 120, 600, 3735);
    heading(*this, "lblSecond", "         Second Frame Set", 4080, 600, 2895);
    heading(*this, "Label1", "  Frame   Low Number     High Number", 120, 840, 3735);
    heading(*this, "lbllowhigh", "   Low Number    High Number", 4080, 840, 2895);
    for (int n = 0; n < rows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const double top = 1200 + rowPitch * n;
        frameNumber[i] = ui::placeControl<QLineEdit>(this, QStringLiteral("Text%1").arg(n + 1), 120,
                                                     top, 615, boxHeight);
        txtlow[i] = rangeBox(*this, QStringLiteral("txtlow%1").arg(n + 1), 960, top);
        txthigh[i] = rangeBox(*this, QStringLiteral("txthigh%1").arg(n + 1), 2520, top);
        // The digit 1 before the row number marks the second range: row 1 gives "txtlow11", row 2
        // "txtlow12", apart from "txtlow1" and "txtlow2" of the first range.
        txtlow2[i] = rangeBox(*this, QStringLiteral("txtlow1%1").arg(n + 1), 4080, top);
        txthigh2[i] = rangeBox(*this, QStringLiteral("txthigh1%1").arg(n + 1), 5640, top);
    }
    cmdnext = ui::placeControl<QPushButton>(this, QStringLiteral("cmdnext"),
                                            QStringLiteral("Next 5 Frames"), 480, 3720, 1575, 375);
    Command3 = ui::placeControl<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("OK"),
                                             3120, 3720, 1095, 375);
    cmdprevious =
        ui::placeControl<QPushButton>(this, QStringLiteral("cmdprevious"),
                                      QStringLiteral("Previous 5 Frames"), 5280, 3720, 1695, 375);
    QList<QWidget*> order;
    for (int n = 0; n < rows; ++n) {
        const auto i = static_cast<std::size_t>(n);
        order << txtlow[i] << txthigh[i] << txtlow2[i] << txthigh2[i];
    }
    order << cmdnext << cmdprevious << Command3 << optyes << optno << help;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // toggled is also sent when the button goes off, as when Yes is chosen; only going on may
    // store the rows as separate ranges.
    connect(optno, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            optno_Click();
        }
    });
}

void FrameEntryPages::connectBoxes() {
    // The frame numbers are for display: showPage sets them, and neither typing nor tabbing
    // reaches them.
    for (QLineEdit* number : frameNumber) {
        number->setReadOnly(true);
        number->setFocusPolicy(Qt::NoFocus);
        number->setAlignment(Qt::AlignHCenter);
    }
    for (int n = 1; n <= rows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        for (const bool second : {false, true}) {
            QLineEdit* high = second ? txthigh2[i] : txthigh[i];
            // The second high boxes are null in the design with one range.
            if (high == nullptr) {
                continue;
            }
            ui::onGotFocus(*high, [this, n, second]() { txthigh_GotFocus(n, second); });
            ui::onLostFocus(*high, [this, n, second]() { txthigh_LostFocus(n, second); });
        }
    }
    // Just the first row's low box needs this handler, since it is the source of the copies in the
    // other rows. Its high box is served by txthigh_LostFocus.
    if (subFrames()) {
        ui::onLostFocus(*txtlow2[0], [this]() { txtlow11_LostFocus(); });
    }
    connect(cmdnext, &QPushButton::clicked, this, &FrameEntryPages::cmdnext_Click);
    connect(cmdprevious, &QPushButton::clicked, this, &FrameEntryPages::cmdprevious_Click);
    connect(Command3, &QPushButton::clicked, this, &FrameEntryPages::Command3_Click);
}

// False as well for the design without option buttons, so callers need no null test of their own.
bool FrameEntryPages::sameSecondRange() const {
    return optyes != nullptr && optyes->isChecked();
}

void FrameEntryPages::Form_Load() {
    // Yes is chosen before showPage, which reads the choice to decide where the second ranges come
    // from.
    if (optyes != nullptr) {
        optyes->setChecked(true);
    }
    pages_.reset(frames().FrameCount);
    showPage();
}

// When storePage refuses a number, the page stays as it is, with the focus on the emptied box.
void FrameEntryPages::Form_Activate() {
    // What the page shows is kept before the pages go back to the first page of the count as
    // it stands now.
    if (storePage()) {
        pages_.reset(frames().FrameCount);
        showPage();
        txtlow[0]->setFocus();
    }
}

// Closing is refused every time; the pages leave the screen through OK, which hides the form and
// so keeps it for the next use.
void FrameEntryPages::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

void FrameEntryPages::showPage() {
    const state::FrameState& f = frames();
    const bool same = sameSecondRange();
    for (int n = 1; n <= rows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int frame = pages_.frameOfRow(n);
        // A row past the last frame gets no positive frame number; its boxes are hidden and
        // cleared, so no text of another page stays in them.
        const bool visible = frame > 0;
        frameNumber[i]->setText(visible ? QString::number(frame) : QString());
        for (QLineEdit* b : {frameNumber[i], txtlow[i], txthigh[i]}) {
            b->setVisible(visible);
        }
        // Used as an index only under `visible`; for a row without a frame it means nothing.
        // Frames count from 1, and so do the indexes.
        const auto k = static_cast<std::size_t>(frame);
        if (visible) {
            showRange(*txtlow[i], *txthigh[i], f.FrameLow[k], f.FrameHigh[k]);
        } else {
            txtlow[i]->clear();
            txthigh[i]->clear();
        }
        if (subFrames()) {
            // With one range for every frame, the first page shows frame 1's in every row and
            // later pages hide the copies.
            const std::size_t source = same ? 1 : k;
            txtlow2[i]->setVisible(visible && (!same || pages_.onFirstPage()));
            txthigh2[i]->setVisible(txtlow2[i]->isVisible());
            if (visible) {
                showRange(*txtlow2[i], *txthigh2[i], f.FrameLow2[source], f.FrameHigh2[source]);
            } else {
                txtlow2[i]->clear();
                txthigh2[i]->clear();
            }
        }
    }
    cmdnext->setVisible(pages_.pagingButtonsShown());
    cmdprevious->setVisible(pages_.pagingButtonsShown());
}

// Stores row by row and stops at the first refused number, so the boxes before it are already in
// the state when false is returned. Callers that would change the page or leave the form must stop
// on false, or the user loses sight of the box to correct.
bool FrameEntryPages::storePage() {
    state::FrameState& f = frames();
    const bool same = sameSecondRange();
    for (int n = 1; n <= rows; ++n) {
        const int frame = pages_.frameOfRow(n);
        // Skips rows without a frame and frames past the last index of the state's arrays.
        if (frame < 1 || frame > state::FrameState::arrayBound) {
            continue;
        }
        const auto i = static_cast<std::size_t>(n - 1);
        const auto k = static_cast<std::size_t>(frame);
        // The second box is not looked at once the first is refused, so there is one message and
        // the focus stays on the box it is about.
        if (!storeBox(*txtlow[i], f.FrameLow[k]) || !storeBox(*txthigh[i], f.FrameHigh[k])) {
            return false;
        }
        // With one range for all frames, only frame 1's boxes are stored; the other rows show
        // copies, which Command3_Click writes to their frames.
        if (subFrames() && (!same || (pages_.onFirstPage() && n == 1))) {
            if (!storeBox(*txtlow2[i], f.FrameLow2[k]) ||
                !storeBox(*txthigh2[i], f.FrameHigh2[k])) {
                return false;
            }
        }
    }
    return true;
}

void FrameEntryPages::cmdnext_Click() {
    if (!storePage()) {
        return;
    }
    // The focus moves while pages_ still matches the boxes: a high box that loses it stores the
    // page, and after next() its text would be filed under the following page's frames.
    txtlow[0]->setFocus();
    if (pages_.next()) {
        showPage();
    }
}

void FrameEntryPages::cmdprevious_Click() {
    if (!storePage()) {
        return;
    }
    // The page is redrawn only if there was one to go back to.
    if (pages_.previous()) {
        showPage();
    }
}

// Works in a fixed order: store the page, spread the shared second range, compute the sizes, and
// only then hide the form. A refused box or a failed computation leaves the form open, with the
// ranges stored so far kept.
void FrameEntryPages::Command3_Click() {
    if (!storePage()) {
        return;
    }
    state::FrameState& f = frames();
    if (subFrames() && sameSecondRange()) {
        // With 12 frames, frames 2 to 12 take frame 1's second range; the array bound limits the
        // loop when the count is larger.
        for (int i = 2; i <= std::min(f.FrameCount, state::FrameState::arrayBound); ++i) {
            f.FrameLow2[static_cast<std::size_t>(i)] = f.FrameLow2[1];
            f.FrameHigh2[static_cast<std::size_t>(i)] = f.FrameHigh2[1];
        }
    }
    // Must follow the spreading above, because framesOf reads the second ranges from the state. On
    // an error FrameCumSize keeps its earlier contents.
    const auto cumulative = cumulativeFrameSizes(framesOf(f), design_.rule);
    if (!cumulative) {
        ui::msgBox(QString::fromStdString(cumulative.error()));
        return;
    }
    // The first frame's cumulative size goes to index 1, in step with the other frame arrays;
    // index 0 is left as it was.
    std::copy(cumulative->begin(), cumulative->end(), f.FrameCumSize.begin() + 1);
    // Back to the first page while the form is still up, so that its next showing does not begin
    // on a later one.
    pages_.reset(f.FrameCount);
    showPage();
    ui::forms::hide(*this);
    // Back to the generator form that opened the pages (an earlier version of the form, too).
    const QString opener = property(generator_controls::openedByProperty).toString();
    // Without a recorded opener, the generator form named by the design is looked up. If no form
    // is found, none is shown.
    if (ui::TolvaneForm* generator = ui::forms::find(
            opener.isEmpty() ? QString::fromLatin1(design_.generatorForm) : opener)) {
        ui::forms::show(*generator);
    }
}

// Sends the user back to an empty low box. The high box loses the focus by this and stores the
// page, which leaves the values behind empty boxes alone.
void FrameEntryPages::txthigh_GotFocus(int row, bool second) {
    const auto i = static_cast<std::size_t>(row - 1);
    QLineEdit* low = second ? txtlow2[i] : txtlow[i];
    if (low->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Enter the low value first."));
        low->setFocus();
    }
}

void FrameEntryPages::txthigh_LostFocus(int row, bool second) {
    if (second && row == 1 && sameSecondRange()) {
        // The copies keep the rows in step on the screen; storePage below takes only frame 1's
        // boxes while one range serves all frames.
        for (int n = 1; n < rows; ++n) {
            txthigh2[static_cast<std::size_t>(n)]->setText(txthigh2[0]->text());
        }
    }
    storePage();
}

// Copies without storing: the number reaches the state when a high box is left, or with a button
// that stores the page.
void FrameEntryPages::txtlow11_LostFocus() {
    if (sameSecondRange()) {
        for (int n = 1; n < rows; ++n) {
            txtlow2[static_cast<std::size_t>(n)]->setText(txtlow2[0]->text());
        }
    }
}

// sameSecondRange() is already false here, so storePage takes the second boxes of each row: on the
// first page frame 2 receives the copy of frame 1's range that its row shows. showPage then reads
// each frame's own values, and on later pages reveals the boxes hidden until now.
void FrameEntryPages::optno_Click() {
    // From now on each row's second range is its own, starting from what the rows show.
    storePage();
    showPage();
    txtlow[0]->setFocus();
}

void FrameEntryPages::Command1_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::randomnumbers::forms
