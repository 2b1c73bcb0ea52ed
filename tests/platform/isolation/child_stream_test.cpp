// A child's records reach the program whole and in order, however many; what a child taken over
// by a crafted file writes to its pipe never makes the program allocate what it announces, and
// every child is waited for, however its stream ends.
#include "platform/isolation/child_stream.h"
#include "platform/isolation/sanitized_build.h"

#include "support/core/library_entry_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tolvane::platform::isolation {
namespace {

using Kind = ChildOutcome::Kind;

// No child of this process is left, running or ended and not waited for.
bool noChildLeft() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

using test_support::EnteringJob;
using test_support::LibraryTakeover;

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        text.push_back(digits[static_cast<unsigned char>(byte) >> 4]);
        text.push_back(digits[static_cast<unsigned char>(byte) & 15]);
    }
    return text;
}

TEST(ChildStream, RecordsArriveWholeAndInOrder) {
    constexpr std::int64_t kRecords = 200'000; // far more than a pipe holds at once
    // {i, i/4, i%7 x's, null} for each, then the reason {5, the count}.
    const LibraryTakeover takeover("records", std::to_string(kRecords));
    const EnteringJob entering;
    ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
    std::int64_t count = 0;
    bool inOrder = true;
    while (const PlainRecord* record = stream.next()) {
        inOrder = inOrder && *record == PlainRecord{count, 0.25 * static_cast<double>(count),
                                                    std::string(count % 7, 'x'), PlainValue()};
        ++count;
    }
    EXPECT_EQ(count, kRecords);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(stream.outcome().kind, Kind::Refused);
    EXPECT_EQ(stream.outcome().reason, (ChildReason{5, {kRecords, 0, 0}}));
    EXPECT_TRUE(noChildLeft());
}

TEST(ChildStream, AStreamLeftBeforeItsEndStopsTheChild) {
    {
        const LibraryTakeover takeover("count-forever");
        const EnteringJob entering;
        ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
        ASSERT_NE(stream.next(), nullptr);
    }
    EXPECT_TRUE(noChildLeft());
}

// The last word of a child that read all it was asked.
std::string passedLastWord() {
    std::string frame;
    appendFinishedFrame(frame, ChildReason{});
    return frame;
}

// A whole batch of `count` records of one null each.
std::string batchOfNulls(std::uint32_t count) {
    std::string batch;
    const std::size_t length = 1 + 4 + 5 * std::size_t{count};
    for (std::size_t i = 0; i < 4; ++i)
        batch.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    batch.push_back(static_cast<char>(FrameKind::Records));
    for (std::size_t i = 0; i < 4; ++i)
        batch.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
    for (std::uint32_t i = 0; i < count; ++i)
        batch.append("\x01\x00\x00\x00n", 5);
    return batch;
}

// The frames a reader sends for `records`, in batches, and the last word of a read that ended
// well.
std::string batched(const std::vector<PlainRecord>& records) {
    std::string frames;
    BatchWriter batch;
    for (const PlainRecord& record : records)
        EXPECT_TRUE(batch.append(frames, record));
    batch.close(frames);
    appendFinishedFrame(frames, ChildReason{});
    return frames;
}

// The records taken from `frames` as the program's side takes them in, and how the stream
// ended.
std::vector<PlainRecord> replayed(const std::string& frames, Kind& ended) {
    auto stream = ChildStream::replay(frames, {});
    std::vector<PlainRecord> taken;
    while (const PlainRecord* record = stream->next())
        taken.push_back(*record);
    ended = stream->outcome().kind;
    return taken;
}

