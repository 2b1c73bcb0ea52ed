// Runs the form tests headless: one QApplication for the whole process, offscreen, in the
// forms' font.
#include "platform/ui/forms_font.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The forms are measured and driven in the font the program uses.
    tolvane::ui::applyFormsFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
