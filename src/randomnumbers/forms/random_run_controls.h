// What the random-number generator forms share around their runs: the "File Name(s)" Save
// dialogs, the environment a run asks through (table-name input box, printer), and drops on the
// "OUTPUT TO" frame.
#pragma once

#include "platform/ui/form_controls.h"
#include "randomnumbers/random_run.h"
#include "state/random_state.h"

#include <QObject>

#include <functional>

namespace tolvane::ui {
class TolvaneForm;
} // namespace tolvane::ui

namespace tolvane::randomnumbers::forms {

// A Save dialog of the form, named CommonDialog1 to CommonDialog4 after its kind of file.
ui::CommonDialog* outputFileDialog(QObject* form, state::OutputFileKindCode kind);

// How a form's "File Name(s)" asks, where the earlier forms differ.
struct OutputFileNameAsking {
    // The text report's dialog is preceded by the question whether to save with a .txt
    // extension, whose answer sets its filter.
    bool askTextExtension = false;
    // Each later dialog proposes the file title of the first name chosen; without, every
    // dialog opens on the name it holds.
    bool proposeNames = true;
};

// The "File Name(s)" button: one Save dialog per ticked file output, in the order text report,
// database, workbook, flat file, each later one proposing the file title of the first name
// chosen (as `asking` says); the kinds are recorded for the review dialog.  A cancelled dialog
// keeps its kind and the name it had.
void askOutputFileNames(QObject& form, bool textFile, bool accessFile, bool excelFile,
                        bool flatFile, const OutputFileNameAsking& asking = {});

// The run's environment on the screen: the table-name input box (under the arrow pointer,
// the hourglass again after it) and the current printer.
RandomRunEnvironment formRunEnvironment();

// A summary's "Main Menu" on its generator form: empties the named boxes and the seed box,
// unticks the "OUTPUT TO" boxes, chooses the "no" seed option (each change runs the form's own
// handlers) and hides the form.
void resetAndHideGeneratorForm(ui::TolvaneForm& form, const QStringList& boxes);

// Runs onDrop when something is dropped on the watched control.
class DropTarget : public QObject {
public:
    DropTarget(QObject* parent, std::function<void()> onDrop);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onDrop_;
};

} // namespace tolvane::randomnumbers::forms
