#include "datasources/number_stream.h"

#include "datasources/amount_decimals.h"
#include "datasources/decimal_comma.h"
#include "datasources/decimal_number.h"
#include "datasources/grouping_space.h"
#include "datasources/heading_line.h"
#include "datasources/line_shape.h"
#include "datasources/line_tokens.h"
#include "datasources/lines_with_digits.h"

#include <algorithm>
#include <utility>

namespace tolvane::datasources {

namespace {

using namespace stream_fields;

constexpr std::size_t kMaxFieldLength = std::size_t{1} << 20;

// The stream's fields as the line splitter parts them: commas separate them, and so does every
// no-break space, the stream judging by its records where one groups thousands; quotes are a
// field's characters.
constexpr LineTokenProfile kStreamFields{
    .commaSeparates = true, .wideSpaces = WideSpaces::Part, .quotes = QuotedTokens::AsWritten};
// The same, for a field that quotes open: as far as its quotes keep it, its commas and no-break
// spaces before the closing quote with it (a cell that they enclose whole, "1,234.56").
constexpr LineTokenProfile kStreamQuoted{
    .commaSeparates = true, .wideSpaces = WideSpaces::Part, .quotes = QuotedTokens::KeepCommas};
// The same, a field taken on across its no-break spaces up to a separator of its own.
constexpr LineTokenProfile kStreamSpacedFields{
    .commaSeparates = true, .wideSpaces = WideSpaces::Join, .quotes = QuotedTokens::AsWritten};

// The length of the separator at `at` of `text` that parts the stream's fields, or 0.
inline std::size_t fieldSeparatorAt(std::string_view text, std::size_t at) {
    return separatorAt(text, at, kStreamFields, false);
}

// Where the field that begins at `begin` of `text` ends.
inline std::size_t fieldEndAt(std::string_view text, std::size_t begin) {
    return tokenEndAt(text, begin, kStreamFields, false);
}

// Where the field that begins at `begin` of `text` ends, taken on across each no-break space
// after it where `joins(text, at)` holds: one amount that such spaces join.
template <typename Joins>
std::size_t fieldEndAcrossSpaces(std::string_view text, std::size_t begin, Joins joins) {
    std::size_t end = fieldEndAt(text, begin);
    while (end < text.size() && joins(text, end)) {
        end = fieldEndAt(text, end + noBreakSpaceAt(text, end));
    }
    return end;
}
// A field too long to read, or cut by a failed read.
constexpr std::size_t kUnreadField = std::string_view::npos;

// Whether a no-break space parts the field that ends at `at` (digits only) from digits that a
// no-break space after them groups in thousands ("3<no-break space>1<no-break space>500.00"):
// the one space separates numbers, the other groups digits.
bool partsThenGroups(std::string_view text, std::size_t at) {
    const std::size_t space = noBreakSpaceAt(text, at);
    if (at == 0 || space == 0 || groupingSpaceAt(text, at) ||
        std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char ch) { return !isDigit(ch); })) {
        return false;
    }
    std::size_t digits = at + space;
    while (digits < text.size() && isDigit(text[digits]) && digits - at - space < 4) {
        ++digits;
    }
    const std::size_t count = digits - at - space;
    const std::size_t second = digits < text.size() ? noBreakSpaceAt(text, digits) : 0;
    return count >= 1 && count <= 3 && second != 0 && groupOfThreeAt(text, digits + second);
}

// Whether a no-break space stands at `at` of `text` with a digit right before and after it.
bool spaceBetweenDigits(std::string_view text, std::size_t at) {
    const std::size_t space = noBreakSpaceAt(text, at);
    return space != 0 && at > 0 && isDigit(text[at - 1]) && at + space < text.size() &&
           isDigit(text[at + space]);
}

// The numbers of a line (fields with a digit) with its no-break spaces as separators
// (`apart`), how many of those spaces may group thousands, and how many stand between two fields.
struct LineNumbers {
    std::size_t apart = 0;
    std::size_t grouping = 0;
    std::size_t between = 0;
};
LineNumbers numbersOfLine(std::string_view line);

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

} // namespace

NumberStreamReader::NumberStreamReader(std::string_view text)
    : stream_(withoutByteOrderMark(text)), bufferBegin_(stream_.window().data()), fixed_(true) {}

NumberStreamReader::NumberStreamReader(platform::files::TextStream stream)
    : stream_(std::move(stream)), bufferBegin_(stream_.window().data()) {}

