#include "datasources/line_shape.h"

#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tolvane::datasources {

namespace {

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankByte(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankByte(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A sign standing alone: "-", "+", or a dash or minus sign of Unicode.
bool isLoneSignToken(std::string_view token) {
    return token == "-" || token == "+" || token == "\xE2\x80\x93" || token == "\xE2\x80\x94" ||
           token == "\xE2\x88\x92";
}

// The letters of a word of letters, a full stop allowed after any of them ("CR", "Cr.",
// "C.R.", "Haben"); 0 where it holds anything else.
std::size_t lettersOf(std::string_view token) {
    std::size_t letters = 0;
    bool stopBefore = true; // no full stop may begin the word or follow another
    for (std::size_t i = 0; i < token.size(); ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c == '.') {
            if (stopBefore) {
                return 0;
            }
            stopBefore = true;
            continue;
        }
        const bool asciiLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!asciiLetter && c < 0xC0) {
            if (c >= 0x80) {
                continue; // the rest of a letter outside ASCII
            }
            return 0;
        }
        ++letters;
        stopBefore = false;
    }
    return letters;
}

// One to six letters, a full stop allowed after any of them ("CR", "Cr.", "C.R.", "Haben").
bool isShortLetterWord(std::string_view token) {
    if (token.size() > 2 && ((token.front() == '(' && token.back() == ')') ||
                             (token.front() == '[' && token.back() == ']'))) {
        token = token.substr(1, token.size() - 2); // "(CR)": the same mark in parentheses
    }
    const std::size_t letters = lettersOf(token);
    return letters >= 1 && letters <= 6;
}

// A word stands before the line's first number, a currency aside ("USD 450.00").
bool startsWithWord(const LineLayout& layout) {
    return !layout.firstWord.empty() && !isCurrencyMark(layout.firstWord);
}

std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What a data line of `shape` holds: "an item number and an amount", "3 amounts".
std::string dataLineHolds(const LineShape& shape) {
    const std::size_t amounts = shape.amounts();
    const std::string what =
        amounts == 1 ? std::string("an amount") : plural(amounts, "", "amounts");
    return shape.labelled ? "an item number and " + what : (amounts == 1 ? "one amount" : what);
}

const char* const kNotAnItem =
    "; it is not read as an item: leave headings, page numbers and totals out of the data file.";

const char* const kMarkAdvice =
    "; a mark after an amount (as a credit or debit mark is) is not read as a sign: write credits "
    "with a minus sign in front (-450.00) and leave the marks out.";

std::string markText(std::string_view mark) {
    return mark.empty() ? std::string("nothing") : platform::quotedExcerpt(mark);
}

// The Tab field `field` (from 0) of `text`.
std::string_view fieldOf(std::string_view text, std::size_t field) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < field; ++k) {
        const std::size_t tab = text.find('\t', start);
        if (tab == std::string_view::npos) {
            return {};
        }
        start = tab + 1;
    }
    const std::size_t end = text.find('\t', start);
    return trimmed(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
}

// The characters of `text` before its byte `at` (a letter outside ASCII is one).
std::size_t charactersBefore(std::string_view text, std::size_t at) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        count += (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

// The characters (from 0) where the first amount of a blank-separated line begins and ends; none
// where the line holds Tabs, whose width no file fixes, or no amount.
struct AmountColumns {
    std::size_t begins = kNoColumn;
    std::size_t ends = kNoColumn;
    bool padded = false; // more than one blank stands before the amount
};

AmountColumns amountColumns(const TokenizedLine& line) {
    if (line.layout.tabbed || line.amountTokens.empty() || line.text.empty()) {
        return {};
    }
    const std::string_view amount = line.amountTokens.front();
    const auto first = reinterpret_cast<std::uintptr_t>(line.text.data());
    const auto at = reinterpret_cast<std::uintptr_t>(amount.data());
    if (at < first || at - first + amount.size() > line.text.size()) {
        return {}; // not a view into the line
    }
    const std::size_t offset = at - first;
    const std::size_t begins = charactersBefore(line.text, offset);
    const bool padded = offset >= 2 && line.text[offset - 1] == ' ' && line.text[offset - 2] == ' ';
    return {begins, begins + charactersBefore(amount, amount.size()), padded};
}

// A code of one to four capitals ("INV", "CN", "D"), as a type field writes it.
bool isCapitalsCode(std::string_view token) {
    return !token.empty() && token.size() <= 4 &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

namespace {

// The length of the space at `at` of `text`: a blank, a Tab, or a no-break, narrow no-break or
// thin space, which is a space on a page line, where no digits of an amount stand beside it.
std::size_t pageSpaceAt(std::string_view text, std::size_t at) {
    if (isBlankByte(text[at])) {
        return 1;
    }
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\xA0")) {
        return 2;
    }
    return rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89") ? 3 : 0;
}

// The page's word of a page line: one word of one to ten letters, a full stop allowed after any
// of them and a colon after it ("Page", "PAGE", "Pg.", "p.", "Seite", "S.", "Página", "Sivu:"),
// that is none of the words the readers judge (a totals, credit or balance word, a currency).
bool isPageWord(std::string_view word) {
    if (word.size() > 1 && word.back() == ':') {
        word.remove_suffix(1);
    }
    const std::size_t letters = lettersOf(word);
    return letters >= 1 && letters <= 10 && !isCurrencyMark(word) &&
           wordMeaning(word) == WordMeaning::Plain && !isCreditWord(word) &&
           balanceWord(word) == BalanceWord::None;
}

// The word that joins a page's number to the count of pages: one to four letters without a full
// stop ("of", "OF", "von", "de", "sur", "av", "z", "из").
bool isJoiningWord(std::string_view word) {
    const std::size_t letters = lettersOf(word);
    return letters >= 1 && letters <= 4 && word.find('.') == std::string_view::npos;
}

} // namespace

PageLine pageLineOf(std::string_view text) {
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size()) {
            const std::size_t space = pageSpaceAt(text, at);
            if (space == 0) {
                return;
            }
            at += space;
        }
    };
    const auto tokenEnd = [&] {
        std::size_t end = at;
        while (end < text.size() && pageSpaceAt(text, end) == 0) {
            ++end;
        }
        return end;
    };
    // A whole number of one to four digits from `at`, followed by a space, a slash or the end.
    const auto pageNumber = [&](std::uint32_t& number) {
        std::size_t digits = 0;
        number = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits <= 4) {
            number = 10 * number + static_cast<std::uint32_t>(text[at] - '0');
            ++at;
            ++digits;
        }
        return digits >= 1 && digits <= 4 && number > 0 &&
               (at == text.size() || text[at] == '/' || pageSpaceAt(text, at) > 0);
    };
    PageLine page;
    skipSpaces();
    std::size_t end = tokenEnd();
    const std::string_view first = text.substr(at, end - at);
    if (first.find_first_of("0123456789") == std::string_view::npos) {
        if (!isPageWord(first)) {
            return {};
        }
        page.worded = true;
        at = end;
        skipSpaces();
    }
    if (!pageNumber(page.page)) {
        return {};
    }
    skipSpaces();
    if (at < text.size()) {
        // "n of m", "n von m", and after a page's word "n/m", "n / m" (without it, "2/3" may
        // be a fraction or a date).
        if (text[at] == '/' && page.worded) {
            ++at;
        } else {
            end = tokenEnd();
            if (!isJoiningWord(text.substr(at, end - at))) {
                return {};
            }
            at = end;
        }
        skipSpaces();
        if (!pageNumber(page.pages)) {
            return {};
        }
        skipSpaces();
    }
    // A number alone is no page line.
    return at == text.size() && (page.worded || page.pages > 0) ? page : PageLine{};
}

