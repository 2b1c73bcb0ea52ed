/*
 * Joins the fixed sentence and the given reason with two blanks between them.
 */
#include "datasources/workbook_refusal.h"

#include "datasources/free_form_text_reader.h"

namespace tolvane::datasources {

std::string cannotOpenInputWorkbook(const std::string& reason) {
    return std::string(kCannotOpenInputFile) + "  " + reason;
}

} // namespace tolvane::datasources
