#pragma once

#include "platform/db/database.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::db {

/// Appends rows to a table whose first field is its AutoIncrement field: begin(), set() the fields, store().
///
/// Rows reach the table many to a statement, and the last ones on finish(). A table takes one writer at a
/// time, while any number of tables may each hold a begun row. set() throws Error for a text that is too long
/// or empty where that is refused, store() for a Null key, and finish() at the latest for a repeated key.
class RowWriter {
public:
    RowWriter(Database& base, std::string_view table);

    /// Begins a row that holds Null, or the default, in every field, and returns its Id.
    std::int64_t begin();
    void set(std::string_view field, std::string_view value) { put(indexOf(field), value); }
    void set(std::string_view field, std::int64_t value) { put(indexOf(field), value); }
    void store();

    /// Stores a whole row: one value for each field after the first.
    template <typename... Values>
    void add(const Values&... values)
    {
        begin();
        std::size_t field = 0;
        (put(++field, values), ...);
        store();
    }

    void finish();

    /// The size of a Text field, in characters.
    std::size_t sizeOf(std::string_view field) const { return fields_[indexOf(field)].size; }

private:
    struct Cell {
        enum class Kind { Null, Number, Text } kind = Kind::Null;
        std::int64_t number = 0;
        std::string text;
    };

    std::size_t indexOf(std::string_view field) const;
    Cell& cell(std::size_t field) { return cells_[storedRows_ * (fields_.size() - 1) + field - 1]; }
    void put(std::size_t field, std::string_view value);
    void put(std::size_t field, std::int64_t value);
    [[noreturn]] void refuse(std::size_t field, const std::string& reason) const;
    Statement prepareInsert(std::size_t rows);
    void send(Statement& insert);

    Database& base_;
    std::string table_;
    std::vector<Field> fields_;
    std::vector<Cell> cells_; ///< the stored rows not yet sent, then the begun row; without their Ids
    std::size_t storedRows_ = 0;
    std::size_t heldBytes_ = 0;
    std::int64_t nextId_ = 1;
    std::optional<Statement> batchInsert_;
};

} // namespace torvane::db
