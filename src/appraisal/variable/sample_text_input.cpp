/*
 * Settles the column layout before touching the data file, so a closed dialog or a bad layout ends
 * the run without opening anything, and hands back the open stream together with its layout.
 */
#include "appraisal/variable/sample_text_input.h"

#include "datasources/free_form_text_reader.h"
#include "platform/files/text_file.h"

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

Result<SampleText> readSampleText(const std::optional<datasources::ColumnDataLayout>& layout,
                                  const std::string& path) {
    const auto checked = chosenTextLayout(layout);
    if (!checked) {
        return Error{checked.error()};
    }
    // The two messages go in with the path, so the error passed on below needs no rewording here.
    auto stream = platform::files::openTextStream(path, datasources::kCannotOpenInputFile,
                                                  datasources::kTroubleReadingInputFile);
    if (!stream) {
        return Error{stream.error()};
    }
    return SampleText{std::move(*stream), *checked};
}

} // namespace tolvane::appraisal::variable
