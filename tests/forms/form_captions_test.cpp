// Every registered form, shown offscreen in the program's font, can be read: each caption of a
// label, button, option button, check box and frame fits inside its control (wrapped where the
// control wraps its text), a wrapped caption shows the lines its design meant, no control is
// lower than a line of its font, no two visible controls overlap (a frame and what it holds
// aside), and each named control lies inside its form and its container.
// The forms are taken from the form registry, so a form is checked as soon as it registers.
#include "support/forms/form_test.h"

#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/list_column_heading.h"
#include "platform/ui/wrapping_button.h"
#include "platform/ui/wrapping_option_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::testsupport {
namespace {

// A caption that needs more room than its control gives it.
struct Overflow {
    QString kind;
    QSize needed;
    QSize available;
};

QString describeSize(QSize size) {
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

// The rectangle a plain-text label lays its text out in (as QLabel does: contents, less the
// margin, less the indent on the side the text is aligned to).
QRect labelTextRect(const QLabel& label) {
    const int margin = label.margin();
    QRect rect = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft) {
            rect.setLeft(rect.left() + indent);
        } else if (align & Qt::AlignRight) {
            rect.setRight(rect.right() - indent);
        }
        if (align & Qt::AlignTop) {
            rect.setTop(rect.top() + indent);
        } else if (align & Qt::AlignBottom) {
            rect.setBottom(rect.bottom() - indent);
        }
    }
    return rect;
}

// The leading below the last line of a text is blank: a control may cut it off.
int blankLeading(const QFontMetrics& metrics) {
    return qMax(0, metrics.leading());
}

// The caption as the label draws it: a designed caption in its intended lines.
QString shownCaption(const QLabel& label) {
    if (const auto* designed = qobject_cast<const ui::DesignedCaption*>(&label)) {
        return designed->shownText();
    }
    return label.text();
}

bool isRichText(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

std::optional<Overflow> labelOverflow(const QLabel& label) {
    const QRect room = labelTextRect(label);
    QSize needed;
    if (isRichText(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap()) {
            document.setTextWidth(room.width());
        }
        needed = document.size().toSize();
    } else {
        // Measured from the top left, as QLabel measures, since centring rounds by a pixel.
        const int flags = (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        const QRect bounds = QRect(0, 0, room.width(), INT_MAX / 4);
        needed = label.fontMetrics().boundingRect(bounds, flags, shownCaption(label)).size();
        needed.rheight() -= blankLeading(label.fontMetrics());
    }
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return Overflow{QStringLiteral("label"), needed, room.size()};
    }
    return std::nullopt;
}

QStyleOptionButton buttonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->isDefault() || push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        if (push->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
    }
    return option;
}

QString buttonKind(const QAbstractButton& button) {
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return QStringLiteral("option button");
    }
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return QStringLiteral("check box");
    }
    return QStringLiteral("button");
}

// The rectangle a button's caption is drawn in: the style's contents rectangle, less the focus
// frame that a command button draws inside it.
QRect buttonRoom(const QAbstractButton& button) {
    const QStyleOptionButton option = buttonOption(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    }
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (contents == QStyle::SE_PushButtonContents) {
        const int frame =
            button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        room = room.adjusted(frame, frame, -frame, -frame);
    }
    return room;
}

bool wrapsItsCaption(const QAbstractButton& button) {
    return qobject_cast<const ui::WrappingButton*>(&button) != nullptr ||
           qobject_cast<const ui::WrappingOptionButton*>(&button) != nullptr;
}

// The caption of a button, option button or check box: one line in the style's contents
// rectangle, or wrapped at its width for a button that wraps its caption.
std::optional<Overflow> buttonOverflow(const QAbstractButton& button) {
    const QString kind = buttonKind(button);
    const QRect room = buttonRoom(button);
    int flags = Qt::TextShowMnemonic; // measured from the top left: centring rounds
    if (wrapsItsCaption(button)) {
        flags |= Qt::TextWordWrap;
    }
    const QRect bounds = QRect(0, 0, room.width(), INT_MAX / 4);
    QSize needed = button.fontMetrics().boundingRect(bounds, flags, button.text()).size();
    needed.rheight() -= blankLeading(button.fontMetrics());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return Overflow{kind, needed, room.size()};
    }
    return std::nullopt;
}

