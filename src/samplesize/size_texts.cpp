/*
 * Turns a size into the text of a results box, marking sizes from 1 to 29 with " (*)".
 */
#include "samplesize/size_texts.h"

#include "platform/format/number_picture.h"
#include "samplesize/sample_size_grid.h"

namespace tolvane::samplesize {

std::string attributeSizeText(std::int32_t size) {
    if (size <= 0) {
        return "---";
    }
    const std::string digits = std::to_string(size);
    return size < 30 ? digits + " (*)" : digits;
}

std::string gridCellText(double size) {
    // Has to come before the test for zero or less, because -99 would pass that too and show "---"
    // instead of an empty cell.
    if (size == kNotRequested) {
        return "";
    }
    if (size <= 0) {
        return "---";
    }
    const std::string digits = platform::formatGeneralNumber(size);
    return size < 30 ? digits + " (*)" : digits;
}

} // namespace tolvane::samplesize
