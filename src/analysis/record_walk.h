#pragma once

#include "analysis/line_cursor.h"
#include "platform/db/row_writer.h"

namespace torvane {

/// The row that a source, a note or a media object is cited for.
struct Owner {
    std::string_view pour; ///< the kind of row
    std::string_view stru; ///< what it stands for, in French
    std::int64_t evid = 0; ///< its Id
};

/// What the family and person analysers share: the cursor over their records, and the writers of whatever
/// may stand under either. A writer is called on the line that opens a structure and consumes all of it.
class RecordWalk {
public:
    RecordWalk(const ImportContext& context, std::string table);

    LineCursor cursor;
    AnalysisLog& log;
    const std::string date_maj; ///< today

    /// The current line's value, joined with the CONC and CONT lines under it.
    std::string joinedText();

    /// Copies the current line, and only that line, to the ignored lines.
    void rejette_ligne();
    /// A SOUR line: a pointer to a source record, or a text given in place.
    void source(const Owner& owner);
    /// A NOTE line, likewise.
    void note(const Owner& owner);
    void listeobje(const Owner& owner);
    void asso_even(std::string_view event);
    void citePlace(std::string_view place, std::string_view pour, std::string_view stru);

    /// Stores the rows still held, and marks the walked table as done with a row that holds only `endMarker`.
    void finish(std::string_view endMarker);

private:
    void citesour(const Owner& owner);
    void listesour(const Owner& owner);
    void citenote(const Owner& owner);
    void listenote(const Owner& owner);
    void beginCitation(db::RowWriter& row, const Owner& owner) const;

    db::Database& base_;
    std::string table_;
    db::RowWriter rejets_{base_, "rejets"};
    db::RowWriter sourcit_{base_, "sourcit"};
    db::RowWriter sourlist_{base_, "sourlist"};
    db::RowWriter notecit_{base_, "notecit"};
    db::RowWriter notelist_{base_, "notelist"};
    db::RowWriter objelist_{base_, "objelist"};
    db::RowWriter assovsp_{base_, "assovsp"};
    db::RowWriter lieucit_{base_, "lieucit"};
};

} // namespace torvane
