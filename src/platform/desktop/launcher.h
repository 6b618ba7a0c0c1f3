#pragma once

#include <filesystem>

/// Opens a file in another program, whatever the file's extension, without waiting for it. The program gets
/// the full path as one argument, and no shell sees it. Throws Error when no program can be started.
namespace torvane {

void openInTextEditor(const std::filesystem::path& file);
void openInBrowser(const std::filesystem::path& file);

} // namespace torvane
