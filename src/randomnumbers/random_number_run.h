// What every output channel of a single-stage run writes: the run's figures and its numbers.
#pragma once

#include "randomnumbers/duplicate_bucket_sort.h"

#include <string>
#include <vector>

namespace tolvane::randomnumbers {

struct RandomNumberRun {
    std::string auditName;
    double seedUsed = 0.0;
    double frameSize = 0.0;
    int sequentialCount = 0;
    int spareCount = 0;
    double sum = 0.0;
    std::vector<SelectedNumber> sequential; // ascending by value
    std::vector<SelectedNumber> spares;     // in the order drawn
};

} // namespace tolvane::randomnumbers
