// The small codes that the forms share through the program-wide state record.
#pragma once

#include <optional>

namespace tolvane::state {

// Which form opened the shared input dialogs; the dialogs switch captions and file names on it.
enum class InputCallerCode {
    None = 0,
    Unrestricted = 1,
    TwoStage = 2,
    ThreeStage = 3,
    Stratified = 4,
    StratifiedCluster = 5,
    RhcTwoStage = 6,
    RhcThreeStage = 7,
    Poststratified = 8,
    VariableSampleSize = 9,
    AttributeSampleSize = 10,
    StratifiedSampleSize = 11,
    RhcSampleSelection = 99,
};

// The value columns of a variable-appraisal data source.
enum class DataFormatCode {
    None = 0,
    Examined = 1,
    Audited = 2,
    Difference = 3,
    ExaminedAudited = 4,
    ExaminedDifference = 5,
    AuditedDifference = 6,
};

// Number of value columns a data format reads (1 or 2; 0 for None).
int valueColumnCount(DataFormatCode format);

// The report destinations chosen in an "OUTPUT TO" frame.
enum class OutputDeviceLetter {
    Screen,   // "S": screen only
    Printer,  // "P": printer and screen
    TextFile, // "D": text file and screen
    All,      // "A": text file, printer and screen
};

char letterOf(OutputDeviceLetter device);
std::optional<OutputDeviceLetter> outputDeviceFromLetter(char letter);
bool writesTextFile(OutputDeviceLetter device);
bool writesPrinter(OutputDeviceLetter device);

// Value kinds of the readers, statistics and results arrays.
enum class ValueKind {
    Examined = 1,
    Audited = 2,
    Difference = 3,
};

// Caller flags of the file-name review dialog (0 means no caller).
enum class FileNamesRandomCaller {
    None = 0,
    SingleStage = 1,
    TwoStage = 2,
    ThreeStage = 3,
    FourStage = 4
};
enum class FileNamesFramesCaller { None = 0, FrameOne = 1, FrameTwo = 2 };
enum class FileNamesRhcCaller { None = 0, RhcSample = 1 };

} // namespace tolvane::state
