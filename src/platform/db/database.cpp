#include "platform/db/database.h"

#include "platform/db/dialect.h"
#include "platform/text/general_order.h"
#include "platform/text/utf8.h"

#include <sqlite3.h>

#include <cerrno>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace torvane::db {
namespace {

constexpr std::string_view unusable = "Impossible d'utiliser la base de travail";

// RowWriter tests the rules of a field itself, at a fraction of the cost of SQLite's CHECK; the constraints
// of the schema are switched on only for the rows that a statement inserts.
constexpr const char* constraintsOff = "PRAGMA ignore_check_constraints = ON;";
constexpr const char* constraintsOn = "PRAGMA ignore_check_constraints = OFF;";

// The journal must be a file. When a write fails as the page cache spills, SQLite doesn't roll back at once:
// it closes the journal, and plays it back at the next read. A journal in memory is gone by then, and the
// database stays half written.
constexpr const char* settings = "PRAGMA page_size = 16384;"
                                 "PRAGMA cache_size = -4096;"
                                 "PRAGMA journal_mode = DELETE;"
                                 "PRAGMA synchronous = OFF;"
                                 "PRAGMA secure_delete = OFF;";

// A row may carry a huge note, so a limit on work is checked every few rows.
constexpr int instructionsPerCheck = 100;
constexpr int instructionsPerBeat = 5000;

constexpr int workPerInstruction = 8;
// A grid keeps what it reads, in memory that grows by doubling, and even an empty cell takes some.
constexpr int workPerByteRead = 4;
constexpr int workPerCellRead = 32;

int compareTexts(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    return text::compare({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                         {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)});
}

/// SQLite evaluates `text LIKE pattern` as like(pattern, text).
void like(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    if (pattern && value) {
        const std::size_t size = sqlite3_value_bytes(arguments[1]);
        sqlite3_result_int(context, text::matches({value, size}, pattern));
    }
}

void removeFile(const fs::path& file)
{
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(file, error)))
        error = std::make_error_code(std::errc::is_a_directory);
    else
        fs::remove(file, error);
    if (error)
        throw fileError("Impossible de remplacer la base de travail", file, error);
}

} // namespace

void Database::Closer::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

Database::Database(fs::path file, Open mode) : file_(std::move(file))
{
    // Spares a lock on every allocation. It is only accepted, and only needed, before the first connection.
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

    if (mode == Open::Anew) {
        const FileClaim former(file_);
        removeFile(file_);
        // An empty file is an empty database, and creating it here tells why a folder can't take it.
        // Beside an empty database, SQLite deletes the journal that a killed run has left.
        if (!std::ofstream(file_, std::ios::app)) // Another copy may just have made it.
            throw fileError("Impossible de créer la base de travail", file_,
                            {errno, std::generic_category()});
        claim_.emplace(file_);
    }

    sqlite3* handle = nullptr;
    int status = sqlite3_open_v2(text::fromPath(file_).c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, meter_.name());
    handle_.reset(handle);
    if (status == SQLITE_OK)
        status = sqlite3_create_collation(handle, generalCollation, SQLITE_UTF8, nullptr, compareTexts);
    if (status == SQLITE_OK)
        status = sqlite3_create_function(handle, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, like,
                                         nullptr, nullptr);
    if (status != SQLITE_OK)
        fail(status);
    sqlite3_busy_timeout(handle, 2000);
    run(settings);
    run(constraintsOff);
}

Database::~Database()
{
    if (isHalfWritten_ && !finishRollback())
        discard();
}

void Database::discard()
{
    handle_.reset();
    isHalfWritten_ = false;
    std::error_code ignored;
    // Once the file is gone, the journal may be that of another copy's import.
    fs::remove(fs::path(file_).concat("-journal"), ignored);
    fs::remove(file_, ignored);
}

