/*
 * Translates the shared codes into column counts, device letters and output decisions. The letter
 * mappings are inverses for the four named devices, so a new device must be added to both.
 */
#include "state/codes.h"

namespace tolvane::state {

int valueColumnCount(DataFormatCode format) {
    switch (format) {
    case DataFormatCode::None:
        return 0;
    case DataFormatCode::Examined:
    case DataFormatCode::Audited:
    case DataFormatCode::Difference:
        return 1;
    default:
        // The pair formats land here, so ExaminedAudited gives 2, as would a value outside the
        // enum.
        return 2;
    }
}

char letterOf(OutputDeviceLetter device) {
    switch (device) {
    case OutputDeviceLetter::Printer:
        return 'P';
    case OutputDeviceLetter::TextFile:
        return 'D';
    case OutputDeviceLetter::All:
        return 'A';
    case OutputDeviceLetter::Screen:
        break;
    }
    // Screen breaks out to here, and a value matching no case also yields 'S'.
    return 'S';
}

std::optional<OutputDeviceLetter> outputDeviceFromLetter(char letter) {
    switch (letter) {
    case 'S':
        return OutputDeviceLetter::Screen;
    case 'P':
        return OutputDeviceLetter::Printer;
    case 'D':
        return OutputDeviceLetter::TextFile;
    case 'A':
        return OutputDeviceLetter::All;
    default:
        // Matching is case-sensitive: 'p' gives no device.
        return std::nullopt;
    }
}

bool writesTextFile(OutputDeviceLetter device) {
    return device == OutputDeviceLetter::TextFile || device == OutputDeviceLetter::All;
}

bool writesPrinter(OutputDeviceLetter device) {
    return device == OutputDeviceLetter::Printer || device == OutputDeviceLetter::All;
}

} // namespace tolvane::state