bool isPageOfPages(const TokenizedLine& line) {
    return pageLineOf(line.text).pages > 0;
}

namespace {

// The first word of `words` that spells a credit or a debit ("Cr.", "(CR)", "Credit").
std::string_view creditWordIn(std::string_view words) {
    std::size_t i = 0;
    while (i < words.size()) {
        if (isBlankByte(words[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < words.size() && !isBlankByte(words[i])) {
            ++i;
        }
        if (isCreditWord(words.substr(start, i - start))) {
            return words.substr(start, i - start);
        }
    }
    return {};
}

// Whether the mark after an amount is a credit word that begins a description (markAfter
// gives only that word): more words follow it ("Cr paid", "EUR Cr paid"; not "EUR CR").
bool leadsDescription(std::string_view mark, std::string_view after) {
    after = trimmed(after);
    return !mark.empty() && mark.size() < after.size() &&
           after.substr(after.size() - mark.size()) != mark && isCreditWord(mark);
}

// The last word of `words` and whether it is the only one.
std::string_view lastWord(std::string_view words, bool& alone) {
    words = trimmed(words);
    std::size_t start = words.size();
    while (start > 0 && !isBlankByte(words[start - 1])) {
        --start;
    }
    alone = start == 0;
    return words.substr(start);
}

std::string_view lastWordOf(std::string_view words) {
    bool alone = false;
    return lastWord(words, alone);
}

const char* const kMarkVaries =
    "; a mark that varies may tell a credit or another currency, which the program does not "
    "read: write credits with a minus sign in front (-450.00), and amounts of one currency only.";

// What a line holds beside its amount: its mark, else the words written there (a description),
// else nothing.
std::string besideText(std::string_view mark, std::string_view words) {
    return mark.empty() && !trimmed(words).empty() ? platform::quotedExcerpt(trimmed(words))
                                                   : markText(mark);
}

// What the data lines hold beside their amounts: their mark, else no mark where some of them hold
// words there (descriptions), else nothing.
std::string ruleText(std::string_view rule, bool words) {
    return rule.empty() && words ? std::string("no mark") : markText(rule);
}

// "Line 4 holds "EUR" after its amount, where the data lines hold "USD" after theirs; ..."
// (`words`: what the line holds after its amount as written; `ruleWords`: some data line holds
// words there).
std::string markAfterSentence(std::size_t number, std::string_view mark, std::string_view words,
                              std::string_view rule, bool ruleWords) {
    const bool currency = (!mark.empty() && isCurrencyMark(lastWordOf(mark))) ||
                          (!rule.empty() && isCurrencyMark(lastWordOf(rule)));
    return "Line " + std::to_string(number) + " holds " + besideText(mark, words) +
           " after its amount, where the data lines hold " + ruleText(rule, ruleWords) +
           " after theirs" + (currency ? kMarkVaries : kMarkAdvice);
}

std::string markBeforeSentence(std::size_t number, std::string_view mark, std::string_view words,
                               std::string_view rule, bool ruleWords) {
    return "Line " + std::to_string(number) + " holds " + besideText(mark, words) +
           " before its amount, where the data lines hold " + ruleText(rule, ruleWords) +
           " before theirs" + kMarkVaries;
}

// "Line 2 holds "€450.00", an amount with another currency sign than the "$" of the data lines'
// amounts; ...".
std::string otherSignSentence(std::size_t number, std::string_view amount,
                              std::string_view ruleSign) {
    return "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(amount) +
           ", an amount with another currency sign than the " + platform::quotedExcerpt(ruleSign) +
           " of the data lines' amounts" + kMarkVaries;
}

// "Line 2 holds "$310.25", an amount with a currency sign, where the data lines write theirs
// without one; ...": `amount` with a sign or without one (`withSign`) against the data lines'
// `rule`.
std::string signPresenceSentence(std::size_t number, std::string_view amount, bool withSign,
                                 AmountSigns rule) {
    const char* const theirs = rule == AmountSigns::None  ? "theirs without one"
                               : rule == AmountSigns::All ? "theirs with one"
                                                          : "a sign beside some of their amounts";
    return "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(amount) +
           (withSign ? ", an amount with a currency sign, where the data lines write "
                     : ", an amount without a currency sign, where the data lines write ") +
           theirs + kMarkVaries;
}

// The sentence for the line's first amount that does otherwise than the data lines' `rule`.
std::string signFaultSentence(const TokenizedLine& line, AmountSigns rule,
                              std::string_view ruleSign, std::size_t number) {
    if (amountSigns(line) == rule) {
        // Each amount with a sign has one; the first whose sign is not the data lines'.
        for (const std::string_view amount : line.amountTokens) {
            const std::string_view sign = currencySignIn(amount);
            if (!sign.empty() && sign != ruleSign) {
                return otherSignSentence(number, amount, ruleSign);
            }
        }
    }
    // The first amount with a sign where the data lines have none, else the first without one.
    std::string_view quoted;
    bool withSign = false;
    for (const std::string_view amount : line.amountTokens) {
        const bool sign = !currencySignIn(amount).empty();
        if (sign == (rule == AmountSigns::None) || quoted.empty()) {
            quoted = amount;
            withSign = sign;
            if (sign == (rule == AmountSigns::None)) {
                break;
            }
        }
    }
    return signPresenceSentence(number, quoted, withSign, rule);
}

} // namespace

// The first amount written with other decimals than `decimals`.
std::string_view oddAmount(const TokenizedLine& line, int decimals) {
    for (const std::string_view amount : line.amountTokens) {
        const std::size_t point = amount.find('.');
        std::size_t digits = 0;
        while (point != std::string_view::npos && point + 1 + digits < amount.size() &&
               amount[point + 1 + digits] >= '0' && amount[point + 1 + digits] <= '9') {
            ++digits;
        }
        if (static_cast<int>(digits) != decimals) {
            return amount;
        }
    }
    return line.amountTokens.empty() ? std::string_view() : line.amountTokens.front();
}

std::string_view markBefore(std::string_view before) {
    bool alone = false;
    const std::string_view last = lastWord(before, alone);
    if (last.empty()) {
        return {};
    }
    if (isCreditWord(last) || isCurrencyMark(last) || (alone && isCapitalsCode(last))) {
        return last;
    }
    return {};
}

namespace {

// The first word of `after`, a currency before it passed over, where it spells a credit or a
// debit ("Cr" of "Cr paid", "(CR)" of "(CR) returned goods", "Cr" of "EUR Cr paid": the currency
// every line holds tells no credit, the word after it does); "" else.  Most descriptions begin
// otherwise, told by their first letter.
std::string_view leadingCreditWord(std::string_view after, bool pastCurrency = true) {
    after = trimmed(after);
    const auto c = static_cast<unsigned char>(after.empty() ? ' ' : after.front());
    const bool credit = c == 'C' || c == 'c' || c == 'D' || c == 'd' || c == '(' || c == '[';
    // A currency's code begins with a capital, its sign with "$" or a byte past ASCII.
    const bool currency = pastCurrency && ((c >= 'A' && c <= 'Z') || c == '$' || c >= 0x80);
    if (!credit && !currency) {
        return {};
    }
    std::size_t end = 0;
    while (end < after.size() && !isBlankByte(after[end])) {
        ++end;
    }
    const std::string_view first = after.substr(0, end);
    if (credit && isCreditWord(first)) {
        return first;
    }
    // "CHF", "DKK" begin as a credit or debit word does.
    return currency && end < after.size() && isCurrencyMark(first)
               ? leadingCreditWord(after.substr(end), false)
               : std::string_view();
}

} // namespace

std::string_view markAfter(std::string_view after) {
    std::size_t marks = 0;
    std::size_t currencies = 0;
    std::size_t first = std::string_view::npos;
    std::size_t end = 0;
    std::size_t i = 0;
    while (i < after.size()) {
        if (isBlankByte(after[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < after.size() && !isBlankByte(after[i])) {
            ++i;
        }
        const std::string_view token = after.substr(start, i - start);
        // A currency sign anywhere, a currency's code at the end ("CR EUR", not "INF dept"): a
        // mark too, since another currency on another line is another amount.
        const bool last = after.find_first_not_of(" \t\f\v\r", i) == std::string_view::npos;
        if (isCurrencyMark(token) && (last || currencySignLength(token, 0) > 0)) {
            ++currencies;
        } else if (++marks > 1 || !(isLoneSignToken(token) || isShortLetterWord(token))) {
            // A description, passed over as any words are; unless a credit or debit word begins
            // it ("Cr paid", "CR- refund"): that word is the line's mark.
            return leadingCreditWord(after);
        }
        first = first == std::string_view::npos ? start : first;
        end = i;
    }
    return currencies > 2 || first == std::string_view::npos ? std::string_view()
                                                             : after.substr(first, end - first);
}

namespace {

// The currency that begins a description after the amount ("EUR" of "EUR see note 5"): its first
// word, a currency's code or sign, where the words after it are a description (no mark); "" else.
std::string_view leadingCurrency(std::string_view after) {
    after = trimmed(after);
    std::size_t end = 0;
    while (end < after.size() && !isBlankByte(after[end])) {
        ++end;
    }
    const std::string_view first = after.substr(0, end);
    const std::string_view rest = trimmed(after.substr(end));
    return !rest.empty() && isCurrencyMark(first) && markAfter(after).empty() &&
                   markAfter(rest).empty()
               ? first
               : std::string_view();
}

// Whether words `after` an amount, which hold no mark of their own, begin with the data lines'
// currency `rule` and then a description ("EUR see note 5" where every line holds "EUR").
bool leadsWithRule(std::string_view after, std::string_view rule) {
    return !rule.empty() && isCurrencyMark(rule) && leadingCurrency(after) == rule;
}

// The codes of the world's currencies (ISO 4217), in order: three capitals that begin most
// lines' descriptions are the file's currency only where they are one ("EUR Office rent"), not
// where they are a word of the descriptions ("ATM withdrawal", "POS purchase").
constexpr std::string_view kCurrencyCodes[] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT",
    "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYN", "BZD", "CAD",
    "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CZK", "DJF", "DKK", "DOP", "DZD",
    "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ",
    "GYD", "HKD", "HNL", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD",
    "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR",
    "LRD", "LSL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRU", "MUR", "MVR",
    "MWK", "MXN", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN",
    "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR",
    "SDG", "SEK", "SGD", "SHP", "SLE", "SOS", "SRD", "SSP", "STN", "SVC", "SYP", "SZL", "THB",
    "TJS", "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS",
    "VES", "VND", "VUV", "WST", "XAF", "XCD", "XOF", "XPF", "YER", "ZAR", "ZMW", "ZWL",
};

// Whether `token` is a currency's code or sign.
bool namesACurrency(std::string_view token) {
    return (!token.empty() && currencySignLength(token, 0) == token.size()) ||
           std::binary_search(std::begin(kCurrencyCodes), std::end(kCurrencyCodes), token);
}

// The lines whose words after the amount begin with a currency that another line holds alone as
// its mark ("EUR see note 5" beside "EUR"), or that begins the words of more than half the lines
// ("EUR Rent", "EUR Travel"): that currency is their mark too, so that a currency on every line
// is the file's own mark, a description after it or not, and a line with another currency there
// ("USD Hotel") or none differs from it.  `markOf(k)` is line k's mark, which this sets, and
// `wordsOf(k)` its words after the amount where they hold no mark.
template <typename Mark, typename Words>
void markLeadingCurrencies(std::size_t count, Mark markOf, Words wordsOf) {
    std::vector<std::string_view> leading(count);
    for (std::size_t k = 0; k < count; ++k) {
        leading[k] = markOf(k).empty() ? leadingCurrency(wordsOf(k)) : std::string_view();
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (leading[k].empty()) {
            continue;
        }
        bool held = false;
        for (std::size_t j = 0; j < count && !held; ++j) {
            held = markOf(j) == leading[k];
        }
        held =
            held ||
            (namesACurrency(leading[k]) &&
             2 * static_cast<std::size_t>(std::count(leading.begin(), leading.end(), leading[k])) >
                 count);
        if (held) {
            markOf(k) = std::string(leading[k]);
        }
    }
}

} // namespace

// Amounts in a column of fixed width: more than half of the shape's lines (the others may be
// credits in a column of their own) begin or end their first amounts at one character, and some
// line has more than one blank before its amount.  Right-aligned amounts share their end and
// differ in width; left-aligned ones share their beginning; amounts of one width share both and
// tell neither.  Lines of one blank between their numbers are never taken for aligned: a label as
// much shorter as the amount is longer ends a line at the same place by chance.
void LineShapeLearner::learnAmountColumn(const Seen& chosen, LineShape& shape) const {
    std::vector<const Seen*> lines;
    bool padded = false;
    for (const Seen& line : seen_) {
        if (line.sameShape(chosen) && line.amountEnds != kNoColumn) {
            lines.push_back(&line);
            padded = padded || line.padded;
        }
    }
    // The edge most lines share, if more than half do, and whether their widths differ.
    const auto edge = [&](std::size_t Seen::*at, bool& widthsDiffer) {
        for (const Seen* line : lines) {
            const auto count = static_cast<std::size_t>(std::count_if(
                lines.begin(), lines.end(), [&](auto o) { return o->*at == line->*at; }));
            if (2 * count > lines.size()) {
                widthsDiffer = std::any_of(lines.begin(), lines.end(), [&](auto o) {
                    return o->*at == line->*at &&
                           o->amountEnds - o->amountBegins != line->amountEnds - line->amountBegins;
                });
                return line->*at;
            }
        }
        return kNoColumn;
    };
    if (!padded || lines.size() < 2) {
        return;
    }
    bool endsDiffer = false;
    bool beginsDiffer = false;
    const std::size_t ends = edge(&Seen::amountEnds, endsDiffer);
    const std::size_t begins = edge(&Seen::amountBegins, beginsDiffer);
    if (ends != kNoColumn && endsDiffer) {
        shape.amountEnds = ends;
    } else if (begins != kNoColumn && beginsDiffer) {
        shape.amountBegins = begins;
    } else if (ends != kNoColumn && begins != kNoColumn) {
        shape.amountEnds = ends;
        shape.amountBegins = begins;
    }
}

bool LineShapeLearner::Seen::sameShape(const Seen& other) const {
    return wordFirst == other.wordFirst && tabbed == other.tabbed && numbers == other.numbers &&
           mark == other.mark &&
           (!tabbed || (labelField == other.labelField && amountField == other.amountField));
}

void LineShapeLearner::add(const TokenizedLine& line) {
    const LineLayout& layout = line.layout;
    Seen seen;
    // A line indented by Tabs is no Tab-separated line.
    seen.tabbed = layout.tabbed && !layout.leadingTabsOnly;
    seen.wordFirst = startsWithWord(layout) && !seen.tabbed;
    seen.numbers = countsNumbers_ ? layout.numbers : 0;
    seen.labelField = layout.labelField;
    seen.amountField = layout.amountField;
    seen.mark = std::string(markAfter(layout.after));
    seen.markBefore = std::string(markBefore(layout.before));
    seen.wordsBefore = !trimmed(layout.before).empty();
    seen.wordsAfter = !trimmed(layout.after).empty();
    if (seen.mark.empty() && seen.wordsAfter && !leadingCurrency(layout.after).empty()) {
        seen.after.assign(trimmed(layout.after).substr(0, 64));
        describedCurrencies_ = true;
    }
    seen.zeroWritten = layout.zeroWritten;
    seen.decimals = layout.decimals;
    seen.markedDecimals = layout.markedDecimals;
    seen.signs = amountSigns(line);
    seen.sign = std::string(layout.sign);
    const AmountColumns columns = amountColumns(line);
    seen.amountBegins = columns.begins;
    seen.padded = columns.padded;
    seen.amountEnds = columns.ends;
    seen_.push_back(std::move(seen));
}

LineShape LineShapeLearner::shape() const {
    LineShape shape;
    if (seen_.empty()) {
        return shape;
    }
    // A currency after the amounts, then a description, where other lines hold it alone.
    if (describedCurrencies_) {
        LineShapeLearner marked = *this;
        marked.describedCurrencies_ = false;
        markLeadingCurrencies(
            seen_.size(), [&](std::size_t k) -> std::string& { return marked.seen_[k].mark; },
            [&](std::size_t k) -> std::string_view { return seen_[k].after; });
        return marked.shape();
    }
    // The shape the most lines share; of two as common, the one met first.
    std::size_t best = 0;
    std::size_t bestCount = 0;
    for (std::size_t k = 0; k < seen_.size(); ++k) {
        const auto count = static_cast<std::size_t>(
            std::count_if(seen_.begin(), seen_.end(),
                          [&](const Seen& other) { return other.sameShape(seen_[k]); }));
        if (count > bestCount) {
            best = k;
            bestCount = count;
        }
    }
    const Seen& chosen = seen_[best];
    shape.learned = true;
    shape.countsNumbers = countsNumbers_;
    shape.wordFirst = chosen.wordFirst;
    shape.tabbed = chosen.tabbed;
    shape.numbers = chosen.numbers;
    shape.labelField = chosen.labelField;
    shape.amountField = chosen.amountField;
    shape.mark = chosen.mark;
    // The mark before the amounts: a rule where more than half of the shape's lines share it.
    for (const Seen& line : seen_) {
        if (!line.sameShape(chosen)) {
            continue;
        }
        shape.zerosKept = shape.zerosKept || line.zeroWritten;
        shape.wordsBefore = shape.wordsBefore || line.wordsBefore;
        shape.wordsAfter = shape.wordsAfter || line.wordsAfter;
        const auto sharing = static_cast<std::size_t>(
            std::count_if(seen_.begin(), seen_.end(), [&](const Seen& other) {
                return other.sameShape(chosen) && other.markBefore == line.markBefore;
            }));
        if (!shape.markBeforeRule && 2 * sharing > bestCount) {
            shape.markBeforeRule = true;
            shape.markBefore = line.markBefore;
        }
    }
    shape.judgesMarkBefore = shape.markBeforeRule && !shape.markBefore.empty();
    // The currency signs joined to the amounts: as most of the shape's lines join them, of two as
    // common as the first.  One line alone is its own rule.
    std::size_t signsCount = 0;
    for (const Seen& line : seen_) {
        const auto sharing = static_cast<std::size_t>(
            std::count_if(seen_.begin(), seen_.end(), [&](const Seen& other) {
                return other.sameShape(chosen) && other.signs == line.signs &&
                       other.sign == line.sign;
            }));
        if (line.sameShape(chosen) && sharing > signsCount) {
            signsCount = sharing;
            shape.signs = line.signs;
            shape.sign = line.sign;
        }
    }
    // The decimals: at least eight lines of the shape, all but one alike.
    const auto markedLines =
        static_cast<std::size_t>(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& other) {
            return other.sameShape(chosen) && other.markedDecimals != 0;
        }));
    shape.marked = 2 * markedLines > bestCount;
    if (bestCount >= kDecimalsLines) {
        std::vector<std::uint32_t> weighed;
        for (const Seen& other : seen_) {
            if (other.sameShape(chosen)) {
                weighed.push_back(other.decimals | (shape.marked ? other.markedDecimals : 0U));
            }
        }
        shape.decimals = decimalsRule(weighed);
        // Amounts aligned in a column of fixed width, as blank-separated exports of Debit and
        // Credit columns write them.
        if (!chosen.tabbed) {
            learnAmountColumn(chosen, shape);
        }
    }
    return shape;
}

namespace {

// The faults of the words beside a line's amount (checkShape).
[[gnu::noinline]] ShapeFault wordsFault(const LineShape& shape, const LineLayout& layout) {
    const std::string_view before = markBefore(layout.before);
    if (!before.empty() && isCreditWord(before)) {
        return ShapeFault::MarkBefore;
    }
    if (!layout.balanceWord.empty()) {
        return ShapeFault::Balance;
    }
    // Most data lines hold nothing between their label and their amount.
    if (!layout.before.empty() && shape.marksJudged) {
        const bool description = shape.markBefore.empty() && shape.wordsBefore &&
                                 !isCurrencyMark(before) && !isCreditWord(before);
        if (shape.markBeforeRule && before != shape.markBefore && !description) {
            return ShapeFault::MarkBefore;
        }
    } else if (layout.before.empty() && shape.judgesMarkBefore) {
        return ShapeFault::MarkBefore;
    }
    return ShapeFault::None;
}

} // namespace

ShapeFault checkShape(const LineShape& shape, const TokenizedLine& line) {
    const LineLayout& layout = line.layout;
    if (!shape.learned || line.hasGroupMarker || layout.numbers == 0) {
        return ShapeFault::None;
    }
    // The words beside the amount, seldom there: a credit or debit word just before it whatever
    // else the line holds, a balance brought or carried forward, a mark before the amount.
    const bool wordsBefore = !layout.before.empty();
    if (wordsBefore || !layout.balanceWord.empty() || shape.judgesMarkBefore) {
        if (const ShapeFault fault = wordsFault(shape, layout); fault != ShapeFault::None) {
            return fault;
        }
    }
    if (!shape.countsNumbers) {
        if (startsWithWord(layout) != shape.wordFirst) {
            return shape.wordFirst ? ShapeFault::NumberFirst : ShapeFault::WordFirst;
        }
    } else if (shape.tabbed && layout.tabbed) { // empty first cells, where the lines are Tabbed
        // Each cell by its place: the amount stands in its own field.
        if (line.amounts.size() < shape.amounts() && layout.amountField != shape.amountField) {
            return ShapeFault::EmptyAmountCell;
        }
        if (line.amounts.size() != shape.amounts()) {
            return ShapeFault::Numbers;
        }
        if (layout.amountField != shape.amountField) {
            return ShapeFault::AmountField;
        }
    } else {
        const bool wordFirst = startsWithWord(layout);
        if (wordFirst != shape.wordFirst) {
            return wordFirst ? ShapeFault::WordFirst : ShapeFault::NumberFirst;
        }
        if (layout.numbers != shape.numbers) {
            return ShapeFault::Numbers;
        }
    }
    if (shape.amountEnds != kNoColumn || shape.amountBegins != kNoColumn) {
        const AmountColumns columns = amountColumns(line);
        if (columns.ends != kNoColumn && columns.ends != shape.amountEnds &&
            columns.begins != shape.amountBegins) {
            return ShapeFault::AmountColumn;
        }
    }
    // Most data lines end in their last number: nothing stands after it to be read.
    const std::string_view mark =
        layout.after.empty() ? std::string_view() : markAfter(layout.after);
    // A credit word alone is refused wherever it stands; one that begins a description is a mark
    // that the marks' rule judges (the same word on every line is the descriptions' own).
    if ((mark != shape.mark && shape.marksJudged &&
         !(mark.empty() && leadsWithRule(layout.after, shape.mark))) ||
        (!mark.empty() && !creditWordIn(mark).empty() && !leadsDescription(mark, layout.after))) {
        return ShapeFault::Mark;
    }
    if (shape.marksJudged && !signsFit(shape, line)) {
        return ShapeFault::Sign;
    }
    const std::uint32_t weighed = layout.decimals | (shape.marked ? layout.markedDecimals : 0U);
    if (!fitsDecimals(weighed, shape.decimals) &&
        (shape.zerosKept || !fitsWithoutZeros(weighed, shape.decimals))) {
        return ShapeFault::Decimals;
    }
    if (wordsBefore && shape.labelled && isPageOfPages(line)) {
        return ShapeFault::PageNumber;
    }
    return ShapeFault::None;
}

bool judgesNumbersOnlyByCount(const LineShape& shape) {
    // As checkShape judges a line without words beside its numbers, without Tabs and without
    // columns of fixed width: a mark before the amounts that the line lacks, a word that begins
    // the data lines, a mark after them, or the amounts' column would ask more of it.
    return shape.learned && !shape.judgesMarkBefore && !shape.wordFirst &&
           (shape.mark.empty() || !shape.marksJudged) && shape.amountEnds == kNoColumn &&
           shape.amountBegins == kNoColumn;
}

bool droppedZeros(const LineShape& shape, const TokenizedLine& line) {
    const std::uint32_t weighed =
        line.layout.decimals | (shape.marked ? line.layout.markedDecimals : 0U);
    return line.layout.numbers > 0 && !fitsDecimals(weighed, shape.decimals) &&
           fitsWithoutZeros(weighed, shape.decimals);
}

std::string shapeFaultSentence(ShapeFault fault, const LineShape& shape, std::string_view text,
                               const TokenizedLine& line, std::size_t number) {
    const LineLayout& layout = line.layout;
    const std::string n = "Line " + std::to_string(number);
    if (!layout.totalsWord.empty()) {
        return numberRefusalSentence({NumberFault::TotalsLine, std::string(layout.totalsWord)},
                                     number);
    }
    const std::string column = "column " + std::to_string(shape.amountField + 1);
    switch (fault) {
    case ShapeFault::WordFirst: {
        // Tab-separated data lines whose first number stands after a column of words start
        // with a word too: the line differs in holding no Tab.
        const std::size_t firstField = shape.labelled ? shape.labelField : shape.amountField;
        if (shape.tabbed && !layout.tabbed && firstField != kNoField && firstField > 0) {
            return n + ", " + platform::quotedExcerpt(trimmed(text)) +
                   ", holds no Tab, where the data lines are columns separated by Tabs with " +
                   (shape.labelled ? "their item numbers" : "their amounts") + " in column " +
                   std::to_string(firstField + 1) + kNotAnItem;
        }
        // A probe sample's shape is its format's: no data line tells it.
        return n + " starts with " + platform::quotedExcerpt(layout.firstWord) +
               (shape.byFormat ? ", a word, where each line of a probe sample starts with its "
                                 "amount"
                               : std::string(", a word, where the data lines start with ") +
                                     (shape.labelled ? "an item number" : "an amount")) +
               kNotAnItem;
    }
    case ShapeFault::NumberFirst:
        return n + " starts with a number where the data lines start with a word" + kNotAnItem;
    case ShapeFault::Numbers:
        if (shape.labelled && line.label.empty() && shape.labelField != kNoField) {
            // A Tab-separated line whose item number's field holds none: its numbers are all
            // amounts, as many as the data lines' label and amounts.
            const std::string_view cell = fieldOf(text, shape.labelField);
            return n + " holds " +
                   (cell.empty() ? std::string("nothing") : platform::quotedExcerpt(cell)) +
                   " in column " + std::to_string(shape.labelField + 1) +
                   ", where the data lines hold their item numbers, and " +
                   plural(line.amounts.size(), "number", "numbers") +
                   " in other columns, where the data lines hold " +
                   plural(shape.amounts(), "amount", "amounts") +
                   "; it is not read as an item: write its item number in column " +
                   std::to_string(shape.labelField + 1) +
                   ", and leave headings, page numbers and totals out of the data file.";
        }
        return n + ", " + platform::quotedExcerpt(trimmed(text)) + ", holds " +
               plural(layout.numbers, "number", "numbers") + " where the data lines hold " +
               std::to_string(shape.numbers) + " (" + dataLineHolds(shape) + ")" +
               (layout.numbers > shape.numbers
                    ? "; which of them is the amount cannot be told: write amounts without "
                      "blanks inside them, and leave dates, quantities and page numbers out of "
                      "the data lines."
                    : "; it is not read as an item: write the amount, or 0 where zero is meant, "
                      "and leave headings, page numbers and totals out of the data file.");
    case ShapeFault::NoItemNumber: {
        const std::string_view cell = fieldOf(text, shape.labelField);
        return n + " holds " +
               (cell.empty() ? std::string("no item number") : platform::quotedExcerpt(cell)) +
               " in column " + std::to_string(shape.labelField + 1) +
               ", where the data lines hold their item numbers, and its amounts in the columns of "
               "theirs: its item number is missing, and it is not read as an item; write its item "
               "number in column " +
               std::to_string(shape.labelField + 1) +
               ", and leave totals and notes out of the data file.";
    }
    case ShapeFault::EmptyAmountCell: {
        const std::string_view cell = fieldOf(text, shape.amountField);
        return n + " holds " +
               (cell.empty() ? std::string("no amount") : platform::quotedExcerpt(cell)) + " in " +
               column +
               ", where the data lines hold their amounts: an item without an amount, which is "
               "not read; write the amount, or 0 where zero is meant.";
    }
    case ShapeFault::AmountField:
        return n + " holds its amount " +
               platform::quotedExcerpt(line.amountTokens.empty() ? std::string_view()
                                                                 : line.amountTokens.front()) +
               " in column " + std::to_string(layout.amountField + 1) +
               ", where the data lines hold theirs in " + column +
               " (as separate Debit and Credit columns do); write credits with a minus sign in "
               "front (-450.00) in the amount column.";
    case ShapeFault::AmountColumn:
        return n + " holds its amount " +
               platform::quotedExcerpt(line.amountTokens.empty() ? std::string_view()
                                                                 : line.amountTokens.front()) +
               " in another column than the data lines' amounts, which " +
               (shape.amountEnds != kNoColumn
                    ? "end at character " + std::to_string(shape.amountEnds)
                    : "begin at character " + std::to_string(shape.amountBegins + 1)) +
               " (as separate Debit and Credit columns do); write credits with a minus sign in "
               "front (-450.00) in the amount column.";
    case ShapeFault::Mark: {
        const std::string_view mark = markAfter(layout.after);
        if (!mark.empty() && (wordMeaning(mark) == WordMeaning::DebitCredit ||
                              leadsDescription(mark, layout.after))) {
            return numberRefusalSentence({NumberFault::DebitCredit, std::string(mark)}, number);
        }
        // A probe sample's shape holds no mark of the data lines (its mark watch judges those):
        // only a credit word beside the amount is refused here, and named as such.
        if (const std::string_view credit = creditWordIn(mark); shape.byFormat && !credit.empty()) {
            return numberRefusalSentence({NumberFault::DebitCredit, std::string(credit)}, number);
        }
        return markAfterSentence(number, mark, layout.after, shape.mark, shape.wordsAfter);
    }
    case ShapeFault::Decimals:
        return decimalsFaultSentence(number, oddAmount(line, shape.decimals), shape.decimals);
    case ShapeFault::Sign:
        return signFaultSentence(line, shape.signs, shape.sign, number);
    case ShapeFault::MarkBefore: {
        const std::string_view before = markBefore(layout.before);
        if (!before.empty() && isCreditWord(before)) {
            return numberRefusalSentence({NumberFault::DebitCredit, std::string(before)}, number);
        }
        return markBeforeSentence(number, before, layout.before, shape.markBefore,
                                  shape.wordsBefore);
    }
    case ShapeFault::PageNumber:
        return n + ", " + platform::quotedExcerpt(trimmed(text)) +
               ", numbers a page among its pages" + kNotAnItem;
    case ShapeFault::Balance:
        return n + " holds " + platform::quotedExcerpt(layout.balanceWord) +
               ", a balance brought or carried forward, which is not an item; leave opening, "
               "closing and carried balances out of the data file.";
    case ShapeFault::None:
        break;
    }
    return n + " does not have the shape of the data lines.";
}

int decimalsRule(const std::vector<std::uint32_t>& lines) {
    if (lines.size() < kDecimalsLines) {
        return -1;
    }
    for (int decimals = 1; decimals < 15; ++decimals) {
        const auto alike =
            static_cast<std::size_t>(std::count(lines.begin(), lines.end(), 1U << decimals));
        if (alike + 1 >= lines.size()) {
            return decimals;
        }
    }
    return -1;
}

std::string decimalsFaultSentence(std::size_t number, std::string_view amount, int decimals) {
    return "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(amount) +
           ", an amount written with other decimals than the " + std::to_string(decimals) +
           " that every amount of the data lines has; write it with its decimals, or leave the "
           "line out if it is not an item (a page number, a count).";
}

std::string sumsLineSentence(const TokenizedLine& line, std::size_t number) {
    if (!line.layout.totalsWord.empty()) {
        return numberRefusalSentence({NumberFault::TotalsLine, std::string(line.layout.totalsWord)},
                                     number);
    }
    const std::string_view amount =
        line.amountTokens.empty() ? std::string_view() : line.amountTokens.back();
    return "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(amount) +
           ", the sum of the amounts of the lines before it: a totals line, which is not an "
           "item; leave totals, subtotals and sums out of the data file.";
}

bool labelCountsItems(std::string_view label, std::size_t items) {
    std::size_t count = 0;
    std::size_t digits = 0;
    for (; digits < label.size() && label[digits] >= '0' && label[digits] <= '9'; ++digits) {
        if (digits < 12) {
            count = 10 * count + static_cast<std::size_t>(label[digits] - '0');
        }
    }
    return digits > 0 && digits < 12 && count == items &&
           (digits == label.size() || label[digits] < '0' || label[digits] > '9');
}

bool MarkWatch::noteMarks(std::size_t line, std::int64_t row, std::string_view afterWords,
                          std::string_view beforeWords, std::string_view sign,
                          std::string_view written) {
    const std::string_view after = markAfter(afterWords);
    const std::string_view before = markBefore(beforeWords);
    Noted noted{line,
                row,
                std::string(after),
                std::string(before),
                std::string(sign),
                std::string(written.substr(0, 40)),
                std::string(trimmed(afterWords)),
                std::string(trimmed(beforeWords))};
    if (decided_) {
        if (noted.after.empty() && leadsWithRule(noted.afterWords, rule_.after)) {
            noted.after = rule_.after; // the rule's currency, then a description
        }
        if (noted.sameMarks(rule_)) {
            wordsAfter_ = wordsAfter_ || !noted.afterWords.empty();
            wordsBefore_ = wordsBefore_ || !noted.beforeWords.empty();
            return true;
        }
        refused_ = std::move(noted);
        return false;
    }
    first_.push_back(std::move(noted));
    return first_.size() < kShapeLines || decide();
}

bool MarkWatch::decide() {
    decided_ = true;
    // A currency after a value, then a description, where other values hold it alone.
    markLeadingCurrencies(
        first_.size(), [&](std::size_t k) -> std::string& { return first_[k].after; },
        [&](std::size_t k) -> std::string_view { return first_[k].afterWords; });
    // The marks the most of the first values share; of two as common, those met first.
    std::size_t bestCount = 0;
    for (const Noted& noted : first_) {
        const auto count = static_cast<std::size_t>(std::count_if(
            first_.begin(), first_.end(), [&](const Noted& o) { return o.sameMarks(noted); }));
        if (count > bestCount) {
            bestCount = count;
            rule_ = noted;
        }
    }
    bare_ = rule_.after.empty() && rule_.before.empty();
    bareSign_ = rule_.sign;
    bareSignKind_ = !bare_              ? SignKind::Other
                    : bareSign_.empty() ? SignKind::None
                    : bareSign_ == "$"  ? SignKind::Dollar
                                        : SignKind::Other;
    for (const Noted& noted : first_) {
        if (noted.sameMarks(rule_)) {
            wordsAfter_ = wordsAfter_ || !noted.afterWords.empty();
            wordsBefore_ = wordsBefore_ || !noted.beforeWords.empty();
        }
    }
    for (const Noted& noted : first_) {
        if (!noted.sameMarks(rule_)) {
            refused_ = noted;
            return false;
        }
    }
    first_.clear();
    first_.shrink_to_fit();
    return true;
}

std::string MarkWatch::sentence() const {
    if (refused_.after != rule_.after) {
        if (leadsDescription(refused_.after, refused_.afterWords)) {
            return numberRefusalSentence({NumberFault::DebitCredit, refused_.after}, refused_.line);
        }
        return markAfterSentence(refused_.line, refused_.after, refused_.afterWords, rule_.after,
                                 wordsAfter_);
    }
    if (refused_.before != rule_.before) {
        return markBeforeSentence(refused_.line, refused_.before, refused_.beforeWords,
                                  rule_.before, wordsBefore_);
    }
    // A sign the data lines' amounts do not carry is judged as a data file's shape judges it.
    if (!refused_.sign.empty() && !rule_.sign.empty()) {
        return otherSignSentence(refused_.line, refused_.written, rule_.sign);
    }
    return signPresenceSentence(refused_.line, refused_.written, !refused_.sign.empty(),
                                rule_.sign.empty() ? AmountSigns::None : AmountSigns::All);
}

void DescribedWholeWatch::note(const TokenizedLine& line, std::size_t number, std::int64_t row) {
    const LineLayout& layout = line.layout;
    const std::uint32_t bits = layout.decimals | layout.markedDecimals;
    if ((bits & 1U) == 0) {
        shown_ = shown_ || (bits != 0 && holdsDigit(layout.after));
        return;
    }
    if (!layout.wholeInDescription || number_ != 0) {
        return;
    }
    number_ = number;
    row_ = row;
    text_.assign(trimmed(line.text).substr(0, 64));
    for (const std::string_view amount : line.amountTokens) {
        if (amount.find('.') == std::string_view::npos) {
            amount_.assign(amount.substr(0, 40));
            break;
        }
    }
    // The first token of the description written as digits alone, quotes aside.
    std::size_t i = 0;
    const std::string_view after = layout.after;
    while (i < after.size() && described_.empty()) {
        while (i < after.size() && isBlankByte(after[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < after.size() && !isBlankByte(after[i])) {
            ++i;
        }
        std::string_view token = after.substr(start, i - start);
        if (token.size() > 2 && token.front() == '"' && token.back() == '"') {
            token = token.substr(1, token.size() - 2);
        }
        if (!token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos) {
            described_.assign(token.substr(0, 40));
        }
    }
}

std::string DescribedWholeWatch::sentence() const {
    return "Line " + std::to_string(number_) + ", " + platform::quotedExcerpt(text_) + ", holds " +
           platform::quotedExcerpt(amount_) + ", an amount written whole, and the whole number " +
           platform::quotedExcerpt(described_) +
           " in its description, and no line of the file writes an amount with decimals before "
           "a description that holds digits: which of them is the amount cannot be told; write "
           "the amount with its decimals (" +
           amount_ + ".00), or leave the number out of the description.";
}

bool PageLineWatch::passes(std::string_view text, std::size_t line) {
    const PageLine page = pageLineOf(text);
    // The first page line numbers page 1 or 2, each later one the page after the last, of as many
    // pages as the last page line that counted them.
    if (!page.worded || !(page.page == page_ + 1 || (page_ == 0 && page.page == 2)) ||
        (page.pages != 0 && (page.page > page.pages || (pages_ != 0 && page.pages != pages_)))) {
        return false;
    }
    page_ = page.page;
    pages_ = page.pages != 0 ? page.pages : pages_;
    promised_ = page.pages != 0 && page.page < page.pages ? line : 0;
    if (promised_ != 0) {
        promisedText_.assign(trimmed(text).substr(0, 64));
        promisedPage_ = page;
    }
    return true;
}

std::string PageLineWatch::endsEarlySentence() const {
    return "Line " + std::to_string(promised_) + ", " + platform::quotedExcerpt(promisedText_) +
           ", numbers page " + std::to_string(promisedPage_.page) + " of " +
           std::to_string(promisedPage_.pages) +
           ", and no item follows it: the data file ends before its last page; read every page "
           "into the data file, or leave headings, page numbers and totals out of it.";
}

bool SplitRecordWatch::note(std::size_t line, double value, std::string_view written) {
    if (settled_) {
        return first_ != 0;
    }
    const bool whole = written.find_first_not_of("0123456789") == std::string_view::npos;
    noted_.push_back({line, value, std::string(written.substr(0, 40)), whole});
    if (noted_.size() < 6) {
        return false;
    }
    settled_ = true;
    // The item numbers stand on the first line or the second, then on every other line.
    for (std::size_t start = 0; start < 2; ++start) {
        bool counts = true;
        for (std::size_t k = start; k < noted_.size(); k += 2) {
            counts = counts && noted_[k].whole &&
                     (k < 2 || noted_[k].value == noted_[k - 2].value + 1.0);
        }
        // The lines between hold amounts, not the next item numbers of a plain count.
        bool between = false;
        for (std::size_t k = 1 - start; k < noted_.size(); k += 2) {
            between = between || !noted_[k].whole;
        }
        if (counts && between) {
            first_ = start + 1;
            return true;
        }
    }
    return false;
}

std::string SplitRecordWatch::sentence() const {
    const Noted& number = noted_[first_ - 1];
    const Noted& amount = noted_[first_];
    return "Line " + std::to_string(number.line) + " holds \"" + number.written + "\" and line " +
           std::to_string(amount.line) + " holds \"" + amount.written +
           "\": every other line holds a number one more than the one two lines before it, as "
           "item numbers do, and the line after it an amount; an item written over two lines is "
           "not read: write each item's number and its amount on one line.";
}

} // namespace tolvane::datasources
