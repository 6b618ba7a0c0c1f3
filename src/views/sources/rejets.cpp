/*
 * Shows the lines of the gedcom file that were ignored, with their number, record, tag path and
 * content, to help the user correct the file. One query serves both the grid and the report, so
 * the two agree on their columns. The definition goes to a ReportView, to which an explanation of
 * the tag path, a button for the log and a box of instructions are then added.
 */
#include "views/views.h"

#include "platform/desktop/launcher.h"
#include "views/common/report_view.h"

#include <QPlainTextEdit>

namespace torvane::views {
namespace {

// Column positions matter to two users of this text: the widths of the grid and the numbers in
// linesInFileOrder. The aliases ligne and référence are also repeated in genericHeaders and must
// keep the same spelling.
constexpr const char* query = R"(
    SELECT rejets.ligne, rejets.xref as [référence], rejets.tagco as [chemin du tag], rejets.tag,
           rejets.contenu as [donnée]
    FROM rejets order by ligne;)";

constexpr const char* pathExplanation =
    "Le chemin du tag précise chaque niveau qui précède dans un enregistrement\n"
    "par exemple: INDI/BIRT/DATE décrit la date de naissance d'une personne";

constexpr const char* help =
    "Pour corriger une ligne, notez son numéro, puis cliquez 'menu' et 'copie fichier avec numéros de lignes'.\n"
    "Cherchez ce numéro dans la copie : les lignes voisines montrent de quel enregistrement il s'agit.\n"
    "Corrigez le fichier gedcom lui-même (pas la copie) ou votre logiciel de généalogie, puis relisez le fichier.";

// Runs the query anew for the report, so its rows come by line number however the user has sorted
// the grid. The second column borrows the opening of centredCell but sets its own text for an
// empty value, as a rejected line may have no reference.
TableWriter linesInFileOrder()
{
    return queryTable(
        query,
        {{R"(<td><p align="center"><big>ligne</big></td>)", 0, centredCell},
         {"<td><big><big>référence</big></big></td>", 1, {.opening = centredCell.opening, .whenEmpty = ""}},
         {"<td><big>chemin du tag</big></td>", 2, topCell},
         {"<td><big>tag</big></td>", 3, topCell},
         {R"(<td><p align="center"><big>donnée</big></td>)", 4, topCell}});
}

} // namespace

std::unique_ptr<Form> rejets(const ViewContext& context)
{
    // The heading ignores the count it is given, because its wording is the same for any number of
    // lines. The grid has a fixed place and does not follow the window, with the explanation above
    // it and the instructions below.
    const ViewDefinition definition{
        .form = {"rejets", "Pour correction du fichier gedcom", 9256, 7280},
        .query = query,
        .widths = {800, 1200, 2400, 1000, 3500},
        .sort = ToggleSort{.genericHeaders = {"ligne", "référence"}},
        .allowsColumnDrag = true,
        .title = countBetween("", "  lignes ignorées"),
        .report = {.fileName = "lignes ignorées.htm",
                   .whenEmpty = "Il n'y a pas de ligne illégale.",
                   .title = "détail des lignes illégales",
                   .heading = [](std::int64_t) { return "Lignes illégales"; },
                   .table = linesInFileOrder()},
        .layout = {.title = {"Text2", {150, 210, 8950, 375}},
                   .grid = {.place = {75, 1155, 9015, 4365}, .followsWindow = false},
                   .Label2 = {{120, 5565, 4005, 255}},
                   .Label1 = {{120, 5820, 4005, 255}},
                   .Text7 = {{5160, 6160, 3975, 340}},
                   .ProgressBar1 = {{5370, 5625, 2055, 135}},
                   .save = {{"CmdPrint", "enregistrer état", {5760, 5760, 1695, 375}}},
                   .Comenu = {{7560, 5760, 735, 375}},
                   .CmdFermer = {8400, 5760, 735, 375}},
    };
    auto view = std::make_unique<ReportView>(context, definition);
    view->addLabel("Text1", {165, 630, 8950, 450}, pathExplanation, Qt::AlignHCenter);
    // The handler captures the host and not the context, which is a parameter that may be gone
    // when the button is clicked. The host must therefore outlive the view. The path of the log is
    // asked for at each click, so it is the one valid at that moment.
    view->addButton({"CmdLog", "compte rendu", {4200, 5760, 1455, 375}}, look::grey,
                    [&host = context.host] { openInTextEditor(host.chemin_log()); });
    QPlainTextEdit* helpBox = view->addMultiLineBox("Text3", {90, 6525, 9060, 705});
    helpBox->setPlainText(help);
    // Read-only mode stops the user from typing over the instructions but still lets the text be
    // selected and copied.
    helpBox->setReadOnly(true);
    return view;
}

} // namespace torvane::views
