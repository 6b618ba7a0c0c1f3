#pragma once

#include "analysis/analysers.h"
#include "platform/db/row_writer.h"

#include <iterator>

namespace torvane {

/// One parsed line. Its texts are valid until the cursor moves.
struct Line {
    std::int64_t number = 0;
    int level = 0;
    std::string_view xref; ///< of its record
    std::string_view path; ///< such as INDI/BIRT/DATE
    std::string_view tag;
    std::string_view value;

    bool isPointer() const { return value.starts_with('@'); }
    /// The path under the record's own structure: DATE/TIME for INDI/BIRT/DATE/TIME.
    std::string_view subKey() const;
};

/// One pass over a table of parsed lines, in file order, by loops that nest as the file does:
///
///     for (const Line& line : cursor.record())
///         if (line.tag == "BIRT")
///             for (const Line& detail : cursor.below())
///
/// An inner loop consumes its lines; the outer one goes on with the first line that it left.
class LineCursor {
public:
    class Run;

    LineCursor(const ImportContext& context, const std::string& table);

    bool atEnd() const { return atEnd_; }
    const Line& line() const { return line_; }

    /// The current line and those after it that have the same xref.
    Run record();
    /// The lines under the current one, at any depth.
    Run below();
    /// The xref of the record last begun by record(). Unlike a line's, it outlives the cursor's moves.
    const std::string& xref_cour() const { return xref_cour_; }

    /// Sets a field to the current line's value, cut to fit. A cut is logged under `what`, or else the tag.
    void setFitted(db::RowWriter& row, std::string_view field, std::string_view what = {}) const;

private:
    void next();

    AnalysisLog& log_;
    Progress& progress_;
    std::int64_t total_;
    std::int64_t position_ = 0;
    db::Statement rows_;
    Line line_;
    bool atEnd_ = false;
    std::string xref_cour_;
};

/// A range of lines, and its own iterator.
class LineCursor::Run {
public:
    Run begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }

    const Line& operator*() const { return cursor_.line_; }

    void operator++()
    {
        if (cursor_.position_ == position_)
            cursor_.next();
        position_ = cursor_.position_;
    }

    bool operator==(std::default_sentinel_t) const
    {
        const Line& line = cursor_.line_;
        return cursor_.atEnd_ || (above_ ? line.level <= *above_ : line.xref != cursor_.xref_cour_);
    }

private:
    friend class LineCursor;

    Run(LineCursor& cursor, std::optional<int> above)
        : cursor_(cursor), above_(above), position_(cursor.position_)
    {
    }

    LineCursor& cursor_;
    std::optional<int> above_; ///< the level of the opening line; none for a record
    std::int64_t position_;
};

/// Returns `value` cut to `size` characters. A cut is logged, at that line, as "`what` est limitée à …".
std::string_view fitted(AnalysisLog& log, std::int64_t lineNumber, std::string_view what,
                        std::string_view value, std::size_t size);

/// Adds the value of a CONC or CONT line to `text`; false for any other tag.
bool continueText(std::string& text, const Line& line);

} // namespace torvane
