#pragma once

#include "analysis/import_observer.h"
#include "platform/db/database.h"

#include <filesystem>

namespace torvane {

/// The files of one import, by their full paths.
struct ImportFiles {
    /// Names the work database and the log after the GEDCOM file, less its last four characters. Throws Error
    /// if its name is shorter than that, or if either would be the GEDCOM file itself.
    ImportFiles(const std::filesystem::path& gedcomFile, const std::filesystem::path& programFolder);

    std::filesystem::path gedcom;
    std::filesystem::path chemin_base; ///< in the program's folder
    std::filesystem::path chemin_log;  ///< beside the GEDCOM file
};

enum class ImportOutcome {
    Completed,
    Stopped,          ///< by the observer
    LineFeedsRefused, ///< a line holds an LF alone
};

/// Reads the GEDCOM file into `base`, which is new and empty, and writes the analysis log. Throws Error when
/// a file can't be read or written, or when too many records share an xref. Only a completed import leaves a
/// `base` to use; any other gives its disk space back.
ImportOutcome runImport(const ImportFiles& files, db::Database& base, ImportObserver& observer);

} // namespace torvane
