/*
 * Lists where places are cited, with the six levels of the place and the person or family
 * concerned. The table citli is first made from the citations, then extended with a second row for
 * families, and the grid reads it whole. Place levels come from lieutb, matched on the place text.
 * A button opens the list of places, which has a button back to this view.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {
namespace {

// A family's citation stands twice, so that a sort on the names shows it under each spouse.
constexpr std::string_view allCitations = R"(
    SELECT lieutb.niv1, lieutb.niv2, lieutb.niv3, lieutb.niv4, lieutb.niv5, lieutb.niv6,
           lieucit.stru as concerne, lieucit.ptr as référence,
           IIf([ptr]=[inditb_2].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],
               [inditb].[surn] & " " & [inditb].[givn] & " X " & [inditb_1].[surn] & " " & [inditb_1].[givn])
           AS personne
    INTO citli
    FROM ((lieucit LEFT JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                              LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
           ON lieucit.ptr = famtb.xref)
         LEFT JOIN inditb AS inditb_2 ON lieucit.ptr = inditb_2.xref)
         LEFT JOIN lieutb ON lieucit.lieu = lieutb.plac;)";

// Adds the family citations again with the wife first, so it needs the citli that allCitations
// creates. Values go into the listed columns by position, which is why the alias Expr1 has no
// effect. The inner join on famtb leaves out citations of persons, while the left join on lieutb
// keeps a citation whose place is not listed there, with empty levels.
constexpr std::string_view wifeFirst = R"(
    INSERT INTO citli ( niv1, niv2, niv3, niv4, niv5, niv6, concerne, référence, personne )
    SELECT lieutb.niv1, lieutb.niv2, lieutb.niv3, lieutb.niv4, lieutb.niv5, lieutb.niv6,
           lieucit.stru, lieucit.ptr as référence,
           IIf([lieucit].[ptr]=[famtb].[xref],
               [inditb_1].[surn] & " " & [inditb_1].[givn] & " X " & [inditb].[surn] & " " & [inditb].[givn])
           AS Expr1
    FROM (lieucit INNER JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                              LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
          ON lieucit.ptr = famtb.xref)
         LEFT JOIN lieutb ON lieucit.lieu = lieutb.plac;)";

} // namespace

std::unique_ptr<Form> PlceCit(const ViewContext& context)
{
    // Since the grid selects citli.*, its nine columns follow the select list of allCitations. The
    // width of 0 falls on référence, the eighth, which stays in the rows without taking room.
    // Reordering that select list means reordering the widths too.
    const ViewDefinition definition{
        .form = {"PlceCit", "citations des lieux", 11024, 6019, look::lightGrey, QPoint(65, 351)},
        .rebuilt = {{"citli", {allCitations, wifeFirst}}},
        .query = "SELECT citli.* FROM citli;",
        .widths = {1200, 1000, 1000, 1000, 1000, 1000, 1600, 0, 2600},
        .sort = ToggleSort{},
        .allowsColumnDrag = true,
        .title = countBetween("", "  Citations de lieux"),
        .report = {.fileName = "citations lieux.htm",
                   .whenEmpty = "Il n'y a pas de lieux enregistrés.",
                   .title = "citations des lieux",
                   .heading = countBetween("", "  citations de lieux"),
                   .table = gridUnderBigTitles},
        .layout = {.title = {"Text1", {240, 120, 9495, 450}, TitleLook::Plain},
                   .grid = {{120, 600, 10800, 4365}},
                   .Label2 = {{180, 5310, 4575, 255}},
                   .Label1 = {{180, 5565, 4575, 255}},
                   .Text7 = {{6975, 5535, 3975, 465}},
                   .ProgressBar1 = {{7005, 5010, 2025, 150}},
                   .save = {{"Cmdprint", "enregistrer du tableau", {6960, 5160, 2055, 375}}},
                   .Comenu = {{9255, 5160, 735, 375}},
                   .CmdFermer = {10215, 5160, 735, 375}},
    };
    auto view = std::make_unique<ReportView>(context, definition);
    // PlceDet is handed over as a function. Calling it here would build the list of places, which
    // in turn offers this view.
    view->addViewButton({"CmdPlceDet", "liste lieux", {5160, 5160, 1575, 375}}, PlceDet);
    return view;
}

} // namespace torvane::views
