#include "picture_scenes.h"

namespace tolvane::guide {

std::vector<PictureScene> variableScenes() {
    return {};
}

} // namespace tolvane::guide
