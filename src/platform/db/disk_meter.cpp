#include "platform/db/disk_meter.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>
#include <string>

namespace torvane::db {
namespace {

/// The methods of one open file: the system's own, but for xWrite.
struct MeteredFile : sqlite3_io_methods {
    const sqlite3_io_methods* system;
    std::int64_t* bytes;
    bool isTemporary;
    mutable sqlite3_int64 end = 0;
};

int meteredWrite(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
{
    const auto& metered = *static_cast<const MeteredFile*>(file->pMethods);
    // A temporary index writes the same pages over and over.
    const sqlite3_int64 growth = std::max<sqlite3_int64>(offset + size - metered.end, 0);
    metered.end += growth;
    *metered.bytes += metered.isTemporary ? growth : size;
    return metered.system->xWrite(file, data, size, offset);
}

} // namespace

struct DiskMeter::Vfs : sqlite3_vfs {
    explicit Vfs(std::int64_t& counter) : sqlite3_vfs(*sqlite3_vfs_find(nullptr)), bytes(&counter)
    {
        zName = name.c_str();
        szOsFile += sizeof(MeteredFile); // It lies behind the system's own structure.
        xOpen = open;
    }

    static int open(sqlite3_vfs* self, const char* path, sqlite3_file* file, int flags, int* granted)
    {
        const auto& vfs = *static_cast<Vfs*>(self);
        const int status = vfs.system->xOpen(vfs.system, path, file, flags, granted);
        // What a journal holds depends on what ran before, not on the statement.
        if (status == SQLITE_OK && !(flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUBJOURNAL))) {
            auto* metered = new (reinterpret_cast<char*>(file) + vfs.system->szOsFile)
                MeteredFile{*file->pMethods, file->pMethods, vfs.bytes, path == nullptr};
            metered->xWrite = meteredWrite;
            file->pMethods = metered;
        }
        return status;
    }

    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    std::int64_t* bytes;
    std::string name = "metered-" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
};

DiskMeter::DiskMeter(std::int64_t& bytes) : vfs_(std::make_unique<Vfs>(bytes))
{
    sqlite3_vfs_register(vfs_.get(), 0);
}

DiskMeter::~DiskMeter()
{
    sqlite3_vfs_unregister(vfs_.get());
}

const char* DiskMeter::name() const
{
    return vfs_->zName;
}

} // namespace torvane::db
