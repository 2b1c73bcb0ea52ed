/*
 * Puts the pointer back to the arrow, then reports the memory failure.
 */
#include "platform/ui/handler_entry.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/message_box.h"

namespace tolvane::ui {

void tellOutOfMemory() {
    setMousePointer(MousePointer::Arrow);
    msgBox(QString::fromLatin1(kOutOfMemoryMessage));
}

} // namespace tolvane::ui
