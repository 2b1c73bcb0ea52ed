// A database read that the user cancels ends with the note of the cancelled read alone, never
// worded as trouble reading the file: the user cancelled, nothing failed.
#include "datasources/access_field_reader.h"
#include "platform/database/database.h"
#include "platform/isolation/watched_file.h"
#include "support/core/cancelling_user.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::datasources {
namespace {

using test_support::CancellingUser;

class CancelledDatabaseRead : public ::testing::Test {
protected:
    void SetUp() override { platform::progress::setLongWorkObserver(&user); }
    void TearDown() override { platform::progress::setLongWorkObserver(nullptr); }
    CancellingUser user;
    const std::string path = std::string(TOLVANE_FIXTURES_DIR) + "/access/a-sample-database.accdb";
};

TEST_F(CancelledDatabaseRead, OpeningTheDatabaseIsToldAsCancelled) {
    const auto reader = AccessFieldReader::open(path, "Asset Items", "Cost", std::nullopt);
    ASSERT_FALSE(reader);
    EXPECT_EQ(user.cancels, 1);
    EXPECT_EQ(reader.error(), platform::isolation::cancelledReadMessage(path));
}

TEST_F(CancelledDatabaseRead, OpeningTheTableIsToldAsCancelled) {
    user.armed = false;
    auto database = platform::database::openDatabase(path);
    ASSERT_TRUE(database) << database.error();
    user.armed = true;
    const auto reader =
        AccessFieldReader::open(std::move(*database), "Asset Items", "Cost", std::nullopt);
    ASSERT_FALSE(reader);
    EXPECT_EQ(user.cancels, 1);
    EXPECT_EQ(reader.error(), platform::isolation::cancelledReadMessage(path));
}

// The note is found inside a caller's sentence, and only the note of a cancelled read (or the
// refusal of a changed file) is told alone.
TEST(CancelledReadNote, FoundInsideASentenceAndToldAlone) {
    using platform::isolation::cancelledReadMessage;
    using platform::isolation::cancelledReadNote;
    using platform::isolation::changedWhileReadMessage;
    using platform::isolation::isToldAlone;
    const std::string note = cancelledReadMessage("/data/big \"book\".xls");
    struct Case {
        std::string message;
        std::optional<std::string> found;
        bool alone;
    };
    const Case cases[] = {
        {note, note, true},
        {"The program cannot open your input file.  " + note, note, false},
        {"The workbook cannot be read (" + note + ")", note, false},
        {changedWhileReadMessage("/data/a.mdb"), std::nullopt, true},
        {"The program had trouble reading your Access data file in line 0.", std::nullopt, false},
        {"Reading the file \"x\" was slow.", std::nullopt, false},
        {"", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cancelledReadNote(c.message), c.found) << c.message;
        EXPECT_EQ(isToldAlone(c.message), c.alone) << c.message;
    }
}

} // namespace
} // namespace tolvane::datasources
