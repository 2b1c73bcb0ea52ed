// The rules of a text file's lines that every reader of amounts follows alike: the free-form
// reader (examined values, and examined and audited values), the probe sample and the column file
// of one value, and the column file of an item number and an amount; the heading rules also the
// files of units and of groups.  Each row is one file through each reader that takes it: the
// values it must give (their sum worked by hand in the comment), or the line refused, the token
// quoted as written and words of the reason.  The rows stand at the rules' edges: exactly half of
// the lines, none a majority, the first line and the last.
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_units.h"
#include "appraisal/variable/stratified_cluster/cluster_readers.h"
#include "datasources/free_form_text_reader.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/probe_sample_readers.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/rhc_unit_input.h"
#include "datasources/three_stage_units.h"

#include "support/core/sample_records.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tolvane;

enum class Reader {
    FreeForm,
    FreeFormAlone,
    Audited,
    Probe,
    Column,
    Columns2,
    Values2, // a column file of two values, no item numbers
    Values3, // a column file of an item number and two values
    // The files of units and groups, each line an identifier and its numbers, the amounts of the
    // other readers written as each file holds them (unitFile).
    RhcUnits,            // the RHC selection's units: sub-units, a whole size
    RhcPrimaryUnits,     // the RHC two-stage primary units: M, m, size, group size, units in group
    RhcThreeStageUnits,  // one RHC three-stage primary unit, then its secondary units
    ThreeStagePrimary,   // the three-stage primary-unit file: M, m (counts)
    ThreeStageSecondary, // the three-stage secondary-unit file: M (may keep a fraction), n
    ClusterStrata,       // a stratified cluster file of one stratum: N, n, then m and y a cluster
};

bool isUnitReader(Reader reader) {
    return reader >= Reader::RhcUnits;
}

const char* nameOf(Reader reader) {
    switch (reader) {
    case Reader::FreeForm:
        return "free-form";
    case Reader::FreeFormAlone:
        return "free-form of amounts alone";
    case Reader::Audited:
        return "examined and audited";
    case Reader::Probe:
        return "probe";
    case Reader::Column:
        return "column of one value";
    case Reader::Columns2:
        return "column of item and amount";
    case Reader::Values2:
        return "column of two values";
    case Reader::Values3:
        return "column of item and two values";
    case Reader::RhcUnits:
        return "RHC selection units";
    case Reader::RhcPrimaryUnits:
        return "RHC primary units";
    case Reader::RhcThreeStageUnits:
        return "RHC three-stage units";
    case Reader::ThreeStagePrimary:
        return "three-stage primary units";
    case Reader::ThreeStageSecondary:
        return "three-stage secondary units";
    case Reader::ClusterStrata:
        return "stratified clusters";
    }
    return "";
}

// The sentence a unit or group file's refusal begins with: its reader's own.
std::string openingOf(Reader reader) {
    switch (reader) {
    case Reader::RhcUnits:
        return datasources::kRhcCannotReadInputFile;
    case Reader::RhcPrimaryUnits:
        return datasources::kTroubleReadingPrimaryUnitFile;
    case Reader::RhcThreeStageUnits:
        return appraisal::variable::kRHCUnitFileTrouble;
    case Reader::ThreeStagePrimary:
    case Reader::ThreeStageSecondary:
        return datasources::kCannotOpenInputFile;
    case Reader::ClusterStrata:
        return appraisal::variable::kClusterTroubleReading;
    default:
        return "";
    }
}

// The data lines holding a digit: the units of a unit file.
std::size_t dataLines(const std::string& text) {
    std::size_t count = 0;
    bool digit = false;
    for (const char c : text) {
        digit = digit || (c >= '0' && c <= '9');
        if (c == '\n') {
            count += digit ? 1 : 0;
            digit = false;
        }
    }
    return count;
}

// The message of `read`, or nothing with `figure` of each of the units `of` it gives appended to
// `values`.
template <typename Read, typename Of, typename Figure>
std::optional<std::string> figuresOf(const Read& read, Of of, Figure figure,
                                     std::vector<double>& values) {
    if (!read) {
        return read.error();
    }
    for (const auto& unit : of(*read)) {
        values.push_back(static_cast<double>(figure(unit)));
    }
    return std::nullopt;
}

// Reads a unit or group file, its sizes, universes or values as the amounts.
std::optional<std::string> readUnits(Reader reader, const std::string& text,
                                     std::vector<double>& values) {
    const auto units = static_cast<long>(dataLines(text));
    const auto all = [](const auto& read) -> const auto& {
        return read;
    };
    const auto size = [](const auto& unit) { return unit.size; };
    const auto universe = [](const auto& unit) { return unit.universe; };
    switch (reader) {
    case Reader::RhcUnits:
        return figuresOf(datasources::readRhcUnitText(text), all, size, values);
    case Reader::RhcPrimaryUnits:
        return figuresOf(datasources::readRhcPrimaryUnitText(text, units), all, size, values);
    case Reader::RhcThreeStageUnits:
        return figuresOf(
            appraisal::variable::readRHCUnitText(text, 1),
            [](const auto& design) -> const auto& { return design.at(0).secondaries; }, size,
            values);
    case Reader::ThreeStagePrimary:
    case Reader::ThreeStageSecondary: {
        // The other file: a secondary unit to each primary unit, or one primary unit of them all.
        std::string secondaries;
        for (long k = 1; k <= units; ++k) {
            secondaries += "S" + std::to_string(k) + " 5 2\n";
        }
        if (reader == Reader::ThreeStagePrimary) {
            return figuresOf(
                datasources::readThreeStageUnitFiles(text, secondaries, units, "pu.txt", "su.txt"),
                [](const auto& read) -> const auto& { return read.primary; }, universe, values);
        }
        return figuresOf(
            datasources::readThreeStageUnitFiles("P1 100 " + std::to_string(units) + "\n", text, 1,
                                                 "pu.txt", "su.txt"),
            [](const auto& read) -> const auto& { return read.secondary; }, universe, values);
    }
    case Reader::ClusterStrata:
        return figuresOf(
            appraisal::variable::readClusterText(text, 1),
            [](const auto& sample) -> const auto& { return sample.strata.at(0).clusters; },
            [](const auto& cluster) { return cluster.value; }, values);
    default:
        return "not a unit reader";
    }
}

// `amount` ("120.50") as a whole number of cents ("12050"), where a file holds whole numbers.
std::string cents(const std::string& amount) {
    std::string whole;
    for (const char c : amount) {
        if (c != '.') {
            whole += c;
        }
    }
    return whole;
}

// The amounts as a unit or group file of `reader` writes them, a unit a line: a size, a value
// or a universe; in cents where the file holds whole numbers there.
std::string unitFile(Reader reader, const std::vector<std::string>& amounts) {
    const std::string count = std::to_string(amounts.size());
    std::string text;
    if (reader == Reader::RhcThreeStageUnits) {
        text = "PU1 10 " + count + " 1000 5000 4\n";
    } else if (reader == Reader::ClusterStrata) {
        text = "Stratum 1 100 " + count + "\n";
    }
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string& a = amounts[k];
        switch (reader) {
        case Reader::RhcUnits:
            text += "Unit " + n + " " + std::to_string(2 + k % 3) + " " + cents(a) + "\n";
            break;
        case Reader::RhcPrimaryUnits:
            text += "PU" + n + " 10 2 " + a + " 5000 4\n";
            break;
        case Reader::RhcThreeStageUnits:
            text += "SU" + n + " 10 3 " + a + " 2000 4\n";
            break;
        case Reader::ThreeStagePrimary:
            text += "P" + n + " " + cents(a) + " 1\n";
            break;
        case Reader::ThreeStageSecondary:
            text += "S" + n + " " + a + " 2\n";
            break;
        case Reader::ClusterStrata:
            text += "C" + n + " 5 " + a + "\n";
            break;
        default:
            break;
        }
    }
    return text;
}

struct Outcome {
    std::vector<double> values;
    std::string error;
};

Outcome readAs(Reader reader, const std::string& text) {
    Outcome out;
    if (isUnitReader(reader)) {
        out.error = readUnits(reader, text, out.values).value_or("");
        return out;
    }
    if (reader == Reader::Probe) {
        const auto failure =
            datasources::readProbeText(text, [&](double v) { out.values.push_back(v); });
        if (failure) {
            out.error = failure->message;
        }
        return out;
    }
    test_support::ReadAll all;
    if (reader == Reader::Column || reader == Reader::Columns2) {
        const int width = reader == Reader::Column ? 1 : 2;
        datasources::MultiColumnTextReader columns(text, {width, width, std::nullopt});
        all = test_support::readAllRecords(columns);
    } else if (reader == Reader::Values2 || reader == Reader::Values3) {
        datasources::MultiColumnTextReader columns(
            text, reader == Reader::Values2 ? datasources::ColumnDataLayout{2, 1, 2}
                                            : datasources::ColumnDataLayout{3, 2, 3});
        all = test_support::readAllRecords(columns);
    } else {
        datasources::FreeFormTextReader free(text, reader == Reader::Audited);
        all = test_support::readAllRecords(free);
    }
    out.error = all.error;
    for (const auto& record : all.records) {
        out.values.insert(out.values.end(), record.begin(), record.end());
    }
    return out;
}

struct Row {
    std::string name;
    Reader reader;
    std::string text;
    // Read: the count of values and their sum, worked by hand.
    std::size_t count = 0;
    double sum = 0.0;
    // Refused (line != 0): at this line, quoting `token`, with `reason` among its words.
    std::size_t line = 0;
    std::string token;
    std::string reason;
    // The refusal's opening sentence where it is not its reader's own (openingOf).
    std::string opening;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name << " (" << nameOf(row.reader) << ")";
}

Row reads(std::string name, Reader reader, std::string text, std::size_t count, double sum) {
    return {std::move(name), reader, std::move(text), count, sum, 0, "", "", ""};
}

Row refused(std::string name, Reader reader, std::string text, std::size_t line, std::string token,
            std::string reason) {
    return {std::move(name),   reader, std::move(text), 0, 0.0, line, std::move(token),
            std::move(reason), ""};
}

// The lines of `amounts`, each as `line(k, amount)` writes it (k from 1).
template <typename Line> std::string linesOf(const std::vector<std::string>& amounts, Line line) {
    std::string text;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        text += line(k + 1, amounts[k]) + "\n";
    }
    return text;
}

// A Debit and Credit layout of fixed width: the item number in 4 characters (none where
// `labelled` is false), the debit right-aligned in the next 10, a credit right-aligned in the 12
// after them.
std::string debitCredit(const std::vector<std::string>& amounts, const std::vector<bool>& credit,
                        bool labelled) {
    std::string text;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        std::string line = labelled ? std::to_string(k + 1) : "";
        line.resize(labelled ? 4 : 0, ' ');
        const std::size_t width = credit[k] ? 22 : 10;
        line += std::string(width - amounts[k].size(), ' ') + amounts[k];
        text += line + "\n";
    }
    return text;
}

const std::vector<std::string> kFour{"120.50", "310.25", "45.95", "88.88"};

// The edges every class of line is tried at: a line of the class in place of each 'W' of
// `places`, the line it stands on first.
struct Placing {
    const char* name;
    std::string places;
    std::size_t line;
};
const Placing kPlacings[] = {
    {"on the first line", "W---", 1},
    {"on the last line", "---W", 4},
    {"on exactly half of the lines", "-W-W", 2},
    {"on the one line", "W", 1},
    {"on one line in sixteen", "-------W--------", 8},
};

// The lines of `places`, `line` in place of each 'W' and the amount k00.25 in place of the k-th
// (from 1) of the others.
std::string amountsWith(const std::string& line, const std::string& places) {
    std::string text;
    for (std::size_t k = 0; k < places.size(); ++k) {
        text += places[k] == 'W' ? line : std::to_string(100 * (k + 1)) + ".25";
        text += "\n";
    }
    return text;
}

