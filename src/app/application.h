#pragma once

#include "app/import/import.h"
#include "app/view_set.h"

namespace torvane {

class Accueil;

inline constexpr const char* noImportMessage = "Aucun fichier n'a été analysé.";

/// What a completed import leaves to work with.
struct ImportResult {
    ImportFiles files;
    std::unique_ptr<db::Database> dbs;
};

/// Holds what outlives any one window: the last import, the views, and the main window, which the user may
/// close and bring back.
class Application : public ViewHost {
public:
    /// `programFolder` holds the guide page and the pictures, and receives the work databases.
    explicit Application(std::filesystem::path programFolder);
    ~Application() override;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool hasImport() const { return import_.has_value(); }
    /// Throws Error if there is none.
    const ImportResult& lastImport() const;
    void adoptImport(ImportResult result);
    /// Closes every view, then the work database.
    void closeImport();

    db::Database& database() override { return *lastImport().dbs; }
    std::filesystem::path chemin_log() const override { return lastImport().files.chemin_log; }
    std::filesystem::path programFolder() const override { return programFolder_; }
    void refuseIfInUse(const std::filesystem::path& file) const override;
    std::string statusLine() const override;
    void showMainWindow() override;
    void showView(View view) override { views_.show(view); }

private:
    std::filesystem::path programFolder_;
    std::optional<ImportResult> import_;
    ViewSet views_{*this};
    QPointer<Accueil> mainWindow_;      ///< deletes itself once the user has closed it
    QPointer<Accueil> importingWindow_; ///< the main window that ran the last import
};

} // namespace torvane
