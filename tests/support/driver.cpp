/*
 * Operates the application's windows from a test the way a user would, with real mouse clicks on
 * widgets found by their object names. Clicks are followed by a round of event processing, so
 * their queued effects have happened when the function returns. Dialogs answers message boxes and
 * file dialogs from queues that the test fills beforehand, and keeps the texts it met.
 */
#include "support/driver.h"

#include "platform/desktop/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

namespace torvane::driver {

// Hidden windows of the same name are passed over; the result is null if none is visible.
QWidget* window(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void press(const QString& windowName, const QString& name)
{
    auto& button = control<QAbstractButton>(windowName, name);
    // Near the left edge, where a check box has its box.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
    QCoreApplication::processEvents();
}

QTableView& gridOf(const QString& windowName)
{
    return control<QTableView>(windowName, {});
}

// The point is relative to the header's viewport, which is therefore the widget to click. Throws
// if no visible column has this header.
QPoint headerCentre(QTableView& grid, const QString& header)
{
    const QHeaderView& headers = *grid.horizontalHeader();
    for (int column = 0; column < headers.count(); ++column) {
        if (grid.model()->headerData(column, Qt::Horizontal).toString() == header &&
            !grid.isColumnHidden(column)) {
            // Scrolling comes first, because the position of a section changes with it.
            grid.scrollTo(grid.model()->index(0, column));
            return {headers.sectionViewportPosition(column) + headers.sectionSize(column) / 2,
                    headers.height() / 2};
        }
    }
    throw std::runtime_error("no header " + header.toStdString());
}

void clickHeader(const QString& windowName, const QString& header, Qt::MouseButton button)
{
    QTableView& grid = gridOf(windowName);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), button, {}, headerCentre(grid, header));
    QCoreApplication::processEvents();
}

Dialogs::Dialogs()
{
    // A modal dialog blocks the test in its own event loop, where this timer still fires. With no
    // dialog open, answer gets null and does nothing.
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { answer(QApplication::activeModalWidget()); });
    poll_.start(1);
}

// An empty path cancels the dialog. The arguments are copied, as the choice runs only when a
// dialog appears.
void Dialogs::willChoose(const std::filesystem::path& file, const std::function<void(QFileDialog&)>& inspect)
{
    choices_.emplace_back([file, inspect](QFileDialog& dialog) {
        if (inspect)
            inspect(dialog);
        if (file.empty()) {
            dialog.reject();
        } else {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(pathText(file));
            // Called through the base class because accept is protected in QFileDialog.
            static_cast<QDialog&>(dialog).accept();
        }
    });
}

void Dialogs::willAnswer(QMessageBox::StandardButton button)
{
    buttons_.push_back(button);
}

void Dialogs::answer(QWidget* dialog)
{
    // Removes the entry before it is used, so a timer tick during a choice cannot take it again.
    const auto takeFirst = [](auto& queue) {
        auto first = std::move(queue.front());
        queue.pop_front();
        return first;
    };

    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        messages_.push_back(box->text().toStdString());
        if (inspectMessage)
            inspectMessage(*box);
        // An answer whose button the box lacks stays queued for a later box, and this one is
        // dismissed.
        if (!buttons_.empty() && box->button(buttons_.front()))
            box->button(takeFirst(buttons_))->click();
        else
            box->reject();
    } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        // An unplanned file dialog is recorded and closed, since it would otherwise block the
        // test.
        if (choices_.empty()) {
            messages_.emplace_back(unexpectedFileDialog);
            files->reject();
        } else {
            takeFirst(choices_)(*files);
        }
    }
}

} // namespace torvane::driver
