// The unit field-name entry, opened from the form registry: generic names, typed names stepped
// through with Next and Previous, and OK.
#include "datasources/forms/frmPU3Access.h"
#include "state/program_state.h"
#include "support/forms/form_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace tolvane;
using datasources::forms::frmPU3Access;
using testsupport::FormTest;

class UnitFieldNames : public FormTest {
protected:
    frmPU3Access& dialog() { return ui::forms::get<frmPU3Access>(); }

    std::vector<std::string> names() {
        const auto& all = state::programState().PUFieldName;
        return {all.begin() + 1, all.begin() + 7};
    }

    // Types a name into the box as the user does: the box has the focus while typing and loses
    // it to the button clicked next (headless clicks move no focus, so leave() does).
    void typeName(const QString& name) {
        focus(*dialog().txtName);
        dialog().txtName->clear();
        type(*dialog().txtName, name);
        leave(*dialog().txtName);
    }
};

// A stand-in for the RHC two-stage appraisal form that OK returns to.
class TwoStageStandIn : public ui::TolvaneForm {};

TEST_F(UnitFieldNames, GenericNamesAreFieldOneToSix) {
    ui::forms::show(dialog());
    auto& d = dialog();
    EXPECT_FALSE(d.optfirst->isChecked());
    EXPECT_FALSE(d.optsecond->isChecked());
    EXPECT_FALSE(d.cmdOK->isVisible());
    click(*d.optfirst);
    EXPECT_EQ(names(), (std::vector<std::string>{"Field1", "Field2", "Field3", "Field4", "Field5",
                                                 "Field6"}));
    EXPECT_TRUE(d.cmdOK->isVisible());
    EXPECT_FALSE(d.txtName->isVisible());
    click(*d.cmdOK);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(UnitFieldNames, TypedNamesAreSteppedThroughAndKept) {
    ui::forms::show(dialog());
    auto& d = dialog();
    click(*d.optfirst);
    click(*d.optsecond); // typed names: the generic ones are emptied
    EXPECT_EQ(names(), std::vector<std::string>(6));
    EXPECT_FALSE(d.cmdOK->isVisible());
    EXPECT_TRUE(d.txtName->isVisible());

    typeName("PU ID");
    click(*d.cmdnext);
    EXPECT_EQ(d.lblname->text(), "Field name for second field");
    typeName("SU Count");
    click(*d.cmdprevious);
    EXPECT_EQ(d.lblname->text(), "Field name for first field");
    EXPECT_EQ(d.txtName->text(), "PU ID");
    click(*d.cmdprevious); // nothing before the first field
    EXPECT_EQ(d.CurrentFieldNumber, 1);
    click(*d.cmdnext);
    EXPECT_EQ(d.txtName->text(), "SU Count");

    for (const char* name : {"Size", "Examined", "Audited"}) {
        click(*d.cmdnext);
        typeName(QString::fromLatin1(name));
    }
    click(*d.cmdnext);
    EXPECT_EQ(d.CurrentFieldNumber, 6);
    EXPECT_FALSE(d.cmdOK->isVisible());
    typeName("Difference"); // a key on the sixth field offers OK
    EXPECT_TRUE(d.cmdOK->isVisible());
    click(*d.cmdnext); // nothing after the sixth field
    EXPECT_EQ(d.CurrentFieldNumber, 6);

    // Back to the fourth field: OK is refused; on the fifth it is accepted.
    click(*d.cmdprevious);
    click(*d.cmdprevious);
    click(*d.cmdOK);
    EXPECT_EQ(messageTexts(), QStringList{"Enter the field names for all five fields."});
    EXPECT_TRUE(d.isVisible());
    click(*d.cmdnext);
    click(*d.cmdOK);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(names(), (std::vector<std::string>{"PU ID", "SU Count", "Size", "Examined", "Audited",
                                                 "Difference"}));
}

TEST_F(UnitFieldNames, OkReturnsToTheTwoStageAppraisal) {
    ui::forms::overrideForTests(QStringLiteral("frmVarRHC2Stage"), [] {
        auto* form = new TwoStageStandIn;
        form->setObjectName(QStringLiteral("frmVarRHC2Stage"));
        return form;
    });
    ui::forms::show(dialog());
    click(*dialog().optfirst);
    click(*dialog().cmdOK);
    ui::TolvaneForm* appraisal = ui::forms::loadedInstance(QStringLiteral("frmVarRHC2Stage"));
    ASSERT_NE(appraisal, nullptr);
    EXPECT_TRUE(appraisal->isVisible());
}

// Every new showing starts again from the first field with no name and no option chosen.
TEST_F(UnitFieldNames, ActivationStartsAgain) {
    ui::forms::show(dialog());
    click(*dialog().optfirst);
    click(*dialog().cmdOK);
    ui::forms::show(dialog());
    EXPECT_EQ(names(), std::vector<std::string>(6));
    EXPECT_FALSE(dialog().optfirst->isChecked());
    EXPECT_EQ(dialog().CurrentFieldNumber, 1);
}

} // namespace
