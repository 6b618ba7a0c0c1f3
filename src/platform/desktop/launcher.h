#pragma once

#include <filesystem>

/// Opens a file, given by its full path, in another program, whatever its extension and without waiting. The
/// program gets the path as one argument, and no shell sees it. Throws Error when no program can be started.
namespace torvane {

void openInTextEditor(const std::filesystem::path& file);
void openInBrowser(const std::filesystem::path& file);

} // namespace torvane
