/*
 * Builds the controls that several sample-size forms have in common and wires the check boxes
 * whose handlers set each other off. The placing functions create widgets on the parent they are
 * given and return pointers to them, with positions and sizes in twips. The grid functions then
 * work on the returned SizeGrid, whose sixth row is the "Other" precision. The "Other" box's
 * handler writes the typed percentage to the shared program state, where other forms read it.
 */
#include "samplesize/forms/sample_size_controls.h"

#include "datasources/numeric_text.h"
#include "platform/ui/colors.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/twips.h"
#include "samplesize/other_precision.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace tolvane::samplesize::forms {

// The member list is copied into the handler, so the caller's vector may be a temporary. The "All"
// box is held by reference but is also the connection's context, so the handler goes when the box
// does.
void connectAllBox(const std::vector<QCheckBox*>& members, QCheckBox& all, bool membersUntickAll) {
    QObject::connect(&all, &QCheckBox::toggled, &all, [members, &all](bool ticked) {
        if (!ticked) {
            // Members that untick "All" bring the handler here in the middle of the loop below;
            // returning at once leaves the members as they are.
            return;
        }
        for (QCheckBox* member : members) {
            member->setChecked(true);
        }
        // With membersUntickAll, the first member that changes has already unticked "All", so it
        // is ticked again here. That runs the handler once more, but members that are ticked by
        // then send no signal, and the nesting ends. Without this line, "All" would end up
        // unticked after ticking its own group.
        all.setChecked(true);
    });
    if (!membersUntickAll) {
        return;
    }
    for (QCheckBox* member : members) {
        QObject::connect(member, &QCheckBox::toggled, &all, [&all] { all.setChecked(false); });
    }
}

// The handler belongs to chkOther but keeps a reference to allPrecisions, so that box must exist
// for as long as chkOther can be toggled.
void connectOtherPrecision(QCheckBox& chkOther, QCheckBox& allPrecisions,
                           bool positiveBelowHundred) {
    QObject::connect(&chkOther, &QCheckBox::toggled, &chkOther,
                     [&chkOther, &allPrecisions, positiveBelowHundred](bool ticked) {
                         if (!ticked) {
                             allPrecisions.setChecked(false);
                             chkOther.setText(QStringLiteral("Other"));
                             return;
                         }
                         const std::optional<QString> answer =
                             ui::inputBox(QString::fromLatin1(kOtherPrecisionPrompt),
                                          QString::fromLatin1(kOtherPrecisionTitle));
                         // A cancelled dialog gives no answer and is judged as an empty text.
                         const OtherPrecisionAnswer judged = judgeOtherPrecision(
                             answer.value_or(QString()).toStdString(), positiveBelowHundred);
                         state::SampleSizeState& sizes = state::programState().sampleSize;
                         // The text is stored before the answer is known to be good, so a refused
                         // answer replaces OtherPrecisionText while OtherPrecision keeps its
                         // former value.
                         sizes.OtherPrecisionText = judged.text;
                         if (judged.message) {
                             ui::msgBox(QString::fromStdString(*judged.message));
                         }
                         // Unticking runs this same handler again with false, which puts the
                         // caption back to "Other" and unticks allPrecisions; nothing more is
                         // needed here.
                         if (!judged.value) {
                             chkOther.setChecked(false);
                             return;
                         }
                         sizes.OtherPrecision = *judged.value;
                         chkOther.setText(QString::fromStdString(sizes.OtherPrecisionText) +
                                          QStringLiteral("%"));
                     });
}

