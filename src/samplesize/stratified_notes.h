// The (#) and (!) notes of the stratified sample sizes, worded after what the run did: as the
// report prints them (continuation lines indented by ten blanks) and as the notes screen shows
// them (no indent, its own line breaks).
#pragma once

#include "state/stratified_size_state.h"

#include <string>
#include <vector>

namespace tolvane::samplesize {

enum class NoteDestination { Report, Screen };

// (#): a stratum was reduced to its universe size.  A known total shares the units it frees
// among the strata still free (or, when none is left, cannot place them); an unknown total sizes
// the other strata again for the precision asked.
std::vector<std::string> reducedNoteLines(const state::StratifiedSizeState& s,
                                          NoteDestination where);

// (!): the sizes do not add up to the known total asked for, because of rounding while some
// stratum was still free, or because every stratum is held at its universe size or at 2.
// `calculated` and `requested` are the totals as the destination writes them.
std::vector<std::string> totalDiffersNoteLines(const state::StratifiedSizeState& s,
                                               const std::string& calculated,
                                               const std::string& requested, NoteDestination where);

} // namespace tolvane::samplesize
