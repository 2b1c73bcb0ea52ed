/*
 * Sorts key codes into accepted and refused ones; the handlers zero a refused code in the caller's
 * variable and leave an accepted one untouched.
 */
#include "platform/basic/key_filters.h"

namespace tolvane::platform {

namespace {
constexpr int PointKey = 46;
bool isDigitCode(int key) {
    return key >= 48 && key <= 57;
}
} // namespace

bool IsDigitKey(int key) {
    if (key == PointKey) {
        return false;
    }
    return key == BackspaceKey || isDigitCode(key);
}

bool IsDecimalKey(int key) {
    return key == PointKey || key == BackspaceKey || isDigitCode(key);
}

void DigitKeyPress(int& key) {
    if (!IsDigitKey(key)) {
        key = 0;
    }
}

void DecimalKeyPress(int& key) {
    if (!IsDecimalKey(key)) {
        key = 0;
    }
}

void AuditNameKeyLimit(int& key, std::size_t boxLength) {
    // The length is the one before the key takes effect: at 39 a character still passes and makes
    // 40, at 40 it is discarded.
    if (boxLength > AuditNameMaxLength - 1) {
        key = 0;
    }
}

} // namespace tolvane::platform
