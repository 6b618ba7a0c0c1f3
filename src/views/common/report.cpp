/*
 * Builds the parts of a saved page: functions that word a count, and table writers that send rows
 * to a Page. Two writers copy the grid as it stands, while the one made by queryTable runs a query
 * of its own and is the only one to call rowWritten. A Report holds these as plain values, so each
 * view can pick its own.
 */
#include "views/common/report.h"

namespace torvane {
namespace {

void gridRows(Page& page, const Grid& grid, const CellForm& form)
{
    const RowSet& rows = grid.rows();
    // The numbers are the query's columns, listed as shown. The title rows go through the same
    // list, which keeps each title above its cells.
    const std::vector<int> columns = grid.shownColumns();
    for (int row = 0; row < rows.rowCount(); ++row) {
        page.line("<tr>");
        for (const int column : columns)
            page.cell(form, rows.cell(row, column));
        page.line("</tr>");
    }
}

} // namespace

CountText countBetween(std::string before, std::string after)
{
    return [before = std::move(before), after = std::move(after)](std::int64_t count) {
        return before + std::to_string(count) + after;
    };
}

CountText countInWords(std::string none, std::string one, std::string many)
{
    // The count goes straight before many, so many must begin with its own space: 3 and " lignes"
    // give "3 lignes".
    return [none = std::move(none), one = std::move(one), many = std::move(many)](std::int64_t count) {
        return count == 0 ? none : count == 1 ? one : std::to_string(count) + many;
    };
}

void centredGrid(Page& page, const PageSource& source)
{
    page.line("<tr>");
    for (const int column : source.grid.shownColumns())
        page.cell(centredCell, source.grid.rows().header(column));
    page.line("</tr>");
    gridRows(page, source.grid, centredCell);
}

void gridUnderBigTitles(Page& page, const PageSource& source)
{
    std::vector<std::string> titles;
    for (const int column : source.grid.shownColumns())
        titles.push_back("<td><big>" + source.grid.rows().header(column) + "</big></td>");
    page.titleRow(titles);
    gridRows(page, source.grid, topCell);
}

TableWriter queryTable(std::string query, std::vector<PageColumn> columns)
{
    // The writer owns its query and columns because it runs after this call has returned.
    return [query = std::move(query), columns = std::move(columns)](Page& page, const PageSource& source) {
        std::vector<std::string> titles;
        titles.reserve(columns.size());
        for (const PageColumn& column : columns)
            titles.push_back(column.title);
        page.titleRow(titles);

        db::Statement jeu_etat = source.base.query(query);
        while (jeu_etat.next()) {
            page.line("<tr>");
            for (const PageColumn& column : columns)
                page.cell(column.form, jeu_etat.text(column.field));
            page.line("</tr>");
            source.rowWritten();
        }
    };
}

} // namespace torvane
