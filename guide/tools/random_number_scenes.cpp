#include "picture_scenes.h"

namespace tolvane::guide {

std::vector<PictureScene> randomNumberScenes() {
    return {};
}

} // namespace tolvane::guide
