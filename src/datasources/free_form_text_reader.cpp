#include "datasources/free_form_text_reader.h"

#include "datasources/free_form_tokenizer.h"
#include "platform/files/text_file.h"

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
    : text_(std::move(text)), twoColumns_(twoColumns) {}

Result<bool> FreeFormTextReader::next(SampleRecord& record) {
    if (offset_ >= text_.size()) {
        return false;
    }
    std::size_t end = text_.find('\n', offset_);
    if (end == std::string::npos) {
        end = text_.size();
    }
    std::string_view line(text_.data() + offset_, end - offset_);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    offset_ = end + 1;
    ++lineNumber_;

    const TokenizeResult tokens = tokenizeFreeFormLine(line);
    if (!tokens.ok) {
        if (tokens.fault == TokenizeFault::LettersInNumber) {
            return Error{std::string(kTroubleReadingInputFile) +
                         "  Letters stand between the digits of a number in line " +
                         std::to_string(lineNumber_) + "."};
        }
        return Error{kTroubleReadingInputFile};
    }
    const auto& numbers = tokens.line.numbers;
    if (twoColumns_ && !tokens.line.hasGroupMarker && numbers.size() != 3) {
        return Error{"There is a value missing in line " + std::to_string(lineNumber_) +
                     " of your data file."};
    }
    record.position = lineNumber_;
    record.values.assign(numbers.size() > 1 ? numbers.begin() + 1 : numbers.end(), numbers.end());
    return true;
}

std::string FreeFormTextReader::valuesAfterMarkerMessage(const SampleRecord&) const {
    return kTroubleReadingInputFile;
}

} // namespace tolvane::datasources
