/*
 * Builds the window that lists who cites which source. Its definition fills the table citssVSP
 * with two statements, and the grid then shows citedEventsQuery over that table. A click on a row
 * takes the reference in its first column and loads that source into the detail pane, by position:
 * the order of sourceDetails, of detailLines and of the boxes must agree. Three buttons save the
 * reports of source_reports, one at a time.
 */
#include "views/views.h"

#include "platform/desktop/qt_text.h"
#include "views/common/report_view.h"
#include "views/sources/source_reports.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace torvane::views {
namespace {

// A family's citation stands twice, so that a sort on the names shows it under each spouse.
constexpr std::string_view allCitations = R"(
    SELECT sourtb.SceXref, sourcit.stru,
           IIf([sourcit].[sour]<>"",
               IIf([ptr]=[inditb_2].[xref],[inditb_2].[surn] & " " & [inditb_2].[givn],
                   [inditb].[surn] & " " & [inditb].[givn] & " X " & [inditb_1].[surn] & " " & [inditb_1].[givn]),
               "") AS cite, rmq
    INTO citssVSP
    FROM ((((sourcit LEFT JOIN famtb ON sourcit.ptr = famtb.xref)
         LEFT JOIN inditb ON famtb.idm = inditb.xref)
         LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
         LEFT JOIN inditb AS inditb_2 ON sourcit.ptr = inditb_2.xref)
         INNER JOIN sourtb ON sourcit.sour = sourtb.SceXref
    ORDER BY sourtb.SceXref;)";

// Runs after allCitations, whose SELECT INTO creates the table that this one adds to. The inner
// join on famtb drops the citations of persons, so just families get a second row: "Garçon Luc X
// Dubois Ève" is joined by "Dubois Ève X Garçon Luc".
constexpr std::string_view wifeFirst = R"(
    INSERT INTO citssVSP (SceXref,stru,cite,rmq)
    SELECT sourtb.SceXref, sourcit.stru,
           IIf([sourcit].[sour]<>"",
               IIf([ptr]=[famtb].[xref],
                   [inditb_1].[surn] & " " & [inditb_1].[givn] & " X " & [inditb].[surn] & " " & [inditb].[givn]),
               "") AS cite, rmq
    FROM (((sourcit INNER JOIN famtb ON sourcit.ptr = famtb.xref)
         LEFT JOIN inditb ON famtb.idm = inditb.xref)
         LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
         INNER JOIN sourtb ON sourcit.sour = sourtb.SceXref
    ORDER BY sourtb.SceXref;)";

// The grouping leaves one row per distinct reference, and the left join keeps a reference that
// sourtb lacks. Citations of @S1@, @S1@ and @S9@ make two rows, even if @S9@ has no record.
constexpr const char* citedSources =
    "SELECT sourcit.sour FROM sourcit LEFT JOIN sourtb ON sourcit.sour = sourtb.scexref GROUP BY sourcit.sour;";

// Read by position in showSource: the first five columns go to the one-line boxes, the last to the
// text pane.
constexpr std::string_view sourceDetails =
    "SELECT SceTitl, SceAbbr, SceRepo, SceCaln, SceMedi, SceText FROM sourtb WHERE SceXref = ?";

/// The one-line boxes of the detail pane, in the order of that query.
struct DetailLine {
    // The name of the caption's control; the text it shows is in the next field.
    const char* label;
    const char* caption;
    const char* box;
    // Shared by the caption and its box, measured from the top of the window and not of the frame.
    int top;
};

// The order decides which field a box shows, not its name: Text9 stands fourth and so receives
// SceCaln.
constexpr DetailLine detailLines[] = {
    {"Label3", "DOCUMENT", "Text3", 570},  {"Label5", "NOM/NUM", "Text4", 907},
    {"Label2", "ORIGINE", "Text10", 1244}, {"Label1", "COTE", "Text9", 1581},
    {"Label10", "NATURE", "Text2", 1920},
};

ViewDefinition definition(db::Database& base)
{
    // Counted anew for each window, and used as part of the title's wording. At 0 there is no
    // title function, and Text1 stays empty.
    const std::int64_t cited = db::SavedQuery(base, "qrysourcit", citedSources).count();
    return {
        .form = {"sources", "sources séparées - modèle VESPIRA", 11831, 6396},
        .rebuilt = {{"citssVSP", {allCitations, wifeFirst}}},
        .query = citedEventsQuery,
        .widths = {800, 1500, 2000, 2500},
        .sort = ToggleSort{Gesture::LeftRelease},
        .title =
            cited > 0 ? countBetween("", " citations de  " + std::to_string(cited) + " sources") : nullptr,
        .layout = {.title = {"Text1", {240, 120, 6360, 285}},
                   .grid = {.place = {195, 520, 6825, 4407}, .followsWindow = false},
                   .Text7 = {{240, 6000, 7335, 315}},
                   .Comenu = {{9360, 5880, 735, 375}},
                   .CmdFermer = {10440, 5880, 735, 375}},
    };
}

class SourcesView : public ReportView {
public:
    explicit SourcesView(const ViewContext& context)
        : ReportView(context, definition(context.host.database()))
    {
        addLabel("Label8", {315, 4965, 6180, 255},
                 "Clic sur une colonne inverse le sens de tri sur cette colonne.");
        addLabel("Label11", {315, 5220, 6180, 255},
                 "Clic sur une ligne provoque l'affichage des détails et du texte de la source");
        addDetailPane();
        addReport({"Cmdsoulist", "état détails des sources", {240, 5600, 2000, 375}}, "ProgressBar1",
                  soulisthtm);
        // The report is built at each press, because souperhtm chooses its query and message by
        // what sourtb holds at that moment.
        addReport({"Cmdsouper", "état citations de personnes", {2420, 5600, 2070, 375}}, "ProgressBar2",
                  [this] { return souperhtm(host().database()); });
        addReport({"Cmdsoueven", "état événements cités", {4650, 5600, 2000, 375}}, "ProgressBar3",
                  souevenhtm);

        // Column 0 is sourtb's own reference, so a row marked "non citée" has its details too.
        onCell(Gesture::LeftClick, [this](int row, int) { showSource(grid().rows().cell(row, 0)); });
    }

private:
    void addDetailPane()
    {
        frame_ = add<QGroupBox>("Frame1", {8055, 240, 3600, 5520});
        frame_->setTitle("détails de la source");
        // Boxes are created at window coordinates, but a child's position counts from its parent.
        // The offset is taken before setParent, which moves the widget to the parent's origin.
        // Text3 at 8135, 570 thus lies 80, 330 inside the frame at 8055, 240, before conversion to
        // pixels.
        const auto intoFrame = [this](QWidget* box) {
            const QPoint position = box->pos() - frame_->pos();
            box->setParent(frame_);
            box->move(position);
        };
        // Captions stay children of the window: they end at 7050 + 960 = 8010, left of the frame.
        const auto addCaption = [this](const char* name, const char* caption, int top) {
            addLabel(name, {7050, top, 960, 255}, caption, Qt::AlignRight);
        };

        for (const DetailLine& line : detailLines) {
            addCaption(line.label, line.caption, line.top);
            intoFrame(boxes_.emplace_back(
                addLockedBox(line.box, {8135, line.top, 3440, 255}, look::infoBackground)));
        }
        addCaption("Label6", "TEXTE ", 2355);
        text_ = addTextPane("Text5", {8115, 2325, 3495, 3360});
        text_->setFrameStyle(QFrame::NoFrame);
        intoFrame(text_);
    }