// What a child writes that no child of ours sends: each ends the stream as a reader that said
// what no reader can (a crafted file took it over, or it is broken), without the program
// holding more than a frame's bound or taking a record from it.  Each is followed by a last word
// that would end the stream as read, so that a program that took the bad frame in would be seen
// doing so.
TEST(ChildStream, WhatNoReaderSendsIsTheReaderFailing) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a frame announcing four gigabytes", std::string("\xff\xff\xff\xff\x02", 5)},
        {"a frame of no length", std::string("\x00\x00\x00\x00", 4)},
        {"a text running past its frame",
         std::string("\x06\x00\x00\x00\x02s\x02\x00\x00\x00", 10) + "\x01\x00\x00\x00\x01"},
        {"a value of no kind known", std::string("\x02\x00\x00\x00\x02q", 6)},
        {"a number cut short", std::string("\x06\x00\x00\x00\x02\x64\x01\x02\x03\x04", 10)},
        {"a whole number cut short",
         std::string("\x09\x00\x00\x00\x02i\x01\x02\x03\x04\x05\x06\x07", 13)},
        {"a text's length cut short", std::string("\x05\x00\x00\x00\x02s\x00\x00\x00", 9)},
        {"a frame of no kind known", std::string("\x01\x00\x00\x00\x09", 5)},
        {"a last word of the wrong length", std::string("\x03\x00\x00\x00\x03\x00\x00", 7)},
        {"a record after the last word",
         passedLastWord() + std::string("\x02\x00\x00\x00\x02n", 6)},
        {"a batch of no records", std::string("\x05\x00\x00\x00\x04\x00\x00\x00\x00", 9)},
        {"a batch of more records than a batch may hold", batchOfNulls(kMostRecordsInBatch + 1)},
        {"a batch too short for its count", std::string("\x03\x00\x00\x00\x04\x01\x00", 7)},
        {"a batch counting two records and holding one",
         std::string("\x0a\x00\x00\x00\x04\x02\x00\x00\x00\x01\x00\x00\x00n", 14)},
        {"a batch counting one record and holding two",
         std::string("\x0f\x00\x00\x00\x04\x01\x00\x00\x00\x01\x00\x00\x00n"
                     "\x01\x00\x00\x00n",
                     19)},
        {"a batch's record running past its batch",
         std::string("\x0a\x00\x00\x00\x04\x01\x00\x00\x00\x09\x00\x00\x00n", 14)},
        {"a second word that it is the reader",
         std::string("\x11\x00\x00\x00\x05", 5) + std::string(kReadyWord)},
    };
    const auto expectBroken = [](const char* what, const char* act, const std::string& argument) {
        const LibraryTakeover takeover(act, argument);
        const EnteringJob entering;
        ChildStream stream(entering.job(), defaultLimits(), {}, entering.file());
        int records = 0;
        while (stream.next() != nullptr)
            ++records;
        EXPECT_EQ(records, 0) << what;
        EXPECT_EQ(stream.outcome().kind, Kind::Garbled) << what;
    };
    for (const Case& c : cases) {
        // A bad last word is the child's last frame: another would be taken as wrong.
        const bool lastWord = c.bytes.size() > 4 && c.bytes[4] == 3;
        expectBroken(c.what, "raw", hex(lastWord ? c.bytes : c.bytes + passedLastWord()));
    }
    // A record of one text filling a frame one byte longer than a frame may be, whole, then the
    // last word.
    expectBroken("a whole frame one byte longer than a frame may be", "frame-too-long", "");
    EXPECT_TRUE(noChildLeft());
}

