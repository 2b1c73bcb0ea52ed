#include "appraisal/attribute/forms/staged_attribute_form.h"

#include "appraisal/attribute/forms/attribute_form_controls.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/editable_grid.h"

#include <QLineEdit>
#include <QPushButton>

namespace tolvane::appraisal::attribute::forms {

StagedAttributeForm::StagedAttributeForm() = default;

StagedAttributeForm::~StagedAttributeForm() = default;

void StagedAttributeForm::MSFlexGrid1_Scroll() {
    // The edit so far goes into its cell; no other cell is touched.
    editor_->commitToCurrentCell();
    editor_->park();
    Text1->hide();
}

void StagedAttributeForm::cmdSaveData_Click() {
    // A cancelled dialog never writes to a name chosen earlier.
    if (!askDataFileToSave(*CommonDialog3) || CommonDialog3->FileName.isEmpty()) {
        return;
    }
    if (Status saved = writeDataFile(CommonDialog3->FileName.toStdString()); !saved) {
        showMessage(QString::fromStdString(saved.error()));
        return;
    }
    dataFileSaved_ = CommonDialog3->FileName;
    cmdSaveData->hide();
    showDataFileSaved(CommonDialog3->FileName);
}

} // namespace tolvane::appraisal::attribute::forms
