// How the reading of an Access database that did not end well is told: a database that takes
// longer than the time limit is named as too long, not as damaged.
#include "platform/database/mdb_library.h"
#include "platform/database/mdb_source.h"
#include "platform/database/messages.h"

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
        {Kind::OutOfMemory, "The Access database \"/data/ledger.mdb\" cannot be read: reading "
                            "it needed more than 1024 MB."},
        {Kind::Crashed,
         "The Access database \"/data/ledger.mdb\" is damaged or incomplete and cannot be read."},
        {Kind::Silent,
         "The Access database \"/data/ledger.mdb\" is damaged or incomplete and cannot be read."},
        {Kind::Overran,
         "The Access database \"/data/ledger.mdb\" is damaged or incomplete and cannot be read."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            accessChildRefusal(path, "Ledger", {c.kind, {}}, isolation::progressLimits()).message,
            c.message)
            << static_cast<int>(c.kind);
    }
}

// The child gives a reason and its numbers, never words: the program words the message, with
// the table it asked for, whatever numbers come.
TEST(AccessChildRefusal, TheChildsReasonIsWordedByTheProgram) {
    using mdb_library::AccessReason;
    const std::string path = "/data/ledger.mdb";
    const auto refusal = [&](AccessReason why, std::int64_t first, std::int64_t second) {
        const isolation::ChildReason reason{static_cast<std::uint16_t>(why), {first, second, 0}};
        return accessChildRefusal(path, "Ledger", {Kind::Refused, reason},
                                  isolation::progressLimits())
            .message;
    };
    EXPECT_EQ(refusal(AccessReason::MissingTable, 0, 0),
              messages::missingTable(path, "Ledger").message);
    EXPECT_EQ(refusal(AccessReason::DamagedTable, 12, 40),
              messages::damagedTable("Ledger", 12, 40).message);
    EXPECT_EQ(refusal(AccessReason::ValueTooLong, 7, 255),
              messages::valueTooLong("Ledger", 7, 255).message);
    EXPECT_EQ(refusal(AccessReason::RecordNeedsMemory, 9, 0),
              messages::recordNeedsMemory("Ledger", 9).message);
    EXPECT_EQ(refusal(AccessReason::NoAccess, 0, 0), messages::cannotObtainAccess().message);
    // A code no reader sends, and damage, are the database named as damaged.
    EXPECT_EQ(refusal(static_cast<AccessReason>(999), 1, 2), messages::damagedAccess(path).message);
    EXPECT_EQ(refusal(AccessReason::Damaged, 0, 0), messages::damagedAccess(path).message);
}

} // namespace
} // namespace tolvane::platform::database
