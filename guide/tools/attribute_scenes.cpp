#include "picture_scenes.h"

namespace tolvane::guide {

std::vector<PictureScene> attributeScenes() {
    return {};
}

} // namespace tolvane::guide
