/*
 * Describes three HTML pages about sources as Report values, each with a file name, a message for
 * the empty case, headings and a function for the table. Two of them pass a query and a list of
 * columns to queryTable. The third writes its own rows: citationsGroupedBySource walks one sorted
 * result and gathers the citations of a source into a single cell, calling writeCitation for each.
 */
#include "views/sources/source_reports.h"

namespace torvane::views {
namespace {

constexpr const char* noSources = "Il n'y a pas de sources enregistrées.";

// Citations of a source that the file lacks have no xref here, and so come first, as one group.
constexpr const char* citationsBySource = R"(
    SELECT sourtb.scexref, sourcit.stru,
           IIf([ptr]=[inditb_2].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],
               [inditb].[surn] & " " & [inditb].[givn] & " X " & [inditb_1].[surn] & " " & [inditb_1].[givn])
           AS cite, inditb_2.sexe
    FROM ((((sourcit LEFT JOIN sourtb ON sourcit.sour = sourtb.scexref)
         LEFT JOIN famtb ON sourcit.ptr = famtb.xref)
         LEFT JOIN inditb ON famtb.idm = inditb.xref)
         LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
         LEFT JOIN inditb AS inditb_2 ON sourcit.ptr = inditb_2.xref
    ORDER BY sourtb.scexref,
             IIf([ptr]=[inditb_2].[xref],[inditb_2].[name],[inditb].[name] & " X " & [inditb_1].[name]);)";

// Reads the row on which the statement stands and does not move it. A citation with BIRT in column
// 1 starts with "( BIRT )".
void writeCitation(Page& page, const db::Statement& citation, bool isFirstOfSource)
{
    page.markup(isFirstOfSource ? R"(<font color="#00aa00">( )" : R"(<font color="#00aa00"> ( )");
    // The first citation gets the filler whenever its text is empty, a later one just when the
    // column is null.
    if (isFirstOfSource ? citation.text(1).empty() : citation.isNull(1))
        page.markup("&nbsp;");
    page.data(citation.text(1)).markup(" )&nbsp; </font>");

    const std::string_view name = citation.text(2);
    const std::string_view sex = citation.text(3);
    // The pointer of a family matches no person in inditb_2, so a couple has no sex here and its
    // names keep the default colour.
    if (sex == "M")
        page.markup(R"(<font color="#0000FF">)").data(name).markup("</font>");
    else if (sex == "F")
        page.markup(R"(<font color="#FF0000">)").data(name).markup("</font>");
    else
        page.data(name);
}

void citationsGroupedBySource(Page& page, const PageSource& source)
{
    page.titleRow({"<td><big><big>source </big></big></td>",
                   R"(<td><p align="center"><big><big>citations</big></big></td>)"});

    db::SavedQuery refcitqdf(source.base, "refcitqdf", citationsBySource);
    db::Statement jeu_sources = refcitqdf.open();
    // No next() in this header: the inner loop stops on the first row of the following source,
    // which still has to be written. Rows @S1@, @S1@, @S2@ give two table rows, with two citations
    // and one. This relies on the query's sort by scexref.
    for (bool hasRow = jeu_sources.next(); hasRow;) {
        // A copy, because it is compared again after next() has moved the statement on.
        const std::string xref(jeu_sources.text(0));
        page.line("<tr>");
        page.cell({.whenEmpty = ""}, xref);
        page.markup(topCell.opening);
        // hasRow is tested first, so that no column is read once the rows have run out.
        for (bool isFirst = true; hasRow && jeu_sources.text(0) == xref; isFirst = false) {
            if (!isFirst)
                page.line("<br>");
            writeCitation(page, jeu_sources, isFirst);
            // Called per citation, not per table row, to agree with souperhtm, whose count query
            // has one row per citation.
            source.rowWritten();
            hasRow = jeu_sources.next();
        }
        page.line("</td>");
        page.line("</tr>");
    }
}

} // namespace

Report soulisthtm()
{
    const auto title = [](const std::string& text) {
        return R"(<td align="center"><big>)" + text + "</big></td>";
    };
    // The numbers are positions in the SELECT, from SceXref at 0 to SceText at 6; a field inserted
    // there shifts those after it.
    return {
        .fileName = "VSP sources séparées.htm",
        .countQuery = "SELECT * FROM sourtb",
        .whenEmpty = noSources,
        .title = "détail des sources",
        .heading = countBetween("détail des ", " sources"),
        .table = queryTable(
            "SELECT SceXref, SceTitl, SceAbbr, SceRepo, SceCaln, SceMedi, SceText FROM sourtb ORDER BY SceXref",
            {{title("Référence"), 0, {.whenEmpty = ""}},
             {title("DOCUMENT"), 1, topCell},
             {title("NOM/NUM"), 2, topCell},
             {title("ORIGINE"), 3, topCell},
             {title("COTE"), 4, topCell},
             {title("NATURE"), 5, topCell},
             {title("TEXTE"), 6, {.isMemo = true, .whenEmpty = R"(<td valign="top">&nbsp;</td>)"}}}),
    };
}

// Looks at the database while it builds the report, to tell two empty cases apart: with no sources
// it counts sourtb and says so, with sources but no citations it counts the citations and gives
// the other message.
Report souperhtm(db::Database& base)
{
    const bool hasSources = base.countTable("sourtb") > 0;
    return {
        .fileName = "VSP sources personnes.htm",
        .countQuery = hasSources ? citationsBySource : "SELECT * FROM sourtb",
        .whenEmpty = hasSources ? " Il n'y a pas de citation !" : "Il n'y a pas de sources séparées.",
        .title = "citation des sources",
        .heading = countBetween("", "  événements cités"),
        .table = citationsGroupedBySource,
    };
}

// citedEventsQuery keeps uncited sources, so it is empty only when sourtb is, and noSources fits.
// It reads citssVSP, which the definition of the sources view fills.
Report souevenhtm()
{
    return {
        .fileName = "VSP sources événements.htm",
        .whenEmpty = noSources,
        .title = "sour séparées",
        .heading = countBetween("", " citations de personnes"),
        .table = queryTable(citedEventsQuery, {{"<td><big>source</big></td>", 0, topCell},
                                               {"<td><big>concerne</big></td>", 1, topCell},
                                               {"<td><big>personne/famille</big></td>", 2, topCell},
                                               {"<td><big>remarque</big></td>", 3, topCell}}),
    };
}

} // namespace torvane::views
