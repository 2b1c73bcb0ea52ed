#include "support/core/fixture_readings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using tolvane::test_support::fixtureReadingsOf;

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The fixture, the scanner and the line of a reading ("dir/file.txt F3").
std::string keyOf(const std::string& reading) {
    return reading.substr(0, reading.find(':'));
}

// Every text fixture that existed before the scanners refused numbers whose reading would change
// their value reads as it did then (tests/fixtures/datasources/fixture-readings.txt, recorded by
// record_fixture_readings from the scanners of that time and checked by eye against the
// fixtures), except the readings below.  Each of them is a scanner given a file of another kind,
// which that file's own reader never gives it: the free-form scanner (F) on the comma-separated
// files that the number stream reads ("100,5" is two numbers there, which the free-form scanner
// read as 1005), and the decimal comma of "12,50" in the text-decoding fixture, which no reader
// of amounts reads (read as 1250 before).
TEST(FixtureReadings, EveryFixtureReadsAsBefore) {
    const std::map<std::string, std::string> changedByDesign = {
        {"multistage/pair-cut-short.txt F1", " refused"},
        {"multistage_attribute/five-strata-hand-made.txt F1", " refused"},
        {"poststratified/empty_value_in_record_2.txt F1", " refused"},
        {"poststratified/empty_value_in_record_2.txt F2", " refused"},
        {"poststratified/empty_value_in_record_2.txt F3", " refused"},
        {"poststratified/empty_value_in_record_2.txt F4", " refused"},
        {"poststratified/empty_value_in_record_2.txt F5", " refused"},
        {"samplesize/probe-commas-and-blank-line.txt F1", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F1", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F2", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F3", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F4", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F5", " refused"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F6", " refused"},
        {"text_file/windows-1252-accents-and-crlf.txt F1", " refused"},
        {"text_file/windows-1252-accents-and-crlf.txt R1", " refused"},
        {"text_file/windows-1252-accents-and-crlf.txt U1", " refused"},
    };
    std::ifstream recorded(TOLVANE_FIXTURES_DIR "/datasources/fixture-readings.txt");
    ASSERT_TRUE(recorded.is_open());
    std::map<std::string, std::string> expected;
    std::set<std::string> fixtures;
    for (std::string line; std::getline(recorded, line);) {
        fixtures.insert(line.substr(0, line.find(' ')));
        expected[keyOf(line)] += line.substr(line.find(':') + 1) + "\n";
    }
    ASSERT_GT(fixtures.size(), 70u);
    std::map<std::string, std::string> now;
    for (const std::string& name : fixtures) {
        std::istringstream readings(
            fixtureReadingsOf(name, fileBytes(std::string(TOLVANE_FIXTURES_DIR "/") + name)));
        for (std::string line; std::getline(readings, line);) {
            now[keyOf(line)] += line.substr(line.find(':') + 1) + "\n";
        }
    }
    for (const auto& [key, change] : changedByDesign) {
        ASSERT_TRUE(expected.count(key)) << key;
        expected[key] = change + "\n";
    }
    for (const auto& [key, reading] : expected) {
        EXPECT_EQ(now[key], reading) << key;
    }
    EXPECT_EQ(now.size(), expected.size());
}

} // namespace
