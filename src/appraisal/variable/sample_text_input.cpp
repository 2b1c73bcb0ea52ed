#include "appraisal/variable/sample_text_input.h"

#include "platform/files/text_file.h"

#include <variant>

namespace tolvane::appraisal::variable {

Result<std::string> readWholeText(const std::string& path, const char* cannotOpen,
                                  const char* trouble) {
    auto text = platform::files::readTextFile(path);
    if (const auto* problem = std::get_if<platform::files::TextFileProblem>(&text)) {
        return Error{*problem == platform::files::TextFileProblem::CannotOpen ? cannotOpen
                                                                              : trouble};
    }
    return std::get<std::string>(std::move(text));
}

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
