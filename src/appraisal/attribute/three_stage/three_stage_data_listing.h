// The three-stage attribute sample as text: the data file that "Save Input Data" writes (and
// the reader reads back unchanged) and the listing that "Print Input Data" prints.
#pragma once

#include "appraisal/attribute/three_stage/three_stage_sample.h"
#include "platform/printer_sink.h"
#include "platform/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

// Per primary unit a line: its identifier, blanks to column 29, M(i) in plain digits ending in
// column 42, six blanks and m(i) ending in column 55; then per secondary unit a line: three
// blanks, its identifier, blanks to column 29, K(j) ending in column 42, five blanks, k(j)
// ending in column 56, a blank and a(j) ending in column 66.  A zero is written "0"; an
// identifier too long for its column keeps one blank after it.  "\n" line ends.
std::string formatThreeStageAttributeData(const ThreeStageAttributeSample& sample);

// Writes the data file whole or not at all.
Status writeThreeStageAttributeFile(const std::filesystem::path& path,
                                    const ThreeStageAttributeSample& sample);

// The three heading lines, then per primary unit its identifier alone and its secondary units
// with K(j), k(j) and a(j) grouped by thousands, ending in columns 42, 56 and 66 (zeros print as
// blanks).
std::vector<std::string> threeStageDataListing(const ThreeStageAttributeSample& sample);

// Prints the listing as one document in the report font, with no pages of its own.
void printThreeStageDataListing(platform::PrinterSink& printer,
                                const ThreeStageAttributeSample& sample);

} // namespace tolvane::appraisal::attribute
