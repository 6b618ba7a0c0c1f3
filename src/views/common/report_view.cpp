/*
 * Builds the window of a view from its definition, loads its grid and saves its content as an HTML
 * page. The constructor makes the controls first, then rebuilds the work table if there is one,
 * fills and sorts the grid, and writes the title. A click on the save button runs save, which
 * counts the rows, asks for a file through DoSaveAs and has ecrithtml write the page. While that
 * goes on isSaving_ is true, and closeEvent refuses to close the window.
 */
#include "views/common/report_view.h"

#include "platform/desktop/dialogs.h"
#include "platform/desktop/qt_text.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace torvane {

ReportView::ReportView(const ViewContext& context, const ViewDefinition& definition)
    : Form(definition.form),
      host_(context.host),
      gridFollowsWindow_(definition.layout.grid.followsWindow),
      flex_(add<Grid>(definition.layout.grid.name, definition.layout.grid.place))
{
    addTitle(definition.layout);
    addFooter(definition);
    if (definition.sort)
        connectHeaderSort(*flex_, *definition.sort, context);
    if (definition.allowsColumnDrag)
        flex_->allowColumnDrag();

    // A rebuilt table is kept only if the whole load succeeds.
    std::optional<db::Transaction> rebuild;
    if (definition.rebuilt) {
        db::Database& base = host_.database();
        rebuild.emplace(base);
        base.dropTable(definition.rebuilt->name);
        for (const std::string_view statement : definition.rebuilt->statements)
            base.execute(statement);
    }
    if (!definition.query.empty())
        flex_->fill(host_.database().query(definition.query), definition.widths);
    if (definition.initialSort)
        flex_->sortFrom(0, *definition.initialSort, Direction::Ascending);
    // The title waits until the grid is filled, because a report without a countQuery counts the
    // grid's rows.
    if (definition.title)
        setTitle(definition.title(count(definition.report)));
    if (rebuild)
        rebuild->commit();
}

void ReportView::addTitle(const ViewLayout& layout)
{
    const TitleLook style = layout.title.look;
    const bool isBlue = style == TitleLook::YellowOnBlue;
    title_ = addLockedBox(layout.title.name, layout.title.place, isBlue ? look::blue : look::lightGrey);
    title_->setAlignment(Qt::AlignCenter);
    // YellowOnBlue is bold as well as Bold; Plain and Verdana use the normal weight.
    title_->setFont(look::font(look::titlePoints,
                               isBlue || style == TitleLook::Bold ? QFont::Bold : QFont::Normal,
                               style == TitleLook::Verdana ? "Verdana" : "Arial"));
    if (isBlue)
        look::setColour(title_, QPalette::Text, look::yellow);
}

void ReportView::addFooter(const ViewDefinition& definition)
{
    const ViewLayout& layout = definition.layout;
    if (layout.TextNote) {
        QPlainTextEdit* note = addMultiLineBox("TextNote", *layout.TextNote);
        // A layout with a TextNote needs a sort in its definition: value() throws
        // std::bad_optional_access without one. The note answers to the gesture that gestureOf
        // gives for that sort.
        onCell(gestureOf(definition.sort.value()), [this, note](int row, int column) {
            note->setPlainText(qstring(flex_->rows().cell(row, column)));
        });
    }
    if (layout.Label2)
        addHint("Label2", *layout.Label2, aide_tri);
    if (layout.Label1)
        addHint("Label1", *layout.Label1, aide_glisser);
    if (layout.Text7) {
        savedPath_ = addLockedBox("Text7", *layout.Text7, Qt::white);
        savedPath_->hide();
    }
    if (layout.save) {
        QProgressBar* bar =
            layout.ProgressBar1 ? addProgressBar("ProgressBar1", *layout.ProgressBar1) : nullptr;
        // The report is copied into the handler because the definition may be gone by the time of
        // the click. The bar is null when the layout gives it no place, and ecrithtml allows for
        // that.
        addButton(*layout.save, look::grey, [this, report = definition.report, bar] { save(report, bar); });
    }
    if (layout.Comenu)
        addButton({"Comenu", "menu", *layout.Comenu}, look::grey, [this] { host_.showMainWindow(); });
    QPushButton* closeButton =
        addButton({"CmdFermer", "Fermer", layout.CmdFermer}, look::grey, [this] { close(); });
    if (definition.focusesCloseButton)
        focusedOnActivation_ = closeButton;
}

void ReportView::addHint(const char* name, const Place& place, const char* text)
{
    QLabel* hint = addLabel(name, place, text, Qt::AlignHCenter);
    hint->setAutoFillBackground(true);
    look::setColour(hint, QPalette::Window, look::lightGrey);
}

void ReportView::addViewButton(const ButtonDefinition& button, View view)
{
    addButton(button, look::grey, [this, view] { host_.showView(view); });
}

void ReportView::setTitle(const std::string& text)
{
    title_->setText(qstring(text));
}