namespace {

// Where the line begins that `ends` line ends back from the end of `text` begin (the first
// line end back is the one before the last line), counting down `ends`; npos where the text
// holds fewer.
std::size_t lineStartBack(std::string_view text, std::size_t& ends) {
    for (std::size_t at = text.size(); at > 0; --at) {
        if (text[at - 1] == '\n' && --ends == 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

// A line kept past this length is not kept: no amount is written so long.
constexpr std::size_t kMaxKeptText = std::size_t{64} << 10;

} // namespace

bool NumberStreamReader::more() {
    // Reading more of a file drops the text consumed before the window: the lines from
    // keepFrom_ on are kept first, so that a line already read can still be quoted.  Kept only
    // where the window moved: at the file's end it stays where it is, its text with it.
    std::string kept;
    bool startsLine = keptStartsLine_;
    if (!fixed_ && keepFrom_ != 0) {
        startsLine = keepLinesBeforeWindow(kept);
    }
    const char* const was = stream_.window().data();
    const bool grew = stream_.more();
    if (stream_.window().data() != was) {
        bufferBegin_ = stream_.window().data();
        kept_ = std::move(kept);
        keptStartsLine_ = startsLine;
    }
    return grew;
}

bool NumberStreamReader::textBackTo(std::size_t ends, std::string& text) const {
    const std::string_view consumed(
        bufferBegin_, static_cast<std::size_t>(stream_.window().data() - bufferBegin_));
    if (const std::size_t start = lineStartBack(consumed, ends); start != std::string_view::npos) {
        text.assign(consumed.substr(start));
    } else if (const std::size_t keptStart = lineStartBack(kept_, ends);
               keptStart != std::string_view::npos) {
        text.assign(std::string_view(kept_).substr(keptStart));
        text.append(consumed);
    } else if (keptStartsLine_ && ends == 1) {
        text.assign(kept_); // the kept text begins the line
        text.append(consumed);
    } else {
        text.clear();
        return false;
    }
    return true;
}

bool NumberStreamReader::keepLinesBeforeWindow(std::string& kept) const {
    bool startsLine = textBackTo(keepFrom_ <= line_ ? line_ - keepFrom_ + 1 : 0, kept);
    if (kept.size() > kMaxKeptText) {
        kept.clear();
        startsLine = false;
    }
    return startsLine;
}

std::string NumberStreamReader::lineText(std::size_t line) const {
    if (line == 0 || line > line_) {
        return {};
    }
    std::string text;
    if (!textBackTo(line_ - line + 1, text)) {
        return {};
    }
    const std::string_view window = stream_.window();
    // The line read so far; the current one runs on into the window.
    if (const std::size_t end = text.find('\n'); end != std::string::npos) {
        text.resize(end);
    } else {
        text.append(window.substr(0, std::min(window.find('\n'), window.size())));
    }
    return text;
}

// Inline: it hands on nearly every number.
[[gnu::always_inline]] inline NumberStreamReader::Outcome
NumberStreamReader::takeAmount(std::string_view field, double value, bool plain, bool grouped,
                               bool dollar, bool watched, int fractionDigits) {
    const std::size_t length = field.size();
    // A currency sign joined to a number is a mark as one apart from it is: most fields begin
    // and end with a digit and hold none.
    bool agrees = true;
    if (grouped) {
        // Kept with the line's marks in the place of a "$" apart from the number; judged as
        // any other joined sign where the stream's currency is watched.
        if (keepMarks_ && !oneCurrency_) {
            if (dollar) {
                keepMark(numbersOnLine_, "$");
            }
        } else if (dollar && !dollarIsCurrency_) {
            // Without a "$" nothing is joined to it; after the file's "$" most amounts repeat it.
            agrees = joinedMarkAgrees("$", std::string_view(), watched);
        }
    } else if (!plain && (!isDigit(field.front()) || !isDigit(field.back()))) {
        std::string_view before;
        std::string_view after;
        joinedCurrency(field, before, after);
        agrees = joinedMarkAgrees(before, after, watched);
    }
    if (!agrees) {
        refusal_.written.assign(field.substr(0, 64)); // the amount, as written
        stream_.consume(length);
        return Outcome::Bad;
    }
    if (watched) {
        // Most amounts have the decimals of the file's data lines, and no place is kept once the
        // amounts' column is known: one bit tells both.
        if (((passingWatched_ >> fractionDigits) & 1U) == 0) [[unlikely]] {
            // The number whose place is kept is an amount, which is watched: the other numbers
            // are not asked.
            if (numbersOnLine_ == placeIndex_) {
                keepPlace(field);
            }
            if (((passingDecimals_ >> fractionDigits) & 1U) == 0 ||
                missesZeroEnd(field, fractionDigits)) {
                missDecimals();
            }
        } else if (zeroEndsMissed_) [[unlikely]] {
            if (missesZeroEnd(field, fractionDigits)) {
                missDecimals();
            }
        }
        points_.atLine(line_);
        points_.note(field);
    }
    stream_.consume(length);
    value_ = value;
    written_ = field;
    ++numbersOnLine_;
    return Outcome::Number;
}

bool NumberStreamReader::missesZeroEnd(std::string_view field, int fractionDigits) const {
    return zeroEndsMissed_ && fractionDigits > 0 && endsInWrittenZero(field);
}

void NumberStreamReader::decimalsLookedAt(std::size_t line) {
    // The next line's first number, read ahead, may have been missed too.
    missedFrom_ = missedLast_ > line ? missedLast_ : 0;
    lineLook_ = marksKnown_ ? missedFrom_ : kMarksUnknown;
}

void NumberStreamReader::passLinesThrough(std::size_t line) {
    while (line_ <= line) {
        const std::string_view window = stream_.window();
        const std::size_t end = window.find('\n');
        if (end == std::string_view::npos) {
            if (!more()) {
                stream_.consume(window.size());
                return;
            }
            continue;
        }
        stream_.consume(end + 1);
        ++line_;
    }
}

bool NumberStreamReader::passRefusedLine() {
    // Up to its line end, which the next read passes as any other, starting the next line.
    for (;;) {
        const std::string_view window = stream_.window();
        if (const std::size_t end = window.find('\n'); end != std::string_view::npos) {
            stream_.consume(end);
            return true;
        }
        stream_.consume(window.size());
        if (!more()) {
            return false;
        }
    }
}

void NumberStreamReader::keepPlace(std::string_view field) {
    // The place of a line kept last is overwritten only by the line after it: a record reader
    // reads the next line's first number before it asks for the line before.
    const bool second =
        places_[1].line == line_ || (places_[0].line != line_ && places_[1].line < places_[0].line);
    FieldPlace& place = places_[second ? 1 : 0];
    place.line = line_;
    // The line up to and with the field, from the text read (no copy), or else from the text
    // kept; the field ends it.
    const std::string_view read(bufferBegin_,
                                static_cast<std::size_t>(field.data() - bufferBegin_));
    std::string_view text;
    if (const std::size_t end = read.rfind('\n'); end != std::string_view::npos) {
        text = std::string_view(read.data() + end + 1, read.size() - end - 1 + field.size());
    } else if (fixed_) {
        text = std::string_view(read.data(), read.size() + field.size());
    } else if (textBackTo(1, placeLine_)) {
        placeLine_.append(field);
        text = placeLine_;
    } else {
        place.line = 0; // the line's start is no longer held
        return;
    }
    const AmountColumns columns = amountPlace(text, text.substr(text.size() - field.size()));
    place.begins = columns.begins;
    place.ends = columns.ends;
    place.padded = columns.padded;
    place.written.assign(field.substr(0, 64));
}

std::optional<NumberStreamReader::Outcome> NumberStreamReader::nextField(bool watched) {
    return fieldAt(watched);
}

std::size_t NumberStreamReader::nextOnLine(std::size_t line, std::size_t count,
                                           std::uint32_t watched, double* values,
                                           std::size_t* lines, Outcome& last) {
    for (std::size_t at = 0; at < count; ++at) {
        std::optional<Outcome> outcome;
        do {
            outcome = fieldAt(((watched >> at) & 1U) != 0);
        } while (!outcome);
        last = *outcome;
        if (last != Outcome::Number) {
            return at;
        }
        values[at] = value_;
        lines[at] = line_;
        if (line_ != line) {
            if (line != 0) {
                return at;
            }
            line = line_; // the first number read gives the line where none was given
        }
    }
    return count;
}

// Inline where a record's numbers are read together: it reads every field.
[[gnu::always_inline]] inline std::optional<NumberStreamReader::Outcome>
NumberStreamReader::fieldAt(bool watched) {
    // Skip separators; two commas with only blanks between leave an empty field, and so do
    // two Tabs after a field of the line (an empty cell, told when a field follows it on its
    // line: the field stands in another column than on the other lines).
    bool comma = false;
    bool cellOpen = false;
    std::string_view window;
    for (;;) {
        window = stream_.window();
        std::size_t at = 0;
        while (at < window.size()) {
            const std::size_t separator = fieldSeparatorAt(window, at);
            if (separator == 0) {
                break;
            }
            const char ch = window[at];
            at += separator;
            if (ch == '\n') {
                ++line_;
                startsLine_ = true;
                comma = false; // a comma ending a line is that line's separator
                cellOpen = false;
                emptyCell_ = false;
                numbersOnLine_ = 0;
            } else if (ch == ',') {
                if (comma) {
                    stream_.consume(at);
                    refusal_ = {NumberFault::EmptyField, ",,"};
                    refusalLine_ = line_;
                    return Outcome::Bad;
                }
                comma = true;
            } else if (ch == '\t') {
                // A Tab at the line's start indents it; the line's count of numbers tells a
                // lost first cell.
                emptyCell_ = emptyCell_ || (cellOpen && !startsLine_);
                cellOpen = true;
            }
        }
        stream_.consume(at);
        if (at < window.size()) {
            window.remove_prefix(at);
            break;
        }
        if (!more()) {
            if (stream_.failed()) {
                refusal_ = {};
                return Outcome::Bad;
            }
            if (points_.refuses()) {
                refusal_ = points_.refusal();
                refusalLine_ = points_.line();
                return Outcome::Bad;
            }
            return Outcome::End;
        }
    }
    // Most fields are a plain decimal or an amount that readToken reads as it stands, read in the
    // scan that finds their end.  A field before a no-break space is read below, where the space
    // may group thousands; one that the window cuts may run on past it.
    const ScannedAmount field = scanAmountToken(
        window, 0, false,
        [&](std::size_t at) {
            return at != window.size() && separatorAt(window, at, kStreamSpacedFields, false) != 0;
        },
        false);
    const bool scanned = field.kind != ScannedKind::Unscanned;
    const bool plain = field.kind == ScannedKind::PlainDecimal;
    const bool grouped = field.kind == ScannedKind::GroupedAmount;
    // Most fields: an amount in a cell of its own, with no comma right after it that could group
    // its digits with the next ones (the scan ends at a separator, which stands in the window).
    if (scanned && !emptyCell_ && window[field.end] != ',') {
        startsLine_ = false;
        return takeAmount(window.substr(0, field.end), field.value, plain, grouped, field.dollar,
                          watched, field.fractionDigits);
    }
    return otherField(scanned, field.end, field.value, plain, grouped, field.dollar, watched);
}

std::optional<NumberStreamReader::Outcome>
NumberStreamReader::otherField(bool scanned, std::size_t length, double parsed, bool plain,
                               bool grouped, bool dollar, bool watched) {
    NumberFault fault = NumberFault::None;
    if (!scanned) {
        length = fieldLength();
        if (length == kUnreadField) {
            refusal_ = {};
            return Outcome::Bad;
        }
        // "1<no-break space>234.56" on a line where the space groups thousands: one field.
        // A quoted cell is one number, its spaces too ("1<no-break space>234.56" in quotes).
        if (recordWidth_ != 0 && length < stream_.window().size() &&
            stream_.window().front() != '"' && noBreakSpaceAt(stream_.window(), length) != 0) {
            while (stream_.window().size() < length + 16 && more()) {
            }
            if (groupingSpaceAt(stream_.window(), length) && spacesGroupOnLine()) {
                const std::string_view grown = stream_.window();
                length = fieldEndAcrossSpaces(grown, 0, groupingSpaceAt);
                noteSpaceGrouped(grown.substr(0, length));
            } else if (partsThenGroups(stream_.window(), length) && !spacesPartOnLine()) {
                return spacesPartAndGroup();
            } else if (!spacesSeparate_ && (watched || !startsLine_) &&
                       spaceBetweenDigits(stream_.window(), length) &&
                       !groupingSpaceAt(stream_.window(), length)) {
                // "12<no-break space>34.5": inside a number, as a sample data file reads it
                // after the line's label, and no thousands group.
                return spaceInsideNumber();
            }
        }
        fault = readField(stream_.window().substr(0, length), parsed);
    }
    if (fault == NumberFault::NotANumber && startsLine_) {
        if (wordLineAhead()) {
            return std::nullopt; // a heading or a comment: a line of words only
        }
        if (!sideWord_.empty()) {
            // A heading that names one side ("Amount (Credit)"), or a line that holds a missing
            // value: refused at that word, wherever on the line it stands.
            refusalLine_ = line_;
            refusal_.written = std::move(sideWord_);
            sideWord_.clear();
            stream_.consume(length);
            return Outcome::Bad;
        }
    }
    // Looking ahead (for a line of words, for a comma's digits) may move the window: the field
    // is taken again after each look.
    const std::string_view field = stream_.window().substr(0, length);
    // A currency's code in any case is one ("usd", "EUR").
    const bool code = fault == NumberFault::NotANumber && !currencyCodeOf(field).empty();
    if (fault == NumberFault::NotANumber && keepMarks_ && (code || isCurrencyMark(field))) {
        // A currency beside the amounts is the file's one currency; another code is a mark.
        if (oneCurrency_ && (code || namesACurrency(field))) {
            if (!noteCurrency(field, field)) {
                stream_.consume(length);
                startsLine_ = false;
                return Outcome::Bad;
            }
        } else {
            keepMark(numbersOnLine_, field);
        }
        stream_.consume(length);
        startsLine_ = false;
        return std::nullopt;
    }
    // A letter mark after a record's numbers ("450.00 H") marks the amount as the marks of every
    // reader of amounts do: kept with the line's marks, which the lines must share.  Where a
    // number of the record stands ("3 x"), it is no number.
    if (fault == NumberFault::NotANumber && keepMarks_ && recordWidth_ != 0 &&
        numbersOnLine_ >= recordWidth_ && isLetterMark(field)) {
        keepMark(numbersOnLine_, stream_.window().substr(0, length));
        stream_.consume(length);
        startsLine_ = false;
        return std::nullopt;
    }
    startsLine_ = false;
    refusalLine_ = line_;
    if (fault != NumberFault::None) {
        // A field that opens with a quote reads as a list's; quotes that enclose a number whole
        // make it one cell.
        std::string_view refused = field;
        if (fault == NumberFault::List && stream_.window().front() == '"') {
            if (const std::size_t quoted = quotedNumberLength(); quoted != 0) {
                return quotedNumber(quoted, watched);
            }
            // Quoted as far as its quotes keep it, as every reader quotes such a token.
            length = std::max(length, tokenEndAt(stream_.window(), 0, kStreamQuoted, false));
            refused = stream_.window().substr(0, length);
        }
        // A semicolon list ("450,25;300,00", as spreadsheets in many countries export one),
        // which the stream's commas cut into fields, is quoted as written between its blanks, as
        // every reader quotes it.
        if (fault == NumberFault::List && refused.find(';') != std::string_view::npos) {
            refused = blankTokenAround(refused);
        }
        // A word that names credits or debits ("Credit", "Credits") is told as the mark it
        // is, as every reader tells a heading of one such word.
        refusal_.fault = fault != NumberFault::NotANumber ? fault : wordAmongNumbers(refused);
        refusal_.written.assign(refused.substr(0, 64));
        // A totals line is told by its totals word, whatever word stands before it ("Page total
        // 250.00", "Grand total"), as every reader of amounts tells it.
        if ((refusal_.fault == NumberFault::NotANumber ||
             refusal_.fault == NumberFault::BalanceForward) &&
            !holdsDigit(refusal_.written)) {
            if (const std::string_view word = totalsWordIn(restOfLine()); !word.empty()) {
                refusal_ = {NumberFault::TotalsLine, std::string(word.substr(0, 64))};
            }
        }
        stream_.consume(length);
        return Outcome::Bad;
    }
    if (emptyCell_) {
        refusal_ = {NumberFault::EmptyCell, std::string(field.substr(0, 64))};
        stream_.consume(length);
        return Outcome::Bad;
    }
    // An amount with a decimal comma after points that group its thousands ("1.250,00") is never
    // two numbers, whatever the file's commas part: refused as every reader refuses it; so is any
    // amount with a decimal comma where the file's commas part no fields.
    if (const std::size_t amount = decimalCommaLength(length); amount != 0) {
        return refuseAhead(NumberFault::CommaNotGrouping, amount);
    }
    // Only a comma right after the field can group its digits with the next ones.
    if (const std::string_view ahead = stream_.window();
        length < ahead.size() && ahead[length] == ',' && commaCouldGroupThousands(length)) {
        const std::string_view grown = stream_.window();
        const std::size_t stop = std::min(grown.find_first_of(" \t\r\n", length), grown.size());
        // Read as one amount, it may hold more digits than the program holds: told as such,
        // which no reading of its commas mends.
        const std::string_view amount = grown.substr(0, std::min<std::size_t>(stop, 64));
        double ignored = 0.0;
        const bool precise =
            readWrittenNumber(amount, ignored, CommaUse::Thousands) != NumberFault::TooPrecise;
        refusal_ = {precise ? NumberFault::CommaAmbiguous : NumberFault::TooPrecise,
                    std::string(amount)};
        stream_.consume(length);
        return Outcome::Bad;
    }
    // Its decimals are read from it as written, should they be asked (a scan may have
    // stopped short of its end).
    return takeAmount(stream_.window().substr(0, length), parsed, plain, grouped, dollar, watched,
                      kUnscannedDecimals);
}

std::string_view NumberStreamReader::blankTokenAround(std::string_view field) const {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    // Back within the text read, forward within the window; a token longer than a quote's 64
    // bytes needs no more of it.
    const char* first = field.data();
    while (first > bufferBegin_ && field.data() - first < 64 && !blank(first[-1])) {
        --first;
    }
    const std::string_view window = stream_.window();
    std::size_t end = static_cast<std::size_t>(field.data() - window.data()) + field.size();
    while (end < window.size() && end < 64 && !blank(window[end])) {
        ++end;
    }
    return {first, static_cast<std::size_t>(window.data() + end - first)};
}

std::size_t NumberStreamReader::fieldLength() {
    // The field runs to the next separator, which may lie in a part of the file not read yet.
    std::size_t length = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        if (length < window.size()) {
            length = fieldEndAt(window, length); // read on where the window cut it
        }
        if (length < window.size()) {
            return length;
        }
        if (length > kMaxFieldLength) {
            return kUnreadField;
        }
        if (!more()) {
            return stream_.failed() ? kUnreadField : length;
        }
    }
}

std::size_t NumberStreamReader::quotedNumberLength() {
    // A cell's number is short: a quote that closes it stands within the first bytes.
    const std::string_view window = windowOfAtLeast(66);
    const LineToken cell = tokenAt(window, 0, kStreamQuoted, false);
    return cell.quoted ? cell.end : 0;
}

NumberStreamReader::Outcome NumberStreamReader::quotedNumber(std::size_t length, bool watched) {
    double value = 0.0;
    const NumberFault fault =
        readWrittenNumber(stream_.window().substr(1, length - 2), value, CommaUse::Thousands);
    if (fault != NumberFault::None) {
        return refuseAhead(fault, length);
    }
    if (emptyCell_) {
        // After an empty cell it stands in another column, as an amount without quotes would.
        refusal_ = {NumberFault::EmptyCell, std::string(stream_.window().substr(1, length - 2))};
        refusalLine_ = line_;
        stream_.consume(length);
        return Outcome::Bad;
    }
    startsLine_ = false;
    stream_.consume(1); // the opening quote
    const Outcome taken = takeAmount(stream_.window().substr(0, length - 2), value, false, false,
                                     false, watched, kUnscannedDecimals);
    if (taken == Outcome::Number) {
        stream_.consume(1); // the closing quote
    }
    return taken;
}

NumberFault NumberStreamReader::readField(std::string_view field, double& value) {
    // Most fields are plain decimals, converted where they stand; the others are read whole.
    const char* end = nullptr;
    if (!field.empty() && scanPlainDecimal(field.data(), field.data() + field.size(), value, end) &&
        end == field.data() + field.size()) {
        return NumberFault::None;
    }
    const NumberFault fault = readWrittenNumber(field, value);
    // "450.-": the Swiss way of writing whole francs, 450.00.
    if (fault == NumberFault::TrailingMinus && field.size() > 2 && field.ends_with(".-") &&
        isDigit(field[field.size() - 3])) {
        return readWrittenNumber(field.substr(0, field.size() - 1), value);
    }
    return fault;
}

bool NumberStreamReader::refusesPointGrouping() {
    if (!points_.refuses()) {
        return false;
    }
    refusal_ = points_.refusal();
    refusalLine_ = points_.line();
    return true;
}

std::vector<std::size_t> NumberStreamReader::leadingLineCounts(std::size_t lines) {
    std::vector<LineNumbers> counted;
    forEachLineWithDigits(firstLinesAhead(), line_, lines, [&](std::string_view text, std::size_t) {
        counted.push_back(numbersOfLine(text));
        return true;
    });
    // A file whose every line with digits parts two fields by such a space, one line at least
    // holding whole records so, uses it as a separator, and a line where it also groups
    // thousands is judged at its turn; where a line parts none so, it stands inside an amount, as
    // in a free-form file.  No share of the lines decides.
    spacesSeparate_ = std::all_of(counted.begin(), counted.end(),
                                  [](const LineNumbers& c) { return c.between > 0; }) &&
                      std::any_of(counted.begin(), counted.end(), [&](const LineNumbers& c) {
                          return recordWidth_ != 0 && c.apart % recordWidth_ == 0;
                      });
    std::vector<std::size_t> counts;
    counts.reserve(counted.size());
    for (const LineNumbers& c : counted) {
        counts.push_back(wholeRecordsOf(c.apart, recordWidth_ != 0 ? c.grouping : 0));
    }
    return counts;
}

void NumberStreamReader::noteSpaceGrouped(std::string_view written) {
    if (spaceGrouped_[1].line == line_) {
        return; // the line's first such amount is the one named
    }
    spaceGrouped_[0] = std::move(spaceGrouped_[1]);
    spaceGrouped_[1] = {line_, std::string(written.substr(0, 64))};
}

std::size_t NumberStreamReader::numbersOfThisLine(std::size_t& groupingSpaces) {
    // The rest of the line, which may lie in a part of the file not read yet.
    std::size_t length = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        length = std::min(window.find('\n'), window.size());
        if (length < window.size() || length > kMaxFieldLength || !more()) {
            break;
        }
    }
    const LineNumbers rest = numbersOfLine(stream_.window().substr(0, length));
    groupingSpaces = rest.grouping;
    return numbersOnLine_ + rest.apart;
}

bool NumberStreamReader::spacesPartOnLine() {
    if (!spacesSeparate_) {
        return false;
    }
    std::size_t grouping = 0;
    const std::size_t apart = numbersOfThisLine(grouping);
    return apart % recordWidth_ == 0;
}

NumberStreamReader::Outcome NumberStreamReader::spacesPartAndGroup() {
    const std::string_view window = windowOfAtLeast(80);
    return refuseAhead(NumberFault::SpacesPartAndGroup,
                       tokenEndAt(window, 0, kStreamSpacedFields, false));
}

NumberStreamReader::Outcome NumberStreamReader::spaceInsideNumber() {
    const std::string_view window = windowOfAtLeast(80);
    return refuseAhead(NumberFault::SpaceInside,
                       fieldEndAcrossSpaces(window, 0, spaceBetweenDigits));
}

std::string_view NumberStreamReader::windowOfAtLeast(std::size_t bytes) {
    while (stream_.window().size() < bytes && more()) {
    }
    return stream_.window();
}

NumberStreamReader::Outcome NumberStreamReader::refuseAhead(NumberFault fault, std::size_t end) {
    refusal_ = {fault, std::string(stream_.window().substr(0, std::min<std::size_t>(end, 64)))};
    refusalLine_ = line_;
    startsLine_ = false;
    stream_.consume(end);
    return Outcome::Bad;
}

namespace {

// The tokens of a line looked at ahead, as every reader splits its lines: blanks and Tabs part
// them, commas do not, and a no-break space inside an amount groups it.
std::vector<LineToken> tokensOfLine(std::string_view line) {
    std::vector<LineToken> tokens;
    splitLineTokens(line, LineTokenProfile{}, tokens);
    return tokens;
}

std::string_view textOf(std::string_view line, const LineToken& token) {
    return line.substr(token.begin, token.end - token.begin);
}

// The number written with a decimal comma in `line` (as decimalCommaAhead tells one), or
// "" where it holds none.
std::string_view decimalCommaIn(std::string_view line) {
    for (const LineToken& token : tokensOfLine(line)) {
        // A currency joined after it ("450,25EUR") leaves it an amount with a decimal comma.
        if (const std::string_view written = textOf(line, token);
            mayBeDecimalComma(written) && written.find_first_of(";\"") == std::string_view::npos) {
            return written;
        }
    }
    return {};
}

// Whether a comma of `token`, a number not in quotes, parts two fields: no decimal comma can be
// it, nor does it group thousands ("1500,1499", "1,45,3", "120.50,118.00", "450,", ",45").  A
// cell in quotes is one number, its commas too.
bool commaPartsFields(std::string_view token) {
    if (token.find(',') == std::string_view::npos || token.front() == '"' || !holdsDigit(token)) {
        return false;
    }
    return readToken(token, CommaUse::Thousands).kind != TokenKind::Amount &&
           !mayBeDecimalComma(token);
}

} // namespace

std::string NumberStreamReader::decimalCommaOfLine(std::size_t line) const {
    return std::string(decimalCommaIn(lineText(line)));
}

std::string_view NumberStreamReader::firstLinesAhead() {
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    while (stream_.window().size() < kLookAhead && more()) {
    }
    // A line that the window cuts is left for the reading to judge.
    const std::string_view window = stream_.window();
    return window.size() < kLookAhead ? window : window.substr(0, window.rfind('\n') + 1);
}

NumberStreamReader::DecimalComma NumberStreamReader::decimalCommaAhead(std::size_t lines) {
    DecimalComma first;
    forEachLineWithDigits(firstLinesAhead(), line_, lines,
                          [&](std::string_view text, std::size_t line) {
                              const std::string_view comma = decimalCommaIn(text);
                              if (!comma.empty()) {
                                  first = {std::string(comma), line};
                              }
                              return comma.empty();
                          });
    return first;
}

bool NumberStreamReader::commasPartFieldsAhead(std::size_t lines, bool recordALine) {
    bool parting = false;     // a comma that no decimal comma can be
    bool commaLine = false;   // a line holds a comma
    bool blankParted = false; // a line parts two numbers by blanks or Tabs
    bool pointed = false;     // a number is written with a point
    bool mixed = false;       // a line parts a number with a comma from another by blanks
    bool zeroLed = false;     // a number's comma no list of whole numbers writes ("450,00")
    forEachLineWithDigits(firstLinesAhead(), line_, lines, [&](std::string_view text, std::size_t) {
        std::size_t withDigits = 0;
        bool comma = false;
        for (const LineToken& token : tokensOfLine(text)) {
            const std::string_view written = textOf(text, token);
            if (!holdsDigit(written)) {
                continue;
            }
            ++withDigits;
            comma = comma || written.find(',') != std::string_view::npos;
            pointed = pointed || written.find('.') != std::string_view::npos;
            parting = parting || commaPartsFields(written);
            zeroLed = zeroLed || zeroLedDecimalComma(written);
        }
        commaLine = commaLine || comma;
        blankParted = blankParted || withDigits >= 2;
        mixed = mixed || (comma && withDigits >= 2);
        return !parting;
    });
    // Whole numbers that blanks part on some lines, and commas alone on others, are parted by
    // either ("4 5", "10,11"); lines that each hold a record with commas alone between its
    // numbers are a comma-separated file's ("12,50": an item's number and its amount).  A line
    // that parts its numbers by blanks holds no separator in a number ("1 450,00"), and no list
    // of whole numbers writes "450,00".
    return parting || (!zeroLed && ((blankParted && !pointed && !mixed) ||
                                    (recordALine && !blankParted && commaLine)));
}

namespace {

// Whether `amount` is written with digits, a point and its decimals or none, no-break spaces
// grouping its thousands or none, after a minus sign or none; `pointed` tells whether it has a
// point ("45" is one written whole, as a spreadsheet's "General" format writes 45.00).
bool isPlainAmount(std::string_view amount, bool& pointed) {
    amount.remove_prefix(amount.starts_with('-') ? 1 : 0);
    std::size_t at = groupedDigitsEnd(amount);
    if (at == 0) {
        return false;
    }
    pointed = at < amount.size() && amount[at] == '.';
    if (pointed) {
        ++at;
        while (at < amount.size() && isDigit(amount[at])) {
            ++at;
        }
    }
    return at == amount.size();
}

// "3<blank>120.50", "3<blank>120.50<blank>118.00": the whole number that begins `line` (its item
// number), "" where the line is not so written: a whole number, then one amount or more
// (isPlainAmount, or with a decimal comma), and nothing else.  `pointed` tells whether an amount
// after it has a point or a decimal comma.
std::string_view itemNumberOf(std::string_view line, bool& pointed) {
    const std::vector<LineToken> tokens = tokensOfLine(line);
    if (tokens.size() < 2) {
        return {};
    }
    const std::string_view item = textOf(line, tokens[0]);
    if (!std::all_of(item.begin(), item.end(), isDigit)) {
        return {};
    }
    pointed = false;
    for (std::size_t at = 1; at < tokens.size(); ++at) {
        // An amount written with a decimal comma ("450,00") is one, whatever the file's commas
        // part: the item's number stands before it as before any other.
        const std::string_view amount = textOf(line, tokens[at]);
        bool amountPointed = hasDecimalComma(amount);
        if (!amountPointed && !isPlainAmount(amount, amountPointed)) {
            return {};
        }
        pointed = pointed || amountPointed;
    }
    return item;
}

} // namespace

NumberStreamReader::DecimalComma NumberStreamReader::itemNumbersAhead(std::size_t lines) {
    DecimalComma first;
    std::size_t judged = 0;
    bool anyPointed = false;
    bool other = false; // a line not so written
    forEachLineWithDigits(firstLinesAhead(), line_, lines,
                          [&](std::string_view text, std::size_t line) {
                              bool pointed = false;
                              const std::string_view item = itemNumberOf(text, pointed);
                              if (item.empty()) {
                                  other = true;
                                  return false;
                              }
                              if (judged == 0) {
                                  first = {std::string(item), line};
                              }
                              anyPointed = anyPointed || pointed;
                              ++judged;
                              return true;
                          });
    // Whole numbers alone may be amounts two a line: an amount with a point tells the items.
    return !other && judged >= 2 && anyPointed ? first : DecimalComma{};
}

namespace {

// Whether `field` of `line` holds a digit of any script: a byte of another script is looked at
// with the three after it, where its character ends.
bool fieldHoldsDigit(std::string_view line, const LineToken& field) {
    for (std::size_t at = field.begin; at < field.end; ++at) {
        if (isDigit(line[at]) ||
            (static_cast<unsigned char>(line[at]) >= 0x80 && holdsDigit(line.substr(at, 4)))) {
            return true;
        }
    }
    return false;
}

// How many of the separators in [from, to) of `line` are no-break spaces that may group
// thousands.
std::size_t groupingSpacesIn(std::string_view line, std::size_t from, std::size_t to) {
    std::size_t grouping = 0;
    for (std::size_t at = from; at < to; at += fieldSeparatorAt(line, at)) {
        grouping += groupingSpaceAt(line, at) ? 1 : 0;
    }
    return grouping;
}

// Whether [from, to) of `line` is one no-break space alone.
bool soleWideSpace(std::string_view line, std::size_t from, std::size_t to) {
    return to - from > 1 && fieldSeparatorAt(line, from) == to - from;
}

LineNumbers numbersOfLine(std::string_view line) {
    std::vector<LineToken> fields;
    splitLineTokens(line, kStreamFields, fields);
    LineNumbers numbers;
    std::size_t separatorsFrom = 0; // where the separators before the next field begin
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const LineToken& field = fields[index];
        numbers.grouping += groupingSpacesIn(line, separatorsFrom, field.begin);
        numbers.between += index > 0 && soleWideSpace(line, separatorsFrom, field.begin) ? 1 : 0;
        numbers.apart += fieldHoldsDigit(line, field) ? 1 : 0;
        separatorsFrom = field.end;
    }
    numbers.grouping += groupingSpacesIn(line, separatorsFrom, line.size());
    return numbers;
}

// Whether the comma after the field of `length` bytes that begins `window` could group
// thousands.
bool commaGroupsThousands(std::string_view window, std::size_t length) {
    // One group of three digits after a comma or more ("1,234", "123,456,789,012").
    std::size_t end = length;
    while (end + 3 < window.size() && window[end] == ',' && isDigit(window[end + 1]) &&
           isDigit(window[end + 2]) && isDigit(window[end + 3])) {
        end += 4;
    }
    if (end == length || end >= window.size()) {
        return false;
    }
    // "1,234.56", or "1,250" followed by a Tab or a blank: a line whose numbers blanks or Tabs
    // separate, where the comma groups thousands.
    const char after = window[end];
    const bool fraction = after == '.' && end + 1 < window.size() && isDigit(window[end + 1]);
    if (!fraction && after != '\t' && after != ' ') {
        return false;
    }
    const std::string_view field = window.substr(0, length);
    std::size_t firstDigit = 0;
    while (firstDigit < field.size()) {
        const std::size_t sign = field[firstDigit] == '-' || field[firstDigit] == '+'
                                     ? 1
                                     : currencySignLength(field, firstDigit);
        if (sign == 0) {
            break;
        }
        firstDigit += sign;
    }
    if (firstDigit == field.size() || field.size() - firstDigit > 3 ||
        field.find_first_not_of("0123456789", firstDigit) != std::string_view::npos) {
        return false;
    }
    return separatesThousands(window.substr(0, length + 5), length, ",");
}

} // namespace

