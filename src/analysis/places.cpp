/*
 * Fills lieutb with one row for each distinct place named on the PLAC lines of Ana. A single query
 * groups, sorts and counts the places, and storePlace() writes each one both whole and split at
 * its commas into six levels. Texts that are too long are logged and cut, not refused.
 */
#include "analysis/analysers.h"

#include "platform/db/row_writer.h"
#include "platform/text/utf8.h"

#include <array>

namespace torvane {
namespace {

constexpr std::array<std::string_view, 6> levelFields = {"niv1", "niv2", "niv3", "niv4", "niv5", "niv6"};

// The events keep this much of a place, and must find it again in lieutb.
constexpr std::size_t longestPlace = 240;

// With min(), SQLite takes `tagval` from the group's first line in the file.
constexpr std::string_view distinctPlaces = R"(
    SELECT tagval, min(line_id), count(*) OVER () FROM Ana WHERE tag = "PLAC" AND tagval <> ""
    GROUP BY tagval ORDER BY tagval)";

/// The first five parts between commas, then all the rest.
std::array<std::string_view, 6> decoupe_lieu(std::string_view place)
{
    // Parts that the place does not reach stay empty, and their fields are set to empty text.
    std::array<std::string_view, 6> parts;
    for (std::string_view& part : parts) {
        // The last part looks for no comma and takes what is left: "a,b,c,d,e,f,g" gives a to e
        // and then "f,g". A place with fewer commas ends the loop early, so "a, b" fills two
        // parts.
        const std::size_t comma = &part == &parts.back() ? std::string_view::npos : place.find(',');
        part = text::trimmed(place.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        place.remove_prefix(comma + 1);
    }
    return parts;
}

void storePlace(db::RowWriter& lieutb, AnalysisLog& log, std::string_view place)
{
    lieutb.begin();
    if (text::longerThan(place, longestPlace))
        log.print("ERREUR ligne " + std::string(place) + " dépasse 240 caractères");
    lieutb.set("plac", text::left(place, longestPlace));

    // The levels come from the full place, not from the text cut for plac, so a part beyond the
    // first 240 characters is still stored.
    const auto parts = decoupe_lieu(place);
    for (std::size_t level = 0; level < parts.size(); ++level) {
        const std::size_t size = lieutb.sizeOf(levelFields[level]);
        if (text::longerThan(parts[level], size)) {
            log.print("ERREUR niveau " + std::to_string(level + 1) + "  dépasse " + std::to_string(size) +
                      " caractères dans : " + std::string(place));
        }
        lieutb.set(levelFields[level], text::left(parts[level], size));
    }
    lieutb.store();
}

} // namespace

void traite_lieux(const ImportContext& context)
{
    context.log.section("ENREGISTREMENT DES LIEUX");
    context.progress.beginStage("examen lieux");

    db::RowWriter lieutb(context.base, "lieutb");
    db::Statement places = context.base.query(distinctPlaces);
    std::int64_t count = 0;
    while (places.next()) {
        storePlace(lieutb, context.log, places.text(0));
        // Column 2 counts the groups, not the lines, and is the same on each row, so the last
        // place brings the progress to 100.
        context.progress.advance(++count, places.number(2));
    }
    lieutb.finish();
    if (count > 0)
        context.progress.count(Tally::Places, count);
}

} // namespace torvane
