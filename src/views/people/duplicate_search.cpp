/*
 * Runs a search for duplicates whose criteria the user ticks, on top of the window that ReportView
 * provides. The frame has no query and no title function, so the base leaves the grid and title
 * blank and DoDoublons fills both, once at construction and again at each change of a box. Each
 * box shares its index with its criterion, and the ticked ones decide the columns and the grouping
 * of the query.
 */
#include "views/people/duplicate_search.h"

#include "platform/desktop/dialogs.h"

#include <QCheckBox>
#include <QLabel>

namespace torvane {
namespace {

ViewDefinition frameOf(const SearchDefinition& search)
{
    return {
        .form = search.form,
        .focusesCloseButton = true,
        .report = {.fileName = search.fileName,
                   .title = search.pageTitle,
                   .heading = countBetween("", " doublons avec critères affichés")},
        .layout = {.title = {"Text3", search.Text3, TitleLook::YellowOnBlue},
                   .grid = {.place = search.MSFlexGrid, .followsWindow = false, .name = "MSFlexGrid"},
                   .save = {{"CmdPrint", "enregistrer état", search.CmdPrint}},
                   .CmdFermer = search.CmdFermer},
    };
}

} // namespace

// The base is built first, so frameOf reads the definition before it is moved into search_. The
// label comes after search_ and must take its place from there.
DuplicateSearch::DuplicateSearch(const ViewContext& context, SearchDefinition definition)
    : ReportView(context, frameOf(definition)),
      search_(std::move(definition)),
      nothingFound_(
          addLabel("Text2", search_.Text2, "Pas de doublon selon les critères choisis", Qt::AlignHCenter))
{
    nothingFound_->setFont(look::font(look::ordinaryPoints, QFont::Bold));
    nothingFound_->setFrameStyle(QFrame::StyledPanel);
    nothingFound_->setBackgroundRole(QPalette::Base);
    nothingFound_->setAutoFillBackground(true);
    addCheckBoxes();
    DoDoublons();
}

void DuplicateSearch::addCheckBoxes()
{
    for (const Criterion& criterion : search_.criteria) {
        auto* box = boxes_.emplace_back(add<QCheckBox>(criterion.box.name, criterion.box.place));
        box->setText(criterion.box.caption);
        // Ticked before the signal is connected, so the first ticks start no search while some
        // boxes are still to be made.
        box->setChecked(criterion.tickedAtFirst);
        box->setFont(look::font(look::ordinaryPoints, QFont::Bold));
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Window);
        look::setColour(box, QPalette::Window, look::blue);
        look::setColour(box, QPalette::WindowText, look::yellow);
        connect(box, &QCheckBox::toggled, this, [this] { reportingErrors(this, [this] { DoDoublons(); }); });
    }
}

void DuplicateSearch::DoDoublons()
{
    nothingFound_->hide();
    std::string selected;
    std::string grouped;
    // The first width is for the count; each ticked criterion adds one, in step with the SELECT
    // list.
    std::vector<int> widths = {600};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (const Criterion& criterion = search_.criteria[i]; boxes_[i]->isChecked()) {
            selected += std::string(", ") + criterion.field + " as " + criterion.header;
            grouped += std::string(criterion.field) + ", ";
            widths.push_back(criterion.width);
        }
    }
    // With no criterion, all rows that meet the condition would fall into a single group. The grid
    // and title keep the last result instead.
    if (selected.empty()) {
        showMessage(this, "Au moins un critère doit être coché !");
        return;
    }

    const std::string count = "Count(" + search_.counted + ")";
    // The condition is itself a grouping key, so rows that fail it form groups apart, which HAVING
    // drops. If records alike on the criteria have 2 rows that meet it and 3 that don't, the line
    // shows 2, not 5. The comma that ends grouped leads into the condition.
    grid().fill(host().database().query("SELECT " + count + " AS nombre" + selected + " FROM " +
                                        search_.joins + " GROUP BY " + grouped + search_.condition +
                                        " HAVING (((" + count + ") > 1) And " + search_.condition +
                                        ") ORDER BY " + count + " DESC;"),
                widths);

    // Each row is a group, so three records that agree make one line in the title's count.
    const int groups = grid().rows().rowCount();
    nothingFound_->setVisible(groups == 0);
    setTitle(countInWords("pas de ligne doublonnée", "1 ligne doublonnée", " lignes doublonnées")(groups));
}

} // namespace torvane
