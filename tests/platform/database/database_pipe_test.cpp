// A named pipe chosen as a database is refused at once with its reason, never waited on.
#include "platform/database/database.h"

#include "support/core/named_pipe.h"

#include <gtest/gtest.h>

namespace tolvane::platform::database {
namespace {

TEST(DatabasePipe, APipeIsRefusedWithoutWaitingForAWriter) {
    const test_support::NamedPipe pipe("data.sqlite");
    const auto database = openDatabase(pipe.path());
    ASSERT_FALSE(database.ok());
    EXPECT_EQ(database.error(),
              "\"" + pipe.path() + "\" is a pipe, a socket or a device, not a database file.");
}

} // namespace
} // namespace tolvane::platform::database
