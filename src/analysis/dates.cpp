/*
 * Gives the current date as text and turns GEDCOM dates into sort keys. convdate() strips a Julian
 * escape, cuts a range down to its first date and hands the rest to keyOfSingleDate(), which reads
 * it in at most four steps.
 */
#include "analysis/dates.h"

#include "platform/text/general_order.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>

namespace torvane {
namespace {

constexpr std::array<std::string_view, 12> months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> qualifiers = {"ABT", "BEF", "AFT", "EST", "CAL", "FROM", "BET"};

struct Range {
    std::string_view opening;
    std::string_view closing;
};
constexpr Range ranges[] = {{"bet ", "and "}, {"from ", "to "}};
constexpr std::string_view julianEscape = "@#djulian@ ";

constexpr std::size_t npos = std::string_view::npos;

// Adds one zero at most: "5" becomes "05" and "987" becomes "0987". An empty year thus gives "0",
// not four zeros.
std::string zeroPadded(std::string_view digits, std::size_t size)
{
    return (text::length(digits) < size ? "0" : "") + std::string(digits);
}

// Reads an optional qualifier, then day, month and year: "ABT 12 MAR 1850" gives "18500312". The
// fourth step takes all the text that is left, so in "ABT 12 MAR 1850 (?)" the year is longer than
// four characters and the key is empty.
std::string keyOfSingleDate(std::string_view date)
{
    constexpr int lastWord = 4;
    std::string_view year;
    std::string_view day = "00";
    std::ptrdiff_t month = 0;
    for (int position = 1; position <= lastWord; ++position) {
        const std::string_view word = position < lastWord ? date.substr(0, date.find(' ')) : date;
        if (word.empty())
            break;
        date.remove_prefix(std::min(word.size() + 1, date.size()));

        if (text::isDigit(word.front())) {
            if (text::longerThan(word, 2))
                year = text::trimmed(word);
            else if (position < lastWord)
                day = word;
        } else if (const auto name = std::ranges::find(months, word);
                   name != months.end() && position < lastWord) {
            month = name - months.begin() + 1;
        } else if (position > 1 || std::ranges::count(qualifiers, word) == 0) {
            return "";
        }
    }
    if (text::longerThan(year, 4))
        return "";
    return zeroPadded(year, 4) + zeroPadded(std::to_string(month), 2) + zeroPadded(day, 2);
}

} // namespace

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    // localtime() returns a pointer to a shared buffer, so the value is copied out.
    return *std::localtime(&now);
}

std::string formatted(const std::tm& time, const char* format)
{
    // strftime returns 0 when the text doesn't fit, which yields an empty string.
    std::array<char, 32> buffer{};
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), format, &time)};
}

std::string date_du_jour(const std::tm& today)
{
    return formatted(today, "%d ") + std::string(months.at(today.tm_mon)) + formatted(today, " %Y");
}

std::string convdate(std::string_view date)
{
    // Keywords are found in any case. Folding moves no byte, so positions hold in both texts.
    const std::string folded = text::folded(date);
    std::string_view searched = folded;
    // Cuts both texts alike, so that a position found in one still holds in the other.
    const auto keep = [&](std::size_t from, std::size_t size) {
        date = date.substr(from, size);
        searched = searched.substr(from, size);
    };

    if (searched.find(julianEscape) != npos)
        keep(text::left(date, julianEscape.size()).size(), npos);
    for (const Range& range : ranges) {
        const std::size_t opening = searched.find(range.opening);
        if (opening == npos)
            continue;
        const std::size_t closing = searched.find(range.closing);
        if (closing == npos)
            return "";
        // With the closing word ahead of the opening one, the result is the key of an empty date,
        // "00000", not an empty key.
        if (closing < opening)
            return keyOfSingleDate("");
        // "BET 1850 AND 1860" is cut before "AND", then "BET" is skipped as a qualifier, which
        // gives "18500000".
        keep(opening, text::chopped(date.substr(opening, closing - opening), 1).size());
    }
    return keyOfSingleDate(date);
}

} // namespace torvane
