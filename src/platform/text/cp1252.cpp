/*
 * Converts between code page 1252 and UTF-8. Both directions share one table for the bytes 0x80 to
 * 0x9F, and plain ASCII takes a short cut because it is the same in both encodings.
 */
#include "platform/text/cp1252.h"

#include "platform/text/utf8.h"

namespace torvane::cp1252 {
namespace {

// The bytes 0x80 to 0x9F; every other byte is the character of its own number.
constexpr char32_t firstSpecial = 0x80;
constexpr std::u32string_view specials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

bool isSpecial(char32_t number)
{
    return number >= firstSpecial && number < firstSpecial + specials.size();
}

bool isAscii(std::string_view bytes)
{
    // Any byte of 0x80 or more leaves its top bit set in the union, so one comparison at the end
    // is enough.
    unsigned char all = 0;
    for (const char byte : bytes)
        all |= static_cast<unsigned char>(byte);
    return all < 0x80;
}

} // namespace

std::string_view decode(std::string_view bytes, std::string& buffer)
{
    if (isAscii(bytes))
        return bytes;
    buffer.clear();
    for (const char byte : bytes) {
        const char32_t number = static_cast<unsigned char>(byte);
        text::appendCharacter(buffer, isSpecial(number) ? specials[number - firstSpecial] : number);
    }
    return buffer;
}

void appendEncoded(std::string& bytes, std::string_view text, Fallback fallback)
{
    if (isAscii(text)) {
        bytes += text;
        return;
    }
    while (!text.empty()) {
        const char32_t character = text::takeCharacter(text);
        // A character numbered 0x80 to 0x9F must be looked up: U+0081 is in the table and keeps
        // its byte, but U+0085 isn't, as that byte means "…". It gets the fallback, as does Ω,
        // written "&#937;" or "?".
        if (character <= 0xFF && !isSpecial(character))
            bytes += static_cast<char>(character);
        else if (const std::size_t index = specials.find(character); index != std::u32string_view::npos)
            bytes += static_cast<char>(firstSpecial + index);
        else if (fallback == Fallback::HtmlEntity)
            bytes += "&#" + std::to_string(character) + ";";
        else
            bytes += '?';
    }
}

} // namespace torvane::cp1252
