/*
 * Runs one compiled SQL statement on the connection of its base. The constructor prepares the
 * handle, the bind calls fill its parameters, and next() or run() steps it, after which the column
 * readers look at the current row. Status codes from preparing, binding and stepping end in the
 * base's fail(), whereas the column readers check none.
 */
#include "platform/db/statement.h"

#include "platform/db/database.h"

#include <sqlite3.h>

namespace torvane::db {

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const
{
    sqlite3_finalize(handle);
}

Statement::Statement(Database& base, const std::string& sql) : base_(&base)
{
    base.work_ = 0;
    sqlite3_stmt* handle = nullptr;
    // No tail is asked for, so SQLite compiles the first statement in `sql` and passes over what
    // follows it.
    check(sqlite3_prepare_v2(base.handle_.get(), sql.c_str(), -1, &handle, nullptr));
    handle_.reset(handle);
}

bool Statement::next()
{
    const int status = sqlite3_step(handle_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        base_->fail(status);
    return status == SQLITE_ROW;
}

void Statement::run()
{
    next();
    // A reset keeps the bound values, so a rerun uses the old ones wherever nothing new was bound.
    sqlite3_reset(handle_.get());
}

int Statement::columnCount() const
{
    return sqlite3_column_count(handle_.get());
}

std::string Statement::columnName(int column) const
{
    return sqlite3_column_name(handle_.get(), column);
}

std::string_view Statement::declaredType(int column) const
{
    const char* type = sqlite3_column_decltype(handle_.get(), column);
    return type ? type : "";
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(handle_.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::number(int column) const
{
    return sqlite3_column_int64(handle_.get(), column);
}

std::string_view Statement::text(int column) const
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    // The length is asked for after the text, since sqlite3_column_text() may convert the value:
    // the number 42 becomes two bytes of digits.
    const std::string_view value =
        bytes ? std::string_view(bytes, sqlite3_column_bytes(handle_.get(), column)) : "";
    base_->countRead(value);
    return value;
}

void Statement::bind(int parameter, std::string_view value)
{
    // SQLite would take the null pointer of an empty view for Null.
    check(sqlite3_bind_text64(handle_.get(), parameter + 1, value.empty() ? "" : value.data(), value.size(),
                              SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::bind(int parameter, std::int64_t value)
{
    // SQLite counts parameters from 1, so 0 here is its first.
    check(sqlite3_bind_int64(handle_.get(), parameter + 1, value));
}

void Statement::bindNull(int parameter)
{
    check(sqlite3_bind_null(handle_.get(), parameter + 1));
}

void Statement::check(int status) const
{
    if (status != SQLITE_OK)
        base_->fail(status);
}

} // namespace torvane::db
