// The "Data File Format" frame of the data file dialogs (text file, Access file, Excel file) and
// the open-dialog filter of the kind chosen in it.
#pragma once

#include "platform/ui/form_controls.h"

#include <QString>

#include <optional>

namespace tolvane::datasources::forms {

struct DataFileKindOptions {
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optDisk = nullptr;
    QRadioButton* optAccess = nullptr;
    QRadioButton* optExcel = nullptr;
};

// Frame1 "Data File Format" at 240, 240 (twips) holding, top to bottom, optDisk (its caption
// `textCaption`), optAccess "Access File (.MDB)" and optExcel "Excel File (.XLS)"; none chosen.
DataFileKindOptions createDataFileKindFrame(QWidget& form, const QString& textCaption);

// The message when no kind is chosen before the file is asked for.
inline constexpr const char* kChooseDataFileKindFirst =
    "Choose the kind of your data file first: a text file, an Access file or an Excel file.";

// The open-dialog filter of a text file, data file and universe file alike: the usual endings
// first, every file as the second choice.
QString textFileFilter();

// The open-dialog filter of the first chosen kind, in the order text, Access, Excel; nothing
// when none is chosen.
std::optional<QString> dataFileFilter(const DataFileKindOptions& options);
std::optional<QString> dataFileFilter(const QRadioButton& text, const QRadioButton& access,
                                      const QRadioButton& excel);

// Gives `dialog` the filter of the chosen kind; leaves its filter as it was when none is chosen.
void setDataFileFilter(ui::CommonDialog& dialog, const QRadioButton& text,
                       const QRadioButton& access, const QRadioButton& excel);

} // namespace tolvane::datasources::forms
