#pragma once

#include "views/common/report.h"

/// The three pages of the sources view.
namespace torvane::views {

/// Each row of `citssVSP`, and one row for each source that nothing cites. The view's grid shows these too.
inline constexpr const char* citedEventsQuery = R"(
    SELECT sourtb.SceXref AS source,
           IIf([citssVSP].[scexref]=[sourtb].[scexref],[stru],"non citée") AS concerne,
           citssVSP.cite AS [personne/famille], rmq as remarque
    FROM citssVSP RIGHT JOIN sourtb ON citssVSP.SceXref = sourtb.SceXref
    ORDER BY citssVSP.cite;)";

/// The sources, with their fields and texts.
Report soulisthtm();
/// For each source, who cites it.
Report souperhtm(db::Database& base);
/// The rows of citedEventsQuery.
Report souevenhtm();

} // namespace torvane::views
