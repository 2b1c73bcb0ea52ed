#include "datasources/free_form_text_reader.h"

#include "platform/files/text_file.h"

#include <string_view>

namespace tolvane::datasources {

using platform::files::TextLineReader;

Result<std::unique_ptr<FreeFormTextReader>> FreeFormTextReader::open(const std::string& path,
                                                                     bool twoColumns) {
    auto stream =
        platform::files::openTextStream(path, kCannotOpenInputFile, kTroubleReadingInputFile);
    if (!stream) {
        return Error{stream.error()};
    }
    return std::make_unique<FreeFormTextReader>(std::move(*stream), twoColumns);
}

FreeFormTextReader::FreeFormTextReader(std::string text, bool twoColumns)
    : text_(platform::files::decodeText(text)), stream_(std::string_view(text_)), lines_(stream_),
      twoColumns_(twoColumns) {}

FreeFormTextReader::FreeFormTextReader(platform::files::TextStream stream, bool twoColumns)
    : stream_(std::move(stream)), lines_(stream_), twoColumns_(twoColumns) {}

Result<bool> FreeFormTextReader::next(SampleRecord& record) {
    switch (lines_.next()) {
    case TextLineReader::Outcome::Line:
        break;
    case TextLineReader::Outcome::End:
        if (points_.refuses()) {
            return Error{std::string(kTroubleReadingInputFile) + "  " +
                         numberRefusalSentence(points_.refusal(), points_.line())};
        }
        return false;
    case TextLineReader::Outcome::TooLong:
        return Error{std::string(kTroubleReadingInputFile) + "  Line " +
                     std::to_string(lines_.number()) + " is longer than 1,048,576 characters."};
    case TextLineReader::Outcome::ReadFailed:
        if (stream_.outOfMemory()) {
            return Error{std::string(kTroubleReadingInputFile) +
                         "  There was not enough memory to read it."};
        }
        return Error{kTroubleReadingInputFile};
    }
    const auto lineNumber = static_cast<long>(lines_.number());

    FreeFormRules rules;
    rules.valuesTaken = twoColumns_ ? 2 : 1;
    rules.points = &points_;
    points_.atLine(lines_.number());
    tokenizeFreeFormLine(lines_.line(), rules, tokens_);
    if (!tokens_.ok) {
        return Error{std::string(kTroubleReadingInputFile) + "  " +
                     tokenizeFaultSentence(tokens_, rules, lines_.number())};
    }
    const auto& amounts = tokens_.line.amounts;
    if (twoColumns_ && !tokens_.line.hasGroupMarker && amounts.size() != 2) {
        return Error{"There is a value missing in line " + std::to_string(lineNumber) +
                     " of your data file."};
    }
    if (tokens_.line.hasGroupMarker) {
        markerLine_ = lines_.number();
    }
    record.position = lineNumber;
    record.values.assign(amounts.begin(), amounts.end());
    return true;
}

std::string FreeFormTextReader::valuesAfterMarkerMessage(const SampleRecord& record) const {
    if (markerLine_ == 0) {
        return kTroubleReadingInputFile;
    }
    return std::string(kTroubleReadingInputFile) + "  " +
           valuesAfterMarkerSentence(record.position, markerLine_);
}

std::string valuesAfterMarkerSentence(long line, std::size_t markerLine) {
    return "Line " + std::to_string(line) + " holds values after the group marker of line " +
           std::to_string(markerLine) +
           ": a number above 3E32 (such as 3E33) is a group marker, which ends the sample.";
}

} // namespace tolvane::datasources
