// The scenes of the guide's pictures beyond each form as it opens: a form driven to the state
// where its later controls show (a data file chosen), or a results form from a fixture run.
// Each family of menu items keeps its scenes in a file of its own.
#pragma once

#include <QDir>
#include <QString>

#include <functional>
#include <vector>

namespace tolvane::guide {

struct PictureScene {
    QString form;    // the object name of the form drawn
    QString picture; // the picture's name in the guide (.FORM picture)
    // Drives the program to the scene (seams answered from the fixtures folder); false when it
    // could not, which fails the build.
    std::function<bool(const QDir& fixtures)> prepare;
};

std::vector<PictureScene> randomNumberScenes();
std::vector<PictureScene> variableScenes();
std::vector<PictureScene> attributeScenes();
std::vector<PictureScene> sampleSizeScenes();

} // namespace tolvane::guide
