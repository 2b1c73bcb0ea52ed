// On forms of each family, a cancelled printer dialog behind an output option leaves the
// output chosen before, so that the run that follows never starts on a printer the user
// turned down.
#include "support/forms/form_test.h"

#include "platform/ui/form_registry.h"

#include <QRadioButton>

namespace tolvane::testsupport {
namespace {

class OutputChoiceFormsTest : public FormTest {};

TEST_F(OutputChoiceFormsTest, ACancelledPrinterDialogKeepsTheOutputChosenBefore) {
    struct Case {
        QString form;
        QString printer;
        QString screen;
    };
    const Case cases[] = {
        {QStringLiteral("frmVarSRS"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
        {QStringLiteral("frmAttrSRS"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
        {QStringLiteral("frmVarSampleSize"), QStringLiteral("optOutPrinter"),
         QStringLiteral("optOutScreen")},
        {QStringLiteral("frmRHCoutput"), QStringLiteral("optPrinter"), QStringLiteral("optScreen")},
    };
    std::size_t asked = 0;
    for (const Case& c : cases) {
        ui::TolvaneForm* form = ui::forms::find(c.form);
        ASSERT_NE(form, nullptr) << c.form.toStdString();
        ui::forms::show(*form);
        auto& screen = control<QRadioButton>(*form, c.screen);
        auto& printer = control<QRadioButton>(*form, c.printer);
        ASSERT_TRUE(screen.isChecked()) << c.form.toStdString();
        // Chosen as a click does (the frame may wait hidden for a later step).
        answerNextPrinterDialog(false);
        printer.setChecked(true);
        EXPECT_EQ(printerDialogs().size(), ++asked) << c.form.toStdString();
        EXPECT_TRUE(screen.isChecked()) << c.form.toStdString();
        EXPECT_FALSE(printer.isChecked()) << c.form.toStdString();

        answerNextPrinterDialog(true);
        printer.setChecked(true);
        EXPECT_EQ(printerDialogs().size(), ++asked) << c.form.toStdString();
        EXPECT_TRUE(printer.isChecked()) << c.form.toStdString();
        ui::forms::hide(*form);
    }
}

} // namespace
} // namespace tolvane::testsupport
