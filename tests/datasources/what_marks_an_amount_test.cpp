// What stands after an amount is a mark or a description.  A mark marks the amount: a credit or
// debit word, a sign standing apart, a letter or letters with full stops; a currency is the file's
// own and no mark.  Any other word, of one letter more or of several words, is a description.
#include "datasources/line_shape.h"
#include "datasources/written_number.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tolvane::datasources {
namespace {

TEST(WhatMarksAnAmount, LettersWithFullStopsAreMarksAndWordsAreNot) {
    const struct {
        std::string_view token;
        bool mark;
    } cases[] = {
        {"H", true},         {"S", true},        {"h", true},     {"D.", true},
        {"C.R.", true},      {"C.R", true},      {"(H)", true},   {"[S]", true},
        {"A.B.C.", true},    {"\xC3\x9C", true}, // a letter outside ASCII: "Ü"
        {"OK", false},       {"Rent", false},    {"rent", false}, {"misc.", false},
        {"CR", false},       {"Haben", false},   {"Cr.", false},  {"", false},
        {".", false},        {".H", false},      {"H..", false},  {"C..R", false},
        {"H1", false},       {"()", false},      {"-", false},    {"\xE2\x80\x94", false}, // a dash
        {"\xC3\x97", false}, // the sign of multiplying
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isLetterMark(c.token), c.mark) << c.token;
    }
}

TEST(WhatMarksAnAmount, TheMarkAfterAnAmountIsNoDescription) {
    const struct {
        std::string_view after;
        std::string_view mark; // "" none: a description, a currency or nothing
    } cases[] = {
        // Marks.
        {" H", "H"},
        {" C.R.", "C.R."},
        {" CR", "CR"},
        {" Cr.", "Cr."},
        {" (CR)", "(CR)"},
        {" Credit", "Credit"},
        {" Debit", "Debit"},
        {" Haben", "Haben"},
        {" Soll", "Soll"},
        {" -", "-"},
        {" H EUR", "H"},
        // Descriptions of one word, whatever their case, length or full stop.
        {" rent", ""},
        {" Rent", ""},
        {" OK", ""},
        {" misc.", ""},
        {" refund", ""},
        {" INV", ""},
        // Descriptions of several words; a credit word that begins one is its mark.
        {" paid in full", ""},
        {" H block rent", ""},
        {" Cr paid", "Cr"},
        // A currency alone, or nothing.
        {" EUR", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markAfter(c.after), c.mark) << "\"" << c.after << "\"";
    }
}

} // namespace
} // namespace tolvane::datasources
