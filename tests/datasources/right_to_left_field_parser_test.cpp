#include "datasources/right_to_left_field_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tolvane::datasources::parseRightToLeftFields;
using tolvane::datasources::RightToLeftFailure;
using tolvane::datasources::RightToLeftFieldRules;

using Failure = std::optional<RightToLeftFailure>;

struct Case {
    const char* line;
    std::vector<double> fromRight;
    std::string identifier; // only checked for complete lines
    Failure failure;
};

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

void expectCases(const RightToLeftFieldRules& rules, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        const auto parsed = parseRightToLeftFields(c.line, rules);
        EXPECT_EQ(parsed.failure, c.failure) << '"' << c.line << '"';
        EXPECT_EQ(parsed.fieldsFromRight, c.fromRight) << '"' << c.line << '"';
        if (!c.failure) {
            EXPECT_EQ(parsed.identifier, c.identifier) << '"' << c.line << '"';
        }
    }
}

// The three-stage unit files: numbers of "0123456789.-", blanks and tabs separate, other
// characters (thousands commas, letters) skipped, identifier from the first character that is
// not leading numbering, kept with its separator, 25 characters.  Expected values worked by hand
// from the unit-file layout's own examples.
TEST(RightToLeftFieldParser, ThreeStageUnitLines) {
    const RightToLeftFieldRules rules; // the defaults are this layout
    expectCases(
        rules,
        {
            {"Unit A 30 5", {5, 30}, padded("Unit A ", 25), {}},
            {"  PU7  1,200  15  x", {15, 1200}, padded("PU7  ", 25), {}},
            {"12-A 30 5", {5, 30}, padded("-A ", 25), {}},
            {"7 B12 30 5", {5, 30}, padded("B12 ", 25), {}},
            {"S1\t10.5\t3", {3, 10.5}, padded("S1\t", 25), {}},
            {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234 30 5", {5, 30}, "ABCDEFGHIJKLMNOPQRSTUVWXY", {}},
            // A count of 0 is a count read, not a field still to come.
            {"PU1 30 0", {0, 30}, padded("PU1 ", 25), {}},
            {"101 30 5", {5, 30}, "", RightToLeftFailure::MissingIdentifier},
            {"PU1 123456789012 5", {5}, "", RightToLeftFailure::FieldTooLong},
            {"PU1 12345678901 5", {5, 12345678901.0}, padded("PU1 ", 25), {}},
            {"PU1 - 5", {5}, "", RightToLeftFailure::NotANumber},
            {"PU1 1.2.3 5", {5}, "", RightToLeftFailure::RefusedNumber},
            {"PU1 30", {30}, "", RightToLeftFailure::MissingField},
            {"30 5", {5}, "", RightToLeftFailure::MissingField},
            {"", {}, "", RightToLeftFailure::MissingField},
            {"   ", {}, "", RightToLeftFailure::MissingField},
        });
}

// The rules of lines whose commas separate numbers like a blank, `fields` numbers a line, the
// identifier without its separator, 24 characters.
RightToLeftFieldRules commaSeparatedRules(std::size_t fields) {
    RightToLeftFieldRules rules;
    rules.fieldCount = fields;
    rules.tokens.commaSeparates = true;
    rules.identifierKeepsSeparator = false;
    rules.identifierWidth = 24;
    return rules;
}

// A three-stage attribute file: commas separate, three numbers on a secondary-unit line.
TEST(RightToLeftFieldParser, CommaSeparatedAttributeLines) {
    const RightToLeftFieldRules rules = commaSeparatedRules(3);
    expectCases(rules, {
                           {"SU 1,200,5,2", {2, 5, 200}, padded("SU 1", 24), {}},
                           {"S 40 10 0", {0, 10, 40}, padded("S", 24), {}},
                           {"S 40 10", {10, 40}, "", RightToLeftFailure::MissingField},
                       });
}

// RHC unit lines: digits only, a blank the only separator, anything else right of the
// identifier refused; the identifier is the line's start with its separator, 30 characters.
// The North Clinic line and the "A 3 10" lines are the layout's own examples.
TEST(RightToLeftFieldParser, RhcUnitLines) {
    RightToLeftFieldRules rules;
    rules.numericChars = "0123456789";
    rules.tokens.blanksOnly = true;
    rules.foreign = RightToLeftFieldRules::Foreign::Refuse;
    rules.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierWidth = 30;
    expectCases(rules,
                {
                    {"North Clinic 14   12 4500", {4500, 12}, padded("North Clinic 14   ", 30), {}},
                    {"A 3 10", {10, 3}, padded("A ", 30), {}},
                    {"A   3 10  ", {10, 3}, padded("A   ", 30), {}},
                    {"A 3 12.5", {}, "", RightToLeftFailure::ForeignCharacter},
                    {"A 3\t10", {}, "", RightToLeftFailure::ForeignCharacter},
                    {"A 3 1,000", {}, "", RightToLeftFailure::ForeignCharacter},
                    {"A 0 10", {10, 0}, padded("A ", 30), {}},
                    {"3 10", {10}, "", RightToLeftFailure::MissingField},
                    {"", {}, "", RightToLeftFailure::MissingField},
                });
}

// The identifier keeps its separators but loses its tabs, and is cut without padding; the
// cut never splits a UTF-8 character.
TEST(RightToLeftFieldParser, IdentifierShaping) {
    RightToLeftFieldRules rules;
    rules.fieldCount = 1;
    rules.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierDropsTabs = true;
    rules.padIdentifier = false;
    rules.identifierWidth = 5;
    expectCases(rules, {
                           {"a\tb 7", {7}, "ab ", {}},
                           {"\xC3\xA9t\xC3\xA9s-Nord 7", {7}, "\xC3\xA9t\xC3\xA9s-", {}},
                       });
}

} // namespace

