#include "app/import/line_parser.h"

#include "platform/text/utf8.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t longestXref = 22;
constexpr std::size_t longestPath = 30;
constexpr std::size_t longestTag = 50;

/// An empty tag marks a line that can't be taken apart.
struct Pieces {
    std::string_view xref;
    std::string_view tag;
    std::string_view value;
};

std::string_view from(std::string_view text, std::size_t position)
{
    return text.substr(std::min(position, text.size()));
}

Pieces tagAndValue(std::string_view text, std::size_t shortestTag)
{
    const std::string_view tag = text.substr(0, text.find(' ', shortestTag));
    return {.tag = tag, .value = text::trimmed(from(text, tag.size() + 1))};
}

Pieces recordLine(std::string_view line)
{
    const std::size_t opening = line.find('@');
    if (opening == npos)
        return {.tag = text::trimmed(from(line, 2))};

    const std::size_t closing = line.find('@', 3);
    if (closing == npos)
        return {};
    Pieces pieces = tagAndValue(from(line, closing + 2), 3);
    pieces.xref = line.substr(opening, closing - opening + 1);
    return pieces;
}

} // namespace

std::optional<LineParser::Parsed> LineParser::parse(std::string_view line)
{
    if (line.empty() || line.front() < '0' || line.front() > '8')
        return std::nullopt;
    const int level = line.front() - '0';
    const Pieces pieces = level == 0 ? recordLine(line) : tagAndValue(from(line, 2), 0);

    const bool hasSecondDigit = line.size() > 1 && text::isDigit(line[1]);
    if (hasSecondDigit || pieces.tag.empty() || pieces.tag.size() > longestTag ||
        pieces.xref.size() > longestXref) {
        // The lines under a lost record must not be credited to the record before it.
        if (level == 0)
            *this = {};
        return std::nullopt;
    }

    if (level == 0)
        beginRecord(pieces.xref, pieces.tag);
    else
        paths_[level].assign(paths_[level - 1]).append(1, '/').append(pieces.tag);
    return Parsed{level, xref_, std::string_view(paths_[level]).substr(0, longestPath), pieces.tag,
                  pieces.value};
}

void LineParser::beginRecord(std::string_view xref, std::string_view tag)
{
    // A line that jumps a level hangs under the last path of the level above it, from whichever record.
    // That must not carry it into another kind of record.
    if (tag != paths_[0]) {
        for (std::string& path : paths_) {
            if (!path.empty())
                path = tag;
        }
    }
    paths_[0] = tag;
    xref_ = xref;
}

} // namespace torvane
