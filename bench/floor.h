#pragma once

#include <cstdint>
#include <filesystem>

namespace torvane::bench {

/// The yardstick: a bare loop that stores each line three times in SQLite (as text, parsed, and a copy of the
/// parsed row) by single-row prepared inserts, in one transaction, with no journal and no sync.
/// Returns the number of lines.
std::int64_t storeLinesBarely(const std::filesystem::path& gedcom, const std::filesystem::path& database);

} // namespace torvane::bench
