/*
 * Scales the title window linearly: step 200 gives 6885 twips high, 9915 wide.
 */
#include "shell/title_growth.h"

namespace tolvane::shell {

TitleSizeTwips titleGrowthStep(int step) {
    return TitleSizeTwips{static_cast<float>(step * 34.425), static_cast<float>(step * 49.575)};
}

} // namespace tolvane::shell
