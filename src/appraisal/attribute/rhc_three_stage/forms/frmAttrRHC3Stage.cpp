/*
 * Holds the three-stage sample between reading and appraisal and supplies the steps that the base
 * input form leaves open. The data file fills records_ and the unit file fills units_, and the two
 * are matched purely by position. The data file has to be read first, because the unit file is
 * accepted only if its number of secondary units equals the number of records held. The grid, the
 * listing and the appraisal all work from these two members.
 */
#include "appraisal/attribute/rhc_three_stage/forms/frmAttrRHC3Stage.h"

#include "appraisal/attribute/rhc_input_listings.h"
#include "appraisal/attribute/rhc_three_stage/forms/frmOutAttrRHC3Stage.h"
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_attribute.h"
#include "appraisal/attribute/rhc_three_stage/rhc_three_stage_report.h"
#include "platform/format/number_picture.h"
#include "platform/format/thousands_separator.h"
#include "platform/ui/form_registry.h"
#include "stats/round_half_even.h"

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmAttrRHC3Stage)

namespace {

RhcInputDesign design() {
    RhcInputDesign d;
    d.caption = QStringLiteral("Attribute - RHC Three-Stage");
    d.fileNote = QStringLiteral(" The data file and P.U./S.U. file must be text files     with "
                                "values separated by spaces, commas, or tabs.");
    d.unitFileCaption = QStringLiteral("Open P.U./S.U. File");
    d.gridFormat = QStringLiteral("<") + QString(38, ' ') + QStringLiteral("|<") +
                   QString(38, ' ') + QStringLiteral("|^ 3-rd Stage Units") + QString(3, ' ') +
                   QStringLiteral("|^ Number with") + QString(20, ' ');
    // Four headings for the four columns of gridFormat; gridRows must supply its strings in the
    // same order.
    d.gridHeadings = {QStringLiteral("Primary Unit ID"), QStringLiteral("Secondary Unit ID"),
                      QStringLiteral("in the Sample"),
                      QStringLiteral("Characteristic of Interest")};
    d.wideGridWidth = 7270;
    d.wideGridLeft = 650;
    d.unitReadHidesOpenButtons = false;
    d.resultsForm = QStringLiteral("frmOutAttrRHC3Stage");
    return d;
}

} // namespace

frmAttrRHC3Stage::frmAttrRHC3Stage() : RhcAttributeInputForm(design()) {}

Status frmAttrRHC3Stage::readDataFile(const std::string& path) {
    // The result goes into a local first, so a failed read leaves records_ as it was.
    auto read = readRhcCountDataFile(path, kRhcThreeStageDataLimits);
    if (!read) {
        return Error{read.error()};
    }
    records_ = std::move(*read);
    return Status::success();
}

Status frmAttrRHC3Stage::readUnitFile(const std::string& path) {
    // Emptied before the read, so that a failed read or a differing count leaves no units from an
    // earlier file behind; gridRows then returns no rows.
    units_ = {};
    auto read = readRhcThreeStageUnitFile(path);
    if (!read) {
        return Error{read.error()};
    }
    // Records pair with secondary units by position only: a count that differs pairs them wrong.
    if (read->secondaries.size() != records_.size()) {
        return Error{kRhcRecordCountMismatch};
    }
    units_ = std::move(*read);
    return Status::success();
}

std::vector<QStringList> frmAttrRHC3Stage::gridRows() const {
    std::vector<QStringList> rows;
    // Runs on across primary units: with 2 and 3 sampled secondary units, the first takes records
    // 0 and 1, the second 2 to 4. Neither index is tested in the loop, so the sampledSecondary
    // counts must not add up to more than the length of either list.
    std::size_t k = 0;
    for (const RhcPrimaryUnitEntry& pu : units_.primaries) {
        for (std::int64_t j = 0; j < pu.sampledSecondary; ++j, ++k) {
            const RhcCountRecord& r = records_[k];
            // The primary unit's identifier is repeated on each of its rows. The sample size is
            // rounded for display only, with halves going to the even number, so 2.5 shows as 2;
            // the record keeps its value.
            rows.push_back({QString::fromStdString(pu.id),
                            QString::fromStdString(units_.secondaries[k].id),
                            QString::fromStdString(
                                platform::ThousandsSeparatorFormat(stats::roundHalfEven(r.sample))),
                            QString::fromStdString(platform::formatGeneralNumber(r.items))});
        }
    }
    return rows;
}

std::vector<std::string> frmAttrRHC3Stage::inputListing() const {
    return rhcThreeStageInputLines(units_, records_);
}

void frmAttrRHC3Stage::clearSample() {
    // Both go together, since either one alone would have nothing to pair with.
    records_.clear();
    units_ = {};
}

Status frmAttrRHC3Stage::appraise(const RhcAttributeReportRequest& request) {
    const Result<RhcThreeStageAttributeAppraisal> a =
        appraiseRhcThreeStageAttribute(units_, records_);
    // A refused sample ends here, before any report is begun or result handed over.
    if (!a) {
        return Error{a.error()};
    }
    // The callback holds references to request and to the local appraisal, so it may run only
    // while this call lasts.
    return reportAndStore(a->handOver,
                          [&] { return writeRhcThreeStageReport(request, a.value()); });
}

void frmAttrRHC3Stage::showResultsForm() {
    ui::forms::show<frmOutAttrRHC3Stage>();
}

} // namespace tolvane::appraisal::attribute::forms
