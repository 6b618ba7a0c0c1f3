#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::text {

/// Streams the lines of a file as raw bytes. A line ends at CR or CR LF; an LF alone stays in its line.
/// Only the head of a line is kept, so memory doesn't depend on the file. Failures throw Error.
class LineInput {
public:
    struct Line {
        std::string_view bytes; ///< valid until the next line is read
        bool wasCut = false;
        bool hasLineFeed = false; ///< anywhere in the line, the part cut off included
    };

    LineInput(const std::filesystem::path& file, std::size_t longestLine);

    std::optional<Line> next();

    /// How far the reading has come, from 0 to 100.
    int percentRead() const;

private:
    bool fillBuffer();
    [[noreturn]] void fail() const;

    std::filesystem::path file_;
    std::size_t longestLine_;
    std::ifstream stream_;
    std::uintmax_t fileSize_ = 0;
    std::uintmax_t bytesBuffered_ = 0;
    std::vector<char> buffer_;
    std::string_view unread_;
    std::string head_;
    bool afterCarriageReturn_ = false;
};

} // namespace torvane::text