// Names, order and the screen and printer tool tips are fixed here for all callers; only the
// frame, disk and "All" tool tips vary.
reports::forms::OutputToFrame createSampleSizeOutputFrame(QWidget& parent,
                                                          const QString& frameToolTip,
                                                          const QString& diskToolTip,
                                                          const QString& allToolTip) {
    reports::forms::OutputToFrameDesign design;
    design.frameName = QStringLiteral("Frame4");
    design.frameToolTip = frameToolTip;
    design.screenName = QStringLiteral("optOutScreen");
    design.printerName = QStringLiteral("optOutPrinter");
    design.textFileName = QStringLiteral("optOutDisk");
    design.allName = QStringLiteral("optOutAll");
    design.screenToolTip = QStringLiteral("Output to screen only");
    design.printerToolTip = QStringLiteral("Output to a printer");
    design.textFileToolTip = diskToolTip;
    design.allToolTip = allToolTip;
    design.topToBottom = {reports::forms::OutputOption::Screen,
                          reports::forms::OutputOption::TextFile,
                          reports::forms::OutputOption::Printer, reports::forms::OutputOption::All};
    return reports::forms::createOutputToFrame(parent, design);
}

// The height is fixed at 600 twips. The enlargement is added to the button's own font size, so the
// result follows the font in force, and 0 leaves that size alone.
QPushButton* placeOkButton(QWidget* parent, double left, double top, double width, int enlargedBy) {
    auto* cmdOK =
        ui::placeControl<QPushButton>(parent, "cmdOK", QStringLiteral("OK"), left, top, width, 600);
    QFont bold = cmdOK->font();
    bold.setBold(true);
    if (enlargedBy != 0) {
        bold.setPointSize(bold.pointSize() + enlargedBy);
    }
    cmdOK->setFont(bold);
    return cmdOK;
}

// The three buttons are 1800 twips wide with gaps of 600: the first ends at 3000 and the next
// starts at 3600.
MenuHelpExitButtons placeMenuHelpExitButtons(QWidget* parent, const char* exitName) {
    MenuHelpExitButtons buttons;
    buttons.mainMenu = ui::placeControl<QPushButton>(
        parent, "Command6", QStringLiteral("Main Menu"), 1200, 6240, 1800, 480);
    ui::setBackColor(*buttons.mainMenu, ui::MainMenuButtonColor);
    buttons.help = ui::placeControl<QPushButton>(parent, "cmdHELP", QStringLiteral("HELP"), 3600,
                                                 6240, 1800, 480);
    ui::setBackColor(*buttons.help, ui::HelpButtonColor);
    buttons.exit = ui::placeControl<QPushButton>(parent, exitName, QStringLiteral("EXIT"), 6000,
                                                 6240, 1800, 480);
    ui::setBackColor(*buttons.exit, ui::ExitButtonColor);
    return buttons;
}

SizeGrid placeSizeGrid(QWidget* form, const SizeGridDesign& design) {
    // The steps equal the box size used below, 840 across and 360 down, so a change to either must
    // be made to both: 1560 + 840 is the second column's 2400.
    static const double kColumnLefts[] = {1560, 2400, 3240, 4080};
    static const double kRowTops[] = {720, 1080, 1440, 1800, 2160, 2520};
    ui::placeControl<QLabel>(form, "Label1", QStringLiteral("Confidence Level"), 2280, 120, 1935,
                             design.labelHeight);
    static const char* const kColumnLabels[] = {"Label2", "Label3", "Label4", "Label5"};
    static const char* const kColumnCaptions[] = {"80%", "90%", "95%", "99%"};
    static const double kLabelLefts[] = {1920, 2640, 3480, 4320};
    for (std::size_t c = 0; c < 4; ++c) {
        ui::placeControl<QLabel>(form, kColumnLabels[c], QString::fromLatin1(kColumnCaptions[c]),
                                 kLabelLefts[c], 480, 495, design.labelHeight);
    }
    ui::placeCaption(form, QString::fromLatin1(design.precisionLabelName),
                     QStringLiteral(" Sample Precision"), 120, 1560, 855, 495);
    static const char* const kRowLabels[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    static const char* const kRowCaptions[] = {"1%", "2%", "5%", "10%", "15%"};
    // The two-digit captions start 120 twips further left than the one-digit ones. Each label sits
    // 120 below its row's top, and Label11 follows suit at 2520 + 120 = 2640.
    for (std::size_t r = 0; r < 5; ++r) {
        ui::placeControl<QLabel>(form, kRowLabels[r], QString::fromLatin1(kRowCaptions[r]),
                                 r < 3 ? 1200 : 1080, kRowTops[r] + 120, design.rowLabelWidths[r],
                                 design.labelHeight);
    }
    SizeGrid grid;
    grid.Label11 = ui::placeControl<QLabel>(form, "Label11", design.otherCaption, 1080, 2640, 615,
                                            design.labelHeight);
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            // Row comes before column, both counted from 1: the last box, r = 5 and c = 3, is
            // named txt64.
            const QByteArray name = QStringLiteral("txt%1%2").arg(r + 1).arg(c + 1).toLatin1();
            // The designed 855 by 375 twips (one cell 495 high) overlap the next cells: the
            // cells abut instead, so that none hides part of another.
            grid.cells[r][c] = ui::placeControl<QLineEdit>(form, name.constData(), kColumnLefts[c],
                                                           kRowTops[r], 840, 360);
            grid.cells[r][c]->setAlignment(Qt::AlignRight);
        }
    }
    return grid;
}

