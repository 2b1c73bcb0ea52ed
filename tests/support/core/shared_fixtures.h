// Where the shared Access files are: beside the clone, or where TOLVANE_SHARED_FIXTURES in the
// environment says (a work tree whose neighbour folder is elsewhere).
#pragma once

#include <cstdlib>
#include <string>

namespace tolvane::test_support {

// The full name of one shared Access file (the file may be missing: callers skip then).
inline std::string sharedFixture(const std::string& name) {
    const char* elsewhere = std::getenv("TOLVANE_SHARED_FIXTURES");
    const std::string root = elsewhere ? elsewhere : TOLVANE_SHARED_FIXTURES_DIR;
    return root + "/access/" + name;
}

} // namespace tolvane::test_support
