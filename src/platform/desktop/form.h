#pragma once

#include "platform/desktop/look.h"
#include "platform/desktop/twips.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace torvane {

struct FormDefinition {
    const char* name;
    const char* caption;
    int width; ///< of the client area, in twips
    int height;
    QColor background = look::lightGrey;
    std::optional<QPoint> position; ///< on the screen, in twips; otherwise the system chooses
};

struct ButtonDefinition {
    const char* name;
    const char* caption;
    Place place;
};

/// A window whose controls have names and fixed places.
class Form : public QWidget {
public:
    explicit Form(const FormDefinition& definition);

    /// Shows the window, or brings it forward if it is open.
    void bringForward();

    template <typename Control>
    Control* add(const char* name, const Place& place)
    {
        auto* control = new Control(this);
        control->setObjectName(name);
        control->setGeometry(place.rect());
        return control;
    }

    /// If `action` throws, the user gets the error message.
    QPushButton* addButton(const ButtonDefinition& button, const QColor& colour,
                           std::function<void()> action);
    QLabel* addLabel(const char* name, const Place& place, const QString& text,
                     Qt::Alignment alignment = Qt::AlignLeft);
    /// One line of text that can be selected but not changed, without a border.
    QLineEdit* addLockedBox(const char* name, const Place& place, const QColor& background);
    QPlainTextEdit* addMultiLineBox(const char* name, const Place& place);
    /// A multi-line box for reading a long text: locked, with its scroll bar.
    QPlainTextEdit* addTextPane(const char* name, const Place& place);
    /// Hidden at first.
    QProgressBar* addProgressBar(const char* name, const Place& place);

protected:
    /// Runs when the window is first shown and whenever the user comes to it from another of the program's
    /// windows, but not on coming back from a dialog or from another program.
    virtual void activated() {}

    bool event(QEvent* event) override;

private:
    bool activationDue_ = true;
};

} // namespace torvane
