/*
 * Runs the whole import on the window's own thread and stays responsive through the observer calls
 * that the import makes back into it. A chosen file goes from lecture_fichier() through import()
 * to runImport(), which reports by stageBegan(), counted() and giveWay(). Two flags tie this
 * together: isImporting_ turns a close into a request, and closeRequested_ carries that request to
 * giveWay() and then to lecture_fichier(), which closes the window once the import has unwound.
 * The views and the numbered copy work only on an import that Application has adopted.
 */
#include "app/accueil.h"

#include "app/import/numbered_copy.h"
#include "platform/desktop/busy_pointer.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/launcher.h"
#include "platform/desktop/qt_text.h"
#include "views/views.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

namespace torvane {
namespace {

constexpr QColor peach{255, 224, 192};
constexpr QColor rust{192, 64, 0};
constexpr const char* firstStatus = "lire des données en cliquant  'fichier'";

constexpr const char* tabOrder[] = {"CmdCitSce",  "cmdLectureGed", "Text4",      "CmdDetPlce", "Cmdindent",
                                    "Cmdindi",    "cmdfam",        "Cmdlien",    "CmdFermer",  "Cmdindieven",
                                    "Cmdfameven", "Cmdrej",        "Comlientem", "Comactes",   "Comsanlien",
                                    "Text2",      "Cmdmedia",      "Comguide",   "Comsanasc"};

} // namespace

Accueil::Accueil(Application& application)
    : Form({"Accueil", "Contenu d'un fichier Gedcom", 7358, 5109}),
      application_(application),
      viewButtons_(*this, std::bind_front(&Accueil::openView, this)),
      status_(addStatusBox("Text4", {480, 689, 3450, 285})),
      spareBox_(addStatusBox("Text2", {4905, 689, 1245, 285})),
      progressBar_(addProgressBar("ProgressBar1", {481, 494, 6526, 156})),
      importButton_(addButton({"cmdLectureGed", "fichier", {4095, 676, 735, 285}}, peach,
                              [this] { lecture_fichier(); })),
      copyButton_(addButton({"Cmdindent", "copie fichier avec numéros de lignes", {1170, 4563, 3354, 285}},
                            look::lightGrey, [this] { numberedCopy(); })),
      quitButton_(addButton({"CmdFermer", "Quitter", {6210, 4485, 735, 375}}, peach, [this] {
          // Open views go first, so none is left when this window closes. During an import
          // init_base() has already closed them, and close() then only leaves a request.
          application_.closeImport();
          close();
      }))
{
    addButton({"Comguide", "notice", {5010, 4485, 1095, 375}}, look::systemFace,
              [this] { openInBrowser(application_.programFolder() / "zariruzoze.htm"); });
    importButton_->setFont(look::font(9.51));
    copyButton_->setFont(look::font(9.51));
    quitButton_->setFont(look::font(8.15));
    status_->setText(firstStatus);

    QLabel* version =
        addLabel("Label3", {1125, 75, 5175, 240}, "Torvane Version  " TORVANE_VERSION, Qt::AlignHCenter);
    version->setFont(look::font(look::titlePoints, QFont::Bold));
    look::setColour(version, QPalette::WindowText, rust);

    // Links neighbours by object name, 18 pairs for the 19 names, so it must follow the creation
    // of every button, "Comguide" included. A renamed widget has to be renamed in tabOrder too.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(findChild<QWidget*>(tabOrder[i - 1]), findChild<QWidget*>(tabOrder[i]));
    // The offset is from centre to corner: on a free area of 1920 by 1040 at the origin, a window
    // of 490 by 340 moves to (959 - 244, 519 - 169), that is (715, 350).
    move(screen()->availableGeometry().center() - rect().center());
}

QLineEdit* Accueil::addStatusBox(const char* name, const Place& place)
{
    auto* box = add<QLineEdit>(name, place);
    box->setAlignment(Qt::AlignCenter);
    look::setColour(box, QPalette::Base, look::lightGrey);
    return box;
}

QString Accueil::statusLine() const
{
    return status_->text();
}

void Accueil::affiche_notes()
{
    reportingErrors(this, [this] { openView(views::NteInt, true); });
}

void Accueil::activated()
{
    quitButton_->setFocus();
}

// The running import still calls this window as its observer, so the event is refused and only
// remembered. Outside an import the same two lines clear the request and let the window close.
void Accueil::closeEvent(QCloseEvent* event)
{
    closeRequested_ = isImporting_;
    event->setAccepted(!isImporting_);
}

void Accueil::openView(View view, bool withHourglass)
{
    if (!application_.hasImport()) {
        showMessage(this, noImportMessage);
        return;
    }
    // Optional, so that the pointer can be left alone and yet, when wanted, lasts until the view
    // is shown.
    std::optional<BusyPointer> hourglass;
    if (withHourglass)
        hourglass.emplace();
    application_.showView(view);
}

void Accueil::lecture_fichier()
{
    spareBox_->clear();
    const auto file = chooseFileToOpen(this, "Analyse d'un fichier GEDCOM", "Fichiers Gedcom (*.ged)");
    // Cancelling leaves the previous import and its views as they were.
    if (!file)
        return;

    // The import closed every view, so the program ends with this window.
    if (import(ImportFiles(*file, application_.programFolder())) == ImportOutcome::LineFeedsRefused) {
        showMessage(this, "Le séparateur de ligne contient seulement LF\r\nVeuillez modifier le fichier.");
        close();
    } else if (closeRequested_) {
        close();
    }
}

ImportOutcome Accueil::import(const ImportFiles& files)
{
    const BusyPointer hourglass;
    // Must precede the opening of the new database: reading the same GEDCOM file again gives the
    // same chemin_base, which the previous import would still hold open.
    init_base();
    setImporting(true);
    // Runs on return and on an exception alike. A missing import in Application is what marks
    // failure, and the window then goes back to its starting state. `dbs` is declared later, so an
    // unadopted database is closed before this runs.
    const auto finish = qScopeGuard([this] {
        if (!application_.hasImport())
            init_base();
        setImporting(false);
    });

    auto dbs = std::make_unique<db::Database>(files.chemin_base, db::Database::Open::Anew);
    const ImportOutcome outcome = runImport(files, *dbs, *this);
    if (outcome == ImportOutcome::Completed) {
        application_.adoptImport({files, std::move(dbs)});
        status_->setText(pathText(files.gedcom));
    }
    return outcome;
}

void Accueil::init_base()
{
    application_.closeImport();
    viewButtons_.reset();
    status_->setText(firstStatus);
}

void Accueil::setImporting(bool importing)
{
    isImporting_ = importing;
    // Qt would pass the focus of a disabled button on, to a box or to "Quitter".
    importButton_->clearFocus();
    // giveWay() handles clicks in the middle of the import, so whatever could start a second
    // import, a copy or a view is locked. "Quitter" stays enabled, as it is a way to stop.
    importButton_->setEnabled(!importing);
    copyButton_->setEnabled(!importing);
    viewButtons_.setLocked(importing);
    status_->setReadOnly(importing);
    spareBox_->setReadOnly(importing);
    progressBar_->setValue(0);
    progressBar_->setVisible(importing);
    if (!importing)
        importButton_->setFocus();
}

void Accueil::stageBegan(std::string_view text)
{
    status_->setText(qstring(text));
}

void Accueil::counted(Tally tally, std::int64_t count)
{
    viewButtons_.showCount(tally, count);
}

bool Accueil::giveWay(int percent)
{
    progressBar_->setValue(percent);
    // closeEvent() may run inside this call, so the flag is read after it, not before. Returning
    // false asks the import to stop.
    QCoreApplication::processEvents();
    return !closeRequested_;
}

void Accueil::numberedCopy()
{
    const ImportResult& imported = application_.lastImport();
    // "arbre.ged" gives "numligarbre.ged", in the current folder and not beside the GEDCOM file.
    const QString name = "numlig" + pathText(imported.files.gedcom.filename());
    // Should the current folder be gone, this is the bare name, and writing it tells why.
    const std::filesystem::path file = toPath(QDir::currentPath()) / toPath(name);
    application_.refuseIfInUse(file);
    // The lambda confines the hourglass to the writing, so the pointer is normal again when the
    // question appears.
    const std::string lastNumber = [&] {
        const BusyPointer hourglass;
        return writeNumberedCopy(*imported.dbs, file);
    }();
    if (askYesNo(this, "le fichier   " + name + "   est créé\r\n\r\nIl contient  " + qstring(lastNumber) +
                           " lignes.\r\nVoulez vous consulter ce fichier ?\r\n"))
        openInTextEditor(file);
}

} // namespace torvane
