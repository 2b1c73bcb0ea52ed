/*
 * Takes a two-stage sample from two text files, shows it as a grid and a listing, and passes it to
 * the appraisal and its report. The data file has to be read first: it fills records_, and the
 * unit file is then joined to those records by position to give units_. The grid, the listing and
 * the appraisal work from units_, so they have nothing to show or estimate until both files are
 * in. The base form receives its captions and column layout from design().
 */
#include "appraisal/attribute/rhc_two_stage/forms/frmAttrRHC2Stage.h"

#include "appraisal/attribute/rhc_input_listings.h"
#include "appraisal/attribute/rhc_two_stage/forms/frmOutAttrRHC2Stage.h"
#include "appraisal/attribute/rhc_two_stage/rhc_two_stage_report.h"
#include "platform/format/number_picture.h"
#include "platform/format/thousands_separator.h"
#include "platform/ui/form_registry.h"

namespace tolvane::appraisal::attribute::forms {

TOLVANE_REGISTER_FORM(frmAttrRHC2Stage)

namespace {

RhcInputDesign design() {
    RhcInputDesign d;
    d.caption = QStringLiteral("Attribute - RHC Two-Stage");
    d.fileNote = QStringLiteral(" The data file and primary unit file must be text files   with "
                                "values separated by spaces, commas, or tabs.");
    d.unitFileCaption = QStringLiteral("Open Primary Unit File");
    d.gridFormat = QStringLiteral("^ Primary |<") + QString(38, ' ') +
                   QStringLiteral("|^ Secondary Units |^ Secondary Units  |^ Number with") +
                   QString(20, ' ');
    d.gridHeadings = {QStringLiteral("Unit"), QStringLiteral("Primary Unit ID"),
                      QStringLiteral("in the Universe"), QStringLiteral("in the Sample"),
                      QStringLiteral("Characteristic of Interest")};
    d.wideGridWidth = 7500;
    d.wideGridLeft = 450;
    d.unitReadHidesOpenButtons = true;
    d.resultsForm = QStringLiteral("frmOutAttrRHC2Stage");
    return d;
}

} // namespace

frmAttrRHC2Stage::frmAttrRHC2Stage() : RhcAttributeInputForm(design()) {}

// The records are replaced after a successful read, so a failed one leaves the earlier records in
// place.
Status frmAttrRHC2Stage::readDataFile(const std::string& path) {
    auto read = readRhcCountDataFile(path, kRhcTwoStageDataLimits);
    if (!read) {
        return Error{read.error()};
    }
    records_ = std::move(*read);
    return Status::success();
}

// Empties units_ before reading, so a refused file leaves no units from an earlier one. The record
// count goes to the reader because line i of this file is paired with record i of the data file.
Status frmAttrRHC2Stage::readUnitFile(const std::string& path) {
    units_.clear();
    auto read = readRhcPrimaryUnitFile(path, records_.size());
    if (!read) {
        return Error{read.error()};
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const RhcPrimaryUnitLine& line = (*read)[i];
        // The values must follow the field order of RhcTwoStageAttributeUnit. Size and group size
        // are both doubles, so swapping them would still compile.
        units_.push_back({line.id, line.secondaryUniverse, line.size, line.groupSize,
                          line.groupUnits, records_[i].sample, records_[i].items});
    }
    return Status::success();
}

std::vector<QStringList> frmAttrRHC2Stage::gridRows() const {
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < units_.size(); ++i) {
        const RhcTwoStageAttributeUnit& u = units_[i];
        rows.push_back(
            {QString::number(i + 1), QString::fromStdString(u.id),
             QString::fromStdString(platform::ThousandsSeparatorFormat(u.secondaryUniverse)),
             QString::fromStdString(platform::formatGeneralNumber(u.sample)),
             QString::fromStdString(platform::formatGeneralNumber(u.items))});
    }
    return rows;
}

std::vector<std::string> frmAttrRHC2Stage::inputListing() const {
    return rhcTwoStageInputLines(units_);
}

void frmAttrRHC2Stage::clearSample() {
    records_.clear();
    units_.clear();
}

// A refused sample returns its message before a report is started. The lambda refers to the local
// result, so it must run before this method returns.
Status frmAttrRHC2Stage::appraise(const RhcAttributeReportRequest& request) {
    const Result<RhcTwoStageAttributeAppraisal> a = appraiseRhcTwoStageAttribute(units_);
    if (!a) {
        return Error{a.error()};
    }
    return reportAndStore(a->handOver, [&] { return writeRhcTwoStageReport(request, a.value()); });
}

void frmAttrRHC2Stage::showResultsForm() {
    ui::forms::show<frmOutAttrRHC2Stage>();
}

} // namespace tolvane::appraisal::attribute::forms
