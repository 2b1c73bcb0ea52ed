/*
 * Shows up to three remarks about a stratified run, stacked without gaps for those that do not
 * apply. The constructor creates all three labels with fixed heights and fits their fonts to long
 * wordings. Each activation then reads the note flags from the program state, picks a layout for
 * that combination, and fits the wording of the current run. The labels never grow with their
 * text, so the font is what gives way. The button returns to the form that belongs to the kind of
 * run.
 */
#include "samplesize/forms/frmNOTES.h"

#include "platform/format/number_picture.h"
#include "platform/ui/colors.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "samplesize/forms/frmStratSampleKnown.h"
#include "samplesize/forms/frmVarSampleStratOutput.h"
#include "samplesize/stratified_notes.h"
#include "state/program_state.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tolvane::samplesize::forms {

TOLVANE_REGISTER_FORM(frmNOTES)

namespace {

const QColor kNoteColor{192, 255, 192};
// The margins are equal: 345 on the left, 5775 for the note and 345 on the right make the window's
// 6465.
constexpr double kNoteLeft = 345;
constexpr double kNoteWidth = 5775;
constexpr double kWindowWidth = 6465;
constexpr double kButtonWidth = 2295;
// The title bar, which the window heights of the layouts include.
constexpr double kTitleBarHeight = 405;

// The line breaks are part of the text: fitNoteFont measures the pieces between them, so a longer
// piece means a smaller font for the whole note.
const QString kUnderThirtyNote =
    QStringLiteral("NOTE (*): One or more sample sizes were under 30.  The generated sample sizes\n"
                   "were the result of mathematical formulas and did not incorporate\n"
                   "management decisions concerning the purpose of the sample or\n"
                   "current organizational sampling policies.  You may need to increase the\n"
                   "sample sizes in order to be in compliance with organizational objectives.");
// All values are in twips. The tops have to leave room for the label heights given in the
// constructor, and the button top for the last note shown.
struct NotesLayout {
    std::array<double, 3> tops; // (*), (#), (!); 0 when not shown
    double buttonTop;
    double windowHeight;
};

// The layouts by the flags (*), (#), (!).
NotesLayout layoutFor(bool underThirty, bool reduced, bool totalDiffers) {
    // The tests go from more flags to fewer, because each looks only at the flags it needs. If the
    // test for underThirty alone came first, it would also catch the pairs. With all three notes,
    // the first ends at 240 + 1055 = 1295, ahead of the second at 1440.
    if (underThirty && reduced && totalDiffers) {
        return {{240, 1440, 2520}, 3240, 4245};
    }
    if (underThirty && reduced) {
        return {{240, 1440, 0}, 2520, 3495};
    }
    if (underThirty && totalDiffers) {
        return {{240, 0, 1440}, 2160, 3165};
    }
    if (reduced && totalDiffers) {
        return {{0, 240, 1320}, 2040, 2955};
    }
    if (underThirty) {
        return {{240, 0, 0}, 1440, 2475};
    }
    if (reduced) {
        return {{0, 240, 0}, 1200, 2190};
    }
    // Reached with the (!) flag alone, and also when no flag is set.
    return {{0, 0, 240}, 960, 1920};
}

// The note's font made small enough that each of its lines fits the label's width and all of
// them its height, so that the lines break where the note text breaks them.
void fitNoteFont(QLabel& note) {
    const QStringList lines = note.text().split(QLatin1Char('\n'));
    QFont font = note.font();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        // The label's margin counts on both sides, and 4 pixels are kept spare.
        const int room = note.contentsRect().width() - 2 * note.margin() - 4;
        return widest <= room &&
               metrics.lineSpacing() * lines.size() <= note.contentsRect().height();
    };
    // Goes down in half points and ends at 5 at the latest, even if the text still does not fit.
    // It starts from the font the label has now, so fitting again can shrink the font but never
    // enlarge it.
    while (font.pointSizeF() > 5 && !fits()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    note.setFont(font);
}

// A run of a known total that left some stratum free: the notes' fullest wording, which sets
// the labels' fonts before any run.
const state::StratifiedSizeState& knownTotalState() {
    static const state::StratifiedSizeState known = [] {
        state::StratifiedSizeState s;
        s.StratSampleSizeKnown = true;
        return s;
    }();
    return known;
}

// A note's lines as one label text.
QString joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(line);
    }
    return texts.join(QLatin1Char('\n'));
}

