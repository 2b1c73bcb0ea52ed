#include "platform/ui/common_dialog.h"

#include "platform/files/chosen_files.h"
#include "platform/isolation/watched_file.h"
#include "platform/missing_reader.h"

#include "platform/ui/form_registry.h"
#include "platform/ui/message_box.h"
#include "platform/ui/output_place.h"
#include "platform/ui/printed_file_name.h"
#include "platform/ui/printer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>
#include <optional>

namespace tolvane::ui {

namespace {

FileDialogResponder& fileResponder() {
    static FileDialogResponder instance;
    return instance;
}

PrinterDialogResponder& printerResponder() {
    static PrinterDialogResponder instance;
    return instance;
}

void addOnce(QStringList& list, const QString& pattern) {
    if (!list.contains(pattern)) {
        list << pattern;
    }
}

QStringList widened(const QStringList& patterns) {
    QStringList result;
    for (const QString& pattern : patterns) {
        const QString lower = pattern.toLower();
        QStringList kinds{lower};
        if (lower == QStringLiteral("*.xls")) {
            kinds << QStringLiteral("*.xlsx");
        } else if (lower == QStringLiteral("*.mdb")) {
            // SQLite databases go by several usual endings; each is read by its content.
            kinds << QStringLiteral("*.accdb") << QStringLiteral("*.sqlite")
                  << QStringLiteral("*.sqlite3") << QStringLiteral("*.db");
        } else if (lower == QStringLiteral("*.*")) {
            kinds << QStringLiteral("*"); // every file, a name without a point too
        }
        for (const QString& kind : kinds) {
            addOnce(result, kind);
            addOnce(result, kind.toUpper());
        }
    }
    return result;
}

// One entry of a file dialog's list: the description and, in the closing parentheses the dialog
// reads, the patterns it lists.  A description that ends by showing the patterns it was given
// ("All files (*.*)" for *.*) has that group replaced by the listed ones, so that they show once.
QString nameFilterOf(const QString& description, const QString& givenPatterns,
                     const QStringList& patterns) {
    QString given = givenPatterns;
    given.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString shown = QStringLiteral(" (") + given.simplified() + QLatin1Char(')');
    const QString listed =
        QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    if (description.endsWith(shown)) {
        return description.chopped(shown.size()) + listed;
    }
    return description + listed;
}

// Whether a list shows patterns in a description of its own besides the listed ones
// ("(*.txt) or (*.dat) (*.txt *.TXT ...)"): the dialog then shows the descriptions alone.
bool descriptionsShowPatterns(const QStringList& nameFilters) {
    for (const QString& filter : nameFilters) {
        if (filter.left(filter.lastIndexOf(QLatin1Char('('))).contains(QLatin1Char('('))) {
            return true;
        }
    }
    return false;
}

QWidget* ownerWindow(QObject* owner) {
    for (QObject* object = owner; object != nullptr; object = object->parent()) {
        if (object->isWidgetType()) {
            return static_cast<QWidget*>(object)->window();
        }
    }
    QWidget* active = forms::activeForm();
    return active != nullptr ? active : QApplication::activeWindow();
}

QString ownerNameOf(QObject* owner) {
    QWidget* window = ownerWindow(owner);
    return window != nullptr ? window->objectName() : QString();
}

QString withDefaultExtension(const QString& path, const QString& defaultExt) {
    if (path.isEmpty() || defaultExt.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + defaultExt;
}

// Asks the test responder, or else a file dialog that `configure` sets up for open or save and
// that starts on the request's filter (1-based `filterIndex`) and name; nothing on cancel.
std::optional<QString> askForFile(const FileDialogRequest& request, QObject* owner,
                                  const QString& initDir, int filterIndex,
                                  const std::function<void(QFileDialog&)>& configure) {
    if (fileResponder()) {
        return fileResponder()(request);
    }
    std::optional<QString> answer;
    QFileDialog dialog(ownerWindow(owner), request.title, initDir);
    configure(dialog);
    if (!request.nameFilters.isEmpty()) {
        // Where a description shows patterns of its own ("(*.txt) or (*.dat)"), the list names
        // each file type by its description alone, or the patterns the dialog adds (both letter
        // cases, the newer kinds) would repeat them; otherwise each entry shows its patterns once.
        dialog.setOption(QFileDialog::HideNameFilterDetails,
                         descriptionsShowPatterns(request.nameFilters));
        dialog.setNameFilters(request.nameFilters);
        dialog.selectNameFilter(request.nameFilters.value(filterIndex - 1));
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        answer = dialog.selectedFiles().constFirst();
    }
    QApplication::restoreOverrideCursor();
    return answer;
}

// The name a printed report of the owner's form goes by when no text file names it: the
// name the caller gives (its audit name), else the form's caption.
QString reportNameOf(QObject* owner, const QString& given) {
    if (!given.trimmed().isEmpty()) {
        return given;
    }
    QWidget* window = ownerWindow(owner);
    return window != nullptr ? window->windowTitle() : QString();
}

// Puts the proposed PDF into the file name box of Qt's print dialog.  The dialog offers no
// setting for the proposal alone (a printer's output file name would also turn it to printing
// to a file), and proposes "print.pdf" in the home folder without it.
void proposeInPrintDialog(QPrintDialog& dialog, const QString& file) {
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        box->setText(file);
    }
}

} // namespace

QStringList nameFiltersOf(const QString& filter, bool widenForOpen) {
    QStringList result;
    bool everyFile = false;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
        }
        if (widenForOpen) {
            patterns = widened(patterns);
        }
        const bool takesEveryFile =
            patterns.contains(QStringLiteral("*.*")) || patterns.contains(QStringLiteral("*"));
        everyFile = everyFile || takesEveryFile;
        if (patterns.contains(QStringLiteral("*"))) {
            patterns = QStringList{QStringLiteral("*")}; // every file says it alone
        }
        result << nameFilterOf(parts[i].trimmed(), parts[i + 1], patterns);
    }
    // A file the program reads may be named otherwise than its kind's usual endings: every open
    // dialog offers every file as its last choice.
    if (widenForOpen && !result.isEmpty() && !everyFile) {
        result << QStringLiteral("All files (*)");
    }
    return result;
}

