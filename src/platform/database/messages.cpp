/*
 * Each function here builds one failure sentence and hands it back as an Error, doing no reading
 * of its own. Paths go in as they stand through quoted, while table and field names go through
 * quotedName, so that a name with unseen or overlong content still gives a legible message. The
 * two not-found functions count how many listed names fit before choosing a sentence, and
 * fitsMany's wording doubles as a signal that saysNameFitsMany looks for later.
 */
#include "platform/database/messages.h"

#include "platform/database/database.h"
#include "platform/database/names.h"
#include "platform/out_of_memory.h"

namespace tolvane::platform::database::messages {

namespace {
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// 32768 -> "32,768".
std::string grouped(std::size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right, so a comma put in never shifts the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at three digits keeps 256 from gaining a
    // leading comma.
    for (auto at = digits.size(); at > 3; at -= 3) {
        digits.insert(at - 3, ",");
    }
    return digits;
}
} // namespace

Error notReadable(const std::string& path, const FileProbe& probe) {
    switch (probe.kind) {
    case FileKind::Missing:
        return {"The database " + quoted(path) + " cannot be found."};
    case FileKind::Folder:
        return {quoted(path) + " is a folder, not a database file."};
    case FileKind::NotRegularFile:
        return {quoted(path) + " is a pipe, a socket or a device, not a database file."};
    // The one kind told without its path, in the same fixed text that other callers of
    // cannotObtainAccess give.
    case FileKind::Unreadable:
        return cannotObtainAccess();
    case FileKind::Empty:
        return {"The file " + quoted(path) + " is empty.  It is not an Access or SQLite database."};
    default:
        return {"The file " + quoted(path) + " is not an Access or SQLite database."};
    }
}

Error cannotObtainAccess() {
    return {std::string(kCannotObtainAccessMessage)};
}

Error damagedAccess(const std::string& path) {
    return {"The Access database " + quoted(path) +
            " is damaged or incomplete and cannot be read."};
}

// The reason is a clause without a full stop, since the sentence is closed here.
Error beyondLimit(const std::string& path, const std::string& reason) {
    return {"The Access database " + quoted(path) + " cannot be read: " + reason + "."};
}

Error damagedSqlite(const std::string& path, const std::string& reason) {
    return {"The SQLite database " + quoted(path) + " cannot be read: " + reason + "."};
}

Error accessIsReadOnly(const std::string& path) {
    return {"The Access database " + quoted(path) +
            " can only be read: this program cannot write Access files.  Choose a SQLite "
            "database (.sqlite) for the tables it writes."};
}

Error missingTable(const std::string& path, const std::string& table) {
    return {"The table " + quotedName(table) + " is not in the database " + quoted(path) + "."};
}

Error tableNotFound(const std::string& path, const std::string& table,
                    const std::vector<std::string>& listed) {
    // Tables named A plus byte FF and A plus byte FE are both shown as A and U+FFFD, so that text
    // typed in either letter case counts 2 and gets the sentence about choosing. A count of 0 or 1
    // is told as missing.
    const std::size_t fitting = namesFitting(listed, table);
    if (fitting < 2)
        return missingTable(path, table);
    return fitsMany(table, fitting, "table", "the database " + quoted(path));
}

Error fitsMany(const std::string& name, std::size_t count, const std::string& kind,
               const std::string& container) {
    // The plural is made by adding an s, so the kind must be a word that allows it; the container
    // arrives already quoted.
    return {"The name " + quotedName(name) + " fits " + grouped(count) + " " + kind + "s of " +
            container + ": their names show the same, letter case aside.  Pick the " + kind +
            " from the list of " + kind + "s, where each of them is shown with its place."};
}

bool saysNameFitsMany(const std::string& message) {
    // Both pieces must match fitsMany's text letter for letter, so change them together. The
    // second begins at the plural s because the kind before it varies. A message with words put in
    // front is not recognised, one with words added after it is.
    return message.starts_with("The name \"") &&
           message.find("s, where each of them is shown with its place.") != std::string::npos;
}

std::string fitsManyAfterOwnSentence(const std::string& reason) {
    return saysNameFitsMany(reason) ? "  " + reason : std::string();
}

Error missingField(const std::string& table, const std::string& field) {
    return {"The field " + quotedName(field) + " is not in the table " + quotedName(table) + "."};
}

Error fieldNotFound(const std::string& table, const std::string& field,
                    const std::vector<std::string>& listed) {
    const std::size_t fitting = namesFitting(listed, field);
    if (fitting < 2)
        return missingField(table, field);
    return fitsMany(field, fitting, "field", "the table " + quotedName(table));
}

Error invalidName(const std::string& what, const std::string& name) {
    return {quotedName(name) + " is not a valid " + what + " name."};
}

Error tableExists(const std::string& path, const std::string& table) {
    return {"The table " + quotedName(table) + " is already in the database " + quoted(path) + "."};
}

Error writeFailed(const std::string& path, const std::string& reason) {
    return {"The database " + quoted(path) + " could not be written: " + reason + "."};
}

Error damagedTable(const std::string& table, long long read, long long expected) {
    return {"The table " + quotedName(table) + " is damaged: only " + std::to_string(read) +
            " of its " + std::to_string(expected) + " records could be read."};
}

// Only the byte limit is grouped, as in 32,768; the record number stays plain digits.
Error valueTooLong(const std::string& table, long long record, std::size_t longest) {
    return {"Record " + std::to_string(record) + " of the table " + quotedName(table) +
            " holds a value longer than " + grouped(longest) +
            " bytes, longer than any number or name can be; it was not read."};
}

Error needsMemory(const std::string& path) {
    return {"The database " + quoted(path) + " cannot be read: " + kNotEnoughMemory + "."};
}

Error recordNeedsMemory(const std::string& table, long long record) {
    return {"Record " + std::to_string(record) + " of the table " + quotedName(table) +
            " cannot be read: " + kNotEnoughMemory + "."};
}

} // namespace tolvane::platform::database::messages
