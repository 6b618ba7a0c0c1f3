/*
 * Copies the stored lines to a text file in their original order, each with its number in front.
 */
#include "app/import/numbered_copy.h"

#include "platform/error.h"
#include "platform/text/text_output.h"

namespace torvane {

std::string writeNumberedCopy(db::Database& base, const std::filesystem::path& file)
{
    constexpr std::size_t digits = 6;
    db::Statement lines = base.query("SELECT ligne, contient FROM lignes ORDER BY line_id");
    // Checked before the output is opened, so an empty import touches no file. It also fetches the
    // first row, hence the do loop.
    if (!lines.next())
        throw Error(Error::NoRecord, "Le fichier analysé ne contient aucune ligne.");

    text::TextOutput copy(file, text::TextOutput::Mode::AllOrNothing);
    std::string number;
    do {
        number = lines.text(0);
        // 42 becomes "000042", while 1234567 keeps its seven digits.
        if (number.size() < digits)
            number.insert(0, digits - number.size(), '0');
        copy.printLine(number, lines.text(1));
    } while (lines.next());
    copy.close();
    return number;
}

} // namespace torvane
