/*
 * Checks how the grids sort, mark, move and resize their columns. The first case works on a
 * GridModel directly; the others send mouse events to open windows and read back the rows, the
 * header pictures or the saved page. Much depends on the sequence of clicks, because each sort
 * turns the direction round: an expected order holds just for the clicks made before it in the
 * same case.
 */
#include "gui/program.h"
#include "platform/desktop/qt_text.h"
#include "views/common/grid_model.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTest>

using namespace testing;

namespace torvane::test {
namespace {

using driver::clickHeader;
using driver::gridOf;
using driver::press;

/// Three families, each with a marriage that is still to be searched.
constexpr const char* families = R"(0 @I1@ INDI
1 NAME Luc/Garçon/
0 @I2@ INDI
1 NAME Zoé/Émery/
0 @I3@ INDI
1 NAME Ève/dubois/
0 @F2@ FAM
1 HUSB @I2@
1 WIFE @I1@
1 NOTE <b>two</b>
2 CONT lines
1 MARR
2 DATE 1 JAN 1900
2 PLAC B
2 _FNA YES
0 @F10@ FAM
1 HUSB @I1@
1 WIFE @I3@
1 MARR
2 DATE 9 DEC 1850
2 PLAC C
2 _FNA YES
0 @F1@ FAM
1 HUSB @I3@
1 WIFE @I2@
1 MARR
2 DATE ABT 1850
2 PLAC A
2 _FNA YES
)";

// Starts each case with the three families above, whose names mix accents with a small initial and
// whose dates sort differently as text and by calendar. A case that needs other data imports
// again.
class Grids : public Program {
protected:
    Grids() { import(families); }

    /// "header haut.bmp" or "header bas.bmp" for each header that shows a picture.
    Texts arrows(const QString& view) const
    {
        Texts found;
        const QAbstractItemModel& model = *gridOf(view).model();
        for (int column = 0; column < model.columnCount(); ++column) {
            const QImage shown =
                model.headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().toImage();
            for (const std::string picture : {"haut.bmp", "bas.bmp"}) {
                // The null check matters once a picture file has been deleted: a header without
                // picture and a file that cannot be loaded are both null images, and those compare
                // equal.
                if (!shown.isNull() && shown == QImage(pathText(programFolder / picture)))
                    found.push_back(model.headerData(column, Qt::Horizontal).toString().toStdString() + " " +
                                    picture);
            }
        }
        return found;
    }
};

TEST_F(Grids, TheModelSortsStablyAsTextOrGenerically)
{
    GridModel model;
    // Watches the model's signals and indexes during every change below and aborts at the first
    // breach of Qt's rules.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(RowSet(application.database().query(
        "VALUES ('b', 1), ('10', 2), ('B', 3), (Null, 4), ('9', 5), ('-1.5', 6), ('1e3', 7), ('nan', 8), ('é', 9)")));
    // Returns the second column, which numbers the rows in their original order, as one string.
    // Each sort starts from the order left by the one before.
    const auto sorted = [&](std::vector<int> keys, Comparison comparison, Direction direction) {
        model.sortRows(keys, comparison, direction);
        std::string order;
        for (int row = 0; row < model.rowCount(); ++row)
            order += model.rows().cell(row, 1);
        return order;
    };
    // Null comes first, and '10' (2) and '1e3' (7) stand before '9' (5). 'b' (1) and 'B' (3) are
    // equal and keep their order.
    EXPECT_EQ(sorted({0}, Comparison::Text, Direction::Ascending), "462751398");
    // Numbers now go by value, -1.5, 9, 10, 1000, and stand before the texts; 'nan' counts as a
    // text.
    EXPECT_EQ(sorted({0}, Comparison::Generic, Direction::Ascending), "465271398");
    // Equal keys are not reversed: 1 still stands before 3.
    EXPECT_EQ(sorted({0}, Comparison::Generic, Direction::Descending), "891372564");
    // The second key settles the tie between 'b' and 'B', descending as well, so 3 comes before 1.
    EXPECT_EQ(sorted({0, 1}, Comparison::Generic, Direction::Descending), "893172564");
}

TEST_F(Grids, OneDirectionServesAllColumnsAndOutlivesTheWindow)
{
    open("famlist");
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "dubois Émery Garçon");
    clickHeader("famlist", "référence");
    // The comparison is not by character code, where '0' is lower than '@' and @F10@ would come
    // first.
    EXPECT_EQ(shownColumn("famlist", "référence"), "@F1@ @F10@ @F2@");
    // The first click on this column, but the second in the window, and therefore descending.
    clickHeader("famlist", "nom époux");
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "Garçon Émery dubois");

    open("famlist");
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "Garçon Émery dubois")
        << "an open view is not loaded again";
    clickHeader("famlist", "nom épouse");
    press("famlist", "CmdFermer");
    import(families);
    open("famlist");
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "dubois Émery Garçon");
    // The fourth click since the start, after ascending, descending and ascending. It sorts
    // descending, so neither closing the window nor the new import has reset the direction.
    clickHeader("famlist", "référence");
    EXPECT_EQ(shownColumn("famlist", "référence"), "@F2@ @F10@ @F1@");
}

