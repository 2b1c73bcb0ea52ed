// The example files the user guide prints, as guide/example-files.txt lists them, and the
// workbooks and databases its pictures read (guide/pictured-files.txt): the name each is
// installed under (share/tolvane/examples) and the fixture it is a copy of.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane::test_support {

struct ExampleFile {
    std::string name;             // as the guide and the installed folder name it
    std::filesystem::path source; // the fixture the build copies
};

inline std::filesystem::path exampleListPath() {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/example-files.txt";
}

// The workbooks and databases the guide's pictures read, installed beside the text examples.
inline std::filesystem::path picturedListPath() {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "guide/pictured-files.txt";
}

// A list in its order; empty when the list cannot be read, a line that is not "name fixture"
// gives an entry with an empty source.
inline std::vector<ExampleFile> listedFiles(const std::filesystem::path& listPath) {
    std::vector<ExampleFile> examples;
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        std::string fixture;
        std::string more;
        fields >> name >> fixture >> more;
        examples.push_back({name, fixture.empty() || !more.empty()
                                      ? std::filesystem::path()
                                      : std::filesystem::path(TOLVANE_FIXTURES_DIR) / fixture});
    }
    return examples;
}

// The text examples the guide prints.
inline std::vector<ExampleFile> exampleFiles() {
    return listedFiles(exampleListPath());
}

// The workbooks and databases the guide's pictures read.
inline std::vector<ExampleFile> picturedFiles() {
    return listedFiles(picturedListPath());
}

// The file behind the example the guide names `name`; throws when the list has no such example,
// so that a test reading a figure's input fails loudly rather than reading some other file.
inline std::filesystem::path examplePath(const std::string& name) {
    for (const auto& list : {exampleFiles(), picturedFiles()}) {
        for (const ExampleFile& example : list) {
            if (example.name == name) {
                return example.source;
            }
        }
    }
    throw std::runtime_error("guide/example-files.txt lists no example " + name);
}

} // namespace tolvane::test_support