std::vector<Row> rows() {
    std::vector<Row> all;
    const auto each = [&](std::initializer_list<Reader> readers, const auto& make) {
        for (const Reader reader : readers) {
            all.push_back(make(reader));
        }
    };
    const auto item = [](Reader reader, std::size_t k, const std::string& rest) {
        switch (reader) {
        case Reader::FreeForm:
        case Reader::Columns2:
            return std::to_string(k) + " " + rest;
        case Reader::Audited:
            return std::to_string(k) + " " + rest.substr(0, rest.find(' ')) + " " + rest;
        case Reader::FreeFormAlone:
        case Reader::Probe:
        case Reader::Column:
        default:
            break;
        }
        return rest;
    };
    const auto file = [&](Reader reader, const std::vector<std::string>& lines) {
        if (isUnitReader(reader)) {
            return unitFile(reader, lines);
        }
        return linesOf(
            lines, [&](std::size_t k, const std::string& rest) { return item(reader, k, rest); });
    };
    const auto all4 = {Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::Column};
    // The examined and audited reader gives each amount twice; the files of whole sizes and
    // counts hold the amounts in cents.
    const auto times = [](Reader reader) {
        return reader == Reader::Audited                                           ? 2.0
               : reader == Reader::RhcUnits || reader == Reader::ThreeStagePrimary ? 100.0
                                                                                   : 1.0;
    };

    // ---- One currency a file: a sign or code on every amount, some or none reads alike ----
    // The unit files whose lines hold an amount take it too (a secondary unit's universe, a
    // cluster's value); a cluster file's first line is its stratum's.
    const auto withUnits = {Reader::FreeForm,
                            Reader::Audited,
                            Reader::Probe,
                            Reader::Column,
                            Reader::ThreeStageSecondary,
                            Reader::ClusterStrata};
    // A cluster file's first line is its stratum's, an RHC three-stage file's its primary unit's.
    const auto lineOf = [](Reader reader, std::size_t line) {
        return line +
               (reader == Reader::ClusterStrata || reader == Reader::RhcThreeStageUnits ? 1 : 0);
    };
    // 1,200.00 + 850.50 + 1,005.25 + 15.75 = 3,071.50.
    each(withUnits, [&](Reader r) {
        // A column file's commas part its fields: its amounts are written without them.
        return reads("sign on some amounts", r,
                     r == Reader::Column ? file(r, {"$1200.00", "850.50", "1005.25", "$15.75"})
                                         : file(r, {"$1,200.00", "850.50", "1,005.25", "$15.75"}),
                     4, 3071.50 * times(r));
    });
    // 120.50 - 450.00 + 310.25 + 88.88 = 69.63.
    each(all4, [&](Reader r) {
        return reads("one signed credit among plain amounts", r,
                     file(r, {"120.50", "-$450.00", "310.25", "88.88"}), 4, 69.63 * times(r));
    });
    // 1,234.56 + 120.50 + 310.25 = 1,665.31.
    each(withUnits, [&](Reader r) {
        return reads("euro sign on the first line only", r,
                     file(r, {r == Reader::Column ? "\xE2\x82\xAC"
                                                    "1234.56"
                                                  : "\xE2\x82\xAC"
                                                    "1,234.56",
                              "120.50", "310.25"}),
                     3, 1665.31 * times(r));
    });
    // 450.00 + 312.50 + 125.40 + 98.10 = 986.00; the code on exactly half of the lines.
    each(withUnits, [&](Reader r) {
        return reads("code on half of the lines", r,
                     file(r, {"450.00 EUR", "312.50", "125.40 EUR", "98.10"}), 4,
                     986.00 * times(r));
    });
    // 1,200.00 + 850.50 + 1,005.25 = 3,055.75; "$" on every amount.
    each(withUnits, [&](Reader r) {
        return reads("sign on every amount", r,
                     r == Reader::Column ? file(r, {"$1200.00", "$850.50", "$1005.25"})
                                         : file(r, {"$1,200.00", "$850.50", "$1,005.25"}),
                     3, 3055.75 * times(r));
    });
    {
        // Twelve amounts k.25 (k = 101 ... 112), "$" on some of them: the first half, the last
        // line alone, every other line.  Their sum: 12 x 106.5 + 12 x 0.25 = 1,281.00.
        const auto signedOn = [](const auto& placed) {
            std::vector<std::string> amounts;
            for (std::size_t k = 0; k < 12; ++k) {
                amounts.push_back((placed(k) ? "$" : "") + std::to_string(101 + k) + ".25");
            }
            return amounts;
        };
        const std::pair<const char*, std::vector<std::string>> placings[] = {
            {"sign on the first half of twelve lines",
             signedOn([](std::size_t k) { return k < 6; })},
            {"sign on the last of twelve lines", signedOn([](std::size_t k) { return k == 11; })},
            {"sign on every other line", signedOn([](std::size_t k) { return k % 2 == 1; })},
        };
        for (const auto& [name, amounts] : placings) {
            each(withUnits, [&](Reader r) {
                return reads(name, r, file(r, amounts), 12, 1281.00 * times(r));
            });
        }
        // The same, the last line's sign another: refused at that line, quoting it.
        std::vector<std::string> second = signedOn([](std::size_t k) { return k < 6; });
        second.back() = "\xE2\x82\xAC"
                        "112.25";
        each(withUnits, [&](Reader r) {
            return refused("second currency after a sign on the first half", r, file(r, second),
                           lineOf(r, 12), second.back(), "another currency");
        });
    }
    // A sign at the edges, the other amounts plain: the amounts k00.25, k = 1 ... n, "$" on the
    // k-th where places[k - 1] is 'W'; their sum is 100 x n(n + 1) / 2 + 0.25 n.  A stratum of
    // one cluster has no variance: the cluster file takes two lines at least.
    for (const Placing& p : kPlacings) {
        std::vector<std::string> amounts;
        for (std::size_t k = 1; k <= p.places.size(); ++k) {
            amounts.push_back((p.places[k - 1] == 'W' ? "$" : "") + std::to_string(100 * k) +
                              ".25");
        }
        const double n = static_cast<double>(p.places.size());
        for (const Reader r : withUnits) {
            if (r != Reader::ClusterStrata || amounts.size() > 1) {
                all.push_back(reads(std::string("a dollar sign ") + p.name, r, file(r, amounts),
                                    amounts.size(),
                                    (100.0 * n * (n + 1) / 2 + 0.25 * n) * times(r)));
            }
        }
    }
    // ---- A second currency is refused at the first line that shows it ----
    each(withUnits, [&](Reader r) {
        return refused("four currencies, none a majority", r,
                       file(r, {"450.00 EUR", "312.50 USD", "125.40 GBP", "98.10 CHF"}),
                       lineOf(r, 2), "USD", "another currency");
    });
    each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
        return refused("four currencies before descriptions", r,
                       file(r, {"450.00 EUR Office rent", "312.50 USD Hotel stay",
                                "125.40 GBP Travel", "98.10 CHF Taxi fares"}),
                       2, "USD", "another currency");
    });
    // The file's currency is named as its line wrote it, a sign before the amount, after it, or a
    // sign joined to a lone amount on the first line and a code after the second.
    each(withUnits, [&](Reader r) {
        return refused("a euro sign, then dollars", r,
                       file(r, {"\xE2\x82\xAC"
                                "120.50",
                                "$310.25", "$45.95"}),
                       lineOf(r, 2), "$310.25",
                       "another currency than the \"\xE2\x82\xAC\" of line " +
                           std::to_string(lineOf(r, 1)));
    });
    each(withUnits, [&](Reader r) {
        return refused("a euro sign after the amount, then a dollar sign", r,
                       file(r, {"120.50\xE2\x82\xAC", "310.25$"}), lineOf(r, 2), "310.25$",
                       "another currency than the \"\xE2\x82\xAC\" of line " +
                           std::to_string(lineOf(r, 1)));
    });
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe, Reader::Column,
          Reader::ThreeStageSecondary, Reader::ClusterStrata},
         [&](Reader r) {
             return refused("a dollar sign on the first line, a code after the second", r,
                            file(r, {"$120.50", "310.25 EUR", "45.95"}), lineOf(r, 2), "EUR",
                            "another currency than the \"$\" of line " +
                                std::to_string(lineOf(r, 1)));
         });
    {
        // Two currencies in turn over twenty lines.
        std::vector<std::string> turns;
        for (std::size_t k = 0; k < 20; ++k) {
            turns.push_back(std::to_string(100 + k) + ".25 " + (k % 2 == 0 ? "USD" : "EUR") +
                            " Supplies");
        }
        each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
            return refused("two currencies in turn", r, file(r, turns), 2, "EUR",
                           "another currency");
        });
        // Twelve amounts in euros, the last in dollars: refused at the last line.
        std::vector<std::string> last(12, "\xE2\x82\xAC"
                                          "10.25");
        last.back() = "$10.25";
        each(withUnits, [&](Reader r) {
            return refused("second currency on the last line", r, file(r, last), lineOf(r, 12),
                           "$10.25", "another currency");
        });
    }
    // ---- A currency's code in small letters alone beside the amount is a code, as in capitals,
    // also between the numbers of a unit file ----
    // 120.50 + 310.25 + 45.95 = 476.70.
    const auto withAllUnits = {Reader::FreeForm,
                               Reader::Audited,
                               Reader::Probe,
                               Reader::Column,
                               Reader::ThreeStageSecondary,
                               Reader::ClusterStrata,
                               Reader::RhcPrimaryUnits,
                               Reader::RhcThreeStageUnits};
    each(withAllUnits, [&](Reader r) {
        return reads("code in small letters on every amount", r,
                     file(r, {"120.50 usd", "310.25 usd", "45.95 usd"}), 3, 476.70 * times(r));
    });
    each(withAllUnits, [&](Reader r) {
        return reads("one code in small letters and in capitals", r,
                     file(r, {"120.50 usd", "310.25 USD", "45.95 Usd"}), 3, 476.70 * times(r));
    });
    // 450.00 + 312.50 + 125.40 + 98.10 = 986.00; the code on exactly half of the lines.
    each(withAllUnits, [&](Reader r) {
        return reads("code in small letters on half of the lines", r,
                     file(r, {"450.00 eur", "312.50", "125.40 eur", "98.10"}), 4,
                     986.00 * times(r));
    });
    each(withAllUnits, [&](Reader r) {
        return refused("two codes in small letters", r,
                       file(r, {"120.50 usd", "310.25 eur", "45.95 usd"}), lineOf(r, 2), "eur",
                       "another currency");
    });
    each(withAllUnits, [&](Reader r) {
        return refused("a code in small letters after one in capitals", r,
                       file(r, {"120.50 USD", "310.25 USD", "45.95 eur"}), lineOf(r, 3), "eur",
                       "another currency");
    });
    {
        std::vector<std::string> sixteen;
        for (std::size_t k = 0; k < 16; ++k) {
            sixteen.push_back(std::to_string(100 + k) + ".25 " + (k == 15 ? "gbp" : "usd"));
        }
        each(withAllUnits, [&](Reader r) {
            return refused("another code in small letters on the last of sixteen lines", r,
                           file(r, sixteen), lineOf(r, 16), "gbp", "another currency");
        });
    }
    // Before the amount, alone: 45.00 + 120.50 + 10.00 = 175.50; another there is refused.
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("code in small letters before every amount", r,
                     file(r, {"eur 45.00", "eur 120.50", "eur 10.00"}), 3, 175.50);
    });
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return refused("two codes in small letters before the amounts", r,
                       file(r, {"eur 45.00", "usd 120.50", "eur 10.00"}), 2, "usd",
                       "another currency");
    });
    // A code's letters among the words of a description are words: 120.50 + 310.25 = 430.75.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
        return reads("a code's letters among the words of descriptions", r,
                     file(r, {"120.50 all items", "310.25 top shelf"}), 2, 430.75 * times(r));
    });
    // ---- A Debit and Credit column of fixed width ----
    for (const Reader reader :
         {Reader::FreeForm, Reader::Columns2, Reader::Probe, Reader::Column}) {
        const bool labelled = reader == Reader::FreeForm || reader == Reader::Columns2;
        // Exactly half of the lines are credits.
        all.push_back(refused("credits on exactly half of the lines", reader,
                              debitCredit(kFour, {false, true, false, true}, labelled), 2, "310.25",
                              "another column"));
        // One line in sixteen, the last.
        std::vector<std::string> sixteen;
        std::vector<bool> credits(16, false);
        for (std::size_t k = 0; k < 16; ++k) {
            sixteen.push_back(std::to_string(10 + k) + ".25");
        }
        credits.back() = true;
        all.push_back(refused("a credit on the last of sixteen lines", reader,
                              debitCredit(sixteen, credits, labelled), 16, "25.25",
                              "another column"));
        // A credit on the first line alone: the first line differs from the lines after it, in
        // whose column the debits end.  Credits on the first two lines: the third line differs.
        const std::string debitsEnd = labelled ? "14" : "10";
        const std::string creditsEnd = labelled ? "26" : "22";
        all.push_back(refused("a credit on the first line alone", reader,
                              debitCredit(kFour, {true, false, false, false}, labelled), 1,
                              "120.50", "amounts, which end at character " + debitsEnd + " "));
        all.push_back(refused("credits on the first two lines", reader,
                              debitCredit(kFour, {true, true, false, false}, labelled), 3, "45.95",
                              "amounts, which end at character " + creditsEnd + " "));
        // Debits alone, right-aligned: 120.50 + 310.25 + 45.95 + 88.88 = 565.58.
        all.push_back(reads("debits alone in their column", reader,
                            debitCredit(kFour, {false, false, false, false}, labelled), 4, 565.58));
    }
    // A probe sample names the value's row as well: the first.
    all.push_back(refused("a credit on the first line alone, its row", Reader::Probe,
                          debitCredit(kFour, {true, false, false, false}, false), 1, "120.50",
                          "in row 1.  Line 1 holds its amount"));
    // A ragged file of one blank between its numbers is no column: 120.50 + 1,310.25 + 45.95.
    all.push_back(
        reads("ragged amounts", Reader::FreeForm, "1 120.50\n2 1310.25\n10 45.95\n", 3, 1476.70));
    // ---- Every data line holds what the first holds, or the first line that differs is refused
    // (no share of the lines decides it) ----
    {
        // Amounts k x 100.00, "H" (a credit mark of some ledgers) after the amounts of the lines
        // marked 'H' in `marks`.
        const auto marked = [&](Reader r, const std::string& marks) {
            std::vector<std::string> lines;
            for (std::size_t k = 0; k < marks.size(); ++k) {
                lines.push_back(std::to_string(100 * (k + 1)) + ".00" +
                                (marks[k] == 'H' ? " H" : ""));
            }
            return file(r, lines);
        };
        const auto oneIn = [](std::size_t count, std::size_t at) {
            std::string marks(count, '-');
            marks[at - 1] = 'H';
            return marks;
        };
        const struct {
            const char* name;
            std::string marks;
            std::size_t line; // the line refused
        } placings[] = {
            {"a mark on the last two thirds", "--HHHH", 3},
            {"a mark on the first third", "HH----", 3},
            {"a mark on exactly the second half", "---HHH", 4},
            {"a mark on exactly the first half", "HHH---", 4},
            {"a mark on the first line alone", "H-----", 1},
            {"a mark on every other line", "-H-H-H-H", 2},
            {"a mark on every other line from the first", "H-H-H-H-", 2},
            {"a mark on one line in sixteen", oneIn(16, 8), 8},
            {"a mark on the last of sixteen lines", oneIn(16, 16), 16},
            {"a mark on line 18 of twenty", oneIn(20, 18), 18},
        };
        for (const auto& placing : placings) {
            each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
                return refused(placing.name, r, marked(r, placing.marks), placing.line, "H",
                               " after its amount, where the data lines hold ");
            });
        }
    }
    // Two item numbers and amounts, then four lines with a quantity after the amount: the third
    // line is the first that differs, though most lines hold three numbers.
    each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
        return refused("a third number on the last two thirds", r,
                       "1 100.00\n2 200.00\n3 300.00 7\n4 400.00 8\n5 500.00 9\n6 600.00 1\n", 3,
                       r == Reader::FreeForm ? "3 300.00 7" : "7", "3 numbers");
    });
    // Tab-separated Debit and Credit columns, two debits above four credits: the first credit.
    for (const char* heading : {"", "Item\tDebit\tCredit\n"}) {
        each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
            return refused(std::string("credits in a Tab column on most lines") +
                               (*heading != '\0' ? " under a heading" : ""),
                           r,
                           std::string(heading) +
                               "1\t100.00\t\n2\t200.00\t\n3\t\t300.00\n4\t\t400.00\n"
                               "5\t\t500.00\n6\t\t600.00\n",
                           *heading != '\0' ? 4 : 3, "300.00", "column");
        });
    }
    // Plain files read: one line alone (450.00), and one under a heading with a year.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::Columns2}, [&](Reader r) {
        return reads("one line alone", r, file(r, {"450.00"}), 1, 450.00 * times(r));
    });
    each({Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::Columns2}, [&](Reader r) {
        return reads("one line under a heading with a year", r,
                     "Payments 2024\n" + file(r, {"450.00"}), 1, 450.00 * times(r));
    });
    // Under a heading, the second data line differs from the first and the third: refused at
    // its line, the heading judged by its own rule.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
        return refused("a mark on the second line under a heading", r,
                       "Payments 2024\n" + file(r, {"100.00", "200.00 H", "300.00"}), 3, "H",
                       " after its amount, where the data lines hold ");
    });
    // A Tab file under its heading: 120.50 + 310.25 + 88.88 = 519.63.
    each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
        return reads("a Tab file under its heading", r,
                     "Item\tAmount\n1\t120.50\n2\t310.25\n3\t88.88\n", 3, 519.63);
    });
    // ---- Records over two lines whose item numbers do not run 1, 2, 3 ----
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("records over two lines", r,
                       r == Reader::Column ? "17\n1250.00\n45\n310.25\n203\n45.95\n311\n12.34\n"
                                           : "17\n1,250.00\n45\n310.25\n203\n45.95\n311\n12.34\n",
                       1, "17", "item numbers");
    });
    // Item numbers that run 1, 2, 3, each above its amount.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("records over two lines numbered 1, 2, 3", r,
                       "1\n100.00\n2\n200.00\n3\n300.00\n4\n400.00\n", 1, "1", "item numbers");
    });
    // Item numbers that fall, as in a list sorted from its last item, each above its amount; with
    // Windows line ends and a blank line at the end.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("records over two lines whose item numbers fall", r,
                       "311\r\n1250.00\r\n203\r\n310.25\r\n45\r\n45.95\r\n17\r\n12.34\r\n\r\n", 1,
                       "311", "below the one two lines before it");
    });
    // A probe sample's values parted by commas, an item number before each amount on its line.
    all.push_back(refused("item numbers before amounts parted by commas", Reader::Probe,
                          "1, 250.00\n2, 310.25\n3, 480.10\n", 1, "1",
                          "holds \"1\" and \"250.00\": every other value is a whole number"));
    // Whole amounts between them: no records over two lines.  17 + 1,250 + 45 + 310 + 203 + 45 =
    // 1,870.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("whole numbers between whole numbers", r, "17\n1250\n45\n310\n203\n45\n", 6,
                     1870.0);
    });
    // Five lines tell nothing yet: 1 + 100 + 2 + 200 + 3 = 306.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("five lines in turn", r, "1\n100.00\n2\n200.00\n3\n", 5, 306.0);
    });
    // ---- Item numbers and amounts below 1,000 parted by commas ----
    each({Reader::FreeForm, Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
        return refused("item numbers parted by commas", r,
                       "1,250.00\n2,310.25\n3,480.10\n4,125.00\n", 1, "1,250.00", "item numbers");
    });
    each({Reader::FreeForm, Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
        return refused("item numbers parted by commas under a heading", r,
                       "Item,Amount\n1,100.00\n2,200.00\n", 2, "1,100.00", "item numbers");
    });
    // The same with whole amounts: three lines at the least, or one under a heading parted by
    // commas; the first line refused.
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return refused("item numbers parted by commas from whole amounts", r,
                       "1,250\n2,310\n3,480\n4,125\n", 1, "1,250", "item numbers");
    });
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return refused("item numbers parted by commas from whole amounts, three lines", r,
                       "1,250\r\n2,310\r\n3,480\r\n", 1, "1,250", "item numbers");
    });
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return refused("one whole amount after its item number under a heading", r,
                       "Item,Amount\n1,250\n", 2, "1,250", "item numbers");
    });
    // Two lines tell nothing: 1,250 + 2,310 = 3,560; nor do thousands that break the count:
    // 1,250 + 2,310 + 5,480 = 9,040.
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return reads("two whole amounts whose thousands run 1, 2", r, "1,250\n2,310\n", 2, 3560.0);
    });
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return reads("whole thousands that do not count the lines", r, "1,250\n2,310\n5,480\n", 3,
                     9040.0);
    });
    // Item numbers counting from any start: refused at the first line by every reader (a column
    // file by its own rule of commas, at the same line).
    for (const char* first : {"1", "10", "100"}) {
        const int start = std::stoi(first);
        const auto counted = [&](const std::vector<std::string>& amounts) {
            std::string text;
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                text += std::to_string(start + static_cast<int>(k)) + "," + amounts[k] + "\n";
            }
            return text;
        };
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column},
             [&](Reader r) {
                 return refused(std::string("item numbers from ") + first + " parted by commas", r,
                                counted({"250.00", "310.25", "480.10"}), 1,
                                std::string(first) + ",250.00", "item numbers");
             });
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column},
             [&](Reader r) {
                 return refused(std::string("one item from ") + first + " under a comma heading", r,
                                "Item,Amount\n" + counted({"250.00"}), 2,
                                std::string(first) + ",250.00", "item numbers");
             });
    }
    // One line alone, or a last line that breaks the count, tells nothing: 10,250.00 = 10,250.00;
    // 10,250.00 + 11,310.25 + 13,480.10 = 35,040.35; 10,250.00 + 11,310.25 + 12,480.10 +
    // 14,125.00 = 48,165.35.
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("one amount whose thousands are 10", r, "10,250.00\n", 1, 10250.00);
    });
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("thousands from 10 whose last line breaks the count", r,
                     "10,250.00\n11,310.25\n13,480.10\n", 3, 35040.35);
    });
    each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("thousands from 10 whose fourth line breaks the count", r,
                     "10,250.00\n11,310.25\n12,480.10\n14,125.00\n", 4, 48165.35);
    });
    // ---- What a comma means is one thing for the file: a line whose comma parts two numbers
    // where another's groups thousands, or the other way round, is refused at the later line ----
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return refused("a comma that parts after one that groups", r,
                       "1,250.00\n2, 310.25\n3,480.10\n4,125.00\n", 2,
                       r == Reader::Probe ? "2, 310.25" : "2,", "");
    });
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return refused("a comma that groups after one that parts", r,
                       "1, 250.00\n2,310.25\n3, 480.10\n", 2, "2,310.25", "");
    });
    // A free-form line's comma after a number separates nothing: refused at its token there.
    all.push_back(refused("a comma that groups on the last line after values parted by one",
                          Reader::Probe, "120.50, 310.25\n45.95\n1,250.00\n", 3, "1,250.00", ""));
    all.push_back(refused("a comma after an amount, then one that groups", Reader::FreeFormAlone,
                          "120.50, 310.25\n45.95\n1,250.00\n", 1, "120.50,", "separates nothing"));
    {
        // Fifteen amounts alone, then one grouped, then one parted from a number by a comma.
        std::string text;
        for (std::size_t k = 0; k < 15; ++k) {
            text += std::to_string(100 + k) + ".25\n";
        }
        each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
            return refused("a comma that parts on the last of seventeen lines", r,
                           text + "1,250.00\n17.00, 45.00\n", 17,
                           r == Reader::Probe ? "17.00, 45.00" : "17.00,", "");
        });
    }
    all.push_back(refused("a comma that parts after one that groups, its reason", Reader::Probe,
                          "1,250.00\n2, 310.25\n", 2, "2, 310.25",
                          "whose comma parts two numbers, where the comma of line 1"));
    all.push_back(refused("a comma that groups after one that parts, its reason", Reader::Probe,
                          "120.50, 310.25\n1,250.00\n", 2, "1,250.00",
                          "whose comma groups thousands, where the comma of line 1"));
    // Commas used one way read: 1,250.00 + 2,310.25 + 3,480.10 + 125.00 = 7,165.35 (the fourth
    // line breaks the count of item numbers); values parted by commas, 120.50 + 310.25 + 45.95 +
    // 88.88 = 565.58.
    all.push_back(reads("commas that group on every line", Reader::Probe,
                        "1,250.00\n2,310.25\n3,480.10\n125.00\n", 4, 7165.35));
    all.push_back(reads("commas that part on every line", Reader::Probe,
                        "120.50, 310.25\n45.95, 88.88\n", 4, 565.58));
    // A line without a comma uses none, whatever the lines before it do: a described amount after
    // one that groups, and one after values parted by commas.  1,250.00 + 310.25 + 480.10 =
    // 2,040.35; 120.50 + 310.25 + 45.95 = 476.70.
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("a described amount without a comma after one that groups", r,
                     "1,250.00\n310.25 Taxi\n480.10\n", 3, 2040.35);
    });
    all.push_back(reads("a described amount without a comma after values parted by one",
                        Reader::Probe, "120.50, 310.25\n45.95 Taxi\n", 3, 476.70));
    // A column file parts its numbers by commas: item numbers and amounts, 250 + 310 + 480 + 125 =
    // 1,165.
    all.push_back(reads("item numbers and whole amounts in a column file", Reader::Columns2,
                        "1,250\n2,310\n3,480\n4,125\n", 4, 1165.0));
    // Two lines alone tell nothing: 1,250.00 + 2,310.25 = 3,560.25.
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return reads("two amounts whose thousands run 1, 2", r, "1,250.00\n2,310.25\n", 2, 3560.25);
    });
    // A line whose thousands break the count: 1,250.00 + 2,310.25 + 5,480.10 = 9,040.35.
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return reads("thousands that do not count the lines", r, "1,250.00\n2,310.25\n5,480.10\n",
                     3, 9040.35);
    });
    // ---- A subtotal under a rule or a totals word, with items after it ----
    for (const char* above : {"--------", "Total"}) {
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused(std::string("subtotal under ") + above, r,
                           "100.00\n200.00\n300.00\n" + std::string(above) +
                               "\n600.00\n50.00\n75.00\n",
                           5, "600.00", "sum");
        });
    }
    {
        // The file's lines: `groups` of amounts, a line `marks[g]` after group g (a rule or a
        // totals word), items numbered on across them.
        const auto marked = [&](Reader r, const std::vector<std::vector<std::string>>& groups,
                                const std::vector<std::string>& marks) {
            std::string text;
            std::size_t k = 0;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                for (const std::string& amount : groups[g]) {
                    text += item(r, ++k, amount) + "\n";
                }
                if (g < marks.size()) {
                    text += marks[g] + "\n";
                }
            }
            return text;
        };
        const auto six = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                          Reader::Probe,    Reader::Column,        Reader::Columns2};
        // Under a totals word alone on its line the amount is the total, whatever it is: here
        // not the 600.00 above it.
        for (const auto& [word, quoted] :
             std::vector<std::pair<std::string, std::string>>{{"Total", "Total"},
                                                              {"Subtotal", "Subtotal"},
                                                              {"Sub-total:", "Sub-total:"},
                                                              {"Page total", "total"}}) {
            each(six, [&](Reader r) {
                return refused(
                    "a totals word alone above an amount not the sum: " + word, r,
                    marked(r, {{"100.00", "200.00", "300.00"}, {"250.00", "50.00"}}, {word}), 5,
                    "250.00", "under the word \"" + quoted + "\" of line 4");
            });
        }
        // 50.00 + 75.00 = 125.00, the items since the rule of line 4, with items after it.
        each(six, [&](Reader r) {
            return refused(
                "a subtotal since the last rule", r,
                marked(r, {{"100.00", "200.00", "300.00"}, {"50.00", "75.00"}, {"125.00", "10.00"}},
                       {"--------", "--------"}),
                8, "125.00", "since the rule of line 4");
        });
        // Exactly half of the lines before the last rule: 10.25 + 20.50 + 30.75 + 40.00 = 101.50.
        each(six, [&](Reader r) {
            return refused("a subtotal of the second half", r,
                           marked(r,
                                  {{"1.25", "2.50", "3.75", "4.00"},
                                   {"10.25", "20.50", "30.75", "40.00"},
                                   {"101.50"}},
                                  {"----", "----"}),
                           11, "101.50", "since the rule of line 5");
        });
        // A rule drawn under one item: the amount under it that repeats the item is its
        // subtotal, which read as an item would count 12.50 twice.
        each(six, [&](Reader r) {
            return refused("a subtotal of the first line alone", r,
                           marked(r, {{"12.50"}, {"12.50", "30.00"}}, {"----"}), 3, "12.50",
                           "the sum of the amounts of the lines before it");
        });
        // Credits that cancel the debits since the rule: a zero under the next rule sums nothing,
        // as sums of zero tell nothing, and is an item.  100 + 50 - 50 + 0 + 20 = 120; on the last
        // line, 100 (each amount twice where examined and audited).
        each(six, [&](Reader r) {
            return reads("a zero under a rule, the items since the rule before cancelling", r,
                         marked(r, {{"100.00"}, {"50.00", "-50.00"}, {"0.00", "20.00"}},
                                {"--------", "--------"}),
                         5, 120.0 * times(r));
        });
        each(six, [&](Reader r) {
            return reads(
                "a zero under a rule as the last line, the items since the rule cancelling", r,
                marked(r, {{"100.00"}, {"50.00", "-50.00"}, {"0.00"}}, {"--------", "--------"}), 4,
                100.0 * times(r));
        });
        // One line in sixteen under a rule: 101.25 ... 115.25 sum to 1,623.75.
        std::vector<std::string> fifteen;
        for (std::size_t k = 0; k < 15; ++k) {
            fifteen.push_back(std::to_string(101 + k) + ".25");
        }
        each(six, [&](Reader r) {
            return refused("the sum of fifteen lines under a rule, as the last line", r,
                           marked(r, {fifteen, {"1623.75"}}, {"--------"}), 17, "1623.75",
                           "the sum of the");
        });
        // The same with a sixteenth item that is no sum: 1,623.75 + 116.25 = 1,740.00.
        each(six, [&](Reader r) {
            return reads("an item under a rule, not the sum", r,
                         marked(r, {fifteen, {"116.25"}}, {"--------"}), 16, 1740.00 * times(r));
        });
        // Two equal amounts without a rule are two items: 50.00 + 50.00.
        each(six, [&](Reader r) {
            return reads("two equal amounts", r, marked(r, {{"50.00", "50.00"}}, {}), 2,
                         100.00 * times(r));
        });
        // A rule at the top, a rule as the last line, a totals word at the top: nothing above
        // or under them to total.  100 + 200 + 300 = 600.
        each(six, [&](Reader r) {
            return reads("a rule as the last line", r,
                         marked(r, {{"100.00", "200.00", "300.00"}}, {"--------"}), 3,
                         600.00 * times(r));
        });
        each(six, [&](Reader r) {
            return reads("a rule at the top", r,
                         "--------\n" + marked(r, {{"100.00", "200.00", "300.00"}}, {}), 3,
                         600.00 * times(r));
        });
        // The same with a code after each amount (a line read in its pieces): 100 + 200 + 300.
        const auto coded = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column};
        each(coded, [&](Reader r) {
            return refused(
                "a totals word alone above an amount not the sum, a code after each", r,
                marked(r, {{"100.00 EUR", "200.00 EUR", "300.00 EUR"}, {"250.00 EUR", "50.00 EUR"}},
                       {"Total"}),
                5, "250.00", "under the word \"Total\" of line 4");
        });
        each(coded, [&](Reader r) {
            return reads("a totals word alone at the top, a code after each amount", r,
                         "Total\n" + marked(r, {{"100.00 EUR", "200.00 EUR", "300.00 EUR"}}, {}), 3,
                         600.00);
        });
        each(six, [&](Reader r) {
            return reads("a totals word alone at the top", r,
                         "Total\n" + marked(r, {{"100.00", "200.00", "300.00"}}, {}), 3,
                         600.00 * times(r));
        });
    }
    // ---- A totals line is quoted by its totals word, whatever words stand before it ----
    {
        const std::string word = "the word of a totals line";
        const auto every = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                            Reader::Probe,    Reader::Column,        Reader::Columns2};
        // The line as a reader's file writes it: two amounts where a line holds the examined
        // and the audited value.
        const auto totalsLine = [](Reader r, const std::string& words, const std::string& sum) {
            return words + " " + sum + (r == Reader::Audited ? " " + sum : "") + "\n";
        };
        const std::vector<std::string> three{"100.00", "200.00", "300.00"};
        for (const auto& [words, quoted] :
             std::vector<std::pair<std::string, std::string>>{{"Grand total", "total"},
                                                              {"Sub total", "total"},
                                                              {"Page total", "total"},
                                                              {"Page 3 total", "total"},
                                                              {"Total for page 3", "Total"},
                                                              {"Balance total", "total"}}) {
            // The last line, the sum of the items or not.
            each(every, [&](Reader r) {
                return refused("a totals line last: " + words, r,
                               file(r, three) + totalsLine(r, words, "600.00"), 4, quoted, word);
            });
            each(every, [&](Reader r) {
                return refused("a totals line last, not the sum: " + words, r,
                               file(r, three) + totalsLine(r, words, "250.00"), 4, quoted, word);
            });
            // The first line, and a line among the items (the third of five).
            each(every, [&](Reader r) {
                return refused("a totals line first: " + words, r,
                               totalsLine(r, words, "600.00") + file(r, three), 1, quoted, word);
            });
            each(every, [&](Reader r) {
                const std::string items = file(r, {"100.00", "200.00", "300.00", "400.00"});
                const std::size_t half = items.find('\n', items.find('\n') + 1) + 1;
                return refused("a totals line among the items: " + words, r,
                               items.substr(0, half) + totalsLine(r, words, "300.00") +
                                   items.substr(half),
                               3, quoted, word);
            });
            // The one line of the file.
            each({Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
                return refused("a totals line alone: " + words, r, totalsLine(r, words, "600.00"),
                               1, quoted, word);
            });
        }
        // A totals word before the amount on every line: no shape of the file's lines makes it
        // an item's description.
        for (const char* total : {"Total", "Sum"}) {
            const std::string t = std::string(total) + " ";
            each(every, [&](Reader r) {
                const std::string text =
                    r == Reader::Audited ? "1 " + t + "120.50 120.50\n2 " + t + "310.25 310.25\n"
                                         : file(r, {t + "120.50", t + "310.25", t + "45.00"});
                return refused("a totals word before every amount: " + t, r, text, 1, total, word);
            });
        }
        // Beside an amount alone, before it or after it, at the rule's edges.
        const std::pair<const char*, const char*> beside[] = {
            {"Total 120.50", "Total"}, {"Sum 45.00", "Sum"}, {"120.50 Total", "Total"}};
        for (const auto& [written, quoted] : beside) {
            for (const Placing& p : kPlacings) {
                each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                    return refused(std::string("a totals word beside an amount ") + p.name + ", " +
                                       written,
                                   r, amountsWith(written, p.places), p.line, quoted, word);
                });
            }
        }
        // A description that begins with a totals word names a product; words after its
        // amount do not make it a total: 45.00 + 60.00 + 7.50 = 112.50.
        all.push_back(reads("a totals word beginning descriptions, words after the amounts",
                            Reader::FreeFormAlone,
                            "Total care kit 45.00 each\nFirst aid kit 60.00 each\n"
                            "Subtotal pads 7.50 each\n",
                            3, 112.50));
        // Among items that begin with their description, which only the free-form reader
        // takes: "Total" is no description.
        for (const Placing& p : kPlacings) {
            std::string text;
            for (std::size_t k = 0; k < p.places.size(); ++k) {
                text += p.places[k] == 'W' ? std::string("Total")
                                           : std::string(k % 2 == 0 ? "Hotel" : "Taxi");
                text += " " + std::to_string(100 * (k + 1)) + ".25\n";
            }
            all.push_back(refused(std::string("a totals word among descriptions ") + p.name,
                                  Reader::FreeFormAlone, text, p.line, "Total", word));
        }
    }
    // Not under a rule, with items after it: an item equal to the sum by chance.  100 + 200 +
    // 300 + 600 + 50 = 1,250.
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return reads("a sum among items", r, "100.00\n200.00\n300.00\n600.00\n50.00\n", 5, 1250.0);
    });
    // ---- A missing value on a line of its own ----
    for (const char* missing : {"NULL", "N/A"}) {
        each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
            return refused(std::string("a line of ") + missing, r,
                           "120.50\n" + std::string(missing) + "\n88.88\n", 2, missing, "");
        });
    }
    // ---- A word that stands for a missing value, wherever a value stands alone: refused at its
    // line, quoted as written, by every reader; in a heading of several words it is the
    // heading's ----
    {
        const char* const spellings[] = {"None",         "nil",  "--",      "?",
                                         "(blank)",      "<NA>", "missing", "empty",
                                         "\xE2\x80\x94", "NULL", "n/a",     "NaN"};
        const auto alone = {Reader::FreeFormAlone, Reader::Probe, Reader::Column};
        for (const char* word : spellings) {
            for (const auto& p : kPlacings) {
                each(alone, [&](Reader r) {
                    return refused(std::string("a missing value ") + p.name + ", " + word, r,
                                   amountsWith(word, p.places), p.line, word, "");
                });
            }
            // After an item number: the free-form reader quotes the line, which holds too few
            // numbers; the column file the word where its amount stands.
            each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
                return refused(std::string("a missing value after an item number, ") + word, r,
                               std::string("1 120.50\n2 ") + word + "\n3 88.88\n", 2,
                               r == Reader::FreeForm && !std::string(word).starts_with("\xE2") &&
                                       std::string(word) != "NaN"
                                   ? std::string("2 ") + word
                                   : word,
                               "");
            });
            // On the first line, above one item only: the line shows nothing of the items'
            // shape, and is refused as the line that lacks its amount.
            each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
                return refused(std::string("a missing value after the first item number, ") + word,
                               r, std::string("1 ") + word + "\n2 120.50\nTotal\n", 1,
                               r == Reader::FreeForm && !std::string(word).starts_with("\xE2") &&
                                       std::string(word) != "NaN"
                                   ? std::string("1 ") + word
                                   : word,
                               "");
            });
            each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
                return refused(std::string("a missing value in a Tab field, ") + word, r,
                               std::string("1\t120.50\n2\t") + word + "\n3\t88.88\n", 2, word, "");
            });
            // On a line of its own among examined and audited values, and above them.
            all.push_back(refused(
                std::string("a missing item among pairs, ") + word, Reader::Audited,
                std::string("1 120.50 120.50\n") + word + "\n3 88.88 80.00\n", 2, word, ""));
            all.push_back(
                refused(std::string("a missing item above pairs, ") + word, Reader::Audited,
                        std::string(word) + "\n1 120.50 120.50\n2 88.88 80.00\n", 1, word, ""));
            // In the examined or the audited place; a dash before the audited value is its sign
            // set apart.
            const bool dash = std::string(word).starts_with("\xE2");
            all.push_back(
                refused(std::string("a missing examined value, ") + word, Reader::Audited,
                        std::string("1 120.50 120.50\n2 ") + word + " 88.88\n3 88.88 80.00\n", 2,
                        dash ? std::string(word) + " 88.88" : word, ""));
            all.push_back(
                refused(std::string("a missing audited value, ") + word, Reader::Audited,
                        std::string("1 120.50 120.50\n2 88.88 ") + word + "\n3 88.88 80.00\n", 2,
                        word, ""));
        }
        // Headings of words that hold such a word are headings: 120.50 + 310.25 = 430.75.
        for (const char* heading : {"None of the items", "Notes", "Amount (n/a = none)",
                                    "Missing items", "Amounts (none missing)", "Nil return"}) {
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe,
                  Reader::Column},
                 [&](Reader r) {
                     return reads(std::string("a heading that holds a missing value's word, ") +
                                      heading,
                                  r, std::string(heading) + "\n" + file(r, {"120.50", "310.25"}), 2,
                                  430.75 * times(r));
                 });
        }
    }
    // ---- A word that stands for a missing value after an item's description ("Hotel NULL"):
    // refused at its line, quoting the word, by every reader that takes the line; above the first
    // item a line of words is a heading ("Notes: none") unless it holds a mark no heading holds
    // ----
    {
        const char* const marks[] = {"NULL", "N/A", "n.a.", "NaN", "#N/A", "\xE2\x80\x94"};
        const char* const words[] = {"None", "nil", "--", "?", "(blank)", "missing"};
        // Four items, `word` after the description of item `at` (from 1) in place of its amount.
        const auto described = [](const std::string& word, std::size_t at, bool amountsAlone) {
            const char* const names[] = {"Office rent", "Travel", "Hotel", "Taxi"};
            const char* const amounts[] = {"120.50", "45.00", "310.25", "12.00"};
            std::string text;
            for (std::size_t k = 0; k < 4; ++k) {
                text += k + 1 == at    ? std::string(names[k]) + " " + word
                        : amountsAlone ? std::string(amounts[k])
                                       : std::string(names[k]) + " " + amounts[k];
                text += "\n";
            }
            return text;
        };
        // The same items numbered, each with its examined and audited values.
        const auto paired = [](const std::string& word, std::size_t at) {
            const char* const lines[] = {"Office rent 120.50 120.50", "Travel 45.00 45.00",
                                         "Hotel 310.25 310.25", "Taxi 12.00 12.00"};
            std::string text;
            for (std::size_t k = 0; k < 4; ++k) {
                text += std::to_string(k + 1) + " " +
                        (k + 1 == at ? "Hotel " + word : std::string(lines[k])) + "\n";
            }
            return text;
        };
        const auto refuse = [&](const char* word, std::size_t at) {
            // Descriptions before every amount: the free-form reader takes them.
            all.push_back(refused(std::string("a missing value after a description, line ") +
                                      std::to_string(at) + ", " + word,
                                  Reader::FreeFormAlone, described(word, at, false), at, word, ""));
            // Among amounts alone: the free-form reader and the probe.
            each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
                return refused(std::string("a missing value after words among amounts, line ") +
                                   std::to_string(at) + ", " + word,
                               r, described(word, at, true), at, word, "");
            });
            // After an item number and a description, in place of the examined and audited
            // values.
            all.push_back(
                refused(std::string("a missing value after an item's description, line ") +
                            std::to_string(at) + ", " + word,
                        Reader::Audited, paired(word, at), at, word, ""));
        };
        for (const char* mark : marks) {
            for (const std::size_t at : {1, 3, 4}) {
                refuse(mark, at);
            }
        }
        for (const char* word : words) {
            for (const std::size_t at : {2, 4}) {
                refuse(word, at);
            }
        }
        // A file of that one line.
        each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
            return refused("a missing value after a description, the one line", r, "Hotel NULL\n",
                           1, "NULL", "");
        });
        // A heading of words above the items reads, whatever its last word: 120.50 + 45.00 +
        // 310.25 + 12.00 = 487.75.
        for (const char* heading : {"Notes: none", "Description Amount", "Hotel nil"}) {
            all.push_back(reads(std::string("a heading above described items, ") + heading,
                                Reader::FreeFormAlone,
                                std::string(heading) + "\nOffice rent 120.50\nTravel 45.00\n"
                                                       "Hotel 310.25\nTaxi 12.00\n",
                                4, 487.75));
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return reads(std::string("a heading above amounts alone, ") + heading, r,
                             std::string(heading) + "\n120.50\n45.00\n310.25\n12.00\n", 4, 487.75);
            });
        }
    }
    // ---- The same with the amounts' currency beside the word or joined to it ("Hotel $NULL",
    // "Hotel USD N/A", "Taxi \u20AC--"): refused at its line, quoting the word as written; a word
    // of prose there ("\u20AC--") heads the items above the first of them ----
    {
        // Amounts k00.25 a line, "Hotel" and `written` in place of those marked 'W' in `places`;
        // before each amount its description where `described`.
        const auto wordsAt = [](const std::string& written, const std::string& places,
                                bool described) {
            std::string text;
            for (std::size_t k = 0; k < places.size(); ++k) {
                text += places[k] == 'W'
                            ? "Hotel " + written
                            : (described ? "Item " : "") + std::to_string(100 * (k + 1)) + ".25";
                text += "\n";
            }
            return text;
        };
        // The same, each item numbered with its examined and audited values.
        const auto pairsAt = [](const std::string& written, const std::string& places) {
            std::string text;
            for (std::size_t k = 0; k < places.size(); ++k) {
                const std::string amount = std::to_string(100 * (k + 1)) + ".25";
                text += std::to_string(k + 1) + " " +
                        (places[k] == 'W' ? "Hotel " + written : amount + " " + amount) + "\n";
            }
            return text;
        };
        const struct {
            std::string written;
            std::string token;
            bool mark; // a mark, refused above the first item too
        } spellings[] = {
            {"$NULL", "$NULL", true},
            {"USD N/A", "N/A", true},
            {"NULL USD", "NULL", true},
            {"N/A\xE2\x82\xAC", "N/A\xE2\x82\xAC", true},
            {"\xE2\x82\xAC--", "\xE2\x82\xAC--", false},
            {"$ nil", "nil", false},
            {"nil EUR", "nil", false},
        };
        for (const auto& w : spellings) {
            for (const auto& p : kPlacings) {
                const std::string name =
                    "a missing value with its currency " + std::string(p.name) + ", " + w.written;
                if (p.line == 1 && !w.mark) {
                    // Above the first item: a heading of words.  100.25 + 200.25 + 300.25 =
                    // 600.75 under it.
                    if (p.places.size() > 1) {
                        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                            return reads(name, r, wordsAt(w.written, p.places, false), 3,
                                         (200.25 + 300.25 + 400.25));
                        });
                    }
                    continue;
                }
                each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                    return refused(name, r, wordsAt(w.written, p.places, false), p.line, w.token,
                                   "");
                });
                all.push_back(refused(name + ", described", Reader::FreeFormAlone,
                                      wordsAt(w.written, p.places, true), p.line, w.token, ""));
                all.push_back(refused(name, Reader::Audited, pairsAt(w.written, p.places), p.line,
                                      w.token, ""));
            }
        }
    }
    // ---- Headings that hold a missing value's mark: a bare mark among words is refused wherever
    // it stands ("Amount N/A", as "Hotel NULL"); one in a note ("Value (NULL if none)") heads the
    // items above the first of them and is refused among them, quoted ----
    {
        const auto alone = {Reader::FreeFormAlone, Reader::Probe, Reader::Column};
        for (const auto& [heading, token] :
             {std::pair<std::string, std::string>{"Amount N/A", "N/A"},
              {"Notes: n/a", "n/a"},
              {"Amount NULL if none", "NULL"}}) {
            for (const auto& [places, line] : {std::pair<std::string, std::size_t>{"W---", 1},
                                               {"---W", 4},
                                               {"-W-W", 2},
                                               {"W", 1},
                                               {"-------W--------", 8}}) {
                each(alone, [&](Reader r) {
                    return refused("a heading with a mark at line " + std::to_string(line) + ", " +
                                       heading,
                                   r, amountsWith(heading, places), line, token, "");
                });
            }
        }
        for (const auto& [heading, token] :
             {std::pair<std::string, std::string>{"Value (NULL if none)", "NULL"},
              {"Amount (n/a = none)", "n/a"},
              {"Notes [N/A: none]", "N/A"}}) {
            // Above the items: 200.25 + 300.25 + 400.25 = 900.75.
            each(alone, [&](Reader r) {
                return reads("a heading with a mark in a note, above the items, " + heading, r,
                             amountsWith(heading, "W---"), 3, 900.75);
            });
            for (const auto& [places, line] : {std::pair<std::string, std::size_t>{"---W", 4},
                                               {"-W-W", 2},
                                               {"-------W--------", 8}}) {
                each(alone, [&](Reader r) {
                    return refused("a heading with a mark in a note among the items, line " +
                                       std::to_string(line) + ", " + heading,
                                   r, amountsWith(heading, places), line, token, "");
                });
            }
        }
        // A heading of words without a mark reads wherever it stands: 100.25 + 300.25 = 400.50.
        for (const char* heading : {"None of the items", "-- continued --"}) {
            each(alone, [&](Reader r) {
                return reads(std::string("a heading of words among the items, ") + heading, r,
                             amountsWith(heading, "-W-W"), 2, 400.50);
            });
        }
    }
    // ---- A description alone among items that begin with their descriptions: an item without
    // its amount, refused at its line; among amounts alone a line of words is a note, and a
    // heading above the first item or at the head of a new page is passed over ----
    {
        // Items of a description and k00.25, a description alone in place of those marked 'W'.
        const auto describedAt = [](const std::string& words, const std::string& places) {
            std::string text;
            for (std::size_t k = 0; k < places.size(); ++k) {
                text += places[k] == 'W' ? words
                        : places[k] == 'P'
                            ? std::string("\fPayments")
                            : std::string(k % 2 == 0 ? "Office rent " : "Travel costs ") +
                                  std::to_string(100 * (k + 1)) + ".25";
                text += "\n";
            }
            return text;
        };
        for (const char* words : {"Hotel", "Taxi fares"}) {
            for (const auto& [places, line] : {std::pair<std::string, std::size_t>{"---W", 4},
                                               {"-W-W", 2},
                                               {"-------W--------", 8},
                                               {"--WW", 3}}) {
                all.push_back(refused("a description alone among described items, line " +
                                          std::to_string(line) + ", " + words,
                                      Reader::FreeFormAlone, describedAt(words, places), line,
                                      words, "it is not read as an item"));
            }
            // Above the first item: 200.25 + 300.25 + 400.25 = 900.75; on its own, no item.
            all.push_back(reads(std::string("a description alone above described items, ") + words,
                                Reader::FreeFormAlone, describedAt(words, "W---"), 3, 900.75));
            all.push_back(reads(std::string("a description alone, the one line, ") + words,
                                Reader::FreeFormAlone, describedAt(words, "W"), 0, 0.0));
            // At the head of a new page (a form feed, a title, then it): 100.25 + 400.25 =
            // 500.50.
            all.push_back(reads(std::string("a heading at the head of a new page, ") + words,
                                Reader::FreeFormAlone, describedAt(words, "-PW-"), 2, 500.50));
            // Among amounts alone, every reader passes it over: 100.25 + 300.25 = 400.50.
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                std::string text;
                for (const char* line : {"100.25", words, "300.25", words}) {
                    text += std::string(line) + "\n";
                }
                return reads(std::string("a line of words among amounts alone, ") + words, r, text,
                             2, 400.50);
            });
        }
    }
    // ---- A control record or a count above the items ----
    // 100 + 200 + 300 = 600, written above them.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::Column, Reader::Columns2},
         [&](Reader r) {
             return refused(
                 "a control record above its items", r,
                 r == Reader::Probe || r == Reader::Column ? "600.00\n100.00\n200.00\n300.00\n"
                 : r == Reader::Audited
                     ? "3 600.00 590.00\n1 100.00 100.00\n2 200.00 190.00\n3 300.00 300.00\n"
                     : "3 600.00\n1 100.00\n2 200.00\n3 300.00\n",
                 1, "600.00", "control record");
         });
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("a count above its items", r, "3\n100.00\n200.00\n300.00\n", 1, "3",
                       "count");
    });
    // A whole amount below shows whole numbers to be amounts where it is written in digits only,
    // as a count is: "1e3" among the items leaves "3" a count.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("a count above its items, one of them in scientific notation", r,
                       "3\n100.00\n1e3\n300.00\n", 1, "3", "count");
    });
    // Of two items only, a sum above them tells nothing: 300 + 100 + 200 = 600.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("a sum of two above them", r, "300.00\n100.00\n200.00\n", 3, 600.0);
    });
    // A whole number that does not count them: 4 + 100 + 200 + 300 = 604.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("a whole amount first", r, "4\n100.00\n200.00\n300.00\n", 4, 604.0);
    });
    // ---- A count or a control record below the items ----
    // A whole number alone on the last line that counts the amounts above it, each written with
    // decimals, by every reader of amounts alone.
    const auto alone = {Reader::FreeForm, Reader::Probe, Reader::Column};
    each(alone, [&](Reader r) {
        return refused("a count below its items", r, "100.00\n200.00\n300.00\n3\n", 4, "3",
                       "the count of the amounts before it: a control record");
    });
    // Under a blank line and a note, it still ends the items.
    each(alone, [&](Reader r) {
        return refused("a count below its items above a note", r,
                       "100.00\n200.00\n300.00\n3\n\nEnd of list\n", 4, "3", "control record");
    });
    // Two items tell nothing, as of a totals line below them: 100 + 200 + 2 = 302.
    each(alone, [&](Reader r) {
        return reads("a whole amount under two items", r, "100.00\n200.00\n2\n", 3, 302.0);
    });
    // One item tells nothing: 100 + 1 = 101; one line only: 3.
    each(alone, [&](Reader r) {
        return reads("a whole amount under one item", r, "100.00\n1\n", 2, 101.0);
    });
    each(alone, [&](Reader r) { return reads("a whole amount alone", r, "3\n", 1, 3.0); });
    // A whole number that does not count them: 100 + 200 + 300 + 4 = 604.
    each(alone, [&](Reader r) {
        return reads("a whole amount last", r, "100.00\n200.00\n300.00\n4\n", 4, 604.0);
    });
    // Whole amounts: the last may equal the count of those above it by chance.  5 + 7 + 2 = 14;
    // 4 + 7 + 2 = 13.
    each(alone, [&](Reader r) { return reads("whole amounts", r, "5\n7\n2\n", 3, 14.0); });
    each(alone, [&](Reader r) {
        return reads("whole amounts, the last equal to the count above it", r, "4\n7\n2\n", 3,
                     13.0);
    });
    // A whole amount above the last shows that whole numbers are amounts: on the first line
    // (5 + 100 + 200 + 3 = 308), on the line above the last (100 + 200 + 7 + 3 = 310), on exactly
    // half of the lines above it (100 + 5 + 200 + 7 + 4 = 316).
    each(alone, [&](Reader r) {
        return reads("a whole amount first, a count's number last", r, "5\n100.00\n200.00\n3\n", 4,
                     308.0);
    });
    each(alone, [&](Reader r) {
        return reads("a whole amount above a count's number", r, "100.00\n200.00\n7\n3\n", 4,
                     310.0);
    });
    each(alone, [&](Reader r) {
        return reads("whole amounts on half of the lines above a count's number", r,
                     "100.00\n5\n200.00\n7\n4\n", 5, 316.0);
    });
    // Not on the last line: an amount among amounts.  100 + 200 + 300 + 3 + 400 = 1,003.
    each(alone, [&](Reader r) {
        return reads("a count's number among the items", r, "100.00\n200.00\n300.00\n3\n400.00\n",
                     5, 1003.0);
    });
    {
        // Fifteen amounts with decimals, then their count; the same with the eighth written whole:
        // 1.25 + 2.25 + 3.75 + 4.25 + 5.75 + 6.25 + 8.25 + 9 + 10.25 + ... + 16.25 + 15 = 148.50.
        std::string fifteen;
        std::string oneWhole;
        for (int k = 1; k <= 15; ++k) {
            const std::string amount = k == 3   ? "3.75"
                                       : k == 5 ? "5.75"
                                       : k == 7 ? "8.25"
                                                : std::to_string(k + (k > 7)) + ".25";
            fifteen += amount + "\n";
            oneWhole += (k == 8 ? std::string("9") : amount) + "\n";
        }
        each(alone, [&](Reader r) {
            return refused("a count of fifteen below them", r, fifteen + "15\n", 16, "15",
                           "control record");
        });
        each(alone, [&](Reader r) {
            return reads("a count's number under one whole amount in sixteen lines", r,
                         oneWhole + "15\n", 16, 148.50);
        });
    }
    {
        // Amounts that keep their zeros (100.00, 200.00 ...) make a rule of two decimals: a whole
        // number below them that counts them is told as the count, one that does not as an
        // amount without the decimals; the fewest lines of the rule (eight), one in sixteen, and
        // sixteen and more.
        const auto round = [](std::size_t n) {
            std::string text;
            for (std::size_t k = 1; k <= n; ++k) {
                text += std::to_string(100 * k) + ".00\n";
            }
            return text;
        };
        const std::string decimals = "other decimals than the 2";
        for (const std::size_t n : {8, 10, 15, 16, 20}) {
            const std::string number = std::to_string(n);
            each(alone, [&](Reader r) {
                return refused("a count below amounts that keep their zeros, " + number, r,
                               round(n) + number + "\n", n + 1, number,
                               "the count of the amounts before it: a control record");
            });
            // Another whole number, or the count with items after it: its decimals.
            const std::string other = std::to_string(n + 1);
            each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused("a whole number not the count below amounts that keep their "
                               "zeros, " +
                                   number,
                               r, round(n) + other + "\n", n + 1, other, decimals);
            });
            // Refused at the next amount, before a later line that no reader reads (where the
            // probe knows the decimals' rule by then: from its sixteenth value on).
            each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
                const bool later = r != Reader::Probe || n >= 15;
                return refused("a count's number among amounts that keep their zeros, " + number, r,
                               round(n) + number + "\n55.00\n" + (later ? "N/A\n" : ""), n + 1,
                               number, decimals);
            });
        }
        // Its first line: no count below anything.
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a whole number above amounts that keep their zeros", r,
                           "7\n" + round(10), 1, "7", decimals);
        });
        // Above a group marker: the count of its group, or an amount without the decimals.
        each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
            return refused("a count above a group marker below amounts that keep their zeros", r,
                           round(10) + "10\n3E33\n100.00\n", 11, "10", "control record");
        });
        each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
            return refused("a whole number above a group marker below amounts that keep their "
                           "zeros",
                           r, round(10) + "11\n3E33\n100.00\n", 11, "11", decimals);
        });
    }
    // The last item of a group, a group marker below it; after a group whose whole amount shows
    // whole numbers are amounts, none: 100 + 200 + 300 + 4 + 3E33 + 100 + 200 + 300 + 3 is 3E33 as
    // a double holds it.
    each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
        return refused("a count above a group marker", r,
                       "100.00\n200.00\n300.00\n3\n3E33\n100.00\n200.00\n", 4, "3",
                       "control record");
    });
    each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
        return reads("a count's number ending a group after a whole amount", r,
                     "100.00\n200.00\n300.00\n4\n3E33\n100.00\n200.00\n300.00\n3\n", 9, 3E33);
    });
    // A later group's count counts that group's items alone: three after the marker.
    each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
        return refused("a count below the items of a later group", r,
                       "100.00\n200.00\n300.00\n3E33\n100.00\n200.00\n300.00\n3\n", 8, "3",
                       "the count of the amounts before it: a control record");
    });
    // A count's number among the items of a group says nothing of the next group, even one of as
    // many items: 100 + 200 + 300 + 3 + 400 + 3E33 + 100 + 200 + 5 + 7 is 3E33 as a double holds
    // it.
    each({Reader::FreeForm, Reader::Column}, [&](Reader r) {
        return reads("a count's number among a group's items, a group as long after it", r,
                     "100.00\n200.00\n300.00\n3\n400.00\n3E33\n100.00\n200.00\n5\n7\n", 10, 3E33);
    });
    // Numbered items count nothing in a later group either: 100 + 200 + 3E33 + 100 + 200 + 300 + 3
    // is 3E33 (each amount twice where examined and audited).
    each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
        return reads("a numbered item's whole amount equal to the count above it in a later group",
                     r,
                     r == Reader::Audited
                         ? "1 100.00 100.00\n2 200.00 200.00\n3 3E33 3E33\n4 100.00 100.00\n"
                           "5 200.00 200.00\n6 300.00 300.00\n7 3 3\n"
                         : "1 100.00\n2 200.00\n3 3E33\n4 100.00\n5 200.00\n6 300.00\n7 3\n",
                     7, 3E33 * times(r));
    });
    // Below items with item numbers: a line of a number alone, or the count and the sums (the
    // count does not number on, the sums are the items').
    each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
        return refused("a count below numbered items", r,
                       r == Reader::Audited
                           ? "1 100.00 100.00\n2 200.00 190.00\n3 300.00 300.00\n3\n"
                           : "1 100.00\n2 200.00\n3 300.00\n3\n",
                       4, "3", "");
    });
    each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
        return refused("a count and the sums below numbered items", r,
                       r == Reader::Audited
                           ? "1 100.00 100.00\n2 200.00 190.00\n3 300.00 300.00\n3 600.00 590.00\n"
                           : "1 100.00\n2 200.00\n3 300.00\n3 600.00\n",
                       4, r == Reader::Audited ? "590.00" : "600.00", "a totals line");
    });
    // Below amounts alone, the count and the sum are two numbers where a line holds one.
    each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
        return refused("a count and the sum below amounts alone", r,
                       "100.00\n200.00\n300.00\n3 600.00\n", 4, "3 600.00", "");
    });
    each({Reader::Column}, [&](Reader r) {
        return refused("a count and the sum below amounts alone", r,
                       "100.00\n200.00\n300.00\n3 600.00\n", 4, "600.00", "2 numbers");
    });
    // Below records of two values, a count is a line too short for a record: refused as the
    // count it is where it ends the records, else as a line that lacks a number.
    {
        const auto records = [](Reader r, std::size_t n) {
            std::string text;
            for (std::size_t k = 1; k <= n; ++k) {
                const std::string amount = std::to_string(100 * k) + ".25";
                text += (r == Reader::Values3 ? std::to_string(k) + " " : "") + amount + " " +
                        amount + "\n";
            }
            return text;
        };
        const std::string count = "the count of the records before it: a control record";
        const std::string lacks = "1 number where the data lines hold";
        // Below three records (fifteen for the sixteenth line): the line after them, and what
        // follows it.  Two records tell nothing; a number among the records, or written with
        // decimals, or another than their count: a line that lacks a number.
        const struct {
            const char* name;
            std::size_t above;
            std::string below;
            std::size_t line;
            const char* token;
            const std::string& reason;
        } cases[] = {
            {"a count below records of two values", 3, "3\n", 4, "3", count},
            {"a count below records of two values above a note", 3, "3\n\nEnd of list\n", 4, "3",
             count},
            {"a count of fifteen records of two values", 15, "15\n", 16, "15", count},
            {"a count above a group marker below records of two values", 3,
             "3\n3E33 3E33 3E33\n100.25 100.25 100.25\n", 4, "3", count},
            {"a whole number below two records of two values", 2, "2\n", 3, "2", lacks},
            {"a count's number among records of two values", 3, "3\n400.25 400.25 400.25\n", 4, "3",
             lacks},
            {"a count with decimals below records of two values", 3, "3.00\n", 4, "3.00", lacks},
            {"a whole number not the count below records of two values", 3, "4\n", 4, "4", lacks},
        };
        for (const auto& c : cases) {
            each({Reader::Values2, Reader::Values3}, [&](Reader r) {
                std::string text = records(r, c.above) + c.below;
                if (r == Reader::Values2) {
                    // Two numbers a record: the marker's and the item's lines hold two.
                    for (const char* three :
                         {"3E33 3E33 3E33", "400.25 400.25 400.25", "100.25 100.25 100.25"}) {
                        if (const auto at = text.find(three); at != std::string::npos) {
                            text.erase(at, text.find(' ', at) + 1 - at);
                        }
                    }
                }
                return refused(c.name, r, text, c.line, c.token, c.reason);
            });
        }
        // A whole amount above it shows that whole numbers are amounts: no count, a line that
        // lacks a number.
        each({Reader::Values2}, [&](Reader r) {
            return refused("a whole number below records of two values after a whole amount", r,
                           "100 100.25\n200.25 200.25\n300.25 300.25\n3\n", 4, "3", lacks);
        });
        // Records over lines, one number a line: the count ends the file inside a record.
        each({Reader::Values2}, [&](Reader r) {
            return refused("a count below records of two values over lines", r,
                           "100.25\n100.25\n200.25\n190.25\n300.25\n300.25\n3\n", 7, "3", count);
        });
    }
    // An item whose whole amount equals the count of the items above it: 100 + 200 + 300 + 3 =
    // 603 (each amount twice where examined and audited).
    each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
        return reads("a numbered item's whole amount equal to the count above it", r,
                     r == Reader::Audited
                         ? "1 100.00 100.00\n2 200.00 200.00\n3 300.00 300.00\n4 3 3\n"
                         : "1 100.00\n2 200.00\n3 300.00\n4 3\n",
                     4, 603.0 * times(r));
    });
    // A probe sample's line of several values: the last is no line of its own.
    each({Reader::Probe}, [&](Reader r) {
        return reads("a count's number after a value on its line", r, "100.00\n200.00\n300.00, 3\n",
                     4, 603.0);
    });
    // A count above numbered items: a number alone where the lines hold more.
    each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
        return refused("a count above numbered items", r,
                       r == Reader::Audited
                           ? "3\n1 100.00 100.00\n2 200.00 190.00\n3 300.00 300.00\n"
                           : "3\n1 100.00\n2 200.00\n3 300.00\n",
                       1, "3", "");
    });
    // ---- A heading that holds a year above the items ----
    // 120.50 + 310.25 + 88.88 = 519.63.
    each({Reader::FreeForm, Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
        return reads("heading with a year", r,
                     "Payments 2024\n" + file(r, {"120.50", "310.25", "88.88"}), 3, 519.63);
    });
    // A quarter of a fiscal year: a word with a digit, then the year's period.  The same sum.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::Column, Reader::Columns2},
         [&](Reader r) {
             return reads("heading of a quarter of a fiscal year", r,
                          "Q3 2023/24\n" + file(r, {"120.50", "310.25", "88.88"}), 3,
                          519.63 * times(r));
         });
    // Above whole amounts a whole number may be an amount with a word before it: refused.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return refused("heading with a year above whole amounts", r,
                       "Payments 2024\n120\n310\n88\n", 1, "Payments", "");
    });
    // A whole number first among whole amounts counts nothing: 3 + 100 + 200 + 300 = 603.
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("a whole number first among whole amounts", r, "3\n100\n200\n300\n", 4, 603.0);
    });
    // ---- A line's first number written as an amount, and a second amount: which is the item's
    // cannot be told; refused at the first such line by every reader of one value a line ----
    {
        // Lines "a a" where `pairs` holds 'P', "a" alone where it holds '-' (amounts alone), or
        // "k a" with the item number k where it holds 'k' (item numbers).
        const auto paired = [](const std::string& pairs) {
            std::string text;
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                const std::string amount = std::to_string(100 + 10 * k) + ".50";
                text += pairs[k] == 'P'   ? amount + " " + amount
                        : pairs[k] == 'k' ? std::to_string(k + 1) + " " + amount
                                          : amount;
                text += "\n";
            }
            return text;
        };
        const struct {
            const char* name;
            std::string pairs;
            std::size_t line;
            std::string token; // as the free-form reader quotes it; the probe quotes the line
        } placings[] = {
            {"on every line", "PPPP", 1, "100.50"},
            {"on the one line", "P", 1, "100.50"},
            {"on the last line of item numbers", "kkkP", 4, "130.50"},
            {"on the first line of item numbers", "Pkkk", 1, "100.50"},
            {"on exactly half of the lines", "kPkP", 2, "110.50"},
            {"on one line in sixteen", "kkkkkkkkkkkkkkkP", 16, "250.50"},
        };
        for (const auto& p : placings) {
            all.push_back(refused(std::string("an amount where the item number stands ") + p.name,
                                  Reader::FreeForm, paired(p.pairs), p.line, p.token,
                                  "written as an amount"));
        }
        all.push_back(refused("two amounts on every line", Reader::Probe, paired("PPPP"), 1,
                              "100.50 100.50", "more than one number"));
        all.push_back(refused("two amounts on the one line", Reader::Probe, paired("P"), 1,
                              "100.50 100.50", "more than one number"));
        all.push_back(refused("two amounts on the last line", Reader::Probe, paired("---P"), 4,
                              "130.50 130.50", "more than one number"));
        // Among amounts alone the line holds a number too many: 100.50 + 110.50 + 120.50 then.
        all.push_back(refused("two amounts on the last line among amounts alone",
                              Reader::FreeFormAlone, paired("---P"), 4, "130.50 130.50",
                              "which of them is the amount cannot be told"));
        // The same before a description, and with a currency sign on both numbers.
        all.push_back(refused("an amount where the item number stands, then a description",
                              Reader::FreeForm, "100.50 100.50 Office rent\n110.50 110.50 Travel\n",
                              1, "100.50", "written as an amount"));
        all.push_back(refused("a signed amount where the item number stands", Reader::FreeForm,
                              "1 $100.50\n2 $110.50\n$120.50 $120.50\n", 3, "$120.50",
                              "written as an amount"));
        // An item number written with fewer decimals than the amounts is one ("1.1", "1.2"):
        // 120.50 + 310.25 = 430.75.
        all.push_back(reads("item numbers of an outline", Reader::FreeForm,
                            "1.1 120.50\n1.2 310.25\n", 2, 430.75));
        // Item numbers that count, then two values: the line's items, as many as it holds (told
        // in the Data File Summary): 120.50 + 120.50 + 310.25 + 300.00 = 851.25.
        all.push_back(reads("item numbers and two amounts a line", Reader::FreeForm,
                            "1 120.50 120.50\n2 310.25 300.00\n", 4, 851.25));
    }
    // ---- An examined and audited line that begins with its description: its first number
    // ("12.5%") is no item number, and the line is told by the word that begins it ----
    for (const auto& [text, line] : std::vector<std::pair<std::string, std::size_t>>{
             {"Invoice 12.5% discount 80.00\n1 120.50 120.50\n", 1},
             {"1 120.50 120.50\nInvoice 12.5% discount 80.00\n2 310.25 310.25\n", 2},
             {"1 120.50 120.50\n2 310.25 310.25\nInvoice 12.5% discount 80.00\n", 3},
             {"Invoice 12.5% discount 80.00\n", 1}}) {
        all.push_back(refused("a description before the first number, line " + std::to_string(line),
                              Reader::Audited, text, line, "Invoice",
                              "a word, where a line starts with its item number"));
    }
    // ---- A line refused before the decimals rule is known: a line above it whose decimals
    // differ from those of the lines before it is refused first, whatever the refusal below
    // ----
    {
        const std::string reason = "other decimals than the 2";
        const struct {
            const char* name;
            std::vector<std::string> amounts;
            std::size_t line;
            const char* token;
        } odd[] = {
            {"other decimals on the second line",
             {"120.50", "310.2", "45.95", "12.10", "13.20", "14.30", "15.40", "16.50", "17.60"},
             2,
             "310.2"},
            {"zeros dropped on the first line, kept below",
             {"310.2", "120.50", "45.95", "12.10", "13.20", "14.30", "15.40", "16.50"},
             1,
             "310.2"},
            {"other decimals on the last line above",
             {"120.50", "45.95", "12.10", "13.20", "14.30", "15.40", "16.50", "310.2"},
             8,
             "310.2"},
        };
        for (const auto& c : odd) {
            std::vector<std::string> amounts = c.amounts;
            amounts.push_back("88.88 CR");
            each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
                return refused(std::string(c.name) + ", a credit mark below", r, file(r, amounts),
                               c.line, c.token, reason);
            });
        }
    }
    // ---- A page's line among items that begin with their description, which has their shape
    // ("Page 2" as "Hotel 120.50"): passed over as every reader passes it, the first page line
    // numbering page 1 or 2 and each later one the next page ----
    {
        // The page lines in place of each 'W' of `places`, numbered from `first`; item k (from
        // 1) "Hotel k00.25" or "Taxi k00.25" in place of the others.
        const auto describedWith = [](const std::string& places, int first,
                                      const std::string& page) {
            std::string text;
            int next = first;
            for (std::size_t k = 0; k < places.size(); ++k) {
                if (places[k] == 'W') {
                    std::string line = page;
                    line.replace(line.find('%'), 1, std::to_string(next++));
                    text += line + "\n";
                } else {
                    text += std::string(k % 2 == 0 ? "Hotel " : "Taxi ") +
                            std::to_string(100 * (k + 1)) + ".25\n";
                }
            }
            return text;
        };
        const struct {
            const char* name;
            std::string places;
            std::size_t count;
            double sum; // the items' k00.25, worked by hand
        } placings[] = {
            {"on the first line", "W---", 3, 200.25 + 300.25 + 400.25},
            {"on the last line", "---W", 3, 100.25 + 200.25 + 300.25},
            {"on exactly half of the lines", "-W-W", 2, 100.25 + 300.25},
            {"on one line in sixteen", "-------W--------", 15, 13600.0 - 800.0 + 15 * 0.25},
        };
        for (const char* page : {"Page %", "PAGE %", "RUN DATE 01/15/2024  PAYMENTS  PAGE %",
                                 "PAYMENTS\tPAGE %\tRUN DATE 01/15/2024"}) {
            for (const auto& p : placings) {
                all.push_back(
                    reads(std::string("a page line among descriptions ") + p.name + ", " + page,
                          Reader::FreeFormAlone, describedWith(p.places, 2, page), p.count, p.sum));
            }
        }
        // The same among amounts alone: 100.25 + 300.25 + 400.25 = 800.75.
        each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
            return reads("a page line among amounts alone", r, amountsWith("Page 2", "-W--"), 3,
                         800.75);
        });
        // A page's line out of its place (a page skipped) is not an item "Page" of 3.00: refused
        // as a page's number, as among amounts alone.
        all.push_back(
            refused("a page skipped among descriptions", Reader::FreeFormAlone,
                    describedWith("-W-W", 2, "Page %")
                        .replace(describedWith("-W-W", 2, "Page %").find("Page 3"), 6, "Page 4"),
                    4, "Page 4", "numbers a page"));
        each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
            return refused("a page skipped among amounts alone", r,
                           "100.25\nPage 2\n300.25\nPage 4\n", 4, "Page", "");
        });
    }
    // ---- A report's header with a date and a page number ----
    // 120.50 + 310.25 + 88.88 = 519.63.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
        return reads("report header with date and page", r,
                     "RUN DATE 01/15/2024  PAYMENTS  PAGE 1\n" + file(r, {"120.50", "310.25"}) +
                         "RUN DATE 01/15/2024  PAYMENTS  PAGE 2\n" +
                         linesOf({"88.88"},
                                 [&](std::size_t, const std::string& a) { return item(r, 3, a); }),
                     3, 519.63 * times(r));
    });
    // The header above each of the first two items, so that no two of the first lines agree
    // before the second header: 120.50 + 310.25 + 88.88 = 519.63.
    each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
        const auto itemAt = [&](std::size_t k, const char* amount) {
            return linesOf({amount},
                           [&](std::size_t, const std::string& a) { return item(r, k, a); });
        };
        return reads("report header above each item", r,
                     "RUN DATE 01/15/2024  PAYMENTS  PAGE 1\n" + itemAt(1, "120.50") +
                         "RUN DATE 01/15/2024  PAYMENTS  PAGE 2\n" + itemAt(2, "310.25") +
                         itemAt(3, "88.88"),
                     3, 519.63 * times(r));
    });
    // Above amounts alone, the header once, with Windows line ends: 120.50 + 310.25 + 88.88 =
    // 519.63; the header of each page, its date after a word: the same; above one amount: 120.50.
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("report header with date and page above amounts alone", r,
                     "RUN DATE 01/15/2024  PAYMENTS  PAGE 1\r\n120.50\r\n310.25\r\n88.88\r\n", 3,
                     519.63);
    });
    // The page's word before the date, the header's parts parted by Tabs or by blanks, above
    // the first item and between pages: 120.50 + 310.25 + 88.88 = 519.63.
    for (const char* gap : {"\t", "  "}) {
        const std::string header =
            std::string("PAYMENTS") + gap + "PAGE %" + gap + "RUN DATE 01/15/2024\n";
        const auto page = [&](char number) {
            std::string text = header;
            text[text.find('%')] = number;
            return text;
        };
        const std::string spacing = gap[0] == '\t' ? "parted by Tabs" : "parted by blanks";
        each({Reader::FreeForm, Reader::Audited, Reader::Probe}, [&](Reader r) {
            return reads(
                "page word before the date, " + spacing, r,
                page('1') + file(r, {"120.50", "310.25"}) + page('2') +
                    linesOf({"88.88"},
                            [&](std::size_t, const std::string& a) { return item(r, 3, a); }),
                3, 519.63 * times(r));
        });
        all.push_back(reads("page word before the date above amounts alone, " + spacing,
                            Reader::FreeFormAlone, page('1') + "120.50\n310.25\n88.88\n", 3,
                            519.63));
        all.push_back(reads("page word before the date between amounts alone, " + spacing,
                            Reader::FreeFormAlone, "120.50\n310.25\n" + page('2') + "88.88\n", 3,
                            519.63));
        // A header that skips a page is no page's line in its place.
        each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
            return refused(
                "page word before the date, a page skipped, " + spacing, r,
                page('1') + file(r, {"120.50", "310.25"}) + page('3') +
                    linesOf({"88.88"},
                            [&](std::size_t, const std::string& a) { return item(r, 3, a); }),
                4, r == Reader::Probe ? "PAYMENTS" : "01/15/2024", "");
        });
    }
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("page headers with a date above amounts alone", r,
                     "Date: 15/01/2024   Page: 1\n120.50\n310.25\nDate: 15/01/2024   Page: 2\n"
                     "88.88\n",
                     3, 519.63);
    });
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return reads("report header above one amount alone", r,
                     "Report  15.01.2024  Page 1\n120.50\n", 1, 120.50);
    });
    // A date alone is no page's line: refused as a date.
    each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
        return refused("a date alone above amounts", r, "15/01/2024\n120.50\n310.25\n", 1,
                       "15/01/2024", "a date");
    });
    // ---- A mark is what marks an amount; any other word after it is a description ----
    {
        const auto every = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                            Reader::Probe,    Reader::Column,        Reader::Columns2};
        // A column file holds numbers only: a description is refused at the first line that
        // holds a word, as "not a number", whether it is one word or several.
        const auto columnFile = [](Reader r) {
            return r == Reader::Column || r == Reader::Columns2;
        };
        // Amounts 100.00, 200.00, 50.00, 300.00, with `words` after them ("" none): every reader
        // that reads descriptions reads 650.00 (1,300.00 as examined and audited values).
        const auto described = [&](const char* name, std::vector<std::string> words,
                                   std::size_t firstWord) {
            const std::vector<std::string> amounts{"100.00", "200.00", "50.00", "300.00"};
            std::vector<std::string> lines;
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                lines.push_back(amounts[k] + (words[k].empty() ? "" : " " + words[k]));
            }
            each(every, [&](Reader r) {
                if (columnFile(r)) {
                    const std::string word = words[firstWord - 1];
                    return refused(name, r, file(r, lines), firstWord,
                                   word.substr(0, word.find(' ')), "which is not a number");
                }
                return reads(name, r, file(r, lines), 4, 650.00 * times(r));
            });
        };
        described("one-word descriptions that vary", {"rent", "fuel", "taxi", "rates"}, 1);
        described("the same one-word description on every line", {"rent", "rent", "rent", "rent"},
                  1);
        described("a one-word description on the first line alone", {"rent", "", "", ""}, 1);
        described("a one-word description on the last line alone", {"", "", "", "rent"}, 4);
        described("one-word descriptions on exactly the first half", {"rent", "fuel", "", ""}, 1);
        described("one-word descriptions on exactly the second half", {"", "", "rent", "fuel"}, 3);
        described("one-word descriptions among longer ones",
                  {"rent", "office supplies", "taxi", "paid in full"}, 1);
        described("a two-letter word that marks no credit", {"", "OK", "", "OK"}, 2);
        described("a capitalised word", {"Rent", "", "Fuel", ""}, 1);
        described("a word with a full stop", {"", "misc.", "", ""}, 2);
        described("a word of six letters on one line", {"", "", "refund", ""}, 3);
        // A letter, or letters with full stops, marks the amount: refused at the first line that
        // differs from the others, by every reader, column files too.
        const struct {
            const char* name;
            std::vector<std::string> marks;
            std::size_t line;
            const char* token; // the mark quoted: the line's, or the data lines' where it has none
            const char* holds; // what the data lines hold
        } letters[] = {
            {"a letter mark on the second line", {"", "H", "", ""}, 2, "H", "nothing"},
            {"a letter mark on the first line alone", {"H", "", "", ""}, 1, "H", "nothing"},
            {"a letter mark on the last line", {"", "", "", "S"}, 4, "S", "nothing"},
            {"a letter mark on exactly the second half", {"", "", "H", "H"}, 3, "H", "nothing"},
            {"letters with full stops on one line", {"", "C.R.", "", ""}, 2, "C.R.", "nothing"},
            {"a letter mark that differs", {"S", "S", "H", "S"}, 3, "H", "\"S\""},
            {"no letter mark where the others hold one", {"H", "H", "", "H"}, 3, "H", "\"H\""},
        };
        for (const auto& l : letters) {
            std::vector<std::string> lines;
            const std::vector<std::string> amounts{"100.00", "200.00", "50.00", "300.00"};
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                lines.push_back(amounts[k] + (l.marks[k].empty() ? "" : " " + l.marks[k]));
            }
            each(every, [&](Reader r) {
                return refused(l.name, r, file(r, lines), l.line, l.token,
                               std::string(" after its amount, where the data lines hold ") +
                                   l.holds + " after theirs; a mark after an amount");
            });
        }
        // The same letter on every line is the lines' own: 650.00.
        each(every, [&](Reader r) {
            return reads("a letter mark on every line", r,
                         file(r, {"100.00 H", "200.00 H", "50.00 H", "300.00 H"}), 4,
                         650.00 * times(r));
        });
        // With the file's currency after it, on every line: 650.00; on one line, refused there,
        // every reader saying the lines hold no mark (not nothing) beside their amounts.
        each(every, [&](Reader r) {
            return reads("a letter mark and the currency on every line", r,
                         file(r, {"100.00 H EUR", "200.00 H EUR", "50.00 H EUR", "300.00 H EUR"}),
                         4, 650.00 * times(r));
        });
        each(every, [&](Reader r) {
            return refused("a letter mark and the currency on one line", r,
                           file(r, {"100.00 EUR", "200.00 EUR", "50.00 H EUR", "300.00 EUR"}), 3,
                           "H",
                           " after its amount, where the data lines hold no mark after theirs");
        });
        // A letter mark among one-word descriptions: the descriptions hold no mark.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe},
             [&](Reader r) {
                 return refused("a letter mark among one-word descriptions", r,
                                file(r, {"100.00 rent", "200.00 fuel", "50.00 H", "300.00 taxi"}),
                                3, "H",
                                " after its amount, where the data lines hold no mark after "
                                "theirs");
             });
    }
    // ---- What the data lines hold after their amounts, as a refusal tells it: the lines before
    // the refused one (or the two after it, where it is the first) ----
    {
        const auto describers = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                                 Reader::Probe};
        const std::string holdsNothing =
            " after its amount, where the data lines hold nothing after "
            "theirs";
        // A description after the refused line, among the first lines.
        each(describers, [&](Reader r) {
            return refused("a letter mark above a description", r,
                           file(r, {"100.00", "200.00 H", "300.00 paid in full", "400.00"}), 2, "H",
                           holdsNothing);
        });
        // The first line refused: what the two after it hold.
        each(describers, [&](Reader r) {
            return refused("a letter mark on the first line, with words", r,
                           file(r, {"100.00 H", "200.00", "300.00", "400.00 paid in full"}), 1, "H",
                           holdsNothing);
        });
        // Sixteen plain lines, a description on the seventeenth, a letter mark on the eighteenth.
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < 16; ++k) {
            lines.push_back(std::to_string(101 + k) + ".00");
        }
        lines.push_back("117.00 paid in full");
        lines.push_back("118.00 H");
        each(describers, [&](Reader r) {
            return refused("a letter mark after a description past the first lines", r,
                           file(r, lines), 18, "H",
                           " after its amount, where the data lines hold no mark after theirs");
        });
    }
    // ---- Past the first lines, once the watches of the first values have closed ----
    {
        // Item numbers parted by commas on ten lines, the eleventh breaks the count: read (a
        // column file's commas part its fields).
        // k,500.25 for k = 1 ... 10 is 55,000.00 + 5,002.50 = 60,002.50; + 12,500.25 = 72,502.75.
        std::string counted;
        for (int k = 1; k <= 10; ++k) {
            counted += std::to_string(k) + ",500.25\n";
        }
        each({Reader::FreeForm, Reader::Probe}, [&](Reader r) {
            return reads("thousands that break the count on the eleventh line", r,
                         counted + "12,500.25\n", 11, 72502.75);
        });
        // A whole number first, then amounts with decimals and, on the eighth line, a whole
        // one: the first counts the seven after it, but a whole amount among them shows that
        // whole numbers are amounts.  7 + 1.25 + 2.25 + 3.75 + 4.25 + 5.75 + 6.25 + 8 = 38.50.
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return reads("a whole amount on the eighth line under a count", r,
                         "7\n1.25\n2.25\n3.75\n4.25\n5.75\n6.25\n8\n", 8, 38.50);
        });
        // The same without the whole amount: the count of the seven after it.
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a count of seven above its items", r,
                           "7\n1.25\n2.25\n3.75\n4.25\n5.75\n6.25\n8.25\n", 1, "7", "count");
        });
        // A heading with a year above amounts with decimals, the eighth value whole: the
        // heading's number may be an amount, as above whole amounts.
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("heading with a year above a whole eighth value", r,
                           "Payments 2024\n120.25\n310.75\n45.25\n88.75\n99.25\n76.75\n"
                           "55.25\n450\n",
                           1, "Payments", "");
        });
        // Amounts at their lines' start, the ninth far to the right: another column.
        const std::vector<std::string> eight{"120.50", "310.25", "45.95",  "88.88",
                                             "101.25", "202.50", "303.75", "404.25"};
        std::string atStart;
        std::string rightAligned;
        for (const std::string& amount : eight) {
            atStart += amount + "\n";
            rightAligned += std::string(16 - amount.size(), ' ') + amount + "\n";
        }
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount far right of amounts at their lines' start", r,
                           atStart + std::string(18, ' ') + "55.95\n", 9, "55.95",
                           "another column");
        });
        // Amounts right-aligned, the ninth at its line's start: another column.
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount at its line's start left of right-aligned amounts", r,
                           rightAligned + "55.95\n", 9, "55.95", "another column");
        });
        // The same amounts, every other one far to the right (exactly half): the second line.
        std::string alternating;
        for (std::size_t i = 0; i < eight.size(); ++i) {
            alternating += std::string(i % 2 == 0 ? 0 : 18, ' ') + eight[i] + "\n";
        }
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("amounts far right on exactly half of the lines", r, alternating, 2,
                           "310.25", "another column");
        });
        // Twenty amounts at their lines' start, the last far to the right: past the first
        // lines, still another column.
        std::string twenty;
        for (int i = 0; i < 19; ++i) {
            twenty += eight[static_cast<std::size_t>(i) % eight.size()] + "\n";
        }
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount far right on the last of twenty lines", r,
                           twenty + std::string(18, ' ') + "55.95\n", 20, "55.95",
                           "another column");
        });
    }
    // ---- Thousands grouped by a no-break space ----
    // 12,345.00 + 7,500.00 + 345,100.25 = 364,945.25; no line parts an item number by a blank,
    // so the space groups, in UTF-8 and as the Latin-1 byte 0xA0 alike.
    for (const char* space : {"\xC2\xA0", "\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"}) {
        const std::string grouped =
            std::string("12") + space + "345.00\n7" + space + "500.00\n345" + space + "100.25\n";
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return reads("amounts grouped by a no-break space", r, grouped, 3, 364945.25);
        });
    }
    // A word before an amount on the first line, above lines of amounts alone: the amount written
    // with a sign, or grouped by a no-break space or an apostrophe, is an amount all the same, so
    // the line is no heading to pass over.
    for (const char* amount : {"-1234.50",
                               "1\xC2\xA0"
                               "234.50",
                               "1'234.50"}) {
        const std::string text = std::string("Ward ") + amount + "\n310.25\n45.95\n";
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused(std::string("a word before the amount ") + amount + " on the first line",
                           r, text, 1, "Ward",
                           r == Reader::Column ? "which is not a number" : "a word, where");
        });
    }
    // A no-break space between the digits of an amount that groups no thousands, after an item
    // number parted from it by another: the amount is quoted, without the item number, by both
    // readers of item numbers.
    each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
        return refused("a no-break space inside an amount after the item number", r,
                       "1\xC2\xA0"
                       "2\xC2\xA0"
                       "3\xC2\xA0"
                       "4\n5 6.50\n",
                       1,
                       "2\xC2\xA0"
                       "3\xC2\xA0"
                       "4",
                       "a space between its digits");
    });
    // The same amounts after item numbers parted by blanks (the audited value repeats the
    // examined one): 364,945.25 each.
    each({Reader::FreeForm, Reader::Audited}, [&](Reader r) {
        return reads("item numbers, then amounts grouped by a no-break space", r,
                     file(r, {"12\xC2\xA0"
                              "345.00",
                              "7\xC2\xA0"
                              "500.00",
                              "345\xC2\xA0"
                              "100.25"}),
                     3, 364945.25 * times(r));
    });
    // ---- An amount a spreadsheet quoted whole in a tab-delimited export: one cell, read
    // without its quotes, its commas grouping thousands, by every reader, a column file too ----
    {
        const auto quotedReaders = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                                    Reader::Probe,    Reader::Column,        Reader::Columns2};
        // Sixteen amounts 1,0kk.25 (k = 1 ... 16), those `placed` quoted; the others are
        // written without grouping, as a spreadsheet writes a cell without a comma.  Their sum:
        // 16 x 1,000.25 + (1 + 2 + ... + 16) = 16,004.00 + 136 = 16,140.00.
        const auto quotedOn = [](const auto& placed) {
            std::vector<std::string> amounts;
            for (std::size_t k = 1; k <= 16; ++k) {
                const std::string digits = (k < 10 ? "00" : "0") + std::to_string(k) + ".25";
                amounts.push_back(placed(k) ? "\"1," + digits + "\"" : "1" + digits);
            }
            return amounts;
        };
        const std::pair<const char*, std::vector<std::string>> placings[] = {
            {"quoted amounts on every line", quotedOn([](std::size_t) { return true; })},
            {"a quoted amount on the first line only",
             quotedOn([](std::size_t k) { return k == 1; })},
            {"a quoted amount on the last line only",
             quotedOn([](std::size_t k) { return k == 16; })},
            {"quoted amounts on exactly half of the lines",
             quotedOn([](std::size_t k) { return k % 2 == 0; })},
            {"a quoted amount on one line in sixteen",
             quotedOn([](std::size_t k) { return k == 7; })},
        };
        for (const auto& [name, amounts] : placings) {
            each(quotedReaders, [&](Reader r) {
                return reads(name, r, file(r, amounts), 16, 16140.00 * times(r));
            });
        }
        // One line only: 1,250.00.
        each(quotedReaders, [&](Reader r) {
            return reads("a quoted amount, the file's one line", r, file(r, {"\"1,250.00\""}), 1,
                         1250.00 * times(r));
        });
        // Quotes make one cell, not a thousands group: a decimal comma inside them is refused at
        // its line, on the first line and on the last.
        each(quotedReaders, [&](Reader r) {
            return refused("a quoted decimal comma on the last line", r,
                           file(r, {"120.50", "310.25", "\"45,95\""}), 3, "45,95",
                           "does not separate thousands");
        });
        each(quotedReaders, [&](Reader r) {
            return refused("a quoted decimal comma on the first line", r,
                           file(r, {"\"120,50\"", "310.25", "45.95"}), 1, "120,50",
                           "does not separate thousands");
        });
        // Quotes close the cell: a letter joined after them is no part of a number.
        each(quotedReaders, [&](Reader r) {
            return refused("a letter after a quoted amount", r,
                           file(r, {"120.50", "\"310.25\"x", "45.95"}), 2, "\"310.25\"x",
                           "comma-separated");
        });
        // A semicolon list stays a list inside quotes, where the item number stands too.
        each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
            const std::string values = r == Reader::Audited ? "120.50\t120.50" : "120.50";
            return refused("a quoted item number holding a semicolon", r,
                           "\"1;2\"\t" + values + "\n2\t" + values + "\n", 1, "1;2",
                           "semicolon list");
        });
        // After an empty cell a quoted amount stands in another column, as one without quotes.
        each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
            return refused("a quoted amount after an empty cell", r,
                           "1\t120.50\n2\t\t\"310.25\"\n3\t45.95\n", 2, "310.25", "column");
        });
        // A heading of words in quotes is a heading: 120.50 + 310.25 = 430.75.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe,
              Reader::Column},
             [&](Reader r) {
                 return reads("a quoted heading of words", r,
                              "\"Amount\"\n" + file(r, {"120.50", "310.25"}), 2, 430.75 * times(r));
             });
    }
    // ---- The files of units and groups read an amount quoted whole or grouped by an apostrophe,
    // a no-break or a thin space as every other reader does, and refuse a quoted decimal comma
    // at its line ----
    {
        const auto unitReaders = {Reader::RhcPrimaryUnits, Reader::RhcThreeStageUnits,
                                  Reader::ThreeStageSecondary, Reader::ClusterStrata};
        // The line of the first unit: after the line that opens a group, where the file has one.
        const auto first = [](Reader r) -> std::size_t {
            return r == Reader::RhcThreeStageUnits || r == Reader::ClusterStrata ? 2 : 1;
        };
        // 1,088.88 + 310.25 + 45.95 = 1,445.08.
        each(unitReaders, [&](Reader r) {
            return reads("a unit's quoted amount on the first line", r,
                         file(r, {"\"1,088.88\"", "310.25", "45.95"}), 3, 1445.08);
        });
        // 120.50 + 310.25 + 1,088.88 = 1,519.63.
        each(unitReaders, [&](Reader r) {
            return reads("a unit's quoted amount on the last line", r,
                         file(r, {"120.50", "310.25", "\"1,088.88\""}), 3, 1519.63);
        });
        // 1,088.88 + 310.25 + 2,045.95 + 88.88 = 3,533.96.
        each(unitReaders, [&](Reader r) {
            return reads("a unit's quoted amounts on exactly half of the lines", r,
                         file(r, {"\"1,088.88\"", "310.25", "\"2,045.95\"", "88.88"}), 4, 3533.96);
        });
        // A cluster file's variance needs two clusters: the others read one unit.
        each({Reader::RhcPrimaryUnits, Reader::RhcThreeStageUnits, Reader::ThreeStageSecondary},
             [&](Reader r) {
                 return reads("a unit's quoted amount, the file's one unit", r,
                              file(r, {"\"1,250.00\""}), 1, 1250.00);
             });
        // 1,250.00 + 310.25 + 1,088.88 + 1,045.95 = 3,695.08: an apostrophe, a no-break space
        // and a thin space group the thousands, as every reader reads them.
        each({Reader::FreeForm, Reader::Audited, Reader::Probe, Reader::RhcPrimaryUnits,
              Reader::RhcThreeStageUnits, Reader::ThreeStageSecondary, Reader::ClusterStrata},
             [&](Reader r) {
                 return reads("amounts grouped by an apostrophe, a no-break and a thin space", r,
                              file(r, {"1'250.00", "310.25",
                                       "1\xC2\xA0"
                                       "088.88",
                                       "1\xE2\x80\x89"
                                       "045.95"}),
                              4, 3695.08 * times(r));
             });
        each(unitReaders, [&](Reader r) {
            return refused("a unit's quoted decimal comma on the last line", r,
                           file(r, {"120.50", "310.25", "\"45,95\""}), first(r) + 2, "45,95",
                           "does not separate thousands");
        });
        each(unitReaders, [&](Reader r) {
            return refused("a unit's quoted decimal comma on the first line", r,
                           file(r, {"\"120,50\"", "310.25", "45.95"}), first(r), "120,50",
                           "does not separate thousands");
        });
        // A currency sign on every unit's amount, on the first only, on exactly half, on the
        // last only: the file's one currency, 120.50 + 310.25 + 45.95 + 12.10 = 488.80; a
        // second currency refused at the first line that names it, quoted as written.
        for (const char* places : {"$$$$", "$---", "$-$-", "---$"}) {
            each(unitReaders, [&](Reader r) {
                std::vector<std::string> amounts = {"120.50", "310.25", "45.95", "12.10"};
                for (std::size_t k = 0; k < amounts.size(); ++k) {
                    amounts[k] = (places[k] == '$' ? "$" : "") + amounts[k];
                }
                return reads(std::string("a unit's currency sign, placed ") + places, r,
                             file(r, amounts), 4, 488.80);
            });
        }
        each(unitReaders, [&](Reader r) {
            return refused("a second currency among the units", r,
                           file(r, {"$120.50", "310.25",
                                    "\xE2\x82\xAC"
                                    "45.95",
                                    "12.10"}),
                           first(r) + 2,
                           "\xE2\x82\xAC"
                           "45.95",
                           "another currency");
        });
        each(unitReaders, [&](Reader r) {
            return refused("a letter after a unit's quoted amount", r,
                           file(r, {"120.50", "\"310.25\"x", "45.95"}), first(r) + 1, "\"310.25\"x",
                           "comma-separated");
        });
    }
    // ---- A line that begins with a word where the data lines begin with item numbers ----
    {
        // The items 100.00, 200.00, 50.00 (350.00), and a line whose first number is `word`
        // placed among them as `at` says, written as each reader's lines are.
        const auto labelled = {Reader::FreeForm, Reader::Audited, Reader::Columns2};
        const auto withWordLine = [&](Reader r, const std::string& word, const std::string& amount,
                                      std::size_t at) {
            std::vector<std::string> lines{item(r, 1, "100.00"), item(r, 2, "200.00"),
                                           item(r, 3, "50.00")};
            const std::string line =
                word + " " + (r == Reader::Audited ? amount + " " : "") + amount;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
            std::string text;
            for (const std::string& each : lines) {
                text += each + "\n";
            }
            return text;
        };
        // A column file holds numbers only: it refuses the word as one joined to digits.
        const auto reason = [](Reader r) {
            return r == Reader::Columns2 ? std::string("digits joined to letters")
                                         : std::string("where the data lines begin with item "
                                                       "numbers");
        };
        const struct {
            const char* name;
            const char* word;
            const char* amount;
            std::size_t at;   // the lines above it
            std::size_t line; // the line refused
        } placings[] = {
            {"a quarter and an amount above the items", "Q3", "450.00", 0, 1},
            {"a fiscal year and a grouped amount above the items", "FY24", "1,200.00", 0, 1},
            {"a quarter and an amount among the items", "Q3", "450.00", 2, 3},
            {"a quarter and an amount on the last line", "Q3", "450.00", 3, 4},
        };
        for (const auto& p : placings) {
            each(labelled, [&](Reader r) {
                // A column file parts its fields by commas: its amount is written without one.
                const std::string amount =
                    r == Reader::Columns2 ? std::string("1200.00") : std::string(p.amount);
                return refused(p.name, r, withWordLine(r, p.word, amount, p.at), p.line, p.word,
                               reason(r));
            });
        }
        // Under a blank line, and above one data line only.
        each({Reader::FreeForm, Reader::Columns2}, [&](Reader r) {
            return refused("a quarter and an amount under a blank line", r,
                           "\n" + withWordLine(r, "Q3", "450.00", 0), 2, "Q3", reason(r));
        });
        each(labelled, [&](Reader r) {
            return refused("a quarter and an amount above one item", r,
                           "Q3 " + std::string(r == Reader::Audited ? "450.00 " : "") + "450.00\n" +
                               item(r, 1, "100.00") + "\n",
                           1, "Q3", reason(r));
        });
        // A word and the year above them is a heading, passed over as "FY 2024" is: 350.00.
        each({Reader::FreeForm, Reader::Audited, Reader::Columns2}, [&](Reader r) {
            return reads("a quarter and a year above the items", r,
                         "Q3 2024\n" + file(r, {"100.00", "200.00", "50.00"}), 3,
                         350.00 * times(r));
        });
        // Words on exactly half of the lines, the first half: refused at the first of them.
        each({Reader::FreeForm, Reader::Audited}, [&](Reader r) {
            const std::string twice = r == Reader::Audited ? " 450.00" : "";
            return refused("words before item numbers on half of the lines", r,
                           "Q3 450.00" + twice + "\nQ4 450.00" + twice + "\n" +
                               file(r, {"100.00", "200.00"}),
                           1, "Q3", reason(r));
        });
        // Item numbers that all begin with letters are the lines' own: 100.00 + 200.00 + 50.00 =
        // 350.00.
        each({Reader::FreeForm, Reader::Audited}, [&](Reader r) {
            const auto line = [&](const char* label, const char* amount) {
                return std::string(label) + " " + amount +
                       (r == Reader::Audited ? std::string(" ") + amount : "") + "\n";
            };
            return reads("item numbers of letters on every line", r,
                         line("A1", "100.00") + line("A2", "200.00") + line("A3", "50.00"), 3,
                         350.00 * times(r));
        });
        // Where every line begins with a word, the words are the lines' own: 100.00 + 200.00 +
        // 50.00 = 350.00.
        all.push_back(reads("words before every amount", Reader::FreeForm,
                            "Rent 100.00\nFuel 200.00\nTaxi 50.00\n", 3, 350.00));
    }
    // ---- A heading of one credit or debit word says what the amounts below it are ----
    {
        const auto every = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                            Reader::Probe,    Reader::Column,        Reader::Columns2};
        const std::string mark =
            "a credit or debit mark, which the program does not read as a sign";
        for (const char* word : {"Credit", "Credits", "CR", "Haben", "Debits:"}) {
            each(every, [&](Reader r) {
                return refused(std::string("a heading of one credit word, ") + word, r,
                               std::string(word) + "\n" + file(r, {"120.50", "310.25", "88.88"}), 1,
                               word, mark);
            });
        }
        // Under a blank line or a heading of words; above one amount only; on the last line.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
              Reader::Columns2},
             [&](Reader r) {
                 return refused("a credit heading under a blank line", r,
                                "\nCredit\n" + file(r, {"120.50", "310.25"}), 2, "Credit", mark);
             });
        each(every, [&](Reader r) {
            return refused("a credit heading under a heading of words", r,
                           "Payments\nCredit\n" + file(r, {"120.50", "310.25"}), 2, "Credit", mark);
        });
        each(every, [&](Reader r) {
            return refused("a credit heading above one amount", r,
                           "Credits\n" + file(r, {"120.50"}), 1, "Credits", mark);
        });
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column},
             [&](Reader r) {
                 return refused("a credit heading on the last line", r,
                                file(r, {"120.50", "310.25"}) + "Credits\n", 3, "Credits", mark);
             });
        // A heading of several words that names one side only: its words are the headings of
        // columns, one of them a credit or debit word, and the amount's word is that side's.
        const std::pair<const char*, const char*> oneSide[] = {
            {"Credit Amount", "Credit"},      {"Credits Amount", "Credits"},
            {"Amount (Credit)", "(Credit)"},  {"Debit Amount", "Debit"},
            {"Item Debits Amount", "Debits"}, {"No. CR Value", "CR"},
            {"Credit, Amount", "Credit"},     {"Date\tAmount [Dr]", "[Dr]"},
        };
        for (const auto& [heading, word] : oneSide) {
            each(every, [&](Reader r) {
                return refused(std::string("a heading that names one side, ") + heading, r,
                               std::string(heading) + "\n" + file(r, {"120.50", "310.25", "88.88"}),
                               1, word, mark);
            });
        }
        // At its edges: under a blank line, under a heading of words, above one amount, on the
        // last line.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
              Reader::Columns2},
             [&](Reader r) {
                 return refused("a one-side heading under a blank line", r,
                                "\nCredit Amount\n" + file(r, {"120.50", "310.25"}), 2, "Credit",
                                mark);
             });
        each(every, [&](Reader r) {
            return refused("a one-side heading under a heading of words", r,
                           "Payments\nAmount (Credit)\n" + file(r, {"120.50", "310.25"}), 2,
                           "(Credit)", mark);
        });
        each(every, [&](Reader r) {
            return refused("a one-side heading above one amount", r,
                           "Debit Amount\n" + file(r, {"120.50"}), 1, "Debit", mark);
        });
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column},
             [&](Reader r) {
                 return refused("a one-side heading on the last line", r,
                                file(r, {"120.50", "310.25"}) + "Credits Amount\n", 3, "Credits",
                                mark);
             });
        // Headings written short, with the amounts' currency as their unit: the side's word
        // quoted as written.
        const std::pair<const char*, const char*> short_[] = {
            {"Cr Amt USD", "Cr"},
            {"Amt (Cr)", "(Cr)"},
            {"CR AMT", "CR"},
            {"Dr Amt", "Dr"},
            {"Cr Amt. $", "Cr"},
            {"Nbr Cr Val (EUR)", "Cr"},
            {"Ref\tDr\tAmt", "Dr"},
            {"Cr Amt,USD", "Cr"},
            {"Item # Credit Amts", "Credit"},
            {"ID Cr Amt", "Cr"},
            {"Amt [EUR] (Dr.)", "(Dr.)"},
            // The amounts' unit after the side's word joins the side to the amount's word before
            // it ("Amt. Cr $": the amounts, credits, in dollars) as brackets do; a short word
            // with a full stop, a colon or both after it is the word written out.  A heading may
            // open with the sign of the items' numbers or of the amounts' currency, which names
            // no side: its words are judged as they are without it.
            {"Amt. Cr $", "Cr"},
            {"Amount Credit USD", "Credit"},
            {"Val.: Cr (EUR)", "Cr"},
            {"No.: Amt.: Dr: $", "Dr:"},
            {"Nr. Amt Debits EUR", "Debits"},
            {"# Credit Amount", "Credit"},
            {"$ Credit", "Credit"},
            {"#  Cr Amt", "Cr"},
            {"#Credit Amount", "Credit"},
            {"\xE2\x82\xAC Debit Amount", "Debit"},
            {"# Amt. Cr $", "Cr"},
        };
        for (const auto& [heading, word] : short_) {
            each(every, [&](Reader r) {
                return refused(std::string("a heading written short, ") + heading, r,
                               std::string(heading) + "\n" + file(r, {"120.50", "310.25", "88.88"}),
                               1, word, mark);
            });
        }
        // The files of units and groups pass over a heading above their first line only: one
        // that names one side is refused there as every reader refuses it.
        const auto units = {
            Reader::RhcUnits,          Reader::RhcPrimaryUnits,     Reader::RhcThreeStageUnits,
            Reader::ThreeStagePrimary, Reader::ThreeStageSecondary, Reader::ClusterStrata};
        const std::pair<const char*, const char*> unitHeadings[] = {
            {"Credit", "Credit"},
            {"Credits", "Credits"},
            {"Cr", "Cr"},
            {"Credit Amount", "Credit"},
            {"Unit Credit Amount", "Credit"},
            {"Cr Amt USD", "Cr"},
            {"Amt (Cr)", "(Cr)"},
            {"Unit\tID\tDebit\tAmt", "Debit"},
            {"Unit,Cr Amt,USD", "Cr"},
            {"Amt. Cr $", "Cr"},
            {"No.: Amt.: Dr: $", "Dr:"},
            {"# Credit Amount", "Credit"},
            {"$ Credit", "Credit"},
            {"\xE2\x82\xAC Debit Amount", "Debit"},
        };
        for (const auto& [heading, word] : unitHeadings) {
            each(units, [&](Reader r) {
                return refused(std::string("a unit file's heading that names one side, ") + heading,
                               r, std::string(heading) + "\n" + file(r, {"120.50", "310.25"}), 1,
                               word, mark);
            });
        }
        // At its edges: above one unit, the second of two heading lines, above a blank line,
        // under a blank line.
        each(units, [&](Reader r) {
            return refused("a unit file's one-side heading above one unit", r,
                           "Credit Amount\n" + file(r, {"120.50"}), 1, "Credit", mark);
        });
        each(units, [&](Reader r) {
            return refused("a unit file's one-side heading under a heading of words", r,
                           "Units sampled\nCr Amt\n" + file(r, {"120.50", "310.25"}), 2, "Cr",
                           mark);
        });
        each(units, [&](Reader r) {
            return refused("a unit file's one-side heading above a blank line", r,
                           "Credit Amount\n\n" + file(r, {"120.50", "310.25"}), 1, "Credit", mark);
        });
        each(units, [&](Reader r) {
            return refused("a unit file's one-side heading under a blank line", r,
                           "\nDebits\n" + file(r, {"120.50", "310.25"}), 2, "Debits", mark);
        });
        // The amount readers at the same edges: above a blank line, and above the last line only.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
              Reader::Columns2},
             [&](Reader r) {
                 return refused("a one-side heading above a blank line", r,
                                "Cr Amt USD\n\n" + file(r, {"120.50", "310.25"}), 1, "Cr", mark);
             });
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a one-side heading above the last line only", r,
                           "120.50\n310.25\nAmt (Cr)\n88.88\n", 3, "(Cr)", mark);
        });
        // A heading of words above units reads: 120.50 + 310.25 = 430.75 (in cents where the
        // file holds whole numbers).  The side's word with no unit after it, or the unit before
        // it, names a column of its own; a sign before words that name no side alone leaves them
        // a heading of words.
        for (const char* heading :
             {"Unit Amount", "Item Amt USD", "Debit Credit", "Cr Dr", "Amt Cr Amt Dr",
              "Credit card payments", "Creditor", "Amt", "Unit Amount Credit", "Amt. Cr",
              "Amount USD Credit", "# Amount", "$ Credit card payments", "Amount Credit CR"}) {
            each(units, [&](Reader r) {
                return reads(std::string("a unit file's heading of words, ") + heading, r,
                             std::string(heading) + "\n" + file(r, {"120.50", "310.25"}), 2,
                             430.75 * times(r));
            });
        }
        // A heading of words that names no credits, or both sides, or a column of amounts and
        // another of credits (which the columns' rules judge), reads: 120.50 + 310.25 = 430.75.
        for (const char* heading : {"Amount",
                                    "Description Amount",
                                    "Credit card payments",
                                    "Creditor",
                                    "Debit Credit",
                                    "Item Amount Credit",
                                    "Credit Amount Debit Amount",
                                    "Credit note",
                                    "Cr Dr",
                                    "Amt Cr Amt Dr",
                                    "Amt",
                                    "Item Amt USD",
                                    "Amt USD",
                                    "USD",
                                    "Amt. Cr",
                                    "Val.: Cr",
                                    "Amount USD Credit",
                                    "# Amount",
                                    "$ Amount",
                                    "# Item Amount Credit",
                                    "$ Credit card payments",
                                    "# Debit Credit",
                                    "Amount Credit CR"}) {
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe,
                  Reader::Column},
                 [&](Reader r) {
                     return reads(std::string("a heading of words, ") + heading, r,
                                  std::string(heading) + "\n" + file(r, {"120.50", "310.25"}), 2,
                                  430.75 * times(r));
                 });
        }
        // Among the data lines, not above them: refused at its line, quoting its side's word, by
        // every reader, as above the first line; after the first data line, and after a blank line
        // there (which an examined and audited file refuses first, as a value missing).
        const std::pair<const char*, const char*> among[] = {
            {"Credit Amount", "Credit"},   {"Cr Amt USD", "Cr"}, {"Credits", "Credits"},
            {"# Credit Amount", "Credit"}, {"Amt. Cr $", "Cr"},  {"Amount (Dr)", "(Dr)"},
        };
        // `text` with `lines` put in after its first `after` lines.
        const auto putAfter = [](const std::string& text, std::size_t after,
                                 const std::string& lines) {
            std::size_t cut = 0;
            for (std::size_t k = 0; k < after; ++k) {
                cut = text.find('\n', cut) + 1;
            }
            return text.substr(0, cut) + lines + text.substr(cut);
        };
        for (const auto& [heading, word] : among) {
            const std::string line = std::string(heading) + "\n";
            each(every, [&](Reader r) {
                return refused(
                    std::string("a one-side heading after the first data line, ") + heading, r,
                    putAfter(file(r, {"120.50", "310.25", "88.88"}), 1, line), 2, word, mark);
            });
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
                  Reader::Columns2},
                 [&](Reader r) {
                     return refused(
                         std::string("a one-side heading under a blank line among the "
                                     "data lines, ") +
                             heading,
                         r, putAfter(file(r, {"120.50", "310.25", "88.88"}), 1, "\n" + line), 3,
                         word, mark);
                 });
            // Between two unit lines (after the line that opens a group, where the file has one):
            // the RHC selection's units say first which unit's value is wrong.
            each(units, [&](Reader r) {
                const std::size_t opening =
                    r == Reader::RhcThreeStageUnits || r == Reader::ClusterStrata ? 2 : 1;
                Row row = refused(std::string("a one-side line among the units, ") + heading, r,
                                  putAfter(file(r, {"120.50", "310.25", "88.88"}), opening, line),
                                  opening + 1, word, mark);
                if (r == Reader::RhcUnits) {
                    row.opening = datasources::rhcInvalidValueMessage(2) + ".";
                }
                return row;
            });
        }
    }
    // ---- A credit or debit word after an amount is a mark, in every spelling the program
    // knows: refused at the first line that holds one, the word quoted, by every reader ----
    {
        const auto every = {Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited,
                            Reader::Probe,    Reader::Column,        Reader::Columns2};
        const std::string mark =
            "a credit or debit mark, which the program does not read as a sign";
        // Amounts 100.00, 200.00 ..., `word` after those whose place in `marks` is 'C'.
        const auto markedBy = [&](Reader r, const std::string& word, const std::string& marks) {
            std::vector<std::string> lines;
            for (std::size_t k = 0; k < marks.size(); ++k) {
                lines.push_back(std::to_string(100 * (k + 1)) + ".00" +
                                (marks[k] == 'C' ? " " + word : ""));
            }
            return file(r, lines);
        };
        const struct {
            const char* name;
            std::string marks;
            std::size_t line; // the line refused
        } placings[] = {
            {"on the first line alone", "C---", 1},
            {"on the last line", "---C", 4},
            {"on exactly the second half", "--CC", 3},
            {"on exactly the first half", "CC--", 1},
            {"on every line", "CCCC", 1},
            {"after the one amount", "C", 1},
        };
        for (const char* word :
             {"CR", "Cr.", "(CR)", "Credit", "Credits", "CREDITS", "Debits:", "[Dr]", "Haben"}) {
            for (const auto& p : placings) {
                each(every, [&](Reader r) {
                    return refused(std::string("a credit word ") + p.name + ", " + word, r,
                                   markedBy(r, word, p.marks), p.line, word, mark);
                });
            }
        }
        // Under a blank line: the word's line.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
              Reader::Columns2},
             [&](Reader r) {
                 return refused("a credit word after the first amount under a blank line", r,
                                "\n" + markedBy(r, "Credits", "C--"), 2, "Credits", mark);
             });
        // A credit word that begins a description marks the amount as it does alone.
        each(every, [&](Reader r) {
            return refused("a plural credit word that begins a description", r,
                           file(r, {"100.00", "200.00 Credits issued", "300.00"}), 2, "Credits",
                           mark);
        });
    }
    // ---- The decimals of the data lines: where all but one of at least eight first lines write
    // their amounts with the same decimals, an amount with other decimals is refused at its line,
    // unless the file never writes a zero after a point (a "General" export drops them: "450"
    // among "123.45" is 450.00) ----
    {
        const auto decimalReaders = {Reader::FreeForm, Reader::Audited, Reader::Probe,
                                     Reader::Column, Reader::Columns2};
        const std::string other = "other decimals than the 2";
        // Sixteen amounts k00.50 (zeros kept) or k00.25 (none), `odd` in place of the one at `at`
        // (from 1; 0: none), and `after` below them.
        const auto sixteen = [&](Reader r, const std::string& cents, std::size_t at,
                                 const std::string& odd, const std::string& after = "") {
            std::vector<std::string> amounts;
            for (std::size_t k = 1; k <= 16; ++k) {
                amounts.push_back(k == at ? odd : std::to_string(100 * k) + cents);
            }
            if (!after.empty()) {
                amounts.push_back(after);
            }
            return file(r, amounts);
        };
        const struct {
            const char* name;
            std::size_t at;
        } placings[] = {
            {"on the first line", 1}, {"on one line in sixteen", 8}, {"on the last line", 16}};
        for (const auto& p : placings) {
            each(decimalReaders, [&](Reader r) {
                return refused(std::string("a whole amount among amounts that keep their zeros, ") +
                                   p.name,
                               r, sixteen(r, ".50", p.at, "3"), p.at, "3", other);
            });
            each(decimalReaders, [&](Reader r) {
                return refused(std::string("an amount of one decimal among amounts that keep "
                                           "their zeros, ") +
                                   p.name,
                               r, sixteen(r, ".50", p.at, "12.5"), p.at, "12.5", other);
            });
            // Read as the same amount: 100 x (1 + ... + 16) + 15 x 0.25 - 100 p + 450.
            each(decimalReaders, [&](Reader r) {
                const double sum = 13600.0 + 3.75 - 100.0 * static_cast<double>(p.at) + 450.0;
                return reads(std::string("a General export's whole amount ") + p.name, r,
                             sixteen(r, ".25", p.at, "450"), 16, sum * times(r));
            });
        }
        // The same, a zero written below it: refused at its line once the file shows it.
        each(decimalReaders, [&](Reader r) {
            return refused("a General export's whole amount above a zero written after a point", r,
                           sixteen(r, ".25", 8, "450", "1700.50"), 8, "450", other);
        });
        // Exactly half of the lines whole: no rule.  Sixteen amounts: whole and in no order on the
        // first eight lines, 100 (7 k mod 17) + 11 (6,500 + 88 = 6,588), then 100 k + 11.50
        // (10,000 + 92 = 10,092): 16,680 in all.
        each(decimalReaders, [&](Reader r) {
            std::vector<std::string> amounts;
            for (std::size_t k = 1; k <= 16; ++k) {
                amounts.push_back(k > 8 ? std::to_string(100 * k + 11) + ".50"
                                        : std::to_string(100 * (7 * k % 17) + 11));
            }
            return reads("whole amounts on exactly half of the lines", r, file(r, amounts), 16,
                         16680.0 * times(r));
        });
        // Seven lines make no rule: 100 + ... + 600 + 3 = 2,103.
        each(decimalReaders, [&](Reader r) {
            return reads("a whole amount under six amounts that keep their zeros", r,
                         file(r, {"100.00", "200.00", "300.00", "400.00", "500.00", "600.00", "3"}),
                         7, 2103.0 * times(r));
        });
    }
    // ---- A dash between the words of a note is their punctuation; in a value's place it is the
    // accounting format's zero ----
    each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
        return reads("a note with a dash among amounts alone", r,
                     "100.00\n200.00\nPaid - see note\n300.00\n", 3, 600.0);
    });
    for (const char* dash : {"- EUR", "Paid -", "$ -", "-"}) {
        each({Reader::FreeForm, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused(std::string("a dash in a value's place: ") + dash, r,
                           std::string("100.00\n200.00\n") + dash + "\n300.00\n", 3, "-",
                           "a dash where an amount stands");
        });
    }
    // ---- An amount with a decimal comma after points that group its thousands: one reason on
    // the first line and the others ----
    {
        const std::string why = "whose comma does not separate thousands";
        for (const std::size_t at : {1U, 2U}) {
            const std::string text =
                at == 1 ? "1.250,00\n310.25\n45.95\n" : "310.25\n1.250,00\n45.95\n";
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
                return refused("a decimal comma after grouping points on line " +
                                   std::to_string(at),
                               r, text, at, "1.250,00", why);
            });
        }
        // A column file parts the amount at its comma: a line of two numbers among lines of one,
        // or, on every line, a record of two numbers.
        all.push_back(refused("a decimal comma after grouping points on line 2", Reader::Column,
                              "310.25\n1.250,00\n45.95\n", 2, "1.250,00", why));
        all.push_back(refused("a decimal comma after grouping points on line 2", Reader::Columns2,
                              "1 310.25\n2 1.250,00\n3 45.95\n", 2, "1.250,00", why));
        each({Reader::FreeForm, Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma after grouping points on every line", r,
                           "1.250,00\n2.310,25\n3.480,10\n", 1, "1.250,00", why);
        });
        // Two grouping points, a sign and a currency sign before them: the same amount.
        for (const char* amount : {"12.345.678,90", "-$12.345.678,9"}) {
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column},
                 [&](Reader r) {
                     return refused(std::string("a decimal comma after grouping points: ") + amount,
                                    r, std::string("120.50\n") + amount + "\n45.95\n", 2, amount,
                                    why);
                 });
        }
        // On one line of records among amounts written otherwise, the first line or the last.
        each({Reader::FreeForm, Reader::Column, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma after grouping points on the first of three lines", r,
                           "1.250,00\n2 45.95\n3 80.00\n", 1, "1.250,00", why);
        });
        each({Reader::FreeForm, Reader::Column, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma after grouping points on the last line", r,
                           "1 45.95\n2 80.00\n1.250,00\n", 3, "1.250,00", why);
        });
        // Every line of records holds a decimal comma, one only after grouping points: none is a
        // list of two numbers.
        each({Reader::FreeForm, Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma on every line, after grouping points on two", r,
                           "1.250,00\n2.310,25\n45,95\n", 1, "1.250,00", why);
        });
        // The same with the currency's code after each amount, parted by a no-break space.
        all.push_back(refused("a decimal comma on every line, a currency code after it",
                              Reader::Columns2,
                              "1.250,00\xC2\xA0"
                              "EUR\n2.310,25\xC2\xA0"
                              "EUR\n45,95\xC2\xA0"
                              "EUR\n",
                              1, "1.250,00", why));
        // Thousands grouped by a no-break space before a decimal comma, on the first line only:
        // the first line is refused.
        each({Reader::Probe, Reader::Column, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma after a no-break space grouping thousands", r,
                           r == Reader::Columns2 ? "1 1\xC2\xA0"
                                                   "234,50\n2 310,25\n3 45,95\n"
                                                 : "1\xC2\xA0"
                                                   "234,50\n310,25\n45,95\n",
                           1,
                           "1\xC2\xA0"
                           "234,50",
                           why);
        });
        // A cell that quotes enclose is one number, a no-break space grouping its thousands as
        // a comma does ("1,234.50" in quotes): 1,234.50 + 2,310.25 + 45.95 = 3,590.70.  With a
        // letter after its closing quote it is no cell, quoted whole as written.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return reads("a quoted cell whose thousands a no-break space groups", r,
                         "\"1\xC2\xA0"
                         "234.50\"\n\"2\xC2\xA0"
                         "310.25\"\n45.95\n",
                         3, 3590.70);
        });
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a quoted amount grouped by a no-break space, a letter after it", r,
                           "\"1\xC2\xA0"
                           "234.50\"x\n310.25\n",
                           1,
                           "\"1\xC2\xA0"
                           "234.50\"x",
                           "comma-separated (CSV)");
        });
        // Without a point a comma between two numbers may part an item's number from a whole
        // amount: 50 + 75 + 20 = 145.
        all.push_back(reads("item numbers parted by commas from two-digit amounts",
                            Reader::Columns2, "12,50\n13,75\n14,20\n", 3, 145.0));
    }
    // ---- An amount with a decimal comma among lines whose numbers blanks part: one value short
    // there, it makes up the line's count where commas part it, and is refused at its line
    // wherever it stands, the first of the first lines or one after them ----
    {
        const std::string why = "whose comma does not separate thousands";
        // The free-form reader tells an amount alone on its line with a decimal comma as a list.
        // The lines of `places`, "450,00" in place of each 'W' and two amounts on the others,
        // after each line's item number where `items`.
        const auto pairsWith = [](const std::string& places, bool items) {
            std::string text;
            for (std::size_t k = 0; k < places.size(); ++k) {
                const std::string hundreds = std::to_string(100 * (k + 1));
                text += items ? std::to_string(k + 1) + " " : "";
                text += places[k] == 'W' ? "450,00" : hundreds + ".25 " + hundreds + ".00";
                text += "\n";
            }
            return text;
        };
        for (const Placing& p : kPlacings) {
            if (p.places.size() == 1) {
                continue; // one line alone holds it on every line: below
            }
            each({Reader::Values2, Reader::Column}, [&](Reader r) {
                return refused(std::string("a decimal comma among two amounts a line ") + p.name, r,
                               pairsWith(p.places, false), p.line, "450,00", why);
            });
            each({Reader::Values3, Reader::Audited}, [&](Reader r) {
                return refused(std::string("a decimal comma among an item's two amounts ") + p.name,
                               r, pairsWith(p.places, true), p.line, "450,00", why);
            });
        }
        // The one line of the file, or every line: commas part an item's number from its amount
        // where a line holds a record, 450 + 25 = 475 and 450 + 25 + 310 + 25 = 810, and are
        // refused in a file of one value.
        all.push_back(
            reads("a decimal comma on the one line", Reader::Values2, "450,25\n", 2, 475.0));
        all.push_back(
            reads("a decimal comma on every line", Reader::Values2, "450,25\n310,25\n", 4, 810.0));
        // No list of whole numbers writes "00" or "05" after a comma: such a comma is a decimal
        // one wherever it stands, on the one line, on a later line than the first decimal comma
        // (which is then refused at its line), among whole numbers that blanks part, and after
        // a line whose comma shows that commas part the file's numbers.
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma before a zero on the one line", r, "450,00\n", 1,
                           "450,00", why);
        });
        each({Reader::Values2, Reader::Columns2}, [&](Reader r) {
            return refused("a decimal comma before a zero on the second line", r,
                           "12,50\n13,05\n14,20\n", 1, "12,50", why);
        });
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma before a zero among whole numbers parted by blanks", r,
                           "4 5\n450,00\n10 11\n", 2, "450,00", why);
        });
        all.push_back(reads("a zero after a comma in a list of three", Reader::Values3,
                            "1,05,3\n2,120,4\n", 4, 132.0));
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma before a zero after a comma-separated line", r,
                           "1500,1499\n450,00\n120,118\n", 2, "450,00", why);
        });
        each({Reader::Column, Reader::Probe, Reader::FreeFormAlone}, [&](Reader r) {
            return refused("a decimal comma on every line", r, "450,00\n310,25\n", 1, "450,00",
                           why);
        });
        // The same with a currency joined after it: still one amount, not a list.
        for (const char* amount : {"450,25EUR", "450,25\xE2\x82\xAC"}) {
            each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
                return refused(std::string("a decimal comma with a joined currency first, ") +
                                   amount,
                               r, std::string(amount) + "\n120.50\n310.25\n", 1, amount, why);
            });
        }
        each({Reader::Column}, [&](Reader r) {
            return refused("a decimal comma with a joined currency sign first", r,
                           "450,25\xE2\x82\xAC\n120.50\n310.25\n", 1, "450,25\xE2\x82\xAC", why);
        });
        // On a later line, among the first lines and after them, where the stream's commas
        // part fields or do not: quoted whole, not cut at its comma ("25EUR").
        for (const char* amount : {"450,25EUR", "450,25\xE2\x82\xAC"}) {
            for (const std::size_t line : {3u, 26u}) {
                std::string alone;
                std::string pairs;
                for (std::size_t at = 1; at <= 30; ++at) {
                    const std::string value = std::to_string(100 + at) + ".25";
                    alone += (at == line ? std::string(amount) : value) + "\n";
                    pairs += (at == line ? std::string(amount) : value) + " 90.25\n";
                }
                const std::string name = std::string("a decimal comma with a joined currency on "
                                                     "line ") +
                                         std::to_string(line) + ", " + amount;
                each({Reader::FreeFormAlone, Reader::Probe, Reader::Column},
                     [&](Reader r) { return refused(name, r, alone, line, amount, why); });
                each({Reader::Values2}, [&](Reader r) {
                    return refused(name + " before a second value", r, pairs, line, amount, why);
                });
            }
        }
        // A line above the first decimal comma that is refused for a fault of its own is refused
        // first, in every reader: the first line that differs.  A line of two amounts after them
        // shows that blanks part the column file's numbers, where its commas part none.
        struct Above {
            const char* name;
            std::string text;
            std::size_t line;
            const char* token;
            const char* reason;
        };
        for (const Above& above : {
                 Above{"a number in parentheses", "120.50\n(45.00)\n310.25\n450,25\n12.10 13.20\n",
                       2, "(45.00)", "in parentheses"},
                 Above{"a date", "120.50\n2024-01-31\n310.25\n450,25\n12.10 13.20\n", 2,
                       "2024-01-31", "a date"},
                 Above{"a second currency",
                       "$12.50\n\xE2\x82\xAC"
                       "99.90\n310.25\n450,25\n12.10 13.20\n",
                       2,
                       "\xE2\x82\xAC"
                       "99.90",
                       "another currency"},
                 Above{"an amount under a totals word",
                       "12.00\n7.25\nTotal\n7.25\n450,25\n12.10 13.20\n", 4, "7.25", "totals line"},
             }) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("a line refused above a decimal comma: ") + above.name,
                               r, above.text, above.line, above.token, above.reason);
            });
        }
        // A date among the first lines is no amount: it weighs in no reader's decimals, so that
        // a whole "12" among seven amounts of two decimals is the one line of eight that differs.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a date among the lines whose decimals are learned", r,
                           "12\n45.10\n7.25\n98.45\n312.50\n125.40\n450.00\n99.90\n2024-01-31\n"
                           "17.15\n",
                           1, "12", "other decimals");
        });
        // A page's line among the first lines is no amount either: "12" is the one of eight
        // amounts that differs, below it as above it.
        for (const char* text :
             {"312.50\n450.00\n98.45\n125.40\n12.00\n-45.10\nPage 2\n450.00\n12\n",
              "312.50\nPage 1\n450.00\n98.45\n125.40\n12.00\n-45.10\n450.00\n12\n"}) {
            each({Reader::FreeFormAlone, Reader::Probe}, [&](Reader r) {
                return refused("a page's line among the lines whose decimals are learned", r, text,
                               9, "12", "other decimals");
            });
        }
        // A line with a second currency, refused at its turn, still shows the decimals of the
        // first lines: the odd amount above it is the first line that differs.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a second currency after an amount with other decimals", r,
                           "7.25\n450.0\n125.40\n\xE2\x82\xAC"
                           "99.90\n-45.10\n$12.50\n$12.50\n$12.50\n12.00\n17.00\n",
                           2, "450.0", "other decimals");
        });
        // A line that no reading takes for an amount (a decimal comma, after points that group
        // thousands or not) ends the first lines whose decimals are learned: the six above it make
        // no rule, and it is the line refused.
        for (const auto& [text, token] :
             {std::pair{"450.0\n312.50\n450.00\n98.45\n125.40\n98.45\n1.250,00\n7.25\n98.45\n"
                        "-45.10\n450.00\n312.50\n",
                        "1.250,00"},
              std::pair{"-45.10\n312.50\n$12.50\n-45.10\n450.000\n7.25\n450,25\n98.45\n"
                        "450.00\n12.00\n",
                        "450,25"}}) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(
                    std::string("a decimal comma after an amount with other decimals: ") + token, r,
                    text, 7, token, "does not separate thousands");
            });
        }
        // So below a line refused for its currency: the lines after the decimal comma are not
        // among the first lines, and the second currency is the line refused.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma below a second currency", r,
                           "$12.50\n450.0\n125.40\n\xE2\x82\xAC"
                           "99.90\n1.250,00\n98.45\n98.45\n98.45\n98.45\n12.00\n",
                           4,
                           "\xE2\x82\xAC"
                           "99.90",
                           "another currency");
        });
        // A whole value with other decimals right above a refused line may count the values
        // above it: it is held, and the refused line below it is told.
        for (const Above& above : {
                 Above{"a totals word",
                       "450.00\n7.25\n450.00\n$12.50\n12\nTotal 500.00\n98.45\n"
                       "45.00 EUR\n$12.50\nEUR 45.00\n7.25\n98.45\n",
                       6, "Total", "the word of a totals line"},
                 Above{"a second currency",
                       "\xE2\x82\xAC"
                       "99.90\n-45.10\n12\n$12.50\n7.25\n12.00\n45.00 "
                       "USD\n7.25\n7.25\n",
                       4, "$12.50", "another currency"},
             }) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("a whole value held above a refused line: ") +
                                   above.name,
                               r, above.text, above.line, above.token, above.reason);
            });
        }
        // A line of words between them: it is not right above the refused line, and is refused
        // for its decimals.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a whole value above a line of words above a refused line", r,
                           "450.00\n0.50\n125.40\n1250.00\n0.50\n450.00\n0\nTotal\n125.40\n"
                           "-45.10\n0.50\n",
                           7, "0", "other decimals");
        });
        // Among the first lines, a totals line's word above another line of words heads nothing:
        // the words just above the amounts head them.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return reads("an amount under a heading below a totals word", r,
                         "450.00\nTotal\nRent\n45.00 EUR\n98.45\n12.00\n", 4, 605.45);
        });
        // A refused line's one amount weighs in as an amount alone: with it, eight lines make the
        // rule that refuses the odd amount above.
        for (const char* text :
             {"$12.50\n450.0\nTotal 500.00\n-45.10\n312.50\n0.50\n312.50\n12.00\n",
              "7.25\n450.00\nEUR 45.00\n125.40\n450.0\n$12.50\nTotal "
              "500.00\n-45.10\n"}) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused("an odd amount above a totals line among eight", r, text,
                               std::string(text).find("450.0\n") == 7 ? 2u : 5u, "450.0",
                               "other decimals");
            });
        }
        // The first value counts no values above it: whole above a refused line, it is refused
        // for its decimals, which the amounts below it that keep their zeros show.
        // Above a missing value too, where the file's zeros, kept, are told only by the lines
        // below it.
        for (const auto& [text, token] :
             {std::pair{"12\n450.00 CR\n7.25\n12.00\n$12.50\n12.00\n98.45\n0.50\n", "12"},
              std::pair{"3\nTotal 500.00\n450.00\n98.45\n125.40\n-45.10\n$12.50\n12.00\n$12.50\n"
                        "-45.10\n",
                        "3"},
              std::pair{"12\nN/A\n98.45\n125.40\n0.50\n450.00\n-45.10\n312.50\n1250.00\n125.40\n",
                        "12"},
              std::pair{"12\n98.45\n#VALUE!\n125.40\n0.50\n450.00\n-45.10\n312.50\n1250.00\n"
                        "125.40\n",
                        "12"}}) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused("a whole first value above a line refused at its turn", r, text, 1,
                               token, "other decimals");
            });
        }
        // A value held as a count is written whole: one in scientific notation ("1e3") right above
        // a refused line is no count, and is refused for its decimals.
        // Among the first lines, or after them, where the decimals rule is known.
        for (const char* refusedBelow : {"450.00 DR", "45.00-"}) {
            for (const std::string above : {"", "0.50\n12.00\n312.50\n"}) {
                const std::string text = above + "7.25\n-45.10\n1250.00\n7.25\n98.45\n1250.00\n" +
                                         "98.45\n1e3\n" + refusedBelow + "\n0.50\n125.40\n-45.10\n";
                each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                    return refused("an amount in scientific notation above a refused line", r, text,
                                   above.empty() ? 8 : 11, "1e3", "other decimals");
                });
            }
        }
        // Nor is it a count of the values above it at the file's end.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a count in scientific notation at the end", r,
                           "0.50\n12.00\n312.50\n7.25\n-45.10\n1250.00\n7.25\n98.45\n1250.00\n"
                           "98.45\n1e1\n",
                           11, "1e1", "other decimals");
        });
        // An amount in another column than the amounts below it is the line that differs first:
        // refused before a later line refused at its turn, by every reader.
        for (const char* fault :
             {"Grand total 1234.00", "?", "n/a", "450.00 DR", "Total\n  12.00"}) {
            const std::string text =
                std::string("12\n  98.45\n  312.50\n  1250.00\n") + fault + "\n  7.25\n  0.50\n";
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("an amount in another column above a refused line: ") +
                                   fault,
                               r, text, 1, "12", "another column");
            });
        }
        // The third line tells whether the first or the second differs, also where a last line
        // beside the first leaves the amounts in no column of the first lines' rule.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount in another column above two that agree", r,
                           "12\n  12.00\n  12.00\n  0.50\nTotal\n  12.00\n  12.00\n  1250.00\n"
                           "  7.25\n  0.50\n  312.50\n  -45.10\n  125.40\n  0.50\n450.0\n",
                           1, "12", "another column");
        });
        // Where fewer than three lines above a refused line hold amounts, the lines below it tell
        // which of them stands in another column, as they tell the free-form reader, which learns
        // the column from the first lines: one line above, two at neither edge of each other, and
        // two that the end of the file leaves so (the second differs).
        const struct {
            const char* name;
            const char* text;
            std::size_t line;
            const char* token;
        } fewAbove[] = {
            {"two lines above a line under a totals word",
             "12\n  -45.10\nTotal\n  125.40\n   98.45\n  312.50\n", 1, "12"},
            {"two lines above a missing value", "12\n  -45.10\nN/A\n  125.40\n   98.45\n  312.50\n",
             1, "12"},
            {"one line above a totals line", "0\nSubtotal 450.00\n  125.40\n  450.00\n", 1, "0"},
            {"two lines above the last, a totals line", "0\n  98.45\nGrand total 1234.00\n", 2,
             "98.45"},
            // A totals line and a line of words with an amount below the refused one have
            // shapes of their own, and tell nothing of the column.
            {"two lines above a missing value, a totals line below it",
             "12\n  -45.10\nN/A\nTotal 500.00\n  125.40\n", 1, "12"},
            {"two lines above a missing value, a totals word after an amount below it",
             "12\n  -45.10\nN/A\n500.00 Total\n  125.40\n", 1, "12"},
            {"two lines above a missing value, a described amount below it",
             "12\n  -45.10\nN/A\nHotel 98.45\n  125.40\n", 1, "12"},
            // A line of one number below tells the column whatever the number reads as, and the
            // look ends at a refused line that no reading takes: the two lines above tell it.
            {"two lines above a number in parentheses",
             "12\n  -45.10\n(45.00)\n  125.40\n   98.45\n", 2, "-45.10"},
            {"two lines above a trailing minus", "12\n  -45.10\n45.00-\n  125.40\n   98.45\n", 2,
             "-45.10"},
            {"two lines above a decimal comma", "12\n  -45.10\n1.250,00\n  125.40\n   98.45\n", 2,
             "-45.10"},
            // The rest of the refused line is not a line below it.
            {"two lines above a missing value beside an amount",
             "12\n  -45.10\nN/A 450.00\n  125.40\n", 1, "12"},
            // The refused line's own amount is among the lines that tell it.
            {"two lines above the last, under a totals word", "12\n  -45.10\nTotal\n  125.40\n", 1,
             "12"},
        };
        for (const auto& row : fewAbove) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("an amount in another column: ") + row.name, r, row.text,
                               row.line, row.token, "another column");
            });
        }
        // The amount of a line refused under a totals word is among the lines that tell the
        // column: with "12" it begins at the line's first character.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount under a totals word below one line", r,
                           "12\nTotal\n1e3\n  7.25\n  7.25\n", 3, "1e3", "under the word");
        });
        // The third line tells the edge that the data lines share: "12" and "125.40" begin at the
        // line's first character.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount in another column, the edge told by the third line", r,
                           "12\n  -45.10\nN/A 450.00\n125.40\n", 2, "-45.10",
                           "which begin at character 1 ");
        });
        // A line below the refused one that the lines to come show in another column is told at
        // its turn, after the refused line.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount in another column below a line refused at its turn", r,
                           "  12.00\nN/A\n          98.45\n  450.00\n  7.25\n", 2, "N/A",
                           "not a number");
        });
        // Once three lines show the first in another column, a later line beside the column
        // cannot clear it.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an amount in another column above a line beside the column", r,
                           "12\n  7.25\n  450.00\n1234.00\n  98.45\n", 1, "12", "another column");
        });
        // A line refused at its turn for a fault of its own, below the first lines' odd amount:
        // every reader learns the decimals on past it, and the odd amount above is the line
        // refused.
        for (const char* fault :
             {"#N/A", "N/A", "--", "45.00-", "- 4.5", "2024-01-31", "Total 500.00", "(45.00)"}) {
            const std::string text = std::string("3\n125.40\n99.90\n450.00\n7.25\n125.40\n") +
                                     fault + "\n312.50\n7.25\n-45.10\n";
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("an odd amount above a line refused at its turn: ") +
                                   fault,
                               r, text, 1, "3", "other decimals");
            });
        }
        // A line with item numbers refused for a credit word after its amounts weighs them in:
        // eight lines make the rule that refuses the whole amount above it.
        {
            std::string items;
            std::string pairs;
            int k = 0;
            for (const char* amount :
                 {"312.50", "450.00", "$12.50", "125.40", "12", "450.00 CR", "450.00", "$12.50"}) {
                const std::string item = std::to_string(++k) + " ";
                items += item + amount + "\n";
                pairs += item + amount + " " + amount + "\n";
            }
            const char* name = "a whole amount above a credit word after an item's amounts";
            each({Reader::FreeForm, Reader::Columns2},
                 [&](Reader r) { return refused(name, r, items, 5, "12", "other decimals"); });
            each({Reader::Audited, Reader::Values3},
                 [&](Reader r) { return refused(name, r, pairs, 5, "12", "other decimals"); });
        }
        // The amount read on such a line before its refused word weighs in: "3" and "12" are two
        // lines of eight that differ, which make no rule, and the word is the line refused.
        for (const auto& [word, reason] : {std::pair{"Total", "the word of a totals line"},
                                           std::pair{"CR", "credit or debit mark"}}) {
            const std::string text = std::string("3\n125.40\n99.90\n450.00\n7.25\n125.40\n12 ") +
                                     word + "\n312.50\n7.25\n-45.10\n";
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(std::string("a whole amount before a word refused at its turn: ") +
                                   word,
                               r, text, 7, word, reason);
            });
        }
        // A refused line's amount weighs in once: seven lines make no rule, and the seventh is the
        // line refused, for a currency or a mark read with its amount.
        for (const auto& [last, token, reason] :
             {std::tuple{"\xE2\x82\xAC"
                         "450.00",
                         "\xE2\x82\xAC"
                         "450.00",
                         "another currency"},
              std::tuple{"450.00 H", "H", "after its amount"},
              std::tuple{"450.00 CR", "CR", "credit or debit mark"}}) {
            each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
                return refused(
                    std::string("a seventh line refused below an odd first amount: ") + token, r,
                    std::string("$3\n125.40\n99.90\n450.00\n7.25\n125.40\n") + last + "\n", 7,
                    token, reason);
            });
        }
        // A page's line after a refused line is no amount: the eight amounts around them make the
        // rule that refuses the first.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a page's line after a line refused at its turn", r,
                           "3\n125.40\n#N/A\n99.90\nPage 2\n450.00\n7.25\n125.40\n312.50\n"
                           "98.45\n",
                           1, "3", "other decimals");
        });
        // So with item numbers, and with an examined and an audited amount, where the refused
        // line holds no amount or a totals word.
        for (const char* fault : {"#N/A", "--", "2024-01-31", "Total 500.00"}) {
            std::string items = "1 3\n";
            std::string pairs = "1 3 3\n";
            int k = 1;
            for (const char* amount :
                 {"125.40", "99.90", "450.00", "7.25", "125.40", "", "312.50", "7.25", "-45.10"}) {
                const std::string item = std::to_string(++k) + " ";
                items += *amount == '\0' ? std::string(fault) + "\n" : item + amount + "\n";
                pairs += *amount == '\0' ? std::string(fault) + "\n"
                                         : item + amount + " " + amount + "\n";
            }
            const std::string name =
                std::string("an odd amount above a line refused at its turn, with item numbers: ") +
                fault;
            each({Reader::FreeForm, Reader::Columns2},
                 [&](Reader r) { return refused(name, r, items, 1, "3", "other decimals"); });
            each({Reader::Audited, Reader::Values3}, [&](Reader r) {
                return refused(name + ", two amounts", r, pairs, 1, "3", "other decimals");
            });
        }
        // A line under a totals word counts among the first lines too, though it is refused
        // before its amount is read as an item.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("an odd amount above a line under a totals word", r,
                           "45.00 EUR\n125.40\n12\n98.45\n125.40\nTotal\n98.45\n-45.10\n7.25\n", 3,
                           "12", "other decimals");
        });
        // A credit word alone is refused where it stands: the first line that holds one, not a
        // first line without one.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a credit mark after a first line without one", r,
                           "7.25\n450.00 CR\n312.50 CR\n", 2, "CR", "credit or debit mark");
        });
        // Totals and balance lines below the first data line are no data lines: the first of
        // them is refused for its word, not the data line above them for starting with a number.
        for (const auto& [total, word, reason] :
             {std::tuple{"Total 500.00", "Total", "totals line"},
              std::tuple{"Grand total 500.00", "total", "totals line"},
              std::tuple{"500.00 Total", "Total", "totals line"},
              std::tuple{"Balance forward 100.00", "Balance", "balance brought or carried"}}) {
            const std::string lines = std::string(total) + "\n" + total + "\n";
            each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Audited, Reader::Probe,
                  Reader::Column, Reader::Columns2, Reader::Values3},
                 [&](Reader r) {
                     const std::string first =
                         r == Reader::Audited || r == Reader::Values3     ? "1 450.00 450.00\n"
                         : r == Reader::FreeForm || r == Reader::Columns2 ? "1 450.00\n"
                                                                          : "450.00\n";
                     return refused("totals lines below the first data line", r, first + lines, 2,
                                    word, reason);
                 });
        }
        // At the rule's edges: every line a total (the shape is then theirs, and the first is
        // refused for its word), and the one data line last, below the totals.
        for (const auto& [name, text] :
             {std::pair{"every first line a total", "Total 500.00\nBalance forward 100.00\n"
                                                    "Total 450.00\n"},
              std::pair{"totals lines above the one data line", "Total 500.00\nTotal 500.00\n"
                                                                "450.00\n"}}) {
            each({Reader::FreeFormAlone, Reader::Audited, Reader::Probe, Reader::Column},
                 [&](Reader r) { return refused(name, r, text, 1, "Total", "totals line"); });
        }
        // A balance line below a count and sum on the first line: the first line is refused,
        // its two numbers where the lines below hold one.
        each({Reader::FreeFormAlone, Reader::Probe, Reader::Column}, [&](Reader r) {
            return refused("a control record above a balance line", r,
                           "12 13929.01\nBalance forward 100.00\n125.40\n98.45\n312.50\n", 1,
                           r == Reader::Column ? "13929.01" : "12 13929.01", "");
        });
        // A semicolon list with decimal commas, as spreadsheets in many countries export one:
        // told as the list it is, quoted whole as written, whatever its commas are.
        each({Reader::FreeForm, Reader::FreeFormAlone, Reader::Probe, Reader::Column,
              Reader::Columns2, Reader::Values2},
             [&](Reader r) {
                 const bool items = r == Reader::FreeForm || r == Reader::Columns2;
                 const std::string text = items                  ? "1 120.50\n2;450,25\n3 45.95\n"
                                          : r == Reader::Values2 ? "120.50 118.00\n450,25;300,00\n"
                                                                   "45.95 40.00\n"
                                                                 : "120.50\n450,25;300,00\n45.95\n";
                 return refused("a semicolon list with decimal commas", r, text, 2,
                                items ? "2;450,25" : "450,25;300,00", "semicolon list");
             });
        // Alone on the first line, above amounts with points: the first token of a line, where
        // a list's commas would stand, holds one amount with a decimal comma.
        each({Reader::Column, Reader::Probe, Reader::FreeFormAlone, Reader::Values2,
              Reader::Audited},
             [&](Reader r) {
                 const bool items = r == Reader::Audited;
                 return refused("a decimal comma on the first line above amounts with points", r,
                                items ? "450,25 400.00\n2 120.50 118.00\n3 310.25 300.00\n"
                                      : "450,25\n120.50\n310.25\n",
                                1, "450,25", why);
             });
        // Tabs part the other lines' numbers, or the item's number stands before them.
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma among two amounts a line parted by Tabs", r,
                           "120.50\t118.00\n450,00\n45.95\t40.00\n", 2, "450,00", why);
        });
        each({Reader::Columns2, Reader::FreeForm}, [&](Reader r) {
            return refused("a decimal comma on exactly half of the lines, no item number before it",
                           r, "1 120.50\n450,00\n3 45.95\n310,25\n", 2, "450,00", why);
        });
        // Records that run over lines: the first lines' decimal comma is refused before a later
        // line that the look-ahead would read as records shifted by its comma ("3.5" taken for an
        // item's number).
        all.push_back(refused("a decimal comma before records shifted by it", Reader::Values3,
                              "1 120.50\n118.00\n2 450,00\n3.5 45.95\n40.00\n", 3, "450,00", why));
        // After the first sixteen lines, which part their numbers by blanks alone.
        std::string twenty;
        std::string twentyPairs;
        for (int k = 1; k <= 20; ++k) {
            twenty += std::to_string(100 + k) + ".50\n";
            twentyPairs += std::to_string(100 + k) + ".50 " + std::to_string(k) + ".00\n";
        }
        each({Reader::Column, Reader::Probe, Reader::FreeFormAlone}, [&](Reader r) {
            return refused("a decimal comma after twenty amounts", r, twenty + "450,00\n", 21,
                           "450,00", why);
        });
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return refused("a decimal comma after twenty lines of two amounts", r,
                           twentyPairs + "450,00\n", 21, "450,00", why);
        });
        // Comma-separated files whose commas show they part fields read: a comma before four
        // digits, 120 + 118 + 45 + 40 + 1,500 + 1,499 = 3,322 and 1 + 45 + 2 + 120 + 3 + 1,500 =
        // 1,671; two commas on a line, 1 + 45 + 3 + 2 + 120 + 4 = 175; whole numbers that blanks
        // part on the other lines, 4 + 5 + 6 + 7 + 10 + 11 = 43.
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return reads("two whole numbers a line parted by commas", r,
                         "120,118\n45,40\n1500,1499\n", 6, 3322.0);
        });
        each({Reader::Values2, Reader::Column}, [&](Reader r) {
            return reads("a count and a stratum a line parted by commas", r,
                         "1,45\n2,120\n3,1500\n", 6, 1671.0);
        });
        all.push_back(reads("three whole numbers a line parted by commas", Reader::Values3,
                            "1,45,3\n2,120,4\n", 4, 172.0));
        all.push_back(reads("whole numbers parted by blanks on some lines and commas on others",
                            Reader::Column, "4 5\n6 7\n10,11\n", 6, 43.0));
    }
    // ---- A whole number before every amount: the item's own number, which the free-form
    // reader takes for its label; a line of the probe or of a column file of one value holds its
    // amount alone ----
    {
        const std::string why = "a whole number before its amount";
        // 120.50 + 310.25 + 45.95 = 476.70.
        all.push_back(reads("a whole number before every amount", Reader::FreeForm,
                            "1 120.50\n2 310.25\n3 45.95\n", 3, 476.70));
        all.push_back(refused("a whole number before every amount", Reader::Probe,
                              "1 120.50\n2 310.25\n3 45.95\n", 1, "1 120.50",
                              "more than one number"));
        all.push_back(refused("a whole number before every amount", Reader::Column,
                              "1 120.50\n2 310.25\n3 45.95\n", 1, "1", why));
        // Two lines, numbers in no order, a heading above (the first data line refused), and
        // sixteen lines whose seventeenth holds an amount alone (the first lines tell it).
        all.push_back(refused("a whole number before two amounts", Reader::Column,
                              "1 120.50\n2 310.25\n", 1, "1", why));
        all.push_back(refused("invoice numbers in no order before the amounts", Reader::Column,
                              "4471 120.50\n3302 310.25\n5120 45.95\n", 1, "4471", why));
        all.push_back(refused("a whole number before every amount under a heading", Reader::Column,
                              "Item\tAmount\n1\t120.50\n2\t310.25\n", 2, "1", why));
        std::string sixteen;
        for (int k = 1; k <= 16; ++k) {
            sixteen += std::to_string(k) + " " + std::to_string(100 * k) + ".25\n";
        }
        all.push_back(refused("a whole number before the amounts of the first sixteen lines",
                              Reader::Column, sixteen + "310.25\n", 1, "1", why));
        // Exactly half of the lines, or all but the last: the lines differ in their count of
        // numbers, refused at the first that holds two.
        all.push_back(refused("a whole number before the amounts of half of the lines",
                              Reader::Column, "1 120.50\n310.25\n3 45.95\n12.10\n", 1, "120.50",
                              "holds 2 numbers where the data lines hold 1"));
        all.push_back(refused("a whole number before every amount but the last", Reader::Column,
                              "1 120.50\n2 310.25\n45.95\n", 1, "120.50",
                              "holds 2 numbers where the data lines hold 1"));
        // An item number before two amounts on every line (examined and audited values), under
        // their heading or not: the item numbers are no amounts either.
        all.push_back(refused("a whole number before two amounts on every line", Reader::Column,
                              "1 100.00 100.00\n2 200.00 190.00\n3 45.95 45.95\n", 1, "1",
                              "a whole number before its amounts"));
        all.push_back(refused("a whole number before two amounts under a heading", Reader::Column,
                              "Item  Examined  Audited\n1 100.00 100.00\n2 200.00 190.00\n", 2, "1",
                              "a whole number before its amounts"));
        // An amount with a decimal comma after the item number on some lines (two numbers there
        // where commas part them): every line still holds a whole number before its amount, on
        // the first line, the last, or exactly half of them.
        for (const char* text :
             {"1 450,00\n2 120.50\n3 310.25\n4 45.95\n", "1 120.50\n2 310.25\n3 45.95\n4 45,95\n",
              "1 450,00\n2 120.50\n3 310,25\n4 45.95\n"}) {
            all.push_back(refused("a whole number before an amount with a decimal comma on some "
                                  "lines",
                                  Reader::Column, text, 1, "1",
                                  "a whole number before its amount"));
        }
        // The amounts grouped in thousands by a no-break, a thin or a narrow no-break space, as
        // the free-form reader groups them after its label: 1,234.50 + 310.25 + 45.95 = 1,590.70.
        for (const char* space : {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"}) {
            const std::string text = std::string("1 1") + space + "234.50\n2 310.25\n3 45.95\n";
            all.push_back(reads("a whole number before amounts grouped by a space",
                                Reader::FreeForm, text, 3, 1590.70));
            all.push_back(refused("a whole number before amounts grouped by a space",
                                  Reader::Column, text, 1, "1", why));
        }
        // Amounts written as a spreadsheet's "General" format writes them, one of them whole.
        all.push_back(refused("a whole number before every amount, one written whole",
                              Reader::Column, "1 120.5\n2 310.25\n3 45\n", 1, "1", why));
        // A line of two amounts with decimals among them: not every line holds an item's number,
        // and the numbers are read one after the other, 1 + 120.50 + 45.95 + 12.10 + 2 + 310.25
        // = 491.80.
        all.push_back(reads("a whole number before the amounts of all lines but one",
                            Reader::Column, "1 120.50\n45.95 12.10\n2 310.25\n", 6, 491.80));
        // Two amounts with decimals on every line, or whole numbers only: nothing there is an
        // item's number.  120.50 + 310.25 + 45.95 + 12.10 = 488.80; 1 + 2 + 3 + 4 = 10.
        all.push_back(reads("two amounts on every line", Reader::Column,
                            "120.50 310.25\n45.95 12.10\n", 4, 488.80));
        all.push_back(
            reads("two whole numbers on every line", Reader::Column, "1 2\n3 4\n", 4, 10.0));
        // Three amounts a line, the last written whole: 120.50 + 310.25 + 4 + 45.95 + 12.10 + 7
        // = 499.80.
        all.push_back(reads("three amounts on every line, the last whole", Reader::Column,
                            "120.50 310.25 4\n45.95 12.10 7\n", 6, 499.80));
        // One line tells nothing: a column file of one value takes its numbers one after the
        // other, 1 + 120.50 = 121.50.
        all.push_back(
            reads("a whole number before the one amount", Reader::Column, "1 120.50\n", 2, 121.50));
    }
    return all;
}

