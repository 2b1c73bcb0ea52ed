// Reads a free-form sample data text file: per line an item number, then the values.
#pragma once

#include "datasources/sample_record_source.h"
#include "platform/files/text_file.h"

#include <memory>
#include <string>

namespace tolvane::datasources {

class FreeFormTextReader : public SampleRecordSource {
public:
    // Reads the whole file; "The program cannot open your input file." when it cannot.
    // With `twoColumns` every line without a group marker must hold exactly an item number
    // and two values.
    static Result<std::unique_ptr<FreeFormTextReader>> open(const std::string& path,
                                                            bool twoColumns);
    // The same over text already in memory (lines end in "\n" or "\r\n").
    FreeFormTextReader(std::string text, bool twoColumns);
    FreeFormTextReader(const FreeFormTextReader&) = delete; // the cursor looks into the text
    FreeFormTextReader& operator=(const FreeFormTextReader&) = delete;

    Result<bool> next(SampleRecord& record) override;
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;

private:
    std::string text_;
    platform::files::TextLineCursor lines_; // only "\n" ends a line
    bool twoColumns_ = false;
};

inline constexpr const char* kCannotOpenInputFile = "The program cannot open your input file.";
inline constexpr const char* kTroubleReadingInputFile =
    "The program had trouble reading your input file.";

} // namespace tolvane::datasources