std::size_t NumberStreamReader::decimalCommaLength(std::size_t length) {
    if (length >= stream_.window().size() || stream_.window()[length] != ',') {
        return 0;
    }
    // Only a point in the field, a zero right after the comma ("450,00") or a file whose commas
    // part no fields can make it an amount with a decimal comma.
    const bool pointed = stream_.window().substr(0, length).find('.') != std::string_view::npos;
    const std::string_view window = windowOfAtLeast(length + 4);
    if (!refuseDecimalCommas_ && !pointed &&
        !(length + 1 < window.size() && window[length + 1] == '0')) {
        return 0;
    }
    // The comma's one or two digits, then a separator or the file's end.
    std::size_t end = length + 1;
    while (end < window.size() && end - length <= 3 && isDigit(window[end])) {
        ++end;
    }
    const bool ends = end == window.size() || fieldSeparatorAt(window, end) != 0;
    const std::string_view amount = window.substr(0, end);
    // A comma after it too shows a list ("1,05,3"), whatever its digits.
    const bool listed = end < window.size() && window[end] == ',';
    return ends && (isPointGroupedDecimalComma(amount) ||
                    ((refuseDecimalCommas_ || (zeroLedDecimalComma(amount) && !listed)) &&
                     hasDecimalComma(amount)))
               ? end
               : 0;
}

