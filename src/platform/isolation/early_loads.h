// What the parsing libraries would load lazily, from files, while they read: once confined, the
// reader opens no file by name and maps nothing executable, so every such piece is loaded
// before.  The C library's character-set converters (freexl converts a workbook's legacy code
// page, libmdb an older database's Windows-1252 text) and the time-zone rules.
#pragma once

namespace tolvane::platform::isolation {

// Loads them in this process for its life: the converters every read may need, and those of
// the code pages that `input` (-1: none), a workbook, names anywhere where a workbook states its
// code page, of the pages freexl converts from.
void loadBeforeConfinement(int input);

// Whether a workbook's texts in code page `page` can be converted in this process: freexl
// converts from the page, and its converter is built into the C library or was loaded here.
bool canConvertCodePage(unsigned int page);

} // namespace tolvane::platform::isolation
