// Amounts written as exports write them, for the tests that generate data files.
#pragma once

#include <cstddef>
#include <string>

namespace tolvane::test_support {

// An amount in cents as an export writes it: "1234.56", with `dollars` "$1,234.56", and with
// `whole` without its cents ("1234").
inline std::string writtenCents(long long cents, bool dollars, bool whole = false) {
    std::string digits = std::to_string(cents / 100);
    if (dollars) {
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
            digits.insert(static_cast<std::size_t>(at), ",");
        }
    }
    std::string amount = (dollars ? "$" : "") + digits;
    if (!whole) {
        const long long fraction = cents % 100;
        amount += "." + std::string(fraction < 10 ? "0" : "") + std::to_string(fraction);
    }
    return amount;
}

// The ASCII digits of `text` written in the script whose zero is `zero` (UTF-8).
inline std::string inScript(const std::string& text, char32_t zero) {
    std::string out;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            out.push_back(c);
            continue;
        }
        const char32_t cp = zero + static_cast<char32_t>(c - '0');
        if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace tolvane::test_support