TEST_F(Grids, EachViewSortsOnItsOwnMouseEvents)
{
    importExample();
    // Whether the order changes at a left press, at its release, and at a middle click.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"famlist", "nom épouse", "press"},  {"indilist", "nom", "press"}, {"lien", "relation", "press"},
        {"lientem", "relation", "press"},    {"rejets", "tag", "press"},   {"PlceCit", "niv1", "press"},
        {"sources", "source", "release"},    {"sanasc", "nom", "release"}, {"fameven", "lieu", "release"},
        {"indieven", "Nom", "release"},      {"actes", "date", "release"}, {"objelist", "type", "release"},
        {"PlceDet", "niv1", "press middle"},
    };
    for (const auto& [view, header, expected] : cases) {
        open(view);
        // Sorts on the column once, so that any further sort reverses the rows and can be seen as
        // a change.
        clickHeader(view, header);
        QWidget* headers = gridOf(view).horizontalHeader()->viewport();
        const QPoint centre = driver::headerCentre(gridOf(view), header);

        QStringList sortedAt;
        Texts rows = shownRows(view);
        const auto note = [&, name = view](const char* event) {
            // Stores the present rows and compares them with those after the previous event, so
            // each change is put down to one event.
            if (std::exchange(rows, shownRows(name)) != shownRows(name))
                sortedAt << event;
        };
        QTest::mousePress(headers, Qt::LeftButton, {}, centre);
        note("press");
        QTest::mouseRelease(headers, Qt::LeftButton, {}, centre);
        note("release");
        clickHeader(view, header, Qt::MiddleButton);
        note("middle");
        EXPECT_EQ(sortedAt.join(' ').toStdString(), expected) << view;
    }
}

TEST_F(Grids, ADoubleClickSortsTwiceAndWideningAColumnNotAtAll)
{
    open("famlist");
    QTableView& grid = gridOf("famlist");
    QWidget* headers = grid.horizontalHeader()->viewport();
    const QPoint centre = headers->mapTo(grid.window(), driver::headerCentre(grid, "nom époux"));
    // Sent to the window and not to the header widget, so that Qt delivers the events as for a
    // real mouse. One sort would give ascending order; the descending result shows that there were
    // two.
    QTest::mouseDClick(grid.window()->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "Garçon Émery dubois");

    // The last pixel of the first column belongs to the handle that changes its width.
    QTest::mouseClick(headers, Qt::LeftButton, {}, {grid.columnWidth(0) - 1, 5});
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "Garçon Émery dubois");
}

TEST_F(Grids, TheArrowMarksTheSortedColumnAndDatesFollowTheCalendar)
{
    open("fameven");
    EXPECT_EQ(shownColumn("fameven", "xref"), "@F1@ @F10@ @F2@");
    EXPECT_THAT(arrows("fameven"), IsEmpty());
    clickHeader("fameven", "xref");
    // The first arrow appears with the first click, although the rows were already sorted when the
    // view opened.
    EXPECT_THAT(arrows("fameven"), ElementsAre("xref bas.bmp")) << "it opened ascending on that column";

    clickHeader("fameven", "date événement");
    EXPECT_THAT(arrows("fameven"), ElementsAre("date événement haut.bmp"));
    // As text, "1 JAN 1900" would come first. By calendar 1850 precedes 1900, and the date without
    // a day precedes the one in December.
    EXPECT_EQ(shownColumn("fameven", "date événement"), "ABT 1850 9 DEC 1850 1 JAN 1900");

    press("fameven", "CmdFermer");
    open("fameven");
    // Without the picture the header stays bare, but the click must still sort.
    fs::remove(programFolder / "bas.bmp");
    clickHeader("fameven", "date événement");
    EXPECT_THAT(arrows("fameven"), IsEmpty());
    EXPECT_EQ(shownColumn("fameven", "date événement"), "1 JAN 1900 9 DEC 1850 ABT 1850");

    import("0 @I1@ INDI\n1 DEAT\n2 DATE 1 JAN 1900\n1 BIRT\n2 DATE ABT 1850\n1 CHR\n2 DATE 9 DEC 1850\n");
    open("indieven");
    clickHeader("indieven", "date événement");
    EXPECT_EQ(shownColumn("indieven", "date événement"), "ABT 1850 9 DEC 1850 1 JAN 1900");
}