bool NumberStreamReader::commaCouldGroupThousands(std::size_t length) {
    // The field, the comma, three digits (and more groups of three), a point and a digit:
    // "1,234.56".  Two whole numbers ("10,200") are read as the file's commas say.  Digits of
    // another script are weighed as ASCII's, each of them up to three bytes.
    constexpr std::size_t kAfterComma = 72;
    while (stream_.window().size() < length + kAfterComma && more()) {
    }
    const std::string_view window = stream_.window();
    if (!holdsOtherScriptDigit(window.substr(0, length + kAfterComma))) {
        return commaGroupsThousands(window, length);
    }
    std::string ascii;
    appendWithAsciiDigits(window.substr(0, length), ascii);
    const std::size_t field = ascii.size();
    appendWithAsciiDigits(window.substr(length, kAfterComma), ascii);
    return commaGroupsThousands(ascii, field);
}

std::string_view NumberStreamReader::restOfLine() {
    // The rest of the line may lie in a part of the file not read yet.
    std::size_t length = 0;
    for (;;) {
        const std::string_view window = stream_.window();
        while (length < window.size() && window[length] != '\n') {
            ++length;
        }
        if (length < window.size() || length > kMaxFieldLength || !more()) {
            break;
        }
    }
    return stream_.window().substr(0, length);
}

