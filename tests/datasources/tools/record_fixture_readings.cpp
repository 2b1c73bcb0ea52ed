// Writes what the shared number scanners make of every text fixture (see
// tests/support/core/fixture_readings.h):
//   record_fixture_readings FIXTURES_DIR > tests/fixtures/datasources/fixture-readings.txt
// The recorded file is the readings of the fixtures before the scanners refused numbers whose
// reading would change their value; the fixture readings test checks that they still read so.
#include "support/core/fixture_readings.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: record_fixture_readings FIXTURES_DIR\n", stderr);
        return 2;
    }
    const std::string readings = tolvane::test_support::fixtureReadings(argv[1]);
    std::fwrite(readings.data(), 1, readings.size(), stdout);
    return 0;
}