TEST_F(Grids, ADraggedColumnChangesTheKeysAndThePage)
{
    open("famlist");
    // A dragged column takes the place of the one it is dropped on: note, dropped on "nom époux",
    // becomes the first.
    dragHeader("famlist", "référence", "prénoms époux");
    dragHeader("famlist", "note", "nom époux");
    EXPECT_EQ(shownRows("famlist").front(),
              "note|nom époux|prénoms époux|référence|nom épouse|prénoms épouse");
    clickHeader("famlist", "référence");
    clickHeader("famlist", "note");
    // Only @F2@ has a note and leads in descending order. The other two tie, and the click before
    // had left @F1@ ahead of @F10@; Garçon before dubois shows that further columns break the tie,
    // descending too.
    EXPECT_EQ(shownColumn("famlist", "nom époux"), "Émery Garçon dubois");
    EXPECT_THAT(savedPage("famlist", "Cmdprint"),
                ContainsRegex(">note<.*>nom époux<.*>Émery<.*>@F2@<.*>@F10@<"));

    // A drop outside the grid, a drag from a data row and a view without drag move nothing.
    const Texts before = shownRows("famlist");
    QTableView& grid = gridOf("famlist");
    QTest::mousePress(grid.horizontalHeader()->viewport(), Qt::RightButton, {}, {20, 5});
    // A negative height lies above the header, outside the grid.
    QTest::mouseRelease(grid.horizontalHeader()->viewport(), Qt::RightButton, {}, {400, -30});
    QTest::mousePress(grid.horizontalHeader()->viewport(), Qt::RightButton, {},
                      {20, 5}); // its release is lost
    // Starts on a data row while the header press above still lacks its release. The release at -5
    // falls on the header, and must not complete that earlier drag.
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, {20, 5});
    QTest::mouseRelease(grid.viewport(), Qt::RightButton, {}, {400, -5});
    EXPECT_EQ(shownRows("famlist"), before);
    open("fameven");
    dragHeader("fameven", "Epoux", "xref");
    EXPECT_THAT(shownRows("fameven").front(), StartsWith("xref|Epoux"));
}

// The dates need a sort key besides the text shown, such as 19000101 for 1 JAN 1900. Moving
// columns must upset neither the link between the two nor the place of the arrow.
TEST_F(Grids, AfterADragTheDateKeyAndTheArrowStayWithTheirColumns)
{
    open("actes");
    clickHeader("actes", "date");
    dragHeader("actes", "date", "niv1");
    dragHeader("actes", "personne", "niv2");
    EXPECT_THAT(arrows("actes"), ElementsAre("date haut.bmp"));
    clickHeader("actes", "date");
    EXPECT_EQ(shownColumn("actes", "date"), "1 JAN 1900 9 DEC 1850 ABT 1850");
    // The third click, so ascending again, and the arrow has left the date column.
    clickHeader("actes", "niv6");
    EXPECT_THAT(arrows("actes"), ElementsAre("niv6 haut.bmp"));
    // The sort key stays out of the saved page.
    EXPECT_THAT(savedPage("actes", "CmdPrint"), AllOf(HasSubstr(">concerne<"), Not(HasSubstr("19000101"))));

    open("PlceCit");
    dragHeader("PlceCit", "personne", "niv1");
    const std::string page = savedPage("PlceCit", "Cmdprint");
    EXPECT_THAT(page, HasSubstr("<tr>\n<td><big>personne</big></td>\n<td><big>niv1</big></td>\n"));
    // The first data row directly follows the headings and starts with the person, so the cells
    // have moved together with their heading.
    EXPECT_THAT(
        page,
        HasSubstr(
            "<td><big>concerne</big></td>\n</tr> \n<tr>\n<td valign=\"top\">Émery Zoé X Garçon Luc</td>"));
    // The family references behind the rows are not printed.
    EXPECT_THAT(page, Not(HasSubstr("@F")));
}

TEST_F(Grids, AClickedCellShowsWholeAndResizingOnlyWidensTheGrid)
{
    open("famlist");
    // Row 1 is @F2@, since the view opens sorted on the husband's name: dubois, Émery, Garçon. Its
    // tags are shown as plain characters and the CONT line as a line break.
    clickCell("famlist", 1, 5);
    EXPECT_EQ(textOf("famlist", "TextNote"), "<b>two</b>\nlines");
    open("actes");
    clickCell("actes", 0, 9);
    EXPECT_EQ(textOf("actes", "TextNote"), "Émery Zoé");

    const QRect before = gridOf("famlist").geometry();
    driver::window("famlist")->resize(700, 700);
    // Lets the window handle its new size before the grid is measured.
    QCoreApplication::processEvents();
    // The grid keeps its place and height; just its width follows, leaving 200 design units of the
    // window's 700 pixels free.
    EXPECT_EQ(gridOf("famlist").geometry(),
              QRect(before.topLeft(), QSize(700 - pixels(200), before.height())));
}

} // namespace
} // namespace torvane::test
