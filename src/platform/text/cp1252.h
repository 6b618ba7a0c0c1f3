#pragma once

#include <string>
#include <string_view>

/// Code page 1252, whatever the machine's locale. Its five unassigned bytes stand for the control characters
/// of the same number, so that all 256 values survive reading and writing.
namespace torvane::cp1252 {

/// What is written for a character that the code page can't hold.
enum class Fallback { QuestionMark, HtmlEntity };

/// Returns `bytes` as UTF-8: a view of `buffer`, or `bytes` itself when it is plain ASCII.
std::string_view decode(std::string_view bytes, std::string& buffer);

void appendEncoded(std::string& bytes, std::string_view text, Fallback fallback);

} // namespace torvane::cp1252
