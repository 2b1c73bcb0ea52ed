// The file-dialog control of the forms: each form owns its CommonDialog1, CommonDialog2 ...
// (found by object name, so other forms can read the FileName a form's dialog holds).
//
//   auto* dialog = new ui::CommonDialog(this, QStringLiteral("CommonDialog1"));
//   dialog->Filter = QStringLiteral("Text Files (*.txt)|*.txt|All files (*.*)|*.*");
//   dialog->Flags = ui::CommonDialog::OverwritePrompt;
//   dialog->FileName.clear();
//   if (dialog->ShowSave()) { ... dialog->FileName ... }
//
// Filters come in the "Description|*.a;*.b|Description|*.*" form.  Open dialogs accept both
// letter cases and the newer kinds beside the old ("*.xls" also lists .xlsx, "*.mdb" also
// .accdb and SQLite's .sqlite, .sqlite3 and .db), and end on every file when the filter does not.
// Tests answer the dialogs through the responders below.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tolvane::ui {

class CommonDialog : public QObject {
    Q_OBJECT

public:
    enum Flag : int {
        ReadOnly = 0x1,
        OverwritePrompt = 0x2,
        HideReadOnly = 0x4,
        PrintToFile = 0x20,
        PathMustExist = 0x800,
        FileMustExist = 0x1000,
    };

    CommonDialog(QObject* owner, const QString& objectName);

    QString FileName;    // in: proposed name; out: the chosen path (unchanged on Cancel)
    QString Filter;      // "Description|patterns|Description|patterns"
    int FilterIndex = 1; // 1-based entry of Filter selected first
    QString DefaultExt;  // appended (with a point) to a saved name that has no extension
    QString DialogTitle;
    QString InitDir;
    int Flags = 0;
    bool CancelError = false; // kept for the forms' designs; Show* report Cancel by returning false

    // Each returns true when the user chose, false on Cancel (cancelled() is then true).
    bool ShowOpen();
    bool ShowSave();
    // The printer dialog.  Printing to a PDF file proposes a name from the report: the report's
    // text file with ".pdf" when `reportFile` names one; otherwise `reportName` (the audit name
    // the caller's form holds), or the owning form's caption when that is empty, in the folder
    // of the run's files (proposedPdfFile).
    bool ShowPrinter(const QString& reportFile = {}, const QString& reportName = {});

    bool cancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

// The Qt name filters of a "Description|patterns|..." filter.  widenForOpen adds the other
// letter case of each pattern and the newer file kinds beside the old, and "All files (*)" last
// when no entry takes every file.
QStringList nameFiltersOf(const QString& filter, bool widenForOpen);

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString dialogName; // object name of the CommonDialog ("CommonDialog1")
    QString ownerName;  // object name of the owning form
    QString title;
    QString filter;
    QStringList nameFilters;
    QString defaultExt;
    QString fileName; // the name proposed when the dialog opened
    int flags = 0;
};

struct PrinterDialogRequest {
    QString dialogName;
    QString ownerName;
    int flags = 0;
    QString proposedFile; // the PDF file proposed for printing to a file
};

// A path to answer with, or std::nullopt for Cancel.
using FileDialogResponder = std::function<std::optional<QString>(const FileDialogRequest&)>;
// True to accept the printer dialog, false for Cancel.
using PrinterDialogResponder = std::function<bool(const PrinterDialogRequest&)>;

// Tests: answer file and printer dialogs; empty functions restore the real dialogs.
void setFileDialogResponder(FileDialogResponder responder);
void setPrinterDialogResponder(PrinterDialogResponder responder);

} // namespace tolvane::ui
