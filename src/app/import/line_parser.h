#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// Takes GEDCOM lines apart, one after the other, and keeps track of where in the file they stand.
/// It works on the bytes of the file, in which one byte is one character.
class LineParser {
public:
    /// The texts are valid until the next line is parsed, and fit the fields of `Ana`.
    struct Parsed {
        int level = 0;
        std::string_view xref; ///< of the line's record
        std::string_view path;
        std::string_view tag;
        std::string_view value;
    };

    /// `line` has no leading blank. Returns nothing for a syntax error.
    std::optional<Parsed> parse(std::string_view line);

private:
    void beginRecord(std::string_view xref, std::string_view tag);

    std::string xref_;
    std::array<std::string, 9> paths_; ///< of the last line met at each level
};

} // namespace torvane
