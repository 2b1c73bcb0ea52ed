/*
 * Keeps at most one current instance per form name and decides which form counts as active. A name
 * leads to a factory, and the new form goes through adopt, which records it before Form_Load runs;
 * unloading removes the record before Qt deletes the form. Both show and the application-wide
 * event filter end in makeActive, which runs Form_Activate. They share one Registry, whose
 * QPointers turn null when a form is deleted elsewhere.
 */
#include "platform/ui/form_registry.h"

#include "platform/ui/program_end.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>

namespace tolvane::ui {

// Reaches the modal counter of TolvaneForm.
class FormRegistryAccess {
public:
    static int& modalDepth(TolvaneForm& form) { return form.modalDepth_; }
};

namespace forms {

namespace {

// Watches window activation and user input to tell when the user switches between forms.
class ActivationWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct Registry {
    std::map<QString, Factory> factories;
    std::map<QString, QPointer<TolvaneForm>> instances;
    QPointer<TolvaneForm> active;
    QPointer<QWidget> lastActivatedWindow;
    std::function<void(TolvaneForm&)> modalHook;
    // An empty optional records that the name had no factory before, so resetForTests erases it
    // instead of restoring one.
    std::map<QString, std::optional<Factory>> overridden; // what overrideForTests replaced
    ActivationWatcher* watcher = nullptr;
};

// Built on the first call, so registrations made during static initialisation of other source
// files find the maps ready in whatever order they run.
Registry& registry() {
    static Registry instance;
    return instance;
}

// Goes from any widget up to its window, and accepts that only while the registry lists it; a form
// already unloaded but still awaiting deletion gives nullptr.
TolvaneForm* registeredFormOf(QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* form = qobject_cast<TolvaneForm*>(static_cast<QWidget*>(object)->window());
    if (form == nullptr) {
        return nullptr;
    }
    for (const auto& [name, instance] : registry().instances) {
        if (instance == form) {
            return form;
        }
    }
    return nullptr;
}

void makeActive(TolvaneForm& form) {
    if (registry().active == &form) {
        return;
    }
    // Set before the handler runs, so a Form_Activate that shows its own form again stops at the
    // check above instead of recursing.
    registry().active = &form;
    // Entered from the activation watcher, where Qt hands over the event.
    runHandler([&form] { form.Form_Activate(); });
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate: {
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) {
            break;
        }
        // Qt may tell the new window before the old one, so the old one is the window that was
        // activated last, whatever it was (a message box or dialog counts too).
        TolvaneForm* previous = registeredFormOf(registry().lastActivatedWindow.data());
        registry().lastActivatedWindow = static_cast<QWidget*>(watched);
        TolvaneForm* form = registeredFormOf(watched);
        // Only a switch straight from another visible program form is the user's switch; after
        // a message box or dialog, or after the program hid a form, it is not.
        if (form != nullptr && previous != nullptr && previous != form && previous->isVisible() &&
            form->isVisible()) {
            makeActive(*form);
        }
        break;
    }
    // The filter sees events of child controls too, and registeredFormOf finds their form. While a
    // modal window is up, input leaves the active form alone.
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: {
        TolvaneForm* form = registeredFormOf(watched);
        if (form != nullptr && form->isVisible() && registry().active != form &&
            QApplication::activeModalWidget() == nullptr) {
            makeActive(*form);
        }
        break;
    }
    default:
        break;
    }
    // False passes the event on to its receiver; the watcher only observes.
    return false;
}

// Called from adopt because registration can run before the QApplication exists. The application
// owns the watcher, and the null check keeps a second filter from being installed.
void ensureWatcher() {
    if (registry().watcher == nullptr && qApp != nullptr) {
        registry().watcher = new ActivationWatcher();
        registry().watcher->setParent(qApp);
        qApp->installEventFilter(registry().watcher);
    }
}

QString nameOfForm(const TolvaneForm& form) {
    for (const auto& [name, instance] : registry().instances) {
        if (instance == &form) {
            return name;
        }
    }
    return {};
}

// The map entry goes first, so code run by the hide can no longer find this instance. Hiding also
// emits hidden, which ends a modal loop. Deletion is deferred because a handler of the form, such
// as its close event, may still be on the stack.
void destroy(TolvaneForm& form) {
    const QString name = nameOfForm(form);
    if (!name.isEmpty()) {
        registry().instances.erase(name);
    }
    if (registry().active == &form) {
        registry().active = nullptr;
    }
    form.hide();
    form.deleteLater();
}

} // namespace

bool registerForm(const QString& name, Factory factory) {
    registry().factories[name] = std::move(factory);
    return true;
}

bool isRegistered(const QString& name) {
    return registry().factories.count(name) > 0;
}

QStringList registeredNames() {
    QStringList names;
    for (const auto& [name, factory] : registry().factories) {
        names << name;
    }
    return names;
}

// For "tolvane::ui::frmVarSRS" the last separator is at 11, so the text from 13 on, "frmVarSRS",
// is returned.
QString nameOfClass(const char* qualifiedClassName) {
    const QString qualified = QString::fromLatin1(qualifiedClassName);
    const qsizetype separator = qualified.lastIndexOf(QStringLiteral("::"));
    return separator < 0 ? qualified : qualified.mid(separator + 2);
}

