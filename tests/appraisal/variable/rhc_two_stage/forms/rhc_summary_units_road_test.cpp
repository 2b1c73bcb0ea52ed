// The RHC two-stage appraisal through its real forms, its primary-unit file the selection's
// summary saved from the workbook as Tab-separated text, under the workbook's row of headings,
// with unit names that end in numbers ("Ward 70", "Ward 12").  Unchanged, the file is refused at
// its first unit line; completed with each unit's number of secondary units in the sample, it
// gives the estimate of the units' own universes.
#include "appraisal/variable/rhc_two_stage/forms/frmInputPURHCOK.h"
#include "appraisal/variable/rhc_two_stage/forms/frmInputRHCOK.h"
#include "appraisal/variable/rhc_two_stage/forms/frmOutVarRHC2Stage.h"
#include "appraisal/variable/rhc_two_stage/forms/frmVarRHC2Stage.h"
#include "datasources/forms/frmInputFileRHC23Stage.h"
#include "support/forms/data_dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmInputPURHCOK;
using appraisal::variable::forms::frmInputRHCOK;
using appraisal::variable::forms::frmOutVarRHC2Stage;
using appraisal::variable::forms::frmVarRHC2Stage;
using datasources::forms::frmInputFileRHC23Stage;

const char* const kHeadings =
    "Primary Unit ID\tSecondary Universe\tPrimary Unit Size\tGroup Size\tUnits in Group\n";

class RhcSummaryUnitsRoad : public testsupport::DataDialogTest {
protected:
    QString written(const QString& name, const QByteArray& text) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // The two units' items and `units` given through the forms, then CONTINUE; where the units
    // are read, the data's layout and both summary screens are answered.
    void runWith(const QByteArray& units, bool unitsRead) {
        auto& form = openFromMenu<frmVarRHC2Stage>("mnuvarRHC2stage");
        type(*form.txtauditname, "WARDS");
        type(*form.txtprimsamp, "2");
        click(*form.cmdspecify);
        auto& info = ui::forms::get<frmInputFileRHC23Stage>();
        // Ward 70's two items, then Ward 12's three: item, examined, audited.
        answerNextFileDialog(
            written("items.txt", "1 100 90\n2 50 50\n3 10 10\n4 20 20\n5 30 25\n"));
        click(*info.Command1);
        answerNextFileDialog(written("units.txt", units));
        click(*info.cmdpuread);
        click(*form.optexamaud);
        answerNextFileDialog(folder.filePath("report.txt"));
        click(*form.optDisk);
        if (unitsRead) {
            answerTextLayout({"Data File for Two-Stage Variable RHC Appraisal", "3", "2", "3"});
            onNextModal("frmInputRHCOK", [this](ui::TolvaneForm& f) {
                click(*static_cast<frmInputRHCOK&>(f).Command1);
            });
            onNextModal("frmInputPURHCOK", [this](ui::TolvaneForm& f) {
                auto& s = static_cast<frmInputPURHCOK&>(f);
                EXPECT_EQ(s.txtPUid->text().left(7), "Ward 70");
                EXPECT_EQ(s.txtsecuniv->text(), "2");
                click(*s.Command1);
            });
        }
        click(*form.Command7);
    }

    QTemporaryDir folder;
};

TEST_F(RhcSummaryUnitsRoad, TheCompletedSummaryGivesTheUnitsOwnEstimate) {
    runWith(QByteArray(kHeadings) + "Ward 70\t2\t2\t30\t100\t3\nWard 12\t3\t3\t20\t50\t2\n", true);
    auto& out = ui::forms::get<frmOutVarRHC2Stage>();
    ASSERT_TRUE(out.isVisible());
    click(*out.cmdoverall);
    // By hand: 100/30 * 2 * 75 + 50/20 * 3 * 20 = 500 + 150 = 650 (with the names' numbers as
    // the universes, 70 and 12, it would be 18,100).
    EXPECT_EQ(out.txtestimate->text(), "  650");
}

TEST_F(RhcSummaryUnitsRoad, TheSummaryUnchangedIsRefusedAtItsFirstUnitLine) {
    runWith(QByteArray(kHeadings) + "Ward 70\t2\t30\t100\t3\nWard 12\t3\t20\t50\t2\n", false);
    EXPECT_FALSE(ui::forms::get<frmOutVarRHC2Stage>().isVisible());
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().back(),
              "In the primary unit file, a value is missing for primary unit 1.  Line 2 holds 4 "
              "numbers where five are needed: the number of secondary units in the universe, the "
              "number of secondary units in the sample, the primary unit size, the group size and "
              "the number of primary units in the group.  A line of the RHC selection's summary "
              "needs the number of secondary units in the sample added after the number of "
              "secondary units in the universe.");
}

} // namespace
