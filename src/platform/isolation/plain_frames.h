// What a reading child sends its parent over the pipe: frames of plain values, each prefixed
// by its length.  The parent decodes them without trusting them: a frame longer than
// kLargestFrame, or one whose values run past its end, is a broken child, never an allocation
// the child chose.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvane::platform::isolation {

// Null, a whole number, a number or a text: all a reader hands over.
using PlainValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using PlainRecord = std::vector<PlainValue>;

enum class FrameKind : std::uint8_t {
    Progress = 1, // the child goes on; no payload
    Record = 2,   // one record of values
    Finished = 3  // the child's last word: a ChildReason
};

// Why a child ended, in a code and numbers only: the program words every message the user sees,
// and a child taken over by a crafted file can say nothing else.  Code 0: it read all it was
// asked for; any other code is its reader's own, with its numbers (a record, a row, a limit).
struct ChildReason {
    std::uint16_t code = 0;
    std::array<std::int64_t, 3> numbers{};
    bool operator==(const ChildReason&) const = default;
};

// The most a frame may hold, its kind byte included: far more than any record a reader sends
// (a database record is bounded by its values' bound, a sheet row by its columns).
inline constexpr std::size_t kLargestFrame = std::size_t{16} << 20;
// The length that comes before each frame.
inline constexpr std::size_t kFrameLengthBytes = 4;

// Appends one frame to `out`.
void appendFrame(std::string& out, FrameKind kind, std::string_view payload);
// Appends the frame of a record; false, with nothing appended, when it would be longer than
// kLargestFrame.
bool appendRecordFrame(std::string& out, const PlainRecord& record);

// Appends the last word.
void appendFinishedFrame(std::string& out, const ChildReason& reason);

// The length of the frame that `header` (kFrameLengthBytes bytes) announces; nothing when it is
// empty or longer than kLargestFrame.
std::optional<std::size_t> frameLength(std::string_view header);

// The values of a record frame's payload (after its kind byte); nothing when they do not fill
// it exactly.
std::optional<PlainRecord> decodeRecord(std::string_view payload);

enum class Decoded { Whole, Broken, TooMany };
// The same into `record` (its room kept from one frame to the next), taking no more than
// `mostValues` values: a frame that holds more is told as TooMany as soon as its first value
// beyond them is met, never after its values were made (a 16 MB frame of nulls would otherwise
// take forty times its size).  `record` holds nothing meaningful unless Whole.
Decoded decodeRecordInto(std::string_view payload, PlainRecord& record, std::uint64_t mostValues);

// The reason of a last word's payload (after its kind byte); nothing unless it is exactly one.
std::optional<ChildReason> decodeReason(std::string_view payload);

} // namespace tolvane::platform::isolation
