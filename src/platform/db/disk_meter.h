#pragma once

#include <cstdint>
#include <memory>

namespace torvane::db {

/// SQLite's usual access to files, which also counts the bytes that go into the database and by which its
/// temporary files grow. SQLite itself doesn't tell how much disk a sort takes.
class DiskMeter {
public:
    /// Adds to `bytes`. Both must outlive the connection.
    explicit DiskMeter(std::int64_t& bytes);
    ~DiskMeter();

    /// The name of the VFS to open the connection with.
    const char* name() const;

private:
    struct Vfs;
    std::unique_ptr<Vfs> vfs_;
};

} // namespace torvane::db
