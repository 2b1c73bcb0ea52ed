/*
 * Keeps one key filter object for every text box it is installed on, with a map from box to mode
 * and hook. A key press on a listed box is turned into a code by keyAsciiOf(), then the mode's
 * check and the hook work on that same int in turn. A final 0 swallows the event; any other value
 * lets the box handle the original key.
 */
#include "platform/ui/key_filter.h"

#include "platform/basic/key_filters.h"
#include "platform/ui/handler_entry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <map>

namespace tolvane::ui {

namespace {

struct BoxFilter {
    KeyFilterMode mode = KeyFilterMode::None;
    KeyPressHook hook;
};

// Counts UTF-16 units before the pressed key takes effect. QTextEdit and QPlainTextEdit do not
// derive from one another, so each needs its own cast.
qsizetype textLengthOf(QObject* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        return line->text().size();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        return plain->toPlainText().size();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        return rich->toPlainText().size();
    }
    return 0;
}

class SharedKeyFilter : public QObject {
public:
    std::map<QObject*, BoxFilter> boxes;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto found = boxes.find(watched);
        if (found == boxes.end()) {
            return false;
        }
        const std::optional<int> code = keyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (!code) {
            return false;
        }
        int key = *code;
        switch (found->second.mode) {
        case KeyFilterMode::None:
            break;
        case KeyFilterMode::Digits:
            platform::DigitKeyPress(key);
            break;
        case KeyFilterMode::Decimal:
            platform::DecimalKeyPress(key);
            break;
        case KeyFilterMode::AuditName:
            platform::AuditNameKeyLimit(key, static_cast<std::size_t>(textLengthOf(watched)));
            break;
        }
        if (found->second.hook) {
            // Reinstalling assigns over this map entry, which without the copy would destroy the
            // function while it runs.
            const KeyPressHook hook = found->second.hook; // the hook may reinstall filters
            if (!runHandler([&] { hook(key); })) {
                return true; // the key is dropped with the work it started
            }
        }
        // A hook cannot substitute a character: 65 changed to 66 still types the A.
        return key == 0;
    }
};

SharedKeyFilter& sharedFilter() {
    // Turns null when qApp deletes the filter, so a later QApplication gets a new one with an
    // empty map.
    static QPointer<SharedKeyFilter> filter;
    if (filter.isNull()) {
        filter = new SharedKeyFilter();
        filter->setParent(qApp);
    }
    return *filter;
}

} // namespace

void installKeyFilter(QWidget& box, KeyFilterMode mode, KeyPressHook hook) {
    SharedKeyFilter& filter = sharedFilter();
    // Must be read before the assignment below creates the entry; a repeated install then adds no
    // second destroyed connection.
    const bool known = filter.boxes.count(&box) > 0;
    filter.boxes[&box] = BoxFilter{mode, std::move(hook)};
    if (!known) {
        box.installEventFilter(&filter);
        // Frees the address, since a later widget may be created at the same one.
        QObject::connect(&box, &QObject::destroyed, &filter,
                         [&filter](QObject* gone) { filter.boxes.erase(gone); });
    }
}

std::optional<int> keyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (key == Qt::Key_Backspace) {
        return platform::BackspaceKey;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return 13;
    }
    if (key == Qt::Key_Escape) {
        return 27;
    }
    // Ctrl+C gives 3. With Alt also held the text decides, because AltGr can arrive as Ctrl+Alt.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const char16_t first = text.at(0).unicode();
    if (first < 32 || first == 127) {
        return std::nullopt;
    }
    return static_cast<int>(first);
}

} // namespace tolvane::ui
