// Every class of everyday line that exports meet, through every reader of text that can meet it:
// the free-form reader (examined values, and examined and audited values), the probe sample, the
// column files of one, two and three columns, the universe file, the stratified attribute count
// file, a unit file read from the right, and the stratified multistage value file.  Each cell is
// one class through one reader, with spellings drawn from the class; each spelling states what it
// must give, written out by hand: the values read, or the line refused, the token quoted as
// written and words of the reason.  A cell the readers do not yet meet is skipped with the
// outcome it gave, so that the table of outcomes stays whole.
#include "appraisal/attribute/stratified/stratified_attribute_file.h"
#include "appraisal/variable/stratified_multistage/multistage_value_file.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/three_stage_units.h"
#include "datasources/universe_sizes.h"

#include "support/core/sample_records.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using namespace tolvane;

struct Outcome {
    std::vector<double> values; // every value read, in order (item and stratum numbers left out)
    std::string error;
};

constexpr std::size_t kAnyLine = static_cast<std::size_t>(-1);

// One spelling of a class in one reader's file.
struct Spelling {
    std::string text;
    std::vector<double> values; // read as these; with `line`, either read so or refused
    std::size_t line = 0;       // refused at this line (from 1); kAnyLine: at a line it names
    std::string token;          // quoted as written ("" any)
    std::string reason;         // words of the reason ("" any)
};

struct Cell {
    std::string klass;
    std::string reader;
    std::vector<Spelling> spellings;
    std::string leftover; // where not "", why the cell is not yet met (it is skipped)
};

// ---- The readers ----

Outcome fromRecords(const test_support::ReadAll& all) {
    Outcome out{{}, all.error};
    for (const auto& record : all.records) {
        out.values.insert(out.values.end(), record.begin(), record.end());
    }
    return out;
}

Outcome readFreeForm(const std::string& text, bool examinedAndAudited) {
    datasources::FreeFormTextReader reader(text, examinedAndAudited);
    return fromRecords(test_support::readAllRecords(reader));
}

Outcome readColumns(const std::string& text, datasources::ColumnDataLayout layout) {
    datasources::MultiColumnTextReader reader(text, layout);
    return fromRecords(test_support::readAllRecords(reader));
}

Outcome readProbe(const std::string& text) {
    Outcome out;
    const auto failure =
        datasources::readProbeText(text, [&](double v) { out.values.push_back(v); });
    if (failure) {
        out.error = failure->message;
    }
    return out;
}

// The number of strata (or units) a file of groups is read for: its lines that hold digits.
long groupsOf(const std::string& text) {
    long groups = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        groups += line.find_first_of("0123456789") != std::string::npos ? 1 : 0;
        start = end + 1;
    }
    return groups;
}

Outcome readUniverse(const std::string& text) {
    Outcome out;
    const auto sizes =
        datasources::readUniverseFile(text, groupsOf(text), datasources::UniverseRules::strata());
    if (!sizes) {
        out.error = sizes.error();
        return out;
    }
    for (const auto& s : *sizes) {
        out.values.push_back(static_cast<double>(s.universeSize));
        out.values.push_back(static_cast<double>(s.sampleSize));
    }
    return out;
}

Outcome readCounts(const std::string& text) {
    Outcome out;
    const auto read =
        appraisal::attribute::parseStratifiedAttributeData(text, static_cast<int>(groupsOf(text)));
    if (const auto* strata =
            std::get_if<std::vector<appraisal::attribute::AttributeStratum>>(&read)) {
        for (const auto& s : *strata) {
            out.values.push_back(static_cast<double>(s.universe));
            out.values.push_back(static_cast<double>(s.sample));
            out.values.push_back(static_cast<double>(s.items));
        }
    } else {
        out.error = std::get<appraisal::attribute::StratifiedFileError>(read).message;
    }
    return out;
}

// The three-stage secondary unit file: an identifier, the unit's amount and its sample size,
// read from the right; its primary unit samples every unit of the file.
Outcome readUnits(const std::string& text) {
    Outcome out;
    const std::string primary = "PU 100 " + std::to_string(groupsOf(text)) + "\n";
    const auto read = datasources::readThreeStageUnitFiles(primary, text, 1, "p", "s");
    if (!read) {
        out.error = read.error();
        return out;
    }
    for (const auto& u : read->secondary) {
        out.values.push_back(u.universe);
        out.values.push_back(static_cast<double>(u.sample));
    }
    return out;
}

Outcome readMultistageValues(const std::string& text) {
    Outcome out;
    const auto read = appraisal::variable::parseMultistageValues(text);
    if (!read) {
        out.error = read.error();
        return out;
    }
    for (const auto& pair : *read) {
        out.values.push_back(pair.estimate);
        out.values.push_back(pair.stdError);
    }
    return out;
}

const std::string kFreeForm = "free-form";
const std::string kAudited = "examined and audited";
const std::string kProbe = "probe";
const std::string kColumn1 = "column, 1";
const std::string kColumn2 = "column, 2";
const std::string kColumn3 = "column, 3";
const std::string kUniverse = "universe";
const std::string kCounts = "count file";
const std::string kUnits = "unit file";
const std::string kMultistage = "multistage values";

Outcome readAs(const std::string& reader, const std::string& text) {
    if (reader == kFreeForm || reader == kAudited) {
        return readFreeForm(text, reader == kAudited);
    }
    if (reader == kProbe) {
        return readProbe(text);
    }
    if (reader == kColumn1) {
        return readColumns(text, {1, 1, std::nullopt});
    }
    if (reader == kColumn2) {
        return readColumns(text, {2, 2, std::nullopt});
    }
    if (reader == kColumn3) {
        return readColumns(text, {3, 2, 3});
    }
    if (reader == kUniverse) {
        return readUniverse(text);
    }
    if (reader == kCounts) {
        return readCounts(text);
    }
    if (reader == kUnits) {
        return readUnits(text);
    }
    return readMultistageValues(text);
}

// ---- The plain files ----

// Twelve amounts with cents, none ending in a zero (so that a file of them never shows whether
// its writer keeps trailing zeros), and their values, written out.
const std::vector<std::string> kAmounts{"123.45", "67.89", "1234.56", "15.25",  "88.88", "301.17",
                                        "45.95",  "12.34", "999.99",  "250.75", "13.13", "777.77"};
const std::vector<double> kValues{123.45, 67.89, 1234.56, 15.25,  88.88, 301.17,
                                  45.95,  12.34, 999.99,  250.75, 13.13, 777.77};

// The line of amount `k` (from 0) as each reader's file writes it, with `amount` as written.
std::string lineOf(const std::string& reader, std::size_t k, const std::string& amount,
                   const std::string& blank = " ") {
    const std::string item = std::to_string(k + 1);
    if (reader == kFreeForm || reader == kColumn2) {
        return item + blank + amount;
    }
    if (reader == kAudited || reader == kColumn3) {
        return item + blank + amount + blank + amount;
    }
    if (reader == kUnits) {
        return "S" + item + blank + amount + blank + "2";
    }
    if (reader == kMultistage) {
        return amount + blank + "10.5";
    }
    return amount; // probe, one column
}

// The values a line of amount `value` gives.
std::vector<double> valuesOf(const std::string& reader, double value) {
    if (reader == kAudited || reader == kColumn3) {
        return {value, value};
    }
    if (reader == kUnits) {
        return {value, 2};
    }
    if (reader == kMultistage) {
        return {value, 10.5};
    }
    return {value};
}

// The twelve lines, amount `at` written as `amount` (the plain one where `at` is past them).
std::string fileWith(const std::string& reader, std::size_t at = 99, const std::string& amount = "",
                     const std::string& blank = " ") {
    std::string text;
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        text += lineOf(reader, k, k == at ? amount : kAmounts[k], blank) + "\n";
    }
    return text;
}

// The lines of the twelve, each changed by `change`.
std::string fileChanged(const std::string& reader,
                        const std::function<std::string(std::size_t, std::string)>& change) {
    std::string text;
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        text += change(k, lineOf(reader, k, kAmounts[k])) + "\n";
    }
    return text;
}

std::vector<double> valuesWith(const std::string& reader, std::size_t at = 99, double value = 0) {
    std::vector<double> values;
    for (std::size_t k = 0; k < kValues.size(); ++k) {
        const auto line = valuesOf(reader, k == at ? value : kValues[k]);
        values.insert(values.end(), line.begin(), line.end());
    }
    return values;
}

// The twelve with `line` put in before amount `before` (from 0).
std::string fileWithLine(const std::string& reader, std::size_t before, const std::string& line) {
    std::string text;
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        text += (k == before ? line + "\n" : "") + lineOf(reader, k, kAmounts[k]) + "\n";
    }
    return text;
}

// The twelve with each line of `lines` put in before its amount (from 0; 12: after the last).
std::string pagedFile(const std::string& reader,
                      const std::vector<std::pair<std::size_t, std::string>>& lines) {
    std::string text;
    for (std::size_t k = 0; k <= kAmounts.size(); ++k) {
        for (const auto& [before, line] : lines) {
            text += before == k ? line + "\n" : "";
        }
        text += k < kAmounts.size() ? lineOf(reader, k, kAmounts[k]) + "\n" : "";
    }
    return text;
}

Spelling refusedAt(std::string text, std::size_t line, std::string token, std::string reason) {
    return {std::move(text), {}, line, std::move(token), std::move(reason)};
}

Spelling readAsValues(std::string text, std::vector<double> values) {
    return {std::move(text), std::move(values), 0, "", ""};
}

const std::vector<std::string> kAmountReaders{kFreeForm, kAudited, kProbe, kColumn1,
                                              kColumn2,  kColumn3, kUnits, kMultistage};

// ---- The classes ----

const std::string kNbsp = "\xC2\xA0";

