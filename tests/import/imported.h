#pragma once

#include "app/import/import.h"
#include "support/rows.h"

#include <map>

namespace torvane::test {

struct RecordingObserver : ImportObserver {
    void stageBegan(std::string_view text) override { stages.emplace_back(text); }
    void counted(Tally tally, std::int64_t count) override { counts[tally] = count; }
    bool giveWay(int) override { return stages.back() != stopAt; }

    std::string stopAt;
    Texts stages;
    std::map<Tally, std::int64_t> counts;
};

/// A GEDCOM text, written as a file and imported.
class Imported {
public:
    explicit Imported(std::string_view gedcom);

    Texts rows(std::string_view query) { return rowsOf(base, query); }
    /// The lines of the log, but for its first line and its section headings.
    Texts messages() const;
    /// The paths of the ignored lines, in file order.
    Texts ignored() { return rows("SELECT tagco FROM rejets ORDER BY ligne"); }

    ScratchFolder folder;
    ImportFiles files{folder / "arbre.ged", folder.path()};
    db::Database base{files.chemin_base, db::Database::Open::Anew};
    RecordingObserver observer;
    ImportOutcome outcome;
};

} // namespace torvane::test