class SharedLineRules : public ::testing::TestWithParam<Row> {};

TEST_P(SharedLineRules, EveryReaderReadsOrRefusesAlike) {
    const Row& row = GetParam();
    const Outcome out = readAs(row.reader, row.text);
    if (row.line == 0) {
        ASSERT_EQ(out.error, "");
        const std::size_t perLine = row.reader == Reader::Audited ? 2 : 1;
        ASSERT_EQ(out.values.size(), row.count * perLine);
        double sum = 0.0;
        for (const double v : out.values) {
            sum += v;
        }
        EXPECT_NEAR(sum, row.sum, 1e-6);
        return;
    }
    ASSERT_NE(out.error, "") << "read " << out.values.size() << " values";
    // A unit or group file's reader says first what its own message says.
    const std::string opening = row.opening.empty() ? openingOf(row.reader) : row.opening;
    EXPECT_EQ(out.error.rfind(opening, 0), 0U) << out.error;
    // "Line 3 holds ...", or "Line 3, "3 300.00 7", holds ..." where the line is quoted whole.
    const std::string line = "Line " + std::to_string(row.line);
    EXPECT_TRUE(out.error.find(line + " ") != std::string::npos ||
                out.error.find(line + ", ") != std::string::npos)
        << out.error;
    EXPECT_NE(out.error.find("\"" + row.token + "\""), std::string::npos) << out.error;
    EXPECT_NE(out.error.find(row.reason), std::string::npos) << out.error;
}

INSTANTIATE_TEST_SUITE_P(ClassesAtTheirEdges, SharedLineRules, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             for (const char c :
                                  info.param.name + " " + nameOf(info.param.reader)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