// Any read plays back the journal of a failed write, which also gives the file its former size again.
bool Database::finishRollback()
{
    work_ = 0;
    const int status =
        sqlite3_exec(handle_.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return status == SQLITE_OK;
}

void Database::createTable(const TableDefinition& table)
{
    Transaction transaction(*this);
    run(creationSql(table));
    transaction.commit();
}

void Database::createIndex(std::string_view table, std::string_view field)
{
    for (const Field& candidate : fields(table)) {
        if (sameName(candidate.name, field))
            run(indexSql(table, candidate.name, candidate, false));
    }
}

void Database::dropTable(std::string_view name)
{
    const auto exists = [&] {
        Statement lookup(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        lookup.bind(0, name);
        return lookup.next();
    };
    if (exists())
        run("DROP TABLE " + quotedName(name));
}

std::vector<Field> Database::fields(std::string_view table)
{
    Statement columns(*this, "SELECT name, type, dflt_value FROM pragma_table_info(?)");
    columns.bind(0, table);
    std::vector<Field> result;
    while (columns.next()) {
        Field& field = result.emplace_back(declaredField(std::string(columns.text(0)), columns.text(1)));
        if (!columns.isNull(2)) {
            Statement value(*this, "SELECT " + std::string(columns.text(2)));
            value.next();
            field.defaultValue = value.text(0);
        }
    }
    if (result.empty())
        throw Error(Error::Engine,
                    "La table " + std::string(table) + " manque dans " + text::fromPath(file_));
    return result;
}

void Database::execute(std::string_view statement, const std::optional<PrimaryIndex>& primaryIndex)
{
    const Translation translation = translate(statement);
    Transaction transaction(*this);
    if (translation.intoTable.empty()) {
        try {
            run(constraintsOn + translation.sql + ";" + constraintsOff);
        } catch (...) {
            sqlite3_exec(handle_.get(), constraintsOff, nullptr, nullptr, nullptr);
            throw;
        }
    } else {
        makeTable(translation.intoTable, translation.sql, primaryIndex);
    }
    transaction.commit();
}

// CREATE TABLE AS would lose the sizes and the key.
void Database::makeTable(const std::string& name, const std::string& select,
                         const std::optional<PrimaryIndex>& primaryIndex)
{
    TableDefinition table{.name = name, .primaryIndex = primaryIndex};
    const Statement columns(*this, select);
    for (int column = 0; column < columns.columnCount(); ++column) {
        Field& field = table.fields.emplace_back(
            declaredField(columns.columnName(column), columns.declaredType(column)));
        // Anywhere but in the key, a copied Id may repeat.
        field.autoIncrement &= primaryIndex && sameName(field.name, primaryIndex->field);
    }
    createTable(table);
    run("INSERT OR FAIL INTO " + quotedName(name) + " " + select);
}

Statement Database::query(std::string_view select, std::initializer_list<std::string_view> parameters)
{
    Statement statement(*this, translate(select).sql);
    int index = 0;
    for (const std::string_view parameter : parameters) {
        statement.check(sqlite3_bind_text64(statement.handle_.get(), ++index, std::string(parameter).c_str(),
                                            parameter.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    return statement;
}

std::int64_t Database::countTable(std::string_view table)
{
    return countQuery("SELECT * FROM " + quotedName(table));
}

std::int64_t Database::countQuery(std::string_view select)
{
    Statement count(*this, "SELECT count(*) FROM (" + translate(select).sql + ")");
    count.next();
    return count.number(0);
}

void Database::limitWork(std::int64_t work, const Error& refusal)
{
    limit_ = {work, refusal};
    watchStatements();
}

void Database::watchStatements()
{
    const auto check = [](void* self) {
        auto& base = *static_cast<Database*>(self);
        try {
            base.checkStatement();
            return 0;
        } catch (...) {
            // An exception can't cross SQLite's frames; fail() throws it again on the other side.
            base.interruption_ = std::current_exception();
            return 1;
        }
    };
    sqlite3_progress_handler(handle_.get(), limit_ ? instructionsPerCheck : instructionsPerBeat, check, this);
}

void Database::checkStatement()
{
    if (limit_) {
        work_ += instructionsPerCheck * workPerInstruction;
        if (work_ > limit_->work)
            throw limit_->refusal;
    }
    if (beat_)
        beat_();
}

void Database::countRead(std::string_view text)
{
    work_ += workPerCellRead + workPerByteRead * std::ssize(text);
}

void Database::run(const std::string& sql)
{
    work_ = 0;
    if (const int status = sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr))
        fail(status);
}

void Database::fail(int status)
{
    // SQLite keeps no system code for some failed writes, but errno still holds it.
    const int recorded = sqlite3_system_errno(handle_.get());
    const int systemError = recorded != 0 ? recorded : errno;

    if (interruption_)
        std::rethrow_exception(std::exchange(interruption_, nullptr));

    const std::string detail = sqlite3_errmsg(handle_.get());
    const std::string subject = std::string(unusable) + " " + text::fromPath(file_) + " : ";
    switch (status) {
    case SQLITE_FULL: throw fileError(unusable, file_, std::make_error_code(std::errc::no_space_on_device));
    case SQLITE_BUSY:
        throw fileError(unusable, file_, std::make_error_code(std::errc::device_or_resource_busy));
    case SQLITE_READONLY:
        throw fileError(unusable, file_, std::make_error_code(std::errc::permission_denied));
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: throw fileError(unusable, file_, {systemError, std::generic_category()});
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw Error(Error::Engine, subject + "le fichier est endommagé.");
    case SQLITE_CONSTRAINT: // "UNIQUE constraint failed: table.field"
        throw Error(Error::ValueRefused, "Valeur refusée par " + detail.substr(detail.rfind(' ') + 1) + ".");
    default: throw Error(Error::Engine, subject + "une requête a échoué (" + detail + ").");
    }
}

Database::Heartbeat::Heartbeat(Database& base, std::function<void()> beat) : base_(base)
{
    base_.beat_ = std::move(beat);
    base_.watchStatements();
}

Database::Heartbeat::~Heartbeat()
{
    base_.beat_ = nullptr;
}

Transaction::Transaction(Database& base)
    : base_(base), isOpen_(sqlite3_get_autocommit(base.handle_.get()) != 0)
{
    if (isOpen_)
        base_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!isOpen_)
        return;
    // After some failures SQLite has rolled back already, and refuses to do it twice.
    sqlite3_exec(base_.handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    base_.isHalfWritten_ = !base_.finishRollback();
}

void Transaction::commit()
{
    if (isOpen_)
        base_.run("COMMIT");
    isOpen_ = false;
}

SavedQuery::SavedQuery(Database& base, std::string_view name, std::string statement)
    : base_(base), name_(text::folded(name)), statement_(std::move(statement))
{
    if (!base_.savedQueries_.insert(name_).second)
        throw Error(Error::Engine, "La requête " + std::string(name) + " existe déjà.");
}

SavedQuery::~SavedQuery()
{
    base_.savedQueries_.erase(name_);
}

} // namespace torvane::db
