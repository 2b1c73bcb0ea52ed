// The parser of unit-description lines that end in a fixed number of numbers: the line is split
// into tokens by the splitter every text reader shares (line_tokens.h), its tokens are read from
// the last towards the first as every reader reads a token (readToken), the numbers are taken
// from the right, and what is left of them is the unit's identifier.  Every reader of such lines
// (three-stage unit files, attribute unit files, RHC unit and primary-unit files, cluster files)
// calls this one parser with its own rules; the messages stay with the readers, which know the line
// number and the wording.
#pragma once

#include "datasources/line_marks.h"
#include "datasources/line_tokens.h"
#include "datasources/written_number.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::datasources {

// What a reader's lines look like.  The defaults are those of the three-stage unit files.
struct RightToLeftFieldRules {
    // How many numbers end the line.
    std::size_t fieldCount = 2;
    // The characters of a number, as the longest number counts them (maxFieldChars) and as a
    // file that refuses other characters takes them.
    std::string_view numericChars = "0123456789.-";
    // What parts the line's tokens (the one splitter every text reader shares): blanks and Tabs
    // by default; commas too where `tokens.commaSeparates`; blanks alone where
    // `tokens.blanksOnly`.  No-break and thin spaces part tokens except inside an amount, which
    // they may group in thousands.
    LineTokenProfile tokens;
    // What happens to a token right of the identifier that holds a character other than a
    // number's: read as every reader reads a token (readToken: "1,200" is 1200, "$450.00" is
    // 450.00 with its sign kept as the line's mark, "12a" is refused), or refused whatever it
    // reads as (the line fails with `ForeignCharacter`).
    enum class Foreign { Skip, Refuse };
    Foreign foreign = Foreign::Skip;
    // Where foreign characters are refused: an amount grouped in thousands (by a comma, an
    // apostrophe, a no-break or thin space: "5,000", "1'250.00") or enclosed whole in double
    // quotes ("\"1,088.88\"") is taken as every reader takes it, its grouping judged by readToken
    // ("12,5" is refused).  Off, such characters are foreign too.
    bool groupedAmounts = false;
    // Where foreign characters are refused: a currency sign or code beside a number ("$1,250.00",
    // "1250.00 EUR") is no foreign character but the line's mark, as in every reader; the reader
    // holds the file to one currency (LineMarksRule).
    bool currencyMarks = false;
    // At most this many numeric characters in one number.
    std::size_t maxFieldChars = 11;
    // Where the identifier begins: the first character of the line, or its first character that
    // is none of digit, blank, tab and comma (leading numbering such as "7 " is dropped).
    enum class IdentifierStart { LineStart, FirstNonNumeric };
    IdentifierStart identifierStart = IdentifierStart::FirstNonNumeric;
    // Whether the separator that ended the leftmost number stays at the end of the identifier.
    bool identifierKeepsSeparator = true;
    // Whether tab characters are removed from the identifier (before it is cut).
    bool identifierDropsTabs = false;
    // The identifier is cut to this many characters (UTF-8 code points)...
    std::size_t identifierWidth = 25;
    // ... and, when this is set, filled with blanks on the right to exactly that many.
    bool padIdentifier = true;
    // A credit or debit word just before the numbers ("Oak Dr 40 3") is kept as the last word
    // of the identifier and noted (RightToLeftFields::creditWord), for the reader to judge by
    // the file's other lines (CreditWordNames); else it refuses the line as a mark.
    bool creditWordMayEndName = false;
};

// Why a line could not give all its fields.
enum class RightToLeftFailure {
    ForeignCharacter, // a character that the rules refuse stands right of the identifier
    FieldTooLong,     // a number of more than `maxFieldChars` characters
    NotANumber,       // the characters of a number do not make one ("-", ".", "1.2.3")
    RefusedNumber,    // a number whose reading would change its value ("(45)", "12,5", "NaN":
                      // readToken), whatever `foreign` says; also "1,200" where commas separate
                      // numbers on a line whose blanks separate them too
    MissingField,     // the line ends before `fieldCount` numbers were ended by a separator
    MissingIdentifier // the numbers were found but nothing of the identifier stands left of them
};

// One parsed line.  `fieldsFromRight` holds the numbers completely read, the rightmost first, even
// when the line failed: a reader checks them in that order before it reports `failure`, so its
// first message is the one for the first fault met from the right.  A number is "read" when it is
// in this list, whatever its value (0 included).
struct RightToLeftFields {
    std::vector<double> fieldsFromRight;
    std::vector<std::string> writtenFromRight; // the same numbers as written
    std::string identifier;                    // set only when the line is complete
    std::optional<RightToLeftFailure> failure;
    NumberRefusal number; // with NotANumber and RefusedNumber: why, and the number as written
    // The currency marks right of the identifier (a sign or a code apart from the numbers, a
    // sign joined to one), left to right, each after its place, the numbers right of it (its own
    // number included where it stands before it), as "1:$ 2:EUR ": a reader compares them line
    // by line (LineMarksRule), since a mark that varies may tell a credit or another currency.
    // A dash or a missing number's word right of every number ("40 3 -", "40 3 #N/A") is kept
    // too, in the place kBlankCellPlace ("_:- "): it may be a sign or a cell left blank.
    std::string marks;
    // Of a complete line: the credit or debit word that ends its identifier, where the rules let
    // it stand there ("Dr" of "Oak Dr 40 3"); how many words its identifier holds, as written
    // before it is cut; and whether its last one is a word (holds no digit).
    std::string creditWord;
    std::size_t identifierWords = 0;
    bool identifierEndsInWord = false;

    bool complete() const { return !failure.has_value(); }
    // The i-th number counted from the left of the numbers taken (0 = leftmost); complete lines.
    double fromLeft(std::size_t i) const { return fieldsFromRight[fieldsFromRight.size() - 1 - i]; }
};

// Parses one line (without its line end) by `rules`.  A line of words that names one side
// (oneSideWord: "Credit Amount") is RefusedNumber, its side's word a DebitCredit mark, wherever
// it stands.  Never throws; never allocates more than the line's length.
RightToLeftFields parseRightToLeftFields(std::string_view line, const RightToLeftFieldRules& rules);

// For a line refused for a number written so that it would read as another (RefusedNumber) or
// for a character the rules refuse (ForeignCharacter): the reader's `lead` sentence, then the
// sentence naming line `line` (0: "The file"), the token and the reason, its advice worded for
// what the file `holds`.  Nothing for any other line.
std::optional<std::string> refusedNumberMessage(const RightToLeftFields& parsed,
                                                std::string_view lead, std::size_t line,
                                                SourceHolds holds = SourceHolds::Items);

// The sentence naming line `line`, the token and the reason for any failed line: "Line 4 holds
// \"1,200\", whose comma ...", "Line 4 does not end with the 3 numbers it must hold." ...
// `holds`: what the lines are, for the sentence refusing a totals word.
std::string rightToLeftFaultSentence(const RightToLeftFields& parsed,
                                     const RightToLeftFieldRules& rules, std::size_t line,
                                     SourceHolds holds = SourceHolds::Items);

// The sentence for the number `k` from the right of line `line` where a count stands and the
// number is none (negative, not whole, beyond the 32 bits a count is held in), quoting it as
// written: "Line 4 holds \"1995.04\", which is not a whole number."
std::string countFaultSentence(const RightToLeftFields& parsed, std::size_t k, std::size_t line);

} // namespace tolvane::datasources
