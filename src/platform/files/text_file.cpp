#include "platform/files/text_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tolvane::platform::files {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep the
// control character of the same number, as web browsers decode them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t windows1252(std::uint8_t byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when the byte there does
// not start one (overlong forms, surrogates and values beyond U+10FFFF are not valid).
std::size_t validSequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80; // bounds of the second byte, which rule out the invalid forms
    std::uint8_t high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes[at] == '\r') {
            // "\r\n" and a lone "\r" both end a line as "\n" does.
            text.push_back('\n');
            at += at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
            continue;
        }
        if (const std::size_t length = validSequenceLength(bytes, at); length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            appendUtf8(text, windows1252(static_cast<std::uint8_t>(bytes[at])));
            ++at;
        }
    }
    return text;
}

std::variant<std::string, TextFileProblem> readTextFile(const std::string& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(path, error)) {
        return TextFileProblem::CannotOpen;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return TextFileProblem::CannotOpen;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return TextFileProblem::CannotRead;
    }
    return decodeText(std::move(bytes).str());
}

Result<std::string> readWholeText(const std::string& path, const char* cannotOpen,
                                  const char* cannotRead) {
    auto text = readTextFile(path);
    if (const auto* problem = std::get_if<TextFileProblem>(&text)) {
        return Error{*problem == TextFileProblem::CannotOpen ? cannotOpen : cannotRead};
    }
    return std::get<std::string>(std::move(text));
}

std::optional<std::string_view> TextLineCursor::next() {
    if (pos_ >= text_.size()) {
        return std::nullopt;
    }
    const std::string_view rest = text_.substr(pos_);
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        pos_ = text_.size();
    } else {
        const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
        pos_ += end + (crlf ? 2 : 1);
    }
    ++number_;
    return line;
}

std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    TextLineCursor cursor(text);
    while (const std::optional<std::string_view> line = cursor.next()) {
        lines.push_back(*line);
    }
    return lines;
}

} // namespace tolvane::platform::files