std::optional<Overflow> frameOverflow(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    const int textWidth = frame.fontMetrics().horizontalAdvance(frame.title());
    if (!frame.rect().contains(label) || label.width() < textWidth) {
        return Overflow{QStringLiteral("frame"),
                        QSize(qMax(textWidth, label.width()), label.height()), frame.size()};
    }
    return std::nullopt;
}

QString captionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    return {};
}

std::optional<Overflow> captionOverflow(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().isEmpty() ? std::nullopt : labelOverflow(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text().isEmpty() ? std::nullopt : buttonOverflow(*button);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title().isEmpty() ? std::nullopt : frameOverflow(*frame);
    }
    return std::nullopt;
}

// The lines a text is shown in when wrapped between words at `width` pixels (as a label or a
// wrapping button lays it out), each with its blanks collapsed.
QStringList shownLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).simplified();
        }
        layout.endLayout();
    }
    return lines;
}

// The lines a wrapped caption's design meant: a paragraph that fits is one line; one that does
// not was padded with runs of three or more blanks to end its lines there, so each run between
// words ends a line; where such a line cannot fit the width, the words flow between lines.
QStringList intendedLines(const QString& text, const QFont& font, int width) {
    static const QRegularExpression designedBreak(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (shownLines(paragraph, font, width).size() <= 1) {
            lines << paragraph.simplified();
            continue;
        }
        QStringList pieces;
        for (const QString& piece : paragraph.split(designedBreak)) {
            if (shownLines(piece, font, width).size() > 1) {
                pieces = shownLines(paragraph.simplified(), font, width);
                break;
            }
            pieces << piece.simplified();
        }
        lines << pieces;
    }
    return lines;
}

struct LineMismatch {
    QStringList shown;
    QStringList intended;
};

// A caption wrapped at its control's width whose lines are not the lines its design meant.
std::optional<LineMismatch> wrappedLinesMismatch(const QWidget& control) {
    QString text;
    QString shown;
    int width = 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->wordWrap() || isRichText(*label) ||
            qobject_cast<const ui::ListColumnHeading*>(label) != nullptr) {
            return std::nullopt;
        }
        text = label->text();
        shown = shownCaption(*label);
        width = labelTextRect(*label).width();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (!wrapsItsCaption(*button)) {
            return std::nullopt;
        }
        text = button->text();
        shown = text;
        width = buttonRoom(*button).width();
    } else {
        return std::nullopt;
    }
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    LineMismatch lines{shownLines(shown, control.font(), width),
                       intendedLines(text, control.font(), width)};
    if (lines.shown != lines.intended) {
        return lines;
    }
    return std::nullopt;
}

// The height a control needs to show one line of its font (and the whole indicator of a check
// box or an option button); 0 for a control that shows no text (a coloured panel, a frame).
int oneLineHeight(const QWidget& control) {
    const int line = control.fontMetrics().height();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text().isEmpty() ? 0 : line;
    }
    if (qobject_cast<const QCheckBox*>(&control) != nullptr ||
        qobject_cast<const QRadioButton*>(&control) != nullptr) {
        const bool check = qobject_cast<const QCheckBox*>(&control) != nullptr;
        const int indicator = control.style()->pixelMetric(
            check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, nullptr,
            &control);
        return qMax(line, indicator);
    }
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr ||
        qobject_cast<const QLineEdit*>(&control) != nullptr ||
        qobject_cast<const QComboBox*>(&control) != nullptr) {
        return line;
    }
    return 0;
}

// What a control draws, in its own coordinates: a label without a background of its own draws
// only its text; a check box or an option button its indicator and its caption; any other
// control its whole rectangle.  Empty when it draws nothing.
QRect drawnRect(const QWidget& control) {
    if (const auto* heading = qobject_cast<const ui::ListColumnHeading*>(&control)) {
        if (heading->autoFillBackground()) {
            return heading->rect();
        }
        QRect drawn;
        for (const QRect& piece : heading->pieceRects()) {
            drawn |= piece;
        }
        return drawn & heading->rect();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->autoFillBackground() || label->frameWidth() > 0) {
            return label->rect();
        }
        if (label->text().trimmed().isEmpty() && label->pixmap().isNull()) {
            return {};
        }
        if (isRichText(*label) || !label->pixmap().isNull()) {
            return label->rect();
        }
        const int flags = static_cast<int>(label->alignment()) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
        const QString shown = shownCaption(*label);
        QRect drawn = label->fontMetrics().boundingRect(labelTextRect(*label), flags, shown);
        // Blanks that only indent or pad the caption draw nothing.
        const QString trimmed = shown.trimmed();
        if (!label->wordWrap() && !shown.contains(QLatin1Char('\n'))) {
            const int before =
                label->fontMetrics().horizontalAdvance(shown.left(shown.indexOf(trimmed)));
            const int width = label->fontMetrics().horizontalAdvance(trimmed);
            drawn.setLeft(drawn.left() + before);
            drawn.setWidth(width);
        }
        return drawn & label->rect();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
        if (check || qobject_cast<const QRadioButton*>(button) != nullptr) {
            const QStyleOptionButton option = buttonOption(*button);
            const QRect indicator = button->style()->subElementRect(
                check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
                button);
            const QRect room = buttonRoom(*button);
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic |
                              (wrapsItsCaption(*button) ? Qt::TextWordWrap : 0);
            return (indicator | button->fontMetrics().boundingRect(room, flags, button->text())) &
                   button->rect();
        }
    }
    return control.rect();
}

