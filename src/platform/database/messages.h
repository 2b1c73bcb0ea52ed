// The texts of the database layer's failures, in one place so that both engines word the
// same case the same way.
#pragma once

#include "platform/database/file_kind.h"
#include "platform/result.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane::platform::database::messages {

// The message for a path that holds no database that can be read (missing, a folder,
// unreadable, empty, or another kind of file).
Error notReadable(const std::string& path, const FileProbe& probe);
Error cannotObtainAccess();
Error damagedAccess(const std::string& path);
// An Access database whose reading met a limit (`reason`: "reading it took more than 60
// seconds").
Error beyondLimit(const std::string& path, const std::string& reason);
Error damagedSqlite(const std::string& path, const std::string& reason);
Error accessIsReadOnly(const std::string& path);
Error missingTable(const std::string& path, const std::string& table);
// A name the user typed that fits `count` (more than one) entries of a list (namesFitting):
// `kind` what the list holds ("table"), `container` what holds them ("the database \"…\"").
Error fitsMany(const std::string& name, std::size_t count, const std::string& kind,
               const std::string& container);
// Whether `message` is fitsMany's: a caller that words a failure of its own adds it, since it
// says how to choose.
bool saysNameFitsMany(const std::string& message);
// fitsMany's sentence in `reason`, after the two blanks that set it after a caller's own sentence
// (which says what failed, not how to choose); empty for any other reason.
std::string fitsManyAfterOwnSentence(const std::string& reason);
// A table asked for by `table` (a name the user typed) that no listed table is shown as:
// missingTable, or where it fits more than one of the `listed` names (as read, namesFitting),
// a sentence that says so and how to choose one.
Error tableNotFound(const std::string& path, const std::string& table,
                    const std::vector<std::string>& listed);
Error missingField(const std::string& table, const std::string& field);
// A field asked for by `field` (a name the user typed) that no field of `table` is shown as:
// missingField, or where it fits more than one of the table's field names `listed` (as read,
// namesFitting), a sentence that says so and how to choose one.
Error fieldNotFound(const std::string& table, const std::string& field,
                    const std::vector<std::string>& listed);
Error invalidName(const std::string& what, const std::string& name);
Error tableExists(const std::string& path, const std::string& table);
Error writeFailed(const std::string& path, const std::string& reason);
Error damagedTable(const std::string& table, long long read, long long expected);
// A record holding a value longer than `longest` bytes, and one that the memory left could not
// hold; `record` counts from 1.
Error valueTooLong(const std::string& table, long long record, std::size_t longest);
Error recordNeedsMemory(const std::string& table, long long record);
// A database whose catalog or table list the memory left could not hold.
Error needsMemory(const std::string& path);

} // namespace tolvane::platform::database::messages
