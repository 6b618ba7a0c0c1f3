#pragma once

#include <filesystem>

namespace torvane::db {

/// While it lives, tells other running copies of Torvane that a work database is in use. It is a lock on the
/// file itself, which hinders no SQLite program and which the system lifts when the process ends.
///
/// It must outlive the connection: closing any descriptor of a file drops SQLite's own locks on it.
class FileClaim {
public:
    /// Creates `file`, empty, if it is missing. Throws Error if another claim holds it. A file that can't be
    /// opened or locked goes unclaimed.
    explicit FileClaim(const std::filesystem::path& file);
    ~FileClaim();

    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

private:
    int descriptor_;
};

} // namespace torvane::db
