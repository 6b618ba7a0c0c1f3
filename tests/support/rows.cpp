/*
 * Flattens a query's result into one string per row, in result order.
 */
#include "support/rows.h"

namespace torvane::test {

Texts rowsOf(db::Database& base, std::string_view query)
{
    Texts rows;
    db::Statement result = base.query(query);
    while (result.next()) {
        std::string& row = rows.emplace_back();
        // The values 1, Null and empty text give "1|∅|".
        for (int column = 0; column < result.columnCount(); ++column)
            row.append(column > 0 ? "|" : "").append(result.isNull(column) ? "∅" : result.text(column));
    }
    return rows;
}

} // namespace torvane::test
