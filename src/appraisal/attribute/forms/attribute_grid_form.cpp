#include "appraisal/attribute/forms/attribute_grid_form.h"

#include "platform/ui/editable_grid.h"
#include "shell/forms/end_program.h"
#include "shell/forms/user_guide_help.h"

namespace tolvane::appraisal::attribute::forms {

AttributeGridForm::AttributeGridForm() = default;

AttributeGridForm::~AttributeGridForm() = default;

void AttributeGridForm::MSFlexGrid1_LeaveCell(int row, int col) {
    editor_->leaveCell(row, col);
}

void AttributeGridForm::Command5_Click() {
    shell::forms::EndProgram();
}

void AttributeGridForm::cmdHELP_Click() {
    shell::forms::UserGuideHelp();
}

} // namespace tolvane::appraisal::attribute::forms
