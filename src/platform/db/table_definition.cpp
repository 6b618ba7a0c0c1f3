#include "platform/db/table_definition.h"

#include "platform/db/dialect.h"
#include "platform/text/general_order.h"

#include <charconv>

namespace torvane::db {
namespace {

// The declared type spells out all of a field but its default, so a table can be read back from the file.
constexpr std::string_view required = "REQUIRED ";
constexpr std::string_view nonEmpty = "NONEMPTY ";
constexpr std::string_view varchar = "VARCHAR(";

bool holdsText(const Field& field)
{
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

std::string declaredType(const Field& field)
{
    const std::string prefix(field.allowZeroLength ? "" : nonEmpty);
    switch (field.type) {
    case FieldType::Boolean: return "BOOLEAN";
    case FieldType::Byte: return "TINYINT";
    case FieldType::Long: return field.autoIncrement ? "INTEGER" : "INT";
    case FieldType::Text: return prefix + std::string(varchar) + std::to_string(field.size) + ")";
    case FieldType::Memo: break;
    }
    return prefix + "TEXT";
}

std::string columnSql(const TableDefinition& table, const Field& field)
{
    const std::string name = quotedName(field.name);
    const bool isKey = table.primaryIndex && sameName(field.name, table.primaryIndex->field);
    // Named after table and field, which SQLite then quotes in its refusal.
    const auto check = [&](const std::string& condition) {
        return " CONSTRAINT " + quotedName(table.name + "." + field.name) + " CHECK (" + condition + ")";
    };

    std::string sql =
        name + " " + std::string(isKey && !field.autoIncrement ? required : "") + declaredType(field);
    if (field.defaultValue)
        sql += " DEFAULT " + (holdsText(field) ? quotedText(*field.defaultValue) : *field.defaultValue);
    if (field.type == FieldType::Text)
        sql += check("length(" + name + ") <= " + std::to_string(field.size));
    if (!field.allowZeroLength)
        sql += check(name + " <> ''");

    // The counter is SQLite's own row number, which costs no index.
    if (field.autoIncrement && isKey)
        sql += " CONSTRAINT " + quotedName(table.primaryIndex->name) + " PRIMARY KEY";
    else if (field.autoIncrement)
        sql += " PRIMARY KEY";
    else if (isKey) // A plain NOT NULL would keep SQLite from using the partial index below.
        sql += check(name + " IS NOT NULL");
    return sql;
}

} // namespace

std::string creationSql(const TableDefinition& table)
{
    std::string columns;
    std::string index;
    for (const Field& field : table.fields) {
        columns += (columns.empty() ? "\n    " : ",\n    ") + columnSql(table, field);
        if (!field.autoIncrement && table.primaryIndex && sameName(field.name, table.primaryIndex->field))
            index = indexSql(table.name, table.primaryIndex->name, field, true);
    }
    return "CREATE TABLE " + quotedName(table.name) + " (" + columns + ");" + index;
}

std::string indexSql(std::string_view table, std::string_view name, const Field& field, bool unique)
{
    const std::string column = quotedName(field.name);
    const std::string head = std::string(unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                             quotedName(std::string(table) + "." + std::string(name)) + " ON " +
                             quotedName(table) + " (" + column;
    if (!holdsText(field))
        return head + ")";
    // Other programs don't know our collation. They pass over such an index, except to count rows, where
    // they would fail; they never count through a partial one.
    return head + " COLLATE " + generalCollation + ") WHERE " + column + " IS NOT NULL";
}

Field declaredField(std::string name, std::string_view declaredType)
{
    Field field{.name = std::move(name)};
    const auto skip = [&](std::string_view word) {
        const bool found = declaredType.starts_with(word);
        declaredType.remove_prefix(found ? word.size() : 0);
        return found;
    };
    field.required = skip(required);
    field.allowZeroLength = !skip(nonEmpty);
    if (skip(varchar)) {
        field.type = FieldType::Text;
        std::from_chars(declaredType.data(), declaredType.data() + declaredType.size(), field.size);
    } else if (declaredType == "BOOLEAN") {
        field.type = FieldType::Boolean;
    } else if (declaredType == "TINYINT") {
        field.type = FieldType::Byte;
    } else if (declaredType.starts_with("INT")) {
        field.type = FieldType::Long;
        field.autoIncrement = declaredType == "INTEGER";
    }
    return field;
}

std::string quotedName(std::string_view name)
{
    return "[" + std::string(name) + "]";
}

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && text::compare(a, b) == 0;
}

} // namespace torvane::db