namespace {

// A credit or debit word just before the numbers refuses the line under every reader's rules,
// unless the reader judges it by the file's other lines: then the line is complete, and the word
// and its identifier's words are noted.
TEST(RightToLeftFieldParser, ACreditWordBeforeTheNumbersIsRefusedOrNotedForTheReader) {
    const struct {
        const char* line;
        const char* word;
        std::size_t words;
        bool endsInWord;
    } cases[] = {
        {"Ward 4 Cr 40 3", "Cr", 3, true},      {"Oak Dr 40 3", "Dr", 2, true},
        {"7 Maple CR. 12.5 1", "CR.", 2, true}, {"Elm St 35 2", "", 2, true},
        {"Ward 5 40 3", "", 2, false},
    };
    for (const auto& c : cases) {
        RightToLeftFieldRules rules;
        const auto refused = parseRightToLeftFields(c.line, rules);
        EXPECT_EQ(refused.failure.has_value(), *c.word != '\0') << c.line;
        if (*c.word != '\0') {
            EXPECT_EQ(refused.failure, RightToLeftFailure::RefusedNumber) << c.line;
            EXPECT_EQ(refused.number.written, c.word) << c.line;
        }
        rules.creditWordMayEndName = true;
        const auto noted = parseRightToLeftFields(c.line, rules);
        ASSERT_TRUE(noted.complete()) << c.line;
        EXPECT_EQ(noted.creditWord, c.word) << c.line;
        EXPECT_EQ(noted.identifierWords, c.words) << c.line;
        EXPECT_EQ(noted.identifierEndsInWord, c.endsInWord) << c.line;
    }
}

} // namespace

