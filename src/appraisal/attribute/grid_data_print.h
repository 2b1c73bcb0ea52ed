// "Print Input Data" of the stratified attribute form: the stored strata as a short printed
// list under one heading line, each number ending where its heading ends.
#pragma once

#include "appraisal/attribute/attribute_stratum.h"
#include "platform/printer_sink.h"

#include <string>
#include <vector>

namespace tolvane::appraisal::attribute {

// A listing field: (width - length) blanks, then the text; the text whole, with no blank before
// it, when it is as wide as the field or wider.
std::string rightAligned(const std::string& text, int width);

// The heading line and one line per stratum (zeros print as blanks, as the pictures have no
// 0 place).
std::vector<std::string> gridDataPrintLines(const std::vector<AttributeStratum>& strata);

// Prints the list as one document in the report font, with no pages of its own.
void printGridData(platform::PrinterSink& printer, const std::vector<AttributeStratum>& strata);

// Prints any input-data listing the same way: the lines as one document in the report font.
void printInputListing(platform::PrinterSink& printer, const std::vector<std::string>& lines);

} // namespace tolvane::appraisal::attribute
