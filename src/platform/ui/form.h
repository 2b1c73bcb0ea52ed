// The base of every form: a top-level window whose Load, Activate, QueryUnload and Unload
// handlers are run by the form registry (form_registry.h), never by Qt on its own.  On every
// form F1 opens the user guide and Enter or Return presses the focused command button.
#pragma once

#include "platform/ui/handler_entry.h"

#include <QWidget>

#include <utility>

namespace tolvane::ui {

class TolvaneForm : public QWidget {
    Q_OBJECT

public:
    explicit TolvaneForm(QWidget* parent = nullptr);

    // The form's own handlers; each form overrides those its design gives it.
    // Form_Load runs once per instance, on first use; Form_Activate whenever the form becomes
    // the active one among the program's forms; Form_QueryUnload when the user closes the window
    // (set cancel to keep it); Form_Unload just before the registry destroys the instance.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
    virtual void Form_Unload() {}

    // True while the form runs as a modal dialog (forms::showModal).
    bool isShownModal() const { return modalDepth_ > 0; }

signals:
    // Emitted whenever the window is hidden (ends a modal showing).
    void hidden();

protected:
    // QObject::connect for the forms' handlers: every handler a form connects, a member function
    // or a functor, is entered through runHandler (handler_entry.h).  Declared here, it is the
    // connect that the forms' own code calls.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    static QMetaObject::Connection connect(const Sender* sender, Signal signal, Receiver* receiver,
                                           Slot slot,
                                           Qt::ConnectionType type = Qt::AutoConnection) {
        return QObject::connect(sender, signal, receiver, enteredHandler(receiver, std::move(slot)),
                                type);
    }

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormRegistryAccess;
    int modalDepth_ = 0;
};

} // namespace tolvane::ui
