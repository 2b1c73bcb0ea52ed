// Where the test fixtures are: tests/fixtures of this repository, and nowhere else.
#pragma once

#include <string>

namespace tolvane::test_support {

// The full name of a file under tests/fixtures.  A test whose fixture is missing fails when it
// opens it; none is skipped.
inline std::string fixturePath(const std::string& relativePath) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/" + relativePath;
}

} // namespace tolvane::test_support
