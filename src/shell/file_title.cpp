/*
 * Cuts a path to its title by two searches from the right, first for the point, then for a
 * separator before it.
 */
#include "shell/file_title.h"

namespace tolvane::shell {

std::optional<std::string> FileTitle(std::string_view path) {
    const std::size_t point = path.rfind('.');
    const std::string_view base = point == std::string_view::npos ? path : path.substr(0, point);
    const std::size_t separator = base.find_last_of("\\/:");
    if (separator == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(base.substr(separator + 1));
}

} // namespace tolvane::shell
