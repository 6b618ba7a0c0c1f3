/*
 * Lists the events of persons, one row for each match between indieven and inditb, and offers the
 * table as an .htm report. The definition is plain data, with eleven columns and eleven widths
 * matched by position, and ReportView is built from it without further additions.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> indieven(const ViewContext& context)
{
    // Counting from 0, column 7 is datetri and column 8 the event's date, and ArrowSort is given
    // them as key and date. Inserting a column before them means moving both numbers and the
    // widths. The widths of 0 keep tag, cert and datetri in the rows without giving them room. The
    // inner join leaves out an event whose xref matches no person.
    const ViewDefinition definition{
        .form = {"indieven", "Evénements des personnes", 11869, 7059},
        .query = R"(
            SELECT inditb.xref as référence, inditb.surn as Nom, inditb.givn as Prénoms, indieven.tag,
                   indieven.dscr as désignation, indieven.attr, indieven.cert, [datetri],
                   [date] as [date événement], indieven.plac as lieu, indieven.note
            FROM indieven INNER JOIN inditb ON indieven.xref = inditb.xref;)",
        .widths = {800, 1400, 1400, 0, 1400, 1400, 0, 0, 1000, 2000, 2000},
        .initialSort = Comparison::Text,
        .sort = ArrowSort{.dateColumn = 8, .dateKeyColumn = 7},
        .title = countBetween("détail de ", " événements personnels"),
        .report = {.fileName = "événements personnels.htm",
                   .whenEmpty = "Il n'y a pas d'événements enregistrés.",
                   .title = "événements personnels",
                   .heading = countBetween("détail des  ", "  événements personnels")},
        .layout = {.title = {"Text2", {0, 240, 9975, 375}},
                   .grid = {{72, 732, 11736, 4728}},
                   .TextNote = {{117, 5760, 7092, 1212}},
                   .Label2 = {{7209, 5520, 4572, 264}},
                   .Text7 = {{7680, 6120, 3975, 288}},
                   .ProgressBar1 = {{7668, 6408, 2028, 156}},
                   .save = {{"Cmdprint", "enregistrer tableau", {7644, 6576, 2055, 375}}},
                   .Comenu = {{9912, 6576, 735, 375}},
                   .CmdFermer = {10884, 6576, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
