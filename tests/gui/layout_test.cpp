/*
 * Brings up the program's windows and checks that every named child control lies inside its
 * parent, has room for its text and overlaps no sibling, but for one notice. roomNeeded() measures
 * the text with the control's own font, and expectTidy() compares and goes down into group boxes.
 * The example is imported first, so that the captions carry real counts.
 */
#include "gui/program.h"
#include "views/views.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace torvane::test {
namespace {

/// What the control's text needs, had each of its counts six digits.
QSize roomNeeded(const QWidget& control)
{
    // A count is a run of digits followed by a blank, so "4 familles" is measured as " 888888
    // familles".
    const QString text =
        control.property("text").toString().replace(QRegularExpression(R"((^| )\d+ )"), " 888888 ");
    const QSize size = control.fontMetrics().size(0, text);
    if (qobject_cast<const QCheckBox*>(&control))
        return control.sizeHint();
    if (qobject_cast<const QPushButton*>(&control))
        return size + QSize(6, 2);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control); box && box->isReadOnly())
        return size + QSize(4, 0);
    return qobject_cast<const QLabel*>(&control) ? size : QSize(0, 0);
}

void expectTidy(const QWidget& parent)
{
    // The pattern needs a first character other than "q", which leaves out nameless children and
    // those that Qt names itself, such as "qt_...".
    const auto controls =
        parent.findChildren<QWidget*>(QRegularExpression("^[^q]"), Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        SCOPED_TRACE((parent.objectName() + "." + control->objectName()).toStdString());
        EXPECT_TRUE(parent.rect().contains(control->geometry()));
        EXPECT_GE(control->width(), roomNeeded(*control).width());
        EXPECT_GE(control->height(), roomNeeded(*control).height());

        // Stopping at the control itself compares each pair once.
        for (const QWidget* other : controls) {
            if (other == control)
                break;
            // The notice that no duplicate was found is meant to lie over the empty grid.
            const bool isNotice = control->objectName() == "Text2" && other->objectName() == "MSFlexGrid";
            EXPECT_TRUE(isNotice || !control->geometry().intersects(other->geometry()))
                << other->objectName().toStdString();
        }
        if (control->inherits("QGroupBox"))
            expectTidy(*control);
    }
}

using Layout = Program;

TEST_F(Layout, NoCaptionIsClippedOrCovered)
{
    expectTidy(*driver::window("Accueil"));
    importExample();
    for (const Route& route : routes)
        open(route.view);
    for (const View view : {views::NteInt, views::lignes, views::noged})
        application.showView(view);

    int windows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            expectTidy(*window);
            ++windows;
        }
    }
    // The main window, the three views shown directly and sixteen from the routes. Without this
    // number, a window that failed to open would go unmeasured and unnoticed.
    EXPECT_EQ(windows, 20);
}

} // namespace
} // namespace torvane::test
