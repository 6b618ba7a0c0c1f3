#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>

/// Works the real windows as a user would, finding them by name. Throws std::runtime_error for what a user
/// could not do, such as pressing a button that is not there.
namespace torvane::driver {

/// How to reach a view: the window that opens it, and the button there.
struct Route {
    const char* view;
    const char* from;
    const char* button;
};

/// Every view that a button opens, each after the one it is opened from.
inline constexpr Route routes[] = {
    {"famlist", "Accueil", "cmdfam"},     {"FamDoub", "famlist", "Cmdfamdoub"},
    {"indilist", "Accueil", "Cmdindi"},   {"indidoub", "indilist", "Comindidoub"},
    {"fameven", "Accueil", "Cmdfameven"}, {"indieven", "Accueil", "Cmdindieven"},
    {"lien", "Accueil", "Cmdlien"},       {"lientem", "Accueil", "Comlientem"},
    {"sanasc", "Accueil", "Comsanasc"},   {"sanslien", "Accueil", "Comsanlien"},
    {"sources", "Accueil", "CmdCitSce"},  {"rejets", "Accueil", "Cmdrej"},
    {"PlceDet", "Accueil", "CmdDetPlce"}, {"PlceCit", "PlceDet", "CmdCitPlce"},
    {"actes", "Accueil", "Comactes"},     {"objelist", "Accueil", "Cmdmedia"},
};

/// The open window of that name, or null.
QWidget* window(const QString& name);

template <typename Control = QWidget>
Control& control(const QString& windowName, const QString& name)
{
    const QWidget* parent = window(windowName);
    auto* found = parent ? parent->findChild<Control*>(name) : nullptr;
    if (!found)
        throw std::runtime_error("no control " + windowName.toStdString() + "." + name.toStdString());
    return *found;
}

/// Clicks a button or a check box with the mouse.
void press(const QString& windowName, const QString& name);

QTableView& gridOf(const QString& windowName);
/// The middle of a header, in the coordinates of the header's viewport.
QPoint headerCentre(QTableView& grid, const QString& header);
void clickHeader(const QString& windowName, const QString& header, Qt::MouseButton button = Qt::LeftButton);

/// Answers the modal dialogs that come up while it lives, in the order in which the answers were given.
/// A dialog for which no answer of its kind is waiting is rejected.
class Dialogs {
public:
    Dialogs();

    /// Types `file` into the next file dialog, once `inspect` has seen it. An empty path cancels.
    void willChoose(const std::filesystem::path& file, const std::function<void(QFileDialog&)>& inspect = {});
    void willAnswer(QMessageBox::StandardButton button);

    /// Whether a dialog that was announced has not come yet.
    bool isWaiting() const { return !choices_.empty() || !buttons_.empty(); }

    /// The texts of the message boxes seen since the last call; a file dialog that was not expected counts
    /// too.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }

    static constexpr const char* unexpectedFileDialog = "(file dialog)";
    std::function<void(QMessageBox&)> inspectMessage;

private:
    void answer(QWidget* dialog);

    QTimer poll_;
    std::deque<std::function<void(QFileDialog&)>> choices_;
    std::deque<QMessageBox::StandardButton> buttons_;
    std::vector<std::string> messages_;
};

} // namespace torvane::driver
