// How a token of a text file is read, whatever reader meets it (sample data, universe, unit,
// attribute and probe files, and typed numbers): a token without a digit is a word, passed over;
// a token with digits is an amount, read as written or refused with its reason, never read as
// some other number.  Thousands groupings, a currency symbol and an exponent read as written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::datasources {

// Why a written number is refused.
enum class NumberFault {
    None,
    Parentheses,      // "(45.00)": an accounting negative, which would read as +45
    SignCharacter,    // "−4.5": a minus or plus sign other than "-" and "+" (U+2212, dashes ...)
    CommaNotGrouping, // "12,5", "10,20": a comma that does not separate thousands
    SpaceInside,      // "1 234" with a no-break or other non-ASCII space between digits
    NotFinite,        // "NaN", "inf", "infinity", "∞"
    TooLarge,         // "1e400": beyond the largest number the program holds
    TooSmall,         // "1e-400": nearer zero than the smallest number the program holds
    TooPrecise,       // "123,456,789,012,345,678.91": more significant digits than a double holds
    TrailingMinus,    // "45.00-": a minus sign after the number
    NotANumber,       // "1.2.3", "1-2", a lone "-" or ".": no number at all
    JoinedDigits,     // "12/31/2024", "10:30", "11;450", "1+2": digits joined by a character
                      // that is skipped, which would read as one other number
    SpreadsheetError, // "#N/A", "#DIV/0!": a spreadsheet's error value where a number stood
    JoinedToText,     // "INV-0001", "note3", "2%", "12A5": digits joined to letters or signs
    CommaEnds,        // "1," of "Dec 1, 2024": a comma after a number that separates nothing
    Date,             // "2024-12-01", "01-Dec-2024", "12/31/2024"
    List,             // "1;2", "1,\"1,234.56\"": a comma-separated or semicolon list
    SignApart,        // "- 4.5": a sign standing apart from its number
    CommaAmbiguous,   // "1,234.56" where commas separate numbers: 1 and 234.56, or 1234.56
    SeveralValues,    // "1 10" where a line holds one value
    DigitsOnly,       // "$12" where a file takes numbers written with digits only
    DashAmount,       // "5 -": a dash where an amount stands (the accounting format's zero)
    TotalsLine,       // "TOTAL 10 ITEMS 20,049.88": a totals line among the items
    DebitCredit,      // "450.00 CR", "450.00DR": a credit or debit mark after an amount
    PointGrouping,    // "1.235" in a file whose points may all group thousands
    EmptyField,       // "1,,2": nothing between two commas where a number stands
    MixedScripts,     // "4٥0": digits of more than one script in one number
    EmptyCell,        // "1<Tab><Tab>450.00": an empty cell of a Tab-separated line before a number
    BalanceForward,   // "b/f", "Balance": a balance brought or carried forward, not an item
    CurrencyVaries,   // "€450.00" among "$" amounts: a second currency in a file of one
    SpacesPartAndGroup, // "3<no-break space>1<no-break space>500.00" where such spaces part
                        // fields: one parts numbers, the other groups thousands
    LogicalValue,       // a workbook's TRUE or FALSE where a number stood
    DateValue,          // a number its cell's format shows as a date or a time (its serial)
    PercentValue,       // a number its cell's format shows as a percentage (0.156 as 15.6%)
    BinaryValue,        // a database value of bytes (a control character among them), no text
};

// A refused number: its fault and its text as written (quoted cut to a line's worth).
struct NumberRefusal {
    NumberFault fault = NumberFault::None;
    std::string written;
};

// Whether a comma inside a number separates thousands or separates numbers (and so never stands
// inside one).
enum class CommaUse { Thousands, Separator };

// What a token is.
enum class TokenKind {
    Word,    // no digit: passed over ("full.", "No.", "-", "Nan" in a comment)
    Amount,  // a number as written: `value`
    Refused, // `fault` says why
};

struct TokenReading {
    TokenKind kind = TokenKind::Word;
    NumberFault fault = NumberFault::None;
    double value = 0.0;
};

