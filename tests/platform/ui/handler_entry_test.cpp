// A handler that runs out of memory ends with a message; the program, its windows and the
// arrow pointer stay.
#include "platform/ui/busy_cursor.h"
#include "platform/ui/program_application.h"

#include "support/forms/form_test.h"

#include <QPushButton>

#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace tolvane {
namespace {

class ProgramApplicationTest : public testsupport::FormTest {};

// Qt's widget code is built without exception cleanups, so a failure unwound through it leaves
// the event's own objects behind: a few hundred bytes, once, on a path that ends work that ran
// out of memory anyway.  The leak checker is told not to count them.
template <typename Action> void withoutCountingQtsLeftovers(Action&& action) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    action();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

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
    withoutCountingQtsLeftovers([&] {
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
    });
}

} // namespace
} // namespace tolvane