TolvaneForm* loadedInstance(const QString& name) {
    const auto found = registry().instances.find(name);
    if (found == registry().instances.end()) {
        return nullptr;
    }
    // The form was deleted without unload; dropping the stale entry lets the next find create a
    // new one.
    if (found->second.isNull()) {
        registry().instances.erase(found);
        return nullptr;
    }
    return found->second.data();
}

bool isLoaded(const QString& name) {
    return loadedInstance(name) != nullptr;
}

void wrongFormType(const QString& name) {
    qFatal("The form %s is not of the type asked for (a test stand-in?)", qPrintable(name));
}

TolvaneForm& adopt(const QString& name, TolvaneForm* form) {
    ensureWatcher();
    form->setObjectName(name);
    // Known before Form_Load runs, so that Load code touching its own form finds this instance.
    registry().instances[name] = form;
    form->Form_Load();
    return *form;
}

TolvaneForm* find(const QString& name) {
    if (TolvaneForm* existing = loadedInstance(name)) {
        return existing;
    }
    const auto factory = registry().factories.find(name);
    if (factory == registry().factories.end()) {
        return nullptr;
    }
    return &adopt(name, factory->second());
}

void show(TolvaneForm& form) {
    QPointer<TolvaneForm> guard(&form);
    form.show();
    form.raise();
    form.activateWindow();
    if (guard) {
        makeActive(form);
    }
}

void showModal(TolvaneForm& form) {
    QPointer<TolvaneForm> guard(&form);
    // Taken before show below makes the dialog the active form.
    QPointer<TolvaneForm> opener = registry().active;
    ++FormRegistryAccess::modalDepth(form);
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Either signal ends the loop: hidden for a normal close or unload, destroyed for a form
    // deleted directly.
    QObject::connect(&form, &TolvaneForm::hidden, &loop, &QEventLoop::quit);
    QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
    show(form);
    // Form_Activate, run inside show, may already have hidden or unloaded the form. That quit came
    // before exec and would have no effect, so the loop must not start.
    if (guard && form.isVisible()) {
        if (registry().modalHook) {
            // The zero timer queues the hook until the loop below is running; with the form as
            // context, it is dropped if the form is deleted first.
            QTimer::singleShot(0, &form, [hook = registry().modalHook, guard]() {
                if (guard && guard->isVisible()) {
                    hook(*guard);
                }
            });
        }
        loop.exec(QEventLoop::DialogExec);
    }
    if (guard) {
        form.setWindowModality(Qt::NonModal);
        --FormRegistryAccess::modalDepth(form);
    }
    // Back to the form that opened the dialog, as after a message box: no new activation.
    if (opener && opener->isVisible() &&
        (registry().active.isNull() || registry().active == guard)) {
        registry().active = opener;
    }
}

void hide(TolvaneForm& form) {
    form.hide();
    // A form that is already hidden gets no hide event, so the active mark is cleared here as
    // well; repeating it does no harm.
    formHidden(form);
}

void formHidden(TolvaneForm& form) {
    if (registry().active == &form) {
        registry().active = nullptr;
    }
}

void unload(TolvaneForm& form) {
    // Runs while the form is still registered, so its code can still reach this instance by name.
    form.Form_Unload();
    destroy(form);
}

void unload(const QString& name) {
    if (TolvaneForm* form = loadedInstance(name)) {
        unload(*form);
    }
}

// Forms that are loaded but hidden do not keep the program running.
void closedByUser(TolvaneForm& form) {
    unload(form);
    for (const auto& [name, instance] : registry().instances) {
        if (instance && instance->isVisible()) {
            return;
        }
    }
    endProgram();
}

TolvaneForm* activeForm() {
    return registry().active.data();
}

bool isOnlyVisibleForm(const TolvaneForm& form) {
    if (!form.isVisible()) {
        return false;
    }
    for (const auto& [name, instance] : registry().instances) {
        if (instance && instance.data() != &form && instance->isVisible()) {
            return false;
        }
    }
    return true;
}

void setModalHook(std::function<void(TolvaneForm&)> hook) {
    registry().modalHook = std::move(hook);
}

void overrideForTests(const QString& name, Factory factory) {
    Registry& r = registry();
    // Only the first override saves the factory: replacing A by B and then B by C still keeps A
    // for the reset.
    if (r.overridden.count(name) == 0) {
        const auto previous = r.factories.find(name);
        r.overridden[name] = previous == r.factories.end()
                                 ? std::optional<Factory>()
                                 : std::optional<Factory>(previous->second);
    }
    r.factories[name] = std::move(factory);
}

void resetForTests() {
    // Moved out first, so form destructors that reach the registry find no instances. Form_Unload
    // does not run here.
    auto instances = std::move(registry().instances);
    registry().instances.clear();
    for (auto& [name, instance] : instances) {
        delete instance.data();
    }
    registry().active = nullptr;
    registry().lastActivatedWindow = nullptr;
    registry().modalHook = nullptr;
    for (auto& [name, previous] : registry().overridden) {
        if (previous) {
            registry().factories[name] = *previous;
        } else {
            registry().factories.erase(name);
        }
    }
    registry().overridden.clear();
}

} // namespace forms
} // namespace tolvane::ui
