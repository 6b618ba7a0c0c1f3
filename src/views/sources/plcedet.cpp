/*
 * Lists the places split into their six levels, and shows the place as written in the gedcom file
 * in a box below the grid. That original text travels in the grid's first column, which has width
 * 0, and a press on a row copies it into the box. PlacesView adds this box, its labels and a
 * button to the citations on top of what the definition describes.
 */
#include "views/views.h"

#include "platform/desktop/qt_text.h"
#include "views/common/report_view.h"

#include <QPlainTextEdit>

namespace torvane::views {
namespace {

// The test on plac drops rows whose place is empty, and also those where it is null, since such a
// comparison is not true. plac has to stay the first column, because the press handler in
// PlacesView reads it by position.
ViewDefinition definition()
{
    return {
        .form = {"PlceDet", "détail des lieux", 10335, 5993, look::lightGrey, QPoint(65, 351)},
        .query = R"(
            SELECT lieutb.plac as [dans fichier], lieutb.niv1, lieutb.niv2, lieutb.niv3, lieutb.niv4,
                   lieutb.niv5, lieutb.niv6
            FROM lieutb WHERE (((lieutb.plac) <> "")) ORDER BY lieutb.plac;)",
        .widths = {0, 2400, 1200, 1200, 1200, 1200, 2400},
        .sort = ToggleSort{Gesture::AnyPress},
        .title = countBetween("détail de ", "  lieux"),
        .report = {.fileName = "détail lieux.htm",
                   .title = "détail des lieux",
                   .heading = countBetween("détail de  ", "  lieux"),
                   .table = gridUnderBigTitles},
        .layout = {.title = {"Text2", {240, 120, 9975, 375}, TitleLook::Plain},
                   .grid = {{150, 598, 10010, 3783}},
                   .Text7 = {{4030, 5733, 6201, 260}},
                   .ProgressBar1 = {{6375, 5136, 2025, 144}},
                   .save = {{"Cmdprint", "enregistrer du tableau", {6360, 5280, 1935, 375}}},
                   .Comenu = {{8520, 5280, 735, 375}},
                   .CmdFermer = {9480, 5280, 735, 375}},
    };
}

class PlacesView : public ReportView {
public:
    explicit PlacesView(const ViewContext& context) : ReportView(context, definition())
    {
        addLabel("Label3", {351, 4433, 6214, 247}, "lieu comme formaté dans le fichier gedcom");
        addHint("Label2", {255, 5235, 4000, 255}, "clic sur en tête change le sens de tri");
        addViewButton({"CmdCitPlce", "citations lieux", {4560, 5280, 1575, 375}}, PlceCit);

        QPlainTextEdit* asWritten = addMultiLineBox("TextGed", {234, 4680, 9958, 456});
        asWritten->setFont(look::font(look::ordinaryPoints, QFont::Bold));
        // Any mouse press on a cell updates the box, and the column is ignored, so the whole row
        // acts as one target. The box pointer is captured by value because the local variable is
        // gone once the constructor ends.
        onCell(Gesture::AnyPress, [this, asWritten](int row, int) {
            asWritten->setPlainText(qstring(grid().rows().cell(row, 0)));
        });
    }
};

} // namespace

std::unique_ptr<Form> PlceDet(const ViewContext& context)
{
    return std::make_unique<PlacesView>(context);
}

} // namespace torvane::views
