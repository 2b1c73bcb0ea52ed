// A handler that runs out of memory ends with a message; the program, its windows and the
// arrow pointer stay.
#include "platform/ui/busy_cursor.h"
#include "platform/ui/program_application.h"

#include "support/forms/form_test.h"

#include <QPushButton>

#include <new>
#include <stdexcept>

namespace tolvane {
namespace {

class ProgramApplicationTest : public testsupport::FormTest {};

struct Failure {
    const char* what;
    void (*raise)();
};

TEST_F(ProgramApplicationTest, HandlerOutOfMemoryEndsWithTheMessage) {
    ASSERT_NE(dynamic_cast<ui::ProgramApplication*>(qApp), nullptr);
    const Failure failures[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }},
        {"length_error", [] { throw std::length_error("vector::reserve"); }},
    };
    const QString message = QString::fromLatin1(ui::kOutOfMemoryMessage);
    QStringList expected;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        QPushButton button(QStringLiteral("READ"));
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] {
            ++clicks;
            const ui::BusyCursor busy;
            if (clicks == 1) {
                failure.raise();
            }
        });
        button.show();
        click(button);
        expected << message;
        EXPECT_EQ(messageTexts(), expected);
        EXPECT_EQ(ui::mousePointer(), ui::MousePointer::Arrow);
        click(button); // the program goes on, and the next click runs without a message
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(messageTexts(), expected);
    }
}

} // namespace
} // namespace tolvane
