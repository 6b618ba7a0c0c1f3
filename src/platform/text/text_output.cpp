/*
 * Collects encoded text in memory and writes it out in blocks. In all-or-nothing mode the stream
 * goes to a draft, which close() renames over the destination; an empty draft_ means there is
 * nothing to rename or remove. The destructor therefore deletes a draft that was never closed, but
 * writes out the pending text of a file written in place.
 */
#include "platform/text/text_output.h"

#include "platform/error.h"

#include <cerrno>
#include <random>

namespace fs = std::filesystem;

namespace torvane::text {
namespace {

constexpr std::size_t zoneWidth = 14;
constexpr std::size_t flushSize = 64 * 1024;

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

} // namespace

TextOutput::TextOutput(fs::path file, Mode mode, cp1252::Fallback fallback)
    : file_(std::move(file)), fallback_(fallback)
{
    if (mode == Mode::AllOrNothing)
        prepareDraft();
    stream_.open(draft_.empty() ? file_ : draft_, std::ios::binary);
    if (!stream_)
        fail(lastSystemError());

    if (!draft_.empty()) {
        // A private file stays private when it is replaced.
        std::error_code ignored;
        if (const fs::file_status status = fs::status(destination_, ignored); fs::exists(status))
            fs::permissions(draft_, status.permissions(), ignored);
    }
}

TextOutput::~TextOutput()
{
    if (draft_.empty()) {
        stream_.write(pending_.data(), std::ssize(pending_));
    } else {
        stream_.close();
        std::error_code ignored;
        fs::remove(draft_, ignored);
    }
}

void TextOutput::prepareDraft()
{
    std::error_code error;
    // The rename must replace the file that a symbolic link leads to, not the link.
    destination_ = fs::weakly_canonical(file_, error);
    if (error)
        fail(error);

    if (const fs::file_status status = fs::status(destination_, error); fs::exists(status)) {
        // Renaming a draft would destroy a device or a pipe, and get round a file's write protection.
        if (!fs::is_regular_file(status))
            return;
        // Opening for append tests the right to write without emptying the file.
        if (!std::ofstream(destination_, std::ios::app))
            fail(lastSystemError());
    }
    // In the same folder as the destination, because a rename can't cross file systems.
    draft_ = destination_.parent_path() / (".torvane-" + std::to_string(std::random_device()()) + ".tmp");
}

void TextOutput::write(std::string_view text)
{
    const std::size_t before = pending_.size();
    cp1252::appendEncoded(pending_, text, fallback_);
    // Counts encoded bytes, so "é" takes one column and an HTML entity its full length.
    column_ += pending_.size() - before;
}

void TextOutput::nextZone()
{
    // From column 5, 9 spaces lead to 14. From column 14 itself, a whole blank zone is added, so
    // items never touch.
    write(std::string(zoneWidth - column_ % zoneWidth, ' '));
}

void TextOutput::endLine()
{
    pending_ += "\r\n";
    column_ = 0;
    if (pending_.size() >= flushSize)
        flush();
}

void TextOutput::flush()
{
    if (!stream_.write(pending_.data(), std::ssize(pending_)).flush())
        fail(lastSystemError());
    pending_.clear();
}

void TextOutput::close()
{
    flush();
    stream_.close();
    if (!stream_)
        fail(lastSystemError());
    if (draft_.empty())
        return;

    std::error_code error;
    fs::rename(draft_, destination_, error);
    if (error)
        fail(error);
    // From here on the destructor has no draft to remove.
    draft_.clear();
}

void TextOutput::fail(std::error_code cause) const
{
    throw fileError("Impossible d'écrire le fichier", file_, cause);
}

} // namespace torvane::text