// A control that other controls stand on, as the designs place them: a frame, a coloured label
// (a panel, its caption at its top) or a picture.  What it holds may cover all of it but its
// caption.
bool holdsOthers(const QWidget& control) {
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        return true;
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label != nullptr && (label->autoFillBackground() || !label->pixmap().isNull());
}

// The caption of a control that holds others, in its own coordinates (empty when it has none).
QRect holderCaptionRect(const QWidget& holder) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&holder)) {
        if (frame->title().isEmpty()) {
            return {};
        }
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, frame);
    }
    const auto* label = qobject_cast<const QLabel*>(&holder);
    if (label == nullptr || label->text().trimmed().isEmpty() || !label->pixmap().isNull()) {
        return {};
    }
    const int flags = static_cast<int>(label->alignment()) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    return label->fontMetrics().boundingRect(labelTextRect(*label), flags, shownCaption(*label)) &
           label->rect();
}

// The controls of a form: its named widgets (Qt's own parts are named "qt_..." or not at all),
// those of any other window it owns left out.
std::vector<QWidget*> namedControls(QWidget& form) {
    std::vector<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (child->window() != &form || child->objectName().isEmpty() ||
            child->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        controls.push_back(child);
    }
    return controls;
}

// A hidden control that a layout places gets its geometry only when it is shown.
bool placedByHiddenLayout(const QWidget& control) {
    if (control.isVisible()) {
        return false;
    }
    const QWidget* parent = control.parentWidget();
    for (const QLayout* layout : parent->findChildren<QLayout*>()) {
        if (layout->indexOf(&control) >= 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> formNames() {
    std::vector<std::string> names;
    for (const QString& name : ui::forms::registeredNames()) {
        names.push_back(name.toStdString());
    }
    return names;
}

class FormCaptionsTest : public FormTest, public ::testing::WithParamInterface<std::string> {};

TEST(FormsFont, IsTheDesignSansAtEightPoints) {
    const QFont font = QApplication::font();
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(ui::FormsFontFamily))
        << "the forms' font is not installed (Debian package fonts-wine)";
    EXPECT_EQ(font.pointSize(), ui::FormsFontPointSize);
}

// The checks themselves catch what was seen on screen: a title padded with blanks for another
// font and wrapped by a plain label in bold, a check box 13 pixels high, two boxes a pixel into
// each other.
TEST(FormChecks, CatchWhatWasSeenOnScreen) {
    QWidget form;
    form.resize(600, 300);
    QLabel title(QStringLiteral("Windows TOLVANE                Statistical Software          "
                                "Stratified Variable Appraisal"),
                 &form);
    title.setWordWrap(true);
    QFont bold = title.font();
    bold.setBold(true);
    title.setFont(bold);
    title.setGeometry(144, 0, 321, 49);
    ASSERT_TRUE(wrappedLinesMismatch(title).has_value());
    EXPECT_EQ(
        wrappedLinesMismatch(title)->intended,
        (QStringList{"Windows TOLVANE", "Statistical Software", "Stratified Variable Appraisal"}));

    QCheckBox check(QStringLiteral("Printer"), &form);
    check.setGeometry(16, 100, 73, 13);
    EXPECT_LT(check.height(), oneLineHeight(check));

    QLineEdit upper(&form);
    QLineEdit lower(&form);
    upper.setGeometry(104, 48, 57, 25);
    lower.setGeometry(104, 72, 57, 25);
    EXPECT_TRUE(drawnRect(upper)
                    .translated(upper.pos())
                    .intersects(drawnRect(lower).translated(lower.pos())));
}

TEST_P(FormCaptionsTest, EveryCaptionFitsItsControlAndEveryControlItsForm) {
    const QString name = QString::fromStdString(GetParam());
    ui::TolvaneForm* form = ui::forms::find(name);
    ASSERT_NE(form, nullptr) << name.toStdString();
    ui::forms::show(*form);
    QCoreApplication::processEvents();
    // A frame hidden until a later step lays its options out when it is shown: lay it out now.
    for (QLayout* layout : form->findChildren<QLayout*>()) {
        QWidget* owner = layout->parentWidget();
        if (owner != nullptr && owner->layout() == layout) { // a widget's own, not a nested one
            QRect room = owner->contentsRect();
            if (const QWidget* bar = layout->menuBar()) {
                room.setTop(room.top() + bar->height()); // the layout keeps the menu bar above
            }
            layout->setGeometry(room);
        }
    }

    for (QWidget* control : namedControls(*form)) {
        if (placedByHiddenLayout(*control)) {
            continue;
        }
        const QString where = name + QLatin1Char('.') + control->objectName();
        const QRect inForm(control->mapTo(form, QPoint(0, 0)), control->size());
        // Where a control stands is checked while it shows (some wait beyond the form's edge
        // until the form widens for them); its caption is checked in any case.
        if (control->isVisibleTo(form) && !form->rect().contains(inForm)) {
            ADD_FAILURE() << where.toStdString() << " lies outside its form: control at ("
                          << inForm.x() << "," << inForm.y() << ") size "
                          << describeSize(inForm.size()).toStdString() << ", form "
                          << describeSize(form->size()).toStdString();
        }
        QWidget* container = control->parentWidget();
        if (container != form && control->isVisibleTo(form) &&
            !container->rect().contains(control->geometry())) {
            ADD_FAILURE() << where.toStdString() << " lies outside its container "
                          << container->objectName().toStdString();
        }
        if (const std::optional<Overflow> overflow = captionOverflow(*control)) {
            ADD_FAILURE() << where.toStdString() << " (" << overflow->kind.toStdString()
                          << ") caption \"" << captionOf(*control).toStdString() << "\" needs "
                          << describeSize(overflow->needed).toStdString() << " px, has "
                          << describeSize(overflow->available).toStdString() << " px";
        }
        if (const std::optional<LineMismatch> lines = wrappedLinesMismatch(*control)) {
            ADD_FAILURE() << where.toStdString() << " shows the lines \""
                          << lines->shown.join(QStringLiteral(" / ")).toStdString()
                          << "\", meant \""
                          << lines->intended.join(QStringLiteral(" / ")).toStdString() << "\"";
        }
        if (control->isVisibleTo(form) && control->height() < oneLineHeight(*control)) {
            ADD_FAILURE() << where.toStdString() << " is " << control->height()
                          << " px high, lower than a line of its font (" << oneLineHeight(*control)
                          << " px)";
        }
    }

    // No two visible controls overlap where they draw, but for a frame, a panel or a picture
    // and what stands on it.
    std::vector<QWidget*> shown;
    for (QWidget* control : namedControls(*form)) {
        if (control->isVisibleTo(form) && !placedByHiddenLayout(*control)) {
            shown.push_back(control);
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) {
                continue;
            }
            const QPoint atA = a->mapTo(form, QPoint(0, 0));
            const QPoint atB = b->mapTo(form, QPoint(0, 0));
            QRect ra = drawnRect(*a).translated(atA);
            QRect rb = drawnRect(*b).translated(atB);
            // What stands wholly on a frame, panel or picture may cover it, not its caption.
            if (holdsOthers(*a) && QRect(atA, a->size()).contains(QRect(atB, b->size()))) {
                ra = holderCaptionRect(*a).translated(atA);
            } else if (holdsOthers(*b) && QRect(atB, b->size()).contains(QRect(atA, a->size()))) {
                rb = holderCaptionRect(*b).translated(atB);
            }
            if (ra.isEmpty() || rb.isEmpty() || !ra.intersects(rb)) {
                continue;
            }
            const QRect both = ra.intersected(rb);
            ADD_FAILURE() << name.toStdString() << ": " << a->objectName().toStdString() << " and "
                          << b->objectName().toStdString() << " overlap by "
                          << describeSize(both.size()).toStdString() << " px at (" << both.x()
                          << "," << both.y() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredForm, FormCaptionsTest, ::testing::ValuesIn(formNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace tolvane::testsupport
