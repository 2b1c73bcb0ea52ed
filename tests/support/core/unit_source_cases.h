// What the tests that give one table of unit cases to a text, a sheet and a table reader share:
// a count written as a text file holds it, and parts of a source's units joined.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tolvane::test_support {

// A number as a unit line writes it: no trailing zeros, no point where it is whole ("12", "2.5").
inline std::string numberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// The units of `parts`, one part after another.
template <typename Unit> std::vector<Unit> joined(std::initializer_list<std::vector<Unit>> parts) {
    std::vector<Unit> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace tolvane::test_support
