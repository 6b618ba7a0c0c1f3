/*
 * Rebuilds an SQLite file from a GEDCOM file, one line at a time, as a cost to compare a full
 * import with. The loop in storeLinesBarely() cuts a line into words with takeWord() and hands
 * views of them to store(), which runs a prepared insert and throws if it fails. Those views point
 * into the line just read, so its rows must be stored before the next read.
 */
#include "floor.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace torvane::bench {
namespace {

using Insert = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void require(bool condition, sqlite3* base)
{
    if (!condition)
        throw std::runtime_error(sqlite3_errmsg(base));
}

// Numbers are bound before texts, so a table's integer columns must come first. SQLITE_STATIC
// makes SQLite use the pointers without copying, so the texts must live until the step is done.
void store(const Insert& insert, std::initializer_list<std::int64_t> numbers,
           std::initializer_list<std::string_view> texts)
{
    int parameter = 0;
    for (const std::int64_t number : numbers)
        sqlite3_bind_int64(insert.get(), ++parameter, number);
    for (const std::string_view text : texts)
        sqlite3_bind_text(insert.get(), ++parameter, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    require(sqlite3_step(insert.get()) == SQLITE_DONE, sqlite3_db_handle(insert.get()));
    sqlite3_reset(insert.get());
}

// Cuts the first word and the space after it off `text`: "1 SEX M" returns "1" and leaves "SEX M".
// Without a space the whole text is the word, and min() keeps the cut within bounds.
std::string_view takeWord(std::string_view& text)
{
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

} // namespace

std::int64_t storeLinesBarely(const std::filesystem::path& gedcom, const std::filesystem::path& database)
{
    std::filesystem::remove(database);
    sqlite3* base = nullptr;
    const int opened = sqlite3_open(database.string().c_str(), &base);
    // Owns the handle before the check, as SQLite can hand one back even when opening fails. The
    // statements are declared later and so finalized first, which sqlite3_close needs to succeed.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(base, sqlite3_close);
    require(opened == SQLITE_OK, base);
    const auto run = [&](const char* sql) {
        require(sqlite3_exec(base, sql, nullptr, nullptr, nullptr) == SQLITE_OK, base);
    };
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        require(sqlite3_prepare_v2(base, sql, -1, &statement, nullptr) == SQLITE_OK, base);
        return Insert(statement, sqlite3_finalize);
    };

    run("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
        "CREATE TABLE lines (id INTEGER PRIMARY KEY, number, text);"
        "CREATE TABLE parsed (id INTEGER PRIMARY KEY, number, level, xref, path, tag, value);"
        "CREATE TABLE copied (id INTEGER PRIMARY KEY, number, level, xref, path, tag, value);");
    const Insert lines = prepare("INSERT INTO lines VALUES (NULL, ?, ?)");
    const Insert parsed = prepare("INSERT INTO parsed VALUES (NULL, ?, ?, ?, ?, ?, ?)");
    const Insert copied = prepare("INSERT INTO copied VALUES (NULL, ?, ?, ?, ?, ?, ?)");

    std::ifstream input(gedcom, std::ios::binary);
    std::int64_t number = 0;
    std::string xref;
    for (std::string line; std::getline(input, line, '\r');) {
        // Both CR LF and a bare CR end a line.
        if (input.peek() == '\n')
            input.ignore();
        std::string_view rest = line;
        const std::int64_t level = line[0] - '0';
        takeWord(rest);
        // A string of its own, because it goes with the lines below the record, after `line` has
        // been overwritten.
        if (level == 0 && rest.starts_with('@'))
            xref = takeWord(rest);
        const std::string_view tag = takeWord(rest);
        store(lines, {++number}, {line});
        store(parsed, {number, level}, {xref, tag, tag, rest});
        store(copied, {number, level}, {xref, tag, tag, rest});
    }
    run("COMMIT");
    return number;
}

} // namespace torvane::bench
