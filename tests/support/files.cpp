/*
 * Gives tests scratch folders, raw and code page 1252 file contents, and two ways to make writes
 * fail. Text passes through fileBytes on its way to disk form, and readText turns it back with
 * stray line ends made visible. The two failure guards change state of the whole process: one the
 * file size limit, the other SQLite's write call and a pair of shared counters, so two guards of
 * one kind must not overlap.
 */
#include "support/files.h"

#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

namespace torvane::test {
namespace {

void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, capped by the hard one, so it can be raised again later;
    // RLIM_INFINITY therefore ends up as the hard limit.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

int soundWrites = 0;
int failingWrites = 0;

ssize_t writeOrFail(int file, const void* bytes, std::size_t size, off_t offset)
{
    // The short circuit leaves failingWrites untouched while sound writes remain. With 2 and 1,
    // writes one and two pass, the third fails, and later ones pass.
    if (soundWrites-- > 0 || failingWrites-- <= 0)
        return pwrite(file, bytes, size, offset);
    errno = ENOSPC;
    return -1;
}

/// Null brings the system's own back.
void replaceWrite(sqlite3_syscall_ptr write)
{
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    // SQLite's Unix layer writes through one name or the other depending on its build, so both are
    // replaced.
    for (const char* name : {"pwrite", "pwrite64"})
        system->xSetSystemCall(system, name, write);
}

} // namespace

ScratchFolder::ScratchFolder()
    : path_(fs::canonical(fs::temp_directory_path()) /
            text::toPath("l'été \"" + std::to_string(std::random_device()()) + "\" & co"))
{
    fs::create_directory(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::operator/(std::string_view name) const
{
    return path_ / text::toPath(name);
}

Texts ScratchFolder::list() const
{
    Texts names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
        names.push_back(text::fromPath(entry.path().filename()));
    std::ranges::sort(names);
    return names;
}

std::string readBytes(const fs::path& file)
{
    std::ostringstream bytes;
    // A file that cannot be opened reads as empty.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fileBytes(std::string_view text)
{
    std::string lines;
    for (const char byte : text)
        lines += byte == '\n' ? "\r\n" : std::string(1, byte);
    std::string bytes;
    cp1252::appendEncoded(bytes, lines, cp1252::Fallback::QuestionMark);
    return bytes;
}

std::string readText(const fs::path& file)
{
    const std::string bytes = readBytes(file);
    std::string buffer;
    std::string text;
    for (std::string_view rest = cp1252::decode(bytes, buffer); !rest.empty();) {
        // The pair is tested first, so "\r\n\r" gives a line feed and then "<CR>".
        const bool isLineEnd = rest.starts_with("\r\n");
        text += isLineEnd ? "\n" : rest[0] == '\r' ? "<CR>" : rest[0] == '\n' ? "<LF>" : rest.substr(0, 1);
        rest.remove_prefix(isLineEnd ? 2 : 1);
    }
    return text;
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

std::string errorOf(const std::function<void()>& action)
{
    try {
        // Exceptions of other types pass through to the caller.
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

FileSizeLimit::FileSizeLimit(std::size_t bytes)
{
    // By default this signal would end the process; ignored, it lets the write return an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit()
{
    limitFileSize(RLIM_INFINITY);
}

FailingWrites::FailingWrites(int sound, int count)
{
    soundWrites = sound;
    failingWrites = count;
    replaceWrite(reinterpret_cast<sqlite3_syscall_ptr>(writeOrFail));
}

FailingWrites::~FailingWrites()
{
    replaceWrite(nullptr);
}

} // namespace torvane::test
