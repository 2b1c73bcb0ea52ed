// Where a variable appraisal's sample lies, as its File Information form recorded it.
#pragma once

namespace tolvane::appraisal::variable {

enum class SampleSourceKind { None, TextFile, Workbook, Database };

} // namespace tolvane::appraisal::variable