bool NumberStreamReader::wordLineAhead() {
    const std::string_view rest = restOfLine();
    // A credit or debit word alone after a number marks it, and above the first number (alone or
    // in a heading that names one side) heads the numbers as credits (or debits): the word is
    // refused as one, as every reader refuses it.
    if (holdsDigit(rest)) {
        return false;
    }
    if (const std::string_view side = oneSideWord(rest); !side.empty()) {
        sideWord_.assign(side.substr(0, 64));
        refusal_.fault = NumberFault::DebitCredit;
        return false;
    }
    // Words that spell a missing number ("NaN", "#N/A", "NULL", "N/A", a dash; "None" or "?"
    // alone, or after a description among the values) stand where values are read: refused at
    // that word, as every reader refuses it.  A rule or a totals word marks the amount under it
    // as a total.
    if (const std::string_view missing = missingValueOfLine(rest, !written_.empty());
        !missing.empty()) {
        sideWord_.assign(missing.substr(0, 64));
        // A dash there is the accounting format's zero, told as every reader tells it.
        refusal_.fault = wordMeaning(missing) == WordMeaning::Dash ? NumberFault::DashAmount
                                                                   : NumberFault::NotANumber;
        return false;
    }
    // The last line of words tells: one after a totals line's word heads what follows it.
    const std::string_view totals = totalsWordIn(rest);
    const bool mark = !totals.empty() || isRuleLine(rest);
    markLine_ = mark ? line_ : 0;
    markWord_.assign(totals.substr(0, 40));
    wordLineComma_ = rest.find(',') != std::string_view::npos;
    stream_.consume(rest.size());
    return true;
}

