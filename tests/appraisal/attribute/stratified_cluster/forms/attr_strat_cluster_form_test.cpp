// The stratified cluster attribute appraisal driven through its real forms: the data file read
// into the grid and the stratum boxes, a count corrected in the grid, the data saved and read
// back, printed, appraised (figures of tests/appraisal/attribute/reference/cluster_attribute.py)
// and shown on the results form.
#include "appraisal/attribute/stratified_cluster/forms/frmAttrStratCluster.h"
#include "appraisal/attribute/stratified_cluster/forms/frmOutAttrStratCluster.h"
#include "platform/ui/editable_grid.h"
#include "state/program_state.h"
#include "support/forms/grid_form_test.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace {

using namespace tolvane;
using namespace tolvane::appraisal::attribute;
using namespace tolvane::appraisal::attribute::forms;

QString held(const QString& id) {
    return id + QString(25 - id.size(), QLatin1Char(' '));
}

class AttrStratClusterFormTest : public testsupport::GridFormTest {
protected:
    frmAttrStratCluster& openAndRead(const QString& file) {
        auto& form = openFromMenu<frmAttrStratCluster>("mnuattrstrcluster");
        type(*form.txtauditname, "Cluster audit");
        EXPECT_TRUE(form.cmdReadFile->isVisible());
        answerNextFileDialog(file);
        click(*form.cmdReadFile);
        return form;
    }
};

// Eight clusters, more than the grid shows: beside the vertical scroll bar the four columns fit
// the grid's width, so no horizontal scroll bar comes and the last heading shows whole.
TEST_F(AttrStratClusterFormTest, FourColumnsFitBesideTheScrollBar) {
    auto& form = openAndRead(fixture("stratified_cluster_attribute/three_strata.dat"));
    QCoreApplication::processEvents();
    ui::EditableGrid& grid = *form.MSFlexGrid1;
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const QHeaderView& heads = *grid.horizontalHeader();
    for (int c = 0; c < grid.columnCount(); ++c) {
        // A heading is drawn inside the style's margins.
        const int words = heads.fontMetrics().horizontalAdvance(
                              heads.model()->headerData(c, Qt::Horizontal).toString()) +
                          2 * heads.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &heads);
        EXPECT_GE(heads.sectionSize(c), words) << "heading " << c << " is cut";
    }
    const int last = grid.columnCount() - 1;
    EXPECT_LE(heads.sectionViewportPosition(last) + heads.sectionSize(last),
              grid.viewport()->width());
    click(*form.Command6); // back to the main menu
}

