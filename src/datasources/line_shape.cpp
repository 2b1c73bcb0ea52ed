#include "datasources/line_shape.h"

#include "datasources/grouping_space.h"
#include "datasources/line_marks.h"
#include "datasources/written_number.h"
#include "platform/format/quoted_excerpt.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace tolvane::datasources {

namespace {

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r';
}

// The next blank-separated word of `words` from `at`, which moves past it; "" at the end.
std::string_view nextWord(std::string_view words, std::size_t& at) {
    while (at < words.size() && isBlankByte(words[at])) {
        ++at;
    }
    const std::size_t start = at;
    while (at < words.size() && !isBlankByte(words[at])) {
        ++at;
    }
    return words.substr(start, at - start);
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

// A word stands before the line's first number, a currency aside ("USD 450.00"), and a code of
// three capitals alone there, which the marks before the amount judge ("INV 450.00"); "RUN" of
// "RUN DATE 01/15/2024" is a word.
bool startsWithWord(const TokenizedLine& line) {
    const std::string_view word = line.layout.firstWord;
    if (word.empty() || namesACurrency(word)) {
        return false;
    }
    // A code in small letters is one only alone before the amount ("eur 45.00").
    if (!isCurrencyMark(word) && currencyCodeOf(word).empty()) {
        return true;
    }
    const std::string_view first = !line.label.empty()          ? line.label
                                   : !line.amountTokens.empty() ? line.amountTokens.front()
                                                                : std::string_view();
    const char* const end = word.data() + word.size();
    if (first.empty() || first.data() < end) {
        return true;
    }
    const std::string_view between(end, static_cast<std::size_t>(first.data() - end));
    return between.find_first_not_of(" \t") != std::string_view::npos;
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

AmountColumns amountColumns(const TokenizedLine& line) {
    if (line.layout.tabbed || line.amountTokens.empty() || line.text.empty()) {
        return {};
    }
    return amountPlace(line.text, line.amountTokens.front());
}

// A code of one to four capitals ("INV", "CN", "D"), as a type field writes it.
bool isCapitalsCode(std::string_view token) {
    return !token.empty() && token.size() <= 4 &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

AmountColumns amountPlace(std::string_view text, std::string_view amount) {
    const auto first = reinterpret_cast<std::uintptr_t>(text.data());
    const auto at = reinterpret_cast<std::uintptr_t>(amount.data());
    if (amount.empty() || at < first || at - first + amount.size() > text.size()) {
        return {}; // not a view into the line
    }
    const std::size_t offset = at - first;
    // A Tab before the amount has no width a file fixes.
    if (text.substr(0, offset).find('\t') != std::string_view::npos) {
        return {};
    }
    const std::size_t begins = charactersBefore(text, offset);
    const bool padded = offset >= 2 && text[offset - 1] == ' ' && text[offset - 2] == ' ';
    return {begins, begins + charactersBefore(amount, amount.size()), padded};
}

void AmountColumnWatch::noteAt(std::size_t line, const AmountColumns& place,
                               std::string_view written) {
    if (place.ends == kNoColumn || ragged_) {
        return;
    }
    padded_ = padded_ || place.padded;
    lastLine_ = line;
    if (lines_++ == 0) {
        ends_ = firstEnds_ = place.ends;
        begins_ = firstBegins_ = place.begins;
        firstLine_ = line;
        firstWritten_.assign(written.substr(0, 64));
        return;
    }
    const bool end = place.ends == ends_;
    const bool begin = place.begins == begins_;
    const bool held = heldSecond_;
    if (heldSecond_) {
        // The second amount stood at neither edge of the first: where this one stands with the
        // second and not the first, the first line is the one that differs, and the second's
        // column is the data lines'.
        heldSecond_ = false;
        const bool endSecond = place.ends == secondEnds_;
        const bool beginSecond = place.begins == secondBegins_;
        if (!end && !begin && (endSecond || beginSecond)) {
            odd_ = firstLine_;
            oddWritten_ = firstWritten_;
            oddEnds_ = ends_ = endSecond ? secondEnds_ : kNoColumn;
            oddBegins_ = begins_ = beginSecond ? secondBegins_ : kNoColumn;
            return;
        }
    }
    if (end && !begin) {
        begins_ = kNoColumn;
    } else if (begin && !end) {
        ends_ = kNoColumn;
    } else if (!end && !begin && place.begins < firstEnds_ && place.ends > firstBegins_) {
        // Beside the first amount, not in a column of its own: indented otherwise, no column.
        ragged_ = true;
        ends_ = begins_ = kNoColumn;
    } else if (!end && !begin && odd_ == 0) {
        odd_ = line;
        oddWritten_.assign(written.substr(0, 64));
        oddEnds_ = ends_;
        oddBegins_ = begins_;
        // The third line tells whether the first is the one that differs.
        heldSecond_ = lines_ == 2;
        secondEnds_ = place.ends;
        secondBegins_ = place.begins;
    }
    // The third line stood with the first: the second differs from the edge they share.
    if (held && (end || begin) && !ragged_) {
        oddEnds_ = ends_;
        oddBegins_ = begins_;
    }
}

std::string AmountColumnWatch::sentence() const {
    return amountColumnSentence(odd_, oddWritten_, oddEnds_, oddBegins_);
}

std::string amountColumnSentence(std::size_t number, std::string_view written, std::size_t ends,
                                 std::size_t begins) {
    return "Line " + std::to_string(number) + " holds its amount " +
           platform::quotedExcerpt(written) +
           " in another column than the data lines' amounts, which " +
           (ends != kNoColumn ? "end at character " + std::to_string(ends)
                              : "begin at character " + std::to_string(begins + 1)) +
           " (as separate Debit and Credit columns do); write credits with a minus sign in "
           "front (-450.00) in the amount column.";
}

namespace {

// The length of the space at `at` of `text`: a blank, a Tab, or a no-break, narrow no-break or
// thin space, which is a space on a page line, where no digits of an amount stand beside it.
std::size_t pageSpaceAt(std::string_view text, std::size_t at) {
    if (isBlankByte(text[at])) {
        return 1;
    }
    return stream_fields::noBreakSpaceAt(text, at);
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

namespace {

// Whether `token` is a date: three groups of digits joined by the same "/", "-" or "."
// ("01/15/2024", "2024-01-15", "15.01.2024").
bool isDateToken(std::string_view token) {
    std::size_t groups = 0;
    std::size_t digits = 0;
    char joint = 0;
    for (const char c : token) {
        if (c >= '0' && c <= '9') {
            ++digits;
            continue;
        }
        if ((c != '/' && c != '-' && c != '.') || digits == 0 || (joint != 0 && c != joint)) {
            return false;
        }
        joint = c;
        ++groups;
        digits = 0;
    }
    return groups == 2 && digits > 0;
}

// A page's number from `at` of `text`: an optional page's word, the page's number, then, for a
// footer, the count of pages joined by a short word or (after a page's word) a slash ("Page 2",
// "Page 2 of 3", "S. 2/3", "2 of 3").  `end` is where it ends, spaces after it passed; no page
// where none begins at `at`.
PageLine pageGroupAt(std::string_view text, std::size_t at, std::size_t& end);

// Whether the token after the spaces from `at` is a date ("DATE 01/15/2024"): no page's number.
bool dateFollows(std::string_view text, std::size_t at) {
    while (at < text.size() && pageSpaceAt(text, at) > 0) {
        at += pageSpaceAt(text, at);
    }
    std::size_t end = at;
    while (end < text.size() && pageSpaceAt(text, end) == 0) {
        ++end;
    }
    return isDateToken(text.substr(at, end - at));
}

// A report's page header: words, a date and a page's word with its number, in any order and
// parted by blanks or Tabs ("RUN DATE 01/15/2024  PAYMENTS  PAGE 1", "PAYMENTS<Tab>PAGE 1<Tab>RUN
// DATE 01/15/2024"); that page, or none where `text` is no such header.
PageLine pageLineAfterHeader(std::string_view text) {
    bool dated = false;
    PageLine page;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t space = pageSpaceAt(text, at); space > 0) {
            at += space;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && pageSpaceAt(text, end) == 0) {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        if (page.page == 0 && isPageWord(token) && !dateFollows(text, end)) {
            std::size_t after = at;
            if (const PageLine found = pageGroupAt(text, at, after); found.worded) {
                page = found;
                at = after;
                continue;
            }
        }
        if (isDateToken(token)) {
            dated = true;
        } else if (token.find_first_of("0123456789") != std::string_view::npos) {
            return {}; // an amount or a number of its own: no header
        }
        at = end;
    }
    return dated ? page : PageLine{};
}

PageLine plainPageLineOf(std::string_view text);

} // namespace

PageLine pageLineOf(std::string_view text) {
    const PageLine page = plainPageLineOf(text);
    if (page.page != 0 || text.find_first_of("/-.") == std::string_view::npos) {
        return page;
    }
    return pageLineAfterHeader(text);
}

namespace {

PageLine pageGroupAt(std::string_view text, std::size_t at, std::size_t& end) {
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
        std::size_t last = at;
        while (last < text.size() && pageSpaceAt(text, last) == 0) {
            ++last;
        }
        return last;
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
    std::size_t tokenAfter = tokenEnd();
    const std::string_view first = text.substr(at, tokenAfter - at);
    if (first.find_first_of("0123456789") == std::string_view::npos) {
        if (!isPageWord(first)) {
            return {};
        }
        page.worded = true;
        at = tokenAfter;
        skipSpaces();
    }
    if (!pageNumber(page.page)) {
        return {};
    }
    skipSpaces();
    end = at;
    if (at < text.size()) {
        // "n of m", "n von m", and after a page's word "n/m", "n / m" (without it, "2/3" may
        // be a fraction or a date).  Another word ends the page's number.
        if (text[at] == '/' && page.worded) {
            ++at;
        } else {
            tokenAfter = tokenEnd();
            if (!isJoiningWord(text.substr(at, tokenAfter - at))) {
                return page;
            }
            at = tokenAfter;
        }
        skipSpaces();
        if (!pageNumber(page.pages)) {
            page.pages = 0;
            return page;
        }
        skipSpaces();
        end = at;
    }
    return page;
}

PageLine plainPageLineOf(std::string_view text) {
    std::size_t end = 0;
    const PageLine page = pageGroupAt(text, 0, end);
    // A number alone is no page line, nor a page's number followed by anything else.
    return page.page != 0 && end == text.size() && (page.worded || page.pages > 0) ? page
                                                                                   : PageLine{};
}

} // namespace

bool isPageOfPages(const TokenizedLine& line) {
    return pageLineOf(line.text).pages > 0;
}

namespace {

// The first word of `words` that spells a credit or a debit ("Cr.", "(CR)", "Credit").
std::string_view creditWordIn(std::string_view words) {
    std::size_t at = 0;
    for (std::string_view word = nextWord(words, at); !word.empty(); word = nextWord(words, at)) {
        if (isCreditWord(word)) {
            return word;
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

// Whether the mark after an amount is a credit or debit word alone, refused wherever it stands.
bool creditMarkAlone(std::string_view mark, std::string_view after) {
    return !mark.empty() && !creditWordIn(mark).empty() && !leadsDescription(mark, after);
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

// Whether a totals word just before the amount ("Total 120.50", "Grand total 600.00") or after
// it ("600.00 Total") makes the line a total, whatever shape the file's other lines share; one
// that begins a description names a product ("Total care kit 45.00").
bool totalsWordBesideAmount(const LineLayout& layout) {
    return !layout.totalsWord.empty() &&
           (wordMeaning(lastWordOf(layout.before)) == WordMeaning::Totals ||
            (!layout.after.empty() && !totalsWordIn(layout.after).empty()));
}

// Whether a line is a total or a balance by its word (a totals word before its first number,
// "Total 500.00", or beside its amount; a balance's word anywhere, "Balance b/f 100.00"): refused
// at its turn whatever the other lines hold, it shows nothing of what the data lines share.
bool totalByItsWord(const TokenizedLine& line) {
    if (!line.layout.balanceWord.empty()) {
        return true;
    }
    if (line.layout.totalsWord.empty()) {
        return false;
    }
    const std::string_view first = !line.label.empty()          ? line.label
                                   : !line.amountTokens.empty() ? line.amountTokens.front()
                                                                : std::string_view();
    return first.empty() || line.layout.totalsWord.data() < first.data() ||
           totalsWordBesideAmount(line.layout);
}

// Whether a line's one number is followed by a word that stands for a missing value ("1 N/A",
// "3 ?", "2 -----"): the item's value is missing, or the number is an amount described so; which
// of the two only the other lines tell, so it shows nothing of their shape.
bool valueMissingAfterNumber(const TokenizedLine& line) {
    if (line.layout.numbers != 1) {
        return false;
    }
    const std::string_view after = trimmed(line.layout.after);
    const std::string_view word =
        after.substr(0, std::min(after.find_first_of(" \t"), after.size()));
    return !word.empty() && (spellsNoValue(word) || standsForNoValue(word));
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

std::string markBeforeSentence(std::size_t number, std::string_view mark, std::string_view words,
                               std::string_view rule, bool ruleWords) {
    return "Line " + std::to_string(number) + " holds " + besideText(mark, words) +
           " before its amount, where the data lines hold " + ruleText(rule, ruleWords) +
           " before theirs" + kMarkVaries;
}

} // namespace

std::string markAfterSentence(std::size_t number, std::string_view mark, std::string_view words,
                              std::string_view rule, bool ruleWords) {
    const bool currency = (!mark.empty() && isCurrencyMark(lastWordOf(mark))) ||
                          (!rule.empty() && isCurrencyMark(lastWordOf(rule)));
    return "Line " + std::to_string(number) + " holds " + besideText(mark, words) +
           " after its amount, where the data lines hold " + ruleText(rule, ruleWords) +
           " after theirs" + (currency ? kMarkVaries : kMarkAdvice);
}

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

namespace {

// The currency that begins a description after the amount, or stands after it alone (a code or a
// sign among the words there, as markAfter passes it over): its first token that names one.
std::string_view currencyAfter(std::string_view after) {
    // A code in any case alone after the amount ("120.50 usd").
    if (const std::string_view alone = trimmed(after);
        alone.size() == 3 && !currencyCodeOf(alone).empty()) {
        return alone;
    }
    std::size_t at = 0;
    for (std::string_view token = nextWord(after, at); !token.empty();
         token = nextWord(after, at)) {
        if (namesACurrency(token)) {
            return token;
        }
        // Past a credit word ("CR EUR") a currency may follow; past other words it begins none.
        if (!isCreditWord(token) && !isLoneSignToken(token)) {
            return {};
        }
    }
    return {};
}

} // namespace

LineCurrency lineCurrency(const TokenizedLine& line) {
    LineCurrency found;
    const auto add = [&](std::string_view sign, std::string_view written) {
        if (sign.empty()) {
            return;
        }
        const std::string_view name = currencyKey(sign);
        if (found.name.empty()) {
            found.name = name;
            found.sign = sign;
            found.written = written;
        } else if (found.other.empty() && name != found.name) {
            found.other = name;
            found.otherWritten = written;
        }
    };
    const LineLayout& layout = line.layout;
    if (!layout.before.empty()) {
        bool alone = false;
        const std::string_view last = lastWord(layout.before, alone);
        add(namesACurrency(last) || (alone && !currencyCodeOf(last).empty()) ? last
                                                                             : std::string_view(),
            last);
    }
    if (layout.signedAmounts != 0) {
        for (const std::string_view amount : line.amountTokens) {
            add(currencySignIn(amount), amount);
        }
    }
    if (!layout.after.empty()) {
        const std::string_view after = currencyAfter(layout.after);
        add(after, after);
    }
    return found;
}

void adoptCurrency(LineShape& shape, const TokenizedLine& line, std::size_t number) {
    const LineCurrency currency = lineCurrency(line);
    if (!currency.name.empty()) {
        shape.currency.assign(currency.name);
        shape.currencyWritten.assign(currency.sign);
        shape.currencyLine = number;
    }
}

std::string_view markBefore(std::string_view before) {
    bool alone = false;
    const std::string_view last = lastWord(before, alone);
    if (last.empty()) {
        return {};
    }
    // A currency is no mark: the file holds one, whose code may stand beside some amounts.
    if (isCreditWord(last) || (!namesACurrency(last) && alone && isCapitalsCode(last))) {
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
        // A currency sign anywhere, a currency's code at the end ("CR EUR", not "INF dept"): the
        // file's currency, which lineCurrency judges, and no mark.
        const bool last = after.find_first_not_of(" \t\f\v\r", i) == std::string_view::npos;
        if (namesACurrency(token) && (last || currencySignLength(token, 0) > 0)) {
            continue;
        }
        // What marks an amount: a credit or debit word, a sign standing apart, a letter or
        // letters with full stops ("H", "C.R."); any other word is a description, the same on
        // every line or not ("rent", "OK").
        if (++marks > 1 ||
            !(isLoneSignToken(token) || isLetterMark(token) || isCreditWord(token))) {
            // A description, passed over as any words are; unless a credit or debit word begins
            // it ("Cr paid", "CR- refund"): that word is the line's mark.
            return leadingCreditWord(after);
        }
        first = first == std::string_view::npos ? start : first;
        end = i;
    }
    return first == std::string_view::npos ? std::string_view() : after.substr(first, end - first);
}

// Amounts in a column of fixed width: some line has more than one blank before its amount, and
// the shape's lines begin or end their first amounts at one character, as the first of them
// does.  Right-aligned amounts share their end and differ in width; left-aligned ones share their
// beginning; amounts of one width share both and tell neither, so both stay the rule until a line
// shares one alone.  A line at neither edge stands in another column (a Credit column beside the
// Debit column): the first such line is refused, whatever share of the lines stands there.
// Lines of one blank between their numbers are never taken for aligned: a label as much shorter
// as the amount is longer ends a line at the same place by chance.
void LineShapeLearner::learnAmountColumn(const Seen& chosen, LineShape& shape) const {
    std::vector<const Seen*> lines;
    bool padded = false;
    for (const Seen& line : seen_) {
        // A totals or balance line shows nothing of the data lines' column, as of their shape.
        if (line.sameShape(chosen) && !line.noItem && line.amountEnds != kNoColumn) {
            lines.push_back(&line);
            padded = padded || line.padded;
        }
    }
    if (!padded || lines.size() < 2) {
        return;
    }
    AmountColumnWatch watch;
    for (const Seen* line : lines) {
        watch.noteAt(0, {line->amountBegins, line->amountEnds, line->padded}, {});
    }
    shape.amountEnds = watch.ends();
    shape.amountBegins = watch.begins();
}

bool LineShapeLearner::Seen::sameShape(const Seen& other) const {
    return wordFirst == other.wordFirst && tabbed == other.tabbed && numbers == other.numbers &&
           mark == other.mark &&
           (!tabbed || (labelField == other.labelField && amountField == other.amountField));
}

void LineShapeLearner::add(const TokenizedLine& line, std::size_t number) {
    const LineLayout& layout = line.layout;
    Seen seen;
    // A line indented by Tabs is no Tab-separated line.
    seen.tabbed = layout.tabbed && !layout.leadingTabsOnly;
    seen.wordFirst = startsWithWord(line) && !seen.tabbed;
    seen.noItem = totalByItsWord(line) || valueMissingAfterNumber(line);
    seen.numbers = countsNumbers_ ? layout.numbers : 0;
    seen.labelField = layout.labelField;
    seen.amountField = layout.amountField;
    // A credit word alone after the amount, refused wherever it stands, makes no shape of the
    // data lines: a line without it is not the one that differs.
    const std::string_view mark = markAfter(layout.after);
    if (!creditMarkAlone(mark, layout.after)) {
        seen.mark = std::string(mark);
    }
    seen.markBefore = std::string(markBefore(layout.before));
    seen.wordsBefore = !trimmed(layout.before).empty();
    seen.wordsAfter = !trimmed(layout.after).empty();
    if (currency_.empty()) {
        LineCurrency currency = lineCurrency(line);
        // A lone number learned as the line's label is, in a file of amounts alone, its amount:
        // a sign joined to it ("$120.50") names the file's currency as well.
        if (currency.name.empty() && line.amountTokens.empty() && layout.numbers == 1) {
            currency.sign = currencySignIn(line.label);
            currency.name = currencyKey(currency.sign);
        }
        currency_.assign(currency.name);
        currencyWritten_.assign(currency.sign);
        currencyLine_ = number;
    }
    seen.zeroWritten = layout.zeroWritten;
    seen.decimals = layout.decimals;
    seen.markedDecimals = layout.markedDecimals;
    // A line of one number is read as that number alone where every data line is one (the
    // readers take it as the amount then): its place is where an amount would stand, so that a
    // lone amount in another column is refused as a labelled one is.
    const AmountColumns columns = line.amountTokens.empty() && countsNumbers_ && layout.numbers == 1
                                      ? amountPlace(line.text, line.label)
                                      : amountColumns(line);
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
    // The shape every data line shares: the first line's, unless it is the one that differs
    // from the lines after it; the first line that differs is refused at its turn, whatever
    // share of the lines holds its shape.  A first line that begins with a word above one that
    // begins with a number stands where a heading does: the lines after it give the shape, and
    // the heading's rule judges it at its turn.
    // A total or a balance by its word, and a line whose value a missing value's word fills, is
    // no data line: the lines give the shape without it, unless every one is such.
    std::vector<const Seen*> data;
    data.reserve(seen_.size());
    for (const Seen& line : seen_) {
        if (!line.noItem) {
            data.push_back(&line);
        }
    }
    if (data.empty()) {
        for (const Seen& line : seen_) {
            data.push_back(&line);
        }
    }
    const std::size_t from = data.size() > 1 && data[0]->wordFirst && !data[1]->wordFirst ? 1 : 0;
    const OddLine odd =
        firstLineThatDiffers(std::span<const Seen* const>(data).subspan(from),
                             [](const Seen* a, const Seen* b) { return a->sameShape(*b); });
    const Seen& chosen = *data[from + odd.rule];
    shape.learned = true;
    shape.countsNumbers = countsNumbers_;
    shape.wordFirst = chosen.wordFirst;
    shape.tabbed = chosen.tabbed;
    shape.numbers = chosen.numbers;
    shape.labelField = chosen.labelField;
    shape.amountField = chosen.amountField;
    shape.mark = chosen.mark;
    // The lines of the shape, once.  What the data lines hold after their amounts, as a refusal
    // tells it: the lines before the first one that differs, or, where that is the first, the
    // two after it that agree; the reader notes the lines after them as it reads them
    // (noteWordsAfter).
    const std::size_t toldAt = from + (odd.odd == 0 ? 3 : odd.odd);
    const Seen* const told =
        odd.differs && toldAt < data.size() ? data[toldAt] : seen_.data() + seen_.size();
    std::vector<const Seen*> shaped;
    shaped.reserve(seen_.size());
    for (const Seen& line : seen_) {
        if (!line.sameShape(chosen)) {
            continue;
        }
        shape.zerosKept = shape.zerosKept || line.zeroWritten;
        shape.wordsBefore = shape.wordsBefore || line.wordsBefore;
        shape.wordsAfter = shape.wordsAfter || (line.wordsAfter && &line < told);
        // Amounts written with the file's currency sign are of its currency: weighed where any
        // is.
        shape.marked = shape.marked || line.markedDecimals != 0;
        shaped.push_back(&line);
    }
    // The mark before the amounts: what every line of the shape holds there; where they differ,
    // what the lines beside the first one that differs hold, so that it is refused at its turn.
    const OddLine oddBefore = firstLineThatDiffers(
        shaped, [](const Seen* a, const Seen* b) { return a->markBefore == b->markBefore; });
    shape.markBeforeRule = true;
    shape.markBefore = shaped[oddBefore.rule]->markBefore;
    shape.judgesMarkBefore = shape.markBeforeRule && !shape.markBefore.empty();
    // The file's one currency, as the first line that names one writes it.
    shape.currency = currency_;
    shape.currencyWritten = currencyWritten_;
    shape.currencyLine = currencyLine_;
    // Amounts aligned in a column of fixed width, as blank-separated exports of Debit and Credit
    // columns write them.
    if (!chosen.tabbed) {
        learnAmountColumn(chosen, shape);
    }
    // The decimals: at least eight lines of the shape, all but one alike.
    if (shaped.size() >= kDecimalsLines) {
        std::vector<std::uint32_t> weighed;
        weighed.reserve(shaped.size());
        for (const Seen* other : shaped) {
            weighed.push_back(other->decimals | (shape.marked ? other->markedDecimals : 0U));
        }
        shape.decimals = decimalsRule(weighed);
    }
    return shape;
}

namespace {

// The faults of the words beside a line's amount (checkShape).
[[gnu::noinline]] ShapeFault wordsFault(const LineShape& shape, const LineLayout& layout) {
    // A totals word just before the amount ("Total 120.50", "Grand total 600.00") makes the
    // line a total, whatever shape the file's other lines share; one that begins a description
    // names a product ("Total care kit 45.00").
    if (!layout.totalsWord.empty() &&
        wordMeaning(lastWordOf(layout.before)) == WordMeaning::Totals) {
        return ShapeFault::TotalsWord;
    }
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
        if (startsWithWord(line) != shape.wordFirst) {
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
        const bool wordFirst = startsWithWord(line);
        if (wordFirst != shape.wordFirst) {
            return wordFirst ? ShapeFault::WordFirst : ShapeFault::NumberFirst;
        }
        if (layout.numbers != shape.numbers) {
            return ShapeFault::Numbers;
        }
    }
    // Its first number written with the decimals of its amounts is an amount too, not the item
    // number that a reader drops: which of them is the item's cannot be told.
    if (shape.countsNumbers && shape.labelled &&
        (layout.labelDecimals & (layout.decimals | layout.markedDecimals)) != 0) {
        return ShapeFault::AmountAsLabel;
    }
    if (shape.amountEnds != kNoColumn || shape.amountBegins != kNoColumn) {
        const AmountColumns columns = amountColumns(line);
        if (columns.ends != kNoColumn && columns.ends != shape.amountEnds &&
            columns.begins != shape.amountBegins) {
            return ShapeFault::AmountColumn;
        }
    }
    // Most data lines end in their last number: nothing stands after it to be read.
    std::string_view mark;
    if (!layout.after.empty()) {
        // After the amount a totals word says what it is ("600.00 Total", "600.00 grand total").
        if (totalsWordBesideAmount(layout)) {
            return ShapeFault::TotalsWord;
        }
        mark = markAfter(layout.after);
    }
    // A credit word alone is refused wherever it stands; one that begins a description is a mark
    // that the marks' rule judges (the same word on every line is the descriptions' own).
    if ((mark != shape.mark && shape.marksJudged) || creditMarkAlone(mark, layout.after)) {
        return ShapeFault::Mark;
    }
    // The file's one currency: a line that names another, or two, is refused.
    if (shape.marksJudged && (layout.signedAmounts != 0 || wordsBefore || !layout.after.empty())) {
        const LineCurrency currency = lineCurrency(line);
        if (!currency.other.empty() || (!currency.name.empty() && !shape.currency.empty() &&
                                        currency.name != shape.currency)) {
            return ShapeFault::Currency;
        }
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

void noteWordsAfter(LineShape& shape, const TokenizedLine& line) {
    shape.wordsAfter = shape.wordsAfter || !trimmed(line.layout.after).empty();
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
    case ShapeFault::AmountAsLabel:
        return n + " holds " + platform::quotedExcerpt(line.label) +
               " where its item number stands, written as an amount with the decimals of " +
               platform::quotedExcerpt(line.amountTokens.empty() ? std::string_view()
                                                                 : line.amountTokens.front()) +
               ", so that it holds " + plural(layout.numbers, "amount", "amounts") +
               " where a line holds an item number and " +
               plural(shape.amounts(), "value", "values") +
               "; which of them is an item's cannot be told: write item numbers as whole numbers, "
               "or one amount alone on each line.";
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
        return amountColumnSentence(
            number, line.amountTokens.empty() ? std::string_view() : line.amountTokens.front(),
            shape.amountEnds, shape.amountBegins);
    case ShapeFault::Mark: {
        // A credit or debit word is refused by its own rule and named as such, whatever the
        // data lines hold there: every reader gives it the same sentence.
        const std::string_view mark = markAfter(layout.after);
        if (const std::string_view credit = creditWordIn(mark); !credit.empty()) {
            return numberRefusalSentence({NumberFault::DebitCredit, std::string(credit)}, number);
        }
        return markAfterSentence(number, mark, layout.after, shape.mark, shape.wordsAfter);
    }
    case ShapeFault::Decimals:
        return decimalsFaultSentence(number, oddAmount(line, shape.decimals), shape.decimals);
    case ShapeFault::Currency: {
        // The token that differs from the file's currency, or from the line's own first one.
        const LineCurrency currency = lineCurrency(line);
        // The file's currency is named as its line wrote it.
        if (currency.name != shape.currency && !shape.currency.empty()) {
            return otherCurrencySentence(number, currency.written, shape.currencyWritten,
                                         shape.currencyLine);
        }
        return otherCurrencySentence(number, currency.otherWritten, currency.sign,
                                     shape.currency.empty() ? 0 : shape.currencyLine);
    }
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
    case ShapeFault::Balance: // in the words every reader tells it
        return numberRefusalSentence({NumberFault::BalanceForward, std::string(layout.balanceWord)},
                                     number);
    case ShapeFault::TotalsWord: // named for its word above
    case ShapeFault::None:
        break;
    }
    return n + " does not have the shape of the data lines.";
}

FreeFormRules firstLinesRules() {
    FreeFormRules rules;
    rules.wordsDecide = false;
    rules.descriptionHoldsDigits = true;
    rules.labelFirst = true;
    rules.points = nullptr;
    return rules;
}

FirstLineLook lookAtFirstLine(std::string_view text, TokenizeResult& looked) {
    if (pageLineOf(text).page != 0) {
        return FirstLineLook::PassedOver;
    }
    tokenizeFreeFormLine(text, firstLinesRules(), looked);
    return looked.ok ? FirstLineLook::Read : FirstLineLook::Ends;
}

bool noteColumnAhead(AmountColumnWatch& watch, std::string_view text, std::size_t number) {
    TokenizeResult looked;
    for (; !text.empty() && watch.awaitsLaterLines(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const FirstLineLook look = lookAtFirstLine(line, looked);
        if (look == FirstLineLook::Ends) {
            return false;
        }
        // A line of one number, as the free-form reader learns its place whatever the number
        // reads as ("(45.00)"); a line with words (a description, a mark, a totals word) and a
        // line of several numbers have other shapes.
        const TokenizedLine& read = looked.line;
        if (look == FirstLineLook::Read && read.layout.numbers == 1 && !read.hasGroupMarker &&
            read.layout.firstWord.empty() && trimmed(read.layout.before).empty() &&
            trimmed(read.layout.after).empty()) {
            watch.note(number, line,
                       read.amountTokens.empty() ? read.label : read.amountTokens.front());
        }
    }
    return true;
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
    return underTotalsMarkSentence(line.amountTokens.empty() ? std::string_view()
                                                             : line.amountTokens.back(),
                                   number, {}, 0, 0);
}

std::string underTotalsMarkSentence(std::string_view amount, std::size_t number,
                                    std::string_view word, std::size_t mark,
                                    std::size_t sinceRule) {
    const std::string opening =
        "Line " + std::to_string(number) + " holds " + platform::quotedExcerpt(amount);
    const std::string closing =
        ": a totals line, which is not an item; leave totals, subtotals and sums out of the "
        "data file.";
    if (!word.empty()) {
        return opening + " under the word " + platform::quotedExcerpt(word) + " of line " +
               std::to_string(mark) + closing;
    }
    if (sinceRule == 0) {
        return opening + ", the sum of the amounts of the lines before it" + closing;
    }
    return opening + ", the sum of the amounts of the lines since the rule of line " +
           std::to_string(sinceRule) + closing;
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
    Noted noted{line,
                row,
                std::string(markAfter(afterWords)),
                std::string(markBefore(beforeWords)),
                std::string(written.substr(0, 40)),
                std::string(trimmed(afterWords)),
                std::string(trimmed(beforeWords))};
    // The sample's one currency: its sign joined to the value, or its sign or code beside it.
    TokenizedLine value;
    value.layout.before = beforeWords;
    value.layout.after = afterWords;
    value.layout.signedAmounts = sign.empty() ? 0 : 1;
    value.amountTokens.push_back(written);
    const LineCurrency currency = lineCurrency(value);
    if (!currency.name.empty() && !currency.other.empty()) {
        currencyRefused_ = true;
        refusedCurrency_.assign(currency.otherWritten);
        rule_.written.assign(currency.sign);
        rule_.line = 0;
        refused_ = std::move(noted);
        return false;
    }
    if (!currency.name.empty()) {
        if (currency_.empty()) {
            currency_.assign(currency.name);
            currencyWritten_.assign(currency.sign);
            currencyLine_ = line;
            dollarCurrency_ = currency_ == "$";
            noteBareAmounts();
        } else if (currency.name != currency_) {
            currencyRefused_ = true;
            refusedCurrency_.assign(currency.written);
            rule_.written.assign(currencyWritten_);
            rule_.line = currencyLine_;
            refused_ = std::move(noted);
            return false;
        }
    }
    if (first_) {
        first_ = false;
        rule_ = noted;
        bare_ = rule_.after.empty() && rule_.before.empty();
        noteBareAmounts();
    }
    const bool second = !seconds_ && row == rule_.row + 1;
    seconds_ = seconds_ || row > rule_.row;
    if (heldSecond_) {
        // The second value differs from the first: where this one agrees with it, the first is
        // the one that differs, judged against the values after it.
        heldSecond_ = false;
        if (noted.after == refused_.after && noted.before == refused_.before) {
            // The values that hold the marks are the second and this one: what they hold beside
            // them, not the refused first value, is what the values hold.
            wordsAfter_ = !refused_.afterWords.empty() || !noted.afterWords.empty();
            wordsBefore_ = !refused_.beforeWords.empty() || !noted.beforeWords.empty();
            std::swap(rule_, refused_);
        }
        return false;
    }
    if (noted.after == rule_.after && noted.before == rule_.before) {
        wordsAfter_ = wordsAfter_ || !noted.afterWords.empty();
        wordsBefore_ = wordsBefore_ || !noted.beforeWords.empty();
        return true;
    }
    refused_ = std::move(noted);
    if (second) {
        heldSecond_ = true;
        bare_ = false; // every value goes through here until the third tells
        noteBareAmounts();
        return true;
    }
    return false;
}

std::string MarkWatch::sentence() const {
    if (currencyRefused_) {
        return otherCurrencySentence(refused_.line, refusedCurrency_, rule_.written, rule_.line);
    }
    if (refused_.after != rule_.after) {
        if (leadsDescription(refused_.after, refused_.afterWords)) {
            return numberRefusalSentence({NumberFault::DebitCredit, refused_.after}, refused_.line);
        }
        return markAfterSentence(refused_.line, refused_.after, refused_.afterWords, rule_.after,
                                 wordsAfter_);
    }
    return markBeforeSentence(refused_.line, refused_.before, refused_.beforeWords, rule_.before,
                              wordsBefore_);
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
    // The first token of the description written as digits alone, quotes aside: the description
    // begins after the amount written whole, whose digits it may hold among numbers the line
    // read as amounts ("1 Inv 4471 pg 1 of 1 1,250.00"), else the words after the last number.
    std::size_t i = 0;
    std::string_view after = layout.after;
    for (const std::string_view amount : line.amountTokens) {
        if (amount.find('.') == std::string_view::npos && amount.data() >= line.text.data() &&
            amount.data() + amount.size() <= line.text.data() + line.text.size()) {
            after = line.text.substr(
                static_cast<std::size_t>(amount.data() + amount.size() - line.text.data()));
            break;
        }
    }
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
    // The item numbers stand on the first line or the second, then on every other line: whole
    // numbers that rise, by one ("1", "2", "3") or as a sample's own numbers do ("17", "45",
    // "203"), or that fall as a list sorted from the last item does ("203", "45", "17").  The
    // lines between hold amounts: some of them not whole where the item numbers count by one,
    // every one of them where they only rise or fall.
    for (std::size_t start = 0; start < 2; ++start) {
        bool byOne = true;
        bool rising = true;
        bool falling = true;
        for (std::size_t k = start; k < noted_.size(); k += 2) {
            const bool whole = noted_[k].whole;
            byOne = byOne && whole && (k < 2 || noted_[k].value == noted_[k - 2].value + 1.0);
            rising = rising && whole && (k < 2 || noted_[k].value > noted_[k - 2].value);
            falling = falling && whole && (k < 2 || noted_[k].value < noted_[k - 2].value);
        }
        bool someAmount = false;
        bool allAmounts = true;
        for (std::size_t k = 1 - start; k < noted_.size(); k += 2) {
            someAmount = someAmount || !noted_[k].whole;
            allAmounts = allAmounts && !noted_[k].whole;
        }
        if ((byOne && someAmount) || ((rising || falling) && allAmounts)) {
            first_ = start + 1;
            return true;
        }
    }
    return false;
}

std::string SplitRecordWatch::sentence() const {
    const Noted& number = noted_[first_ - 1];
    const Noted& amount = noted_[first_];
    const char* const direction = number.value < noted_[first_ + 1].value ? "above" : "below";
    if (number.line == amount.line) {
        // Values parted by commas on one line ("1, 250.00"): the item number and its amount.
        return "Line " + std::to_string(number.line) + " holds \"" + number.written + "\" and \"" +
               amount.written + "\": every other value is a whole number " + direction +
               " the one two values before it, as item numbers are, and the value after it an "
               "amount; an item's number is not read as a value: leave item numbers out.";
    }
    return "Line " + std::to_string(number.line) + " holds \"" + number.written + "\" and line " +
           std::to_string(amount.line) + " holds \"" + amount.written +
           "\": every other line holds a whole number " + direction +
           " the one two lines before it, as item numbers do, and the line after it an amount; an "
           "item written over two lines is not read: write each item's number and its amount on "
           "one line.";
}

} // namespace tolvane::datasources