bool NumberStreamReader::eachLineAfter(
    const std::function<bool(std::size_t, std::string_view)>& each) {
    platform::files::TextLineReader lines(stream_);
    // The rest of the current line comes first.
    for (std::size_t line = line_;; ++line) {
        switch (lines.next()) {
        case platform::files::TextLineReader::Outcome::Line:
            if (line != line_ && !each(line, lines.line())) {
                return true;
            }
            break;
        case platform::files::TextLineReader::Outcome::End:
            return true;
        case platform::files::TextLineReader::Outcome::TooLong:
        case platform::files::TextLineReader::Outcome::ReadFailed:
            return false;
        }
    }
}

bool NumberStreamReader::digitOnLineOrNext() {
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    for (;;) {
        const std::string_view window = stream_.window();
        const std::size_t end = window.find('\n');
        const std::size_t next = end == std::string_view::npos ? end : window.find('\n', end + 1);
        if (next != std::string_view::npos) {
            return holdsDigit(window.substr(0, next));
        }
        if (window.size() >= kLookAhead || !more()) {
            return holdsDigit(stream_.window().substr(0, kLookAhead));
        }
    }
}

bool NumberStreamReader::numberAboveAhead(double threshold, bool nextLine) {
    constexpr std::size_t kLookAhead = std::size_t{64} << 10;
    std::string_view text;
    for (;;) {
        const std::string_view window = stream_.window();
        const std::size_t end = window.find('\n');
        const std::size_t next = end == std::string_view::npos ? end : window.find('\n', end + 1);
        const std::size_t stop = nextLine ? next : end;
        if (stop != std::string_view::npos || window.size() >= kLookAhead || !more()) {
            const std::string_view all = stream_.window().substr(0, kLookAhead);
            const std::size_t first = nextLine ? std::min(all.find('\n'), all.size()) : 0;
            const std::size_t last = nextLine ? std::min(all.find('\n', first + 1), all.size())
                                              : std::min(all.find('\n'), all.size());
            text = all.substr(first, last - first);
            break;
        }
    }
    // Each field read as the stream reads it: a marker is a number as any other.
    std::vector<LineToken> fields;
    splitLineTokens(text, kStreamFields, fields);
    return std::any_of(fields.begin(), fields.end(), [&](const LineToken& field) {
        double value = 0.0;
        return readField(text.substr(field.begin, field.end - field.begin), value) ==
                   NumberFault::None &&
               value > threshold;
    });
}