CommonDialog::CommonDialog(QObject* owner, const QString& objectName) : QObject(owner) {
    setObjectName(objectName);
}

bool CommonDialog::ShowOpen() {
    const FileDialogRequest request{FileDialogKind::Open, objectName(), ownerNameOf(parent()),
                                    DialogTitle,          Filter,       nameFiltersOf(Filter, true),
                                    DefaultExt,           FileName,     Flags};
    const std::optional<QString> answer =
        askForFile(request, parent(), InitDir, FilterIndex, [](QFileDialog& dialog) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        });
    cancelled_ = !answer.has_value() || answer->isEmpty();
    // A workbook or database that this installation cannot read, lacking its reader, is refused
    // as it is chosen, as a choice not made, rather than at its first read.
    if (!cancelled_) {
        if (const auto refusal = platform::missingReaderRefusal(answer->toStdString())) {
            msgBox(QString::fromStdString(*refusal));
            cancelled_ = true;
        }
    }
    if (!cancelled_) {
        FileName = *answer;
        rememberChosenFile(FileName);
        // Every later read of this file is compared with the file as it is now.
        platform::isolation::recordFileChoice(FileName.toStdString());
        // No output of the program may replace it.
        platform::files::noteFileRead(FileName.toStdString());
    }
    return !cancelled_;
}

bool CommonDialog::ShowSave() {
    const FileDialogRequest request{
        FileDialogKind::Save, objectName(), ownerNameOf(parent()),
        DialogTitle,          Filter,       nameFiltersOf(Filter, false),
        DefaultExt,           FileName,     Flags};
    const std::optional<QString> answer =
        askForFile(request, parent(), InitDir, FilterIndex, [this](QFileDialog& dialog) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, (Flags & OverwritePrompt) == 0);
            if (!DefaultExt.isEmpty()) {
                dialog.setDefaultSuffix(DefaultExt);
            }
        });
    cancelled_ = !answer.has_value() || answer->isEmpty();
    // A name refused, or a link the user does not want written through, is a choice not made.
    const QString chosen = cancelled_ ? QString() : withDefaultExtension(*answer, DefaultExt);
    cancelled_ = cancelled_ || !confirmOutputPlace(chosen);
    if (!cancelled_) {
        FileName = chosen;
        rememberChosenFile(FileName);
    }
    return !cancelled_;
}

bool CommonDialog::ShowPrinter(const QString& reportFile, const QString& reportName) {
    const QString proposed =
        proposedPdfFile(reportFile, reportNameOf(parent(), reportName), runFilesFolder());
    const PrinterDialogRequest request{objectName(), ownerNameOf(parent()), Flags, proposed};
    bool accepted = false;
    if (printerResponder()) {
        accepted = printerResponder()(request);
    } else {
        QPrinter& printer = systemPrinter();
        printer.setDocName(QFileInfo(proposed).completeBaseName());
        QPrintDialog dialog(&printer, ownerWindow(parent()));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        proposeInPrintDialog(dialog, proposed);
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        accepted = dialog.exec() == QDialog::Accepted;
        QApplication::restoreOverrideCursor();
        // The dialog itself asks before an existing file is chosen for printing to a file; that
        // answer lets the next document replace it.
        if (accepted && !printer.outputFileName().isEmpty() &&
            QFileInfo::exists(printer.outputFileName())) {
            agreeToReplace(printer.outputFileName());
        }
    }
    cancelled_ = !accepted;
    return accepted;
}

void setFileDialogResponder(FileDialogResponder responder) {
    fileResponder() = std::move(responder);
}

void setPrinterDialogResponder(PrinterDialogResponder responder) {
    printerResponder() = std::move(responder);
}

} // namespace tolvane::ui
