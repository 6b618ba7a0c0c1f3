#pragma once

#include "platform/error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace torvane::test {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

/// A new folder, deleted with all it holds. Its name has what trips careless quoting.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const fs::path& path() const { return path_; }
    fs::path operator/(std::string_view name) const;
    /// The names in it, sorted.
    Texts list() const;

private:
    fs::path path_;
};

std::string readBytes(const fs::path& file);
void writeBytes(const fs::path& file, std::string_view bytes);

/// `text` as a file holds it: in code page 1252, with CR LF for each LF.
std::string fileBytes(std::string_view text);
/// The reverse; a line end other than CR LF shows as "<CR>" or "<LF>".
std::string readText(const fs::path& file);

std::string repeated(std::string_view text, std::size_t times);

/// The description of the Error that `action` throws, or "no error".
std::string errorOf(const std::function<void()>& action);

/// While it lives, no file of this process can grow beyond `bytes`: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
};

/// While it lives, SQLite's writes find the disk full: `count` of them, after the first `sound` ones.
class FailingWrites {
public:
    explicit FailingWrites(int sound, int count = 1);
    ~FailingWrites();
};

} // namespace torvane::test
