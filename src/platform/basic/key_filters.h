// The keystroke filters of the numeric and audit-name boxes.  Key codes follow the KeyPress
// convention of the forms: the character code of the typed character, 8 for Backspace; a
// handler sets the code to 0 to discard the keystroke.
#pragma once

#include <cstddef>

namespace tolvane::platform {

inline constexpr int BackspaceKey = 8;

// True for the digits "0" to "9" and Backspace.
bool IsDigitKey(int key);

// True for the digits, "." and Backspace (any number of points is accepted).
bool IsDecimalKey(int key);

// The KeyPress of a whole-number box: discards (sets to 0) every key IsDigitKey refuses.
void DigitKeyPress(int& key);

// The KeyPress of a decimal box: discards every key IsDecimalKey refuses.
void DecimalKeyPress(int& key);

// Most characters an audit/review name box takes by typing.
inline constexpr std::size_t AuditNameMaxLength = 40;

// The KeyPress of an audit/review name box holding boxLength characters: once the box holds
// more than 39 characters every character key is discarded, Backspace included.
void AuditNameKeyLimit(int& key, std::size_t boxLength);

} // namespace tolvane::platform
