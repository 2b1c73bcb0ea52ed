// Every results form shows the audit name its input form took whole: for each pair of input form
// and results form, the longest name the input form's box takes by typing (40 characters where
// the box stops there; the same 40 where it takes any length, the length every other audit name
// box keeps to) fits in the results form's box without scrolling, on the page that shows it.
#include "support/forms/form_test.h"

#include "platform/basic/key_filters.h"
#include "platform/ui/form_registry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <string>
#include <vector>

namespace tolvane::testsupport {
namespace {

// An audit title as users type them: capitals, words and a year, wider than mixed case.
const QString kTitle = QStringLiteral("DISTRICT OFFICE VOUCHERS AND TRAVEL 2007 REVIEW OF CLAIMS "
                                      "FOR THE YEAR ENDED JUNE 30");

// Typed into a box that takes any length, to find that it does.
constexpr int kProbeLength = 60;

struct NamePair {
    const char* input;      // the input form
    const char* inputBox;   // its audit name box
    const char* results;    // the results form
    const char* resultsBox; // the box that shows the name
    const char* page = "";  // a button that brings up the page showing the name, if any
};

std::string nameOf(const NamePair& pair) {
    return std::string(pair.input) + "_to_" + pair.results;
}

const std::vector<NamePair>& pairs() {
    static const std::vector<NamePair> all = {
        {"frmSingleStage", "txtauditname", "frmOutOne", "txtName"},
        {"frmTwoStage", "txtauditname", "frmOutTwo", "txtName"},
        {"frmThreeStage", "txtauditname", "frmOutThree", "txtName"},
        {"frmFourStage", "txtauditname", "frmOutFour", "txtName"},
        {"frmTwoStageOld", "txtauditname", "frmOutTwo", "txtName"},
        {"frmThreeStageOld", "txtauditname", "frmOutThree", "txtName"},
        {"frmFourStageOld", "txtauditname", "frmOutFour", "txtName"},
        {"frmFrameOne", "txtauditname", "frmOutFrameOne", "txtName"},
        {"frmFrameTwo", "txtauditname", "frmOutFrameTwo", "txtName"},
        {"frmFrameOneOld", "txtauditname", "frmOutFrameOne", "txtName"},
        {"frmFrameTwoOld", "txtauditname", "frmOutFrameTwo", "txtName"},
        {"frmAttrSRS", "txtNameofAudit", "frmOutAttrAppr", "txtauditname"},
        {"frmAttrStrat", "txtauditname", "frmOutStratAppr", "txtauditname"},
        {"frmAttrStrat", "txtauditname", "frmOutAttrStrat", "txtauditname"},
        {"frmAttrTwoStage", "txtauditname", "frmOutAttrTwoStage", "txtauditname"},
        {"frmAttrThreeStage", "txtauditname", "frmOutAttrThreeStage", "txtauditname"},
        {"frmAttrRHC2Stage", "txtauditname", "frmOutAttrRHC2Stage", "txtauditname"},
        {"frmAttrRHC3Stage", "txtauditname", "frmOutAttrRHC3Stage", "txtauditname"},
        {"frmAttrStratCluster", "txtauditname", "frmOutAttrStratCluster", "txtauditname"},
        {"frmAttrStratMulti", "txtauditname", "frmOutAttrStratMulti", "txtauditname"},
        {"frmVarSRS", "txtauditname", "frmOutVarSRS", "txtauditname"},
        {"frmRatioSingle", "txtauditname", "frmOutRatioSingle", "txtAuditName"},
        {"frmUnknownUniv", "txtauditname", "frmOutUnknownUniv", "txtauditname"},
        {"frmVarStrat", "txtauditname", "frmOutVarStrat", "txtauditname"},
        {"frmVarPostStrat", "txtauditname", "frmOutVarPostStrat", "txtauditname"},
        {"frmVar2Stage", "txtauditname", "frmOutVar2Stage", "txtauditname"},
        {"frmVar3Stage", "txtauditname", "frmOutVar3Stage", "txtPUid", "cmdoverall"},
        {"frmVarRHC2Stage", "txtauditname", "frmOutVarRHC2Stage", "txtauditname"},
        {"frmVarRHC3Stage", "txtauditname", "frmOutVarRHC3Stage", "txtPUid", "cmdoverall"},
        {"frmVarStrClus", "txtauditname", "frmOutVarStrClus", "txtauditname"},
        {"frmVarStratMulti", "txtauditname", "frmOutVarStratMulti", "txtauditname"},
    };
    return all;
}

// The width a line edit draws its text in: its frame, its text margins and the two pixels it
// keeps at each side of the text, and a pixel for the cursor, taken off.
int textRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    constexpr int kSideMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * kSideMargin - 1;
}

class AuditNameWidthTest : public FormTest, public ::testing::WithParamInterface<NamePair> {
protected:
    // The longest name the input form's box takes by typing.
    QString longestTypedName(const NamePair& pair) {
        ui::TolvaneForm* form = ui::forms::find(QString::fromLatin1(pair.input));
        EXPECT_NE(form, nullptr) << pair.input;
        if (form == nullptr) {
            return {};
        }
        ui::forms::show(*form);
        QCoreApplication::processEvents();
        auto& box = control<QLineEdit>(*form, QString::fromLatin1(pair.inputBox));
        box.setFocus();
        type(box, kTitle.left(kProbeLength));
        const qsizetype taken = box.text().size();
        if (taken >= kProbeLength) {
            return kTitle.left(static_cast<qsizetype>(platform::AuditNameMaxLength));
        }
        return kTitle.left(taken);
    }
};

TEST_P(AuditNameWidthTest, ResultsBoxShowsTheLongestTypedNameWhole) {
    const NamePair& pair = GetParam();
    const QString name = longestTypedName(pair);
    ASSERT_GE(name.size(), 1) << pair.input << " took no audit name";

    ui::TolvaneForm* results = ui::forms::find(QString::fromLatin1(pair.results));
    ASSERT_NE(results, nullptr) << pair.results;
    ui::forms::show(*results);
    QCoreApplication::processEvents();
    if (*pair.page != '\0') {
        click(control<QPushButton>(*results, QString::fromLatin1(pair.page)));
    }
    auto& box = control<QLineEdit>(*results, QString::fromLatin1(pair.resultsBox));
    box.setText(name);
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.isVisible()) << pair.results << "." << pair.resultsBox << " is hidden";
    const int needed = box.fontMetrics().horizontalAdvance(name);
    EXPECT_LE(needed, textRoom(box))
        << pair.results << "." << pair.resultsBox << " (" << box.width()
        << " px wide) cannot show the " << name.size() << "-character name \"" << name.toStdString()
        << "\" that " << pair.input << " takes (" << needed << " px)";
    // Nor does the box reach past the form's right edge.
    EXPECT_LE(box.mapTo(results, QPoint(box.width(), 0)).x(), results->width())
        << pair.results << "." << pair.resultsBox << " runs past the form's edge";
}

INSTANTIATE_TEST_SUITE_P(EveryResultsForm, AuditNameWidthTest, ::testing::ValuesIn(pairs()),
                         [](const ::testing::TestParamInfo<NamePair>& info) {
                             return nameOf(info.param);
                         });

} // namespace
} // namespace tolvane::testsupport