// The widths are fixed at 975, 975, 1575 and 1215 in the order of lefts, so the caller must space
// the lefts to suit: "Previous Screen" placed at 2400 reaches 3975.
OutputFormButtons placeOutputFormButtons(QWidget* parent, double top,
                                         const std::array<double, 4>& lefts) {
    OutputFormButtons buttons;
    buttons.cmdHELP = ui::placeControl<QPushButton>(parent, "cmdHELP", QStringLiteral("HELP"),
                                                    lefts[0], top, 975, 375);
    ui::setBackColor(*buttons.cmdHELP, ui::HelpButtonColor);
    buttons.cmdExit = ui::placeControl<QPushButton>(parent, "cmdExit", QStringLiteral("EXIT"),
                                                    lefts[1], top, 975, 375);
    ui::setBackColor(*buttons.cmdExit, ui::ExitButtonColor);
    buttons.cmdBack = ui::placeControl<QPushButton>(
        parent, "cmdBack", QStringLiteral("Previous Screen"), lefts[2], top, 1575, 375);
    ui::setBackColor(*buttons.cmdBack, ui::PreviousButtonColor);
    buttons.Command1 = ui::placeControl<QPushButton>(
        parent, "Command1", QStringLiteral("Main Menu"), lefts[3], top, 1215, 375);
    ui::setBackColor(*buttons.Command1, ui::MainMenuButtonColor);
    return buttons;
}

// Index 5 is the sixth row, the only one that is ever hidden here.
void setOtherRowVisible(const SizeGrid& grid, bool visible) {
    grid.Label11->setVisible(visible);
    for (QLineEdit* box : grid.cells[5]) {
        box->setVisible(visible);
    }
}

// The shift depends on the value, not on the number of characters: "12.5" gives 1080 - 9.5 * 5 =
// 1032.5 twips, while "0.5" gives 1092.5, a little to the right. Texts of one or two characters
// leave the label where it stands, and a text that cannot be read as a number counts as 0.
void showOtherPrecision(const SizeGrid& grid, const std::string& text) {
    if (text.size() > 2) {
        const double value = datasources::parseNumericText(text).value_or(0.0);
        grid.Label11->move(ui::twipsToPixels(1080 - (value - 3) * 5), grid.Label11->y());
    }
    grid.Label11->setText(QString::fromStdString(text) + QStringLiteral("%"));
}

// Empties the "Other" row's boxes too, even while they are hidden; the headings keep their texts.
void clearSizeGrid(const SizeGrid& grid) {
    for (const auto& row : grid.cells) {
        for (QLineEdit* box : row) {
            box->clear();
        }
    }
}

} // namespace tolvane::samplesize::forms