// Reads `token`, the characters between two separators, in one pass.  An amount is an optional
// "(", an optional sign, an optional currency symbol ("$", "€", "£", "¥", also after the
// number), digits grouped in thousands by ",", "'", a no-break or a thin space (or in the lakh
// grouping 1,23,456), an optional point and fraction ("450.-" is 450.00), an optional exponent
// ("1.5E3").  Digits of another script read as the same ASCII digits when all of one script, and
// are refused when mixed.  Anything
// joined to it that passing over would drop from what is written refuses it: letters or signs
// ("INV-0001", "2%", "note3"), a comma that separates nothing ("1,"), a date's, a time's or a
// list's character, a decimal comma ("12,5"), parentheses, a sign other than "-" and "+", a
// minus after it.  A token without a digit is a word, except the spellings of a missing or
// non-finite number (nan, inf, infinity, "∞", with a sign) and a spreadsheet's error values
// ("#N/A"), which are refused as NotFinite and SpreadsheetError: the caller decides whether a
// value is read where such a word stands.
TokenReading readToken(std::string_view token, CommaUse commas);

// Whether `token` holds a digit: 0 to 9, or a decimal digit of another script (Unicode's
// category Nd: Arabic-Indic, Devanagari, full-width ...).
bool holdsDigit(std::string_view token);

// How a text's digits are written, as digitsInAscii tells it.
enum class ScriptDigits {
    Ascii,     // no digit of another script: `ascii` is left as it was
    Converted, // `ascii` holds the text with ASCII digits
    Mixed,     // a token's digits are of more than one script (`mixed` says which)
};

// `text` with the digits of other scripts (and those scripts' points and commas) written as
// ASCII's, token by token (tokens stand between blanks, Tabs, form feeds and vertical tabs), in
// `ascii`, for a reading that judges a number by the characters around its digits; Mixed, with
// `mixed` the first token whose digits are of more than one script, ASCII's included.
ScriptDigits digitsInAscii(std::string_view text, std::string& ascii, std::string_view& mixed);

// Whether `text` holds a digit of another script than ASCII's.
bool holdsOtherScriptDigit(std::string_view text);

// Appends `text` to `ascii` with the digits of other scripts (and those scripts' points and
// commas) written as ASCII's, whatever scripts a number mixes.
void appendWithAsciiDigits(std::string_view text, std::string& ascii);

// Whether `token` without digits spells a missing or non-finite number or an error value.
bool isMissingNumberWord(std::string_view token);

// What a word (a token without a digit) means to a reader of amounts.
enum class WordMeaning {
    Plain,       // passed over
    Dash,        // one dash, alone or with a currency sign ("-", "$-", "–"): a written zero
    Totals,      // total, totals, subtotal, sum (any case, a colon after it): a totals line
    DebitCredit, // CR or DR (any case): a credit or debit mark
};
WordMeaning wordMeaning(std::string_view word);

