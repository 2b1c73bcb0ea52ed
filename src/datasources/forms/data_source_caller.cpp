/*
 * Maps caller codes to functions that return the calling form; registering stores the function
 * without calling it, and dataSourceCaller calls it on each request.
 */
#include "datasources/forms/data_source_caller.h"

#include <map>

namespace tolvane::datasources::forms {

namespace {

// Filled during static initialisation, before any form runs; read-only afterwards.
std::map<state::InputCallerCode, DataSourceCallerLookup>& callers() {
    static std::map<state::InputCallerCode, DataSourceCallerLookup> registered;
    return registered;
}

} // namespace

bool registerDataSourceCaller(state::InputCallerCode code, DataSourceCallerLookup lookup) {
    // A second registration under the same code replaces the first.
    callers()[code] = lookup;
    return true;
}

DataSourceCaller* dataSourceCaller(state::InputCallerCode code) {
    const auto found = callers().find(code);
    return found == callers().end() ? nullptr : &found->second();
}

} // namespace tolvane::datasources::forms
