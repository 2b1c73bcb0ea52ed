#include "platform/format/shown_figure.h"

#include "platform/format/number_picture.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tolvane::platform {

namespace {

bool holdsDigit(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Where the picture's last integer place stands (the last "#" or "0" before its decimal point
// or exponent), passing over quoted texts and characters after "\", which are copied as they are.
std::optional<std::size_t> lastIntegerPlace(std::string_view picture) {
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            const std::size_t closing = picture.find('"', i + 1);
            if (closing == std::string_view::npos) {
                break;
            }
            i = closing;
        } else if (c == '.' || c == 'E' || c == 'e') {
            break;
        } else if (c == '#' || c == '0') {
            last = i;
        }
    }
    return last;
}

} // namespace

std::string formatShownFigure(double value, std::string_view picture) {
    std::string text = formatNumber(value, picture);
    if (holdsDigit(text)) {
        return text;
    }
    const std::optional<std::size_t> units = lastIntegerPlace(picture);
    if (!units || picture[*units] != '#') {
        return text;
    }
    std::string withUnitsDigit(picture);
    withUnitsDigit[*units] = '0';
    return formatNumber(value, withUnitsDigit);
}

} // namespace tolvane::platform
