/*
 * Lists the links from a person to another person or to a family, with the kind of relation and a
 * note. One column serves both kinds of target, and the query decides for each row which names to
 * put there. The definition also covers the .htm report and the controls, and ReportView is built
 * from it alone.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> lien(const ViewContext& context)
{
    // lientb.asso may hold the xref of a person or of a family, so it is joined to both. When
    // inditb_2 matches, lien is that person's surname and given names; otherwise it is the couple
    // from famtb, husband first, as in "surn givn X surn givn". The linking person is a third
    // join, inditb_3. The left joins keep a link whose target is not found. Of the five columns,
    // type has width 0 and so takes no room.
    const ViewDefinition definition{
        .form = {"lien", "liens entre personnes", 8970, 5941},
        .query = R"(
            SELECT [inditb_3].[surn] & " " & [inditb_3].[givn] AS personne, lientb.type, lientb.rela AS relation,
                   IIf([lientb].[asso]=[inditb_2].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],
                       [inditb].[surn] & " " & [inditb].[givn] & " X " &
                       [inditb_1].[surn] & " " & [inditb_1].[givn]) AS lien,
                   lientb.note
            FROM ((lientb LEFT JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                                     LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
                   ON lientb.asso = famtb.xref)
                 LEFT JOIN inditb AS inditb_3 ON lientb.xref = inditb_3.xref)
                 LEFT JOIN inditb AS inditb_2 ON lientb.asso = inditb_2.xref;)",
        .widths = {2500, 0, 1200, 2500, 3000},
        .initialSort = Comparison::Generic,
        .sort = ToggleSort{},
        .title = countBetween("Liste de ", "  liens entre personnes"),
        .report = {.fileName = "liens entre personnes.htm",
                   .whenEmpty = "Il n'y a pas de liens enregistrés.",
                   .title = "détail des liens",
                   .heading = countBetween("Liste de  ", " liens"),
                   .keepsLastPathShown = true},
        .layout = {.title = {"Text2", {255, 240, 8715, 375}},
                   .grid = {{48, 720, 8652, 3432}},
                   .TextNote = {{120, 4320, 4548, 1416}},
                   .Label2 = {{4920, 4320, 3684, 276}},
                   .Text7 = {{4920, 4884, 3255, 288}},
                   .ProgressBar1 = {{4908, 5172, 1572, 153}},
                   .save = {{"Cmdprint", "enregistrer tableau", {4896, 5325, 1575, 375}}},
                   .Comenu = {{6552, 5325, 735, 375}},
                   .CmdFermer = {7416, 5325, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
