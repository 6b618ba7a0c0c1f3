/*
 * Lists the persons without ancestors in a small window and offers the list as an .htm report. The
 * query comes from the schema code instead of being written here, while the widths, sorting, texts
 * and places are set in the definition for ReportView.
 */
#include "views/views.h"

#include "schema/queries.h"
#include "views/common/report_view.h"

namespace torvane::views {

std::unique_ptr<Form> sanasc(const ViewContext& context)
{
    // The three widths expect three columns from requete_sanasc, so a change to its select list
    // must be matched here. The first two strings of countInWords are whole phrases, while the
    // third begins with a space because it follows other words.
    const ViewDefinition definition{
        .form = {"sanasc", "personnes sans ascendant", 5876, 5863, look::systemFace},
        .query = std::string(schema::requete_sanasc),
        .widths = {1000, 2000, 2000},
        .sort = ToggleSort{Gesture::LeftClick},
        .focusesCloseButton = true,
        .title = countInWords("pas de ligne", "1 ligne", " personnes sans ascendant"),
        .report = {.fileName = "personnes sans ascendant.htm",
                   .whenEmpty = "Il n'y a pas de personnes sans ascendant.",
                   .title = "détail des noms",
                   .heading = countBetween("liste de ", " personnes sans ascendant")},
        .layout = {.title = {"Text3", {90, 15, 5085, 375}, TitleLook::YellowOnBlue},
                   .grid = {{45, 495, 5215, 4290}},
                   .Text7 = {{0, 5490, 5220, 255}},
                   .ProgressBar1 = {{1830, 4920, 2025, 150}},
                   .save = {{"CmdPrint", "enregistrer tableau", {1815, 5085, 2055, 375}}},
                   .CmdFermer = {4245, 5085, 975, 375}},
    };
    return std::make_unique<ReportView>(context, definition);
}

} // namespace torvane::views
