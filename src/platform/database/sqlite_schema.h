// What a SQLite database's schema says, read by the engine on an open connection: the tables in
// the database's order, a table's fields with their declared types, whether a table is virtual.
// Each answers the engine's code (SQLITE_OK when read); the names are read whatever their length
// (the connection's bound on a value's length is lifted meanwhile).
#pragma once

#include "platform/database/database.h"

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tolvane::platform::database::sqlite_schema {

// Every table's name as the database spells it, in the order it keeps them.
int tableNames(sqlite3* connection, std::vector<std::string>& names);
// The fields of the table named as the database spells it, typed by their declared types.
int declaredFields(sqlite3* connection, const std::string& table, std::vector<FieldInfo>& fields);
// Whether the table (letter case aside) is a virtual one, by the engine's own reading.
int isVirtualTable(sqlite3* connection, const std::string& table, bool& isVirtual);

// Whether lists show the table: not one of the engine's own ("sqlite_sequence"; LIKE's letter
// case aside) nor a system table.
bool isListedTable(std::string_view name);

// Holds the longest string or blob of a connection at `longest` bytes for its lifetime, then
// puts back what it was.
class LongestValueBound {
public:
    LongestValueBound(sqlite3* connection, std::size_t longest);
    ~LongestValueBound();
    LongestValueBound(const LongestValueBound&) = delete;
    LongestValueBound& operator=(const LongestValueBound&) = delete;

private:
    sqlite3* connection_;
    int before_;
};

} // namespace tolvane::platform::database::sqlite_schema
