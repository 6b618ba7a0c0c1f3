/*
 * Writes a GEDCOM text to a scratch file, imports it at once, and reads the log back without its
 * first line and headings.
 */
#include "import/imported.h"

#include <sstream>

namespace torvane::test {

Imported::Imported(std::string_view gedcom)
{
    writeBytes(files.gedcom, fileBytes(gedcom));
    outcome = runImport(files, base, observer);
}

Texts Imported::messages() const
{
    std::istringstream log(readText(files.chemin_log));
    Texts lines;
    std::string line;
    std::getline(log, line);
    while (std::getline(log, line)) {
        // The length test comes first, so index 16 is within the line.
        const bool isHeading = line.size() > 28 && line[2] == '/' && line[16] == ':';
        if (isHeading)
            lines.pop_back(); // the empty line above it
        else
            lines.push_back(line);
    }
    return lines;
}

} // namespace torvane::test