// The words of `text` one at a time, parted by blanks, Tabs or commas.
class Words {
public:
    explicit Words(std::string_view text) : text_(text) {}
    bool next(std::string_view& word) {
        while (at_ < text_.size()) {
            const std::size_t end = std::min(text_.find_first_of(" \t\r\f\v,", at_), text_.size());
            word = text_.substr(at_, end - at_);
            at_ = end + 1;
            if (!word.empty()) {
                return true;
            }
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The first word of `line` (words parted by blanks, Tabs or commas) that is the word of a totals
// line ("total" of "Page total 250.00", "Total" of "Total for page 3 600.00"); empty where none
// is.  A line that holds one is quoted by it, whatever words stand before it.
std::string_view totalsWordIn(std::string_view line);

// Whether a word stands for a value that is not there ("NULL", "N/A", "NA", "n.a.", a dash,
// "NaN", "#N/A"), a currency sign joined to it or not ("$NULL", "N/A\u20AC"): a line or field
// holding one is no heading to pass over, but a number missing.
bool spellsNoValue(std::string_view word);

// Whether `text`, blanks around it allowed, is one word that stands for a missing value where a
// value's place holds it alone: a word of spellsNoValue, or "None", "nil", "missing", "empty",
// "blank", "--", "?" (any case, a word also in parentheses, brackets or angle brackets:
// "(blank)", "<NA>"; a currency sign joined to it or not: "\u20AC--").  Those words in a line of
// several ("None of the items") are a heading's.
bool standsForNoValue(std::string_view text);

// Whether `line` is a rule drawn under a column of amounts: three or more dashes, equals signs,
// underscores, tildes, asterisks or box-drawing lines ("-------", "========", "---- ----"),
// with nothing but blanks and Tabs beside them.  An amount right under one is a total.
bool isRuleLine(std::string_view line);

// Whether a word spells a credit or a debit, in any spelling the program knows: CR, DR, Credit,
// Debit, Soll, Haben, and the plurals Credits and Debits (any case), with a full stop, a colon or
// a dash after it, or in parentheses or brackets ("Cr.", "Credits:", "CR-", "(CR)", "[Dr]").
// After an amount it marks the amount; above the amounts it says what they are.  Every reader
// asks this one test.
bool isCreditWord(std::string_view word);

// Whether a token beside an amount is a mark of letters: one letter (of the Latin, Greek or
// Cyrillic alphabets), or letters each with a full stop after it, the last stop left out or not
// ("H", "S", "D.", "C.R."), in parentheses or brackets or not ("(H)").  A ledger marks its credits
// so; a word of more letters is a description ("rent", "OK", "misc."), unless it spells a credit or
// a debit (isCreditWord).
bool isLetterMark(std::string_view token);

// The credit or debit word of `line` where the line names one side of the ledger only, with
// blanks, Tabs or commas between its words; empty where it holds anything else.  So does a credit
// or debit word alone ("CR", "(Cr.)", "Debit", "Credits"), and a heading whose words are all
// words of columns' headings, written out or short (the amount's: "Amount", "Amt.", "Value",
// "Val"; the item's or unit's: "Item", "Unit", "No.", "Nbr", "Ref", "ID", "Description", "Date"),
// with a currency's code or sign as the amounts' unit or not ("USD", "(EUR)", "$"), one of them a
// credit or debit word, none naming the other side, where the amount's word is the side's
// ("Credit Amount", "Amount (Credit)", "Item Debits Amount", "Cr Amt USD", "Amt (Cr)"): before
// it, after it in brackets, or after it with the amounts' unit after the side ("Amt. Cr $").  A
// short word may end in a full stop, a colon or both ("No.:").  A sign of the items' numbers or
// of the currency before the words ("# Credit Amount", "$ Credit") names no side: the words are
// judged as they are without it.  A heading that names a column of amounts and another of the
// side ("Item Amount Credit", "Amount USD Credit"), or both sides ("Debit Credit"), is judged by
// its columns; one with another word ("Credit card payments") is a heading of words.  Alone on a
// line after an amount the word marks that amount as a word after it does; above amounts it says
// that they are credits or debits.  Either way the line is no heading to pass over: read without a
// sign, a credit would count as a debit.
std::string_view oneSideWord(std::string_view line);

// What a word says of a balance brought or carried forward.
enum class BalanceWord {
    None,
    Mark,    // "b/f", "c/f", "b/fwd", "c/d" (any case): a balance forward on its own
    Balance, // "balance", "bal." (any case): a balance, where a word of its carrying says so
    Carried, // "forward", "fwd", "brought", "carried", "opening", "closing" (any case)
};
BalanceWord balanceWord(std::string_view word);

// What a word tells where a reader of numbers only (a column, universe or count file) meets it
// on a line that holds numbers: a dash (DashAmount), the word of a totals line (TotalsLine), a
// credit or debit mark in any spelling ("CR", "Cr.", "(CR)", "Credit": DebitCredit), a balance
// brought or carried forward ("b/f", "Balance": BalanceForward), else NotANumber.
NumberFault wordAmongNumbers(std::string_view word);

// The length in bytes of the currency sign (any of Unicode's currency symbols) at `at` of
// `text`, or 0 when none stands there.
std::size_t currencySignLength(std::string_view text, std::size_t at);

// The first currency sign ("$", "€", "₹") that `token` holds anywhere, as an amount written with
// its sign does, a no-break space beside it or not; empty where it holds none.
std::string_view currencySignIn(std::string_view token);

// The currency sign joined to the front of `field` ("$450.00", "-€450.00") in `before`, or to its
// end ("450.00€") in `after`; empty where none is.  Inline: the column reader meets it on every
// marked amount.
inline void joinedCurrency(std::string_view field, std::string_view& before,
                           std::string_view& after) {
    std::size_t at = 0;
    while (at < field.size() && (field[at] == '-' || field[at] == '+' || field[at] == '(')) {
        ++at;
    }
    // Most amounts are plain, or begin with "$": told by their first byte.
    const auto first = at < field.size() ? static_cast<unsigned char>(field[at]) : 0U;
    before = field.substr(at, first == '$' ? 1 : first < 0x80 ? 0 : currencySignLength(field, at));
    const char last = field.back();
    if ((last >= '0' && last <= '9') || last == '.' || last == '-') {
        return;
    }
    for (std::size_t length = 1; length <= 3 && length < field.size(); ++length) {
        // Only where a character begins: not inside a digit of another script.
        const auto lead = static_cast<unsigned char>(field[field.size() - length]);
        if ((lead < 0x80 || lead >= 0xC0) &&
            currencySignLength(field, field.size() - length) == length) {
            after = field.substr(field.size() - length);
            return;
        }
    }
}

// Whether `text` spelled in any case is `lower` (ASCII letters only).
bool equalsIgnoringCase(std::string_view text, std::string_view lower);

// Whether `token` is a currency standing apart from its amount: currency signs only ("$", "€"),
// or a code of three capitals ("EUR", "CHF").
bool isCurrencyMark(std::string_view token);

// Whether `token` is a currency's sign or the code of one of the world's currencies.
bool namesACurrency(std::string_view token);

// Whether `token` is an amount written with a decimal comma and points grouping its thousands
// ("1.250,00", "-12.345.678,9"): never a list of numbers, whatever the file's commas part.
bool isPointGroupedDecimalComma(std::string_view token);

// The code of one of the world's currencies that `token` spells in any case ("usd", "Eur",
// "USD"), in capitals ("USD"); "" where it spells none.  A reader takes a code not written in
// capitals for one only where it stands alone beside the amount: as a word among others it may
// be a word ("all items", "top shelf").
std::string_view currencyCodeOf(std::string_view token);

// The currency `name` (a sign or a code) names, as its code where its sign names one currency
// only ("EUR" of "\u20AC", "GBP" of "\u00A3"); the name itself otherwise ("$", "\u00A5").
std::string_view currencyKey(std::string_view name);

// The sentence that refuses line `number`, whose token `written` names another currency than the
// `currency` the file named on line `currencyLine` (0: before it on the same line).
std::string otherCurrencySentence(std::size_t number, std::string_view written,
                                  std::string_view currency, std::size_t currencyLine);
// The same without "Line N ", as the end of a sentence that names the line ("holds \"EUR\", ...").
std::string otherCurrencyReason(std::string_view written, std::string_view currency,
                                std::size_t currencyLine);

// `token` without the double quotes that enclose it whole (a spreadsheet quotes a cell holding a
// comma in a tab-delimited export: "1,234.56"); `token` itself when it is not so enclosed.
std::string_view withoutEnclosingQuotes(std::string_view token);

// Whether a file's amounts with a point may all be whole amounts grouped by a point, as German
// and Swiss exports write them ("1.235" for 1235): every amount with a point has exactly three
// digits after it while others have none.  Each amount is noted as it is read; the verdict is
// given at the file's end, naming the first amount with three digits after its point.
class PointGroupingWatch {
public:
    // The line (or row) whose amounts are noted next.
    void atLine(std::size_t line) { line_ = line; }
    // Takes back the amounts noted since atLine: the line was no data line (a page's heading or
    // footer, a heading above the items), whose numbers tell nothing of the amounts' points.
    void forgetLine() {
        if (atLine_.line != line_) {
            return; // none of its amounts was noted
        }
        settled_ = atLine_.settled;
        whole_ = atLine_.whole;
        amounts_ = atLine_.amounts;
        if (firstLine_ == line_) {
            first_ = {};
            firstLine_ = firstPlace_ = 0;
        }
    }
    // Notes an amount as written; nothing once the file has an amount that settles it.
    void note(std::string_view amount) {
        if (!settled_) {
            if (atLine_.line != line_) {
                atLine_ = {line_, settled_, whole_, amounts_};
            }
            noteUnsettled(amount);
        }
    }
    // At the file's end: whether its points may group thousands, with the first amount that has
    // three digits after its point, its line and its place among the amounts (from 1).
    bool refuses() const { return !settled_ && whole_ && !first_.written.empty(); }
    const NumberRefusal& refusal() const { return first_; }
    std::size_t line() const { return firstLine_; }
    std::size_t place() const { return firstPlace_; }

private:
    void noteUnsettled(std::string_view amount);
    struct Before {
        std::size_t line = static_cast<std::size_t>(-1);
        bool settled = false;
        bool whole = false;
        std::size_t amounts = 0;
    };
    Before atLine_;        // as it stood before the first amount of its line was noted
    bool settled_ = false; // an amount with other decimals (or grouped by commas) was met
    bool whole_ = false;   // an amount without a point was met
    std::size_t line_ = 0;
    std::size_t amounts_ = 0;
    NumberRefusal first_;
    std::size_t firstLine_ = 0;
    std::size_t firstPlace_ = 0;
};

// The number a whole field spells, by readToken (a word is NotANumber, unless it spells a
// missing number).  None with `value` set, or the reason it is refused.
NumberFault readWrittenNumber(std::string_view field, double& value,
                              CommaUse commas = CommaUse::Separator);

// Why the characters a scanner kept for one number ("45.00-", "1e400", "1.2.3") do not convert:
// TooLarge, TooSmall, TrailingMinus or NotANumber.
NumberFault conversionFault(std::string_view kept);

// Whether the grouping character at `at` of `text` separates thousands: a group of exactly three
// digits follows it (up to the next grouping character, the point or the end of the number), and
// the group before it is three digits after another grouping character, or the number's first
// group of one to three digits, not led by a zero, with no point before it.  "12,5" or "1.234,5"
// is written with a decimal comma: dropping its comma would read another number.
bool separatesThousands(std::string_view text, std::size_t at, std::string_view grouping);

// What the lines of a source are, as a refusal's advice names them: a data file's lines are items;
// a unit source's (a primary-unit or secondary-unit file, sheet or table) are units.  Items read
// with no label before their values (a probe sample, a column file) are told no advice that
// places something first on the line.
enum class SourceHolds { Items, Units, UnlabelledItems };

// The reason of a refusal, as the end of a sentence that names the line: "holds \"(45.00)\", a
// number in parentheses, which ..."; ends with a full stop.  `holds` words the advice of a
// totals line's word.
std::string numberRefusalReason(const NumberRefusal& refusal,
                                SourceHolds holds = SourceHolds::Items);

// The whole sentence: "Line 11 holds ...", or "The file holds ..." when `line` is 0.
std::string numberRefusalSentence(const NumberRefusal& refusal, std::size_t line,
                                  SourceHolds holds = SourceHolds::Items);

// The sentence for a count of line `line` above the largest the program holds for it: "Line 4
// holds a count larger than 2,147,483,647, the largest the program holds."
std::string countTooLargeSentence(std::size_t line, long long largest = 2'147'483'647);

// The sentence for a number of line `line` where a whole number must stand: "Line 4 holds 12.5,
// which is not a whole number."
std::string notWholeSentence(std::size_t line, double value);

} // namespace tolvane::datasources
