/*
 * Lists the references to media, taken whole from objetb, and offers them as an .htm report.
 * Sorting is by ArrowSort without a date column, and columns can be dragged. The definition is all
 * that ReportView receives here.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> objelist(const ViewContext& context)
{
    // The query names no columns, so the seven widths rely on the column order of objetb: a column
    // added there needs a width at the same position. There is no ORDER BY and no initialSort, so
    // the first order of the rows is left to the database.
    const ViewDefinition definition{
        .form = {"objelist", "medias", 11154, 6032, look::systemFace},
        .query = "SELECT objetb.* FROM objetb;",
        .widths = {1600, 1200, 1000, 1500, 2600, 600, 3600},
        .sort = ArrowSort{},
        .allowsColumnDrag = true,
        .title = countBetween("", " références à medias"),
        .report = {.fileName = "media citations.htm",
                   .whenEmpty = "Il n'y a pas de références à medias.",
                   .title = "Citations des media",
                   .heading = countBetween("", " références à medias")},
        .layout = {.title = {"Text2", {120, 240, 7815, 375}},
                   .grid = {{117, 702, 10881, 3406}},
                   .TextNote = {{351, 4329, 5395, 1417}},
                   .Label2 = {{6682, 4225, 4004, 260}},
                   .Label1 = {{6669, 4485, 4004, 260}},
                   .Text7 = {{6409, 4914, 4470, 247}},
                   .ProgressBar1 = {{6422, 5291, 2028, 156}},
                   .save = {{"CmdPrint", "enregistrer tableau", {6422, 5460, 2055, 375}}},
                   .Comenu = {{8697, 5460, 1215, 375}},
                   .CmdFermer = {10140, 5460, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
