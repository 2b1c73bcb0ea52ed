// The PDF file of a printed report.  The name proposed for it is taken from the report (its
// text file's name, or its audit name) and placed in the folder the run's files go to, never
// the name of a file that is already there; and an existing file is replaced only when the user
// says so, once per document (the system printer asks replaceQuestion before it writes).
#pragma once

#include <QString>

namespace tolvane::ui {

// The PDF proposed for a report.  With `reportFile` (the report's text file) the same folder
// and name with ".pdf"; otherwise `name` (an audit name; characters that a file name cannot
// hold become "_") in `folder`, and "report" when the name is empty.  Where that file exists,
// the first free name "<name> (2).pdf", "<name> (3).pdf" ... is proposed instead.
QString proposedPdfFile(const QString& reportFile, const QString& name, const QString& folder);

// The folder of the file the user chose last in one of the program's file dialogs (the run's
// data or report files), or else the current folder when it lies in the home folder, or else
// the home folder.
QString runFilesFolder();

// Records the folder of a file the user chose in a file dialog.
void rememberChosenFile(const QString& path);

// Lets the next document printed to the PDF file `path` replace it without asking again (the
// user has just agreed to it in the printer dialog).
void agreeToReplace(const QString& path);

// Whether the next document may be printed to `target`: a new file, one the user agreed to
// replace in the printer dialog, or one the user now agrees to replace (asked in a message
// box).  Any agreement is used up.
bool mayReplace(const QString& target);

// The question before a document printed to a file replaces an existing one.
QString replaceQuestion(const QString& path);

} // namespace tolvane::ui