TEST_F(AttrStratClusterFormTest, ReadCorrectSaveReadBackAndAppraise) {
    auto& form = openAndRead(fixture("stratified_cluster_attribute/three_strata.dat"));
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_FALSE(form.cmdReadFile->isVisible());
    EXPECT_TRUE(form.Command7->isVisible());
    EXPECT_TRUE(form.cmdPrintData->isVisible());
    EXPECT_EQ(form.MSFlexGrid1->rows(), 9); // eight clusters and the heading
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(4, 0), "2");
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(4, 1), held("b1"));
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(5, 3), "5");
    EXPECT_EQ(form.txtstratumnumber->text(), "1");
    EXPECT_EQ(form.txtone->text(), "40");
    EXPECT_EQ(form.txttwo->text(), "1,200");

    // A click on a cluster of stratum 2 shows that stratum; the cell is corrected and stored.
    clickCell(form, 5, 3);
    EXPECT_EQ(form.txtstratumnumber->text(), "2");
    EXPECT_EQ(form.txttwo->text(), "800");
    EXPECT_FALSE(form.Command7->isVisible());
    form.Text1->selectAll();
    pressKey(*form.Text1, Qt::Key_Backspace);
    type(*form.Text1, "4");
    click(*form.cmdDONE);
    EXPECT_EQ(form.strata()[1].clusters[1].meeting, 4);
    EXPECT_TRUE(form.Command7->isVisible());

    // Saved and read back: the same data.
    const QString saved = folder.filePath("saved.dat");
    answerNextFileDialog(saved);
    click(*form.cmdSaveData);
    EXPECT_EQ(messageTexts().last(), "Data file " + saved + " was saved.");
    const auto before = form.strata();
    form.Label2->show();
    form.cmdReadFile->show();
    answerNextFileDialog(saved);
    click(*form.cmdReadFile);
    ASSERT_EQ(form.strata().size(), before.size());
    for (std::size_t h = 0; h < before.size(); ++h) {
        EXPECT_EQ(form.strata()[h].id, before[h].id);
        EXPECT_EQ(form.strata()[h].suUniverse, before[h].suUniverse);
        for (std::size_t j = 0; j < before[h].clusters.size(); ++j) {
            EXPECT_EQ(form.strata()[h].clusters[j].meeting, before[h].clusters[j].meeting);
        }
    }

    // Printed: the headings, then a line per stratum and per cluster.
    answerNextPrinterDialog(true);
    click(*form.cmdPrintData);
    ASSERT_FALSE(printer().pages().empty());
    EXPECT_EQ(printer().pages().at(0).at(0),
              "Stratum Identification            Sample     Meeting");
    EXPECT_EQ(QString::fromStdString(printer().pages().at(0).at(3)),
              held("A") + QString(9, ' ') + "     3");

    // Put the count back and appraise: the reference figures.
    clickCell(form, 5, 3);
    form.Text1->selectAll();
    pressKey(*form.Text1, Qt::Key_Backspace);
    type(*form.Text1, "5");
    click(*form.cmdDONE);
    click(*form.Command7);
    auto& results = ui::forms::get<frmOutAttrStratCluster>();
    ASSERT_TRUE(results.isVisible());
    EXPECT_EQ(results.txtauditname->text(), "Cluster audit");
    EXPECT_EQ(results.txtFileName->text(), saved); // the saved name wins
    EXPECT_EQ(results.txtstrata->text(), "3  ");
    EXPECT_EQ(results.txtPUuniv->text(), "68  ");
    EXPECT_EQ(results.txtSUuniv->text(), "2,090  ");
    EXPECT_EQ(results.txtsucriteria->text(), "15  ");
    EXPECT_EQ(results.txtNumberProjected->text(), "230  ");
    EXPECT_EQ(results.txtPercent->text(), "11.02%  ");
    EXPECT_EQ(results.lowerRatio[0]->text(), "7.85%");
    EXPECT_EQ(results.lowerQuantity[0]->text(), "164");
    EXPECT_EQ(results.upperQuantity[2]->text(), "332");

    click(*results.Command4); // Previous Screen: the input form without CONTINUE
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Command7->isVisible());
    EXPECT_TRUE(form.optScreen->isChecked());
}

TEST_F(AttrStratClusterFormTest, AnInvalidValueShowsTheDataReadButNoContinue) {
    auto& form =
        openAndRead(fixture("stratified_cluster_attribute/invalid_universe_in_second_stratum.dat"));
    EXPECT_EQ(
        messageTexts(),
        QStringList{"The number of universe secondary units in stratum 2 is not a valid value.  "
                    "Line 4 holds \"800.5\", which is not a whole number."});
    EXPECT_TRUE(form.MSFlexGrid1->isVisible());
    EXPECT_EQ(form.MSFlexGrid1->textMatrix(2, 1), held("C-02"));
    EXPECT_FALSE(form.Command7->isVisible());

    // A grid correction does not make the incomplete data appraisable either.
    clickCell(form, 1, 1);
    EXPECT_EQ(messageTexts().last(), "The cluster ID cannot be changed in this grid.");
    click(*form.cmdDONE);
    EXPECT_FALSE(form.Command7->isVisible());

    answerNextFileDialog(fixture("stratified_cluster_attribute/no_such_file.dat"));
    form.Label2->show();
    form.cmdReadFile->show();
    click(*form.cmdReadFile);
    EXPECT_EQ(messageTexts().last(), "Data file not found.  Re-enter.");
}

TEST_F(AttrStratClusterFormTest, StratumBoxesWriteBackAndTheRunUsesThem) {
    auto& form = openAndRead(fixture("stratified_cluster_attribute/three_strata.dat"));
    // The universe of stratum 1 changed in its box: the totals follow at CONTINUE.
    focus(*form.txttwo);
    form.txttwo->selectAll();
    pressKey(*form.txttwo, Qt::Key_Backspace);
    type(*form.txttwo, "2400");
    leave(*form.txttwo);
    EXPECT_EQ(form.txttwo->text(), "2,400");
    EXPECT_EQ(form.strata()[0].suUniverse, 2400.0);
    click(*form.Command7);
    EXPECT_EQ(state::programState().clusterAttribute.SUUniverseCount, 3290);
}

} // namespace
