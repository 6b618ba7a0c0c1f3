/*
 * Lists the records still to be looked up, taken whole from acterecher, with a report in .htm
 * form. The columns come from the table itself, so the definition relies on the order in which
 * acterecher declares them. ReportView is built from that definition.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> actes(const ViewContext& context)
{
    // With SELECT *, the twelve widths and the two numbers in ArrowSort refer to the table's own
    // column order, and adding or moving a column in acterecher shifts them. Counting from 0,
    // column 7 is the date and column 8 its key, which has width 0 and takes no room.
    const ViewDefinition definition{
        .form = {"actes", "Actes à rechercher - modèle VESPIRA", 10582, 6045},
        .query = "SELECT * FROM acterecher;",
        .widths = {1000, 700, 700, 700, 700, 700, 1000, 1000, 0, 1600, 1600, 1600},
        .sort = ArrowSort{.dateColumn = 7, .dateKeyColumn = 8},
        .allowsColumnDrag = true,
        .title = countBetween("", "  actes à rechercher"),
        .report = {.fileName = "actes à rechercher.htm",
                   .title = "Actes à rechercher",
                   .heading = countBetween("", " Actes à rechercher")},
        .layout = {.title = {"Text2", {120, 240, 7815, 375}},
                   .grid = {{117, 702, 10400, 3523}},
                   .TextNote = {{351, 4446, 5395, 1417}},
                   .Label2 = {{6448, 4342, 4004, 260}},
                   .Label1 = {{6435, 4602, 4004, 260}},
                   .Text7 = {{6084, 5031, 4470, 260}},
                   .ProgressBar1 = {{6071, 5408, 2028, 156}},
                   .save = {{"CmdPrint", "enregistrer tableau", {6071, 5577, 2055, 375}}},
                   .Comenu = {{8346, 5577, 1215, 375}},
                   .CmdFermer = {9789, 5577, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