std::vector<Cell> creditMarks() {
    std::vector<Cell> cells;
    for (const std::string& reader : kAmountReaders) {
        Cell before{"credit mark before the amount", reader, {}, ""};
        for (const char* mark : {"Cr", "Cr.", "Credit", "DR", "Credit:", "CR-"}) {
            before.spellings.push_back(refusedAt(fileWith(reader, 4, std::string(mark) + " 88.88"),
                                                 5, mark, "credit or debit"));
        }
        cells.push_back(before);
        Cell after{"credit mark after the amount", reader, {}, ""};
        for (const char* mark : {"(CR)", "CR", "Cr.", "cr", "Dr"}) {
            const std::string amount = std::string("88.88 ") + mark;
            after.spellings.push_back(refusedAt(fileWith(reader, 4, amount), 5, mark, ""));
        }
        after.spellings.push_back(refusedAt(fileWith(reader, 4, "88.88CR"), 5, "", ""));
        cells.push_back(after);
    }
    // A credit or debit word right after the amount, then more words, among lines whose words
    // after the amount are plain descriptions: refused at its line, the word quoted.  Where every
    // line holds the same word there ("Dr Smith" on each, a vendor "Credit Suisse"), the file
    // shows it is part of the descriptions, and it reads; so does a word that merely begins
    // with those letters ("Crane hire").
    const char* const plain[] = {"Office rent",    "Office supplies", "Fuel for vans",
                                 "Postage stamps", "Window cleaning", "Telephone line",
                                 "Travel to site", "Catering lunch",  "Software fees",
                                 "Fire insurance", "Roof repairs",    "Bank charges"};
    for (const std::string& reader : {kFreeForm, kAudited, kProbe}) {
        Cell then{"credit word after the amount, then more words", reader, {}, ""};
        const auto described = [&](std::size_t at, const std::string& words) {
            return fileChanged(reader, [&, at, words](std::size_t k, const std::string& line) {
                return line + " " + (k == at ? words : std::string(plain[k]));
            });
        };
        for (const auto& [words, token] : {std::pair<std::string, std::string>{"Cr paid", "Cr"},
                                           {"CR - refund", "CR"},
                                           {"Credit note 12", "Credit"},
                                           {"(Cr) returned goods", "(Cr)"},
                                           {"Dr Smith consultation", "Dr"},
                                           {"CR- refund", "CR-"},
                                           {"Debit: bank charges", "Debit:"},
                                           {"[dr.] Jones", "[dr.]"},
                                           {"cr. per statement", "cr."}}) {
            then.spellings.push_back(refusedAt(described(4, words), 5, token,
                                               "a credit or debit mark, which the program"));
        }
        for (const char* words : {"Crane hire", "Drainage works", "Credit-card fees",
                                  "Creditors ledger", "Drs Smith and Jones"}) {
            then.spellings.push_back(readAsValues(described(4, words), valuesWith(reader)));
        }
        // The same word on every line is the descriptions' own: "Dr Smith" on each, the vendor
        // "Credit Suisse" on each.
        for (const char* lead : {"Dr Smith", "Credit Suisse"}) {
            then.spellings.push_back(
                readAsValues(fileChanged(reader,
                                         [&](std::size_t k, const std::string& line) {
                                             return line + " " + lead + " " + plain[k];
                                         }),
                             valuesWith(reader)));
        }
        // Where every line holds "Dr Smith", one line whose word there differs is refused.
        then.spellings.push_back(refusedAt(
            fileChanged(reader,
                        [&](std::size_t k, const std::string& line) {
                            return line + (k == 6 ? " Cr Smith " : " Dr Smith ") + plain[k];
                        }),
            7, "Cr", ""));
        cells.push_back(then);
    }
    // A credit or debit word after the file's own currency, which every line holds after its
    // amount before a description ("EUR Office rent"), or joined to its amount ("$67.89 Office
    // rent"): the word is the line's mark as it is right after the amount; refused at its line,
    // the word quoted, alone there or before more words.  A word that merely begins with those
    // letters reads, and so does the same word on every line (each line's "EUR Dr Smith").
    for (const std::string& reader : {kFreeForm, kAudited, kProbe}) {
        Cell owned{"credit word after the file's own currency", reader, {}, ""};
        // Every line's amount, then `currency` and its description; line 5's words `words`.
        const auto inCurrency = [&](const std::string& currency, const std::string& words) {
            return fileChanged(reader, [&](std::size_t k, const std::string& line) {
                return line + " " + currency + " " + (k == 4 ? words : std::string(plain[k]));
            });
        };
        for (const auto& [currency, words, token] :
             {std::tuple<std::string, std::string, std::string>{"EUR", "Cr paid", "Cr"},
              {"EUR", "CR", "CR"},
              {"EUR", "(Cr) refund", "(Cr)"},
              {"EUR", "Credit note 12", "Credit"},
              {"EUR", "cr. per statement", "cr."},
              {"USD", "Dr Smith", "Dr"},
              {"GBP", "DR", "DR"},
              {"CHF", "Cr paid", "Cr"},
              {"DKK", "Debit: bank charges", "Debit:"},
              {"\xE2\x82\xAC", "CR- refund", "CR-"}}) {
            owned.spellings.push_back(refusedAt(inCurrency(currency, words), 5, token,
                                                "a credit or debit mark, which the program"));
        }
        // The currency sign joined to every amount.
        const auto signed_ = [&](const std::string& words) {
            return fileChanged(reader, [&](std::size_t k, const std::string&) {
                return lineOf(reader, k, "$" + kAmounts[k]) + " " +
                       (k == 4 ? words : std::string(plain[k]));
            });
        };
        for (const auto& [words, token] :
             {std::pair<std::string, std::string>{"CR paid", "CR"}, {"Dr. Jones", "Dr."}}) {
            owned.spellings.push_back(
                refusedAt(signed_(words), 5, token, "a credit or debit mark, which the program"));
        }
        for (const char* words : {"Crane hire", "Drainage", "Credit-card fees", "Drs Smith"}) {
            owned.spellings.push_back(readAsValues(inCurrency("EUR", words), valuesWith(reader)));
        }
        owned.spellings.push_back(readAsValues(signed_("Crane hire"), valuesWith(reader)));
        // The same credit word after the currency on every line is the descriptions' own; one
        // line whose word there differs is refused.
        const auto everyLine = [&](const std::string& lead, const std::string& odd) {
            return fileChanged(reader, [&](std::size_t k, const std::string& line) {
                return line + " EUR " + (k == 6 ? odd : lead) + " " + plain[k];
            });
        };
        owned.spellings.push_back(
            readAsValues(everyLine("Dr Smith", "Dr Smith"), valuesWith(reader)));
        owned.spellings.push_back(refusedAt(everyLine("Dr Smith", "Cr Smith"), 7, "Cr", ""));
        // A credit word alone after the currency is refused wherever it stands, on every line too.
        owned.spellings.push_back(
            refusedAt(fileChanged(reader, [](std::size_t,
                                             const std::string& line) { return line + " EUR CR"; }),
                      1, "CR", "a credit or debit mark, which the program"));
        cells.push_back(owned);
    }
    // The readers that take no words after the numbers refuse such a line at its line too.
    for (const std::string& reader : {kColumn1, kColumn2, kColumn3, kUnits, kMultistage}) {
        Cell then{"credit word after the amount, then more words", reader, {}, ""};
        for (const char* words : {"Cr paid", "(CR) returned goods", "Dr Smith consultation"}) {
            then.spellings.push_back(
                refusedAt(fileChanged(reader,
                                      [&](std::size_t k, const std::string& line) {
                                          return k == 4 ? line + " " + words : line;
                                      }),
                          5, "", ""));
        }
        cells.push_back(then);
    }
    // A type field on every line (INV, CN) that varies tells a credit note.
    for (const std::string& reader : {kFreeForm, kProbe, kColumn2}) {
        Cell type{"type field INV / CN before the amount", reader, {}, ""};
        for (const char* credit : {"CN", "CRN"}) {
            type.spellings.push_back(refusedAt(fileChanged(reader,
                                                           [&](std::size_t k, std::string line) {
                                                               const std::string word =
                                                                   k == 6 ? credit : "INV";
                                                               const std::size_t at =
                                                                   line.find(kAmounts[k]);
                                                               return line.insert(at, word + " ");
                                                           }),
                                               7, credit, ""));
        }
        cells.push_back(type);
    }
    // A unit named after a street ("Oak Dr": Oak Drive, "Maple Cr": Maple Crescent) among units
    // whose names end in a word in that place reads; a credit word that adds a word the other
    // lines lack is a mark, and so is one on every line, where nothing tells a street from a
    // column of credit marks.
    const char* const streets[] = {"Oak Dr",   "Elm St",   "Pine Ave", "Birch Ct",
                                   "Maple Cr", "Cedar Rd", "Ash DR",   "Park Lane",
                                   "Mill CR",  "High St",  "Lake Dr.", "Bay Ct"};
    Cell street{"a unit named after a street whose word is a credit word", kUnits, {}, ""};
    street.spellings.push_back(
        readAsValues(fileChanged(kUnits,
                                 [&](std::size_t k, const std::string& line) {
                                     return streets[k] + line.substr(line.find(' '));
                                 }),
                     valuesWith(kUnits)));
    street.spellings.push_back(
        refusedAt(fileChanged(kUnits,
                              [](std::size_t k, const std::string& line) {
                                  const std::string ward = "Ward " + std::to_string(k + 1);
                                  return ward + (k == 4 ? " Cr" : "") + line.substr(line.find(' '));
                              }),
                  5, "Cr", "credit or debit"));
    // As many words, where the other lines hold a number in its place.
    street.spellings.push_back(refusedAt(
        fileChanged(kUnits,
                    [](std::size_t k, const std::string& line) {
                        const std::string ward =
                            "Ward " + (k == 4 ? std::string("Cr") : std::to_string(k + 1));
                        return ward + line.substr(line.find(' '));
                    }),
        5, "Cr", "credit or debit"));
    // Among names ending in words of varied lengths a street's name reads (the values as
    // written), unless another line holds the same name without the word.
    const char* const places[] = {"Town Hall Annex", "Library",      "North Branch", "Depot",
                                  "Oak Dr",          "Civic Centre", "Pool",         "Old Mill Cr",
                                  "Museum",          "Fire Station", "Elm Cr.",      "Park"};
    street.spellings.push_back(
        readAsValues(fileChanged(kUnits,
                                 [&](std::size_t k, const std::string& line) {
                                     return places[k] + line.substr(line.find(' '));
                                 }),
                     valuesWith(kUnits)));
    street.spellings.push_back(refusedAt(fileChanged(kUnits,
                                                     [&](std::size_t k, const std::string& line) {
                                                         return (k == 6 ? std::string("Library Dr")
                                                                        : places[k]) +
                                                                line.substr(line.find(' '));
                                                     }),
                                         7, "Dr", "without the word"));
    // A credit word that adds a word to names otherwise alike, the same name appearing without it.
    const char* const surnames[] = {"Smith", "Jones",  "Brown", "Lee",   "Patel", "Smith Cr",
                                    "Khan",  "Garcia", "Smith", "Moore", "Young", "Hall"};
    street.spellings.push_back(refusedAt(fileChanged(kUnits,
                                                     [&](std::size_t k, const std::string& line) {
                                                         return surnames[k] +
                                                                line.substr(line.find(' '));
                                                     }),
                                         6, "Cr", "as many words"));
    for (const char* mark : {"Cr", "DR"}) {
        street.spellings.push_back(refusedAt(fileChanged(kUnits,
                                                         [&](std::size_t, const std::string& line) {
                                                             const std::size_t blank =
                                                                 line.find(' ');
                                                             return line.substr(0, blank) + " " +
                                                                    mark + line.substr(blank);
                                                         }),
                                             1, mark, "Every line"));
    }
    cells.push_back(street);
    return cells;
}

// `sign` joined before every amount of the line.
std::string signed_(std::string line, const std::string& amount, const std::string& sign) {
    for (std::size_t at = line.find(amount); at != std::string::npos;
         at = line.find(amount, at + sign.size() + amount.size())) {
        line.insert(at, sign);
    }
    return line;
}

