/*
 * Reads a file in blocks and cuts it into lines at each CR. next() gathers a line from as many
 * blocks as it spans, and fillBuffer() reads a new block only once the last is used up.
 */
#include "platform/text/line_input.h"

#include "platform/error.h"

#include <cerrno>

namespace torvane::text {

LineInput::LineInput(const std::filesystem::path& file, std::size_t longestLine)
    : file_(file), longestLine_(longestLine), stream_(file, std::ios::binary), buffer_(64 * 1024)
{
    if (!stream_)
        fail();
    // When the size can't be found, it becomes the largest possible number, and the percentage
    // stays at 0.
    std::error_code unknownSize;
    fileSize_ = std::filesystem::file_size(file, unknownSize);
}

std::optional<LineInput::Line> LineInput::next()
{
    // The LF of a CR LF may be in the next block, so it is skipped here, before the next line, and
    // not when the CR is met.
    if (afterCarriageReturn_ && fillBuffer() && unread_.front() == '\n')
        unread_.remove_prefix(1);
    afterCarriageReturn_ = false;
    if (!fillBuffer())
        return std::nullopt;

    Line line;
    head_.clear();
    while (!afterCarriageReturn_ && fillBuffer()) {
        const std::string_view piece = unread_.substr(0, unread_.find('\r'));
        const std::size_t room = longestLine_ - head_.size();
        head_ += piece.substr(0, room);
        line.wasCut |= piece.size() > room;
        line.hasLineFeed |= piece.find('\n') != std::string_view::npos;
        afterCarriageReturn_ = piece.size() < unread_.size();
        unread_.remove_prefix(piece.size() + (afterCarriageReturn_ ? 1 : 0));
    }
    line.bytes = head_;
    return line;
}

int LineInput::percentRead() const
{
    const std::uintmax_t position = bytesBuffered_ - unread_.size();
    // The comparison also covers an empty file, which would otherwise divide by zero.
    return position >= fileSize_ ? 100 : static_cast<int>(position * 100 / fileSize_);
}

/// Returns false at the end of the file.
bool LineInput::fillBuffer()
{
    if (!unread_.empty())
        return true;
    stream_.read(buffer_.data(), std::ssize(buffer_));
    if (stream_.bad())
        fail();
    unread_ = std::string_view(buffer_.data(), stream_.gcount());
    bytesBuffered_ += unread_.size();
    return !unread_.empty();
}

void LineInput::fail() const
{
    throw fileError("Impossible de lire le fichier", file_, {errno, std::generic_category()});
}

} // namespace torvane::text
