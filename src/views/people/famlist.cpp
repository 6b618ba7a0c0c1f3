/*
 * Lists the families with the names of both spouses in a grid whose content can be saved as an
 * .htm report. One ViewDefinition carries the query, the column widths, the sorting, the report
 * texts and the places of the controls, and a ReportView is built from it. The button to FamDoub
 * is added before the view passes to the caller, who owns it.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> famlist(const ViewContext& context)
{
    // inditb is joined twice, under its own name through idm for the husband and as inditb_1
    // through idf for the wife. The left joins keep a family that lacks a spouse, with no names on
    // that side. The six widths go with the six selected columns by position.
    const ViewDefinition definition{
        .form = {"famlist", "familles", 11674, 6292},
        .query = R"(
            SELECT famtb.xref as référence, inditb.surn as [nom époux], inditb.givn as [prénoms époux],
                   inditb_1.surn as [nom épouse], inditb_1.givn as [prénoms épouse], famtb.note
            FROM (famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                 LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref
            ORDER BY inditb.surn, inditb.givn;)",
        .widths = {950, 1950, 1950, 1950, 1950, 2800},
        .sort = ToggleSort{.genericHeaders = {"référence"}},
        .allowsColumnDrag = true,
        .title = countBetween("liste de ", "  familles"),
        .report = {.fileName = "liste familles.htm",
                   .whenEmpty = "Il n'y a pas de familles enregistrées.",
                   .title = "liste des familles",
                   .heading = countBetween("composition de  ", "  familles")},
        .layout = {.title = {"Text2", {0, 240, 9975, 375}},
                   .grid = {{65, 1040, 11297, 3419}},
                   .TextNote = {{120, 4560, 6696, 949}},
                   .Label2 = {{1200, 5640, 4200, 252}},
                   .Label1 = {{1236, 5940, 4200, 252}},
                   .Text7 = {{7320, 5040, 3975, 288}},
                   .ProgressBar1 = {{7356, 5532, 2028, 156}},
                   .save = {{"Cmdprint", "enregistrer état", {7320, 5715, 2055, 375}}},
                   .Comenu = {{9600, 5715, 735, 375}},
                   .CmdFermer = {10560, 5715, 735, 375}},
    };
    auto view = std::make_unique<ReportView>(context, definition);
    view->addViewButton({"Cmdfamdoub", "doublons", {9960, 4560, 1215, 375}}, FamDoub);
    return view;
}

} // namespace torvane::views
