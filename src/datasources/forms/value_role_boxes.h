// The examined, audited and difference boxes of the database pickers: their captions, the
// instructions that go with them, the data format their filled boxes give and the refusal of a
// field named twice.
#pragma once

#include "datasources/access_field_roles.h"
#include "platform/ui/form_controls.h"
#include "state/codes.h"

#include <QString>

#include <initializer_list>

namespace tolvane::datasources::forms {

// Gives the three value labels their captions: "Examined Values", "Audited Values",
// "Difference Values".
void captionValueRoles(QLabel& examined, QLabel& audited, QLabel& difference);

// The caption of the value box of a one-column format (1 to 3): "Examined Values", ...
QString valueRoleCaption(state::DataFormatCode format);

// The instruction for a two-column format: pick the other field as well.
QString otherValueFieldInstruction();

// The instruction for a one-column format (1 to 3): pick the field for the box of its caption.
QString oneValueFieldInstruction(state::DataFormatCode format);

// The field names in the three value boxes.
FieldRoles valueRoles(const QLineEdit& examined, const QLineEdit& audited,
                      const QLineEdit& difference);

// One or two filled boxes set the state's DataFormat, whatever names they hold; none or all
// three leave it as it was.
void takeDataFormatOfFilledBoxes(const FieldRoles& roles);

// True when one name stands in two of the boxes (empty boxes do not count).
bool fieldNamedTwice(const FieldRoles& roles);

// Shows `message` and empties the boxes, so that the user places the fields again.
void refuseFieldNames(const QString& message, std::initializer_list<QLineEdit*> boxes);

} // namespace tolvane::datasources::forms
