// The form registry: every form has one default instance, created on first use (its Form_Load
// runs then) and reached by type or by name.  Showing, hiding, unloading and modal showing are
// explicit calls here, and the registry runs Form_Activate when a form becomes the active one
// among the program's forms:
//   - when the program shows it (show/showModal) and it was not already the active form;
//   - when the user switches to it from another visible form of the program (window activation
//     coming straight from another program form, or a click or key on a form that is not the
//     active one).
// Returning from a message box, input box, file or printer dialog, or from a modal form that
// the active form opened, does not run it.
//
//   class frmVarSRS : public tolvane::ui::TolvaneForm { Q_OBJECT ... };
//   TOLVANE_REGISTER_FORM(frmVarSRS)          // in frmVarSRS.cpp, inside its namespace
//   auto& f = forms::get<frmVarSRS>();      // loads it on first use
//   forms::show(f);  forms::hide(f);  forms::showModal(f);  forms::unload(f);
//   forms::find("frmVarSRS")                  // by name; nullptr when no such form is built
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tolvane::ui::forms {

using Factory = std::function<TolvaneForm*()>;

// Makes a form known by name (the self-registration macro calls it).  Always returns true.
bool registerForm(const QString& name, Factory factory);

// True when a form of that name is built into the program.
bool isRegistered(const QString& name);

// The names of all registered forms.
QStringList registeredNames();

// The form name of a form class: its class name without namespace.
QString nameOfClass(const char* qualifiedClassName);

// The default instance of a registered form by name, created (Form_Load) on first use;
// nullptr when no form of that name is registered.
TolvaneForm* find(const QString& name);

// The default instance if it exists now (nothing is created); nullptr otherwise.
TolvaneForm* loadedInstance(const QString& name);

// True when the default instance exists (has been loaded and not unloaded since).
bool isLoaded(const QString& name);

// Aborts with a message naming the form (get<T> found an instance that is not a T).
[[noreturn]] void wrongFormType(const QString& name);

// Adopts a freshly constructed form as the default instance of name and runs its Form_Load.
TolvaneForm& adopt(const QString& name, TolvaneForm* form);

// The default instance of T, created on first use (T needs Q_OBJECT and a default constructor).
template <class T> T& get() {
    const QString name = nameOfClass(T::staticMetaObject.className());
    if (TolvaneForm* existing = loadedInstance(name)) {
        T* typed = qobject_cast<T*>(existing);
        if (typed == nullptr) {
            wrongFormType(name); // a test's stand-in reached through the real form's type
        }
        return *typed;
    }
    return static_cast<T&>(adopt(name, new T()));
}

// Shows the form modeless, raises it and makes it the active form (Form_Activate runs when it
// was not the active form already).
void show(TolvaneForm& form);

// Shows the form modally and returns when it hides itself or is unloaded.  The form that was
// active before becomes the active form again without a new Form_Activate.
void showModal(TolvaneForm& form);

// Hides the form; it keeps its controls' contents.
void hide(TolvaneForm& form);

// Runs Form_Unload, hides and destroys the instance; the next use creates it afresh.
void unload(TolvaneForm& form);

// Unloads the named form when it is loaded; nothing otherwise.
void unload(const QString& name);

template <class T> void show() {
    show(get<T>());
}
template <class T> void hide() {
    hide(get<T>());
}
template <class T> void showModal() {
    showModal(get<T>());
}
template <class T> void unload() {
    unload(nameOfClass(T::staticMetaObject.className()));
}

// The form the registry counts as active (nullptr when none).
TolvaneForm* activeForm();

// True when form is visible and no other form of the program is.
bool isOnlyVisibleForm(const TolvaneForm& form);

// Tests: called (queued, inside the modal loop) each time a form starts a modal showing.
void setModalHook(std::function<void(TolvaneForm&)> hook);

// The close box was accepted (TolvaneForm calls it): unloads the form, and ends the program
// when no form of the program is left visible, so that no invisible process stays behind.
void closedByUser(TolvaneForm& form);

// The form's window was hidden by any means (TolvaneForm calls it): it is no longer active.
void formHidden(TolvaneForm& form);

// Tests: makes name create the form the factory makes (a stand-in for a form of another
// area, for example), until resetForTests puts the registration back as it was.
void overrideForTests(const QString& name, Factory factory);

// Tests: destroys every instance, forgets the active form and the modal hook, and undoes
// overrideForTests.
void resetForTests();

} // namespace tolvane::ui::forms

// Registers a form class by its name; use once in the form's .cpp, in the class's namespace.
#define TOLVANE_REGISTER_FORM(Class)                                                               \
    namespace {                                                                                    \
    [[maybe_unused]] const bool tolvaneFormRegistered_##Class =                                    \
        ::tolvane::ui::forms::registerForm(                                                        \
            ::tolvane::ui::forms::nameOfClass(Class::staticMetaObject.className()),                \
            []() -> ::tolvane::ui::TolvaneForm* { return new Class(); });                          \
    }
