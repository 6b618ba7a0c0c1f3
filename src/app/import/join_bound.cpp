#include "app/import/stages.h"

#include "platform/error.h"

namespace torvane {
namespace {

// The work that one statement may do, in the units of Database::limitWork().
constexpr std::int64_t workForAnyFile = 100'000'000;
constexpr std::int64_t workPerCharacter = 64;

constexpr std::string_view fileSize = "SELECT sum(length(contient) + 2) FROM lignes";

// With min(), SQLite takes `xref` from the group's first line in the file.
constexpr std::string_view mostRepeated = R"(
    SELECT xref, count(*), min(line_id) FROM Ana WHERE level = 0 AND tagco IN ("INDI", "FAM")
    GROUP BY xref ORDER BY count(*) DESC, min(line_id) LIMIT 1)";

// Pairs cost a fixed multiple of a sound file's work, so a tree that was merged with itself needs no limit.
bool hasMoreThanPairs(db::Database& base, const std::string& table)
{
    return base
        .query("SELECT xref FROM " + table + " WHERE xref Is Not Null GROUP BY xref HAVING count(*) > 2")
        .next();
}

Error refusal(db::Database& base)
{
    db::Statement worst = base.query(mostRepeated);
    worst.next();
    const std::string xref(worst.text(0));
    return {Error::RepeatedXref,
            "Trop d'enregistrements portent la même référence : " + std::string(worst.text(1)) +
                (xref.empty() ? " n'en ont aucune" : " portent " + xref) +
                ". Veuillez corriger le fichier pour que chaque personne et chaque famille ait la sienne."};
}

} // namespace

void boundJoins(db::Database& base)
{
    if (!hasMoreThanPairs(base, "inditb") && !hasMoreThanPairs(base, "famtb"))
        return;
    db::Statement size = base.query(fileSize);
    size.next();
    base.limitWork(workForAnyFile + workPerCharacter * size.number(0), refusal(base));
}

} // namespace torvane
