#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::db {

enum class FieldType { Boolean, Byte, Long, Text, Memo };

struct Field {
    std::string name;
    FieldType type = FieldType::Memo;
    std::size_t size = 0; ///< of a Text field, in characters
    bool allowZeroLength = true;
    bool autoIncrement = false;
    bool required = false; ///< refuses Null; creating a table sets it on the key, and only there
    std::optional<std::string> defaultValue;
};

struct PrimaryIndex {
    std::string name;
    std::string field;
};

struct TableDefinition {
    std::string name;
    std::vector<Field> fields;
    std::optional<PrimaryIndex> primaryIndex;
};

/// The SQLite statements that create the table and its primary index.
std::string creationSql(const TableDefinition& table);

/// The SQLite statement that creates an index. Index names are global in SQLite, so the stored name is
/// "table.name".
std::string indexSql(std::string_view table, std::string_view name, const Field& field, bool unique);

/// The field that creationSql() declares with this SQLite type. A column without a type is a Memo.
Field declaredField(std::string name, std::string_view declaredType);

std::string quotedName(std::string_view name);

/// Names of tables, fields and indexes match without regard to case.
bool sameName(std::string_view a, std::string_view b);

} // namespace torvane::db
