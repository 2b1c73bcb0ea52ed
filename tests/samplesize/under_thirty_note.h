// The note that closes a sample-size report when a sample size is under 30, as the report tests
// expect it line by line.
#pragma once

#include <string>
#include <vector>

namespace tolvane::samplesize::testing {

inline const std::vector<std::string> kUnderThirtyNote = {
    "",
    "",
    "NOTE (*): One or more sample sizes were under 30.  The generated",
    "          sample sizes were the result of mathematical formulas and",
    "          did not incorporate management decisions concerning the",
    "          purpose of the sample or current organizational sampling",
    "          policies.  You may need to increase the sample sizes in",
    "          order to be in compliance with organizational objectives.",
};

} // namespace tolvane::samplesize::testing
