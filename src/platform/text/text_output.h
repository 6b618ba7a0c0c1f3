#pragma once

#include "platform/text/cp1252.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace torvane::text {

/// Writes a text file in code page 1252, with CR LF line ends and print zones of 14 columns.
/// A failed write throws Error, at the latest from close(); only a closed file is whole.
class TextOutput {
public:
    enum class Mode {
        /// The file is emptied at once, and keeps what was written if the work stops halfway.
        InPlace,
        /// The text goes to a draft that takes the file's place on close(). Until then, and after any
        /// failure, a file of that name stays as it was.
        AllOrNothing,
    };

    TextOutput(std::filesystem::path file, Mode mode,
               cp1252::Fallback fallback = cp1252::Fallback::QuestionMark);
    ~TextOutput();

    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void write(std::string_view text);
    void endLine();

    /// Writes one line, each further item at the start of the next print zone.
    template <typename... Items>
    void printLine(std::string_view first, const Items&... further)
    {
        write(first);
        ((nextZone(), write(further)), ...);
        endLine();
    }

    void flush();
    void close();

private:
    void prepareDraft();
    void nextZone();
    [[noreturn]] void fail(std::error_code cause) const;

    std::filesystem::path file_;
    std::filesystem::path destination_; ///< the file, its symbolic links followed
    std::filesystem::path draft_;       ///< empty when writing in place
    cp1252::Fallback fallback_;
    std::ofstream stream_;
    std::string pending_;
    std::size_t column_ = 0;
};

} // namespace torvane::text
