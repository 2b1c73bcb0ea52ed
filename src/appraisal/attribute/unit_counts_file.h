// The data files of the attribute grid forms: per unit a line of its three counts, written in
// 14-column zones and read back as a stream of numbers (the per-stratum file of the stratified
// appraisal, the per-primary-unit file of the two-stage appraisal).  Each form checks the values
// with its own words; the text, its layout and the whole-file writing are shared here.
#pragma once

#include "appraisal/attribute/unit_counts.h"
#include "platform/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

// Per unit a line of three zones of 14 columns, each number written as a sign position (a blank
// or "-"), its digits and a blank, so that the numbers start in columns 1, 15 and 29; "\n" line
// ends.  Reads back unchanged through NumberStreamReader.
std::string formatUnitCountsData(const std::vector<UnitCounts>& units);

// Writes the file whole or not at all.
Status writeUnitCountsFile(const std::filesystem::path& path, const std::vector<UnitCounts>& units);

} // namespace tolvane::appraisal::attribute
