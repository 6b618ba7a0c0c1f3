#pragma once

#include "app/application.h"
#include "support/driver.h"
#include "support/rows.h"

#include <gmock/gmock.h>

namespace torvane::test {

using driver::Route;
using driver::routes;

/// The whole program, off screen, in folders of its own. A test fails if it leaves a message box unread, an
/// answer unused, or a pointer other than the normal one.
class Program : public testing::Test {
protected:
    Program();
    ~Program() override;

    void importFile(const fs::path& file);
    /// Writes `gedcom` as arbre.ged and imports it.
    void import(std::string_view gedcom);
    void importExample();

    /// Presses the buttons that lead to a view.
    void open(const QString& view);
    /// Saves a page under a new name and returns it as readText() does.
    std::string savedPage(const QString& view, const QString& button);

    /// Makes a script that records its arguments the desktop's default program for everything.
    void installDefaultProgram();
    /// Waits for that script to have run, and returns its arguments, each in brackets.
    std::string launchedWith() const;

    ScratchFolder programFolder;
    ScratchFolder data;
    driver::Dialogs dialogs;
    Application application{programFolder.path()};
};

/// What a label, a button or a box shows.
std::string textOf(const QString& window, const QString& control);

/// The grid as it shows, the headers first, each row as its cells joined by "|".
Texts shownRows(const QString& view);
/// One column, from top to bottom, joined by blanks.
std::string shownColumn(const QString& view, const std::string& header);

void clickCell(const QString& view, int row, int column, Qt::MouseButton button = Qt::LeftButton);
void dragHeader(const QString& view, const QString& header, const QString& onto);

} // namespace torvane::test
