/*
 * Asks for the output file names, supplies the run with its table-name question and printer, and
 * resets a generator form before hiding it. Forms are handled through the object names of their
 * controls and dialogs, so a renamed control is no longer found here. Names are asked in the order
 * given by kindsToAsk, and an early answer can shape the proposals for later kinds. DropTarget
 * turns a drop on a watched widget into a plain callback.
 */
#include "randomnumbers/forms/random_run_controls.h"

#include "platform/ui/busy_cursor.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/input_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/printer.h"
#include "randomnumbers/output_file_names.h"
#include "shell/file_title.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace tolvane::randomnumbers::forms {

ui::CommonDialog* outputFileDialog(QObject* form, state::OutputFileKindCode kind) {
    auto* dialog =
        new ui::CommonDialog(form, QStringLiteral("CommonDialog%1").arg(static_cast<int>(kind)));
    dialog->DialogTitle = QString::fromStdString(saveDialogSettings(kind).title);
    return dialog;
}

void askOutputFileNames(QObject& form, bool textFile, bool accessFile, bool excelFile,
                        bool flatFile, const OutputFileNameAsking& asking) {
    const std::vector<state::OutputFileKindCode> kinds =
        kindsToAsk(textFile, accessFile, excelFile, flatFile);
    recordOutputFileKinds(state::programState().randomNumbers, kinds);
    // Stays empty until a kind other than the flat file yields a file title, so the first dialog
    // gets no proposal. Later kinds build theirs from that title, which is then kept for the rest
    // of the loop.
    QString baseName;
    for (const state::OutputFileKindCode kind : kinds) {
        const SaveDialogSettings& settings = saveDialogSettings(kind);
        ui::CommonDialog* dialog = form.findChild<ui::CommonDialog*>(
            QStringLiteral("CommonDialog%1").arg(static_cast<int>(kind)));
        dialog->Filter = QString::fromStdString(settings.filter);
        dialog->Flags = settings.askBeforeReplacing ? ui::CommonDialog::OverwritePrompt : 0;
        // A name typed without an extension gets the kind's own: ".txt", ".sqlite", ".xlsx"
        // (a flat file has none).
        dialog->DefaultExt = QString::fromStdString(settings.defaultExtension);
        if (asking.askTextExtension && kind == state::OutputFileKindCode::TextFile) {
            const bool txt =
                ui::msgBox(
                    QStringLiteral("Would you like to save the output file with a .txt extension?"),
                    ui::MsgButtons::YesNo) == ui::MsgResult::Yes;
            // The answer replaces the filter set above. After "no" the default extension is
            // emptied too, or it would still be added to a name typed without one.
            dialog->Filter = txt ? QStringLiteral("Text Files (*.txt)|*.txt")
                                 : QStringLiteral("All files (*.*)|*.*");
            if (!txt) {
                dialog->DefaultExt.clear();
            }
        }
        if (asking.proposeNames && settings.proposesName && !baseName.isEmpty()) {
            dialog->FileName =
                QString::fromStdString(proposedFileName(kind, baseName.toStdString()));
        }
        dialog->ShowSave();
        if (kind != state::OutputFileKindCode::FlatFile && baseName.isEmpty()) {
            baseName = QString::fromStdString(
                shell::FileTitle(dialog->FileName.toStdString()).value_or(std::string()));
        }
    }
}

RandomRunEnvironment formRunEnvironment() {
    RandomRunEnvironment environment;
    environment.askTableName = [](const std::string& prompt) -> std::optional<std::string> {
        ui::setMousePointer(ui::MousePointer::Arrow);
        const auto answer = ui::inputBox(QString::fromStdString(prompt));
        // The hourglass returns before the answer is tested, so the run goes on under it after a
        // cancelled question as well.
        ui::setMousePointer(ui::MousePointer::Hourglass);
        if (!answer) {
            return std::nullopt;
        }
        return answer->toStdString();
    };
    environment.printer = &ui::currentPrinter();
    return environment;
}

void resetAndHideGeneratorForm(ui::TolvaneForm& form, const QStringList& boxes) {
    for (const QString& name : boxes) {
        // The lookups are tested, so a form lacking one of these controls is still reset and
        // hidden.
        if (auto* b = form.findChild<QLineEdit*>(name)) {
            b->clear();
        }
    }
    for (const char* name : {"chkDisk", "chkPrinter", "chkAccess", "chkExcel", "chkFlat"}) {
        if (auto* c = form.findChild<QCheckBox*>(QString::fromLatin1(name))) {
            c->setChecked(false);
        }
    }
    if (auto* no = form.findChild<QRadioButton*>(QStringLiteral("optno"))) {
        no->setChecked(true);
    }
    if (auto* seed = form.findChild<QLineEdit*>(QStringLiteral("txtseed"))) {
        seed->clear();
    }
    ui::forms::hide(form);
}

DropTarget::DropTarget(QObject* parent, std::function<void()> onDrop)
    : QObject(parent), onDrop_(std::move(onDrop)) {}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        // Qt delivers a drop only to a widget that accepted the drag on entry. The watched widget
        // must also have drops enabled and this object installed as its event filter.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        event->accept();
        onDrop_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tolvane::randomnumbers::forms
