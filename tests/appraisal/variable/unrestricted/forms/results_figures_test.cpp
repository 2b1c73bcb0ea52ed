// The precision percent of the unrestricted variable results reads the same on the results
// form and in the report, for quotients whose rounding to two decimals is awkward.
#include "appraisal/variable/unrestricted/forms/frmOutVarSRS.h"
#include "appraisal/variable/unrestricted/unrestricted_appraisal.h"
#include "appraisal/variable/unrestricted/unrestricted_report.h"
#include "reports/report_run.h"
#include "state/program_state.h"
#include "support/forms/form_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextLayout>

#include <array>

namespace {

using namespace tolvane;
using appraisal::variable::forms::frmOutVarSRS;

class VariableResultsFigures : public testsupport::FormTest {
protected:
    QTemporaryDir folder;
};

// The figure as a number reads it: the screen's picture keeps a zero before the point ("0.72%")
// where the report's leaves it out (".72%"); the digits must be the same.
QString digitsOf(QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    }
    return text;
}

// Expected by hand: the precision amount over the point estimate, in percent, rounded half up
// to two decimals (100 / 3200 = 3.125% gives 3.13%; 23 / 3200 = 0.71875% gives .72%;
// 25000 / 160000 = 15.625% gives 15.63%; 2500 / 160000 = 1.5625% gives 1.56%).
TEST_F(VariableResultsFigures, PrecisionPercentOnScreenIsThePrintedOne) {
    struct Case {
        double pointEstimate;
        std::array<double, 3> amounts;
        std::array<const char*, 3> percents;
    };
    const Case cases[] = {
        {3200.0, {100.0, 23.0, 300.0}, {"3.13%", ".72%", "9.38%"}},
        {160000.0, {25000.0, 2500.0, 400.0}, {"15.63%", "1.56%", ".25%"}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointEstimate);
        appraisal::variable::UnrestrictedResults results;
        results.format = state::DataFormatCode::Examined;
        auto& estimate = results.estimate;
        estimate.sampleSize = 30;
        estimate.universeSize = 1000;
        auto& examined = estimate.kinds[0];
        examined.nonzeroCount = 30;
        examined.mean = c.pointEstimate / 1000.0;
        examined.sum = examined.mean * 30.0;
        examined.pointEstimate = c.pointEstimate;
        for (std::size_t level = 0; level < 3; ++level) {
            examined.precisionAmount[level] = c.amounts[level];
            examined.meanPrecision[level] = c.amounts[level] / 1000.0;
            examined.lowerLimit[level] = c.pointEstimate - c.amounts[level];
            examined.upperLimit[level] = c.pointEstimate + c.amounts[level];
        }

        const QString path = folder.filePath(QStringLiteral("run%1.txt").arg(++run));
        const reports::ReportRequest request = appraisal::variable::unrestrictedReportRequest(
            state::OutputDeviceLetter::TextFile, path.toStdString(), nullptr, "FIGURES",
            "data.txt");
        ASSERT_TRUE(reports::writeReport(request, [&](reports::ReportWriter& writer) {
            appraisal::variable::writeUnrestrictedReportBody(writer, results);
        }));
        QStringList printed;
        for (const QString& line : fileLines(path)) {
            if (line.contains(QLatin1String("PRECISION PERCENT"))) {
                printed << line.mid(line.indexOf(QLatin1String("PERCENT")) + 7).trimmed();
            }
        }
        ASSERT_EQ(printed.size(), 3);

        auto& program = state::programState();
        appraisal::variable::storeUnrestrictedResults(results, program.variable);
        program.variable.LastUnrestrictedRun.format = results.format;
        auto& form = ui::forms::get<frmOutVarSRS>();
        ui::forms::show(form);
        const QLineEdit* shown[] = {form.txt80percent, form.txt90percent, form.txt95percent};
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(printed[level], QString::fromLatin1(c.percents[level]));
            EXPECT_EQ(digitsOf(shown[level]->text()), printed[level]);
        }
        ui::forms::hide(form);
    }
}

} // namespace

namespace {

// The results title takes two centred lines, the value kind on the second: its run of blanks
// ends the first line after "Summary for" for each of the three titles.
TEST_F(VariableResultsFigures, TheTitleBreaksAfterSummaryFor) {
    auto& form = ui::forms::get<frmOutVarSRS>();
    const QLabel& title = *form.lbltitle;
    for (const char* kind :
         {"      Examined Values", "       Audited Values", " Difference Values"}) {
        const QString caption = QStringLiteral("    Summary for") + QString::fromLatin1(kind);
        QTextLayout layout(caption, title.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(title.contentsRect().width());
            lines << caption.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        EXPECT_EQ(lines, (QStringList{"Summary for", QString::fromLatin1(kind).trimmed()}));
    }
}

} // namespace
