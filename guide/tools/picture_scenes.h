// The scenes of the guide's pictures beyond each form as it opens: a form driven to the state
// the chapter's steps reach (a request typed, a data file chosen, a dialog on the way), or a
// results form after a run on the chapter's example.  Each family of menu items keeps its
// scenes in a file of its own; every scene drives the forms through scene_actions.h.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tolvane::guide {

struct PictureScene {
    QString picture; // the picture's name in the guide (.FORM picture)
    // Drives the program from its start to the scene and takes the picture there; false when
    // it could not, which fails the build.
    std::function<bool()> run;
};

std::vector<PictureScene> randomNumberScenes();
std::vector<PictureScene> variableScenes();
std::vector<PictureScene> attributeScenes();
std::vector<PictureScene> sampleSizeScenes();

} // namespace tolvane::guide
