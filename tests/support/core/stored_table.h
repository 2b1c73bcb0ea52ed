// Reading the stored tables of earlier results (fields separated by one character, numbers
// written whole): a field list per line, and each number checked as it is taken.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace tolvane::test_support {

// The fields of a line; a separator at the end gives a last, empty field.
inline std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// The number a field holds; a field that is not wholly a number fails the test.
template <class T> T storedNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc()) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

} // namespace tolvane::test_support
