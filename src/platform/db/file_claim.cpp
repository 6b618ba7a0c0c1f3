#include "platform/db/file_claim.h"

#include "platform/error.h"
#include "platform/text/utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace torvane::db {
namespace {

// The byte after the 512 that SQLite locks, in the page that it keeps free of data for them. flock() won't
// do: on a network share it becomes a lock on every byte, which shuts SQLite out too.
constexpr off_t claimedByte = 0x4000'0000 + 512;

// An editor or a browser must not inherit the lock. A link or a pipe of that name is only to be deleted.
constexpr int openFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool isStillNamed(int descriptor, const fs::path& file)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(file.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

FileClaim::FileClaim(const fs::path& file)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | openFlags, 0666))
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = claimedByte;
    lock.l_len = 1;
    if (descriptor_ < 0) {
        // Another user's file may be ours to delete but not to write. A read lock still meets their claim.
        descriptor_ = open(file.c_str(), O_RDONLY | openFlags);
        lock.l_type = F_RDLCK;
    }
    if (descriptor_ < 0)
        return;

    const bool isLocked = fcntl(descriptor_, F_OFD_SETLK, &lock) == 0;
    // Another copy may also have replaced the file since it was opened.
    if (isLocked ? !isStillNamed(descriptor_, file) : errno == EAGAIN || errno == EACCES) {
        close(descriptor_);
        throw Error(Error::FileInUse,
                    "Impossible de remplacer la base de travail " + text::fromPath(file) +
                        " : un autre Torvane l'utilise. Fermez cet autre Torvane ou renommez le fichier "
                        "GEDCOM.");
    }
}

FileClaim::~FileClaim()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace torvane::db
