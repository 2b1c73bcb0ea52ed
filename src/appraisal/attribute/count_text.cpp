/*
 * Reads a count in one pass, skipping commas wherever they stand.
 */
#include "appraisal/attribute/count_text.h"

namespace tolvane::appraisal::attribute {

std::optional<std::int64_t> parseCountText(std::string_view text) {
    std::int64_t value = 0;
    int digits = 0;
    for (const char ch : text) {
        if (ch == ',') {
            continue;
        }
        // Leading zeros count as digits too; 18 digits stay below 10^18, which fits 64 bits.
        if (ch < '0' || ch > '9' || ++digits > 18) {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace tolvane::appraisal::attribute
