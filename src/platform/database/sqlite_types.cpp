/*
 * Translates between the program's field types and the type text of a SQLite column, in both
 * directions, and quotes names for SQL. Writing is a single switch. Reading upper-cases the text,
 * cuts it at the first parenthesis, guesses by substring and then lets an exact match in the table
 * of names override the guess. The two directions must agree: a name that declaredType writes has
 * to lead back to the same field type here.
 */
#include "platform/database/sqlite_types.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace tolvane::platform::database {

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of a UTF-8 name pass through
// unchanged.
std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return result;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone must leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Exact names, in upper case. Many entries are needed because the substring rules would answer
// otherwise: TINYINT contains INT and would become Long, LONGTEXT would become Text, and DATE
// would become Other.
constexpr std::array<std::pair<std::string_view, FieldType>, 40> kKnownTypes{{
    {"BOOLEAN", FieldType::Boolean},   {"BOOL", FieldType::Boolean},
    {"BIT", FieldType::Boolean},       {"YESNO", FieldType::Boolean},
    {"TINYINT", FieldType::Byte},      {"BYTE", FieldType::Byte},
    {"SMALLINT", FieldType::Integer},  {"INT2", FieldType::Integer},
    {"SHORT", FieldType::Integer},     {"INTEGER", FieldType::Long},
    {"INT", FieldType::Long},          {"INT4", FieldType::Long},
    {"LONG", FieldType::Long},         {"MEDIUMINT", FieldType::Long},
    {"BIGINT", FieldType::Long},       {"INT8", FieldType::Long},
    {"CURRENCY", FieldType::Currency}, {"MONEY", FieldType::Currency},
    {"SINGLE", FieldType::Single},     {"FLOAT4", FieldType::Single},
    {"DOUBLE", FieldType::Double},     {"DOUBLE PRECISION", FieldType::Double},
    {"FLOAT", FieldType::Double},      {"FLOAT8", FieldType::Double},
    {"REAL", FieldType::Double},       {"NUMERIC", FieldType::Double},
    {"DECIMAL", FieldType::Double},    {"DATE", FieldType::Date},
    {"DATETIME", FieldType::Date},     {"TIME", FieldType::Date},
    {"TIMESTAMP", FieldType::Date},    {"BLOB", FieldType::Binary},
    {"BINARY", FieldType::Binary},     {"VARBINARY", FieldType::Binary},
    {"TEXT", FieldType::Text},         {"VARCHAR", FieldType::Text},
    {"CHAR", FieldType::Text},         {"NVARCHAR", FieldType::Text},
    {"LONGTEXT", FieldType::Memo},     {"MEMO", FieldType::Memo},
}};

// SQLite's rules for a column's affinity from its declared type, mapped to field types.
FieldType typeByAffinity(const std::string& declared) {
    // The order of the tests decides when several match: "FLOATING POINT" contains INT, so it
    // gives Long before FLOA is looked for. The text must already be in upper case.
    if (declared.find("INT") != std::string::npos) {
        return FieldType::Long;
    }
    if (declared.find("CLOB") != std::string::npos) {
        return FieldType::Memo;
    }
    if (declared.find("CHAR") != std::string::npos || declared.find("TEXT") != std::string::npos) {
        return FieldType::Text;
    }
    if (declared.find("BLOB") != std::string::npos) {
        return FieldType::Binary;
    }
    if (declared.find("REAL") != std::string::npos || declared.find("FLOA") != std::string::npos ||
        declared.find("DOUB") != std::string::npos || declared.find("NUM") != std::string::npos ||
        declared.find("DEC") != std::string::npos) {
        return FieldType::Double;
    }
    return FieldType::Other;
}

} // namespace

std::string declaredType(const FieldInfo& field) {
    switch (field.type) {
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Byte:
        return "TINYINT";
    case FieldType::Integer:
        return "SMALLINT";
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Currency:
        return "CURRENCY";
    case FieldType::Single:
        return "SINGLE";
    case FieldType::Double:
        return "DOUBLE";
    case FieldType::Date:
        return "DATETIME";
    case FieldType::Binary:
        return "BLOB";
    case FieldType::Text:
        // A size of 40 gives VARCHAR(40). Zero or less means no limit is known and gives plain
        // TEXT, which is read back with no size set.
        return field.size > 0 ? "VARCHAR(" + std::to_string(field.size) + ")" : "TEXT";
    case FieldType::Memo:
        return "LONGTEXT";
    case FieldType::Other:
        break;
    }
    return "";
}

bool valuesOfAnyKind(FieldType type) {
    // A declared type is only an affinity: a column of text affinity, or of none, keeps each
    // value as it was given, number or text.
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Other;
}

FieldInfo fieldFromDeclaredType(const std::string& name, const std::string& declared) {
    FieldInfo field;
    field.name = name;
    // Set before the early return below, where a column without a declared type may hold anything.
    field.valuesOfAnyKind = true;
    const std::string text = upper(trimmed(declared));
    const auto open = text.find('(');
    // For "varchar (40)" the cut leaves "VARCHAR " and the second trim removes the blank. Without
    // a parenthesis, open is npos and substr keeps the whole text.
    const std::string base(trimmed(std::string_view(text).substr(0, open)));
    if (base.empty()) {
        return field; // no declared type
    }
    field.type = typeByAffinity(base);
    for (const auto& [known, type] : kKnownTypes) {
        if (base == known) {
            field.type = type;
            break;
        }
    }
    field.valuesOfAnyKind = valuesOfAnyKind(field.type);
    if (field.type == FieldType::Text && open != std::string::npos) {
        int size = 0;
        const char* first = text.data() + open + 1;
        // Parsing stops at the first character that is not a digit, so "VARCHAR(40)" gives 40.
        // "VARCHAR(MAX)", a blank before the number, or a number too large for int leaves the size
        // as it was.
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), size);
        if (error == std::errc() && end != first && size > 0) {
            field.size = size;
        }
    }
    return field;
}

std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        // An undoubled quote inside the name would end the identifier early.
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace tolvane::platform::database
