// The per-stratum figures of the stratified multistage form while the user types or reads them:
// a point estimate and a standard error for each of strata 1 to 500, and whether each has been
// given (typed, or read from a value file) since the strata were last cleared.
#pragma once

#include "appraisal/variable/stratified_multistage/stratum_pair.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::appraisal::variable {

enum class EntryField { Estimate, StdError };

class MultistageEntries {
public:
    // The figures of stratum h (1 to 500).
    const StratumPair& pair(int h) const;
    // Whether a field of stratum h holds a given value.
    bool given(int h, EntryField field) const;

    // The strata box lost the focus with a count of at most 500: strata 1 to count are cleared,
    // but only when the count differs from the one they were last cleared for, so that leaving
    // the box again never loses what was typed or read.  0 (an empty box) clears nothing.
    // True when the strata were cleared.
    bool countEntered(int count);
    // A new appraisal begins (Main Menu): the next count entered counts as changed.
    void forgetCount();

    // A box's value stored for stratum h.
    void store(int h, EntryField field, double value);
    // A box's text that is no number: stratum h counts as missing that field until a value is
    // stored again (its older value is never used in its place).
    void withdraw(int h, EntryField field);

    // Pairs read from a value file go to strata 1, 2, … in order; other strata keep theirs.
    void takePairs(const std::vector<StratumPair>& pairs);
    // The pairs of strata 1 to count (what the save button writes and CONTINUE combines).
    std::vector<StratumPair> pairs(int count) const;

    // The first of strata 1 to count that lacks a field, if any.
    std::optional<int> firstIncomplete(int count) const;

private:
    struct Entry {
        StratumPair values;
        bool estimateGiven = false;
        bool stdErrorGiven = false;
    };
    const Entry& entry(int h) const;
    Entry& entry(int h);

    std::array<Entry, kMaxMultistageStrata + 1> entries_{}; // index 0 unused
    int clearedFor_ = 0; // the count the strata were last cleared for (0: none)
};

// The value of an entry box's text: thousands separators allowed, "." the decimal point;
// nothing for a text that is no number.
std::optional<double> entryValue(std::string_view text);

// A stored value as an entry box shows it: every significant digit (up to 15) with thousands
// separators, "1,234.56", so that leaving the box again stores the same value.
std::string entryText(double value);

// What an entry box shows when a stratum is brought back by "Next Stratum": the value, or an
// empty box for a field never given.
std::string entryTextOf(const MultistageEntries& entries, int h, EntryField field);

} // namespace tolvane::appraisal::variable
