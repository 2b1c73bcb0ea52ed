#include "platform/ui/run_date_time.h"

#include "platform/basic/clock.h"
#include "platform/format/date_picture.h"

#include <QLineEdit>
#include <QString>

namespace tolvane::ui {

void showDateAndTime(QLineEdit& txtdate, QLineEdit& txttime) {
    // One reading, so that a run just before midnight never shows the next day's date.
    const platform::LocalDateTime now = platform::clockNow();
    txtdate.setText(QString::fromStdString(platform::formatDateTime(now, "m/d/yyyy")));
    txttime.setText(QString::fromStdString(platform::formatDateTime(now, "h:mm am/pm")));
}

} // namespace tolvane::ui
