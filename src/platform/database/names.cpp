#include "platform/database/names.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace tolvane::platform::database {

namespace {
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char32_t kReplacement = 0xFFFD;

// The character at `at` in `text` (UTF-8), `at` moved past it; U+FFFD, one byte taken, where
// the bytes are not a whole, shortest, valid character.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t character = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07, lowest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    if (text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    if (character < lowest || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return character;
}

void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (character >> 18)));
        out.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

// A character that changes how the text around it reads without being seen: marks and
// embeddings of direction, separators of lines and paragraphs, characters without width, and
// the byte order mark.
bool unseen(char32_t c) {
    return c == 0x061C || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

// A control character: one that moves, cuts or colours the text rather than showing a sign
// (C0, DEL and C1).
bool control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// The characters `character` is shown as.  What would change how the text around it reads is
// named by its number in plain ASCII, "<U+000A>", which every font shows, so the reason a name
// looks odd stays in sight on any desktop.
std::u32string shownCharacter(char32_t character) {
    if (control(character) || unseen(character)) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::u32string shown = U"<U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            shown.push_back(static_cast<char32_t>(kDigits[(character >> shift) & 0xF]));
        shown.push_back(U'>');
        return shown;
    }
    return std::u32string(1, character);
}

} // namespace

std::string shownName(std::string_view name) {
    // Enough characters to know whether the name must be cut, and no more: a name of a
    // megabyte costs what a short one does.
    std::u32string shown;
    for (std::size_t at = 0; at < name.size() && shown.size() <= kLongestShownName;)
        shown += shownCharacter(nextCharacter(name, at));
    if (shown.size() > kLongestShownName) {
        shown.resize(kLongestShownName - 1);
        shown.push_back(0x2026); // "…"
    }
    std::string out;
    out.reserve(shown.size());
    for (const char32_t character : shown)
        appendUtf8(out, character);
    return out;
}

std::string quotedName(std::string_view name) {
    return "\"" + shownName(name) + "\"";
}

namespace {

// The name as namesEqual compares it: ASCII letters in lower case.
std::string foldedName(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), lowerAscii);
    return folded;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// `shown` followed by its place `place` (from 0) among `count` names of the kind, cut before it
// so that the whole stays within kLongestShownName characters.  Such names of one list differ
// from each other whatever they start with: each ends with its place's digits after a blank.
std::string withPlace(const std::string& shown, std::size_t place, std::size_t count,
                      std::string_view kind) {
    const std::string told = " (" + std::string(kind) + " " + std::to_string(place + 1) + " of " +
                             std::to_string(count) + "; another " + std::string(kind) +
                             "'s name shows the same)";
    const std::size_t room = kLongestShownName - characterCount(told);
    if (characterCount(shown) <= room)
        return shown + told;
    std::string cut;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(shown[at]) & 0xC0U) != 0x80U;
        if (starts && ++characters == room)
            break;
        cut.push_back(shown[at]);
    }
    return cut + "\xE2\x80\xA6" + told; // "…"
}

} // namespace

std::vector<std::string> distinctShownNames(const std::vector<std::string>& names,
                                            std::string_view kind) {
    std::vector<std::string> shown;
    shown.reserve(names.size());
    for (const std::string& name : names)
        shown.push_back(shownName(name));
    // The places of the names shown alike, by the name as compared.
    std::unordered_map<std::string, std::vector<std::size_t>> placesOf;
    for (std::size_t i = 0; i < shown.size(); ++i)
        placesOf[foldedName(shown[i])].push_back(i);
    std::vector<std::size_t> toTell;
    for (const auto& [name, places] : placesOf)
        if (places.size() > 1)
            toTell.insert(toTell.end(), places.begin(), places.end());
    // A name told with its place may be shown as another name of the list is: that one is told
    // with its place as well, and so on (each name once).
    std::vector<bool> told(shown.size(), false);
    while (!toTell.empty()) {
        const std::size_t place = toTell.back();
        toTell.pop_back();
        if (told[place])
            continue;
        told[place] = true;
        shown[place] = withPlace(shown[place], place, shown.size(), kind);
        if (const auto alike = placesOf.find(foldedName(shown[place])); alike != placesOf.end())
            for (const std::size_t other : alike->second)
                if (!told[other])
                    toTell.push_back(other);
    }
    return shown;
}

std::size_t placeToldAt(std::string_view shown) {
    // " (KIND N of M; another KIND's name shows the same)", as withPlace writes it.
    static constexpr std::string_view kEnd = "'s name shows the same)";
    if (!shown.ends_with(kEnd))
        return std::string_view::npos;
    const std::size_t opening = shown.rfind(" (");
    if (opening == std::string_view::npos)
        return std::string_view::npos;
    std::string_view rest = shown.substr(opening + 2, shown.size() - opening - 2 - kEnd.size());
    const std::size_t blank = rest.find(' ');
    if (blank == 0 || blank == std::string_view::npos)
        return std::string_view::npos;
    const std::string_view kind = rest.substr(0, blank);
    rest.remove_prefix(blank + 1);
    const auto number = [&rest] {
        const std::size_t digits = rest.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string_view::npos)
            return false;
        rest.remove_prefix(digits);
        return true;
    };
    const std::string middle = "; another " + std::string(kind);
    if (!number() || !rest.starts_with(" of "))
        return std::string_view::npos;
    rest.remove_prefix(4);
    if (!number() || rest != middle)
        return std::string_view::npos;
    return opening;
}

std::size_t namesFitting(const std::vector<std::string>& names, std::string_view typed) {
    const std::string wanted = shownName(typed);
    return static_cast<std::size_t>(
        std::count_if(names.begin(), names.end(), [&](const std::string& name) {
            return namesEqual(shownName(name), wanted);
        }));
}

bool namesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

bool isSystemTableName(std::string_view name) {
    return name.substr(0, 4) == "MSys";
}

bool isUsableName(std::string_view name) {
    return name.find('\0') == std::string_view::npos &&
           name.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

std::vector<std::size_t> chosenFieldPositions(const std::vector<std::string>& fieldNames,
                                              const std::vector<std::string>& wanted) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
        if (std::any_of(wanted.begin(), wanted.end(),
                        [&](const std::string& name) { return namesEqual(fieldNames[i], name); })) {
            positions.push_back(i);
        }
    }
    return positions;
}

} // namespace tolvane::platform::database
