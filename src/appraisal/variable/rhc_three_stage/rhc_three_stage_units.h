// Reading and checking the P.U./S.U. description of an RHC three-stage sample: for each sampled
// primary unit one record (identifier, secondary units in its universe and in its sample, its
// size, its group's size and unit count), followed by as many secondary-unit records (the same
// six fields one stage lower) as its sample count says.  The description comes from a text
// file, from six columns of a sheet or from six fields of a table; the checks and their words
// differ a little by carrier.  Nothing partial comes back: the description or one message.
#pragma once

#include "appraisal/variable/rhc_three_stage/rhc_three_stage_design.h"
#include "appraisal/variable/rhc_three_stage/rhc_three_stage_unit_watch.h"
#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::appraisal::variable {

enum class RHCUnitCarrier { TextFile, Sheet, Table };

inline constexpr const char* kRHCUnitFileTrouble =
    "The program had trouble reading your P.U./S.U. file.";
inline constexpr const char* kRHCUnitFileCannotOpen =
    "The program cannot open your P.U./S.U. file.";
inline constexpr const char* kRHCPrimaryCountDiffers =
    "The number of primary units in your input file is not the same as that specified in the "
    "Number of Primary Units in the Sample box.";
inline constexpr const char* kRHCUnitTableEnds =
    "The program encountered an end-of-file in your primary/secondary unit table.  Make sure "
    "this table contains the correct number of primary units.";

// "In the P.U./S.U. file, a value is missing for primary unit " i " and secondary unit " j.
std::string rhcUnitValueMissingMessage(long primary, long secondary);

// The checks of one record of primary unit i (1-based), in the carrier's order; the first that
// fails gives its message.
std::optional<std::string> checkRHCPrimaryRecord(const RHCUnitRecord& record, long i,
                                                 RHCUnitCarrier carrier);
std::optional<std::string> checkRHCSecondaryRecord(const RHCUnitRecord& record, long i,
                                                   RHCUnitCarrier carrier);

// The text file: every line (LF or CR LF) is a record, numbers found from the right.  Reads to
// the end of the text; refuses, besides the checks, a line that cannot be read (a character that
// is neither a digit, ".", "-", blank nor Tab right of the identifier, a number of more than 11
// characters, one that is not a number, a count beyond its range), a primary unit announcing
// more secondary-unit lines than follow, more than 50 primary units or 4,000 secondary units, and
// a number of primary units other than `primaryCount`, and then the lines the unit sources' rules
// refuse (RHCThreeStageUnitWatch); a nameless totals line and a control record above the
// primary units are told as readRHCUnitRecords tells them.
Result<RHCThreeStageDesign> readRHCUnitText(std::string_view text, long primaryCount);

// The records of a sheet or a table, supplied one at a time in their order.
class RHCUnitRecordSupplier {
public:
    virtual ~RHCUnitRecordSupplier() = default;
    // The next record, read for primary unit i and its secondary unit j (0 while the primary
    // unit's own record is read); a failure carries the message to show.
    virtual Result<RHCUnitRecord> next(long i, long j) = 0;
    // Where the record last supplied lies.
    virtual RHCUnitRecordPlace placeOfLast() const = 0;
    // The description refused by the unit watch, opened as the carrier's refusals are.
    virtual Error refused(const RHCUnitRefusal& refusal) const = 0;
    // Starts again before the first record, for a second reading; false where it cannot.
    virtual bool rewind() = 0;
    // Where the record last supplied could not be read for want of its name alone (a table's
    // empty identifier field): its counts, its name empty.
    virtual std::optional<RHCUnitRecord> namelessLast() const { return std::nullopt; }
};

// Reads exactly `primaryCount` primary units with their secondary units from `supplier`,
// checking each record as it comes and holding them to the unit sources' rules
// (RHCThreeStageUnitWatch).  Of the records after them only the next is looked at, and refused
// only where it is a totals line.  A record failing for want of a name that holds the sums of the
// units before it keeps its failure's message, followed by why.  Whether the reading fails or
// stands, a first record that is a control record above the primary units (read again from the
// second record, RHCControlRecordTrial) is refused naming it.
Result<RHCThreeStageDesign> readRHCUnitRecords(RHCUnitRecordSupplier& supplier, long primaryCount,
                                               RHCUnitCarrier carrier);

} // namespace tolvane::appraisal::variable
