/*
 * Reads a database value, a cell or a text into either a number or a refusal naming its fault.
 * Cells and fields are told apart by their stored kind first, and the texts of both end in
 * readValueText, which splits off a currency standing apart and leaves the judging of each token
 * to readToken. Nothing is kept between values except in CurrencyMarks, so the values of one
 * column must pass through the same object, in order. The sentence builders at the end turn a
 * refusal into the user's message.
 */
#include "datasources/value_reading.h"

#include "platform/database/names.h"
#include "platform/format/significant_digits.h"

#include <cmath>
#include <vector>

namespace tolvane::datasources {

namespace {

using platform::workbook::CellValue;

// The number stays unset, which is how callers tell a refusal; the text is copied, so the reading
// outlives the view it came from.
ValueReading refused(NumberFault fault, std::string_view written) {
    ValueReading reading;
    reading.refusal = {fault, std::string(written)};
    return reading;
}

// Only blanks and Tabs go: a line break at either end stays, and readValueText then refuses the
// text as holding a control character.
std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool holdsControlCharacter(std::string_view text) {
    for (const char c : text) {
        // Without the cast, the bytes of UTF-8 characters would be negative where char is signed
        // and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// The tokens of `text` between blanks and Tabs.
std::vector<std::string_view> tokensOf(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // After the last token find_first_of gives npos, which the minimum turns into the end of
        // the text.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

// The one token of an amount, judged alone: its number and the currency sign joined to it.
ValueReading readAmountToken(std::string_view token, std::string_view written) {
    const TokenReading reading = readToken(token, CommaUse::Thousands);
    switch (reading.kind) {
    case TokenKind::Amount: {
        ValueReading amount;
        amount.number = reading.value;
        std::string_view before;
        std::string_view after;
        joinedCurrency(token, before, after);
        amount.mark = std::string(before.empty() ? after : before);
        return amount;
    }
    case TokenKind::Refused:
        return refused(reading.fault, written);
    case TokenKind::Word:
        break;
    }
    // The word itself picks the fault: "CR" gives DebitCredit, "-" DashAmount and "N/A"
    // NotANumber.
    return refused(wordAmongNumbers(token), written);
}

} // namespace

ValueReading readValueText(std::string_view text) {
    const std::string_view trimmed = trimmedBlanks(text);
    if (trimmed.empty()) {
        // An empty text is a fault, unlike an empty cell or a null, which give neither number nor
        // fault.
        return refused(NumberFault::EmptyField, text);
    }
    if (holdsControlCharacter(trimmed)) {
        return refused(NumberFault::BinaryValue, {});
    }
    // Most texts of amounts are one token: read without splitting them.
    if (trimmed.find_first_of(" \t") == std::string_view::npos) {
        return readAmountToken(trimmed, trimmed);
    }
    // A currency standing apart from the amount is its mark, as a text file's is; what else
    // stands there is judged as one amount.
    std::string_view apart;
    std::vector<std::string_view> rest;
    for (const std::string_view token : tokensOf(trimmed)) {
        // Only the first currency is set apart: in "USD EUR 450.00" the "EUR" stays in the rest
        // and is refused there as a word.
        if (apart.empty() && isCurrencyMark(token)) {
            apart = token;
        } else {
            rest.push_back(token);
        }
    }
    if (rest.empty()) {
        return refused(NumberFault::NotANumber, trimmed);
    }
    if (rest.size() > 1) {
        // Two amounts, or an amount beside a word ("450.00 CR", "1250 each").
        for (const std::string_view token : rest) {
            // The first token that is no amount gives the reason, so "450.00 CR" is DebitCredit;
            // SeveralValues is left for texts such as "450.00 300.00", whose tokens all read.
            const TokenReading reading = readToken(token, CommaUse::Thousands);
            if (reading.kind == TokenKind::Refused) {
                return refused(reading.fault, trimmed);
            }
            if (reading.kind == TokenKind::Word) {
                return refused(wordAmongNumbers(token), trimmed);
            }
        }
        return refused(NumberFault::SeveralValues, trimmed);
    }
    // The whole trimmed text is handed on, so that a refusal quotes the currency apart as well as
    // the amount.
    ValueReading reading = readAmountToken(rest.front(), trimmed);
    if (reading.number && !apart.empty()) {
        if (!reading.mark.empty()) {
            return refused(NumberFault::CurrencyVaries, trimmed); // "$ €450.00"
        }
        reading.mark = std::string(apart);
    }
    return reading;
}

ValueReading readCell(const CellValue& cell) {
    switch (cell.kind) {
    case CellValue::Kind::Number: {
        ValueReading reading;
        reading.number = cell.number;
        return reading;
    }
    case CellValue::Kind::Text:
        return readValueText(cell.text);
    case CellValue::Kind::Error:
        return refused(NumberFault::SpreadsheetError, cell.text);
    case CellValue::Kind::Boolean:
        return refused(NumberFault::LogicalValue, cell.displayText());
    case CellValue::Kind::Date:
        return refused(NumberFault::DateValue, cell.displayText());
    case CellValue::Kind::Percent:
        return refused(NumberFault::PercentValue, cell.displayText());
    case CellValue::Kind::Empty:
        break;
    }
    return {};
}

ValueReading readFieldValue(const platform::database::Value& value) {
    ValueReading reading;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Converting first would hide the loss: 9007199254740993 would become 9007199254740992 as
        // a double.
        if (!platform::holdsWholeNumber(*whole)) {
            return refused(NumberFault::TooPrecise, std::to_string(*whole));
        }
        reading.number = static_cast<double>(*whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        if (!std::isfinite(*number)) {
            return refused(NumberFault::NotFinite, platform::database::valueText(value));
        }
        reading.number = *number;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        return readValueText(*text);
    } else if (std::holds_alternative<platform::BinaryData>(value)) {
        // Never quoted: binary data is no text, and may be as long as a field holds.
        return refused(NumberFault::BinaryValue, {});
    }
    return reading;
}

// An amount without a mark neither sets nor breaks the column's currency. A refused one leaves
// mark_ as it was: of "$1.00", "€2.00" and "$3.00" only the second is refused.
std::optional<NumberRefusal> CurrencyMarks::note(const ValueReading& reading,
                                                 std::string_view written) {
    if (reading.mark.empty()) {
        return std::nullopt;
    }
    if (mark_.empty()) {
        mark_ = reading.mark;
        return std::nullopt;
    }
    if (reading.mark == mark_) {
        return std::nullopt;
    }
    return NumberRefusal{NumberFault::CurrencyVaries, std::string(trimmedBlanks(written))};
}

ValueReading readFieldValue(const platform::database::Value& value, CurrencyMarks& marks) {
    ValueReading reading = readFieldValue(value);
    const auto* text = std::get_if<std::string>(&value);
    // A text already refused must not reach note, which could otherwise take the column's currency
    // from it.
    if (text != nullptr && reading.number) {
        if (auto varies = marks.note(reading, *text)) {
            // The number is dropped so that a reading never carries both a number and a fault.
            reading.number.reset();
            reading.refusal = std::move(*varies);
        }
    }
    return reading;
}

// The row is printed unchanged, so the caller passes it as the sheet numbers it;
// numberRefusalReason brings the verb and the full stop.
std::string cellRefusalSentence(long row, int column, const NumberRefusal& refusal) {
    return "The cell " + platform::workbook::columnLetters(column) + std::to_string(row) + " " +
           numberRefusalReason(refusal);
}

std::string fieldRefusalSentence(const std::string& field, long long record,
                                 const NumberRefusal& refusal) {
    return "The field " + platform::database::quotedName(field) + " of record " +
           std::to_string(record) + " " + numberRefusalReason(refusal);
}

} // namespace tolvane::datasources
