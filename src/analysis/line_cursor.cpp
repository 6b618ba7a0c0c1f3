/*
 * Steps through a table of parsed lines in line_id order, holding one row at a time, for loops
 * that nest. The constructor loads the first line, next() replaces it, and record() and below()
 * hand out runs that all move this one cursor. The position counter lets an outer loop see that an
 * inner one has already moved on.
 */
#include "analysis/line_cursor.h"

#include "platform/text/utf8.h"

namespace torvane {

std::string_view Line::subKey() const
{
    // The search starts past "FAM/" and "INDI/" alike.
    const std::size_t slash = path.find('/', 5);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

LineCursor::LineCursor(const ImportContext& context, const std::string& table)
    : log_(context.log),
      progress_(context.progress),
      total_(context.base.countTable(table)),
      rows_(context.base.query("SELECT ligne, level, xref, tagco, tag, tagval FROM " + table +
                               " ORDER BY line_id"))
{
    next();
}

LineCursor::Run LineCursor::record()
{
    // advance() divides by total_, so a record can only be begun on a table that has lines.
    progress_.advance(position_, total_);
    xref_cour_ = line_.xref;
    return {*this, std::nullopt};
}

LineCursor::Run LineCursor::below()
{
    // The level is read before next() replaces the line. After a level 1 line the run holds level
    // 2 and deeper, and it is empty if the next line is again at level 1.
    const int level = line_.level;
    next();
    return {*this, level};
}

void LineCursor::setFitted(db::RowWriter& row, std::string_view field, std::string_view what) const
{
    row.set(field,
            fitted(log_, line_.number, what.empty() ? line_.tag : what, line_.value, row.sizeOf(field)));
}

void LineCursor::next()
{
    ++position_;
    atEnd_ = !rows_.next();
    line_ = atEnd_ ? Line() : Line{rows_.number(0), static_cast<int>(rows_.number(1)),
                                   rows_.text(2),   rows_.text(3),
                                   rows_.text(4),   rows_.text(5)};
}

std::string_view fitted(AnalysisLog& log, std::int64_t lineNumber, std::string_view what,
                        std::string_view value, std::size_t size)
{
    if (text::longerThan(value, size)) {
        log.aboutLine(lineNumber, std::string(what) + " est limitée à " + std::to_string(size) +
                                      (size == 1 ? " caractère" : " caractères"));
    }
    return text::left(value, size);
}

bool continueText(std::string& text, const Line& line)
{
    if (line.tag == "CONT")
        text += "\r\n";
    else if (line.tag != "CONC")
        return false;
    text += line.value;
    return true;
}

} // namespace torvane
