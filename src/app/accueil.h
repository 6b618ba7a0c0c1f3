#pragma once

#include "app/application.h"
#include "app/view_buttons.h"

namespace torvane {

/// The main window: it runs the import, shows the counts and opens the views.
class Accueil : public Form, private ImportObserver {
public:
    explicit Accueil(Application& application);

    QString statusLine() const;

    /// Shows the notes given in place. No button does.
    void affiche_notes();

protected:
    void activated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* addStatusBox(const char* name, const Place& place);
    void openView(View view, bool withHourglass);
    void lecture_fichier();
    ImportOutcome import(const ImportFiles& files);
    void init_base();
    void setImporting(bool importing);
    void numberedCopy();

    void stageBegan(std::string_view text) override;
    void counted(Tally tally, std::int64_t count) override;
    bool giveWay(int percent) override;

    Application& application_;
    ViewButtons viewButtons_;
    QLineEdit* status_;
    QLineEdit* spareBox_;
    QProgressBar* progressBar_;
    QPushButton* importButton_;
    QPushButton* copyButton_;
    QPushButton* quitButton_;
    bool isImporting_ = false;
    bool closeRequested_ = false; ///< during an import, which stops first
};

} // namespace torvane
