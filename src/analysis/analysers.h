#pragma once

#include "analysis/analysis_log.h"
#include "analysis/progress.h"
#include "platform/db/database.h"

namespace torvane {

/// What every stage of an import works with.
struct ImportContext {
    db::Database& base;
    AnalysisLog& log;
    Progress& progress;
};

// The analysers fill the work tables from the parsed lines, each under its own heading in the log. Nothing
// in a file can make one fail: what doesn't fit its field is cut, and what no rule knows is set aside.

/// Family records, from `anaf`.
void traite_fam(const ImportContext& context);
/// Person records, from `anai`.
void traite_indi(const ImportContext& context);
/// Source records, from `anas`.
void traite_sources(const ImportContext& context);
/// The distinct places of the whole file, split into levels.
void traite_lieux(const ImportContext& context);
/// Gathers into `assotik` the associations that the analysers left among the ignored lines.
void traite_assotik(db::Database& base);

} // namespace torvane
