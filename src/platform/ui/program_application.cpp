#include "platform/ui/program_application.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_box.h"

#include <new>
#include <stdexcept>

namespace tolvane::ui {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // What the handler held is released by now; the message itself needs little.
    setMousePointer(MousePointer::Arrow);
    msgBox(QString::fromLatin1(kOutOfMemoryMessage));
    return true;
}

} // namespace tolvane::ui
