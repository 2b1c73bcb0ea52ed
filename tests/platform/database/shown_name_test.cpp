// Names read from a file are shown safely whatever bytes they hold: nothing in a name changes
// how the text around it reads, bytes that are not UTF-8 are replaced, and a long name is cut.
#include "platform/database/names.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::platform::database {
namespace {

// The characters of a UTF-8 text, each as its number, for the checks below (the text is
// valid: shownName makes it so).
std::u32string charactersOf(const std::string& text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1   ? lead
                             : length == 2 ? lead & 0x1F
                             : length == 3 ? lead & 0x0F
                                           : lead & 0x07;
        for (std::size_t i = 1; i < length; ++i)
            character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        characters.push_back(character);
        at += length;
    }
    return characters;
}

// The replacement character, and the pictures of the controls, in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(ShownName, EachKindOfCharacterIsShownSafely) {
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "Ledger 2024", "Ledger 2024"},
        {"accented", "Z\xC3\xBCrich", "Z\xC3\xBCrich"},
        {"another script", "\xE5\xA3\xB2\xE4\xB8\x8A", "\xE5\xA3\xB2\xE4\xB8\x8A"},
        {"beyond the first plane", "\xF0\x9F\x93\x92", "\xF0\x9F\x93\x92"},
        {"empty", "", ""},
        // Controls as their pictures (U+2400 and on): a new line, an escape, a tab, a NUL
        // that would cut the name, and DEL.
        {"a new line", "Ledger\nTotal", "Ledger\xE2\x90\x8ATotal"},
        {"a carriage return", "A\rB",
         "A\xE2\x90\x8D"
         "B"},
        {"an escape", "\x1B[31mRed", "\xE2\x90\x9B[31mRed"},
        {"a tab", "A\tB",
         "A\xE2\x90\x89"
         "B"},
        {"a NUL", std::string("Cut\0Short", 9), "Cut\xE2\x90\x80Short"},
        {"DEL", "A\x7F", "A\xE2\x90\xA1"},
        {"a control of the upper half",
         "A\xC2\x85"
         "B",
         "A" + kReplacement + "B"},
        // What turns the direction of text, separates lines or takes no room, named.
        {"right-to-left override", "\xE2\x80\xAEregdeL", "<U+202E>regdeL"},
        {"right-to-left isolate",
         "A\xE2\x81\xA7"
         "B",
         "A<U+2067>B"},
        {"pop directional isolate", "A\xE2\x81\xA9", "A<U+2069>"},
        {"right-to-left mark", "A\xE2\x80\x8F", "A<U+200F>"},
        {"Arabic letter mark", "A\xD8\x9C", "A<U+061C>"},
        {"zero width space", "Led\xE2\x80\x8Bger", "Led<U+200B>ger"},
        {"line separator",
         "A\xE2\x80\xA8"
         "B",
         "A<U+2028>B"},
        {"byte order mark", "\xEF\xBB\xBFName", "<U+FEFF>Name"},
        {"soft hyphen", "Led\xC2\xADger", "Led<U+00AD>ger"},
        // Bytes that are not UTF-8, one replacement a byte.
        {"a stray byte",
         "Bad\xFF\xFE"
         "Bytes",
         "Bad" + kReplacement + kReplacement + "Bytes"},
        {"a character cut short", "A\xC3", "A" + kReplacement},
        {"a continuation alone", "\x80", kReplacement},
        {"an overlong slash", "\xC0\xAF", kReplacement + kReplacement},
        {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80",
         kReplacement + kReplacement + kReplacement + kReplacement},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownName(c.name), c.shown) << c.what;
        EXPECT_EQ(shownName(c.shown), c.shown) << c.what << ": shown again";
    }
}

// A name is cut at 256 characters, counted as shown, its last "…".
TEST(ShownName, ALongNameIsCut) {
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"256 letters", std::string(256, 'a'), std::string(256, 'a')},
        {"257 letters", std::string(257, 'a'), std::string(255, 'a') + ellipsis},
        {"a megabyte", std::string(std::size_t{1} << 20, 'M'), std::string(255, 'M') + ellipsis},
        {"a mark shown past the end", std::string(253, 'a') + "\xE2\x80\xAE",
         std::string(253, 'a') + "<U" + ellipsis},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownName(c.name), c.shown) << c.what;
        EXPECT_EQ(shownName(c.shown), c.shown) << c.what << ": shown again";
    }
    std::string umlauts;
    for (int i = 0; i < 300; ++i)
        umlauts += "\xC3\xBC";
    const std::u32string cut = charactersOf(shownName(umlauts));
    ASSERT_EQ(cut.size(), 256u);
    EXPECT_EQ(cut.substr(0, 255), std::u32string(255, U'\u00FC'));
    EXPECT_EQ(cut.back(), U'\u2026');
}

// Whatever the bytes, what is shown is valid UTF-8 with no control character and nothing that
// turns direction: every byte value, alone and after a letter, and every lead byte with every
// continuation.
TEST(ShownName, NothingShownChangesHowTheTextAroundItReads) {
    const auto safe = [](const std::string& shown) {
        for (const char32_t c : charactersOf(shown))
            if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x202A && c <= 0x202E) ||
                (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x2028 ||
                c == 0x2029 || c == 0x061C)
                return false;
        return true;
    };
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string name{'A', static_cast<char>(first), static_cast<char>(second)};
            const std::string shown = shownName(name);
            EXPECT_TRUE(safe(shown)) << first << " " << second;
            EXPECT_EQ(shownName(shown), shown) << first << " " << second;
        }
    }
    for (const char32_t mark : {U'\u202A', U'\u202B', U'\u202C', U'\u202D', U'\u202E', U'\u2066',
                                U'\u2067', U'\u2068', U'\u2069', U'\u200E', U'\u200F', U'\u2029'}) {
        std::string name = "A";
        name += static_cast<char>(0xE0 | (mark >> 12));
        name += static_cast<char>(0x80 | ((mark >> 6) & 0x3F));
        name += static_cast<char>(0x80 | (mark & 0x3F));
        EXPECT_TRUE(safe(shownName(name))) << static_cast<unsigned>(mark);
    }
}

} // namespace
} // namespace tolvane::platform::database
