/*
 * Builds a window from its definition and fills it with controls whose looks and behaviour are
 * settled here. The add functions get a control from add<>() and then adjust it, and addTextPane()
 * starts from a multi-line box. The form also notes when another Form becomes the active window,
 * and event() then calls activated() once when this one is shown or active again.
 */
#include "platform/desktop/form.h"

#include "platform/desktop/dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

#include <utility>

namespace torvane {

Form::Form(const FormDefinition& definition)
{
    setObjectName(definition.name);
    setWindowTitle(definition.caption);
    resize(pixels(definition.width), pixels(definition.height));
    if (definition.position)
        move(pixels(definition.position->x()), pixels(definition.position->y()));
    look::setColour(this, QPalette::Window, definition.background);

    // A message box or file dialog isn't a Form, and there is no active window while another
    // program is in front, so neither sets the flag. Once set, it stays until event() takes it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        const auto* active = dynamic_cast<const Form*>(QApplication::activeWindow());
        activationDue_ |= active && active != this;
    });
}

void Form::bringForward()
{
    // Clears the minimized bit alone, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QPushButton* Form::addButton(const ButtonDefinition& button, const QColor& colour,
                             std::function<void()> action)
{
    auto* control = add<QPushButton>(button.name, button.place);
    control->setText(button.caption);
    control->setAutoDefault(true); // Enter presses it while it has the focus.
    look::setColour(control, QPalette::Button, colour);
    // An Error from the action ends in a message box over this form and doesn't travel through
    // Qt's signal code.
    connect(control, &QPushButton::clicked, this,
            [this, action = std::move(action)] { reportingErrors(this, action); });
    return control;
}

QLabel* Form::addLabel(const char* name, const Place& place, const QString& text, Qt::Alignment alignment)
{
    auto* label = add<QLabel>(name, place);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLineEdit* Form::addLockedBox(const char* name, const Place& place, const QColor& background)
{
    auto* box = add<QLineEdit>(name, place);
    box->setReadOnly(true);
    box->setFrame(false);
    // Tab passes the box by, but a click still lets the user select and copy its text.
    box->setFocusPolicy(Qt::ClickFocus);
    look::setColour(box, QPalette::Base, background);
    return box;
}

QPlainTextEdit* Form::addMultiLineBox(const char* name, const Place& place)
{
    auto* box = add<QPlainTextEdit>(name, place);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(3);
    return box;
}

QPlainTextEdit* Form::addTextPane(const char* name, const Place& place)
{
    QPlainTextEdit* pane = addMultiLineBox(name, place);
    pane->setReadOnly(true);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::setColour(pane, QPalette::Base, look::infoBackground);
    return pane;
}

QProgressBar* Form::addProgressBar(const char* name, const Place& place)
{
    auto* bar = add<QProgressBar>(name, place);
    bar->setTextVisible(false);
    bar->hide();
    return bar;
}

bool Form::event(QEvent* event)
{
    // Both events may arrive for one return. The first clears the flag, so the second doesn't call
    // activated() again.
    const bool isActivation = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
    if (isActivation && std::exchange(activationDue_, false))
        activated();
    return QWidget::event(event);
}

} // namespace torvane
