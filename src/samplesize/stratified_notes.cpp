/*
 * Words the (#) and (!) notes from flags in the run's state. Each function first picks the
 * explanation that fits the flags, then the form for the destination. Report texts go through a
 * helper that indents them, while screen texts are returned with their own line breaks. Whether a
 * note is due at all is not tested here, so the caller must decide that first.
 */
#include "samplesize/stratified_notes.h"

namespace tolvane::samplesize {

namespace {

// As wide as "NOTE (#): " and "NOTE (!): ", so continuation lines start under the first word after
// the label.
constexpr const char* kIndent = "          ";

// The report's lines: every line after the first indented by ten blanks.
std::vector<std::string> reportLines(std::vector<std::string> lines) {
    // Starts at 1 because the first line carries the label. An empty list skips the loop and is
    // returned empty.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        lines[i] = kIndent + lines[i];
    }
    return lines;
}

// The first report line of all three (#) wordings. It stops before "universe size", so every
// second line has to begin with those words.
const char* const kReducedStart =
    "NOTE (#): The formulas calculated a sample size greater than the";

} // namespace

std::vector<std::string> reducedNoteLines(const state::StratifiedSizeState& s,
                                          NoteDestination where) {
    const bool report = where == NoteDestination::Report;
    const std::string screenStart =
        "NOTE (#): The formulas calculated a sample size greater than the universe size.";
    const std::string screenReduced =
        "The program reduced the calculated sample size to the universe size.";
    // Tested before the held flag because, with an unknown total, no freed units are shared out.
    // The wordings further down speak of additional sampling units and would be untrue here,
    // whatever that flag says.
    if (!s.StratSampleSizeKnown) {
        // The other strata are sized again for the precision, not given the units freed.
        return report
                   ? reportLines({kReducedStart,
                                  "universe size.  The program reduced the calculated sample",
                                  "size to the universe size.  The sample sizes of the other",
                                  "strata were then calculated again by optimal allocation, so",
                                  "that the total reaches the precision requested."})
                   : std::vector<std::string>{
                         screenStart, screenReduced,
                         "The sample sizes of the other strata were then calculated again by",
                         "optimal allocation, so that the total reaches the precision requested."};
    }
    // The total is known but every stratum is held, so the freed units have nowhere to go. The (!)
    // note gives the same reason under the same flag, and the two wordings should change together.
    // The minimum of 2 is plain text in both and does not follow kMinimumStratumSize by itself.
    if (s.StratEveryStratumHeld) {
        return report ? reportLines({kReducedStart,
                                     "universe size.  The program reduced the calculated sample",
                                     "size to the universe size.  No stratum was left to take the",
                                     "additional sampling units: every stratum is at its universe",
                                     "size or at the minimum of 2."})
                      : std::vector<std::string>{
                            screenStart, screenReduced,
                            "No stratum was left to take the additional sampling units: every",
                            "stratum is at its universe size or at the minimum of 2."};
    }
    // The units freed were shared among the strata still free: the words stand as written.
    return report ? reportLines({kReducedStart,
                                 "universe size.  The program reduced the calculated sample",
                                 "size to the universe size.  The additional sampling units",
                                 "were then distributed among the remaining strata based on",
                                 "optimal allocation formulas."})
                  : std::vector<std::string>{
                        screenStart, screenReduced,
                        "The additional sampling units were then distributed among the",
                        "remaining strata based on optimal allocation formulas."};
}

std::vector<std::string> totalDiffersNoteLines(const state::StratifiedSizeState& s,
                                               const std::string& calculated,
                                               const std::string& requested,
                                               NoteDestination where) {
    const bool report = where == NoteDestination::Report;
    // Both totals are inserted as given, without formatting or comparison: "98" and "100" read as
    // a calculated 98 against a requested 100, and equal texts would still produce the note.
    if (s.StratEveryStratumHeld) {
        // No rounding here: no stratum was free to take the difference.
        return report
                   ? reportLines({"NOTE (!): The total sample size calculated (" + calculated + ")",
                                  "does not equal the sample size requested (" + requested + "):",
                                  "every stratum is at its universe size or at the minimum of 2."})
                   : std::vector<std::string>{
                         "NOTE (!): The total sample size calculated (" + calculated +
                             ") does not equal the sample size",
                         "requested (" + requested +
                             "): every stratum is at its universe size or at the minimum of 2."};
    }
    // With some stratum still free, rounding is given as the cause: three equal shares of 100,
    // each rounded to 33, add up to only 99. Both destinations break the text at the same place
    // here, so one list serves them and only the indent differs.
    std::vector<std::string> lines = {
        "NOTE (!): Due to rounding, the total sample size calculated (" + calculated + ")",
        "does not equal the sample size requested (" + requested + ")."};
    return report ? reportLines(lines) : lines;
}

} // namespace tolvane::samplesize
