/*
 * Turns a date and time into text by a picture string. tokenize() cuts the picture into field and
 * literal tokens in one pass from left to right, settling as it goes whether an "m" is a month or
 * a minute. formatDateTime() then walks the tokens twice: first to learn whether an am/pm marker
 * asks for the 12-hour clock, then to append the text of each token in order. No state outlives a
 * call.
 */
#include "platform/format/date_picture.h"

#include <cctype>
#include <vector>

namespace tolvane::platform {

namespace {

enum class Field { Literal, Month, Day, Year, Hour, Minute, Second, AmPm };

struct Token {
    Field field = Field::Literal;
    int width = 0;    // letters in the token ("mm" is 2)
    std::string text; // the literal, or "am/pm" as written
};

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The caller passes `word` in lower case, since only the text is folded, and `at` no greater than
// text.size(), since the unsigned subtraction would wrap otherwise.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

std::vector<Token> tokenize(std::string_view picture) {
    std::vector<Token> tokens;
    bool afterHour = false; // "m" right after an hour field means minutes
    std::size_t i = 0;
    while (i < picture.size()) {
        // Tested before the single letters; otherwise the "m" in "am/pm" would be read as a month
        // or minute field.
        if (startsWithNoCase(picture, i, "am/pm")) {
            tokens.push_back(Token{Field::AmPm, 5, std::string(picture.substr(i, 5))});
            i += 5;
            continue;
        }
        const char c = lower(picture[i]);
        std::size_t run = 1;
        while (i + run < picture.size() && lower(picture[i + run]) == c) {
            ++run;
        }
        Field field = Field::Literal;
        switch (c) {
        case 'y':
            field = Field::Year;
            break;
        case 'm':
            field = afterHour ? Field::Minute : Field::Month;
            break;
        case 'n':
            field = Field::Minute;
            break;
        case 'd':
            field = Field::Day;
            break;
        case 'h':
            field = Field::Hour;
            break;
        case 's':
            field = Field::Second;
            break;
        default:
            break;
        }
        if (field == Field::Literal) {
            tokens.push_back(Token{Field::Literal, 0, std::string(1, picture[i])});
            i += 1;
            continue;
        }
        // Literals and am/pm skip this line, so the ":" in "h:mm" keeps the flag set and "mm"
        // becomes minutes. Any other field clears it: in "h:mm m" the last "m" is the month.
        afterHour = field == Field::Hour;
        tokens.push_back(Token{field, static_cast<int>(run), {}});
        i += run;
    }
    return tokens;
}

std::string twoDigits(int value) {
    std::string digits(value < 10 ? 1 : 0, '0');
    return digits.append(std::to_string(value));
}

std::string number(int value, int width) {
    return width >= 2 ? twoDigits(value) : std::to_string(value);
}

} // namespace

std::string formatDateTime(const LocalDateTime& when, std::string_view picture) {
    const std::vector<Token> tokens = tokenize(picture);
    bool twelveHour = false;
    for (const Token& token : tokens) {
        // The marker usually stands after the hour, so the whole picture is searched before the
        // hour is written.
        twelveHour = twelveHour || token.field == Field::AmPm;
    }
    std::string out;
    for (const Token& token : tokens) {
        switch (token.field) {
        case Field::Literal:
            out += token.text;
            break;
        case Field::Month:
            out += number(when.month, token.width);
            break;
        case Field::Day:
            out += number(when.day, token.width);
            break;
        case Field::Year:
            // One or two letters give two digits: 2007 % 100 is 7, written "07".
            out += token.width >= 3 ? std::to_string(when.year) : twoDigits(when.year % 100);
            break;
        case Field::Hour: {
            int hour = when.hour;
            if (twelveHour) {
                // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
                hour = hour % 12 == 0 ? 12 : hour % 12;
            }
            out += number(hour, token.width);
            break;
        }
        case Field::Minute:
            out += number(when.minute, token.width);
            break;
        case Field::Second:
            out += number(when.second, token.width);
            break;
        case Field::AmPm: {
            // The first letter alone sets the case of the whole marker.
            const bool upper = std::isupper(static_cast<unsigned char>(token.text[0])) != 0;
            const bool pm = when.hour >= 12;
            out += upper ? (pm ? "PM" : "AM") : (pm ? "pm" : "am");
            break;
        }
        }
    }
    return out;
}

} // namespace tolvane::platform
