// Writes a file whole or not at all: the content goes to a temporary file beside the target,
// which is renamed over the target only when it is complete, so a failure never leaves half a
// file and never destroys the old one.
#pragma once

#include "platform/result.h"

#include <filesystem>
#include <string_view>

namespace tolvane::platform {

// Writes content (bytes, as given) to path.  On failure the target is as it was and the
// message names the file and the reason.
Status writeWholeFile(const std::filesystem::path& path, std::string_view content);

} // namespace tolvane::platform
