/*
 * Describes the view that lists family events with the names of both spouses, and leaves all its
 * behaviour to ReportView. The joins start from the events, so an event stays in the list even if
 * its family or a spouse isn't found. The report has no countQuery, so the title and the saved
 * page count the grid's rows.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> fameven(const ViewContext& context)
{
    // The widths and the sort's column numbers follow the SELECT list, counted from 0. The date is
    // column 7 and its sort key datetri column 6, which is read but hidden by its width of 0. A
    // field added before them shifts all of these.
    const ViewDefinition definition{
        .form = {"fameven", "Evénements familiaux", 11648, 6747},
        .query = R"(
            SELECT famtb.xref, [inditb].[surn] & " " & [inditb].[givn] AS Epoux,
                   [inditb_1].[surn] & " " & [inditb_1].[givn] AS Epouse, tag, fameven.dscr as événement,
                   fameven.cert, [datetri], [date] as [date événement], fameven.plac as lieu, fameven.note
            FROM fameven LEFT JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                                    LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
                 ON fameven.xref = famtb.xref;)",
        .widths = {800, 1800, 1800, 0, 1500, 0, 0, 1400, 2000, 2000},
        .initialSort = Comparison::Text,
        .sort = ArrowSort{.dateColumn = 7, .dateKeyColumn = 6},
        .title = countBetween("détail de  ", " événements familiaux"),
        .report = {.fileName = "événements familiaux.htm",
                   .whenEmpty = "Il n'y a pas d'événements enregistrés.",
                   .title = "événements familiaux",
                   .heading = countBetween("détail des ", " événements familiaux")},
        .layout = {.title = {"Text2", {0, 240, 9975, 375}},
                   .grid = {{50, 735, 11130, 4365}},
                   .TextNote = {{351, 5265, 6097, 1284}},
                   .Label2 = {{6708, 5184, 4572, 264}},
                   .Text7 = {{7080, 5760, 3975, 264}},
                   .ProgressBar1 = {{7072, 6058, 2028, 156}},
                   .save = {{"Cmdprint", "enregistrer tableau", {7059, 6214, 2055, 375}}},
                   .Comenu = {{9334, 6214, 735, 375}},
                   .CmdFermer = {10296, 6214, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
