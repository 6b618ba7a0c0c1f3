#pragma once

#include "platform/text/text_output.h"

#include <cstdint>

namespace torvane {

/// The analysis log: dated sections, and under them what was wrong with the file.
class AnalysisLog {
public:
    /// Creates the log, in place of an earlier one, and writes its first line.
    AnalysisLog(const std::filesystem::path& log, const std::filesystem::path& gedcom);

    /// An empty line, then the date, the time and `title`.
    void section(std::string_view title);

    template <typename... Items>
    void print(const Items&... items)
    {
        output_.printLine(items...);
    }

    /// "ligne 12" and, at the next print zone, `message`.
    void aboutLine(std::int64_t number, std::string_view message) { print(lineLabel(number), message); }
    static std::string lineLabel(std::int64_t number) { return "ligne " + std::to_string(number); }

    void close() { output_.close(); }

private:
    text::TextOutput output_;
};

} // namespace torvane
