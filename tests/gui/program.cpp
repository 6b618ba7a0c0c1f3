/*
 * Gives the window tests their fixture, the helpers that press, click and read, and the main()
 * that runs them without a screen. The constructor prepares the environment and then shows the
 * main window; the import and save helpers queue a file name and press the button that asks for
 * it. The destructor checks that no message, answer or wait pointer is left over. The grid helpers
 * read a table as the user sees it, in the order of its shown columns.
 */
#include "gui/program.h"

#include "platform/desktop/qt_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <algorithm>

namespace torvane::test {

Program::Program()
{
    // No test may read the user's own settings or start the user's own programs.
    for (const char* variable : {"PATH", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        qputenv(variable, pathText(programFolder.path()).toUtf8());
    for (const char* picture : {"haut.bmp", "bas.bmp"})
        fs::copy(fs::path(TORVANE_SOURCE_DIR) / "resources" / picture, programFolder.path());
    fs::current_path(programFolder.path());
    // The application is a member and so exists before this body runs, but its window is shown
    // only once the environment, the pictures and the current folder are in place.
    application.showMainWindow();
    QCoreApplication::processEvents();
}

Program::~Program()
{
    EXPECT_THAT(dialogs.takeMessages(), testing::IsEmpty());
    EXPECT_FALSE(dialogs.isWaiting());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // processEvents() leaves out objects marked with deleteLater(), so they are destroyed here,
    // while the members that they may use still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the scratch folder before the members that own it are destroyed.
    fs::current_path(fs::temp_directory_path());
}

void Program::importFile(const fs::path& file)
{
    // Queued first, because the press does not return until the dialog has been answered.
    dialogs.willChoose(file);
    driver::press("Accueil", "cmdLectureGed");
}

void Program::import(std::string_view gedcom)
{
    writeBytes(data / "arbre.ged", fileBytes(gedcom));
    importFile(data / "arbre.ged");
}

void Program::importExample()
{
    // A test may import the example several times; the copy already in the folder is then kept.
    fs::copy(fs::path(TORVANE_SOURCE_DIR) / "examples/famille.ged", data.path(),
             fs::copy_options::skip_existing);
    importFile(data / "famille.ged");
}

void Program::open(const QString& view)
{
    // The view must be listed in routes.
    const Route& route =
        *std::ranges::find_if(routes, [&](const Route& known) { return view == known.view; });
    // Goes back along the routes until a window is open, so a view behind another one opens both.
    if (!driver::window(route.from))
        open(route.from);
    driver::press(route.from, route.button);
}

std::string Program::savedPage(const QString& view, const QString& button)
{
    // If the save fails, the result is then empty and not the page of an earlier call.
    fs::remove(data / "page.htm");
    dialogs.willChoose(data / "page.htm");
    driver::press(view, button);
    return readText(data / "page.htm");
}

void Program::installDefaultProgram()
{
    const auto script = [&](const char* name, const std::string& body) {
        writeBytes(programFolder / name, "#!/bin/sh\n" + body);
        fs::permissions(programFolder / name, fs::perms::owner_all);
    };
    // Both scripts are found because PATH is the program folder. The first answers any question
    // about the default program with recorder.desktop; the second writes its arguments into
    // XDG_DATA_HOME, which is the same folder.
    script("xdg-mime", "echo recorder.desktop");
    script("recorder", R"(printf '[%s]' "$@" > "$XDG_DATA_HOME/launched")");
    fs::create_directory(programFolder / "applications");
    // The launcher has to fill in %U, drop %i, as there is no icon, and ignore the Exec of the
    // second group: the recorder then gets "--new" and the file.
    writeBytes(programFolder / "applications/recorder.desktop",
               "[Desktop Entry]\nExec=recorder --new %U %i\n[Desktop Action other]\nExec=other\n");
}

std::string Program::launchedWith() const
{
    const auto arguments = [&] { return readBytes(programFolder / "launched"); };
    // The script runs as a process of its own, so its file is polled for up to 20 seconds.
    // "nothing" cannot be mistaken for a record, which starts with a bracket.
    return QTest::qWaitFor([&] { return !arguments().empty(); }, 20000) ? arguments() : "nothing";
}

std::string textOf(const QString& window, const QString& control)
{
    const QWidget& widget = driver::control(window, control);
    // A property that the control lacks gives an invalid value and the next is tried; one that is
    // merely empty is valid and gives "".
    for (const char* property : {"text", "plainText", "title"}) {
        if (const QVariant value = widget.property(property); value.isValid())
            return value.toString().toStdString();
    }
    return "no text";
}

Texts shownRows(const QString& view)
{
    const QTableView& grid = driver::gridOf(view);
    const QAbstractItemModel& model = *grid.model();
    Texts rows;
    // Row -1 stands for the headers.
    for (int row = -1; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int position = 0; position < model.columnCount(); ++position) {
            // Turns the shown position into the model's column, so that moved columns come out
            // where the user sees them.
            const int column = grid.horizontalHeader()->logicalIndex(position);
            if (!grid.isColumnHidden(column))
                cells << (row < 0 ? model.headerData(column, Qt::Horizontal)
                                  : model.index(row, column).data())
                             .toString();
        }
        rows.push_back(cells.join('|').toStdString());
    }
    return rows;
}

std::string shownColumn(const QString& view, const std::string& header)
{
    const Texts rows = shownRows(view);
    // Looked up in the header row, as columns can be moved or hidden. An unknown header gives -1,
    // for which value() returns empty cells.
    const qsizetype position = qstring(rows.front()).split('|').indexOf(qstring(header));
    QStringList cells;
    for (std::size_t row = 1; row < rows.size(); ++row)
        cells << qstring(rows[row]).split('|').value(position);
    return cells.join(' ').toStdString();
}

void clickCell(const QString& view, int row, int column, Qt::MouseButton button)
{
    QTableView& grid = driver::gridOf(view);
    const QModelIndex cell = grid.model()->index(row, column);
    // A cell outside the visible part has no place in the viewport that could be clicked.
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), button, {}, grid.visualRect(cell).center());
}

void dragHeader(const QString& view, const QString& header, const QString& onto)
{
    QTableView& grid = driver::gridOf(view);
    QWidget* headers = grid.horizontalHeader()->viewport();
    // Columns are dragged with the right button; both points are the centres of headers in the
    // viewport's coordinates.
    QTest::mousePress(headers, Qt::RightButton, {}, driver::headerCentre(grid, header));
    QTest::mouseRelease(headers, Qt::RightButton, {}, driver::headerCentre(grid, onto));
}

} // namespace torvane::test

// Fontconfig keeps its caches to the end of the process.
extern "C" const char* __lsan_default_suppressions()
{
    // The leak checker finds this function by its name, hence the C linkage.
    return "leak:libfontconfig";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Has to be set before QApplication is constructed, which chooses its platform from it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication qt(argc, argv);
    torvane::look::install(qt);
    return RUN_ALL_TESTS();
}
