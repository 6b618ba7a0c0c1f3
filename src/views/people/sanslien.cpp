/*
 * Lists the persons who have neither link nor relation, in a small window with an .htm report. As
 * its query lives with the schema, the definition here settles just the presentation, and a
 * ReportView is built from the two.
 */
#include "views/views.h"

#include "schema/queries.h"
#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> sanslien(const ViewContext& context)
{
    // Column widths are positional, so requete_sanslien has to deliver its columns in the order
    // meant here: one narrow column of 1000, then two of 2000. The title speaks of lines, whereas
    // the report heading speaks of persons, so the two texts are worded separately.
    const ViewDefinition definition{
        .form = {"sanslien", "Personnes sans lien ni relation", 5486, 5850, look::systemFace},
        .query = std::string(schema::requete_sanslien),
        .widths = {1000, 2000, 2000},
        .sort = ToggleSort{Gesture::LeftClick},
        .focusesCloseButton = true,
        .title = countInWords("pas de ligne", "1 ligne", " lignes"),
        .report = {.fileName = "personnes sans lien.htm",
                   .whenEmpty = "Il n'y a pas de personnes sans lien.",
                   .title = "détail des noms",
                   .heading = countBetween("liste de ", " personnes sans relation ")},
        .layout = {.title = {"Text3", {195, 105, 5085, 375}, TitleLook::YellowOnBlue},
                   .grid = {{150, 585, 5215, 4290}},
                   .Text7 = {{105, 5580, 5220, 255}},
                   .ProgressBar1 = {{1935, 5010, 2025, 150}},
                   .save = {{"CmdPrint", "enregistrer tableau", {1920, 5175, 2055, 375}}},
                   .CmdFermer = {4350, 5175, 975, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
