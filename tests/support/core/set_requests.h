// Requests of random sets for the tests of the sets runs and their sampler.
#pragma once

#include "randomnumbers/random_run.h"
#include "randomnumbers/random_set_run.h"
#include "randomnumbers/random_set_sampler.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace tolvane::test_support {

// The ranges of a set's numbers, each {low, high}.
inline randomnumbers::SetRanges
rangesOf(std::initializer_list<std::pair<std::int32_t, std::int32_t>> bounds) {
    randomnumbers::SetRanges ranges;
    ranges.setSize = static_cast<int>(bounds.size());
    std::size_t k = 0;
    for (const auto& [low, high] : bounds) {
        ranges.low[k] = low;
        ranges.size[k] = static_cast<double>(high) - low + 1;
        ++k;
    }
    return ranges;
}

// The boxes of a sets form: each number's {low, high}, the quantities, a seed of the user's, and
// the audit name "TEST AUDIT".
inline randomnumbers::RandomSetInputs
setsRequest(std::initializer_list<std::pair<const char*, const char*>> ranges,
            const std::string& sequential, const std::string& spares, const std::string& seed) {
    randomnumbers::RandomSetInputs inputs;
    inputs.auditName = "TEST AUDIT";
    inputs.boxes.setSize = static_cast<int>(ranges.size());
    std::size_t k = 0;
    for (const auto& [low, high] : ranges) {
        inputs.boxes.low[k] = low;
        inputs.boxes.high[k] = high;
        ++k;
    }
    inputs.boxes.sequential = sequential;
    inputs.boxes.spares = spares;
    inputs.seedTyped = true;
    inputs.seedText = seed;
    return inputs;
}

// Every file chosen: the text report `stem`.txt, the flat file `stem`, the workbook `stem`.xlsx
// and the database `database`, each path made by `path`.
template <class PathOf>
void toEveryFile(randomnumbers::RandomRunChoices& choices, const std::string& stem,
                 const std::string& database, const PathOf& path) {
    choices.textFile = choices.flatFile = choices.excelFile = choices.accessFile = true;
    choices.textFileName = path(stem + ".txt");
    choices.flatFileName = path(stem);
    choices.workbookFileName = path(stem + ".xlsx");
    choices.databaseFileName = path(database);
}

} // namespace tolvane::test_support
