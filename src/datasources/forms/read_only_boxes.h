// Result boxes that answer a mouse click with "This form is Read Only. No changes can be
// made." and then move the focus to a fixed button of their form.
#pragma once

#include <initializer_list>

class QWidget;

namespace tolvane::datasources::forms {

void guardReadOnlyBoxes(std::initializer_list<QWidget*> boxes, QWidget& focusAfter);

} // namespace tolvane::datasources::forms
