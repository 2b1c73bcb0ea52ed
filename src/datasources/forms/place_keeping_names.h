// How the lists and drop-downs of names read from a file (a database's tables, a table's fields,
// a workbook's sheets) draw a name too long for them.
#pragma once

#include "platform/ui/form_controls.h"

namespace tolvane::datasources::forms {

// Draws each name of `names` cut to the room its row has: a long name told with its place
// (distinctShownNames) is cut before the place, so that names alike but for their place stay
// apart; any other name is cut at its end.  No row is wider than the list shows it.
void keepPlacesInSight(QListWidget& names);

// The same for a drop-down of names, whose name once chosen is seen from its start, where it
// differs from the others.
void showNamesFromTheirStart(QComboBox& names);

} // namespace tolvane::datasources::forms
