// What the RHC two- and three-stage appraisals share in where their sample lies: the same RHC
// File Information form names a unit file and a data file, a workbook with a unit sheet and a
// data sheet, or a database with a unit table and a data table.
#pragma once

#include "appraisal/variable/sample_source_kind.h"
#include "datasources/access_field_roles.h"
#include "state/codes.h"

#include <array>
#include <string>

namespace tolvane::appraisal::variable {

// The refusal of a typed count box: the message, and whether the box is emptied with it.
struct CountBoxFailure {
    std::string message;
    bool emptyBox = false;
};

// Where the sample lies in a workbook: the unit sheet and its six first cells (identifier,
// universe, sample, size, group size, units in the group), and the data sheet with the first
// cells of its values.
struct RhcExcelLayout {
    std::string unitSheet;
    std::array<std::string, 6> unitCells;
    std::string dataSheet;
    std::string firstValueCell;  // first value of the first item
    std::string secondValueCell; // a cell in the second value's column (two-column formats)
};

// What "CONTINUE" reads off its form and the RHC File Information form, but for the count box.
struct RhcSourceRequest {
    std::string auditName;
    state::DataFormatCode format = state::DataFormatCode::Examined;
    state::OutputDeviceLetter device = state::OutputDeviceLetter::Screen;
    std::string reportFileName;

    SampleSourceKind source = SampleSourceKind::TextFile;
    bool dataFileChosen = false;
    bool unitFileChosen = false;
    std::string dataPath; // the data text file, or the workbook or database of both
    std::string unitPath; // the unit text file (primary units; with three stages, P.U./S.U.)
    // Database source: the unit table and its six fields, the data table and its value fields.
    std::string unitTable;
    std::array<std::string, 6> unitFields;
    std::string dataTable;
    datasources::FieldRoles roles;
};

} // namespace tolvane::appraisal::variable
