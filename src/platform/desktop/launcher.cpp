/*
 * Hands a file to an editor or a browser and returns without waiting for it. Each public function
 * picks the fallback commands of the platform being built and passes them to open(), with the MIME
 * types whose default application is wanted. open() asks the desktop first, then goes down the
 * fallbacks, and stops at the first command that starts. A command travels as one string until
 * start() splits it.
 */
#include "platform/desktop/launcher.h"

#include "platform/desktop/qt_text.h"
#include "platform/error.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace torvane {
namespace {

struct ProgramKind {
    const char* description;
    QStringList mimeTypes; ///< whose default application is of this kind
    QStringList fallbacks; ///< commands to try when the desktop names none
};

// Asks xdg-mime for the name of a desktop entry and looks up its full path. Where xdg-mime can't
// run, nothing is read, and the empty result sends open() on to the next candidate.
QString defaultApplication(const QString& mimeType)
{
    constexpr int patienceMs = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", mimeType});
    query.waitForFinished(patienceMs);
    const QString entry = QString::fromLocal8Bit(query.readLine()).trimmed();
    return entry.isEmpty() ? entry : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
}

/// The command of a desktop entry; empty if there is none, or if it needs a terminal to be seen.
QString commandOf(const QString& desktopEntry)
{
    QFile entry(desktopEntry);
    if (desktopEntry.isEmpty() || !entry.open(QIODevice::ReadOnly))
        return {};
    QString command;
    // An entry may hold further groups, such as its extra actions, with Exec lines of their own.
    // Only the main group's line counts.
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line == "Terminal=true")
            return {};
        else if (inMainGroup && line.startsWith("Exec="))
            command = line.section('=', 1);
    }
    return command;
}

/// The file takes the place of the command's %f or %u, or else goes last; other field codes are dropped.
bool start(const QString& command, const QString& file)
{
    // "open -t" gives the program "open" and the argument "-t". An empty command gives no words,
    // which counts as a failed start.
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    arguments.removeIf([](const QString& word) { return word == "%i" || word == "%c" || word == "%k"; });
    if (const qsizetype slot = arguments.indexOf(QRegularExpression("%[fFuU]")); slot >= 0)
        arguments[slot] = file;
    else
        arguments.append(file);
    return QProcess::startDetached(program, arguments);
}

void open(const std::filesystem::path& file, const ProgramKind& kind)
{
    const QString path = pathText(file);
    for (const QString& mimeType : kind.mimeTypes) {
        if (start(commandOf(defaultApplication(mimeType)), path))
            return;
    }
    for (const QString& command : kind.fallbacks) {
        if (start(command, path))
            return;
    }
    // Reached only when no default application and no fallback could be started.
    throw Error(Error::ProgramNotStarted, std::string("Aucun ") + kind.description +
                                              " n'a pu être lancé pour ouvrir le fichier " +
                                              path.toStdString());
}

} // namespace

void openInTextEditor(const std::filesystem::path& file)
{
#if defined(Q_OS_WIN)
    const QStringList editors = {"notepad"};
#elif defined(Q_OS_MACOS)
    const QStringList editors = {"open -t"};
#else
    const QStringList editors = {"gnome-text-editor", "gedit", "kate", "kwrite",
                                 "mousepad",          "pluma", "xed",  "featherpad"};
#endif
    open(file, {"éditeur de texte", {"text/plain"}, editors});
}

void openInBrowser(const std::filesystem::path& file)
{
#if defined(Q_OS_WIN)
    const QStringList browsers = {"explorer"};
#elif defined(Q_OS_MACOS)
    const QStringList browsers = {"open"};
#else
    const QStringList browsers = {"x-www-browser", "firefox", "chromium"};
#endif
    open(file, {"navigateur", {"x-scheme-handler/http", "text/html"}, browsers});
}

} // namespace torvane
