// The earlier versions of the random-number forms that stay beside the current ones: what each
// does differently from its current twin, as variant values of the current runs.
#pragma once

#include "randomnumbers/frames_run.h"
#include "randomnumbers/random_set_run.h"
#include "randomnumbers/rhc_run.h"

namespace tolvane::randomnumbers {

// The superseded sets forms (2, 3 or 4 numbers a set): empty quantity boxes are refused by the
// run, their own layout, and buckets that grow.  They seed from the typed number at its full
// precision (SeedRule::FullPrecision).
SetRunVariant supersededSetVariant(int setSize);

// The superseded frames forms (frames of items, or of sub-frames): empty quantity boxes
// refused by the run, their message for too small a universe, and their layout.  The
// single-stage form counts an item back from its frame's high number
// (FrameItemRule::ItemFromHigh) and seeds at full precision; the sets-of-two form seeds with
// the seed rounded to two decimals (SeedRule::RoundedToTwoDecimals).
FramesRunVariant supersededFramesVariant(bool subFrames);

// The superseded RHC selection form: seeds used as typed, the summary text file of a 30-column
// identifier and 13-column numbers, its messages, and its complete report in "courier" with
// pages filled to line 43, its own heading line and no end of the document.
RhcRunVariant supersededRhcVariant();

} // namespace tolvane::randomnumbers
