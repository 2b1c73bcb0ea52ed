// The program's application object.  Every form's handler is entered through it, so it is the
// one place where running out of memory is caught for all of them: the readers refuse a file
// they have no memory for with their own message, and whatever else a handler was doing when
// memory ran out (holding a sample, laying out a report) ends here with a message instead of
// ending the program.
#pragma once

#include <QApplication>

namespace tolvane::ui {

// What the user is told when a handler ran out of memory.
inline constexpr const char* kOutOfMemoryMessage =
    "There was not enough memory to finish this work, so it was stopped.  Close other programs "
    "or choose a smaller file, and try again.";

class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    // Delivers the event; a handler that runs out of memory (std::bad_alloc, std::length_error)
    // is ended with kOutOfMemoryMessage and the arrow pointer.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tolvane::ui