// The height must be final before the font is fitted, since the fit measures the label. The top of
// 240 is provisional; Form_Activate moves each note it shows.
QLabel* placeNote(QWidget* form, const char* name, const QString& text, double height) {
    QLabel* note = ui::placeCaption(form, name, text, kNoteLeft, 240, kNoteWidth, height);
    ui::setBackColor(*note, kNoteColor);
    fitNoteFont(*note);
    return note;
}

} // namespace

QString totalDiffersNote(double calculated, double requested) {
    return joined(totalDiffersNoteLines(
        state::programState().stratifiedSize, platform::formatNumber(calculated, "##,###"),
        platform::formatNumber(requested, "##,###"), NoteDestination::Screen));
}

frmNOTES::frmNOTES() {
    setWindowTitle(QStringLiteral("Comments Regarding Sample Sizes"));
    // The close button is removed and Form_QueryUnload refuses any other close, so that
    // cmdprevious can choose the form to go back to.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    // Starts at the height of the tallest layout. The title bar is taken off because resizing a Qt
    // widget sets its size without the window frame.
    ui::resizeTwips(*this, kWindowWidth, 4245 - kTitleBarHeight);
    Label1 = placeNote(this, "Label1", kUnderThirtyNote, 1055);
    Label2 = placeNote(this, "Label2",
                       joined(reducedNoteLines(knownTotalState(), NoteDestination::Screen)), 855);
    // The (!) note is fitted for the widest totals it can show.
    Label3 = placeNote(this, "Label3", totalDiffersNote(999999999, 999999999), 495);
    cmdprevious =
        ui::placeControl<QPushButton>(this, "cmdprevious", QStringLiteral("Close This Screen"),
                                      (kWindowWidth - kButtonWidth) / 2, 3240, kButtonWidth, 375);
    ui::setBackColor(*cmdprevious, QColor(255, 255, 192));
    connect(cmdprevious, &QPushButton::clicked, this, &frmNOTES::cmdprevious_Click);
}

void frmNOTES::Form_Activate() {
    const state::StratifiedSizeState& s = state::programState().stratifiedSize;
    // The order (*), (#), (!) has to be the same here, in the layout's tops and in the array of
    // labels below.
    const bool flags[] = {s.note(state::StratNote::UnderThirty), s.note(state::StratNote::Reduced),
                          s.note(state::StratNote::TotalDiffers)};
    const NotesLayout layout = layoutFor(flags[0], flags[1], flags[2]);
    QLabel* notes[] = {Label1, Label2, Label3};
    for (std::size_t i = 0; i < 3; ++i) {
        notes[i]->setVisible(flags[i]);
        // A hidden note has a top of 0 in the layout, which is a filler and not a position, so it
        // is not moved.
        if (flags[i]) {
            notes[i]->move(notes[i]->x(), ui::twipsToPixels(layout.tops[i]));
        }
    }
    cmdprevious->move(cmdprevious->x(), ui::twipsToPixels(layout.buttonTop));
    ui::resizeTwips(*this, kWindowWidth, layout.windowHeight - kTitleBarHeight);
    // The notes say what this run did; each is fitted to its label again.
    Label2->setText(joined(reducedNoteLines(s, NoteDestination::Screen)));
    fitNoteFont(*Label2);
    Label3->setText(totalDiffersNote(s.StratTotalCalculated, s.StratTotalRequested));
    fitNoteFont(*Label3);
}

void frmNOTES::Form_QueryUnload(bool& cancel) {
    cancel = true;
}

void frmNOTES::cmdprevious_Click() {
    // The flag tells which form started the notes' run: a known total goes back to its own form,
    // any other run to the stratified output.
    ui::forms::hide(*this);
    if (state::programState().stratifiedSize.StratSampleSizeKnown) {
        ui::forms::show<frmStratSampleKnown>();
    } else {
        ui::forms::show<frmVarSampleStratOutput>();
    }
}

} // namespace tolvane::samplesize::forms