namespace {

using tolvane::datasources::NumberFault;

struct Refusal {
    const char* line;
    std::vector<double> fromRight; // the numbers read right of the refused one
    RightToLeftFailure failure;
    NumberFault fault;
    const char* written;
};

void expectRefusals(const RightToLeftFieldRules& rules, const std::vector<Refusal>& cases) {
    for (const auto& c : cases) {
        const auto parsed = parseRightToLeftFields(c.line, rules);
        EXPECT_EQ(parsed.failure, c.failure) << '"' << c.line << '"';
        EXPECT_EQ(parsed.fieldsFromRight, c.fromRight) << '"' << c.line << '"';
        EXPECT_EQ(parsed.number.fault, c.fault) << '"' << c.line << '"';
        EXPECT_EQ(parsed.number.written, c.written) << '"' << c.line << '"';
    }
}

// A unit line's tokens are read as every reader reads a token: an amount a spreadsheet quoted
// whole, or grouped by an apostrophe, a no-break or a thin space, reads as written; a quoted
// decimal comma, or a letter joined after the quotes, is refused quoting it.
TEST(RightToLeftFieldParser, QuotedAndGroupedAmountsReadAsEveryReaderReadsThem) {
    const RightToLeftFieldRules rules; // the three-stage unit files
    expectCases(rules, {
                           {"S4 \"1,088.88\" 2", {2, 1088.88}, padded("S4 ", 25), {}},
                           {"S4 1'088.88 2", {2, 1088.88}, padded("S4 ", 25), {}},
                           {"S4 1\xC2\xA0"
                            "088.88 2",
                            {2, 1088.88},
                            padded("S4 ", 25),
                            {}},
                           {"S4 1\xE2\x80\x89"
                            "088.88 2",
                            {2, 1088.88},
                            padded("S4 ", 25),
                            {}},
                           {"S4 \"1,088.88\" \"2\"", {2, 1088.88}, padded("S4 ", 25), {}},
                       });
    expectRefusals(rules, {
                              {"S4 \"12,5\" 2",
                               {2},
                               RightToLeftFailure::RefusedNumber,
                               NumberFault::CommaNotGrouping,
                               "12,5"},
                              {"S4 40 \"12,5\"",
                               {},
                               RightToLeftFailure::RefusedNumber,
                               NumberFault::CommaNotGrouping,
                               "12,5"},
                              {"S4 \"310.25\"x 2",
                               {2},
                               RightToLeftFailure::RefusedNumber,
                               NumberFault::List,
                               "\"310.25\"x"},
                          });
    // Where commas separate numbers, quotes keep a cell's commas: one number.
    const RightToLeftFieldRules commas = commaSeparatedRules(2);
    expectCases(commas, {
                            {"S4,\"1,088.88\",2", {2, 1088.88}, padded("S4", 24), {}},
                            {"S4 \"1,088.88\" 2", {2, 1088.88}, padded("S4", 24), {}},
                        });
    expectRefusals(commas, {
                               {"S4 1,088.88 2",
                                {2},
                                RightToLeftFailure::RefusedNumber,
                                NumberFault::CommaAmbiguous,
                                "1,088.88"},
                               {"S4,\"12,5\",2",
                                {2},
                                RightToLeftFailure::RefusedNumber,
                                NumberFault::CommaNotGrouping,
                                "12,5"},
                           });
}

// A file that refuses other characters in its numbers (the RHC primary-unit file) takes an
// amount grouped in thousands or quoted whole, as every reader does, and still refuses a
// currency sign, a letter, a decimal comma and a comma that ends a number; without grouped
// amounts (a file of digits only) the grouping is refused too.
TEST(RightToLeftFieldParser, AFileOfPlainNumbersTakesGroupedAmounts) {
    RightToLeftFieldRules rules;
    rules.numericChars = "0123456789.-eE+";
    rules.foreign = RightToLeftFieldRules::Foreign::Refuse;
    rules.groupedAmounts = true;
    rules.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.padIdentifier = false;
    expectCases(rules, {
                           {"PU1 1'250.00 2", {2, 1250}, "PU1 ", {}},
                           {"PU1 1\xE2\x80\x99"
                            "250.00 2",
                            {2, 1250},
                            "PU1 ",
                            {}},
                           {"PU1 1,250.00 2", {2, 1250}, "PU1 ", {}},
                           {"PU1 \"1,250.00\" 2", {2, 1250}, "PU1 ", {}},
                           {"PU1 1\xC2\xA0"
                            "250.00 2",
                            {2, 1250},
                            "PU1 ",
                            {}},
                           {"PU1 1\xE2\x80\x89"
                            "250.00 2",
                            {2, 1250},
                            "PU1 ",
                            {}},
                           {"PU1 1\xE2\x80\xAF"
                            "250.00 1'000",
                            {1000, 1250},
                            "PU1 ",
                            {}},
                           {"PU1 1.0E+03 2", {2, 1000}, "PU1 ", {}},
                       });
    expectRefusals(
        rules,
        {
            {"PU1 $1250.00 2",
             {2},
             RightToLeftFailure::ForeignCharacter,
             NumberFault::DigitsOnly,
             "$1250.00"},
            {"PU1 12a 2",
             {2},
             RightToLeftFailure::ForeignCharacter,
             NumberFault::JoinedToText,
             "12a"},
            {"PU1 \"12,5\" 2",
             {2},
             RightToLeftFailure::RefusedNumber,
             NumberFault::CommaNotGrouping,
             "12,5"},
            {"PU1 5000, 2",
             {2},
             RightToLeftFailure::RefusedNumber,
             NumberFault::CommaEnds,
             "5000,"},
            {"PU1 40 2 x", {}, RightToLeftFailure::ForeignCharacter, NumberFault::NotANumber, "x"},
        });
    rules.groupedAmounts = false;
    expectRefusals(rules, {
                              {"PU1 1'250.00 2",
                               {2},
                               RightToLeftFailure::ForeignCharacter,
                               NumberFault::DigitsOnly,
                               "1'250.00"},
                              {"PU1 \"1250.00\" 2",
                               {2},
                               RightToLeftFailure::ForeignCharacter,
                               NumberFault::DigitsOnly,
                               "\"1250.00\""},
                          });
    // Where the file takes currency marks, a sign or code beside a number is the line's mark, and
    // the rest of the number is still held to the file's characters (no digits of another
    // script).
    rules.groupedAmounts = true;
    rules.currencyMarks = true;
    expectCases(rules, {
                           {"PU1 $1'250.00 2", {2, 1250}, "PU1 ", {}},
                           {"PU1 1250.00\xE2\x82\xAC 2", {2, 1250}, "PU1 ", {}},
                           {"PU1 1250.00 2 EUR", {2, 1250}, "PU1 ", {}},
                       });
    expectRefusals(rules, {
                              {"PU1 $\xD9\xA1\xD9\xA2 2",
                               {2},
                               RightToLeftFailure::ForeignCharacter,
                               NumberFault::DigitsOnly,
                               "$\xD9\xA1\xD9\xA2"},
                              {"PU1 $12a 2",
                               {2},
                               RightToLeftFailure::ForeignCharacter,
                               NumberFault::JoinedToText,
                               "$12a"},
                          });
}

// Two Tabs with nothing between them among the numbers: an empty cell, refused quoting the
// number right of it; Tabs right of every number are passed over.
TEST(RightToLeftFieldParser, AnEmptyCellAmongTheNumbersIsRefused) {
    RightToLeftFieldRules rules;
    rules.fieldCount = 3;
    expectRefusals(
        rules,
        {
            {"PU1\t30\t\t2", {2}, RightToLeftFailure::RefusedNumber, NumberFault::EmptyCell, "2"},
            {"PU1\t30\t \t\"2\"",
             {2},
             RightToLeftFailure::RefusedNumber,
             NumberFault::EmptyCell,
             "2"},
        });
    expectCases(rules, {
                           {"PU1\t40\t30\t2\t\t", {2, 30, 40}, padded("PU1\t", 25), {}},
                       });
}

} // namespace
