#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Every text in the program is UTF-8; code page 1252 exists only at the edge, in the files read and written.
/// Sizes and positions here count characters, not bytes.
namespace torvane::text {

constexpr bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

constexpr bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

/// Removes the first character of a non-empty text and returns it. A malformed byte reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);

std::size_t length(std::string_view text);
std::string_view left(std::string_view text, std::size_t characters);
/// Without its last characters, of which it has at least that many.
std::string_view chopped(std::string_view text, std::size_t characters);

inline bool longerThan(std::string_view text, std::size_t characters)
{
    return text.size() > characters && length(text) > characters;
}

/// Without leading and trailing blanks. A tab is not a blank.
std::string_view trimmed(std::string_view text);

std::string fromPath(const std::filesystem::path& path);
std::filesystem::path toPath(std::string_view text);

} // namespace torvane::text
