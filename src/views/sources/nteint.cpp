/*
 * Shows the notes with the persons or families they belong to, and the full text of the clicked
 * note beside the grid. The table citni is built from two statements and feeds both the grid and
 * the report. NotesView counts notelist before its base is constructed, because the titles need
 * that number, then adds the labels and the click handler. The text of a note is read from
 * notelist when its row is clicked.
 */
#include "views/views.h"

#include "platform/desktop/qt_text.h"
#include "views/common/report_view.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace torvane::views {
namespace {

// A family's note stands twice, so that a sort on the names shows it under each spouse.
constexpr std::string_view allNotes = R"(
    SELECT notelist.ptr, notelist.id AS id,
           IIf([ptr]=[inditb_2].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],
               [inditb].[surn] & " " & [inditb].[givn] & " X " & [inditb_1].[surn] & " " & [inditb_1].[givn])
           AS cite, notelist.stru, notelist.note
    INTO citni
    FROM (notelist LEFT JOIN inditb AS inditb_2 ON notelist.ptr = inditb_2.xref)
         LEFT JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                    LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
         ON notelist.ptr = famtb.xref;)";

// Adds a second row for a note on a family, with the wife named first. It must run after allNotes,
// whose SELECT INTO creates citni. The inner join keeps just the notes whose ptr is a family's
// xref, so the IIf test holds for each row and needs no other branch.
constexpr std::string_view wifeFirst = R"(
    INSERT INTO citni (ptr,id,cite,stru,[note])
    SELECT notelist.ptr, notelist.id,
           IIf([ptr]=[famtb].[xref],
               [inditb_1].[surn] & " " & [inditb_1].[givn] & " X " & [inditb].[surn] & " " & [inditb].[givn])
           AS cite, notelist.stru, notelist.[note]
    FROM notelist INNER JOIN ((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                              LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
         ON notelist.ptr = famtb.xref;)";

// The numbers are positions in this query, not in the grid's: 0 id, 1 ptr, 2 cite, 3 stru, 4 note.
// The report puts column 3 before column 2, so what the note concerns stands ahead of the person
// or family.
TableWriter notesWithTheirTexts()
{
    const auto title = [](const std::string& text) {
        return "<td><big><big><strong>" + text + "</strong></big></big></td>";
    };
    return queryTable(
        "SELECT id as [N°], ptr, cite as personne, [stru] as concerne, note FROM citni ORDER BY id;",
        {{title("N°"), 0, topCell},
         {title("référence"), 1, {.whenEmpty = ""}},
         {title("concerne"), 3, topCell},
         {title("personne/famille"), 2, topCell},
         {title("texte"), 4, {.isMemo = true}}});
}

// noteCount is the number of notes, while citni holds citations, and a note on a family counts
// twice there. With 3 notes of which one is on a family, allNotes yields 3 rows and wifeFirst adds
// 1, giving 4 citations in 3 notes. Without notes the title is null instead of a function. The
// order inside rebuilt matters, as the first statement creates the table that the second fills.
ViewDefinition definition(std::int64_t noteCount)
{
    const std::string notes = std::to_string(noteCount) + " notes";
    return {
        .form = {"NteInt", "notes intégrées", 10426, 6383},
        .rebuilt = {{"citni", {allNotes, wifeFirst}}},
        .query = R"(SELECT id as [N°], ptr as référence, cite as [personne/famille], [stru] as concerne
                    FROM citni ORDER BY id;)",
        .widths = {500, 800, 2500, 2000},
        .sort = ToggleSort{Gesture::LeftRelease, {"N°"}},
        .title = noteCount > 0 ? countBetween("", " citations de personnes dans " + notes) : nullptr,
        .report = {.fileName = "notes intégrées.htm",
                   .whenEmpty = "Il n'y a pas de notes intégrées.",
                   .title = "notes intégrées",
                   .heading = countBetween("", "  citations de personnes dans  " + notes),
                   .table = notesWithTheirTexts()},
        .layout = {.title = {"Text1", {210, 120, 9585, 465}, TitleLook::Verdana},
                   .grid = {.place = {120, 720, 5400, 4365}, .followsWindow = false},
                   .Text7 = {{6360, 5775, 3975, 495}},
                   .ProgressBar1 = {{6360, 5220, 2025, 150}},
                   .save = {{"Cmdprint", "enregistrer état", {6360, 5400, 2055, 375}}},
                   .Comenu = {{8640, 5400, 735, 375}},
                   .CmdFermer = {9585, 5400, 735, 375}},
    };
}

// The label and the text pane are created by the member initializers, after the ReportView base
// and before the constructor body, so they exist by the time the click handler is registered.
class NotesView : public ReportView {
public:
    explicit NotesView(const ViewContext& context)
        : ReportView(context, definition(context.host.database().countTable("notelist")))
    {
        addLabel("Label8", {180, 5565, 5985, 255},
                 "Clic sur une colonne inverse le sens de tri du tableau sur cette colonne");
        addLabel("Label11", {180, 5820, 5985, 255},
                 "Clic sur une ligne provoque l'affichage du texte de la note");
        // Column 0 is the note's id in the grid's query, and it is read from the clicked row
        // whichever column was hit. Moving id in that query would break the lookup.
        onCell(Gesture::LeftClick, [this](int row, int) { showNote(grid().rows().cell(row, 0)); });
    }

private:
    // Fetches the text by id, since the grid's query does not select it. The id is bound as a
    // parameter. If no row is found, the pane is emptied, so the text of the note clicked before
    // does not stay under the new heading.
    void showNote(std::string_view id)
    {
        db::Statement note =
            host().database().query("SELECT notelist.note From notelist WHERE ((notelist.id)=?)", {id});
        heading_->setText(" texte de la note " + qstring(id));
        text_->setPlainText(qstring(note.next() ? note.text(0) : ""));
    }

    QLabel* heading_ = addLabel("Label4", {5640, 720, 4680, 255}, "texte de la note", Qt::AlignHCenter);
    QPlainTextEdit* text_ = addTextPane("Text5", {5640, 975, 4680, 4110});
};

} // namespace

std::unique_ptr<Form> NteInt(const ViewContext& context)
{
    return std::make_unique<NotesView>(context);
}

} // namespace torvane::views
