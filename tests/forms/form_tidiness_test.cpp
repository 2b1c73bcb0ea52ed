// What a form looks like beyond its captions fitting: on every registered form no caption
// touches the form's top or left edge, and the lines of a caption broken into lines start at the
// same place; the random-number generator forms draw in one face, and showing the controls that
// an output or a seed brings moves nothing else on the single-stage form.
#include "support/forms/form_test.h"

#include "platform/ui/designed_caption.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <string>
#include <vector>

namespace tolvane::testsupport {
namespace {

// What stands between a caption and the form's top or left edge, at the least (the forms'
// designs keep 120 twips, 8 pixels).
constexpr int kTopMargin = 4;
constexpr int kLeftMargin = 2;

std::vector<std::string> formNames() {
    std::vector<std::string> names;
    for (const QString& name : ui::forms::registeredNames()) {
        names.push_back(name.toStdString());
    }
    return names;
}

// The labels of a form that show a caption, its own (not those of windows it owns).
std::vector<QLabel*> captionLabels(QWidget& form) {
    std::vector<QLabel*> labels;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->window() == &form && !label->objectName().startsWith(QLatin1String("qt_")) &&
            !label->text().trimmed().isEmpty() && label->isVisibleTo(&form)) {
            labels.push_back(label);
        }
    }
    return labels;
}

// The lines a label draws, with their leading blanks.
QStringList drawnLines(const QLabel& label) {
    if (const auto* designed = qobject_cast<const ui::DesignedCaption*>(&label)) {
        return designed->shownText().split(QLatin1Char('\n'));
    }
    return label.text().split(QLatin1Char('\n'));
}

// How far the blanks before a line push it right.
int indentOf(const QString& line, const QFontMetrics& metrics) {
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == QLatin1Char(' ')) {
        ++blanks;
    }
    return metrics.horizontalAdvance(line.left(blanks));
}

class FormTidinessTest : public FormTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FormTidinessTest, CaptionsClearTheEdgesAndLinesStartTogether) {
    const QString name = QString::fromStdString(GetParam());
    ui::TolvaneForm* form = ui::forms::find(name);
    ASSERT_NE(form, nullptr);
    ui::forms::show(*form);
    QCoreApplication::processEvents();
    for (QLabel* label : captionLabels(*form)) {
        const std::string where = (name + QLatin1Char('.') + label->objectName()).toStdString();
        const QRect drawn = label->fontMetrics().boundingRect(
            label->contentsRect(),
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            drawnLines(*label).join(QLatin1Char('\n')));
        const int top = label->mapTo(form, drawn.topLeft()).y();
        EXPECT_GE(top, kTopMargin) << where << " touches the top edge of the form";
        const QStringList lines = drawnLines(*label);
        if (label->alignment() & Qt::AlignLeft) {
            for (const QString& line : lines) {
                const int left = label->mapTo(form, label->contentsRect().topLeft()).x() +
                                 indentOf(line, label->fontMetrics());
                EXPECT_GE(left, kLeftMargin) << where << ": \"" << line.toStdString()
                                             << "\" touches the left edge of the form";
            }
        }
        if (lines.size() > 1 && (label->alignment() & Qt::AlignLeft)) {
            for (const QString& line : lines) {
                EXPECT_EQ(indentOf(line, label->fontMetrics()),
                          indentOf(lines.first(), label->fontMetrics()))
                    << where << ": \"" << line.toStdString() << "\" starts elsewhere than \""
                    << lines.first().toStdString() << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredForm, FormTidinessTest, ::testing::ValuesIn(formNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

class GeneratorFormsTest : public FormTest {};

// The generator forms, current and earlier, draw every caption in the face of the
// single-stage form.
TEST_F(GeneratorFormsTest, DrawInOneFace) {
    const QFont face = QApplication::font();
    for (const char* name : {"frmSingleStage", "frmTwoStage", "frmThreeStage", "frmFourStage",
                             "frmFrameOne", "frmFrameTwo", "frmTwoStageOld", "frmThreeStageOld",
                             "frmFourStageOld", "frmFrameOneOld", "frmFrameTwoOld"}) {
        ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_"))) {
                continue;
            }
            EXPECT_EQ(control->font(), face)
                << name << "." << control->objectName().toStdString() << " is drawn in "
                << control->font().toString().toStdString();
        }
    }
}

// Ticking an output file, and choosing to type a seed, show their controls without moving any
// other control of the single-stage form or resizing it.
TEST_F(GeneratorFormsTest, SingleStageFormKeepsItsPlaces) {
    ui::TolvaneForm* form = ui::forms::find(QStringLiteral("frmSingleStage"));
    ASSERT_NE(form, nullptr);
    ui::forms::show(*form);
    QCoreApplication::processEvents();
    const auto places = [form]() {
        std::map<QString, QRect> at;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->objectName().isEmpty() && control->isVisibleTo(form)) {
                at[control->objectName()] =
                    QRect(control->mapTo(form, QPoint(0, 0)), control->size());
            }
        }
        return at;
    };
    const std::map<QString, QRect> before = places();
    const QSize sizeBefore = form->size();
    click(control<QCheckBox>(*form, QStringLiteral("chkDisk")));
    click(control<QRadioButton>(*form, QStringLiteral("optyes")));
    QCoreApplication::processEvents();
    ASSERT_TRUE(control<QPushButton>(*form, QStringLiteral("cmdFileNames")).isVisible());
    const std::map<QString, QRect> after = places();
    for (const auto& [name, place] : before) {
        ASSERT_TRUE(after.count(name) == 1) << name.toStdString();
        EXPECT_EQ(after.at(name), place) << name.toStdString() << " moved";
    }
    EXPECT_EQ(form->size(), sizeBefore);
}

} // namespace
} // namespace tolvane::testsupport
