#pragma once

#include <filesystem>

namespace torvane::bench {

/// Writes an invented French tree of about 18 lines for each person. The same size gives the same file.
void writeTree(const std::filesystem::path& file, int persons);

} // namespace torvane::bench
