/*
 * Shows the lines of the gedcom file beside their numbers. The definition sets neither a report
 * nor a save button, so it describes a grid to read. LinesView passes it to ReportView and adds
 * one thing, a window title taken from the host's status line on activation.
 */
#include "views/views.h"

#include "platform/desktop/qt_text.h"
#include "views/common/report_view.h"

namespace torvane::views {
namespace {

// Kept in the unnamed namespace because the view of place details has a function of the same name
// and signature, which would clash at link time.
ViewDefinition definition()
{
    return {
        .form = {"lignes", "Fichier avec numérotation des lignes", 9100, 7488},
        .query = "SELECT lignes.ligne, lignes.contient FROM lignes;",
        .widths = {700, 8000},
        .sort = ToggleSort{.genericHeaders = {"ligne"}},
        .allowsColumnDrag = true,
        .focusesCloseButton = true,
        .title = countBetween("", "  lignes dans le fichier gedcom"),
        .layout = {.title = {"Text2", {75, 210, 8950, 375}},
                   .grid = {.place = {0, 690, 9015, 6060}, .followsWindow = false},
                   .Label2 = {{1350, 6825, 4005, 255}},
                   .Label1 = {{1350, 7080, 4005, 255}},
                   .Comenu = {{7350, 6930, 735, 375}},
                   .CmdFermer = {8310, 6930, 735, 375}},
    };
}

class LinesView : public ReportView {
public:
    explicit LinesView(const ViewContext& context) : ReportView(context, definition()) {}

protected:
    // The base class runs first, so a status text is applied after whatever it does. An empty
    // status leaves the window title as it is.
    void activated() override
    {
        ReportView::activated();
        if (const std::string status = host().statusLine(); !status.empty())
            setWindowTitle(qstring(status));
    }
};

} // namespace

std::unique_ptr<Form> lignes(const ViewContext& context)
{
    return std::make_unique<LinesView>(context);
}

} // namespace torvane::views
