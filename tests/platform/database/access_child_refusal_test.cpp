// How the reading of an Access database that did not end well is told: a database that takes
// longer than the time limit is named as too long, not as damaged.
#include "platform/database/mdb_library.h"
#include "platform/database/mdb_source.h"
#include "platform/database/messages.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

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
    const auto refusal = [&](AccessReason why, std::int64_t first, std::int64_t second,
                             ReadSoFar read = {}) {
        const isolation::ChildReason reason{static_cast<std::uint16_t>(why), {first, second, 0}};
        return accessChildRefusal(path, "Ledger", {Kind::Refused, reason},
                                  isolation::progressLimits(), read)
            .message;
    };
    EXPECT_EQ(refusal(AccessReason::MissingTable, 0, 0),
              messages::missingTable(path, "Ledger").message);
    EXPECT_EQ(refusal(AccessReason::DamagedTable, 12, 40, {12, 255}),
              messages::damagedTable("Ledger", 12, 40).message);
    EXPECT_EQ(refusal(AccessReason::ValueTooLong, 7, 255, {6, 255}),
              messages::valueTooLong("Ledger", 7, 255).message);
    EXPECT_EQ(refusal(AccessReason::RecordNeedsMemory, 9, 0, {8, 255}),
              messages::recordNeedsMemory("Ledger", 9).message);
    EXPECT_EQ(refusal(AccessReason::NoAccess, 0, 0), messages::cannotObtainAccess().message);
    EXPECT_EQ(refusal(AccessReason::Damaged, 0, 0), messages::damagedAccess(path).message);
}

// A reason is worded only when the reader can have given it after what the program took: any
// other is a reader that says what it cannot (taken over by a crafted file, or broken), told as
// such, its numbers never worded.
TEST(AccessChildRefusal, AReasonNoReaderCanGiveIsToldAsSuch) {
    using mdb_library::AccessReason;
    const std::string path = "/data/ledger.mdb";
    const std::string garbled =
        "The Access database \"/data/ledger.mdb\" cannot be read: its reader sent an answer that "
        "no reader of the file can give: the file may be crafted to take the reader over, or the "
        "program's reader is damaged.";
    struct Case {
        const char* what;
        const char* table;
        std::uint16_t code;
        std::array<std::int64_t, 3> numbers;
        ReadSoFar read;
    };
    const auto code = [](AccessReason why) { return static_cast<std::uint16_t>(why); };
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {
        {"a code no job gives", "Ledger", 999, {1, 2, 0}, {}},
        {"the code of a read that passed", "Ledger", 0, {0, 0, 0}, {}},
        {"a negative count", "Ledger", code(AccessReason::DamagedTable), {lowest, -1, 0}, {}},
        {"more read than counted", "Ledger", code(AccessReason::DamagedTable), {12, 5, 0}, {12}},
        {"as many read as counted", "Ledger", code(AccessReason::DamagedTable), {12, 12, 0}, {12}},
        {"a count of records other than those sent",
         "Ledger",
         code(AccessReason::DamagedTable),
         {11, 40, 0},
         {12}},
        {"record 0", "Ledger", code(AccessReason::RecordNeedsMemory), {0, 0, 0}, {}},
        {"a record before the last sent",
         "Ledger",
         code(AccessReason::ValueTooLong),
         {3, 255, 0},
         {6, 255}},
        {"a longest value not asked for",
         "Ledger",
         code(AccessReason::ValueTooLong),
         {7, -1, 0},
         {6, 255}},
        {"a missing table after records", "Ledger", code(AccessReason::MissingTable), {}, {3}},
        {"a table's reason from the catalog", "", code(AccessReason::MissingTable), {}, {}},
        {"the records of the catalog", "", code(AccessReason::DamagedTable), {0, 4, 0}, {}},
        {"numbers where none are used", "Ledger", code(AccessReason::Damaged), {1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accessChildRefusal(path, c.table, {Kind::Refused, {c.code, c.numbers}},
                                     isolation::progressLimits(), c.read)
                      .message,
                  garbled)
            << c.what;
    }
}

} // namespace
} // namespace tolvane::platform::database