    /// A button, with the progress bar of its report along its upper edge.
    void addReport(const ButtonDefinition& button, const char* barName, const std::function<Report()>& report)
    {
        const Place& place = button.place;
        QProgressBar* bar = addProgressBar(barName, {place.left, place.top - 120, place.width, 120});
        // The button does not exist yet when its handler is made, so the handler keeps the index
        // and looks the button up when pressed.
        const std::size_t own = reportButtons_.size();
        reportButtons_.push_back(addButton(button, look::grey, [this, report, bar, own] {
            const auto enableOthers = [&](bool enabled) {
                for (QPushButton* other : reportButtons_)
                    other->setEnabled(enabled || other == reportButtons_[own]);
            };
            enableOthers(false);
            // Runs on every way out of the handler, so a failed or cancelled save does not leave
            // the other buttons disabled.
            const auto enableAgain = qScopeGuard([&] { enableOthers(true); });
            save(report(), bar);
        }));
    }

    // Shows the source with this reference; if there is none, the pane is cleared rather than left
    // with the previous source.
    void showSource(std::string_view xref)
    {
        db::Statement source = host().database().query(sourceDetails, {xref});
        const bool found = source.next();
        int field = 0;
        // Each call moves on one column, so the calls below must follow the order of the query.
        const auto nextField = [&] { return found ? qstring(source.text(field++)) : QString(); };

        // In a caption, a single ampersand would mark a shortcut.
        frame_->setTitle("détails de la source " + qstring(xref).replace('&', "&&"));
        for (QLineEdit* box : boxes_) {
            box->setText(nextField());
            // setText leaves the cursor at the end, which would show the tail of a long text.
            box->setCursorPosition(0);
        }
        text_->setPlainText(nextField());
    }

    QGroupBox* frame_ = nullptr;
    // In the order of detailLines, on which showSource depends.
    std::vector<QLineEdit*> boxes_;
    QPlainTextEdit* text_ = nullptr;
    // Buttons are added and never removed, so the index kept by a handler stays valid.
    std::vector<QPushButton*> reportButtons_;
};

} // namespace

std::unique_ptr<Form> sources(const ViewContext& context)
{
    return std::make_unique<SourcesView>(context);
}

} // namespace torvane::views
