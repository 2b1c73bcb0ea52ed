#include "picture_scenes.h"

namespace tolvane::guide {

std::vector<PictureScene> sampleSizeScenes() {
    return {};
}

} // namespace tolvane::guide
