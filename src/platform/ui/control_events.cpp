/*
 * Turns Qt's focus and mouse press events into plain callbacks by placing event filters on a
 * control. Each registration creates one filter that passes events of a single type to its
 * callback by way of runHandler. The callback's result decides whether the control still receives
 * the event.
 */
#include "platform/ui/control_events.h"

#include "platform/ui/handler_entry.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace tolvane::ui {

namespace {

class EventHandler : public QObject {
public:
    // The control becomes the QObject parent and deletes the filter with itself, so callers keep
    // no pointer.
    EventHandler(QWidget& control, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(&control), type_(type), handler_(std::move(handler)) {
        control.installEventFilter(this);
    }

    // The handler is entered here, where Qt hands over the event.
    bool eventFilter(QObject*, QEvent* event) override {
        // Stays false unless the handler returns true, and the event then goes on to the control.
        bool consumed = false;
        if (event->type() == type_) {
            runHandler([&] { consumed = handler_(event); });
        }
        return consumed;
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

} // namespace

void onLostFocus(QWidget& control, std::function<void()> handler) {
    new EventHandler(control, QEvent::FocusOut, [handler = std::move(handler)](QEvent* event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            handler();
        }
        // The control needs the event too, for its own focus handling such as the text cursor.
        return false;
    });
}

void onGotFocus(QWidget& control, std::function<void()> handler) {
    new EventHandler(control, QEvent::FocusIn, [handler = std::move(handler)](QEvent* event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            handler();
        }
        return false;
    });
}

void onMouseDown(QWidget& control, std::function<bool()> handler) {
    new EventHandler(control, QEvent::MouseButtonPress,
                     [handler = std::move(handler)](QEvent*) { return handler(); });
}

} // namespace tolvane::ui
