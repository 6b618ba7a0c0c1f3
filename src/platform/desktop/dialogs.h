#pragma once

#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

/// The modal dialogs. Texts are shown as plain text, under the program's title.
namespace torvane {

void showMessage(QWidget* parent, const QString& text);
bool askYesNo(QWidget* parent, const QString& text);

/// Runs what the user asked for, and tells them if it throws.
void reportingErrors(QWidget* parent, const std::function<void()>& action);

// The file dialogs open in the current folder, and make the chosen file's folder the current one. They return
// a full path, or nothing when cancelled, and never ask whether to replace a file.
std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent, const QString& title,
                                                      const QString& filter);
std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent, const QString& title,
                                                      const QStringList& filters, int selectedFilter,
                                                      const QString& proposedName);

} // namespace torvane
