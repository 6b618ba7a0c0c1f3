/*
 * Lists the links of witnesses to events as they stand in temointb, with the spouse, the event,
 * the relation and a note. No other table is joined, so the names shown are the texts stored in
 * that table. The definition feeds a ReportView, which gets no extra buttons.
 */
#include "views/views.h"

#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> lientem(const ViewContext& context)
{
    // The query has no ORDER BY and no initialSort is set, so nothing here fixes the order in
    // which the rows first appear. The six widths match the six columns by position. Both
    // countBetween calls start with an empty string because the count opens the sentence.
    const ViewDefinition definition{
        .form = {"lientem", "Liens des témoins par Vespira 2001", 10894, 5694},
        .query = R"(
            SELECT temointb.prs as personne, temointb.conjoint, temointb.even as événement,
                   temointb.rela as relation, temointb.lien, temointb.note
            FROM temointb;)",
        .widths = {1500, 1500, 1600, 1500, 3000, 1600},
        .sort = ToggleSort{},
        .title = countBetween("", "  liens des témoins d'événements"),
        .report = {.fileName = "témoins d'événement.htm",
                   .whenEmpty = "Il n'y a pas de liens.",
                   .title = "témoins",
                   .heading = countBetween("", " témoins d'événement")},
        .layout = {.title = {"Text2", {120, 225, 10080, 375}},
                   .grid = {{0, 708, 10692, 3432}},
                   .TextNote = {{234, 4332, 5616, 1188}},
                   .Label2 = {{6060, 4284, 4008, 264}},
                   .Text7 = {{6120, 4800, 4692, 276}},
                   .ProgressBar1 = {{6168, 5076, 2028, 156}},
                   .save = {{"CmdPrint", "enregistrer tableau", {6132, 5232, 2055, 375}}},
                   .Comenu = {{8412, 5232, 1332, 375}},
                   .CmdFermer = {9972, 5232, 735, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
