// Runs the form tests headless: one application object for the whole process (the program's
// own), offscreen, in the forms' font.
#include "platform/ui/forms_font.h"
#include "platform/ui/program_application.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    tolvane::ui::ProgramApplication app(argc, argv);
    // The forms are measured and driven in the font the program uses.
    tolvane::ui::applyFormsFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
