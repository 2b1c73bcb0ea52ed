#include "datasources/line_marks.h"

#include "datasources/right_to_left_field_parser.h"
#include "datasources/written_number.h"

namespace tolvane::datasources {

namespace {

// Calls `each(place, mark)` for the entries of a "place:mark " list, left to right.
template <typename Each> void forEachMark(std::string_view marks, Each each) {
    for (std::size_t at = 0; at < marks.size();) {
        const std::size_t colon = marks.find(':', at);
        const std::size_t end = marks.find(' ', colon);
        each(marks.substr(at, colon - at), marks.substr(colon + 1, end - colon - 1));
        at = end + 1;
    }
}

// The token of `parsed` that holds the currency `mark` at `place` (the numbers right of it, its
// own one where it stands before it), as written: its number where the sign is joined to it
// ("$310.25"), else the mark alone ("EUR").
std::string_view currencyAsWritten(const RightToLeftFields& parsed, std::string_view place,
                                   std::string_view mark) {
    std::size_t numbers = 0;
    for (const char c : place) {
        numbers = numbers * 10 + static_cast<std::size_t>(c - '0');
    }
    const std::vector<std::string>& written = parsed.writtenFromRight;
    // Joined before its number, that number is the place's own; joined after it, the one right
    // of the place.
    for (const std::size_t at : {numbers - 1, numbers}) {
        if (at < written.size()) {
            std::string_view before;
            std::string_view after;
            joinedCurrency(written[at], before, after);
            if ((at + 1 == numbers && before == mark) || (at == numbers && after == mark)) {
                return written[at];
            }
        }
    }
    return mark;
}

// The list without its blank cell after the numbers, which comes last (the marks are kept left
// to right).
std::string_view withoutBlank(std::string_view marks) {
    if (marks.size() < 3 || marks.back() != ' ') {
        return marks;
    }
    const std::size_t start = marks.rfind(' ', marks.size() - 2);
    const std::size_t at = start == std::string_view::npos ? 0 : start + 1;
    return marks.substr(at, 2) == kBlankCellPlace ? marks.substr(0, at) : marks;
}

bool holdsBlank(std::string_view marks) {
    return withoutBlank(marks).size() != marks.size();
}

// A mark that names a currency: a sign, or a code in capitals or small letters ("usd", which the
// parser keeps only where it stands alone beside the numbers).
bool namesCurrency(std::string_view mark) {
    return namesACurrency(mark) || !currencyCodeOf(mark).empty();
}
} // namespace

std::string quotedMarks(std::string_view marks) {
    std::string shown;
    forEachMark(marks, [&](std::string_view, std::string_view mark) {
        shown.append(shown.empty() ? "" : " ").append(mark);
    });
    return "\"" + shown + "\"";
}

bool sameBesideBlank(std::string_view marks, std::string_view rule) {
    return holdsBlank(marks) && holdsBlank(rule) && withoutBlank(marks) == withoutBlank(rule);
}

std::string marksFaultReason(std::string_view marks, std::string_view learned, bool learnedAfter) {
    if (!learnedAfter && holdsBlank(marks) != holdsBlank(learned)) {
        return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
               " beside its numbers, where the data lines before it hold " +
               (learned.empty() ? std::string("nothing else") : quotedMarks(learned)) +
               "; a dash or a word after the numbers that some lines hold and others do not may "
               "be a minus sign or a number left out, which the program does not read: write "
               "credits with a minus sign in front, and every number of the line.";
    }
    if (learnedAfter) {
        return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
               " beside its numbers, where the data lines after it hold " +
               (learned.empty() ? std::string("nothing else") : quotedMarks(learned)) +
               "; a mark that varies may tell a credit or another currency, which the program "
               "does not read.";
    }
    if (learned.empty()) {
        return "holds " + quotedMarks(marks) +
               " beside its numbers, where the other data lines hold nothing else; the mark may "
               "tell a credit or another currency, which the program does not read.";
    }
    return "holds " + (marks.empty() ? std::string("no mark") : quotedMarks(marks)) +
           " beside its numbers, where the data lines before it hold " + quotedMarks(learned) +
           "; a mark that varies may tell a credit or another currency, which the program does "
           "not read.";
}

bool LineMarksRule::sameCurrency(const RightToLeftFields& parsed, std::size_t line) {
    bool same = true;
    forEachMark(parsed.marks, [&](std::string_view place, std::string_view mark) {
        if (!same || !namesCurrency(mark)) {
            return;
        }
        const std::string_view key = currencyKey(mark);
        if (currency_.empty()) {
            currency_.assign(key);
            currencyWritten_.assign(mark);
            currencyLine_ = line;
        } else if (key != currency_) {
            reason_ = otherCurrencyReason(currencyAsWritten(parsed, place, mark), currencyWritten_,
                                          currencyLine_ == line ? 0 : currencyLine_);
            same = false;
        }
    });
    return same;
}

bool LineMarksRule::agrees(const RightToLeftFields& parsed, std::size_t line, std::size_t kind) {
    Kind& rule = kinds_.at(kind);
    // Most lines hold the marks of the line of their kind before them (none, or "$" on every
    // line), which agreed: the file's currency never changes once named.
    if (rule.learned && parsed.marks == rule.last) {
        return true;
    }
    if (!sameCurrency(parsed, line)) {
        line_ = line;
        return false;
    }
    std::string held;
    // A currency is the file's, judged above; a dash or a word after the numbers names none.
    forEachMark(parsed.marks, [&](std::string_view place, std::string_view mark) {
        if (!namesCurrency(mark)) {
            held.append(place).append(":").append(mark).append(" ");
        }
    });
    if (!rule.learned) {
        rule.learned = true;
        rule.rule = std::move(held);
        rule.last.assign(parsed.marks);
        return true;
    }
    if (held == rule.rule || sameBesideBlank(held, rule.rule)) {
        rule.last.assign(parsed.marks);
        return true;
    }
    reason_ = marksFaultReason(held, rule.rule);
    line_ = line;
    return false;
}

} // namespace tolvane::datasources
