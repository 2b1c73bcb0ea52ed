/*
 * Shows the outcome of the last random-number run in read-only boxes and leads back to the main
 * menu or out of the program. A SummaryDesign gives the words, places and generator form's name,
 * so one class serves the sets and, with a set size of 0, the frames. The constructor makes the
 * controls once; fill() runs on each load and activation, reads the figures from the program-wide
 * state and picks the layout with or without a text file. That choice depends on the generator
 * form's "Text File" box, so the form must still be loaded with its tick when the summary appears.
 */
#include "randomnumbers/forms/random_set_summary.h"

#include "platform/format/thousands_separator.h"
#include "platform/ui/caption_lines.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_placement.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/number_text.h"
#include "platform/ui/run_date_time.h"
#include "platform/ui/twips.h"
#include "randomnumbers/forms/random_run_controls.h"
#include "shell/forms/end_program.h"
#include "shell/forms/exit_confirmation.h"
#include "shell/forms/show_main_menu.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::randomnumbers::forms {

namespace {
// The window's title bar and borders, which the designs' outer heights include.
constexpr double frameHeight = 405;

// The layout without a text file of the sets' summaries.
constexpr ShortLayout setShort = {2640, 3300, 4700, 3500, 1900};

// The sets of two and of three, each stated whole.
SummaryDesign setsOfTwo() {
    // The values fill SummaryDesign by position and must keep its order. The legend describes a
    // line of the text file: 6, 11 and 13 characters for the order and the two numbers, 30 in all,
    // so it has to change whenever the report's columns do.
    return {"Output Summary for Random Numbers -- Sets of Two",
            "frmTwoStage",
            9480,
            5325,
            "                  Windows TOLVANE                                     "
            "   Statistical Software                      Random Number Generator -"
            "- Sets of Two",
            " The numbers are in the following format in your file:          Positi"
            "ons 1 through 6 --Order of Selection               Positions 7 through"
            " 17 -- First Number of Set          Positions 18 through 30 -- Second "
            "Number of Set                 Each column is right justified.",
            {2520, 240, 4455, 855},
            {510, 240, 615, 255},
            {2520, 1200, 1335, 255},
            {3840, 1200, 3960, 285},
            {2760, 2800, 2175, 255},
            {5040, 2760, 4095, 375},
            {1920, 3400, 3015, 255},
            {5040, 3360, 1815, 375},
            {2520, 4080, 4575, 1095},
            {840, 4440, 1095, 375},
            {7800, 4440, 1335, 375},
            3400,
            3360,
            600,
            7320,
            4560,
            5805,
            1140,
            5200,
            setShort,
            2,
            1800};
}

SummaryDesign setsOfThree() {
    // The third number adds another 13 characters to the line, positions 31 through 43.
    // setsOfFour() starts from this design, so a change here reaches the four-number summary
    // unless that function sets the member anew.
    return {"Output Summary for Random Numbers -- Sets of Three",
            "frmThreeStage",
            9480,
            5910,
            "                 Windows TOLVANE                                      "
            "    Statistical Software                         Random Number Generat"
            "or -- Sets of Three",
            // The last line stands apart, as on the other sets' summaries: a run of blanks
            // ends the line before it in any font, not only in the design's.
            " The numbers are in the following format in your file:       Positions"
            " 1 through 6 --Order of Selection              Positions 7 through 17 "
            "-- First Number of Set          Positions 18 through 30 -- Second Numb"
            "er of Set    Positions 31 through 43 -- Third Number of Set    Each co"
            "lumn is right justified.",
            {2520, 240, 4575, 855},
            {550, 240, 615, 255},
            {3000, 1200, 1335, 255},
            {4320, 1200, 3960, 285},
            {2760, 2760, 2175, 255},
            {5040, 2760, 4095, 375},
            {1920, 3600, 3015, 255},
            {5040, 3600, 1815, 375},
            {2400, 4320, 4575, 1300},
            {600, 4680, 1095, 375},
            {7560, 4680, 1335, 375},
            3600,
            3600,
            600,
            7320,
            4760,
            6315,
            1140,
            5200,
            setShort,
            3,
            1800};
}

// The sets of four keep the sets of three's layout but for these places and words.
SummaryDesign setsOfFour() {
    // A copy, so the changes below leave the three-number design as it is.
    SummaryDesign d = setsOfThree();
    d.caption = "Output Summary for Random Numbers -- Sets of Four";
    // The name under which the generator form is looked up. With a wrong name fill() would find no
    // form and show the layout without a file, and "Main Menu" would leave the generator form as
    // it was.
    d.generator = "frmFourStage";
    d.clientWidth = 9345;
    d.clientHeight = 5985;
    d.title = "                 Windows TOLVANE                                      "
              "    Statistical Software                          Random Number Genera"
              "tor -- Sets of Four";
    // The fourth number takes positions 44 through 56, again 13 characters.
    d.legend = " The numbers are in the following format in your file:         Positio"
               "ns 1 through 6 --Order of Selection               Positions 7 through "
               "17 -- First Number of Set           Positions 18 through 30 -- Second "
               "Number of Set        Positions 31 through 43 -- Third Number of Set   "
               "      Positions 44 through 56 -- Fourth Number of Set                 "
               "  Each column is right justified.";
    d.Label1.left = 525;
    d.txtFile.width = 3975;
    d.lblLocation = {2280, 4320, 4575, 1455};
    d.cmdBack.left = 7440;
    // An outer height: less the 405 for title bar and borders it leaves 5985, the client height
    // set above.
    d.fileHeight = 6390;
    d.fileTop = 1305;
    d.shortHeight = 4500;
    d.setSize = 4;
    return d;
}

// The array is built on the first call and lives until the program ends, so the reference stays
// valid. Its order is by set size from 2 on: size 3 reads designs[1]. Other sizes than 2, 3 and 4
// must not be passed.
const SummaryDesign& designOf(int setSize) {
    static const SummaryDesign designs[] = {setsOfTwo(), setsOfThree(), setsOfFour()};
    return designs[setSize - 2];
}

// The frames' summaries empty the entry pages' range boxes (the next low/high button then
// starts afresh); the sets-of-two frames also forget frames 1 to 5.
void resetFrameEntries(const SummaryDesign& d) {
    // Entry pages that are not loaded have no boxes to empty, so they are passed over; the stored
    // frames below are reset all the same.
    if (ui::TolvaneForm* pages = ui::forms::loadedInstance(QString::fromLatin1(d.entryPages))) {
        // The boxes are found by the start of their names, so numbered ones such as txtlow2 are
        // caught without a list, and other boxes on the pages keep their text.
        for (QLineEdit* b : pages->findChildren<QLineEdit*>()) {
            if (b->objectName().startsWith(QStringLiteral("txtlow")) ||
                b->objectName().startsWith(QStringLiteral("txthigh"))) {
                b->clear();
            }
        }
    }
    if (d.zeroFramesOneToFive) {
        state::FrameState& frames = state::programState().randomNumbers.frames;
        // Frames count from 1 here; element 0 is left untouched.
        for (std::size_t i = 1; i <= 5; ++i) {
            frames.FrameLow[i] = frames.FrameHigh[i] = 0;
        }
    }
}

QLabel* label(QWidget& parent, const char* name, const QString& caption, const Place& p) {
    QLabel* l = ui::placeCaption(&parent, QString::fromLatin1(name), caption, p.left, p.top,
                                 p.width, p.height);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

// Read-only stops the user's typing but not setText(), which is how fill() writes the values.
QLineEdit* box(QWidget& parent, const char* name, const Place& p) {
    auto* b = ui::placeControl<QLineEdit>(&parent, QString::fromLatin1(name), p.left, p.top,
                                          p.width, p.height);
    b->setReadOnly(true);
    return b;
}

QPushButton* button(QWidget& parent, const char* name, const char* caption, const Place& p) {
    auto* b = ui::placeControl<QPushButton>(&parent, QString::fromLatin1(name),
                                            QString::fromLatin1(caption), p.left, p.top, p.width,
                                            p.height);
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
    return b;
}

// Only the top changes. Left, width and height are read back from the widget in pixels and turned
// into twips, the unit in which the designs are given.
void moveTop(QWidget& widget, double top) {
    ui::setGeometryTwips(widget, ui::pixelsToTwips(widget.x()), top,
                         ui::pixelsToTwips(widget.width()), ui::pixelsToTwips(widget.height()));
}

// The buttons need this one, because their left edge differs between the two layouts as well as
// their top; the size is kept.
void moveTo(QWidget& widget, double left, double top) {
    ui::setGeometryTwips(widget, left, top, ui::pixelsToTwips(widget.width()),
                         ui::pixelsToTwips(widget.height()));
}
} // namespace

// Picks the design by set size and leaves the rest to the other constructor, which also takes
// designs that are not in designOf(), such as those for frames.
RandomSetSummary::RandomSetSummary(int setSize) : RandomSetSummary(designOf(setSize)) {}

RandomSetSummary::RandomSetSummary(const SummaryDesign& design) : design_(design) {
    const SummaryDesign& d = design_;
    setWindowTitle(QString::fromLatin1(d.caption));
    ui::resizeTwips(*this, d.clientWidth, d.clientHeight);
    const Place& t = d.frmOutSingle;
    QLabel* title =
        ui::placeTitle(this, QStringLiteral("frmOutSingle"), QString::fromLatin1(d.title), t.left,
                       t.top, t.width, t.height, true);
    QFont titleFont = title->font();
    // The size is fractional, so it needs setPointSizeF(); setPointSize() takes whole points only.
    titleFont.setPointSizeF(9.75);
    title->setFont(titleFont);
    label(*this, "Label1", QStringLiteral("  Date"), d.Label1);
    txtdate = box(*this, "txtdate", {360, 480, 975, 375});
    label(*this, "Label2", QStringLiteral(" Time"), {8160, 240, 495, 255});
    txttime = box(*this, "txttime", {8040, 480, 855, 375});
    label(*this, "Label9", QStringLiteral("Name of Audit:"), d.Label9);
    txtName = box(*this, "txtName", d.txtName);
    label(*this, "Label3", QStringLiteral("Seed Number"), {360, 1920, 1215, 255});
    txtSeedNum = box(*this, "txtSeedNum", {1560, 1800, 2415, 375});
    label(*this, "Label4", QStringLiteral("Universe Size"), {5280, 1920, 1335, 255});
    txtuniverse = box(*this, "txtuniverse", {6600, d.universeTop, 1815, 375});
    // Label5, like the other controls kept as members, is shown, hidden or moved by fill() each
    // time. The labels that stay put are not kept.
    Label5 = label(*this, "Label5", QStringLiteral("File of Random Numbers"), d.Label5);
    txtFile = box(*this, "txtFile", d.txtFile);
    Label6 = label(*this, "Label6", QStringLiteral("Total Random Numbers Generated"), d.Label6);
    txtTotal = box(*this, "txtTotal", d.txtTotal);
    lblLocation = label(*this, "lblLocation", QString::fromLatin1(d.legend), d.lblLocation);
    // Hidden until fill() knows whether there is a text file whose columns it could explain.
    lblLocation->hide();
    cmdExit = button(*this, "cmdExit", "EXIT", d.cmdExit);
    cmdBack = button(*this, "cmdBack", "Main Menu", d.cmdBack);

    // Covers each of the form's boxes, so a click on any of them brings the same read-only
    // message.
    for (QLineEdit* b : {txtdate, txttime, txtName, txtSeedNum, txtuniverse, txtFile, txtTotal}) {
        ui::onMouseDown(*b, [this]() {
            Box_MouseDown();
            return true;
        });
    }
    connect(cmdExit, &QPushButton::clicked, this, &RandomSetSummary::cmdExit_Click);
    connect(cmdBack, &QPushButton::clicked, this, &RandomSetSummary::cmdBack_Click);
}

void RandomSetSummary::Form_Load() {
    fill();
}

void RandomSetSummary::Form_Activate() {
    // Filled again on every activation, since another run may have changed the state while the
    // form stayed loaded. fill() can be repeated freely, as it sets the texts, visibility and
    // layout anew each time.
    fill();
}

void RandomSetSummary::fill() {
    const SummaryDesign& d = design_;
    const state::RandomNumberState& run = state::programState().randomNumbers;
    ui::showDateAndTime(*txtdate, *txttime);
    txtName->setText(QString::fromStdString(run.AuditName));
    // Two decimals are shown even for a whole seed: 12.5 appears as 12.50.
    txtSeedNum->setText(ui::pictured(run.SeedUsed, "#####0.00"));
    // Sequential numbers and spares count together: 100 in order and 20 spares give a total of
    // 120.
    const int total = run.SequentialCount + run.SpareCount;
    // Both branches group by thousands. This one goes through the formatting routine and adds two
    // blanks at the end; the other uses a picture and adds none.
    if (d.groupedByRoutine) {
        txtuniverse->setText(QString::fromStdString(
            platform::ThousandsSeparatorFormat(static_cast<std::int64_t>(run.FrameSize)) + "  "));
        txtTotal->setText(QString::fromStdString(platform::ThousandsSeparatorFormat(total) + "  "));
    } else {
        txtuniverse->setText(ui::pictured(run.FrameSize, "###,###,###,###,###"));
        txtTotal->setText(ui::pictured(total, "###,###,###,###,###"));
    }
    // The name of the report the last run wrote, not a name chosen since.
    txtFile->setText(QString::fromStdString(run.TextFileName));

    // The tick is read from the live form and not from the state. If the form is not loaded or has
    // no such box, textFile is false and the shorter layout is used.
    ui::TolvaneForm* generator = ui::forms::loadedInstance(QString::fromLatin1(d.generator));
    const auto* disk = generator != nullptr
                           ? generator->findChild<QCheckBox*>(QStringLiteral("chkDisk"))
                           : nullptr;
    const bool textFile = disk != nullptr && disk->isChecked();
    lblLocation->setVisible(textFile);
    Label5->setVisible(textFile);
    txtFile->setVisible(textFile);
    double height = d.shortHeight;
    double top = d.withoutFile.formTop;
    // Both branches place the total and the two buttons, so the form can change from one layout to
    // the other between runs. The file's label and box are moved only here, because without a file
    // they are hidden.
    if (textFile) {
        moveTop(*Label5, d.Label5.top);
        moveTop(*txtFile, d.txtFile.top);
        moveTop(*Label6, d.fileTotalTop);
        moveTop(*txtTotal, d.fileTotalBoxTop);
        moveTo(*cmdExit, d.fileExitLeft, d.fileButtonTop);
        moveTo(*cmdBack, d.fileBackLeft, d.fileButtonTop);
        height = d.fileHeight;
        top = d.fileTop;
    } else {
        // Label and box share one top here, while the layout with a file gives each its own.
        moveTop(*Label6, d.withoutFile.totalTop);
        moveTop(*txtTotal, d.withoutFile.totalTop);
        moveTo(*cmdExit, d.withoutFile.exitLeft, d.withoutFile.buttonTop);
        moveTo(*cmdBack, d.withoutFile.backLeft, d.withoutFile.buttonTop);
    }
    // The designs state outer heights and resizeTwips() is given the inner one, so the title bar
    // and borders come off: the four-number form without a file gets 4500 - 405 = 4095.
    ui::resizeTwips(*this, d.clientWidth, height - frameHeight);
    // A negative top means that the design leaves the window where it is. Otherwise only the
    // vertical place changes; x() keeps the horizontal one.
    if (top >= 0) {
        move(x(), ui::twipsToPixels(top));
    }
}

void RandomSetSummary::Box_MouseDown() {
    ui::msgBox(QStringLiteral("This form is Read Only. No changes can be made."));
    // Takes the focus out of the clicked box once the message is closed, so that Enter or Space
    // works on "Main Menu".
    cmdBack->setFocus();
}

void RandomSetSummary::cmdBack_Click() {
    const SummaryDesign& d = design_;
    // These three boxes exist on the generator forms for sets and for frames alike; the range
    // boxes or the frame count are added below.
    QStringList boxes = {QStringLiteral("txtauditname"), QStringLiteral("txtseqorder"),
                         QStringLiteral("txtspares")};
    if (d.setSize > 0) {
        boxes << QStringLiteral("txtlow") << QStringLiteral("txthigh");
        // Starts at 2 because the first pair has no number in its names. A set size of 4 adds
        // txtlow2 to txtlow4 and the matching high boxes.
        for (int k = 2; k <= d.setSize; ++k) {
            boxes << QStringLiteral("txtlow%1").arg(k) << QStringLiteral("txthigh%1").arg(k);
        }
    } else {
        boxes << QStringLiteral("txtframes");
        resetFrameEntries(d);
    }
    // If the generator form is no longer loaded there is nothing to reset, but the summary still
    // closes and the main menu still comes up.
    if (ui::TolvaneForm* form = ui::forms::loadedInstance(QString::fromLatin1(d.generator))) {
        if (d.setSize == 0) {
            // The review of file names waits for the next "File Name(s)".
            for (const char* name : {"Label2", "Command3"}) {
                if (auto* w = form->findChild<QWidget*>(QString::fromLatin1(name))) {
                    w->hide();
                }
            }
        }
        // The total comes back with the next fill(), which writes it from the state.
        txtTotal->clear();
        // This also unticks "Text File", so until the box is ticked again fill() would choose the
        // layout without a file.
        resetAndHideGeneratorForm(*form, boxes);
    }
    ui::forms::hide(*this);
    shell::forms::ShowMainMenu();
}

void RandomSetSummary::cmdExit_Click() {
    shell::forms::EndProgram();
}

// Closing the window goes through the exit question first. `cancel` is handed on to it and not set
// here; when the question returns true, the form does the same as its "Main Menu" button,
// resetting the generator form too.
void RandomSetSummary::Form_QueryUnload(bool& cancel) {
    if (shell::forms::ExitConfirmation(cancel)) {
        cmdBack_Click();
    }
}

} // namespace tolvane::randomnumbers::forms
