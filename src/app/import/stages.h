#pragma once

#include "analysis/analysers.h"
#include "platform/text/line_input.h"

/// The stages of an import, in the order in which they run.
namespace torvane {

/// The characters of a line beyond this many are dropped.
inline constexpr std::size_t longestLine = 255;

/// Stores the lines up to "TRLR" in `lignes`, and their parsed form in `Ana`. Returns false, at once, on a
/// line that holds an LF.
bool charge_lignes(const ImportContext& context, text::LineInput& input);

/// Copies the rows of `Ana` into one table for each kind of record.
void separe_ana(const ImportContext& context);

/// Creates the result tables, runs the analysers, builds the derived tables and reports the counts.
void traite_ana(const ImportContext& context);

/// Persons or families that share an xref multiply the rows of the joins, up to the fifth power of their
/// number. If more than two do, limits the work of every later statement on `base`, the views' too, in
/// proportion to the size of the file.
void boundJoins(db::Database& base);

/// Builds the records to search (`acterecher`), the witnesses (`temointb`) and the media (`objetb`).
void buildDerivedTables(db::Database& base);

} // namespace torvane
