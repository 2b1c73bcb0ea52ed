// Every registered form, shown offscreen in the program's font, can be read: each caption of a
// label, button, option button, check box and frame fits inside its control (wrapped where the
// control wraps its text), and each named control lies inside its form and its container.
// The forms are taken from the form registry, so a form is checked as soon as it registers.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/forms_font.h"
#include "platform/ui/wrapping_button.h"
#include "platform/ui/wrapping_option_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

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
        needed = label.fontMetrics().boundingRect(bounds, flags, label.text()).size();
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

// The caption of a button, option button or check box: one line in the style's contents
// rectangle, or wrapped at its width for a button that wraps its caption.
std::optional<Overflow> buttonOverflow(const QAbstractButton& button) {
    const QStyleOptionButton option = buttonOption(button);
    QString kind = QStringLiteral("button");
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        kind = QStringLiteral("option button");
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        kind = QStringLiteral("check box");
        contents = QStyle::SE_CheckBoxContents;
    }
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (contents == QStyle::SE_PushButtonContents) {
        // The focus frame is drawn inside the contents: the caption keeps clear of it.
        const int frame =
            button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
        room = room.adjusted(frame, frame, -frame, -frame);
    }
    int flags = Qt::TextShowMnemonic; // measured from the top left: centring rounds
    if (qobject_cast<const ui::WrappingButton*>(&button) != nullptr ||
        qobject_cast<const ui::WrappingOptionButton*>(&button) != nullptr) {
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

TEST_P(FormCaptionsTest, EveryCaptionFitsItsControlAndEveryControlItsForm) {
    const QString name = QString::fromStdString(GetParam());
    ui::TolvaneForm* form = ui::forms::find(name);
    ASSERT_NE(form, nullptr) << name.toStdString();
    ui::forms::show(*form);
    QCoreApplication::processEvents();
    // A frame hidden until a later step lays its options out when it is shown: lay it out now.
    for (QLayout* layout : form->findChildren<QLayout*>()) {
        if (QWidget* owner = layout->parentWidget()) {
            layout->setGeometry(owner->contentsRect());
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
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredForm, FormCaptionsTest, ::testing::ValuesIn(formNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
} // namespace tolvane::testsupport
