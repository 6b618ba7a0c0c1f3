#pragma once

#include "platform/db/database.h"

#include <filesystem>
#include <string>

namespace torvane {

/// Writes the stored lines to `file`, each behind its number of six digits or more, and returns the last
/// number as written. Throws Error if the file can't be written, or if there is no line.
std::string writeNumberedCopy(db::Database& base, const std::filesystem::path& file);

} // namespace torvane
