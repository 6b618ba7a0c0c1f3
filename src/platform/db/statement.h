#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace torvane::db {

class Database;

/// A prepared statement and, for a query, the cursor over its rows. It must not outlive its Database.
class Statement {
public:
    /// Moves to the next row; false after the last one. A failure throws Error and is never taken for the
    /// end.
    bool next();

    int columnCount() const;
    std::string columnName(int column) const;

    bool isNull(int column) const;
    std::int64_t number(int column) const;
    /// Empty for Null, digits for a number. The view is valid until the next row.
    std::string_view text(int column) const;

private:
    friend class Database;
    friend class RowWriter;

    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    /// `sql` is SQLite's own, not the program's dialect.
    Statement(Database& base, const std::string& sql);

    // Parameters count from 0. A bound text is not copied and must outlive the run.
    void bind(int parameter, std::string_view value);
    void bind(int parameter, std::int64_t value);
    void bindNull(int parameter);

    /// Runs a statement that gives no rows, and leaves it ready to run again.
    void run();
    std::string_view declaredType(int column) const;
    void check(int status) const;

    Database* base_;
    std::unique_ptr<sqlite3_stmt, Finalizer> handle_;
};

} // namespace torvane::db
