// Reads a free-form sample data text file: per line an item number, then the values.
#pragma once

#include "datasources/free_form_tokenizer.h"
#include "datasources/sample_record_source.h"
#include "platform/files/text_stream.h"

#include <memory>
#include <string>

namespace tolvane::datasources {

class FreeFormTextReader : public SampleRecordSource {
public:
    // Opens the file, which is then read a chunk at a time as records are asked for; "The
    // program cannot open your input file." when it cannot be opened or is not a regular file.
    // With `twoColumns` every line without a group marker must hold exactly an item number
    // and two values.
    static Result<std::unique_ptr<FreeFormTextReader>> open(const std::string& path,
                                                            bool twoColumns);
    // The same over text already in memory (any line ends).
    FreeFormTextReader(std::string text, bool twoColumns);
    FreeFormTextReader(platform::files::TextStream stream, bool twoColumns);
    FreeFormTextReader(const FreeFormTextReader&) = delete; // the line reader looks into stream_
    FreeFormTextReader& operator=(const FreeFormTextReader&) = delete;

    Result<bool> next(SampleRecord& record) override;
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;
    bool readsLines() const override { return true; }

private:
    std::string text_; // the decoded text, when it was given in memory
    platform::files::TextStream stream_;
    platform::files::TextLineReader lines_;
    bool twoColumns_ = false;
    TokenizeResult tokens_;      // kept between lines so that a line costs no allocation
    std::size_t markerLine_ = 0; // the last line that held a group marker
    PointGroupingWatch points_;  // whether the file's points may group thousands
};

// "Line 12 holds values after the group marker of line 11: a number above 3E32 ..."
std::string valuesAfterMarkerSentence(long line, std::size_t markerLine);

inline constexpr const char* kCannotOpenInputFile = "The program cannot open your input file.";
inline constexpr const char* kTroubleReadingInputFile =
    "The program had trouble reading your input file.";

} // namespace tolvane::datasources
