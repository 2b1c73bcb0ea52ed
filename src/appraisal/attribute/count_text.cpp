#include "appraisal/attribute/count_text.h"

namespace tolvane::appraisal::attribute {

std::optional<std::int64_t> parseCountText(std::string_view text) {
    std::int64_t value = 0;
    int digits = 0;
    for (const char ch : text) {
        if (ch == ',') {
            continue;
        }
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

std::string ThousandsSeparatorFormat(std::int64_t value) {
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    const std::string sign = value < 0 ? "-" : " ";
    const std::size_t groups = (digits.size() + 1 - 2) / 3; // (length with sign - 2) / 3
    if (groups == 0) {
        return sign + digits;
    }
    const std::size_t lead = digits.size() - 3 * groups;
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, lead);
    for (std::size_t g = 0; g < groups; ++g) {
        text += ',';
        text += digits.substr(lead + 3 * g, 3);
    }
    return text;
}

} // namespace tolvane::appraisal::attribute
