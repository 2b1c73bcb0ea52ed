// Pictures of the screens a user reads, for looking at them by eye: written only when
// TOLVANE_SCREENSHOTS names a folder, and best taken under a real X server, e.g.
//   xvfb-run -a env QT_QPA_PLATFORM=xcb TOLVANE_SCREENSHOTS=/tmp/shots
//       build/tests/tolvane_ui_tests --gtest_filter='Screenshots.*'
#include "support/forms/form_test.h"
#include "support/forms/list_results_forms.h"

#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutRHCsample.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

namespace tolvane::testsupport {
namespace {

class Screenshots : public FormTest {
protected:
    void SetUp() override {
        folder_ = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
        if (folder_.isEmpty()) {
            GTEST_SKIP() << "TOLVANE_SCREENSHOTS names no folder";
        }
        FormTest::SetUp();
        QDir().mkpath(folder_);
    }

    void save(QWidget& form, const QString& name) {
        QCoreApplication::processEvents();
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(form.grab().save(path)) << path.toStdString();
    }

    // A form shown as it first appears.
    void saveShown(const QString& formName) {
        ui::TolvaneForm* form = ui::forms::find(formName);
        ASSERT_NE(form, nullptr) << formName.toStdString();
        ui::forms::show(*form);
        save(*form, formName);
    }

    QString folder_;
    QTemporaryDir data_;
};

TEST_F(Screenshots, ListResults) {
    save(showRhcResults(data_.path(), true), QStringLiteral("frmOutRHCsample-primary"));
    save(showRhcResults(data_.path(), false), QStringLiteral("frmOutRHCsample-secondary"));
    save(showVariableMultistageResults(6), QStringLiteral("frmOutVarStratMulti"));
    save(showAttributeMultistageResults(), QStringLiteral("frmOutAttrStratMulti"));
}

TEST_F(Screenshots, ResultsHeadings) {
    for (const char* name : {"frmOutVarStrat", "frmOutVarSRS", "frmOutTwo", "frmOutVar3Stage"}) {
        saveShown(QString::fromLatin1(name));
    }
}

TEST_F(Screenshots, SetsAndFramesForms) {
    for (const char* name :
         {"frmTwoStage", "frmThreeStage", "frmFourStage", "frmFrameOne", "frmFrameTwo",
          "frmSingleStage", "frmTwoStageOld", "frmFourStageOld", "frmFrameOneOld"}) {
        saveShown(QString::fromLatin1(name));
    }
    // The single-stage form with an output file ticked: "File Name(s)" and its hint shown.
    ui::TolvaneForm* single = ui::forms::find(QStringLiteral("frmSingleStage"));
    ASSERT_NE(single, nullptr);
    single->findChild<QCheckBox*>(QStringLiteral("chkDisk"))->click();
    save(*single, QStringLiteral("frmSingleStage-ticked"));
}

} // namespace
} // namespace tolvane::testsupport
