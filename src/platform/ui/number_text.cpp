#include "platform/ui/number_text.h"

#include "platform/format/number_picture.h"

namespace tolvane::ui {

QString pictured(double value, const char* picture) {
    return QString::fromStdString(platform::formatNumber(value, picture));
}

} // namespace tolvane::ui
