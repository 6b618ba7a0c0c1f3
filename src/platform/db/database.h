#pragma once

#include "platform/db/disk_meter.h"
#include "platform/db/file_claim.h"
#include "platform/db/statement.h"
#include "platform/db/table_definition.h"
#include "platform/error.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>

struct sqlite3;

namespace torvane::db {

/// A connection to a work database, for use on one thread. Statements are written in the dialect of
/// dialect.h. Every failure throws an Error that names the file, or the table and field of a refused value.
///
/// A work database is made anew by every import, so nothing is spent on surviving a crash.
class Database {
public:
    enum class Open {
        Existing,
        Anew, ///< deletes the file first, unless another copy of Torvane claims it, and claims the new one
    };

    Database(std::filesystem::path file, Open mode);
    /// Discards a file that a failing disk still keeps from being rolled back.
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Closes the connection, which is of no further use, and deletes the file and its journal.
    void discard();

    void createTable(const TableDefinition& table);
    /// Adds a non-unique index that joins can search.
    void createIndex(std::string_view table, std::string_view field);
    /// Deletes the table of exactly this name, if there is one.
    void dropTable(std::string_view name);
    std::vector<Field> fields(std::string_view table);

    /// Runs an INSERT or a `SELECT … INTO`. In a made table, a copied column keeps its type and size and a
    /// computed one is a Memo. A copied AutoIncrement column goes on numbering if it is made the primary
    /// index.
    void execute(std::string_view statement, const std::optional<PrimaryIndex>& primaryIndex = std::nullopt);

    /// Opens a SELECT before its first row, with one text bound to each `?`.
    Statement query(std::string_view select, std::initializer_list<std::string_view> parameters = {});

    std::int64_t countTable(std::string_view table);
    std::int64_t countQuery(std::string_view select);

    /// From now on, a statement that does more than `work` stops and throws `refusal`. The unit is a byte
    /// put on disk; SQLite's instructions and the texts read from the statement count too, time doesn't.
    void limitWork(std::int64_t work, const Error& refusal);

    /// While it lives, a long statement calls `beat` many times per millisecond. An exception from `beat`
    /// stops the statement and reaches its caller. `beat` must not use the connection.
    class Heartbeat {
    public:
        Heartbeat(Database& base, std::function<void()> beat);
        ~Heartbeat();

        Heartbeat(const Heartbeat&) = delete;
        Heartbeat& operator=(const Heartbeat&) = delete;

    private:
        Database& base_;
    };

private:
    friend class SavedQuery;
    friend class Statement;
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    struct WorkLimit {
        std::int64_t work;
        Error refusal;
    };

    void watchStatements();
    void checkStatement();
    void countRead(std::string_view text);
    void makeTable(const std::string& name, const std::string& select,
                   const std::optional<PrimaryIndex>& primaryIndex);
    bool finishRollback();
    void run(const std::string& sql);
    [[noreturn]] void fail(int status);

    std::filesystem::path file_;
    std::optional<FileClaim> claim_; ///< before `handle_`, which it must outlive
    std::int64_t work_ = 0;          ///< since the last statement began
    std::optional<WorkLimit> limit_;
    std::function<void()> beat_;
    DiskMeter meter_{work_};
    std::unique_ptr<sqlite3, Closer> handle_;
    std::exception_ptr interruption_;
    std::set<std::string> savedQueries_;
    bool isHalfWritten_ = false; ///< the last rollback could not be finished
};

/// Rolls back unless committed. Inside another transaction it leaves both decisions to that one.
class Transaction {
public:
    explicit Transaction(Database& base);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& base_;
    bool isOpen_;
};

/// A statement saved under a name, which is taken for as long as this object lives. The connection holds it,
/// not the file, so no failure can leave one behind.
class SavedQuery {
public:
    SavedQuery(Database& base, std::string_view name, std::string statement);
    ~SavedQuery();

    SavedQuery(const SavedQuery&) = delete;
    SavedQuery& operator=(const SavedQuery&) = delete;

    void execute(const std::optional<PrimaryIndex>& primaryIndex) { base_.execute(statement_, primaryIndex); }
    Statement open() { return base_.query(statement_); }
    std::int64_t count() { return base_.countQuery(statement_); }

private:
    Database& base_;
    std::string name_;
    std::string statement_;
};

} // namespace torvane::db
