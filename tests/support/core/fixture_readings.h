// What the shared number scanners of the text readers make of every text fixture, as text: the
// free-form line scanner (sample data files), the same with commas separating (attribute count
// files), the number stream (universe, multi-column, attribute and probe files), the
// right-to-left unit-line parser and the RHC unit-line reader.  One line a reading:
//   <fixture> <scanner><line>: <numbers, or "refused">
// tests/datasources/tools/record_fixture_readings.cpp writes it; the fixture readings test
// compares it with the readings recorded before the scanners learnt to refuse numbers whose
// reading would change their value.
#pragma once

#include "datasources/free_form_tokenizer.h"
#include "datasources/number_stream.h"
#include "datasources/rhc_primary_units.h"
#include "datasources/right_to_left_field_parser.h"
#include "platform/files/text_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tolvane::test_support {

// The text fixtures a reader of numbers may be given: every .txt and .dat file under `root`
// except the recorded tables of computed results.
inline std::vector<std::string> textFixtureNames(const std::filesystem::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".txt" && ext != ".dat")) {
            continue;
        }
        const std::string name = entry.path().lexically_relative(root).generic_string();
        if (name == "exact_limits/limits-table.txt" ||
            name == "samplesize/attribute-sizes-identity.txt" ||
            name == "datasources/fixture-readings.txt") {
            continue;
        }
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string numberText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

inline std::string fixtureReadingsOf(const std::string& name, const std::string& bytes) {
    using namespace datasources;
    const std::string text = platform::files::decodeText(bytes);
    const std::vector<std::string_view> lines = platform::files::textLines(text);
    std::string out;
    const auto add = [&](const char* scanner, std::size_t line, const std::string& reading) {
        out += name + " " + scanner + std::to_string(line) + ":" + reading + "\n";
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        FreeFormRules counts;
        counts.commaSeparates = true;
        counts.maxNumbers = 1000;
        const FreeFormRules rules[2] = {FreeFormRules{}, counts};
        const char* const scanners[2] = {"F", "A"};
        for (int r = 0; r < 2; ++r) {
            const TokenizeResult tokens = tokenizeFreeFormLine(lines[n], rules[r]);
            std::string reading;
            if (!tokens.ok) {
                reading = " refused";
            } else {
                // The label as the number it spells, where it spells one.
                if (!tokens.line.label.empty()) {
                    const TokenReading label = readToken(
                        tokens.line.label, r == 0 ? CommaUse::Thousands : CommaUse::Separator);
                    reading += label.kind == TokenKind::Amount ? " " + numberText(label.value)
                                                               : " [label]";
                }
                for (const double v : tokens.line.amounts) {
                    reading += " " + numberText(v);
                }
            }
            add(scanners[r], n + 1, reading);
        }
        RightToLeftFieldRules unitRules;
        unitRules.fieldCount = 2;
        const RightToLeftFields fields = parseRightToLeftFields(lines[n], unitRules);
        std::string reading;
        for (const double v : fields.fieldsFromRight) {
            reading += " " + numberText(v);
        }
        if (fields.failure) {
            reading += *fields.failure == RightToLeftFailure::MissingField ||
                               *fields.failure == RightToLeftFailure::MissingIdentifier
                           ? " missing"
                           : " refused";
        }
        add("R", n + 1, reading);
        const auto unit = parseRhcUnitLine(lines[n]);
        add("U", n + 1,
            unit ? " " + std::to_string(unit->universe) + " " + std::to_string(unit->sample) + " " +
                       numberText(unit->size) + " " + numberText(unit->groupSize) + " " +
                       std::to_string(unit->groupCount)
                 : " refused");
    }
    NumberStreamReader stream{std::string_view(text)};
    for (;;) {
        const auto outcome = stream.next();
        if (outcome == NumberStreamReader::Outcome::End) {
            break;
        }
        if (outcome == NumberStreamReader::Outcome::Bad) {
            add("S", stream.line(), " refused");
            break;
        }
        add("S", stream.line(), " " + numberText(stream.value()));
    }
    return out;
}

inline std::string fixtureReadings(const std::filesystem::path& root) {
    std::string out;
    for (const std::string& name : textFixtureNames(root)) {
        std::ifstream file(root / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        out += fixtureReadingsOf(name, bytes);
    }
    return out;
}

} // namespace tolvane::test_support
