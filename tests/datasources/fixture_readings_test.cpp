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

// A line's reading by the free-form scanners (F, A) without its first number: the item's
// label, which no reader takes as a value and which is now set aside unread.
std::string valuesOf(const std::string& key, const std::string& reading) {
    const char scanner = key[key.rfind(' ') + 1];
    if ((scanner != 'F' && scanner != 'A') || reading == " refused" || reading.empty()) {
        return reading;
    }
    const std::size_t second = reading.find(' ', 1);
    return second == std::string::npos ? std::string() : reading.substr(second);
}

// Every text fixture that existed before the scanners refused numbers whose reading would change
// their value reads as it did then (tests/fixtures/datasources/fixture-readings.txt, recorded by
// record_fixture_readings from the scanners of that time and checked by eye against the
// fixtures), except the readings below.  The free-form scanners' readings (F, A) are compared
// without the line's first number, the item's label, which no reader takes as a value and which
// is now set aside unread.  The readings below changed by design: a scanner given a file of
// another kind, which that file's own reader never gives it (the free-form scanner on the
// comma-separated files of the number stream, now told as lists; the unit-line parsers on
// free-form lines, whose "Desk-1" or "12A5" no longer gives -1 or 125); labels with letters
// ("Branch-A 6 2", "PU1") set aside where the scanner refused or misread them; a line of words
// only and a "$" before an amount in the number stream, now passed over and read; a NUL or
// letters joined to digits in a unit line, now refused; the decimal comma of "12,50" in the
// text-decoding fixture, which no reader of amounts reads; and an exponent in a unit line
// ("1.5E3", the group marker "3E33"), now read as every reader reads it, not as "1.53" or 333
// with its "E" skipped.
TEST(FixtureReadings, EveryFixtureReadsAsBefore) {
    const std::map<std::string, std::string> changedByDesign = {
        {"datasources/free_form/crlf-and-exponent.txt R2", " 1500 missing"},
        {"datasources/free_form/crlf-and-exponent.txt U2", " 0 0 0 0 1500"},
        {"datasources/free_form/examined-audited-with-marker.txt R7",
         " 2.9999999999999998e+33 missing"},
        {"datasources/free_form/examined-audited-with-marker.txt U7", " refused"},
        {"datasources/free_form/marker-in-second-place.txt R2",
         " 2.9999999999999998e+33 5 missing"},
        {"datasources/free_form/marker-in-second-place.txt U2", " refused"},
        {"datasources/free_form/one-column-lenient.txt R5", " 2.9999999999999998e+33 missing"},
        {"datasources/free_form/one-column-lenient.txt U5", " refused"},
        {"datasources/free_form/value-after-marker.txt R2", " 2.9999999999999998e+33 missing"},
        {"datasources/free_form/value-after-marker.txt U2", " refused"},
        {"two_stage/marker_second_place.txt R4", " 2.9999999999999998e+33 30 missing"},
        {"two_stage/marker_second_place.txt U4", " refused"},
        {"attribute/heading-line.txt S1", "(none)"},
        {"attribute/heading-line.txt S2", " 1000\n 100\n 5"},
        {"attribute/heading-line.txt S3", " 2000\n 150\n 0"},
        {"attribute/three-stage-users-file.txt A1", " 120 3"},
        {"attribute/three-stage-users-file.txt A6", " 2"},
        {"attribute/three-stage-users-file.txt F1", " 120 3"},
        {"attribute/three-stage-users-file.txt F6", " 2"},
        {"attribute/two-strata-on-one-line.txt F1", " refused"},
        {"datasources/free_form/examined-audited-with-marker.txt S2", " 2\n 310.25\n 310.25"},
        {"datasources/free_form/examined-audited-with-marker.txt S3", " 3\n refused"},
        {"datasources/free_form/letters-inside-number.txt R2", " refused"},
        {"datasources/free_form/letters-inside-number.txt U2", " refused"},
        {"guide/attribute-three-stage-two-branches.txt A1", " 2"},
        {"guide/attribute-three-stage-two-branches.txt A4", " 2"},
        {"guide/attribute-three-stage-two-branches.txt F1", " 2"},
        {"guide/attribute-three-stage-two-branches.txt F4", " 2"},
        {"guide/attribute-three-stage-two-branches.txt U2", " refused"},
        {"guide/attribute-three-stage-two-branches.txt U3", " refused"},
        {"guide/attribute-three-stage-two-branches.txt U5", " refused"},
        {"guide/attribute-three-stage-two-branches.txt U6", " refused"},
        {"hostile/text-nul-in-third-line.txt R3", " refused"},
        {"hostile/text-nul-in-third-line.txt U3", " refused"},
        {"multistage/pair-cut-short.txt F1", " refused"},
        {"multistage_attribute/five-strata-hand-made.txt F1", " refused"},
        {"poststratified/empty_value_in_record_2.txt F1", " refused"},
        {"poststratified/empty_value_in_record_2.txt F2", ""},
        {"poststratified/empty_value_in_record_2.txt F3", " refused"},
        {"poststratified/empty_value_in_record_2.txt F4", " refused"},
        {"poststratified/empty_value_in_record_2.txt F5", " refused"},
        {"poststratified/three_strata_data.txt F1", " refused"},
        {"poststratified/three_strata_data.txt F10", " refused"},
        {"poststratified/three_strata_data.txt F11", " refused"},
        {"poststratified/three_strata_data.txt F12", " refused"},
        {"poststratified/three_strata_data.txt F2", " refused"},
        {"poststratified/three_strata_data.txt F3", " refused"},
        {"poststratified/three_strata_data.txt F4", " refused"},
        {"poststratified/three_strata_data.txt F5", " refused"},
        {"poststratified/three_strata_data.txt F6", " refused"},
        {"poststratified/three_strata_data.txt F7", " refused"},
        {"poststratified/three_strata_data.txt F8", " refused"},
        {"poststratified/three_strata_data.txt F9", " refused"},
        {"rhc_attribute/two_stage_data_damaged.txt A2", " 8"},
        {"rhc_attribute/two_stage_data_damaged.txt F2", " 8"},
        {"rhc_three_stage/values_bad.txt A5", " refused"},
        {"rhc_three_stage/values_bad.txt F5", " refused"},
        {"rhc_three_stage/values_bad.txt R5", " 0 refused"},
        {"rhc_three_stage/values_bad.txt U5", " refused"},
        {"samplesize/probe-commas-and-blank-line.txt F1", " refused"},
        {"samplesize/probe-word-in-row-3.txt S3", "(none)"},
        {"samplesize/probe-word-in-row-3.txt S4", " 14"},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F1", ""},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F2", ""},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F3", ""},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F4", ""},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F5", ""},
        {"stratified_cluster_attribute/invalid_universe_in_second_stratum.dat F6", ""},
        {"text_file/windows-1252-accents-and-crlf.txt F1", " refused"},
        {"text_file/windows-1252-accents-and-crlf.txt R1", " refused"},
        {"text_file/windows-1252-accents-and-crlf.txt U1", " refused"},
        {"two_stage/three_units_universe.txt F1", " refused"},
        {"two_stage/three_units_universe.txt F2", " refused"},
        {"two_stage/three_units_universe.txt F3", " refused"},
        {"two_stage/universe_below_sample.txt F1", " refused"},
        {"two_stage/universe_below_sample.txt F2", " refused"},
        {"two_stage/universe_below_sample.txt F3", " refused"},
        {"two_stage/universe_two_records.txt F1", " refused"},
        {"two_stage/universe_two_records.txt F2", " refused"},
    };
    std::ifstream recorded(TOLVANE_FIXTURES_DIR "/datasources/fixture-readings.txt");
    ASSERT_TRUE(recorded.is_open());
    std::map<std::string, std::string> expected;
    std::set<std::string> fixtures;
    for (std::string line; std::getline(recorded, line);) {
        fixtures.insert(line.substr(0, line.find(' ')));
        expected[keyOf(line)] += valuesOf(keyOf(line), line.substr(line.find(':') + 1)) + "\n";
    }
    ASSERT_GT(fixtures.size(), 70u);
    std::map<std::string, std::string> now;
    for (const std::string& name : fixtures) {
        std::istringstream readings(
            fixtureReadingsOf(name, fileBytes(std::string(TOLVANE_FIXTURES_DIR "/") + name)));
        for (std::string line; std::getline(readings, line);) {
            now[keyOf(line)] += valuesOf(keyOf(line), line.substr(line.find(':') + 1)) + "\n";
        }
    }
    // A key not recorded before is a line read now past one the number stream refused then.
    for (const auto& [key, change] : changedByDesign) {
        expected[key] = change == "(none)" ? "" : change + "\n"; // "(none)": a line passed over
    }
    for (const auto& [key, reading] : expected) {
        EXPECT_EQ(now[key], reading) << key;
    }
    for (const auto& [key, reading] : now) {
        EXPECT_TRUE(expected.count(key)) << key << ":" << reading;
    }
    EXPECT_EQ(now.size(), expected.size());
}

} // namespace
