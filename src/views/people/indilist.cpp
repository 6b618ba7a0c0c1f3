/*
 * Lists the persons with their names, parents, notes and user numbers, and offers the list as an
 * .htm report. The definition describes the grid and the report, and a ReportView is built from
 * it. Opening the view also changes the database, since a table is dropped first. A button leads
 * on to the search for duplicate persons.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> indilist(const ViewContext& context)
{
    // Parents are found in two steps: famc gives the family, then idm and idf give the father as
    // inditb_1 and the mother as inditb_2. For a person without a known family the comparison in
    // IIf is not true, so père and mère are empty text. The twelve widths follow the select list
    // by position, and genericHeaders must keep the same spelling as the alias référence.
    const ViewDefinition definition{
        .form = {"indilist", "personnes", 11180, 6305},
        .query = R"(
            SELECT inditb.xref as référence, inditb.sexe, inditb.NPFX, inditb.SPFX, inditb.surn as nom,
                   inditb.givn as prénoms, inditb.NSFX, inditb.nick as surnom,
                   IIf([inditb].[famc]=[famtb].[xref],[inditb_1].[surn] & " " & [inditb_1].[givn],"") as père,
                   IIf([inditb].[famc]=[famtb].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],"") as mère,
                   inditb.note, inditb.refn as [N° util]
            FROM (((inditb left JOIN famtb ON inditb.famc = famtb.xref)
                 left JOIN inditb AS inditb_1 ON famtb.idm = inditb_1.xref)
                 left JOIN inditb AS inditb_2 ON famtb.idf = inditb_2.xref);)",
        .widths = {600, 300, 600, 600, 1400, 1400, 600, 600, 1600, 1600, 1600, 600},
        .initialSort = Comparison::Text,
        .sort = ToggleSort{.genericHeaders = {"référence"}},
        .allowsColumnDrag = true,
        .title = countBetween("liste de ", "  personnes"),
        .report = {.fileName = "liste personnes.htm",
                   // The grid repeats a person whose parents' xrefs stand twice in the file.
                   .countQuery = "SELECT * FROM inditb",
                   .whenEmpty = "Il n'y a pas de patronymes enregistrés.",
                   .title = "détail des noms",
                   .heading = countBetween("liste de ", " personnes ")},
        .layout = {.title = {"Text2", {0, 240, 11040, 375}},
                   .grid = {{48, 768, 10956, 3912}},
                   .TextNote = {{117, 4800, 6799, 949}},
                   .Label2 = {{360, 5772, 4572, 264}},
                   .Label1 = {{360, 6036, 4572, 264}},
                   .Text7 = {{7128, 5400, 3936, 299}},
                   .ProgressBar1 = {{7116, 5712, 2028, 156}},
                   .save = {{"CmdPrint", "enregistrer tableau", {7095, 5880, 2055, 375}}},
                   .Comenu = {{9360, 5880, 735, 375}},
                   .CmdFermer = {10320, 5880, 735, 375}},
    };
    // The query above does not read indipatro. The drop happens each time this function runs, so
    // code that needs the table afterwards has to create it again.
    context.host.database().dropTable("indipatro");
    auto view = std::make_unique<ReportView>(context, definition);
    // indidoub is passed as a function and not called here, so building this list does not build
    // the search.
    view->addViewButton({"Comindidoub", "doublons", {9840, 4920, 1215, 375}}, indidoub);
    return view;
}

} // namespace torvane::views
