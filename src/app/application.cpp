/*
 * Keeps at most one completed import and lends it to the views and windows. Whatever needs its
 * data goes through lastImport(), which throws when there is none. adoptImport() also notes which
 * main window ran the import, because a window opened later can't describe that data.
 */
#include "app/application.h"

#include "app/accueil.h"
#include "platform/error.h"
#include "platform/text/utf8.h"

namespace torvane {

Application::Application(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

Application::~Application()
{
    // Done here while the members still exist, since the window refers to this object. A window
    // that has already deleted itself leaves a null pointer, which delete ignores.
    delete mainWindow_;
}

const ImportResult& Application::lastImport() const
{
    if (!import_)
        throw Error(Error::NoDatabase, noImportMessage);
    return *import_;
}

void Application::adoptImport(ImportResult result)
{
    import_ = std::move(result);
    importingWindow_ = mainWindow_;
}

void Application::closeImport()
{
    views_.closeAll();
    import_.reset();
}

void Application::refuseIfInUse(const std::filesystem::path& file) const
{
    const ImportFiles& files = lastImport().files;
    // Takes the error that a file not yet created would cause, so such a target counts as
    // different.
    std::error_code missing;
    if (equivalent(file, files.gedcom, missing) || equivalent(file, files.chemin_base, missing))
        throw Error(Error::FileInUse, "Impossible d'écrire le fichier " + text::fromPath(file) +
                                          " : c'est le fichier analysé ou sa base de travail.");
}

std::string Application::statusLine() const
{
    // A main window that was opened again reads as at start, which says nothing about the data.
    if (importingWindow_ && !importingWindow_->isHidden())
        return importingWindow_->statusLine().toStdString();
    return text::fromPath(lastImport().files.gedcom);
}

void Application::showMainWindow()
{
    // A closed window is deleted only later by Qt, so until then it is hidden but not null.
    if (!mainWindow_ || mainWindow_->isHidden()) {
        mainWindow_ = new Accueil(*this);
        mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    mainWindow_->bringForward();
}

} // namespace torvane
