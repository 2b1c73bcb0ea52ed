// The example files the user guide prints are the ones installed with the program: the guide
// prints each with .DATAFILE NAME, which reads the file the build copied under that name from
// the list guide/example-files.txt, the same copy the install puts in share/tolvane/examples (the
// install test compares the installed files with their sources byte for byte).  Here: the guide
// and the list name the same examples, every listed file exists, and each holds only text that
// troff prints as it stands, so that the printed example is the file itself.
#include "support/core/example_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

using tolvane::test_support::ExampleFile;
using tolvane::test_support::exampleFiles;

const std::filesystem::path guideSources = std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/src";

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The names of the examples the guide prints, from its .DATAFILE lines, however many times each.
std::multiset<std::string> printedExamples() {
    std::multiset<std::string> names;
    const std::regex line(R"(^\.DATAFILE +(\S+).*$)");
    for (const auto& entry : std::filesystem::directory_iterator(guideSources)) {
        if (entry.path().extension() != ".ms") {
            continue;
        }
        std::ifstream source(entry.path());
        for (std::string text; std::getline(source, text);) {
            std::smatch name;
            if (std::regex_match(text, name, line)) {
                names.insert(name[1]);
            }
        }
    }
    return names;
}

// Why troff would not print `text` as it stands, or "" when it would: a backslash starts an
// escape, a line beginning with "." or "'" is a request, and bytes outside printable ASCII
// (tab, and CR before LF, aside) come out as other characters or none.
std::string unprintable(const std::string& text) {
    if (text.empty() || text.back() != '\n') {
        return "it does not end with a line end";
    }
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (lineStart && (c == '.' || c == '\'')) {
            return "a line begins with a request character";
        }
        if (c == '\\') {
            return "it holds a backslash";
        }
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if (!lineEnd && c != '\t' && (c < 0x20 || c > 0x7e)) {
            return "it holds the byte " + std::to_string(c);
        }
        lineStart = c == '\n';
    }
    return "";
}

TEST(UserGuideExamples, TheGuidePrintsEveryListedExampleOnceAndNoOther) {
    const std::vector<ExampleFile> listed = exampleFiles();
    ASSERT_GE(listed.size(), 25U) << tolvane::test_support::exampleListPath();
    std::multiset<std::string> names;
    for (const ExampleFile& example : listed) {
        names.insert(example.name);
    }
    EXPECT_EQ(printedExamples(), names);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "two examples under one name";
}

TEST(UserGuideExamples, EveryExampleIsAFileTroffPrintsAsItStands) {
    for (const ExampleFile& example : exampleFiles()) {
        SCOPED_TRACE(example.name);
        ASSERT_FALSE(example.source.empty()) << "not a line \"name fixture\"";
        ASSERT_TRUE(std::filesystem::is_regular_file(example.source)) << example.source;
        EXPECT_EQ(unprintable(fileBytes(example.source)), "");
        // A plain name, the same on every system, that a user can type.
        EXPECT_TRUE(std::regex_match(example.name, std::regex(R"([a-z0-9-]+\.(txt|dat))")));
    }
}

// The check of a file's text, on samples of each kind of fault.
TEST(UserGuideExamples, TextThatTroffWouldNotPrintAsItStandsIsFound) {
    const std::pair<const char*, bool> cases[] = {
        {"1 10\n2 20\n", true},
        {"1\t10\r\n2\t20\r\n", true},
        {"Item No. Amount ($)\n1 1,200.00\n", true},
        {".5 10\n", false},
        {"1 10\n'quoted\n", false},
        {"1 \\fB10\n", false},
        {"1 10\r2 20\n", false},
        {"1 10 \xe2\x82\xac\n", false},
        {"1 10", false},
        {"", false},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(unprintable(text).empty(), printable) << text;
    }
}

} // namespace
