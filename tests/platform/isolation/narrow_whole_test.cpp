// A whole number sent in four bytes comes back as the very number sent, whichever way the
// program takes it in; one that does not fit in them is sent in eight; and four bytes cut short
// are a broken child, never a number read past its record.
#include "platform/isolation/child_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

constexpr std::int64_t kLeast32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMost32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLeast64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();

// `bytes` bytes of `value`, least significant first.
std::string wordBytes(std::uint64_t value, std::size_t bytes) {
    std::string word;
    for (std::size_t i = 0; i < bytes; ++i)
        word.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return word;
}

// The frames of `records`, each a whole number written by narrowWholeAt() then a number, and the
// last word of a read that ended well.
std::string encodedNarrowly(const std::vector<std::int64_t>& wholes) {
    std::string frames;
    RecordEncoder encoder(frames);
    for (const std::int64_t whole : wholes) {
        encoder.begin();
        char* at = encoder.roomFor(2 * RecordEncoder::kNumberBytes);
        at = RecordEncoder::narrowWholeAt(at, whole);
        at = RecordEncoder::numberAt(at, 0.5);
        encoder.usedTo(at);
        EXPECT_TRUE(encoder.end());
    }
    encoder.finish();
    appendFinishedFrame(frames, ChildReason{});
    return frames;
}

// Each whole number at the edges of four bytes, and past them, comes back as sent, taken record
// by record, several at a time in a stream held to their shape, or checked and read where they
// lie; it is sent in four bytes exactly when it fits in them (hand count: a batch's head of 9
// bytes, then per record a length of 4, the whole number's tag and 4 or 8 bytes, the number's 9).
TEST(NarrowWhole, WholeNumbersComeBackAsSentInTheFewestBytesThatHoldThem) {
    struct Case {
        std::int64_t whole;
        std::size_t bytes; // of the whole number, its tag included
    };
    const Case cases[] = {
        {0, 5},        {1, 5},           {-1, 5},           {kMost32, 5},
        {kLeast32, 5}, {kMost32 + 1, 9}, {kLeast32 - 1, 9}, {kMost64, 9},
        {kLeast64, 9}, {1'000'000, 5},   {-65536, 5},       {std::int64_t{1} << 40, 9},
    };
    for (const Case& c : cases) {
        const std::string frames = encodedNarrowly({c.whole});
        const std::string lastWord = [] {
            std::string word;
            appendFinishedFrame(word, ChildReason{});
            return word;
        }();
        EXPECT_EQ(frames.size(), 9 + 4 + c.bytes + 9 + lastWord.size()) << c.whole;
        const PlainRecord sent{c.whole, 0.5};
        auto one = ChildStream::replay(frames, {});
        const PlainRecord* record = one->next();
        ASSERT_NE(record, nullptr) << c.whole;
        EXPECT_EQ(*record, sent) << c.whole;
        EXPECT_EQ(one->next(), nullptr);
        EXPECT_EQ(one->outcome().kind, ChildOutcome::Kind::Passed) << c.whole;
        auto checked = ChildStream::replay(frames, {});
        const CheckedValues* values = checked->nextValues();
        ASSERT_NE(values, nullptr) << c.whole;
        EXPECT_EQ(values->count, 2U) << c.whole;
    }
    // Many records, so that they are decoded several at a time in the stream held to their shape.
    std::vector<std::int64_t> wholes;
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i)
            wholes.push_back(c.whole);
    auto shaped = ChildStream::replay(encodedNarrowly(wholes), {});
    shaped->holdRecordsTo(2, 8);
    std::size_t taken = 0;
    while (const PlainValue* values = shaped->nextOfShape()) {
        ASSERT_LT(taken, wholes.size());
        EXPECT_EQ(PlainRecord(values, values + 2), (PlainRecord{wholes[taken], 0.5})) << taken;
        ++taken;
    }
    EXPECT_EQ(taken, wholes.size());
    EXPECT_EQ(shaped->outcome().kind, ChildOutcome::Kind::Passed);
}

// A whole number's four bytes cut short by its record's end are broken, whatever lies after the
// record (bytes that would complete it, then values past the most a record may hold), whether the
// record is decoded, checked, or checked with a whole record of its batch before it.
TEST(NarrowWhole, FourBytesCutShortByTheirRecordsEndAreBroken) {
    const std::string nulls = wordBytes(2, 4) + "nn"; // a record of two empty values
    for (std::size_t bytes = 0; bytes < 4; ++bytes) {
        const std::string values = "w" + std::string(bytes, '\1');
        const std::string held = values + std::string(32, 'n');
        const std::string_view cut = std::string_view(held).substr(0, values.size());
        PlainRecord record;
        EXPECT_EQ(decodeRecordInto(cut, record, 2), Decoded::Broken) << bytes;
        CheckedValues checked;
        EXPECT_EQ(checkValues(cut, checked, 2), Decoded::Broken) << bytes;
        const std::string batch = nulls + wordBytes(values.size(), 4) + values;
        const std::string heldBatch = batch + std::string(32, 'n');
        const std::string_view batchCut = std::string_view(heldBatch).substr(0, batch.size());
        std::size_t at = nulls.size();
        EXPECT_EQ(decodeBatchRecord(batchCut, at, record, 2), Decoded::Broken) << bytes;
        at = 0;
        std::vector<CheckedValues> together(4);
        std::uint64_t valuesLeft = 100;
        Decoded stopped = Decoded::Whole;
        EXPECT_EQ(checkBatchRecords(batchCut, at, together, 2, valuesLeft, 2, stopped), 1U)
            << bytes;
        EXPECT_EQ(stopped, Decoded::Broken) << bytes;
    }
    // Exactly four bytes are a whole number: the sign of the fourth carried to all eight.
    PlainRecord record;
    EXPECT_EQ(decodeRecordInto("w" + wordBytes(0xFFFFFFFE, 4), record, 2), Decoded::Whole);
    EXPECT_EQ(record, (PlainRecord{std::int64_t{-2}}));
}

} // namespace
} // namespace tolvane::platform::isolation
