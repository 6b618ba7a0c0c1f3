/*
 * Compares, folds and matches UTF-8 texts without regard to case. compare() skips the common
 * beginning, ranks the rest by base letters, and lets accents decide only when those are equal.
 * takeFolded() is the common step that takes one character off a text and lowers its case, so
 * sorting, folding and pattern matching agree on what counts as the same letter.
 */
#include "platform/text/general_order.h"

#include "platform/text/utf8.h"

#include <algorithm>

namespace torvane::text {
namespace {

constexpr char32_t lowerCase(char32_t character)
{
    if (character < 0x80)
        return character >= U'A' && character <= U'Z' ? character + 0x20 : character;
    switch (character) {
    case U'Œ': return U'œ';
    case U'Š': return U'š';
    case U'Ž': return U'ž';
    case U'Ÿ': return U'ÿ';
    // The multiplication sign lies between À and Þ but has no lower case; adding 0x20 would turn
    // it into a division sign.
    case U'×': return character;
    default: return character >= U'À' && character <= U'Þ' ? character + 0x20 : character;
    }
}

// The text must not be empty, as its first byte is read at once.
char32_t takeFolded(std::string_view& text)
{
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x80)
        return lowerCase(takeCharacter(text));
    text.remove_prefix(1);
    return lowerCase(byte);
}

/// The plain letters under which a lower-case character is filed; empty when it is filed under itself.
std::string_view baseLetters(char32_t character)
{
    // Indexed from à: é is 0xE9 - 0xE0 = 9, which gives "e". The empty item is the division sign,
    // filed under itself.
    constexpr std::string_view latin1[] = {"a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e", "e",
                                           "e", "i", "i", "i", "i", "d", "n",  "o", "o",  "o", "o",
                                           "o", "",  "o", "u", "u", "u", "u",  "y", "th", "y"};
    switch (character) {
    case U'ß': return "ss";
    case U'œ': return "oe";
    case U'š': return "s";
    case U'ž': return "z";
    case U'ƒ': return "f";
    default: return character >= U'à' && character <= U'ÿ' ? latin1[character - U'à'] : "";
    }
}

/// The rank of a lower-case character without accent. Zero is left for the end of a text.
constexpr char32_t weight(char32_t plain)
{
    // Lies above the last Unicode character, 0x10FFFF, so a sign can't reach the digits and
    // letters. The 1 added to a sign keeps even character zero apart from the end of a text.
    constexpr char32_t afterAllSigns = 0x200000;
    const bool isSign = !(plain >= U'a' && plain <= U'z') && !(plain >= U'0' && plain <= U'9');
    return isSign ? plain + 1 : plain + afterAllSigns;
}

/// Reads a text as the weights of its base letters.
class Weights {
public:
    explicit Weights(std::string_view text) : text_(text) {}

    char32_t next()
    {
        if (pending_.empty()) {
            if (text_.empty())
                return 0;
            const char32_t character = takeFolded(text_);
            // "œ" leaves "oe" pending, so it yields the weight of "o" now and that of "e" on the
            // next call.
            if (character >= 0x80)
                pending_ = baseLetters(character);
            if (pending_.empty())
                return weight(character);
        }
        return weight(takeFolded(pending_));
    }

private:
    std::string_view text_;
    std::string_view pending_;
};

int compareBaseLetters(Weights a, Weights b)
{
    for (;;) {
        const char32_t first = a.next();
        const char32_t second = b.next();
        if (first != second)
            return first < second ? -1 : 1;
        if (first == 0)
            return 0;
    }
}

// Called on texts whose base letters are equal. "cote" comes before "côte" because "o" has a lower
// number than "ô", and the first difference decides.
int compareAccents(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        const char32_t first = takeFolded(a);
        const char32_t second = takeFolded(b);
        if (first != second)
            return first < second ? -1 : 1;
    }
    return 0;
}

} // namespace

int compare(std::string_view a, std::string_view b)
{
    // Joins and sorts mostly compare texts that begin alike, and the bytes they share decide nothing.
    std::size_t shared = std::ranges::mismatch(a, b).in1 - a.begin();
    // One text is the beginning of the other, or they are identical: "Ann" against "Anna" gives 0
    // - 1, so the shorter comes first.
    if (shared == a.size() || shared == b.size())
        return static_cast<int>(a.size() > shared) - static_cast<int>(b.size() > shared);
    // "é" and "è" share their first byte in UTF-8. Stepping back to the start of the character
    // keeps the decoding from beginning in its middle.
    while (shared > 0 && !startsCharacter(a[shared]))
        --shared;
    a.remove_prefix(shared);
    b.remove_prefix(shared);

    const int order = compareBaseLetters(Weights(a), Weights(b));
    return order != 0 ? order : compareAccents(a, b);
}

std::string folded(std::string_view text)
{
    std::string result;
    while (!text.empty())
        appendCharacter(result, takeFolded(text));
    return result;
}

bool matches(std::string_view text, std::string_view pattern)
{
    // On a mismatch, the last star takes one more character and the match resumes after it.
    bool starSeen = false;
    std::string_view textAtStar;
    std::string_view patternAtStar;
    while (!text.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            if (pattern.empty())
                return true;
            starSeen = true;
            textAtStar = text;
            patternAtStar = pattern;
        } else if (pattern.empty() || takeFolded(text) != takeFolded(pattern)) {
            if (!starSeen)
                return false;
            // With "*b" against "abcb", the star first takes "a". The "b" then fits, but text is
            // left over, so the star goes on to take "b" and "c" until the last "b" ends both.
            takeCharacter(textAtStar);
            text = textAtStar;
            pattern = patternAtStar;
        }
    }
    // Stars left over can stand for nothing, so an empty text fits "*".
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

} // namespace torvane::text
