#pragma once

#include <string>
#include <string_view>

namespace torvane::db {

/// The name under which SQLite knows the general sort order.
inline constexpr const char* generalCollation = "general";

struct Translation {
    std::string sql;
    std::string intoTable; ///< of a make-table statement, whose `sql` is then the bare SELECT
};

/// Turns one statement of the program's SQL dialect into SQLite's:
///
/// - a text may stand between double quotes;
/// - `a & b` joins texts and takes Null as the empty text;
/// - `IIf` takes two arguments or three;
/// - `SELECT … INTO table` makes a table;
/// - comparisons, `IN`, `GROUP BY` and `ORDER BY` follow the general sort order, on computed texts too;
/// - an `INNER JOIN` runs in the order written, so its rows come in the order of its first table.
///
/// `Like` needs no translation: the connection gives it its meaning (see text::matches).
Translation translate(std::string_view statement);

/// As an SQLite literal.
std::string quotedText(std::string_view text);

} // namespace torvane::db
