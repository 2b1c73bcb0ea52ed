// The generator tests of the readers: files drawn with one perturbation each, every one of them
// read as the auditor means it or refused naming the line the perturbation put in or changed.
#pragma once

#include "support/core/draws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::test_support {

// One draw: the file, its values when read, or the line it must be refused at (0: read).
struct PerturbedFile {
    std::string family; // the family of the perturbation, for the failure's message
    std::string text;
    std::vector<double> values;
    std::size_t refusedLine = 0;
    // Where the line changed is the first data line, whose marks and column the later lines are
    // held to, the line after it, which is the first to differ from it (0: none).
    std::size_t orLine = 0;
};

// What a reader made of a file: the values it read, or its refusal.
struct ReadOutcome {
    std::vector<double> values;
    std::string refusal; // "" when the file was read
};

// Whether `refusal` begins with `prefix` and names line `line` as the readers do: "Line 14"
// after two blanks, then a blank or a comma.
inline bool namesLine(const std::string& refusal, const std::string& prefix, std::size_t line) {
    const std::string named = ".  Line " + std::to_string(line);
    const std::size_t at = refusal.find(named);
    const std::size_t after = at + named.size();
    return refusal.starts_with(prefix) && at != std::string::npos && after < refusal.size() &&
           (refusal[after] == ' ' || refusal[after] == ',');
}

// Draws `count` files from `seed` with `draw` (Draws& -> PerturbedFile), reads each with `read`
// (const std::string& -> ReadOutcome), and fails every draw not read as it must be, up to ten.
template <class Draw, class Read>
void expectEachReadAsMeant(std::uint64_t seed, int count, const std::string& prefix, Draw draw,
                           Read read) {
    Draws draws(seed);
    int failures = 0;
    for (int n = 0; n < count && failures < 10; ++n) {
        const PerturbedFile file = draw(draws);
        const ReadOutcome got = read(file.text);
        const bool ok = file.refusedLine == 0
                            ? got.refusal.empty() && got.values == file.values
                            : namesLine(got.refusal, prefix, file.refusedLine) ||
                                  (file.orLine != 0 && namesLine(got.refusal, prefix, file.orLine));
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "draw " << n << " (" << file.family << "), expected "
                          << (file.refusedLine == 0 ? std::string("the values")
                                                    : "line " + std::to_string(file.refusedLine))
                          << ", got \"" << got.refusal << "\" from:\n"
                          << file.text;
        }
    }
}

} // namespace tolvane::test_support
