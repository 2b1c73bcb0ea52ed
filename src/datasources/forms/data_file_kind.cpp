/*
 * Builds the frame of three file kinds and turns the checked button into the filter text of an
 * open dialog. The struct overload and setDataFileFilter both go through the three-button
 * dataFileFilter, so the order of the kinds is settled in one place.
 */
#include "datasources/forms/data_file_kind.h"

#include "platform/ui/common_dialog.h"

#include "platform/ui/control_placement.h"

#include <QGroupBox>
#include <QRadioButton>

namespace tolvane::datasources::forms {

using ui::placeControl;

DataFileKindOptions createDataFileKindFrame(QWidget& form, const QString& textCaption) {
    DataFileKindOptions o;
    o.Frame1 = placeControl<QGroupBox>(&form, "Frame1", 240, 240, 2760, 1560);
    o.Frame1->setTitle(QStringLiteral("Data File Format"));
    // The rows start 400 twips apart and are 300 high; the last ends at 1400, inside the frame's
    // 1560.
    o.optDisk = placeControl<QRadioButton>(o.Frame1, "optDisk", textCaption, 120, 300, 2500, 300);
    o.optAccess = placeControl<QRadioButton>(
        o.Frame1, "optAccess", QStringLiteral("Access File (.MDB)"), 120, 700, 2500, 300);
    o.optExcel = placeControl<QRadioButton>(
        o.Frame1, "optExcel", QStringLiteral("Excel File (.XLS)"), 120, 1100, 2500, 300);
    return o;
}

QString textFileFilter() {
    // A bar separates each description from its patterns, and a semicolon joins patterns of one
    // choice: here `*.txt;*.dat`, then `*.*`.
    return QStringLiteral("(*.txt) or (*.dat)|*.txt;*.dat|All files|*.*");
}

std::optional<QString> dataFileFilter(const DataFileKindOptions& options) {
    return dataFileFilter(*options.optDisk, *options.optAccess, *options.optExcel);
}

std::optional<QString> dataFileFilter(const QRadioButton& text, const QRadioButton& access,
                                      const QRadioButton& excel) {
    if (text.isChecked()) {
        return textFileFilter();
    }
    if (access.isChecked()) {
        return QStringLiteral("Access Files (*.MDB)|*.MDB");
    }
    if (excel.isChecked()) {
        return QStringLiteral("Excel Files (.XLS)|*.XLS");
    }
    return std::nullopt;
}

void setDataFileFilter(ui::CommonDialog& dialog, const QRadioButton& text,
                       const QRadioButton& access, const QRadioButton& excel) {
    if (auto filter = dataFileFilter(text, access, excel)) {
        dialog.Filter = *filter;
    }
}

} // namespace tolvane::datasources::forms
