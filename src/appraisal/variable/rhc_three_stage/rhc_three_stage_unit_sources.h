// The RHC three-stage description and sample read from one workbook (a P.U./S.U. sheet and a
// data sheet) or one database (a P.U./S.U. table and a data table), on the shared RHC unit
// record readers and sample readers.
#pragma once

#include "appraisal/variable/rhc_sample_source.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "datasources/access_field_roles.h"
#include "datasources/sample_record_source.h"
#include "platform/database/database.h"
#include "platform/result.h"
#include "platform/workbook/workbook.h"
#include "state/codes.h"

#include <array>
#include <memory>
#include <string>

namespace tolvane::appraisal::variable {

// Where the description and the sample lie in a workbook.
using RHCThreeStageExcelLayout = RhcExcelLayout;

// The primary units with their secondary units from the P.U./S.U. sheet: one row each, the
// rows of a primary unit's secondary units right below it.
Result<RHCThreeStageDesign> readRHCUnitSheet(platform::workbook::Workbook& workbook,
                                             const RHCThreeStageExcelLayout& layout,
                                             long primaryCount);

// The same from the P.U./S.U. table, one record each in table order, through six fields.  A
// table, field or record that cannot be read gives the missing-value message of the unit being
// read, then why.
Result<RHCThreeStageDesign> readRHCUnitTable(platform::database::Database& database,
                                             const std::string& table,
                                             const std::array<std::string, 6>& fields,
                                             long primaryCount);

// The sample values of the data sheet, down the value columns of the layout.
Result<std::unique_ptr<datasources::SampleRecordSource>>
openRHCSampleSheet(platform::workbook::Workbook& workbook, const RHCThreeStageExcelLayout& layout,
                   state::DataFormatCode format);

// The sample values of the data table, through the value fields of the roles; a value that is
// not a number names the primary unit whose secondary unit it belongs to.
Result<std::unique_ptr<datasources::SampleRecordSource>>
openRHCSampleTable(std::unique_ptr<platform::database::Database> database, const std::string& table,
                   const datasources::FieldRoles& roles, state::DataFormatCode format,
                   const RHCThreeStageDesign& design);

} // namespace tolvane::appraisal::variable
