#include "datasources/free_form_text_reader.h"

#include "datasources/free_form_tokenizer.h"
#include "platform/files/text_file.h"

#include <optional>
#include <string_view>

namespace tolvane::datasources {

Result<std::unique_ptr<FreeFormTextReader>> FreeFormTextReader::open(const std::string& path,
                                                                     bool twoColumns) {
    auto read =
        platform::files::readWholeText(path, kCannotOpenInputFile, kTroubleReadingInputFile);
    if (!read) {
        return Error{read.error()};
    }
    return std::make_unique<FreeFormTextReader>(std::move(*read), twoColumns);
}

FreeFormTextReader::FreeFormTextReader(std::string text, bool twoColumns)
    : text_(std::move(text)), lines_(text_), twoColumns_(twoColumns) {}

Result<bool> FreeFormTextReader::next(SampleRecord& record) {
    const std::optional<std::string_view> line = lines_.next();
    if (!line) {
        return false;
    }
    const auto lineNumber = static_cast<long>(lines_.number());

    const TokenizeResult tokens = tokenizeFreeFormLine(*line);
    if (!tokens.ok) {
        if (tokens.fault == TokenizeFault::LettersInNumber) {
            return Error{std::string(kTroubleReadingInputFile) +
                         "  Letters stand between the digits of a number in line " +
                         std::to_string(lineNumber) + "."};
        }
        return Error{kTroubleReadingInputFile};
    }
    const auto& numbers = tokens.line.numbers;
    if (twoColumns_ && !tokens.line.hasGroupMarker && numbers.size() != 3) {
        return Error{"There is a value missing in line " + std::to_string(lineNumber) +
                     " of your data file."};
    }
    record.position = lineNumber;
    record.values.assign(numbers.size() > 1 ? numbers.begin() + 1 : numbers.end(), numbers.end());
    return true;
}

std::string FreeFormTextReader::valuesAfterMarkerMessage(const SampleRecord&) const {
    return kTroubleReadingInputFile;
}

} // namespace tolvane::datasources