std::size_t NumberStreamReader::wholeRecordsOf(std::size_t apart, std::size_t grouping) const {
    if (grouping == 0) {
        return apart;
    }
    // Where the file parts its fields by the spaces: the reading that leaves the line one record,
    // as most data lines are, where the other does not ("1 234.56" in a file of one amount a line,
    // "4<Tab>1 000 000.75" in one of two numbers); else the one that leaves it whole records, where
    // the other does not.
    const std::size_t grouped = apart - grouping;
    if (!spacesSeparate_) {
        return grouped;
    }
    if (grouped == recordWidth_) {
        return grouped;
    }
    const auto whole = [&](std::size_t count) { return count != 0 && count % recordWidth_ == 0; };
    return !whole(apart) && whole(grouped) ? grouped : apart;
}

bool NumberStreamReader::spacesGroupOnLine() {
    if (judgedLine_ == line_) {
        return groupingLine_ == line_;
    }
    judgedLine_ = line_;
    std::size_t grouping = 0;
    const std::size_t apart = numbersOfThisLine(grouping);
    if (wholeRecordsOf(apart, grouping) != apart) {
        groupingLine_ = line_;
    }
    return groupingLine_ == line_;
}

void NumberStreamReader::keepOwnMark(std::size_t place, std::string_view mark) {
    LineMarks& marks = lineMarks_[currentMarks_];
    if (!marks.own) {
        marks.text.assign(marksOf(line_));
        marks.own = true;
    }
    marks.text += std::to_string(place);
    marks.text += ':';
    marks.text += mark;
    marks.text += ' ';
}

