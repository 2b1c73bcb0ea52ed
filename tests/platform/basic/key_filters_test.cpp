// The keystroke filters, with the table of accepted and refused keys.
#include "platform/basic/key_filters.h"

#include <gtest/gtest.h>

namespace {

using namespace tolvane::platform;

// One key code with the answer expected from each filter; in the table below only the point gets
// different answers.
struct KeyCase {
    int key;
    bool decimal;
    bool digit;
};

TEST(KeyFilters, AcceptAndRefuseAsTabled) {
    // '/' and ':' are the characters just before '0' and just after '9', so a digit range one too
    // wide on either side fails here.
    const KeyCase cases[] = {
        {'5', true, true},   {'0', true, true},   {'9', true, true},   {'.', true, false},
        {8, true, true},     {'-', false, false}, {',', false, false}, {13, false, false},
        {' ', false, false}, {'a', false, false}, {3, false, false},   {22, false, false},
        {24, false, false},  {'/', false, false}, {':', false, false},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(IsDecimalKey(c.key), c.decimal) << "key " << c.key;
        EXPECT_EQ(IsDigitKey(c.key), c.digit) << "key " << c.key;
    }
}

TEST(KeyFilters, KeyPressDiscardsRefusedKeysOnly) {
    int key = '.';
    DigitKeyPress(key);
    EXPECT_EQ(key, 0);
    // The refused press above set key to 0 through the reference, so it needs its value again.
    key = '.';
    DecimalKeyPress(key);
    EXPECT_EQ(key, '.');
    key = '7';
    DigitKeyPress(key);
    EXPECT_EQ(key, '7');
    key = 'x';
    DecimalKeyPress(key);
    EXPECT_EQ(key, 0);
}

TEST(KeyFilters, AuditNameStopsAtFortyCharactersBackspaceIncluded) {
    int letter = 'A';
    // The second argument is the length before this key: 39 lets the letter through, 40 clears it.
    AuditNameKeyLimit(letter, 39);
    EXPECT_EQ(letter, 'A') << "the 40th character is still typed";
    letter = 'A';
    AuditNameKeyLimit(letter, 40);
    EXPECT_EQ(letter, 0);
    int backspace = BackspaceKey;
    AuditNameKeyLimit(backspace, 40);
    EXPECT_EQ(backspace, 0) << "a full box refuses Backspace too";
    backspace = BackspaceKey;
    // The same key passes at length 12, so it is the length that decides.
    AuditNameKeyLimit(backspace, 12);
    EXPECT_EQ(backspace, BackspaceKey);
}

} // namespace
