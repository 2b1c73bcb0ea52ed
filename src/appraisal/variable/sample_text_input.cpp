#include "appraisal/variable/sample_text_input.h"

namespace tolvane::appraisal::variable {

Result<datasources::ColumnDataLayout>
chosenTextLayout(const std::optional<datasources::ColumnDataLayout>& layout) {
    if (!layout) {
        return Error{""};
    }
    if (auto checked = datasources::checkColumnDataLayout(*layout); !checked) {
        return Error{checked.error()};
    }
    return *layout;
}

} // namespace tolvane::appraisal::variable