void NumberStreamReader::learnMarks(const std::string& marks) {
    learnedMarks_ = marks;
    learned_.clear();
    // "1:$ 2:$ ": each mark after its place and a colon, and a blank after it.
    for (std::size_t at = 0; at < learnedMarks_.size();) {
        const std::size_t colon = learnedMarks_.find(':', at);
        const std::size_t end = learnedMarks_.find(' ', colon);
        learned_.push_back(
            {static_cast<std::size_t>(std::stoull(learnedMarks_.substr(at, colon - at))),
             learnedMarks_.substr(colon + 1, end - colon - 1), end + 1});
        at = end + 1;
    }
    learnedCount_ = learned_.size();
    marksKnown_ = true;
    lineLook_ = missedFrom_;
    for (std::size_t at = 0; at < learnedKeys_.size(); ++at) {
        learnedKeys_[at] =
            at < learned_.size() ? markKey(learned_[at].place, learned_[at].mark) : kNoMarkKey;
    }
}

bool NumberStreamReader::joinedMarkAgrees(std::string_view before, std::string_view after,
                                          bool watched) {
    if (keepMarks_ && !oneCurrency_) {
        // Kept with the line's marks, in the places a mark apart from the number would take.
        if (!before.empty()) {
            keepMark(numbersOnLine_, before);
        }
        if (!after.empty()) {
            keepMark(numbersOnLine_ + 1, after);
        }
        return true;
    }
    // A reader of amounts that keeps the lines' marks judges every amount's currency; a reader
    // of records over lines those of the amounts it watches.
    if (!keepMarks_ && (!currencyWatched_ || !watched)) {
        return true;
    }
    return (before.empty() || noteCurrency(before, before)) &&
           (after.empty() || noteCurrency(after, after));
}

bool NumberStreamReader::noteOtherCurrency(std::string_view sign, std::string_view written) {
    const std::string_view name = currencyKey(sign);
    if (currency_.empty()) {
        currency_.assign(name);
        currencyLine_ = line_;
        currencyFirst_.assign(sign);
        currencyWritten_.assign(sign);
        dollarIsCurrency_ = currencyWritten_ == "$";
        return true;
    }
    if (name == currency_) {
        currencyWritten_.assign(sign);
        dollarIsCurrency_ = currencyWritten_ == "$";
        return true;
    }
    if (currenciesLeftToTheirTurn_) {
        return true;
    }
    refusal_ = {NumberFault::CurrencyVaries, std::string(written.substr(0, 64))};
    refusalLine_ = line_;
    return false;
}

std::string_view NumberStreamReader::linesAhead(std::size_t bytes) {
    while (stream_.window().size() < bytes && more()) {
    }
    const std::string_view window = stream_.window();
    if (window.size() < bytes) {
        return window; // the rest of the file
    }
    const std::size_t end = window.rfind('\n', bytes - 1);
    return end == std::string_view::npos ? std::string_view() : window.substr(0, end + 1);
}

std::string_view NumberStreamReader::linesAfterCurrent(std::size_t bytes, std::size_t& first) {
    // The reading stands inside line line_, after the field read or refused last.
    std::string_view ahead = linesAhead(bytes);
    const std::size_t end = ahead.find('\n');
    ahead.remove_prefix(end == std::string_view::npos ? ahead.size() : end + 1);
    first = line_ + 1;
    return ahead;
}

std::string NumberStreamReader::refusalSentence() const {
    if (refusal_.written.empty()) {
        return {};
    }
    if (refusal_.fault == NumberFault::CurrencyVaries) {
        return "  " +
               otherCurrencySentence(refusalLine_, refusal_.written, currencyFirst_, currencyLine_);
    }
    return "  " + numberRefusalSentence(refusal_, refusalLine_, SourceHolds::UnlabelledItems);
}

} // namespace tolvane::datasources
