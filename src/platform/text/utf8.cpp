/*
 * Walks UTF-8 by the top bits of each byte and never checks a text as a whole. Every function but
 * the two path conversions counts or cuts by characters, so none splits a well-formed sequence.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <bit>

namespace torvane::text {

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    constexpr char32_t malformed = U'\uFFFD';
    const int size = std::countl_one(lead);
    if (size < 2 || size > 4)
        return malformed;
    // The shift strips the length marker. For E2 82 AC, size is 3, the mask 0x0F leaves 2, and the
    // two trailing bytes bring it to 0x20AC.
    char32_t character = lead & (0x7FU >> size);
    for (int taken = 1; taken < size; ++taken) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it.
        if (text.empty() || startsCharacter(text.front()))
            return malformed;
        character = (character << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void appendCharacter(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast keeps the low byte: with trailing 2, 0xFF80 becomes 0x3FE0 and so 0xE0.
    text += static_cast<char>((0xFF80U >> trailing) | (character >> (6 * trailing)));
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
}

std::size_t length(std::string_view text)
{
    return std::ranges::count_if(text, startsCharacter);
}

std::string_view left(std::string_view text, std::size_t characters)
{
    if (text.size() <= characters)
        return text;
    for (std::size_t end = 0; end < text.size(); ++end) {
        // The cut falls where the first unwanted character starts, after all bytes of the last
        // kept one.
        if (startsCharacter(text[end]) && characters-- == 0)
            return text.substr(0, end);
    }
    return text;
}

std::string_view chopped(std::string_view text, std::size_t characters)
{
    return left(text, length(text) - characters);
}

std::string_view trimmed(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

std::string fromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path toPath(std::string_view text)
{
    // From char8_t the path is read as UTF-8, whatever the platform's narrow encoding.
    return std::u8string(text.begin(), text.end());
}

} // namespace torvane::text
