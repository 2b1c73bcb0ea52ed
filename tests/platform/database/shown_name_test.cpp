// Names read from a file are shown safely whatever bytes they hold: nothing in a name changes
// how the text around it reads, bytes that are not UTF-8 are replaced, and a long name is cut.
#include "platform/database/names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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

// The replacement character in UTF-8.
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
        // Controls named by their numbers in ASCII, which every font shows: a new line, an
        // escape, a tab, a NUL that would cut the name, DEL, a control of the upper half.
        {"a new line", "Ledger\nTotal", "Ledger<U+000A>Total"},
        {"a carriage return", "A\rB", "A<U+000D>B"},
        {"an escape", "\x1B[31mRed", "<U+001B>[31mRed"},
        {"a tab", "A\tB", "A<U+0009>B"},
        {"a NUL", std::string("Cut\0Short", 9), "Cut<U+0000>Short"},
        {"DEL", "A\x7F", "A<U+007F>"},
        {"a control of the upper half",
         "A\xC2\x85"
         "B",
         "A<U+0085>B"},
        // The pictures of controls are characters like any other: shown as they are.
        {"a control's picture", "Ledger\xE2\x90\x8ATotal", "Ledger\xE2\x90\x8ATotal"},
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

// Every control character (C0, DEL, C1) is named by its number in ASCII, the text around it
// unchanged, so no font is needed to see it; written out by printf for the expectation.
TEST(ShownName, EveryControlCharacterIsNamedInAscii) {
    std::vector<unsigned> controls;
    for (unsigned c = 0; c < 0x20; ++c)
        controls.push_back(c);
    for (unsigned c = 0x7F; c < 0xA0; ++c)
        controls.push_back(c);
    for (const unsigned c : controls) {
        std::string encoded;
        if (c < 0x80) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        char expected[32];
        std::snprintf(expected, sizeof expected, "A<U+%04X>B", c);
        const std::string shown = shownName("A" + encoded + "B");
        EXPECT_EQ(shown, expected) << c;
        EXPECT_EQ(shownName(shown), shown) << c;
    }
    // Each takes eight characters of the 256 a name is shown with: 40 NULs are cut.
    std::string nuls;
    for (int i = 0; i < 31; ++i)
        nuls += "<U+0000>";
    EXPECT_EQ(shownName(std::string(40, '\0')), nuls + "<U+0000\xE2\x80\xA6");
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

// Names of one list that are shown alike are each told with their place, and so is a name shown
// as such a name with its place; every other name is shown as it is (hand-written lists).
TEST(DistinctShownNames, NamesShownAlikeAreToldByTheirPlaces) {
    const auto told = [](const std::string& shown, int place, int count, const char* kind) {
        return shown + " (" + kind + " " + std::to_string(place) + " of " + std::to_string(count) +
               "; another " + kind + "'s name shows the same)";
    };
    const std::string tail2 = told("", 1, 2, "table"); // as long for every place of two
    const std::string longCut = std::string(256 - tail2.size() - 1, 'M') + "\xE2\x80\xA6";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        const char* kind;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"none alike",
         {"Ledger", "Accounts", "Ledger 2"},
         "table",
         {"Ledger", "Accounts", "Ledger 2"}},
        {"a control and its number written out",
         {"Ledger\nTotal", "Ledger<U+000A>Total", "Plain"},
         "table",
         {told("Ledger<U+000A>Total", 1, 3, "table"), told("Ledger<U+000A>Total", 2, 3, "table"),
          "Plain"}},
        {"a control and its picture, which do not show alike",
         {"Ledger\nTotal", "Ledger\xE2\x90\x8ATotal"},
         "table",
         {"Ledger<U+000A>Total", "Ledger\xE2\x90\x8ATotal"}},
        {"bytes that are not UTF-8, and the replacement character itself",
         {"Bad\xFF", "Good", "Bad\xFE", "Bad" + kReplacement},
         "table",
         {told("Bad" + kReplacement, 1, 4, "table"), "Good",
          told("Bad" + kReplacement, 3, 4, "table"), told("Bad" + kReplacement, 4, 4, "table")}},
        {"a turn of direction and its name written out",
         {"\xE2\x80\xAEMark", "<U+202E>Mark"},
         "table",
         {told("<U+202E>Mark", 1, 2, "table"), told("<U+202E>Mark", 2, 2, "table")}},
        {"letter case alone",
         {"Ledger", "LEDGER"},
         "table",
         {told("Ledger", 1, 2, "table"), told("LEDGER", 2, 2, "table")}},
        {"alike only after 256 characters",
         {std::string(300, 'M') + "1", std::string(300, 'M') + "2"},
         "table",
         {longCut + told("", 1, 2, "table"), longCut + told("", 2, 2, "table")}},
        {"a name shown as another told with its place",
         {"A", "a", told("A", 2, 3, "table")},
         "table",
         {told("A", 1, 3, "table"), told("a", 2, 3, "table"),
          told(told("A", 2, 3, "table"), 3, 3, "table")}},
        {"fields",
         {"Amount", "Amount\x01", "Amount<U+0001>"},
         "field",
         {"Amount", told("Amount<U+0001>", 2, 3, "field"), told("Amount<U+0001>", 3, 3, "field")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> shown = distinctShownNames(c.names, c.kind);
        EXPECT_EQ(shown, c.shown);
        for (const std::string& name : shown) {
            EXPECT_EQ(shownName(name), name);
            EXPECT_LE(charactersOf(name).size(), kLongestShownName);
        }
    }
}

// The place a name was told with is found where distinctShownNames wrote it, and nowhere else.
TEST(DistinctShownNames, ThePlaceANameWasToldWithIsFound) {
    const std::string told = " (table 2 of 5; another table's name shows the same)";
    const std::string chained = "A (table 2 of 3; another table's name shows the same)";
    const std::size_t none = std::string::npos;
    struct Case {
        std::string shown;
        std::size_t at;
    };
    const Case cases[] = {
        {"Ledger" + told, 6},
        {told, 0},
        {"M\xE2\x80\xA6 (sheet 12 of 300; another sheet's name shows the same)", 4},
        {chained + " (table 3 of 3; another table's name shows the same)", chained.size()},
        {"Ledger", none},
        {"", none},
        {"A (table x of 5; another table's name shows the same)", none},
        {"A (table 2 of ; another table's name shows the same)", none},
        {"A (table 2 of 5; another field's name shows the same)", none},
        {"A (table 2 or 5; another table's name shows the same)", none},
        {"A (table 2 of 5; another table's name shows the same", none},
        {"A ( 2 of 5; another 's name shows the same)", none},
        {"'s name shows the same)", none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeToldAt(c.shown), c.at) << c.shown;
}

// Every list drawn from names made of parts that show alike (a control and its number, bytes
// that are not UTF-8 and the replacement character, letter case) is shown with each name distinct
// from every other, letter case aside; a name that no other shows alike keeps its shown name.
TEST(DistinctShownNames, EveryListIsShownWithEachNameDistinct) {
    const std::vector<std::string> parts = {"A",
                                            "a",
                                            "\n",
                                            "<U+000A>",
                                            "\xFF",
                                            "\xFE",
                                            kReplacement,
                                            " (table 1 of 4; another table's name "
                                            "shows the same)"};
    std::vector<std::string> names;
    for (const std::string& first : parts)
        for (const std::string& second : parts)
            names.push_back(first + second);
    // Lists of four names drawn in steps through all of them.
    for (std::size_t start = 0; start < names.size(); ++start) {
        for (std::size_t step = 1; step < 9; ++step) {
            std::vector<std::string> list;
            for (std::size_t i = 0; i < 4; ++i)
                list.push_back(names[(start + i * step) % names.size()]);
            const std::vector<std::string> shown = distinctShownNames(list, "table");
            ASSERT_EQ(shown.size(), list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(shownName(shown[i]), shown[i]);
                bool alike = false;
                for (std::size_t j = 0; j < list.size(); ++j) {
                    if (j == i)
                        continue;
                    EXPECT_FALSE(namesEqual(shown[i], shown[j])) << shown[i] << " | " << shown[j];
                    alike = alike || namesEqual(shownName(list[i]), shownName(list[j]));
                }
                if (alike) {
                    EXPECT_NE(shown[i], shownName(list[i]));
                }
            }
        }
    }
}

} // namespace
} // namespace tolvane::platform::database
