/*
 * Stages the outcome of finished runs without running any: each show function writes fixed figures
 * into the shared program state, then takes a results form from the registry, shows it and returns
 * it. The RHC one also writes a summary file and sets controls on two sibling forms. All of this
 * must be in place before the form is shown.
 */
#include "support/forms/list_results_forms.h"

#include "support/forms/text_lines.h"

#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "randomnumbers/forms/frmOutRHCsample.h"
#include "randomnumbers/forms/frmRHCoutput.h"
#include "randomnumbers/forms/frmRHCsample.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <vector>

namespace tolvane::testsupport {

namespace {

// A line of the RHC summary text file: the identifier in 31 columns, four figures in 15 each.
QString summaryLine(const QString& id, const QString& subs, const QString& size,
                    const QString& group, const QString& units) {
    // Nothing is cut: an identifier above 31 characters gets no blanks and pushes the figures
    // right. "West Hospital" has 13 characters, so 18 blanks follow it.
    return id + blanks(31 - static_cast<int>(id.size())) + field(subs, 15) + field(size, 15) +
           field(group, 15) + field(units, 15);
}

} // namespace

randomnumbers::forms::frmOutRHCsample& showRhcResults(const QString& folder, bool primary) {
    const QStringList lines{
        summaryLine("West Hospital", "20", "12000", "18100", "3"),
        summaryLine("A", "1", "5", "9", "1"),
        summaryLine("Northern Regional Centre", "1234567", "9876543210", "9876543210", "1234"),
        summaryLine("South Clinic", "8", "3200", "5050", "3")};
    const QString path = QDir(folder).filePath(QStringLiteral("summary.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    // Closing flushes the lines to disk before the results form is shown.
    file.close();

    auto& run = state::programState().randomNumbers;
    run.RHCSeed1 = 1234.5;
    run.RHCSeed2 = 678.25;
    run.UniverseSize = 12;
    auto& sample = ui::forms::get<randomnumbers::forms::frmRHCsample>();
    {
        // Keeps handlers connected to this button from running while it is set; signals return at
        // the end of the block.
        const QSignalBlocker quiet(sample.optPrimary);
        sample.optPrimary->setChecked(primary);
    }
    // The count matches the four lines written above; the other box is emptied so that no count
    // from an earlier call stays there.
    sample.txtPrimary->setText(primary ? QStringLiteral("4") : QString());
    sample.txtSecondary->setText(primary ? QString() : QStringLiteral("4"));
    auto& output = ui::forms::get<randomnumbers::forms::frmRHCoutput>();
    {
        const QSignalBlocker quiet(output.chkDisk);
        output.chkDisk->setChecked(true);
    }
    output.CommonDialog1->FileName = path;

    auto& results = ui::forms::get<randomnumbers::forms::frmOutRHCsample>();
    ui::forms::hide(results); // shown afresh: its activation fills it
    ui::forms::show(results);
    return results;
}

appraisal::variable::forms::frmOutVarStratMulti& showVariableMultistageResults(int strata) {
    auto& run = state::programState().multistage;
    const std::vector<double> estimates{0, 5.5, 1234567.89, 100, 98765432.1, 42, 7};
    const std::vector<double> errors{0, 1.25, 12345.6, 10, 123456.7, 3.5, 0.5};
    run.RunAuditName = "Clinic claims 2024";
    run.RunStrataCount = strata;
    // Element 0 precedes the first stratum, so strata + 1 values are copied: 3 strata give 0, 5.5,
    // 1234567.89 and 100. `strata` must lie between 0 and 6, as the lists hold seven values.
    run.MultiStratumEstimate.assign(estimates.begin(), estimates.begin() + strata + 1);
    run.MultiStratumStdError.assign(errors.begin(), errors.begin() + strata + 1);
    // These totals are fixed: they are not sums of the strata above and do not change with
    // `strata`.
    state::programState().attribute.ProjectedQuantity = 100'256'118;
    state::programState().attribute.OverallStdError = 124'107;
    auto& results = ui::forms::get<appraisal::variable::forms::frmOutVarStratMulti>();
    ui::forms::hide(results); // shown afresh: its activation fills it
    ui::forms::show(results);
    return results;
}

appraisal::attribute::forms::frmOutAttrStratMulti& showAttributeMultistageResults() {
    auto& run = state::programState().multistage;
    // The three lists run in parallel from index 1, and each must hold StrataCount + 1 values:
    // stratum 2 has 12.5, 2.5 and 5.
    run.MultiStratumEstimate = {0, 5, 12.5, 100, 0.5, 50};
    run.MultiStratumStdError = {0, 1.25, 2.5, 0, 0.25, 12.75};
    run.MultiStratumUniverse = {0, 1200, 5, 1234567, 300, 99};
    run.attribute.AuditName = "Clinic claims 2024";
    run.attribute.StrataCount = 5;
    auto& results = ui::forms::get<appraisal::attribute::forms::frmOutAttrStratMulti>();
    ui::forms::show(results);
    return results;
}

} // namespace tolvane::testsupport
