/*
 * Describes each superseded form as data: a variant starts from its type's defaults and only the
 * fields that differ are overwritten.
 */
#include "randomnumbers/superseded/superseded_runs.h"

namespace tolvane::randomnumbers {

SetRunVariant supersededSetVariant(int setSize) {
    SetRunVariant variant;
    variant.checks.quantitiesRequired = true;
    variant.checks.frameTooSmallMessage =
        "The universe size is less than the number of requested random values.  Re-enter the "
        "quantities of random numbers to be generated.";
    // The variant holds a pointer, not a copy, so the layout has to outlive every run that uses
    // the variant.
    variant.layout = &supersededSetLayout(setSize);
    variant.bucketCapacity = growingBuckets;
    return variant;
}

// The item rule and the seed rule are not part of this variant; the forms pass them separately, in
// their design and their SeedRule.
FramesRunVariant supersededFramesVariant(bool subFrames) {
    FramesRunVariant variant;
    variant.quantitiesRequired = true;
    variant.universeTooSmallMessage =
        "The universe size is less than the number of random numbers requested.  Re-enter the "
        "quantities of random numbers and the low/high values.";
    variant.layout = &supersededFrameLayout(subFrames);
    return variant;
}

RhcRunVariant supersededRhcVariant() {
    RhcRunVariant variant;
    variant.seedsAsTyped = true;
    variant.summaryText = {30, 13};
    variant.tableMessage = true;
    variant.report.printerFont = "courier";
    variant.report.fillLine = 43;
    variant.report.earlierHeadingLine = true;
    variant.report.outputFileOnPrinter = true;
    variant.report.endDocument = false;
    return variant;
}

} // namespace tolvane::randomnumbers