void ReportView::onCell(Gesture gesture, std::function<void(int row, int column)> action)
{
    // The grid sends one signal for every gesture, so the handler has to pick out its own.
    connect(flex_, &Grid::cellTouched, this,
            [this, gesture, action = std::move(action)](Gesture made, int row, int column) {
                if (made == gesture)
                    reportingErrors(this, [&] { action(row, column); });
            });
}

// One count serves the title, the empty test and the total of the progress bar. A countQuery is
// run anew on each call, so the total at saving may differ from the one in the title.
std::int64_t ReportView::count(const Report& report) const
{
    return report.countQuery.empty() ? flex_->rows().rowCount()
                                     : host_.database().countQuery(report.countQuery);
}

void ReportView::save(const Report& report, QProgressBar* progressBar)
{
    // The old value comes back on every way out, by return or by exception, so a failed export
    // doesn't leave the window impossible to close.
    const QScopedValueRollback saving(isSaving_, true);
    const auto showPath = [this](const QString& path) {
        if (savedPath_) {
            savedPath_->setText(path);
            savedPath_->setVisible(!path.isEmpty());
        }
    };

    if (!report.keepsLastPathShown)
        showPath({});
    const std::int64_t total = count(report);
    // With a count of 0 and no whenEmpty text, the export goes on and saves a page without counted
    // rows.
    if (total == 0 && !report.whenEmpty.empty()) {
        showMessage(this, qstring(report.whenEmpty));
    } else if (const auto file = DoSaveAs(report.fileName)) {
        // The last path goes now even if keepsLastPathShown spared it above. If the writing
        // throws, no earlier path is left to look like the result.
        showPath({});
        ecrithtml(*file, report, total, progressBar);
        showPath(pathText(*file));
    }
}

std::optional<std::filesystem::path> ReportView::DoSaveAs(const std::string& fileName)
{
    // Over this window only: the dialog needs a pointer to work with.
    setCursor(Qt::WaitCursor);
    const auto normalAgain = qScopeGuard([this] { unsetCursor(); });
    auto file = chooseFileToSave(this, "Enregistrement de l'état",
                                 {"Tous les fichiers (*.*)", "Fichiers Html (*.htm)"}, 1, qstring(fileName));
    std::error_code unreachable; // Writing the page will tell why.
    // A cancelled dialog returns its empty result here. A path that can't be examined makes this
    // form of exists return false, so it is passed on without the question about replacing it.
    if (!file || !std::filesystem::exists(*file, unreachable))
        return file;
    // This throws before the question is put, so the user isn't asked to confirm a replacement
    // that would then be refused.
    host_.refuseIfInUse(*file);
    if (!askYesNo(this, "\r\n" + pathText(*file) + "   existe déjà.\r\n\r\n\r\nVoulez vous le remplacer ?"))
        return std::nullopt;
    return file;
}

// No event is handled meanwhile, so nothing can close the view or start an import under the writer.
// The progress bar paints itself at once.
void ReportView::ecrithtml(const std::filesystem::path& file, const Report& report, std::int64_t total,
                           QProgressBar* progressBar)
{
    const BusyPointer hourglass;
    if (progressBar) {
        progressBar->setValue(0);
        progressBar->show();
    }
    // A mere update() would wait for the event loop, which doesn't run again until the page is
    // written.
    repaint();
    const auto hideBar = qScopeGuard([&] {
        if (progressBar)
            progressBar->hide();
    });
    std::int64_t written = 0;
    const auto rowWritten = [&] {
        // The test also guards the division: with a total of 0 the first row gives 1 <= 0, which
        // is false. Otherwise row 30 of 120 sets 30 * 100 / 120 = 25, and rows beyond the total
        // leave the value at 100.
        if (progressBar && ++written <= total)
            progressBar->setValue(static_cast<int>(written * 100 / total));
    };

    Page page(file, report.title, report.heading(total), host_.statusLine());
    report.table(page, {host_.database(), *flex_, rowWritten});
    page.close();
}

// By now the view has added its own controls. The tab key takes them all as they stand on screen.
void ReportView::showEvent(QShowEvent*)
{
    QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) {
        return control->isWindow() || !(control->focusPolicy() & Qt::TabFocus);
    });
    // Pairs compare y first and x only when y is equal, so a control that stands even one pixel
    // higher comes before its neighbours on the left.
    std::ranges::sort(controls, {},
                      [](const QWidget* control) { return std::pair(control->y(), control->x()); });
    // Each control is linked to the one before it, so the loop starts at 1 and does nothing for an
    // empty list or a single control.
    for (qsizetype i = 1; i < controls.size(); ++i)
        setTabOrder(controls[i - 1], controls[i]);
}

void ReportView::activated()
{
    if (focusedOnActivation_)
        focusedOnActivation_->setFocus();
}

void ReportView::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!isSaving_);
}

void ReportView::resizeEvent(QResizeEvent*)
{
    // Only the width follows the window, less a fixed margin; the grid keeps its height.
    if (gridFollowsWindow_)
        flex_->resize(width() - pixels(200), flex_->height());
}

} // namespace torvane
