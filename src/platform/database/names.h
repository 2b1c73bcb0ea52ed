// Rules for table and field names shared by both engines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform::database {

// Letter case does not count for ASCII letters (as in Access and SQLite); other bytes must
// be equal.
bool namesEqual(std::string_view a, std::string_view b);

// A system table of Access: its first four characters are "MSys", letter case counting.
bool isSystemTableName(std::string_view name);

// A name the program may create: not empty, no NUL character, not only blanks.
bool isUsableName(std::string_view name);

// The most characters a name is shown with: a longer one is cut, its last shown character "…".
inline constexpr std::size_t kLongestShownName = 256;

// A name read from a file (a table's, a field's, a sheet's) as lists and messages show it,
// whatever bytes it holds: a character that would change how the text around it is read is
// named by its number in ASCII, which any font shows (a control character, a NUL among them, as
// "<U+000A>"; one that turns the direction of text, separates lines or takes no room, as
// "<U+202E>"), bytes that are not UTF-8 become U+FFFD (the character of one that cannot be
// shown), and the name is cut at kLongestShownName characters.  Showing a shown name again
// changes nothing, so that a name the user picks from a list finds its table again.
std::string shownName(std::string_view name);

// shownName in double quotes, as messages quote a name read from a file or typed by the user.
std::string quotedName(std::string_view name);

// The names of one list (a database's tables, a table's fields, a workbook's sheets, each in
// their order) as lists and messages show them, each distinct from the others, letter case aside.
// A name shown as another of the list is (shownName: names that differ only in bytes that are not
// UTF-8, in a character and its number written out, or after kLongestShownName characters) is
// followed by its place and the reason,
// "Ledger<U+000A>Total (table 2 of 5; another table's name shows the same)",
// `kind` naming what the list holds; so is a name shown as such a name with its place.  The user
// tells them apart, and a name picked from the list finds its own entry, whatever the others are
// called.  Each name is shown as it is (shownName gives it back unchanged).
std::vector<std::string> distinctShownNames(const std::vector<std::string>& names,
                                            std::string_view kind);

// Where in `shown` (a name as distinctShownNames gives it) the place it was told with begins,
// " (table 2 of 5; another table's name shows the same)", or npos where it ends with none.  A
// narrow list cuts the name before it, never the place, which alone tells the name apart.
std::size_t placeToldAt(std::string_view shown);

// How many of `names` (a list's names as read) a name the user typed fits: those shown as it is
// shown (shownName), letter case aside.  Where a typed name finds no entry of the list as
// distinctShownNames shows it, more than one means it names several, which only their places
// tell apart.
std::size_t namesFitting(const std::vector<std::string>& names, std::string_view typed);

// The positions in `fieldNames` (a table's fields in order) of the fields named in `wanted`,
// in the table's order, each once; names the table lacks are left out.
std::vector<std::size_t> chosenFieldPositions(const std::vector<std::string>& fieldNames,
                                              const std::vector<std::string>& wanted);

} // namespace tolvane::platform::database
