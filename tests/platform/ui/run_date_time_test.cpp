// The date and time boxes of the results forms.
#include "platform/ui/run_date_time.h"
#include "support/forms/form_test.h"

#include <QLineEdit>

namespace {

class RunDateTimeTest : public tolvane::testsupport::FormTest {};

TEST_F(RunDateTimeTest, ShowsTheClocksDateAndTimeInUsPictures) {
    // The form tests fix the clock at 3/7/2025 2:05:09 PM: "m/d/yyyy" has no leading zeros,
    // "h:mm am/pm" a 12-hour hour and two-digit minutes.
    QLineEdit date;
    QLineEdit time;
    tolvane::ui::showDateAndTime(date, time);
    EXPECT_EQ(date.text(), QStringLiteral("3/7/2025"));
    EXPECT_EQ(time.text(), QStringLiteral("2:05 pm"));
}

} // namespace