// Many records of every kind, some longer than a batch's bytes.
std::vector<PlainRecord> manyRecords() {
    std::vector<PlainRecord> records;
    for (std::int64_t i = 0; i < 20'000; ++i)
        records.push_back({i, 0.5 * static_cast<double>(i),
                           std::string(static_cast<std::size_t>(i % 40), 'x'), PlainValue(),
                           i % 1000 == 0 ? PlainValue(std::string(70'000, 'L')) : PlainValue(-i)});
    return records;
}

// Records travel in batches, bounded in records and in bytes, and come back as they were sent,
// in order, a text where a text was keeping its room.
TEST(PlainFrames, BatchesCarryEveryRecordAsItWasSent) {
    const std::vector<PlainRecord> sent = manyRecords();
    const std::string frames = batched(sent);
    // The batches are bounded: count them and their records as the stream would.
    std::size_t batches = 0;
    std::size_t alone = 0; // batches of one long record
    for (std::size_t at = 0; at + kFrameLengthBytes < frames.size();) {
        const auto length = frameLength(std::string_view(frames).substr(at, kFrameLengthBytes));
        ASSERT_TRUE(length);
        const std::string_view body = std::string_view(frames).substr(at + kFrameLengthBytes);
        if (static_cast<FrameKind>(body[0]) == FrameKind::Records) {
            ++batches;
            const auto count = batchCount(body.substr(1, *length - 1));
            ASSERT_TRUE(count);
            EXPECT_LE(*count, kMostRecordsInBatch);
            EXPECT_LE(*length, kBatchBytes + 70'100);
            // A record long enough to travel alone shares its batch with none.
            std::size_t longest = 0;
            for (std::size_t r = 1 + kBatchCountBytes; r + 4 <= *length;) {
                std::size_t bytes = 0;
                for (std::size_t b = 0; b < 4; ++b)
                    bytes |= std::size_t{static_cast<unsigned char>(body[r + b])} << (8 * b);
                longest = std::max(longest, bytes);
                r += 4 + bytes;
            }
            EXPECT_TRUE(longest < kRecordAloneBytes || *count == 1) << longest;
            alone += longest >= kRecordAloneBytes;
        }
        at += kFrameLengthBytes + *length;
    }
    EXPECT_GE(batches, 20'000 / kMostRecordsInBatch + 1);
    EXPECT_EQ(alone, 20u);
    Kind ended{};
    EXPECT_EQ(replayed(frames, ended), sent);
    EXPECT_EQ(ended, Kind::Passed);
    // A batch of the most records a batch may hold is taken whole.
    auto most = ChildStream::replay(batchOfNulls(kMostRecordsInBatch) + passedLastWord(), {});
    std::uint32_t nulls = 0;
    while (most->next() != nullptr)
        ++nulls;
    EXPECT_EQ(nulls, kMostRecordsInBatch);
    EXPECT_EQ(most->outcome().kind, Kind::Passed);
    // A record longer than a frame may be is not appended.
    std::string refused;
    BatchWriter another;
    EXPECT_FALSE(another.append(refused, {std::string(kLargestFrame, 'x')}));
    EXPECT_TRUE(refused.empty());
}

// A record is decoded into the room of the one before: records longer, shorter and empty, and
// values that change their kind from one record to the next, come back as they were sent.
TEST(PlainFrames, RecordsOfEveryLengthAndKindComeBackAsSent) {
    const std::vector<PlainRecord> sent{
        {std::int64_t{1}, std::string("a"), 2.5},
        {std::string(40, 'b')},
        {},
        {PlainValue(), std::int64_t{-3}, std::string(), 0.25, std::string("long enough to leave")},
        {2.0, PlainValue(), std::int64_t{7}},
        {std::string("c"), std::string("d"), std::string("e"), std::string("f")},
    };
    const std::string frames = batched(sent);
    Kind ended{};
    EXPECT_EQ(replayed(frames, ended), sent);
    EXPECT_EQ(ended, Kind::Passed);
}

// The frames of `records` encoded value by value, as the Access reader sends them: a record
// refused is left out.
std::string encodedBatches(const std::vector<PlainRecord>& records) {
    std::string frames;
    RecordEncoder encoder(frames);
    for (const PlainRecord& record : records) {
        encoder.begin();
        for (const PlainValue& value : record)
            encoder.put(value);
        encoder.end();
    }
    encoder.finish();
    appendFinishedFrame(frames, ChildReason{});
    return frames;
}

// Records encoded as their values are read make the very frames a batch writer makes of them:
// batches closed at the same records and bytes, a record that would take its batch past a
// frame's bound in a batch of its own, one longer than a frame may be refused with nothing
// left of it, however many records came before it in its batch.
TEST(PlainFrames, EncodedRecordsMakeTheFramesABatchWriterMakes) {
    const std::vector<PlainRecord> many = manyRecords();
    // Its batch alone is a frame's bound but 2 bytes; after other records, past it.
    const PlainRecord nearlyAFrame{std::string(kLargestFrame - 20, 'n')};
    const PlainRecord longerThanAFrame{std::int64_t{1}, std::string(kLargestFrame, 'x')};
    const struct Case {
        const char* what;
        std::vector<PlainRecord> records;
    } cases[] = {
        {"many records of every kind", many},
        {"none", {}},
        {"a record past a frame after others", {{1.5}, {std::string("a")}, nearlyAFrame, {2.5}}},
        {"a record past a frame first", {nearlyAFrame, {PlainValue()}}},
        {"a record too long after others", {{1.5}, longerThanAFrame, {std::int64_t{2}}}},
        {"a record too long first", {longerThanAFrame, {std::int64_t{2}}}},
        {"a record too long alone", {longerThanAFrame}},
        {"a record long enough to travel alone among others",
         {{1.5},
          {std::string(kRecordAloneBytes, 'l')},
          {2.5},
          {std::string(kRecordAloneBytes - 6, 's')}}},
    };
    for (const Case& c : cases) {
        std::string written;
        BatchWriter batch;
        std::vector<PlainRecord> sent;
        for (const PlainRecord& record : c.records)
            if (batch.append(written, record))
                sent.push_back(record);
        batch.close(written);
        appendFinishedFrame(written, ChildReason{});
        const std::string encoded = encodedBatches(c.records);
        EXPECT_TRUE(encoded == written) << c.what;
        Kind ended{};
        EXPECT_EQ(replayed(encoded, ended), sent) << c.what;
        EXPECT_EQ(ended, Kind::Passed) << c.what;
    }
    // A record longer than a frame may be is refused, and one given up is dropped: neither
    // leaves anything, nor a batch opened for it.
    std::string frames;
    RecordEncoder encoder(frames);
    encoder.begin();
    encoder.putText(std::string(kLargestFrame, 'x'));
    EXPECT_FALSE(encoder.end());
    EXPECT_EQ(encoder.bytes(), 0U);
    encoder.begin();
    encoder.putWhole(3);
    encoder.drop();
    encoder.finish();
    EXPECT_TRUE(frames.empty());
}

// Records sent every few records, the encoder's room kept from one sending to the next (as the
// reader sends its chunks), make the very frames of the same records sent with the room given up
// at each sending, and come back as they were sent: the string emptied between sendings holds
// nothing of what was sent before.
TEST(PlainFrames, RecordsSentChunkByChunkWithTheRoomKeptComeBackAsSent) {
    std::vector<PlainRecord> records = manyRecords();
    records.push_back({std::string(3 * kBatchBytes, 'r'), std::int64_t{5}});
    records.push_back({});
    records.push_back({2.5});
    // The frames of the records sent every `every` records, the room kept or given up.
    auto sentEvery = [&](std::size_t every, bool roomKept) {
        std::string gathered;
        std::string sent;
        RecordEncoder encoder(gathered);
        for (std::size_t i = 0; i < records.size(); ++i) {
            encoder.begin();
            for (const PlainValue& value : records[i])
                encoder.put(value);
            EXPECT_TRUE(encoder.end());
            if ((i + 1) % every != 0)
                continue;
            if (roomKept) {
                encoder.closeKeepingRoom();
                sent.append(gathered, 0, encoder.bytes());
                encoder.clear();
                EXPECT_EQ(encoder.bytes(), 0U) << every;
            } else {
                encoder.finish();
                sent += gathered;
                gathered.clear();
            }
        }
        encoder.finish();
        sent += gathered;
        appendFinishedFrame(sent, ChildReason{});
        return sent;
    };
    for (const std::size_t every : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
        const std::string kept = sentEvery(every, true);
        EXPECT_TRUE(kept == sentEvery(every, false)) << every;
        Kind ended{};
        EXPECT_EQ(replayed(kept, ended), records) << every;
        EXPECT_EQ(ended, Kind::Passed) << every;
    }
}

// A record cut back to a mark taken while it was encoded is the record as it stood there, byte
// for byte, in every batch: the values put after the mark leave nothing, however much room they
// took, and a cut to where the record stands changes nothing (a row's trailing empty cells).
TEST(PlainFrames, ARecordCutBackToAMarkIsTheRecordAsItStoodThere) {
    std::vector<PlainRecord> kept = manyRecords();
    kept.push_back({});
    kept.push_back({std::int64_t{7}, std::string("a")});
    const PlainRecord cutOffs[] = {
        {},
        {PlainValue(), PlainValue()},
        {std::string(3 * kBatchBytes, 't'), PlainValue()},
        {2.5, std::int64_t{-1}, std::string("b")},
    };
    std::string frames;
    RecordEncoder encoder(frames);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        encoder.begin();
        for (const PlainValue& value : kept[i])
            encoder.put(value);
        const std::size_t mark = encoder.mark();
        for (const PlainValue& value : cutOffs[i % std::size(cutOffs)])
            encoder.put(value);
        encoder.cutTo(mark);
        ASSERT_TRUE(encoder.end());
    }
    encoder.finish();
    appendFinishedFrame(frames, ChildReason{});
    EXPECT_TRUE(frames == batched(kept));
    Kind ended{};
    EXPECT_EQ(replayed(frames, ended), kept);
    EXPECT_EQ(ended, Kind::Passed);
}

// Whole numbers and numbers written in room made for them at once (a sheet's row), between
// values put one by one that take the room over (a text longer than a batch among them), make
// the very frames a BatchWriter makes of the same records, and come back as they were written.
TEST(PlainFrames, NumbersWrittenInRoomMadeForThemMakeTheFramesOfTheirRecords) {
    std::vector<PlainRecord> records;
    for (int i = 0; i < 5000; ++i) {
        PlainRecord record{std::int64_t{i + 1}, 0.5 * i};
        if (i % 7 == 3)
            record.emplace_back(std::string(i == 1620 ? 3 * kBatchBytes : 5, 'x'));
        if (i % 5 == 1)
            record.resize(record.size() + 1); // an empty value
        record.emplace_back(-1.0 * i);
        records.push_back(record);
    }
    std::string frames;
    RecordEncoder encoder(frames);
    for (const PlainRecord& record : records) {
        encoder.begin();
        char* at = encoder.roomFor(9 * record.size());
        for (const PlainValue& value : record) {
            if (const auto* number = std::get_if<double>(&value)) {
                at = RecordEncoder::numberAt(at, *number);
            } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
                at = RecordEncoder::wholeAt(at, *whole);
            } else {
                encoder.usedTo(at);
                encoder.put(value);
                at = encoder.roomFor(9 * record.size());
            }
        }
        encoder.usedTo(at);
        ASSERT_TRUE(encoder.end());
    }
    encoder.finish();
    appendFinishedFrame(frames, ChildReason{});
    EXPECT_TRUE(frames == batched(records));
    Kind ended{};
    EXPECT_EQ(replayed(frames, ended), records);
    EXPECT_EQ(ended, Kind::Passed);
}

// A batch's record whose length runs past the batch is broken, whether decoded or checked, at
// once: none of it is taken as a shorter record.
TEST(PlainFrames, ABatchRecordLongerThanItsBatchIsBroken) {
    const std::string values = std::string(1, 'n') + "n";
    for (const std::uint32_t length : {3U, 100U, 0xFFFFFFFFU}) {
        std::string payload(4, '\0');
        std::memcpy(payload.data(), &length, 4);
        payload += values;
        std::size_t at = 0;
        PlainRecord record;
        EXPECT_EQ(decodeBatchRecord(payload, at, record, 10), Decoded::Broken) << length;
        at = 0;
        CheckedValues checked;
        EXPECT_EQ(checkBatchRecord(payload, at, checked, 10), Decoded::Broken) << length;
    }
}

// Records checked together are read within their batch alone, whatever lies beyond it: a record
// whose length runs past the batch, or whose length the batch cuts short, ends them there, the
// record before it taken and nothing after it counted.
TEST(PlainFrames, RecordsCheckedTogetherAreReadWithinTheirBatchAlone) {
    const std::string nulls = std::string(1, '\2') + std::string(3, '\0') + "nn"; // two empty
    struct Case {
        const char* what;
        std::string batch;
        std::string beyond; // bytes that would read as the rest of a record, or as records
    };
    const Case cases[] = {
        {"a record running past its batch",
         nulls + std::string(1, '\3') + std::string(3, '\0') + "nn", std::string(32, 'n')},
        {"a record's length cut short", nulls + std::string(1, '\2') + std::string(1, '\0'),
         std::string(2, '\0') + "nn" + nulls + nulls},
    };
    for (const Case& c : cases) {
        const std::string held = c.batch + c.beyond;
        std::size_t at = 0;
        std::vector<CheckedValues> checked(8);
        std::uint64_t valuesLeft = 100;
        Decoded stopped = Decoded::Whole;
        EXPECT_EQ(checkBatchRecords(std::string_view(held).substr(0, c.batch.size()), at, checked,
                                    4, valuesLeft, 10, stopped),
                  1U)
            << c.what;
        EXPECT_EQ(stopped, Decoded::Broken) << c.what;
        EXPECT_EQ(at, nulls.size()) << c.what;
        EXPECT_EQ(valuesLeft, 98U) << c.what;
    }
}

// A whole number or a number cut short by its record's end is broken, whatever lies after the
// record (here values that would be counted past the most a record may hold), whether checked
// alone or after a whole record of its batch.
TEST(PlainFrames, ANumberCutShortByItsRecordsEndIsBroken) {
    const std::string nulls = std::string(1, '\2') + std::string(3, '\0') + "nn"; // two empty
    for (const char tag : {'d', 'i'})
        for (std::size_t bytes = 0; bytes < 8; ++bytes) {
            const std::string values = std::string(1, tag) + std::string(bytes, '\1');
            const std::string held = values + std::string(32, 'n');
            CheckedValues checked;
            EXPECT_EQ(checkValues(std::string_view(held).substr(0, values.size()), checked, 2),
                      Decoded::Broken)
                << tag << bytes;
            const std::string batch = nulls + std::string(1, static_cast<char>(values.size())) +
                                      std::string(3, '\0') + values;
            const std::string heldBatch = batch + std::string(32, 'n');
            std::size_t at = 0;
            std::vector<CheckedValues> together(4);
            std::uint64_t valuesLeft = 100;
            Decoded stopped = Decoded::Whole;
            EXPECT_EQ(checkBatchRecords(std::string_view(heldBatch).substr(0, batch.size()), at,
                                        together, 2, valuesLeft, 2, stopped),
                      1U)
                << tag << bytes;
            EXPECT_EQ(stopped, Decoded::Broken) << tag << bytes;
        }
}

// The same bytes as the program's side takes them in, without a child: the stream that the
// fuzzing harness feeds.
// The bytes of a frame's word: `bytes` bytes of `value`, least significant first.
std::string wordBytes(std::uint64_t value, std::size_t bytes) {
    std::string word;
    for (std::size_t i = 0; i < bytes; ++i)
        word.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return word;
}
std::string whole(std::int64_t value) {
    return "i" + wordBytes(static_cast<std::uint64_t>(value), 8);
}
std::string text(const std::string& value) {
    return "s" + wordBytes(value.size(), 4) + value;
}
// A batch's record: its values' length, then its values.
std::string batchRecord(const std::string& values) {
    return wordBytes(values.size(), 4) + values;
}
// A Records frame of `records` (each as batchRecord makes it) that counts `count` of them.
std::string recordsFrame(const std::vector<std::string>& records, std::uint32_t count) {
    std::string payload =
        std::string(1, static_cast<char>(FrameKind::Records)) + wordBytes(count, kBatchCountBytes);
    for (const std::string& record : records)
        payload += record;
    return wordBytes(payload.size(), kFrameLengthBytes) + payload;
}

// A stream held to records of two values and texts of 8 bytes (as an Access table's fields hold
// an Access reader's records) takes several records of a batch at a time: it hands each out in
// order, and what ends the stream, at any place among them, ends it after the records before
// it, as it would one record at a time, whether they are taken as records or as values where
// they lie.  Record i is {i, -i}, unless a case says otherwise.
TEST(ChildStream, RecordsOfOneShapeAreHandedOutInOrderUntilOneThatEndsTheStream) {
    constexpr std::uint64_t kNoBound = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* what;
        std::size_t records;                 // in the batch
        std::optional<std::string> record20; // record 20's bytes, as batchRecord makes them
        std::int64_t countedMore;            // the batch's count less the records it holds
        std::uint64_t budgetValues;
        std::size_t handedOut;
        Kind ended;
    };
    const Case cases[] = {
        {"a hundred records", 100, std::nullopt, 0, kNoBound, 100, Kind::Passed},
        {"one record", 1, std::nullopt, 0, kNoBound, 1, Kind::Passed},
        {"a record of one value", 40, batchRecord(whole(20)), 0, kNoBound, 20, Kind::Garbled},
        {"a record of no value", 40, batchRecord(""), 0, kNoBound, 20, Kind::Garbled},
        {"a record of three values", 40, batchRecord(whole(20) + whole(-20) + whole(0)), 0,
         kNoBound, 20, Kind::Overran},
        {"a text at the bound", 40, batchRecord(text("12345678") + whole(-20)), 0, kNoBound, 40,
         Kind::Passed},
        {"a text past the bound", 40, batchRecord(text("123456789") + whole(-20)), 0, kNoBound, 20,
         Kind::Garbled},
        {"a tag no value has", 40, batchRecord(whole(20) + "x"), 0, kNoBound, 20, Kind::Garbled},
        {"a value cut short", 40, batchRecord(whole(20) + whole(-20).substr(0, 5)), 0, kNoBound, 20,
         Kind::Garbled},
        {"a record longer than its batch", 40, wordBytes(1000, 4) + whole(20) + whole(-20), 0,
         kNoBound, 20, Kind::Garbled},
        {"a batch counting one record more", 40, std::nullopt, 1, kNoBound, 39, Kind::Garbled},
        {"a batch counting one record less", 40, std::nullopt, -1, kNoBound, 38, Kind::Garbled},
        {"values for three records and a half", 40, std::nullopt, 0, 7, 3, Kind::Overran},
        {"values for all", 40, std::nullopt, 0, 80, 40, Kind::Passed},
    };
    for (const Case& c : cases) {
        std::vector<std::string> records;
        for (std::size_t i = 0; i < c.records; ++i) {
            const auto value = static_cast<std::int64_t>(i);
            records.push_back(i == 20 && c.record20 ? *c.record20
                                                    : batchRecord(whole(value) + whole(-value)));
        }
        const auto count =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(c.records) + c.countedMore);
        for (const bool asValues : {false, true}) {
            auto stream = ChildStream::replay(recordsFrame(records, count) + passedLastWord(),
                                              {c.budgetValues, kNoBound, 2});
            stream->holdRecordsTo(2, 8);
            // The next record, or nothing at the end, taken one way or the other.
            auto nextRecord = [&]() -> std::optional<PlainRecord> {
                if (!asValues) {
                    const PlainRecord* record = stream->next();
                    return record ? std::optional<PlainRecord>(*record) : std::nullopt;
                }
                const PlainValue* values = stream->nextOfShape();
                return values ? std::optional<PlainRecord>(PlainRecord(values, values + 2))
                              : std::nullopt;
            };
            std::size_t taken = 0;
            bool asSent = true;
            while (const std::optional<PlainRecord> record = nextRecord()) {
                const auto value = static_cast<std::int64_t>(taken);
                asSent =
                    asSent && (taken == 20 && c.record20 ? record->size() == 2
                                                         : *record == PlainRecord{value, -value});
                ++taken;
            }
            EXPECT_EQ(taken, c.handedOut) << c.what << asValues;
            EXPECT_TRUE(asSent) << c.what << asValues;
            EXPECT_EQ(stream->outcome().kind, c.ended) << c.what << asValues;
            EXPECT_FALSE(nextRecord()) << c.what << asValues;
        }
    }
}

TEST(ChildStream, ReplayedBytesAreTakenAsAChildsWouldBe) {
    std::string frames;
    ASSERT_TRUE(appendRecordFrame(frames, {std::int64_t{1}, 2.5}));
    appendFrame(frames, FrameKind::Progress, {});
    appendFinishedFrame(frames, ChildReason{3, {4, 5, 6}});
    auto stream = ChildStream::replay(frames, {});
    const PlainRecord* record = stream->next();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, (PlainRecord{std::int64_t{1}, 2.5}));
    EXPECT_EQ(stream->next(), nullptr);
    EXPECT_EQ(stream->outcome().kind, Kind::Refused);
    EXPECT_EQ(stream->outcome().reason, (ChildReason{3, {4, 5, 6}}));
}

// The time limit counts the time the program waits for the child: a child that keeps the
// program waiting past it is stopped and named as too long, however little processor time it
// spends.
TEST(ChildStream, AChildThatKeepsTheProgramWaitingIsStoppedAtTheTimeLimit) {
    ChildLimits limits;
    limits.time = std::chrono::milliseconds(300);
    // Above what the reader spends starting, which a sanitized build multiplies.
    limits.quiet = std::chrono::milliseconds(kSanitized ? 1000 : 100);
    const LibraryTakeover takeover("send-then-pause");
    const EnteringJob entering;
    ChildStream stream(entering.job(), limits, {}, entering.file());
    while (stream.next() != nullptr) {
    }
    EXPECT_EQ(stream.outcome().kind, Kind::TimedOut);
    EXPECT_EQ(describe(stream.outcome(), ChildLimits{}), "reading it took more than 60 seconds");
    EXPECT_TRUE(noChildLeft());
}

TEST(PlainFrames, EveryValueComesBackAsItWasSent) {
    const PlainRecord record{PlainValue(), std::int64_t{-9'007'199'254'740'993}, -0.0,
                             1e-310,       std::string("\0text\xff", 6),         std::string()};
    std::string frame;
    ASSERT_TRUE(appendRecordFrame(frame, record));
    const auto length = frameLength(std::string_view(frame).substr(0, kFrameLengthBytes));
    ASSERT_TRUE(length);
    ASSERT_EQ(*length + kFrameLengthBytes, frame.size());
    const auto decoded = decodeRecord(std::string_view(frame).substr(kFrameLengthBytes + 1));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, record);
    EXPECT_TRUE(std::signbit(std::get<double>((*decoded)[2])));
}

TEST(PlainFrames, ARecordLongerThanAFrameIsNotSent) {
    std::string frame;
    EXPECT_FALSE(appendRecordFrame(frame, {std::string(kLargestFrame, 'x')}));
    EXPECT_TRUE(frame.empty());
}

} // namespace
} // namespace tolvane::platform::isolation
