// The example files the user guide prints, as guide/example-files.txt lists them: the name each is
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

// The list in its order; empty when the list cannot be read, a line that is not "name fixture"
// gives an entry with an empty source.
inline std::vector<ExampleFile> exampleFiles() {
    std::vector<ExampleFile> examples;
    std::ifstream list(exampleListPath());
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

// The file behind the example the guide names `name`; throws when the list has no such example,
// so that a test reading a figure's input fails loudly rather than reading some other file.
inline std::filesystem::path examplePath(const std::string& name) {
    for (const ExampleFile& example : exampleFiles()) {
        if (example.name == name) {
            return example.source;
        }
    }
    throw std::runtime_error("guide/example-files.txt lists no example " + name);
}

} // namespace tolvane::test_support