std::vector<Cell> currencies() {
    std::vector<Cell> cells;
    for (const std::string& reader : kAmountReaders) {
        Cell cell{"several currencies", reader, {}, ""};
        // A format of digits only (the multistage value file, which the program writes) refuses
        // a code apart from its amount at its first line; a sign joined to an amount is the
        // file's one currency there as in every file, and a second one is refused at its line.
        const bool digitsOnly = reader == kMultistage;
        const auto differs = [&](std::string text, const std::string& other) {
            return digitsOnly && !other.empty() ? refusedAt(std::move(text), 1, "", "")
                                                : refusedAt(std::move(text), 6, other, "");
        };
        // A code at the end of every line, another on line 6.
        for (const auto& [rule, other] :
             {std::pair<std::string, std::string>{"USD", "EUR"}, {"EUR", "GBP"}}) {
            cell.spellings.push_back(
                differs(fileChanged(reader,
                                    [&](std::size_t k, const std::string& line) {
                                        return line + " " + (k == 5 ? other : rule);
                                    }),
                        other));
        }
        // A sign joined before every amount, another on line 6.
        for (const auto& [rule, other] :
             {std::pair<std::string, std::string>{"$", "\xE2\x82\xAC"}, {"\xC2\xA3", "$"}}) {
            cell.spellings.push_back(
                differs(fileChanged(reader,
                                    [&](std::size_t k, const std::string& line) {
                                        return signed_(line, kAmounts[k], k == 5 ? other : rule);
                                    }),
                        ""));
        }
        // One code on every line reads.
        const std::string oneCode = fileChanged(
            reader, [&](std::size_t, const std::string& line) { return line + " USD"; });
        cell.spellings.push_back(digitsOnly ? refusedAt(oneCode, 1, "USD", "")
                                            : readAsValues(oneCode, valuesWith(reader)));
        cells.push_back(cell);
    }
    // A currency that begins the lines' descriptions is the file's one currency: another one
    // there or a sign of another is refused at its line, as a code at the line's end is; a line
    // without it is of the same currency and reads.
    const char* const described[] = {"Office supplies", "Travel costs", "Hotel stay"};
    const auto withCurrency = [&](const std::string& reader, const std::string& other) {
        return fileChanged(reader, [&](std::size_t k, const std::string& line) {
            const std::string code = k == 5 ? other : std::string("EUR");
            return line + " " + code + (code.empty() ? "" : " ") + described[k % 3];
        });
    };
    for (const std::string& reader : {kFreeForm, kAudited, kProbe}) {
        Cell cell{"several currencies before descriptions", reader, {}, ""};
        for (const std::string other : {"USD", "GBP", "CHF", "\xC2\xA3"}) {
            cell.spellings.push_back(refusedAt(withCurrency(reader, other), 6, other, "currency"));
        }
        cell.spellings.push_back(readAsValues(withCurrency(reader, ""), valuesWith(reader)));
        cell.spellings.push_back(readAsValues(withCurrency(reader, "EUR"), valuesWith(reader)));
        // Capitals that begin most descriptions of a bank's export, and are no currency's code,
        // are words: the other lines read.
        cell.spellings.push_back(readAsValues(
            fileChanged(reader,
                        [&](std::size_t k, const std::string& line) {
                            return line + (k % 4 == 3 ? " POS purchase " : " ATM withdrawal ") +
                                   described[k % 3];
                        }),
            valuesWith(reader)));
        // Capitals that begin a few descriptions of a plain file are words, not a currency.
        cell.spellings.push_back(
            readAsValues(fileChanged(reader,
                                     [&](std::size_t k, const std::string& line) {
                                         return line + (k == 2 || k == 7 ? " VAT return " : " ") +
                                                described[k % 3];
                                     }),
                         valuesWith(reader)));
        cells.push_back(cell);
    }
    // Signs joined to the amounts, drawn from the whole class: another sign than the data lines'
    // is refused at its line, with the amount quoted, by the probe as by the free-form readers;
    // one sign on every amount, before or after it, a no-break space between or not, reads.
    const std::string euro = "\xE2\x82\xAC";
    const std::string pound = "\xC2\xA3";
    const std::string yen = "\xC2\xA5";
    const std::string rupee = "\xE2\x82\xB9";
    const std::string another = "another currency than the";
    for (const std::string& reader : {kProbe, kFreeForm, kAudited}) {
        Cell cell{"another sign joined to one amount", reader, {}, ""};
        // The sign on each amount of line k (from 0), as `signOf` spells it, before the amount
        // or (with `after`) after it.
        const auto joined = [&](const std::function<std::string(std::size_t)>& signOf, bool after) {
            return fileChanged(reader, [&](std::size_t k, std::string line) {
                const std::string sign = signOf(k);
                for (std::size_t at = line.find(kAmounts[k]); at != std::string::npos;
                     at = line.find(kAmounts[k], at + sign.size() + kAmounts[k].size())) {
                    line.insert(after ? at + kAmounts[k].size() : at, sign);
                }
                return line;
            });
        };
        const auto oneDiffers = [](std::size_t at, std::string rule, std::string other) {
            return [=](std::size_t k) { return k == at ? other : rule; };
        };
        const struct {
            std::string rule;
            std::string other;
            std::size_t at;
            bool after;
        } differing[] = {
            {"$", euro, 5, false},
            {pound, yen, 5, false},
            {rupee, "$", 2, false},
            {yen, euro, 0, false}, // the first line names the file's currency: line 2 differs
            {euro, pound, 7, true},
            {"$" + kNbsp, euro + kNbsp, 5, false},
            {kNbsp + euro, kNbsp + "$", 9, true},
        };
        for (const auto& d : differing) {
            // Where the first line holds the odd sign, the second line is the first to differ.
            const std::size_t at = d.at == 0 ? 1 : d.at;
            const std::string sign = d.at == 0 ? d.rule : d.other;
            const std::string token = d.after ? kAmounts[at] + sign : sign + kAmounts[at];
            cell.spellings.push_back(refusedAt(joined(oneDiffers(d.at, d.rule, d.other), d.after),
                                               at + 1, token, another));
        }
        for (const auto& [sign, after] : {std::pair<std::string, bool>{euro, false},
                                          {yen, true},
                                          {"$" + kNbsp, false},
                                          {kNbsp + pound, true},
                                          {rupee, false}}) {
            cell.spellings.push_back(
                readAsValues(joined(oneDiffers(99, sign, sign), after), valuesWith(reader)));
        }
        // A code apart from its amount where the others join a sign to theirs.
        cell.spellings.push_back(
            refusedAt(fileChanged(reader,
                                  [](std::size_t k, std::string line) {
                                      const std::size_t at = line.find(kAmounts[k]);
                                      return line.insert(at, k == 4 ? "CHF " : "$");
                                  }),
                      5, "", ""));
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> balances() {
    std::vector<Cell> cells;
    // Dated payments under a dated opening balance: the balance is refused or passed over, never
    // counted as an item.
    const auto dated = [](const std::string& balance) {
        std::string text = balance + "\n";
        for (std::size_t k = 0; k < kAmounts.size(); ++k) {
            const std::string day = (k + 2 < 10 ? "0" : "") + std::to_string(k + 2);
            text += day + "/01/2024 Payment " + kAmounts[k] + "\n";
        }
        return text;
    };
    Cell freeForm{"dated opening balance above dated items", kFreeForm, {}, ""};
    for (const char* balance :
         {"01/01/2024 Balance b/f 5,000.00", "01/01/2024 Opening balance 5000.00",
          "01/01/2024 Brought forward 5,000.00", "01/01/2024 B/F 5000.00"}) {
        Spelling s = refusedAt(dated(balance), 1, "", "");
        s.values = kValues;
        freeForm.spellings.push_back(s);
    }
    // The same file without the balance reads its twelve items.
    freeForm.spellings.push_back(readAsValues(dated("Payments"), kValues));
    cells.push_back(freeForm);
    // A heading that holds a year or a period is passed over, in any words; a line that holds an
    // amount written as the items' are, or that stands among the items, is refused at its line.
    const auto headed = [](const std::string& reader, const std::string& heading,
                           std::size_t before = 0) {
        std::string text = before == 0 ? heading + "\n" : "";
        for (std::size_t k = 0; k < kAmounts.size(); ++k) {
            const std::string day = (k + 2 < 10 ? "0" : "") + std::to_string(k + 2);
            const std::string amounts =
                reader == kAudited ? kAmounts[k] + " " + kAmounts[k] : kAmounts[k];
            text += (k == before && before > 0 ? heading + "\n" : "") + day + "/01/2024 Acme Ltd " +
                    amounts + "\n";
        }
        return text;
    };
    for (const std::string& reader : {kFreeForm, kAudited}) {
        Cell year{"a heading holding a year above dated items", reader, {}, ""};
        for (const char* heading :
             {"Payments January 2024", "Ledger 2024", "Payments 2024", "Fiscal year 2023/24",
              "FY2024 disbursements", "Statement for March 2024", "Zahlungen M\xC3\xA4rz 2024",
              "Exercice 2024", "  Period ending 2024"}) {
            year.spellings.push_back(readAsValues(headed(reader, heading), valuesWith(reader)));
        }
        for (const char* amount : {"Payments 450.00", "Acme Ltd 88.88"}) {
            year.spellings.push_back(refusedAt(headed(reader, amount), 1, "", ""));
        }
        // Among the items, with an amount after its year, a number alone, a balance.
        year.spellings.push_back(refusedAt(headed(reader, "Payments 2024", 3), 4, "", ""));
        for (const char* line :
             {"Payments 2024 450.00", "2024", "Payments 5,000", "Opening balance 5000", "Page 9",
              "Items 12", "Payments $2024", "Ledger \xE2\x82\xAC 2024"}) {
            year.spellings.push_back(refusedAt(headed(reader, line), 1, "", ""));
        }
        // Where the items' own numbers hold letters, one of letters tells no heading.
        std::string coded = "FY2024 disbursements\n";
        for (std::size_t k = 0; k < kAmounts.size(); ++k) {
            const std::string amounts =
                reader == kAudited ? kAmounts[k] + " " + kAmounts[k] : kAmounts[k];
            coded += "INV-" + std::to_string(k + 101) + " Acme Ltd " + amounts + "\n";
        }
        year.spellings.push_back(refusedAt(coded, 1, "", ""));
        cells.push_back(year);
    }
    // The same headings above a probe sample's values, whose lines begin with their amount.
    Cell probeYear{"a heading holding a year above the values", kProbe, {}, ""};
    for (const char* heading :
         {"Payments January 2024", "Ledger 2024", "FY 2024", "Fiscal year 2023/24",
          "FY2024 disbursements", "Zahlungen M\xC3\xA4rz 2024", "  Period ending 2024",
          "Exercice 2024-25"}) {
        probeYear.spellings.push_back(readAsValues(fileWithLine(kProbe, 0, heading), kValues));
    }
    // A line of words and an amount written as the values are, or as a page number or a count,
    // a balance, a totals line, two numbers: refused at its line.
    for (const char* line : {"Payments 450.00", "Total 2024.00", "Balance b/f 5000", "Page 9",
                             "Items 12", "Payments 5,000", "Payments $2024",
                             "Payments 2024\xE2\x82\xAC", "Ledger 2024.5", "Payments 2024 450.00",
                             "Total 2024", "3210.11CR", "1234CR", "CR3210.11", "10CR", "FY24"}) {
        probeYear.spellings.push_back(refusedAt(fileWithLine(kProbe, 0, line), 1, "", ""));
    }
    // A year alone is a value: read as one or refused, never passed over.
    Spelling alone = refusedAt(fileWithLine(kProbe, 0, "2024"), 1, "", "");
    alone.values = kValues;
    alone.values.insert(alone.values.begin(), 2024.0);
    probeYear.spellings.push_back(alone);
    // Among the values, the heading is refused at its line.
    probeYear.spellings.push_back(refusedAt(fileWithLine(kProbe, 3, "Ledger 2024"), 4, "", ""));
    // Above whole amounts a year may be a value with a word before it: refused at its line, where
    // any of the first values is written whole; a period that is no number is passed over.
    for (const char* values : {"450\n90\n1200\n60\n", "123.45\n450\n89.9\n"}) {
        probeYear.spellings.push_back(refusedAt(std::string("Ledger 2024\n") + values, 1, "", ""));
    }
    probeYear.spellings.push_back(
        readAsValues("Fiscal year 2023/24\n450\n90\n1200\n60\n", {450, 90, 1200, 60}));
    cells.push_back(probeYear);
    // Above a data file's amounts without item numbers, as above a probe sample's values: a
    // heading holding a year is passed over where the first amounts all have decimals.
    Cell bareYear{"a heading holding a year above amounts without item numbers", kFreeForm, {}, ""};
    for (const char* heading :
         {"FY 2024", "Payments January 2024", "Ledger 2024", "Fiscal year 2023/24",
          "FY2024 disbursements", "Exercice 2024-25"}) {
        bareYear.spellings.push_back(readAsValues(fileWithLine(kProbe, 0, heading), kValues));
    }
    // A year alone is an amount: read as one or refused, never passed over.
    Spelling bareAlone = refusedAt(fileWithLine(kProbe, 0, "2024"), 1, "", "");
    bareAlone.values = kValues;
    bareAlone.values.insert(bareAlone.values.begin(), 2024.0);
    bareYear.spellings.push_back(bareAlone);
    // Among whole amounts, or with an amount written as the data lines', refused at its line.
    for (const char* values : {"450\n90\n1200\n60\n", "123.45\n450\n89.9\n"}) {
        for (const char* heading : {"Ledger 2024", "FY 2024"}) {
            bareYear.spellings.push_back(
                refusedAt(std::string(heading) + "\n" + values, 1, "", ""));
        }
    }
    for (const char* line : {"Payments 450.00", "Total 2024.00", "Page 9", "Payments $2024"}) {
        bareYear.spellings.push_back(refusedAt(fileWithLine(kProbe, 0, line), 1, "", ""));
    }
    // Among the amounts a heading is refused at its line, as one.
    for (const char* heading : {"FY 2024", "Payments January 2024"}) {
        bareYear.spellings.push_back(
            refusedAt(fileWithLine(kProbe, 3, heading), 4, heading, "written as a heading is"));
    }
    cells.push_back(bareYear);
    Cell midYear{"a heading holding a year among the items", kFreeForm, {}, ""};
    for (const char* heading : {"FY 2024", "Payments January 2024", "Fiscal year 2023/24"}) {
        midYear.spellings.push_back(
            refusedAt(fileWithLine(kFreeForm, 3, heading), 4, heading, "written as a heading is"));
    }
    cells.push_back(midYear);
    for (const std::string& reader : kAmountReaders) {
        if (reader == kFreeForm) {
            continue;
        }
        Cell cell{"opening balance above the items", reader, {}, ""};
        for (const char* balance : {"Balance b/f 5,000.00", "01/01/2024 Balance b/f 5000.00",
                                    "Opening balance 5000.00"}) {
            Spelling s = refusedAt(fileWithLine(reader, 0, balance), 1, "", "");
            s.values = valuesWith(reader);
            cell.spellings.push_back(s);
        }
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> recordsOverTwoLines() {
    std::vector<Cell> cells;
    const auto split = [](const std::string& second) {
        std::string text;
        for (std::size_t k = 0; k < kAmounts.size(); ++k) {
            text += std::to_string(k + 1) + "\n" + kAmounts[k] + second + "\n";
        }
        return text;
    };
    // Read as records, or refused; never as one amount a line.
    for (const std::string& reader : {kFreeForm, kProbe}) {
        Cell cell{"record over two lines", reader, {}, ""};
        Spelling s = refusedAt(split(""), kAnyLine, "", "");
        s.values = kValues;
        cell.spellings.push_back(s);
        cells.push_back(cell);
    }
    cells.push_back(
        {"record over two lines", kAudited, {refusedAt(split(" 1.00"), kAnyLine, "", "")}, ""});
    cells.push_back({"record over two lines", kColumn2, {readAsValues(split(""), kValues)}, ""});
    // A unit's identifier on one line, its amount and sample size on the next.
    cells.push_back({"record over two lines",
                     kUnits,
                     {refusedAt(split(" 2"), 1, "", "does not hold an identifier"),
                      refusedAt("S1\n123.45\n2\nS2\n67.89\n2\n", 1, "", "")},
                     ""});
    // Three numbers a record: the item number on one line and its two amounts on the next, or the
    // item number and the first amount on one line and the second on the next.
    std::string itemApart;
    std::string secondApart;
    for (std::size_t k = 0; k < kAmounts.size(); ++k) {
        const std::string item = std::to_string(k + 1);
        itemApart += item + "\n" + kAmounts[k] + " " + kAmounts[k] + "\n";
        secondApart += item + "\t" + kAmounts[k] + "\n" + kAmounts[k] + "\n";
    }
    cells.push_back({"record over two lines",
                     kColumn3,
                     {readAsValues(itemApart, valuesWith(kColumn3)),
                      readAsValues(secondApart, valuesWith(kColumn3))},
                     ""});
    // Whole amounts one a line read with a column of item numbers: where item numbers and amounts
    // differ (the item numbers rise and the amounts do not, or the amounts stand out between
    // them), records over lines; where every number rises, the file does not tell which
    // numbers would be items, and it is refused at its first line.
    for (const std::string& reader : {kColumn2, kColumn3}) {
        const bool two = reader == kColumn2;
        Cell cell{"whole amounts one a line read with an item-number column", reader, {}, ""};
        for (const char* rising : {"100\n250\n300\n420\n510\n600\n", "5\n12\n40\n41\n99\n1500\n",
                                   "1\n2\n3\n4\n5\n6\n"}) {
            const std::string first(rising, std::string_view(rising).find('\n'));
            cell.spellings.push_back(refusedAt(rising, 1, first, "which numbers are item numbers"));
        }
        cell.spellings.push_back(two ? readAsValues("1\n100\n2\n250\n3\n300\n", {100, 250, 300})
                                     : readAsValues("1\n100\n100\n2\n250\n250\n3\n300\n300\n",
                                                    {100, 100, 250, 250, 300, 300}));
        cell.spellings.push_back(two ? readAsValues("17\n450\n45\n1200\n103\n80\n", {450, 1200, 80})
                                     : readAsValues("17\n450\n450\n45\n1200\n1200\n103\n80\n80\n",
                                                    {450, 450, 1200, 1200, 80, 80}));
        // Amounts that fall where item numbers would: the record that would take one for its item
        // number is refused, as before.
        cell.spellings.push_back(two ? refusedAt("100\n250\n80\n420\n", 3, "80", "")
                                     : refusedAt("100\n250\n300\n80\n420\n500\n", 4, "80", ""));
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> heldDigits() {
    std::vector<Cell> cells;
    for (const std::string& reader : kAmountReaders) {
        Cell cell{"amount beyond a double's digits", reader, {}, ""};
        for (const char* amount : {"123,456,789,012,345,678.91", "1234567890123456.78",
                                   "98765432109876543.00", "12345678901234567"}) {
            const bool grouped = std::string(amount).find(',') != std::string::npos;
            // Commas separate numbers in the column files too, but an amount grouped in
            // thousands by them is refused as one amount, for its digits.
            if (grouped && reader == kProbe) {
                continue; // commas separate numbers in these files
            }
            // A unit file's fields are of 11 characters at most.
            cell.spellings.push_back(
                reader == kUnits
                    ? refusedAt(fileWith(reader, 5, amount), 6, "", "more than 11 characters")
                    : refusedAt(fileWith(reader, 5, amount), 6, amount, "significant digits"));
        }
        // Fifteen digits are held (where the format's fields hold them).
        if (reader != kUnits) {
            cell.spellings.push_back(readAsValues(fileWith(reader, 5, "1234567890123.45"),
                                                  valuesWith(reader, 5, 1234567890123.45)));
        }
        cells.push_back(cell);
    }
    cells.push_back(
        {"amount beyond a double's digits",
         kUniverse,
         {refusedAt("1 1200 30\n2 12345678901234567890 25\n", 2, "12345678901234567890", "")},
         ""});
    cells.push_back(
        {"amount beyond a double's digits",
         kCounts,
         {refusedAt("1200 30 2\n12345678901234567890 25 0\n", 2, "12345678901234567890", "")},
         ""});
    return cells;
}

std::vector<Cell> probeBlanks() {
    Cell cell{"probe line NULL, N/A or empty", kProbe, {}, ""};
    for (const char* word : {"NULL", "N/A", "n/a", "NA", "#N/A", "null", "None", "nil", "--", "?",
                             "(blank)", "missing"}) {
        cell.spellings.push_back(refusedAt(fileWith(kProbe, 4, word), 5, word, ""));
    }
    // A blank line between values is a line of nothing, as every reader passes it.
    std::string blank = fileWith(kProbe);
    blank.insert(blank.find("88.88"), "\n");
    std::vector<double> values = kValues;
    cell.spellings.push_back(readAsValues(blank, values));
    std::vector<Cell> cells{cell};
    // The same words where an item's amount stands.
    for (const std::string& reader : {kFreeForm, kColumn2}) {
        Cell item{"an item's amount NULL or N/A", reader, {}, ""};
        for (const char* word : {"NULL", "N/A", "#N/A", "None", "nil", "?"}) {
            item.spellings.push_back(refusedAt(fileWith(reader, 4, word), 5, "", ""));
        }
        cells.push_back(item);
    }
    // Where the examined or the audited value stands, or the unit's amount or its sample size.
    for (const std::string& reader : {kAudited, kUnits}) {
        Cell item{"an item's amount NULL or N/A", reader, {}, ""};
        for (const char* word : {"NULL", "N/A", "#N/A", "null", "None", "nil", "--", "(blank)"}) {
            item.spellings.push_back(refusedAt(fileWith(reader, 4, word), 5, word, ""));
            item.spellings.push_back(refusedAt(
                fileChanged(reader,
                            [&](std::size_t k, std::string line) {
                                return k == 4 ? line.substr(0, line.rfind(' ') + 1) + word : line;
                            }),
                5, word, ""));
        }
        cells.push_back(item);
    }
    // Files of numbers only quote the word where the amount stands.
    for (const std::string& reader : {kColumn1, kColumn3, kMultistage}) {
        Cell item{"an item's amount NULL or N/A", reader, {}, ""};
        for (const char* word : {"NULL", "N/A", "#N/A", "null", "n/a", "NA", "NaN", "None", "nil",
                                 "--", "?", "(blank)", "<NA>", "missing", "empty"}) {
            item.spellings.push_back(refusedAt(fileWith(reader, 4, word), 5, word, ""));
        }
        cells.push_back(item);
    }
    return cells;
}

std::vector<Cell> generalFormat() {
    std::vector<Cell> cells;
    const std::pair<const char*, double> general[] = {
        {"450", 450},  {"89.9", 89.9},    {".25", 0.25},     {"3456.", 3456},
        {"1e3", 1000}, {"1.0E+03", 1000}, {"2.5E-01", 0.25}, {"120.5", 120.5}};
    for (const std::string& reader : kAmountReaders) {
        Cell cell{"General-format amounts", reader, {}, ""};
        for (const auto& [written, value] : general) {
            cell.spellings.push_back(
                readAsValues(fileWith(reader, 8, written), valuesWith(reader, 8, value)));
        }
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> coincidentalSums() {
    std::vector<Cell> cells;
    // Rent 1,000.00, 500.00, 500.00, then 2,000.00, then more items.
    const std::vector<std::pair<std::vector<std::string>, std::vector<double>>> runs{
        {{"1000.00", "500.00", "500.00", "2000.00", "750.25", "1234.56", "310.40", "99.99", "45.10",
          "88.20"},
         {1000, 500, 500, 2000, 750.25, 1234.56, 310.40, 99.99, 45.10, 88.20}},
        {{"250.00", "250.00", "500.00", "120.75", "1000.00", "2120.75", "75.50", "310.40", "99.99",
          "12.34"},
         {250, 250, 500, 120.75, 1000, 2120.75, 75.50, 310.40, 99.99, 12.34}},
    };
    for (const std::string& reader :
         {kFreeForm, kProbe, kColumn1, kColumn2, kAudited, kUnits, kColumn3, kMultistage}) {
        Cell cell{"coincidental sum", reader, {}, ""};
        for (const auto& [amounts, values] : runs) {
            std::string text;
            std::vector<double> expected;
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                text += lineOf(reader, k, amounts[k]) + "\n";
                const auto line = valuesOf(reader, values[k]);
                expected.insert(expected.end(), line.begin(), line.end());
            }
            cell.spellings.push_back(readAsValues(text, expected));
        }
        cells.push_back(cell);
    }
    // A sum that its place tells for a totals line, in a file of amounts only: under a rule, or
    // ending the items (the file's end, a blank line or a heading follows it).  The first three
    // amounts, 123.45 + 67.89 + 1234.56, make 1425.90; the first five make 1530.03 (by hand).
    Cell placed{"sum told by its place", kColumn1, {}, ""};
    const auto atFour = [](const std::string& before, const std::string& sum,
                           const std::string& after) {
        return "123.45\n67.89\n1234.56\n" + before + sum + "\n" + after + "15.25\n88.88\n";
    };
    for (const char* rule : {"-------", "========", "  ------", "---- ----", "_____", "~~~~~~~~",
                             "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80"}) {
        placed.spellings.push_back(refusedAt(atFour(std::string(rule) + "\n", "1425.90", ""), 5,
                                             "1425.90", "totals line"));
    }
    // A line of words alone above it that holds a totals word.
    for (const char* word : {"Total", "Subtotal:", "Grand total", "SUM", "Page total EUR"}) {
        placed.spellings.push_back(refusedAt(atFour(std::string(word) + "\n", "1425.90", ""), 5,
                                             "1425.90", "totals line"));
    }
    for (const char* after : {"\n", "\nPayments\n", "Page total\n\n"}) {
        placed.spellings.push_back(
            refusedAt(atFour("", "1425.90", after), 4, "1425.90", "sum of the items before it"));
    }
    // The same sum written otherwise ("1425.9", "1.4259E3") is the same amount.
    placed.spellings.push_back(
        refusedAt(atFour("-----\n", "1425.9", ""), 5, "1425.9", "totals line"));
    placed.spellings.push_back(
        refusedAt(atFour("", "1.4259E3", "\n"), 4, "1.4259E3", "totals line"));
    // At the file's end, with or without its line end, after a blank line or not.
    const std::string five = "123.45\n67.89\n1234.56\n15.25\n88.88\n";
    for (const auto& [end, line] : {std::pair<const char*, std::size_t>{"1530.03\n", 6},
                                    {"1530.03", 6},
                                    {"\n1530.03\n", 7},
                                    {"\n\n1530.03", 8}}) {
        placed.spellings.push_back(refusedAt(five + end, line, "1530.03", "totals line"));
    }
    // A rule or a blank line elsewhere tells nothing of an amount that is no sum, nor does a
    // heading without a totals word above a sum that items follow.
    placed.spellings.push_back(readAsValues(atFour("-------\n", "99.99", "\n"),
                                            {123.45, 67.89, 1234.56, 99.99, 15.25, 88.88}));
    // Under a totals word alone on its line the amount is the total, whatever it is (a misprint,
    // a subtotal of some items), and under a rule the sum of any items it closes, even of two
    // (10, 20, then 30) or of those since the rule before it (99.99 + 15.25 + 88.88 = 204.12).
    placed.spellings.push_back(refusedAt(atFour("Total\n", "99.99", ""), 5, "99.99",
                                         "under the word \"Total\" of line 4"));
    placed.spellings.push_back(
        refusedAt("10\n20\n-----\n30\n", 4, "30", "the sum of the amounts of the lines before it"));
    placed.spellings.push_back(refusedAt(atFour("-------\n", "99.99", "") + "-------\n204.12\n", 9,
                                         "204.12", "since the rule of line 4"));
    for (const char* heading : {"Continued", "Rent and services", "-- continued --"}) {
        placed.spellings.push_back(readAsValues(atFour(std::string(heading) + "\n", "1425.90", ""),
                                                {123.45, 67.89, 1234.56, 1425.90, 15.25, 88.88}));
    }
    // A rule under the heading, above the items, marks none of them.
    placed.spellings.push_back(
        readAsValues("Amount\n------\n1000.00\n500.00\n500.00\n2000.00\n750.25\n",
                     {1000, 500, 500, 2000, 750.25}));
    cells.push_back(placed);
    // Where the items are numbered, a sum numbered on as the next item is a totals line only
    // where it ends the items, in a free-form file as in a column file: 123.45 + 67.89 + 1234.56
    // make 1425.90, and with 15.25 and 88.88, 1530.03 (by hand).  Items after it make it an item,
    // as does an amount equal to the sum of some of the items before it, not all (67.89 + 1234.56 =
    // 1302.45).
    for (const std::string& reader : {kFreeForm, kColumn2, kColumn3}) {
        Cell ending{"sum told by its place", reader, {}, ""};
        const auto numbered = [&](const std::vector<std::string>& amounts, const std::string& after,
                                  const std::string& blank = " ") {
            std::string text;
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                text +=
                    lineOf(reader, k, amounts[k], blank) + (k + 1 < amounts.size() ? "\n" : after);
            }
            return text;
        };
        const auto values = [&](const std::vector<double>& amounts) {
            std::vector<double> all;
            for (const double amount : amounts) {
                const auto line = valuesOf(reader, amount);
                all.insert(all.end(), line.begin(), line.end());
            }
            return all;
        };
        // The sum is quoted as written (a column file of two values quotes both); the free-form
        // reader words the sum its own way.
        const auto quoted = [&](const std::string& sum) { return sum; };
        const auto says = [&](const char* words) {
            return reader == kFreeForm ? "totals line" : words;
        };
        const std::string itemsAfter =
            "\n\n" + lineOf(reader, 4, "15.25") + "\n" + lineOf(reader, 5, "88.88") + "\n";
        for (const std::string& after : std::vector<std::string>{"\n", "", "\n\n", "\n\nPayments\n",
                                                                 "\nPage total\n", itemsAfter}) {
            // With or without its line end.
            ending.spellings.push_back(
                refusedAt(numbered({"123.45", "67.89", "1234.56", "1425.90"}, after), 4,
                          quoted("1425.90"), says("sum of the items before it")));
            // A currency code after every amount, as written on the other lines.
            const auto marked = [&](const std::vector<std::string>& amounts) {
                std::string text;
                for (std::size_t k = 0; k < amounts.size(); ++k) {
                    text += lineOf(reader, k, amounts[k]) + " EUR" +
                            (k + 1 < amounts.size() ? "\n" : after);
                }
                return text;
            };
            ending.spellings.push_back(refusedAt(marked({"123.45", "67.89", "1234.56", "1425.90"}),
                                                 4, quoted("1425.90"),
                                                 says("sum of the items before it")));
        }
        // Trailing zeros dropped, a longer run, another blank between the columns.
        ending.spellings.push_back(
            refusedAt(numbered({"123.45", "67.89", "1234.56", "1425.9"}, "\n"), 4, quoted("1425.9"),
                      "totals line"));
        ending.spellings.push_back(
            refusedAt(numbered({"123.45", "67.89", "1234.56", "15.25", "88.88", "1530.03"}, "\n"),
                      6, quoted("1530.03"), says("no item follows it")));
        ending.spellings.push_back(
            refusedAt(numbered({"123.45", "67.89", "1234.56", "1425.90"}, "\n", "\t"), 4,
                      quoted("1425.90"), "totals line"));
        // Read: more items follow the sum; a sum of some items only; two items and their sum.
        ending.spellings.push_back(readAsValues(
            numbered({"123.45", "67.89", "1234.56", "1425.90", "15.25", "88.88"}, "\n"),
            values({123.45, 67.89, 1234.56, 1425.90, 15.25, 88.88})));
        ending.spellings.push_back(
            readAsValues(numbered({"123.45", "67.89", "1234.56", "1302.45"}, "\n"),
                         values({123.45, 67.89, 1234.56, 1302.45})));
        ending.spellings.push_back(
            readAsValues(numbered({"123.45", "67.89", "1234.56", "15.25", "1425.90"}, "\n"),
                         values({123.45, 67.89, 1234.56, 15.25, 1425.90})));
        ending.spellings.push_back(
            readAsValues(numbered({"10", "20", "30"}, "\n"), values({10, 20, 30})));
        cells.push_back(ending);
    }
    return cells;
}

std::vector<Cell> pages() {
    std::vector<Cell> cells;
    for (const std::string& reader : {kFreeForm, kAudited, kProbe}) {
        Cell cell{"\"Page 2\" alone between items", reader, {}, ""};
        for (const char* page : {"Page 2", "PAGE 2", "page 2"}) {
            cell.spellings.push_back(
                readAsValues(fileWithLine(reader, 6, page), valuesWith(reader)));
        }
        cells.push_back(cell);
        Cell footer{"page footer \"Page 2 of 3\" between items", reader, {}, ""};
        // A page's word of any language and case, the count joined by a word or a slash.
        for (const std::string& page : std::vector<std::string>{
                 "Page 2 of 3", "Page 1 of 4", "PAGE 2 OF 3", "Pg. 2 of 3", "p. 2/3", "Page 2 / 3",
                 "Seite 2 von 3", "S. 2 von 3", "P\xC3\xA1gina 2 de 3", "Pagina 1 di 2",
                 "Strona 2 z 3", "\xD0\xA1\xD1\x82\xD1\x80. 2 \xD0\xB8\xD0\xB7 3", "Sivu: 2/3",
                 "Page" + kNbsp + "2" + kNbsp + "of" + kNbsp + "3", "  Page 2 of 3\t"}) {
            footer.spellings.push_back(
                readAsValues(fileWithLine(reader, 6, page), valuesWith(reader)));
        }
        // A footer under every page, the last one's after the last item.
        footer.spellings.push_back(readAsValues(
            pagedFile(reader, {{4, "Page 1 of 3"}, {8, "Page 2 of 3"}, {12, "Page 3 of 3"}}),
            valuesWith(reader)));
        footer.spellings.push_back(readAsValues(
            pagedFile(reader, {{0, "Seite 1 von 2"}, {6, "Seite 2 von 2"}}), valuesWith(reader)));
        cells.push_back(footer);
        // Amounts that all have three decimals may be whole amounts grouped by points only where
        // some data line holds a whole amount: a page's numbers, or a heading's year, are none.
        const std::vector<std::pair<std::string, double>> threeDecimals{
            {"12.345", 12.345},   {"7.125", 7.125},     {"1.234", 1.234},   {"15.255", 15.255},
            {"88.888", 88.888},   {"301.175", 301.175}, {"45.955", 45.955}, {"12.341", 12.341},
            {"999.999", 999.999}, {"250.755", 250.755}, {"13.131", 13.131}, {"777.777", 777.777}};
        const auto threeDecimalFile =
            [&](const std::vector<std::pair<std::size_t, std::string>>& lines) {
                std::string text;
                for (std::size_t k = 0; k <= threeDecimals.size(); ++k) {
                    for (const auto& [before, line] : lines) {
                        text += before == k ? line + "\n" : "";
                    }
                    text += k < threeDecimals.size()
                                ? lineOf(reader, k, threeDecimals[k].first) + "\n"
                                : "";
                }
                return text;
            };
        std::vector<double> threeDecimalValues;
        for (const auto& [written, value] : threeDecimals) {
            const auto line = valuesOf(reader, value);
            threeDecimalValues.insert(threeDecimalValues.end(), line.begin(), line.end());
        }
        Cell points{"page lines among amounts of three decimals", reader, {}, ""};
        for (const auto& lines : std::vector<std::vector<std::pair<std::size_t, std::string>>>{
                 {{6, "Page 2"}},
                 {{6, "Page 1 of 2"}, {12, "Page 2 of 2"}},
                 {{0, "Seite 1 von 2"}, {6, "Seite 2 von 2"}},
                 {{0, "Payments January 2024"}, {6, "Page 2 of 2"}}}) {
            points.spellings.push_back(readAsValues(threeDecimalFile(lines), threeDecimalValues));
        }
        // A whole amount among them still leaves the points in doubt: refused at the first
        // amount with three decimals.
        points.spellings.push_back(refusedAt(
            threeDecimalFile({{6, "Page 2"}}) + lineOf(reader, 12, "450") + "\n", 1, "12.345", ""));
        cells.push_back(points);
        // A page line out of its place, or without a page's word, is refused at its line.
        const std::string page = "numbers a page among its pages";
        Cell astray{"page footer out of its place", reader, {}, ""};
        astray.spellings.push_back(refusedAt(fileWithLine(reader, 6, "2 of 3"), 7, "2 of 3", page));
        astray.spellings.push_back(refusedAt(fileWithLine(reader, 6, "2/3"), 7, "", ""));
        // The pages after a footer that numbers one before the last are missing.
        astray.spellings.push_back(refusedAt(pagedFile(reader, {{12, "Page 1 of 2"}}), 13,
                                             "Page 1 of 2", "no item follows it"));
        if (reader != kAudited) { // which refuses a line of words as a line without values
            astray.spellings.push_back(
                refusedAt(pagedFile(reader, {{12, "Page 1 of 2"}, {12, "continued overleaf"}}), 13,
                          "Page 1 of 2", "no item follows it"));
            // Past the lines a reader looks ahead at.
            astray.spellings.push_back(
                refusedAt(fileWith(reader) + fileWith(reader) + "Page 1 of 2\ncontinued overleaf\n",
                          25, "Page 1 of 2", "no item follows it"));
        }
        astray.spellings.push_back(
            refusedAt(pagedFile(reader, {{6, "Page 1 of 3"}, {12, "Page 2 of 3"}}), 14,
                      "Page 2 of 3", "no item follows it"));
        // A page skipped, repeated, beyond its count, or of another count.
        for (const auto& [second, line] : {std::pair<std::string, std::size_t>{"Page 3 of 3", 9},
                                           {"Page 1 of 3", 9},
                                           {"Page 2 of 4", 9},
                                           {"Page 4 of 3", 9}}) {
            astray.spellings.push_back(refusedAt(
                pagedFile(reader, {{4, "Page 1 of 3"}, {7, second}}), line, second, page));
        }
        astray.spellings.push_back(
            refusedAt(fileWithLine(reader, 6, "Page 5 of 9"), 7, "Page 5 of 9", page));
        astray.spellings.push_back(
            refusedAt(fileWithLine(reader, 6, "Page 2 of 1"), 7, "Page 2 of 1", page));
        cells.push_back(astray);
        // A totals line before the last page's footer ends the items as the file's end does:
        // 123.45 + 67.89 + 1,234.56 + 15.25 + 88.88 + 301.17 + 45.95 + 12.34 + 999.99 + 250.75 +
        // 13.13 + 777.77 = 3,931.13, added by hand.
        Cell totals{"totals line above the last page's footer", reader, {}, ""};
        totals.spellings.push_back(refusedAt(
            fileWith(reader) + lineOf(reader, 12, "3931.13") + "\nPage 1 of 1\n", 13, "", "sum"));
        cells.push_back(totals);
    }
    // Files of numbers only refuse it at its line.
    for (const std::string& reader : {kColumn1, kColumn2, kColumn3, kUnits}) {
        cells.push_back({"\"Page 2\" alone between items",
                         reader,
                         {refusedAt(fileWithLine(reader, 6, "Page 2"), 7, "", "")},
                         ""});
    }
    return cells;
}

std::vector<Cell> vendors() {
    std::vector<Cell> cells;
    const char* const names[] = {"Acme Ltd",     "3M Company",   "7-Eleven Inc",
                                 "Office Depot", "4Imprint plc", "Studio54 Ltd"};
    for (const std::string& reader : {kFreeForm, kAudited, kUnits}) {
        Cell cell{"vendor names holding digits", reader, {}, ""};
        cell.spellings.push_back(readAsValues(
            fileChanged(reader,
                        [&](std::size_t k, const std::string& line) {
                            // The unit's identifier is the name; an item's name
                            // stands after its item number.
                            const std::size_t blank = line.find(' ');
                            const std::string name = names[k % 6];
                            return reader == kUnits ? name + line.substr(blank)
                                                    : line.substr(0, blank + 1) + name + " " +
                                                          line.substr(blank + 1);
                        }),
            valuesWith(reader)));
        cells.push_back(cell);
    }
    // A probe sample's line holds its value first: a vendor's name after it is a description,
    // passed over whether it holds digits or not (88.88 read in place of the fifth value); a
    // name before the value is a word where the value stands.
    Cell probe{"vendor names holding digits", kProbe, {}, ""};
    for (const char* name : {"Acme Ltd", "Office Depot", "paid in full"}) {
        probe.spellings.push_back(readAsValues(
            fileChanged(kProbe,
                        [&](std::size_t, const std::string& line) { return line + " " + name; }),
            kValues));
    }
    for (const auto& [name, token] : {std::pair<std::string, std::string>{"3M Company", "3M"},
                                      {"7-Eleven Inc", "7-Eleven"},
                                      {"4Imprint plc", "4Imprint"},
                                      {"Studio54 Ltd", "Studio54"},
                                      {"Acme Ltd", "Acme"}}) {
        probe.spellings.push_back(
            readAsValues(fileWith(kProbe, 4, "88.88 " + name), valuesWith(kProbe, 4, 88.88)));
        probe.spellings.push_back(refusedAt(fileWith(kProbe, 4, name + " 88.88"), 5, token,
                                            "where each line of a probe sample starts with its "
                                            "amount"));
    }
    cells.push_back(probe);
    return cells;
}

// A description after a probe sample's value that holds digits: an invoice's number, an order's
// code with dashes, an address, a date, a percentage.  Once a word has begun it, its digits are
// the description's, after a comma too; a number written there as an amount is (decimals, a
// sign, a currency), or a credit mark or a currency before the digits, is refused at its line.
std::vector<Cell> descriptionDigits() {
    const char* const descriptions[] = {"Invoice 2231",     "PO 77-12 Smith",
                                        "Suite 300",        "paid 12/31/2024",
                                        "Ref. INV-0042",    "discount 2% net 30",
                                        "Smith, Suite 300", "Order #5521",
                                        "due 2024-03-31",   "",
                                        "Unit 7 Bldg 3",    "accrual Q3 2024, 7.5% VAT"};
    Cell cell{"descriptions holding digits after the value", kProbe, {}, ""};
    cell.spellings.push_back(readAsValues(fileChanged(kProbe,
                                                      [&](std::size_t k, const std::string& line) {
                                                          const std::string d = descriptions[k];
                                                          return d.empty() ? line : line + " " + d;
                                                      }),
                                          kValues));
    // One line with a description among bare values.
    for (const char* d :
         {"Invoice 2231", "paid 3/14 ref 77", "PO 77-12", "Order 5521, Suite 300"}) {
        cell.spellings.push_back(
            readAsValues(fileWith(kProbe, 4, std::string("88.88 ") + d), kValues));
    }
    // A "General" export: most values have decimals, a few were written whole or shorter.
    std::vector<double> general = kValues;
    general[2] = 450;
    general[5] = 1200;
    general[7] = 89.9;
    cell.spellings.push_back(
        readAsValues(fileChanged(kProbe,
                                 [](std::size_t k, const std::string& line) -> std::string {
                                     return k == 2   ? "450 Invoice 2231"
                                            : k == 5 ? "1,200 Suite 300"
                                            : k == 7 ? "89.9 PO 77-12 Smith"
                                                     : line;
                                 }),
                     general));
    // Where the values are written whole, a whole number after a word may be the value (a bank
    // date before it: "12 Mar 2024 1602"): refused at its line.
    std::string whole;
    for (const char* value :
         {"450", "1200", "90", "3310", "725", "12 Mar 2024 1602", "88", "640"}) {
        whole += std::string(value) + "\n";
    }
    cell.spellings.push_back(
        refusedAt(whole, 6, "12 Mar 2024 1602", "which of them is the amount cannot be told"));
    cell.spellings.push_back(refusedAt("450 Invoice 2231\n1200\n", 1, "", ""));
    // A second amount, a credit mark or a currency where the digits stand: refused at the line.
    for (const auto& [line, token] : {std::pair<std::string, std::string>{"88.88 fee 12.50", ""},
                                      {"88.88 Invoice 2231 12.50", ""},
                                      {"88.88 refund (12.50)", "88.88 refund (12.50)"},
                                      {"88.88 Invoice $12", ""},
                                      {"88.88 Invoice -12", ""},
                                      {"88.88 Invoice 1,234", ""},
                                      {"88.88 CR 2231", ""},
                                      {"88.88 Credit 2231", ""},
                                      {"88.88 USD 2231", ""},
                                      {"88.88 12 Invoice", ""},
                                      {"88.88 Invoice 2231, fee 12.50", ""}}) {
        cell.spellings.push_back(refusedAt(fileWith(kProbe, 4, line), 5, token, ""));
    }
    return {cell};
}

std::vector<Cell> indentation() {
    std::vector<Cell> cells;
    const auto indented = [](const std::string& text) {
        std::string out;
        std::size_t start = 0;
        for (int k = 0; start < text.size(); ++k) {
            const std::size_t end = text.find('\n', start);
            out += (k % 2 == 0 ? "   " : "\t") + text.substr(start, end - start + 1);
            start = end + 1;
        }
        return out;
    };
    for (const std::string& reader : kAmountReaders) {
        Cell cell{"mixed indentation",
                  reader,
                  {readAsValues(indented(fileWith(reader)), valuesWith(reader))},
                  ""};
        // Where Tabs also separate the fields, a Tab that indents is an empty first cell to the
        // free-form readers, which read a Tab-separated line by its cells.
        if (reader != kFreeForm && reader != kAudited) {
            cell.spellings.push_back(
                readAsValues(indented(fileWith(reader, 99, "", "\t")), valuesWith(reader)));
        }
        cells.push_back(cell);
    }
    cells.push_back({"mixed indentation",
                     kUniverse,
                     {readAsValues(indented("1 1200 30\n2 850 25\n3 4000 40\n"),
                                   {1200, 30, 850, 25, 4000, 40})},
                     ""});
    cells.push_back({"mixed indentation",
                     kCounts,
                     {readAsValues(indented("1200 30 2\n850 25 0\n4000 40 5\n"),
                                   {1200, 30, 2, 850, 25, 0, 4000, 40, 5})},
                     ""});
    return cells;
}

std::vector<Cell> multistagePairs() {
    return {{"a pair on two lines in a multistage value file",
             kMultistage,
             {readAsValues("1000 30\n2000\n40\n3000 50\n", {1000, 30, 2000, 40, 3000, 50}),
              readAsValues("1000\n30\n2000\n40\n", {1000, 30, 2000, 40}),
              readAsValues("1000 30 2000\n40\n", {1000, 30, 2000, 40}),
              readAsValues("1234.5\n67.25\n", {1234.5, 67.25}),
              // An estimate grouped by a no-break space, its standard error on the next line.
              readAsValues("1" + kNbsp + "234.56\n10.5\n", {1234.56, 10.5}),
              readAsValues("2\xE2\x80\xAF"
                           "500\n10.5\n1" +
                               kNbsp + "000" + kNbsp + "000\n7\n",
                           {2500, 10.5, 1000000, 7})},
             ""}};
}

std::vector<Cell> noBreakThousands() {
    std::vector<Cell> cells;
    // Amounts of four digits and more grouped by a no-break space, fields split by Tabs.
    const std::vector<std::pair<std::string, double>> grouped{
        {"1" + kNbsp + "234.56", 1234.56},
        {"12" + kNbsp + "500.00", 12500.00},
        {"450.25", 450.25},
        {"1" + kNbsp + "000" + kNbsp + "000.75", 1000000.75},
        {"7" + kNbsp + "080.10", 7080.10},
        {"99.95", 99.95}};
    for (const std::string& reader :
         {kColumn1, kColumn2, kColumn3, kFreeForm, kProbe, kAudited, kUnits, kMultistage}) {
        // The same file with its fields split by `blank`, its no-break spaces made `space`.
        const auto groupedFile = [&](const std::string& blank, const std::string& space) {
            std::string text;
            for (std::size_t k = 0; k < grouped.size(); ++k) {
                std::string amount = grouped[k].first;
                for (std::size_t at = amount.find(kNbsp); at != std::string::npos;
                     at = amount.find(kNbsp, at + space.size())) {
                    amount.replace(at, kNbsp.size(), space);
                }
                text += lineOf(reader, k, amount, blank) + "\n";
            }
            return text;
        };
        std::vector<double> values;
        for (std::size_t k = 0; k < grouped.size(); ++k) {
            const auto line = valuesOf(reader, grouped[k].second);
            values.insert(values.end(), line.begin(), line.end());
        }
        Cell cell{"no-break-space thousands, Tab-separated",
                  reader,
                  {readAsValues(groupedFile("\t", kNbsp), values)},
                  ""};
        // The files of numbers only read the narrow no-break space alike, and fields split by
        // blanks; a no-break space that separates an item number from an amount of three digits
        // before its point separates them still.
        if (reader == kColumn1 || reader == kColumn2 || reader == kColumn3 ||
            reader == kMultistage) {
            cell.spellings.push_back(readAsValues(groupedFile("\t", "\xE2\x80\xAF"), values));
            cell.spellings.push_back(readAsValues(groupedFile(" ", kNbsp), values));
        }
        if (reader == kColumn2) {
            cell.spellings.push_back(readAsValues(fileWith(kColumn2, 99, "", kNbsp), kValues));
            cell.spellings.push_back(
                readAsValues("1" + kNbsp + "250.00\n2" + kNbsp + "999.99\n3" + kNbsp + "500.00\n",
                             {250, 999.99, 500}));
        }
        cells.push_back(cell);
    }
    // A no-break space elsewhere than between digit groups is a space: beside a currency sign it
    // joins the sign to its amount, and before a word it parts the word from the amount.
    const std::string narrow = "\xE2\x80\xAF";
    const std::string thin = "\xE2\x80\x89";
    for (const std::string& reader : {kProbe, kFreeForm}) {
        Cell cell{"no-break spaces in and beside amounts", reader, {}, ""};
        const auto amountAt = [&](std::size_t at, const std::string& amount) {
            return fileWith(reader, at, amount);
        };
        cell.spellings.push_back(readAsValues(amountAt(2, "1" + narrow + "234.56"), kValues));
        cell.spellings.push_back(readAsValues(amountAt(2, "1" + thin + "234.56"), kValues));
        cell.spellings.push_back(
            readAsValues(fileWith(reader, 99, "", kNbsp), valuesWith(reader))); // between fields
        cell.spellings.push_back(
            readAsValues(fileChanged(reader,
                                     [](std::size_t k, std::string line) {
                                         return line.insert(line.find(kAmounts[k]), "$" + kNbsp);
                                     }),
                         kValues));
        cell.spellings.push_back(readAsValues(
            fileChanged(reader, [](std::size_t, std::string line) { return kNbsp + line + kNbsp; }),
            kValues));
        // Before a credit mark or a currency code, the space parts them from the amount: the
        // mark is refused, the code is the file's one currency.
        cell.spellings.push_back(refusedAt(amountAt(4, "88.88" + kNbsp + "CR"), 5, "CR", ""));
        cell.spellings.push_back(readAsValues(amountAt(4, "88.88" + kNbsp + "USD"), kValues));
        // Between digits that are no groups of three it groups nothing.
        cell.spellings.push_back(refusedAt(amountAt(4, "8" + kNbsp + "88.88"), 5, "", ""));
        cell.spellings.push_back(refusedAt(amountAt(4, "88.8" + kNbsp + "8"), 5, "", ""));
        cells.push_back(cell);
    }
    return cells;
}

// A no-break or narrow no-break space between digits that make no thousands group ("12 34.56",
// "88.8 8") is a space inside a number in every file of columns, as in a sample data file: the
// line is refused, the number quoted as written, at the line's start, middle or end; but in a
// file that parts its fields by such spaces, it separates them still.
std::vector<Cell> noBreakSpacesInsideNumbers() {
    std::vector<Cell> cells;
    const std::string narrow = "\xE2\x80\xAF";
    const char* const reason = "a number with a space between its digits";
    // An amount of the twelve (from 0) and where a space goes into it: digits on both sides, and
    // no group of three digits after one to three before it.
    const std::vector<std::pair<std::size_t, std::size_t>> splits{{0, 2}, {0, 1}, {2, 2}, {2, 3},
                                                                  {4, 1}, {4, 4}, {8, 1}, {8, 2}};
    const auto split = [](const std::string& amount, std::size_t at, const std::string& space) {
        return amount.substr(0, at) + space + amount.substr(at);
    };
    for (const std::string& reader : {kColumn1, kColumn2, kColumn3, kMultistage}) {
        Cell cell{"no-break space inside a number", reader, {}, ""};
        for (const std::string& space : {kNbsp, narrow}) {
            for (const auto& [k, at] : splits) {
                const std::string written = split(kAmounts[k], at, space);
                // The amount as the line's first value (its start, or after its item number).
                cell.spellings.push_back(refusedAt(
                    fileChanged(reader,
                                [&, k = k](std::size_t line, std::string text) {
                                    return line == k ? text.replace(text.find(kAmounts[k]),
                                                                    kAmounts[k].size(), written)
                                                     : text;
                                }),
                    k + 1, written, reason));
            }
            // At the line's end: the audited amount, the standard error.
            if (reader == kColumn3 || reader == kMultistage) {
                const std::string last =
                    reader == kColumn3 ? "7" + space + "7.25" : "1" + space + "0.5";
                cell.spellings.push_back(refusedAt(
                    fileChanged(reader,
                                [&](std::size_t line, std::string text) {
                                    return line == 5 ? text.substr(0, text.rfind(' ') + 1) + last
                                                     : text;
                                }),
                    6, last, reason));
            }
            // A file that parts its fields by such spaces reads them as separators.
            if (reader != kColumn1) {
                cell.spellings.push_back(
                    readAsValues(fileWith(reader, 99, "", space), valuesWith(reader)));
            }
        }
        if (reader == kColumn2 || reader == kColumn3) {
            // After the item number that begins a line it parts them, as after a sample data
            // file's label.
            cell.spellings.push_back(
                readAsValues(fileChanged(reader,
                                         [&](std::size_t line, std::string text) {
                                             return line == 3 ? text.replace(1, 1, kNbsp) : text;
                                         }),
                             valuesWith(reader)));
        }
        cells.push_back(cell);
    }
    // Universe files (stratum, universe size, sample size) and count files (universe size, sample
    // size, items with the characteristic): whole numbers, at the start, middle or end of a line.
    for (const std::string& space : {kNbsp, narrow}) {
        cells.push_back({"no-break space inside a number",
                         kUniverse,
                         {refusedAt("1 1250 60\n2 85" + space + "0 25\n3 4000 40\n", 2,
                                    "85" + space + "0", reason),
                          refusedAt("1 1250 60\n2 850 2" + space + "5\n3 4000 40\n", 2,
                                    "2" + space + "5", reason),
                          refusedAt("1 1250 60\n2 850 25\n3" + space + "4000 40\n", 3,
                                    "3" + space + "4000", reason),
                          refusedAt("1 1250 60\n2 850 25\n3 4000" + space + "40\n", 3,
                                    "4000" + space + "40", reason),
                          readAsValues("1" + space + "1250" + space + "60\n2" + space + "850" +
                                           space + "25\n3" + space + "4000" + space + "40\n",
                                       {1250, 60, 850, 25, 4000, 40})},
                         ""});
        cells.push_back({"no-break space inside a number",
                         kCounts,
                         {refusedAt("1200 30 12\n8" + space + "50 25 10\n4000 40 15\n", 2,
                                    "8" + space + "50", reason),
                          refusedAt("1200 30 12\n850 2" + space + "5 10\n4000 40 15\n", 2,
                                    "2" + space + "5", reason),
                          refusedAt("1200 30 12\n850 25 1" + space + "0\n4000 40 15\n", 2,
                                    "1" + space + "0", reason),
                          refusedAt("1200 30 12\n850 25 10\n4000 40" + space + "15\n", 3,
                                    "40" + space + "15", reason),
                          readAsValues("1200" + space + "30" + space + "12\n850" + space + "25" +
                                           space + "10\n4000" + space + "40" + space + "15\n",
                                       {1200, 30, 12, 850, 25, 10, 4000, 40, 15})},
                         ""});
    }
    return cells;
}

std::vector<Cell> decimalCommas() {
    std::vector<Cell> cells;
    const auto commas = [](std::string text) {
        for (char& c : text) {
            c = c == '.' ? ',' : c;
        }
        return text;
    };
    for (const std::string& reader : {kColumn1, kColumn2, kColumn3}) {
        Cell cell{"decimal commas on every line", reader, {}, ""};
        // The first amount is quoted: 123,45, and with a sign, -123,45.
        cell.spellings.push_back(refusedAt(commas(fileWith(reader)), 1, "123,45", "decimal point"));
        cell.spellings.push_back(
            refusedAt(commas(fileWith(reader, 99, "", "\t")), 1, "123,45", "decimal point"));
        cell.spellings.push_back(
            refusedAt(commas(fileChanged(
                          reader, [](std::size_t, std::string line) { return line + " EUR"; })),
                      1, "123,45", "decimal point"));
        cell.spellings.push_back(
            refusedAt(commas(fileWith(reader, 0, "-123.45")), 1, "-123,45", "decimal point"));
        cells.push_back(cell);
    }
    // One value short where an amount is written with a decimal comma ("450,00" alone among
    // "1 123.45", "2 450,00" among "1 123.45 123.45"): parted at its comma the line holds as many
    // numbers as the others, and it is refused at its line on the first line, the last, exactly
    // half of them (every other, the first at line 2) and one alone.
    for (const std::string& reader : {kFreeForm, kColumn2, kAudited, kColumn3}) {
        Cell cell{"a decimal comma one value short", reader, {}, ""};
        const bool items = reader == kAudited || reader == kColumn3;
        const auto shortAt = [&](const std::function<bool(std::size_t)>& at) {
            return fileChanged(reader, [&](std::size_t k, std::string line) {
                return !at(k) ? line : (items ? std::to_string(k + 1) + " " : "") + "450,00";
            });
        };
        const std::string why = "decimal point";
        cell.spellings.push_back(
            refusedAt(shortAt([](std::size_t k) { return k == 0; }), 1, "450,00", why));
        cell.spellings.push_back(
            refusedAt(shortAt([](std::size_t k) { return k == 11; }), 12, "450,00", why));
        cell.spellings.push_back(
            refusedAt(shortAt([](std::size_t k) { return k % 2 == 1; }), 2, "450,00", why));
        cell.spellings.push_back(
            refusedAt(shortAt([](std::size_t k) { return k == 7; }), 8, "450,00", why));
        cells.push_back(cell);
    }
    return cells;
}

std::vector<Cell> countFiles() {
    std::vector<Cell> cells;
    cells.push_back(
        {"count file: no-break-space thousands",
         kCounts,
         {readAsValues("1" + kNbsp + "250\t60\t2\n12" + kNbsp + "000\t80\t3\n850\t25\t0\n",
                       {1250, 60, 2, 12000, 80, 3, 850, 25, 0})},
         ""});
    cells.push_back(
        {"count file: no-break-space thousands",
         kUniverse,
         {readAsValues("1\t1" + kNbsp + "250\t60\n2\t12" + kNbsp + "000\t80\n3\t850\t25\n",
                       {1250, 60, 12000, 80, 850, 25})},
         ""});
    cells.push_back({"count file: a negative error count",
                     kCounts,
                     {refusedAt("1250 60 2\n850 25 -2\n4000 40 5\n", 2, "-2", ""),
                      refusedAt("1250 60 2\n850 25 0\n4000 40 -1\n", 3, "-1", "")},
                     ""});
    cells.push_back({"count file: a negative count",
                     kUniverse,
                     {refusedAt("1 1250 60\n2 -850 25\n", 2, "-850", "")},
                     ""});
    cells.push_back({"count file: a leading stratum-number column",
                     kCounts,
                     {refusedAt("1 1250 60 2\n2 850 25 0\n3 4000 40 5\n", 1, "", ""),
                      refusedAt("1\t1250\t60\t2\n2\t850\t25\t0\n", 1, "", "")},
                     ""});
    cells.push_back({"count file: \"1.250\"",
                     kCounts,
                     {refusedAt("1.250 60 2\n850 25 0\n", 1, "1.250", ""),
                      refusedAt("1250 60 2\n2.500 25 0\n", 2, "2.500", ""),
                      readAsValues("1250 60 2\n850 25 1.0\n", {1250, 60, 2, 850, 25, 1})},
                     ""});
    cells.push_back({"count file: \"1.250\"",
                     kUniverse,
                     {refusedAt("1 1.250 60\n2 850 25\n", 1, "1.250", ""),
                      readAsValues("1 1250 60\n2 850 25.0\n", {1250, 60, 850, 25})},
                     ""});
    return cells;
}

std::vector<Cell> extraAuditedValue() {
    Cell cell{"examined and audited: a line with an extra value", kAudited, {}, ""};
    for (const char* extra : {"12.00", "0", "88.88", "-5.25"}) {
        const std::string amount = std::string("88.88 80.00 ") + extra;
        Spelling s = refusedAt(fileWith(kAudited, 4, amount), 5, extra,
                               "There is a value missing in line 5");
        cell.spellings.push_back(s);
    }
    return {cell};
}

// A Tab-separated line whose item number's cell is empty, its amounts in their columns: the
// first number of a line is its item number, so the line is refused at itself as one whose item
// number is missing; a file whose every line lacks it gives its first number as the item number.
std::vector<Cell> missingItemNumbers() {
    std::vector<Cell> cells;
    // (With one kind of value such a line is read as an item: its item number is set aside.)
    for (const std::string& reader : {kAudited}) {
        Cell cell{"Tab line without its item number", reader, {}, ""};
        const std::string amounts = reader == kAudited ? "\t88.88\t80.00" : "\t88.88";
        for (const std::string cell1 : {"", "N/A", "n.a."}) {
            std::string text;
            for (std::size_t k = 0; k < kAmounts.size(); ++k) {
                text += (k == 4 ? cell1 + amounts : lineOf(reader, k, kAmounts[k], "\t")) + "\n";
            }
            cell.spellings.push_back(refusedAt(text, 5, cell1, "item number is missing"));
        }
        cells.push_back(cell);
    }
    Cell every{"Tab lines all without their item numbers", kAudited, {}, ""};
    std::string none;
    for (const std::string& amount : kAmounts) {
        none += "\t" + amount + "\t" + amount + "\n";
    }
    every.spellings.push_back(refusedAt(none, 1, "", "There is a value missing in line 1"));
    cells.push_back(every);
    return cells;
}

std::vector<Cell> allCells() {
    std::vector<Cell> all;
    for (const auto& family :
         {creditMarks(), currencies(), balances(), recordsOverTwoLines(), heldDigits(),
          probeBlanks(), generalFormat(), coincidentalSums(), pages(), vendors(),
          descriptionDigits(), indentation(), multistagePairs(), noBreakThousands(),
          noBreakSpacesInsideNumbers(), decimalCommas(), countFiles(), extraAuditedValue(),
          missingItemNumbers()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

// Whether the outcome is what the spelling states; where not, what differs.
std::string unmet(const Spelling& s, const Outcome& got) {
    const bool mayRead = !s.values.empty() || s.line == 0;
    if (got.error.empty()) {
        if (!mayRead) {
            return "read, where it must be refused at line " + std::to_string(s.line);
        }
        if (got.values != s.values) {
            std::string read = "read as other values:";
            for (double v : got.values) {
                read += " " + std::to_string(v);
            }
            return read;
        }
        return "";
    }
    if (s.line == 0) {
        return "refused, where it must read";
    }
    std::string wrong;
    const std::string line = std::to_string(s.line);
    if (s.line == kAnyLine ? got.error.find("ine ") == std::string::npos
                           : got.error.find("Line " + line + " ") == std::string::npos &&
                                 got.error.find("Line " + line + ",") == std::string::npos &&
                                 got.error.find("line " + line + " ") == std::string::npos) {
        wrong += "not at its line; ";
    }
    if (!s.token.empty() && got.error.find("\"" + s.token) == std::string::npos) {
        wrong += "does not quote \"" + s.token + "\"; ";
    }
    if (!s.reason.empty() && got.error.find(s.reason) == std::string::npos) {
        wrong += "does not say \"" + s.reason + "\"; ";
    }
    return wrong;
}

// The text on one line, its line ends and Tabs shown.
std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return out;
}

class ClassOutcomes : public ::testing::TestWithParam<Cell> {};

TEST_P(ClassOutcomes, EachSpellingIsReadAsMeantOrRefusedAtItsLine) {
    const Cell& cell = GetParam();
    std::string failures;
    for (const Spelling& s : cell.spellings) {
        const Outcome got = readAs(cell.reader, s.text);
        const std::string wrong = unmet(s, got);
        if (!wrong.empty()) {
            failures +=
                "\n--- " + wrong + "\n    file: " + shown(s.text) + "\n    got: " + got.error;
        }
    }
    if (!cell.leftover.empty()) {
        GTEST_SKIP() << cell.leftover << (failures.empty() ? "\n(now met)" : failures);
    }
    if (!failures.empty()) {
        ADD_FAILURE() << cell.klass << " / " << cell.reader << failures;
    }
}

std::string nameOf(const ::testing::TestParamInfo<Cell>& info) {
    std::string name;
    bool upper = true;
    for (char c : info.param.klass + " " + info.param.reader) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum) {
            name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        upper = !alnum;
    }
    return name + "_" + std::to_string(info.index);
}

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.klass << " / " << cell.reader;
}

INSTANTIATE_TEST_SUITE_P(EveryClassEveryReader, ClassOutcomes, ::testing::ValuesIn(allCells()),
                         nameOf);

// The universe file as the forms read it, from its file: a size is named with its line and quoted
// as written, which the reader finds again in the file (the value read prints "1.250" as 1.25).
TEST(ClassOutcomesFiles, AUniverseFileOnDiskNamesASizeWithItsLineAsWritten) {
    const struct {
        const char* text;
        std::string refusal;
    } cases[] = {
        {"1 1.250 60\n2 850 25\n",
         "The program had trouble reading your universe file.  The record for stratum 1 is "
         "missing or does not hold three whole numbers.  Line 1 holds \"1.250\", which is not a "
         "whole number."},
        {"1 1250 60\n\n2 850 12.50\n",
         "The program had trouble reading your universe file.  The record for stratum 2 is "
         "missing or does not hold three whole numbers.  Line 3 holds \"12.50\", which is not a "
         "whole number."},
        {"1 1250 60\n2 -850 25\n",
         "There is a problem in the universe file for stratum 2. The universe size must not be "
         "less than the sample size.  Line 2 holds \"-850\", a negative count; a count is 0 or "
         "more."},
        {"1 1250 60\n2 850 -25\n",
         "There is a problem in the universe file for stratum 2. The sample size must be "
         "positive.  Line 2 holds \"-25\", a negative count; a count is 0 or more."},
    };
    test_support::TemporaryFolder folder;
    for (const auto& c : cases) {
        const std::string path = folder.file("universe.txt");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        const auto fromDisk = datasources::readUniverseFileAt(
            path, 2, datasources::UniverseRules::strata(), datasources::kCannotOpenUniverseFile);
        ASSERT_FALSE(fromDisk) << c.text;
        EXPECT_EQ(fromDisk.error(), c.refusal) << c.text;
        // The same text in memory gives the same message.
        const auto inMemory =
            datasources::readUniverseFile(c.text, 2, datasources::UniverseRules::strata());
        ASSERT_FALSE(inMemory) << c.text;
        EXPECT_EQ(inMemory.error(), c.refusal) << c.text;
    }
}

} // namespace
