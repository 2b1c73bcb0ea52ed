// How the reading of an Access database that did not end well is told: a database that takes
// longer than the time limit is named as too long, not as damaged.
#include "platform/database/mdb_source.h"

#include <gtest/gtest.h>

namespace tolvane::platform::database {
namespace {

using Kind = isolation::ChildOutcome::Kind;

TEST(AccessChildRefusal, EachWayAReadEndsIsToldAsItIs) {
    const std::string path = "/data/ledger.mdb";
    struct Case {
        Kind kind;
        std::string message;
    };
    const Case cases[] = {
        {Kind::TimedOut, "The Access database \"/data/ledger.mdb\" cannot be read: reading it "
                         "took more than 60 seconds."},
        {Kind::OutOfMemory, "The database \"/data/ledger.mdb\" cannot be read: there was not "
                            "enough memory to read it."},
        {Kind::Crashed,
         "The Access database \"/data/ledger.mdb\" is damaged or incomplete and cannot be read."},
        {Kind::Silent,
         "The Access database \"/data/ledger.mdb\" is damaged or incomplete and cannot be read."},
        {Kind::Refused, "its own words"},
    };
    for (const Case& c : cases) {
        const std::string own = c.kind == Kind::Refused ? "its own words" : "";
        EXPECT_EQ(accessChildRefusal(path, {c.kind, own}, isolation::progressLimits()).message,
                  c.message)
            << static_cast<int>(c.kind);
    }
}

} // namespace
} // namespace tolvane::platform::database
