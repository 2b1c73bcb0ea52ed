// What the shared data-source forms ask of the computing form that opened them.  A computing
// form implements this interface and registers itself under its caller code; the data-source
// forms find it through the caller code of the state record, so that they never include a
// caller's form and a new caller needs no change to them.
//
//   class frmVarSRS : public ui::TolvaneForm, public datasources::forms::DataSourceCaller {...};
//   TOLVANE_REGISTER_DATA_SOURCE_CALLER(state::InputCallerCode::Unrestricted, frmVarSRS)
#pragma once

#include "state/codes.h"

#include <optional>

namespace tolvane::datasources::forms {

class DataSourceCaller {
public:
    virtual ~DataSourceCaller() = default;

    // Shows or hides the caller's "Data File Format" choice (shown once a file was chosen;
    // hidden again when the user backs out of the field picker), and whether it is shown.
    virtual void setDataFormatChoiceShown(bool shown) = 0;
    virtual bool dataFormatChoiceShown() const = 0;
    // Chooses the data-format option of a code (its Click handler runs), or none of them.
    virtual void chooseDataFormat(std::optional<state::DataFormatCode> format) = 0;
    // The code of the data-format option chosen on the caller; nothing when none is.
    virtual std::optional<state::DataFormatCode> chosenDataFormat() const = 0;
    // Reveals the caller's next step (the output choice and its CONTINUE button).
    virtual void showContinueStep() = 0;
    // Shows the caller's form again (modeless) and makes it the active form.
    virtual void showCallerForm() = 0;
};

using DataSourceCallerLookup = DataSourceCaller& (*)();

// Makes a caller known under its code (the registration macro calls it).  Always true.
bool registerDataSourceCaller(state::InputCallerCode code, DataSourceCallerLookup lookup);

// The caller registered under a code (its form loaded on first use); nullptr when none is.
DataSourceCaller* dataSourceCaller(state::InputCallerCode code);

} // namespace tolvane::datasources::forms

// Registers a form as the data-source caller of a code; use once in the form's .cpp, inside
// its namespace, after TOLVANE_REGISTER_FORM.
#define TOLVANE_REGISTER_DATA_SOURCE_CALLER(code, Class)                                           \
    namespace {                                                                                    \
    [[maybe_unused]] const bool tolvaneDataSourceCaller_##Class =                                  \
        ::tolvane::datasources::forms::registerDataSourceCaller(                                   \
            code, []() -> ::tolvane::datasources::forms::DataSourceCaller& {                       \
                return ::tolvane::ui::forms::get<Class>();                                         \
            });                                                                                    \
    }
