// The growth of the title window: 200 steps, each setting the height and then the width.
#pragma once

namespace tolvane::shell {

inline constexpr int TitleGrowthSteps = 200;

struct TitleSizeTwips {
    float height;
    float width;
};

// The window size at step i (1..200): i x 34.425 twips high and i x 49.575 twips wide, each
// product computed in double precision and then held in single precision.
TitleSizeTwips titleGrowthStep(int step);

} // namespace tolvane::shell
