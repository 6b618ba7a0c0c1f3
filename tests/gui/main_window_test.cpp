/*
 * Drives the main window through imports that succeed, fail, are cancelled or are stopped halfway,
 * and checks what it then shows and which files it leaves. A test queues the answers to dialogs
 * before the press that raises them, since a press returns after the dialog is done. viewButtons()
 * and enabledButtons() condense the window into lists, so that two states can be compared as a
 * whole. Messages have to be taken before a test ends, or the fixture reports them.
 */
#include "gui/program.h"
#include "platform/desktop/qt_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing;

namespace torvane::test {
namespace {

using driver::control;
using driver::press;
using driver::window;

constexpr const char* firstStatus = "lire des données en cliquant  'fichier'";

/// The caption of each view button; in brackets when it is disabled, and with a star when it is dark.
Texts viewButtons()
{
    Texts states;
    for (const Route& route : routes) {
        // Routes that start from another view have no button in this window.
        if (std::string_view(route.from) != "Accueil")
            continue;
        const auto& button = control<QPushButton>("Accueil", route.button);
        const std::string caption = button.text().toStdString();
        // The two marks are independent: "[0 témoins]*" is a button both disabled and dark, "3
        // sources" one that is neither.
        states.push_back((button.isEnabled() ? caption : "[" + caption + "]") +
                         (button.palette().button().color() == QColor(208, 208, 208) ? "*" : ""));
    }
    return states;
}

Texts enabledButtons()
{
    Texts names;
    for (const QPushButton* button : window("Accueil")->findChildren<QPushButton*>()) {
        if (button->isEnabled())
            names.push_back(button->objectName().toStdString());
    }
    return names;
}

// The order is left open, because findChildren() returns the buttons as they lie in the object
// tree.
const auto onlyTheStartButtons =
    UnorderedElementsAre("cmdLectureGed", "Cmdrej", "Cmdindent", "Comguide", "CmdFermer");

class MainWindow : public Program {
protected:
    /// Runs `action` from the event loop, as a user's click would, once the import has reached that stage.
    static void atStage(const QString& stage, const std::function<void()>& action)
    {
        auto& status = control<QLineEdit>("Accueil", "Text4");
        // The lambda copies stage and action, as the caller's temporaries are gone by the time the
        // text changes. The queued call runs the action from the event loop and not inside the
        // signal, so the import has to process events for it to run before the end.
        QObject::connect(&status, &QLineEdit::textChanged, &status, [=](const QString& text) {
            if (text == stage)
                QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
        });
    }
};

TEST_F(MainWindow, BeforeAnImportThereIsNothingToShow)
{
    EXPECT_EQ(textOf("Accueil", "Label3"), "Torvane Version  0.9.2");
    EXPECT_EQ(textOf("Accueil", "Text4"), firstStatus);
    EXPECT_THAT(enabledButtons(), onlyTheStartButtons);
    EXPECT_EQ(window("Accueil")->focusWidget()->objectName(), "CmdFermer");

    // With plain text, a file name that holds markup characters is shown as it is written.
    dialogs.inspectMessage = [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Torvane");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
    };
    press("Accueil", "Cmdrej");
    press("Accueil", "Cmdindent");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Aucun fichier n'a été analysé.",
                                                    " Erreur 91  --  Aucun fichier n'a été analysé."));
    EXPECT_FALSE(window("rejets"));
}

TEST_F(MainWindow, AnImportShowsItsCountsAndTheNextOneReplacesThem)
{
    importExample();
    // After an import the status line gives the path of the imported file.
    EXPECT_EQ(textOf("Accueil", "Text4"), text::fromPath(data / "famille.ged"));
    EXPECT_THAT(viewButtons(),
                ElementsAre("4 familles*", "12 personnes*", "5 événements familiaux*",
                            "21 événements personnels*", "2 liens entre personnes*", "4 témoins*",
                            "8 personnes sans ascendant*", "1 personnes sans relation*", "3 sources",
                            "5  lignes ignorées", "7 lieux", "3 actes à rechercher*", "3 medias*"));
    EXPECT_FALSE(control("Accueil", "ProgressBar1").isVisible());
    open("FamDoub");

    import("0 @F1@ FAM\n1 _X\n");
    // The second file has one family and one unknown tag, so these two counts are 1 and every
    // other button is disabled. The counts of links and of places are left blank in the caption
    // instead of showing 0.
    EXPECT_THAT(viewButtons(),
                ElementsAre("1 familles*", "[0 personnes]", "[0 événements familiaux]",
                            "[0 événements personnels]", "[ liens entre personnes]", "[0 témoins]*",
                            "[0 personnes sans ascendant]*", "[0 personnes sans relation]*", "[0 sources]",
                            "1  ligne ignorée", "[ lieux]", "[0 actes à rechercher]*", "[0 medias]*"));
    // Views left open would show rows of the import that has just been replaced.
    EXPECT_FALSE(window("famlist") || window("FamDoub"));
    // An import leaves its work database in the program folder and its log beside the GEDCOM file.
    // The first list is checked as a superset, because the fixture also puts two pictures there.
    EXPECT_THAT(programFolder.list(), IsSupersetOf({"arbre.bsy", "famille.bsy"}));
    EXPECT_THAT(data.list(), ElementsAre("arbre.ged", "arbre.log", "famille.ged", "famille.log"));
}

TEST_F(MainWindow, ACancelOrARefusedNameLeavesTheLastImportAlone)
{
    importExample();
    open("famlist");
    // Taken before the attempts, for the comparison at the end: neither a count nor a colour may
    // have changed.
    const Texts before = viewButtons();
    control<QLineEdit>("Accueil", "Text2").setText("typed");

    dialogs.willChoose({}, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Analyse d'un fichier GEDCOM");
        EXPECT_EQ(dialog.nameFilters(), QStringList("Fichiers Gedcom (*.ged)"));
        EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "Annuler");
    });
    press("Accueil", "cmdLectureGed");
    // The click empties this box even though no file was chosen.
    EXPECT_EQ(textOf("Accueil", "Text2"), "");

    // The log of the last import is now offered as the file to import. Its bytes are kept to show
    // that the refusal comes before anything is written to it.
    const std::string log = readBytes(data / "famille.log");
    importFile(data / "famille.log");
    importFile(data / "abc");
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre(StartsWith(" Erreur 55  --  "), StartsWith(" Erreur 5  --  ")));
    EXPECT_EQ(readBytes(data / "famille.log"), log);
    EXPECT_EQ(viewButtons(), before);
    EXPECT_TRUE(window("famlist"));
}

TEST_F(MainWindow, AFailedImportSaysWhyAndTheNextOneWorks)
{
    // Runs while the message box is up: the wait pointer has to be gone by then, not just after
    // the box is closed.
    dialogs.inspectMessage = [](QMessageBox&) { EXPECT_EQ(QApplication::overrideCursor(), nullptr); };
    // Ends with a good import, which shows that the failure left nothing behind that blocks the
    // next one. It also means that from the second call on, the start state checked here has been
    // restored from a loaded example.
    const auto expectFailure = [&](const std::string& message) {
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(message));
        EXPECT_THAT(enabledButtons(), onlyTheStartButtons);
        EXPECT_EQ(textOf("Accueil", "cmdfam"), " familles");
        EXPECT_EQ(textOf("Accueil", "Text4"), firstStatus);
        EXPECT_FALSE(control("Accueil", "ProgressBar1").isVisible());
        importExample();
        EXPECT_EQ(textOf("Accueil", "cmdfam"), "4 familles");
    };

    importFile(data / "absent.ged");
    expectFailure(" Erreur 53  --  Impossible de lire le fichier " + text::fromPath(data / "absent.ged") +
                  " : fichier ou dossier introuvable.");

    // The link can be opened like a normal file, but writes to /dev/full fail for lack of space.
    // It has to be made before the first import of arbre.ged, as a log already there would make
    // create_symlink() throw.
    fs::create_symlink("/dev/full", data / "arbre.log");
    import("0 HEAD\n");
    expectFailure(" Erreur 61  --  Impossible d'écrire le fichier " + text::fromPath(data / "arbre.log") +
                  " : le disque est plein.");

    {
        // The block ends the limit before expectFailure(), whose own import of the same file must
        // succeed.
        const FileSizeLimit limit(100000); // reached only once all is counted
        importExample();
    }
    expectFailure(" Erreur 61  --  Impossible d'utiliser la base de travail " +
                  text::fromPath(programFolder / "famille.bsy") + " : le fichier dépasse la taille permise.");

    // Stays open to the end of the test and plays the other running copy. It holds arbre.bsy but
    // not famille.bsy, so the example can still be imported afterwards. As arbre.log still leads
    // to /dev/full, error 55 instead of 61 shows that the database is refused before the log
    // fails.
    const db::Database ofAnotherCopy(programFolder / "arbre.bsy", db::Database::Open::Anew);
    import("0 HEAD\n");
    expectFailure(" Erreur 55  --  Impossible de remplacer la base de travail " +
                  text::fromPath(programFolder / "arbre.bsy") +
                  " : un autre Torvane l'utilise. Fermez cet autre Torvane ou renommez le fichier GEDCOM.");
}

TEST_F(MainWindow, LineFeedsAreRefusedAndTheProgramEnds)
{
    importExample();
    open("famlist");
    // Written directly and not through import(), which passes its text through fileBytes(), so
    // that the lines end in a line feed alone.
    writeBytes(data / "unix.ged", "0 HEAD\n0 TRLR\n");
    importFile(data / "unix.ged");
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre("Le séparateur de ligne contient seulement LF\r\nVeuillez modifier le fichier."));
    EXPECT_FALSE(window("Accueil") || window("famlist"));
}

TEST_F(MainWindow, DuringAnImportOnlyNoticeAndQuitterAnswer)
{
    // Registered before the import, but run inside importExample(), while the import is still at
    // work. That is why the families already have their count while the view buttons are all
    // disabled.
    atStage("examen personnes", [] {
        EXPECT_THAT(enabledButtons(), UnorderedElementsAre("Comguide", "CmdFermer"));
        EXPECT_EQ(textOf("Accueil", "cmdfam"), "4 familles");
        EXPECT_TRUE(control("Accueil", "ProgressBar1").isVisible());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        press("Accueil", "CmdFermer");
        // The press merely asks for the end: the window is still there at this point and has gone
        // once importExample() returns.
        EXPECT_TRUE(window("Accueil"));
    });
    importExample();
    EXPECT_FALSE(window("Accueil"));
    // The log breaks off at the heading of the stage that was interrupted, so the import did not
    // run on to its end.
    EXPECT_THAT(readText(data / "famille.log"), EndsWith("ENREGISTREMENT DES PERSONNES\n"));
}

TEST_F(MainWindow, TheCloseBoxStopsAnImportToo)
{
    atStage("analyse données", [] { window("Accueil")->close(); });
    importExample();
    EXPECT_FALSE(window("Accueil"));
    EXPECT_THAT(readText(data / "famille.log"), EndsWith("ANALYSE DES DONNEES\n"));
}

TEST_F(MainWindow, ClosedFromItsTitleBarItComesBackAsAtStart)
{
    import("0 @F1@ FAM\n");
    open("famlist");
    // A page takes its path line from this box. Ł and ź come out as numeric references and ó as
    // itself, while the angle brackets are escaped.
    control<QLineEdit>("Accueil", "Text4").setText("Łódź <1900>");
    EXPECT_THAT(savedPage("famlist", "Cmdprint"), HasSubstr(">&#321;ód&#378; &lt;1900&gt;</p>"));

    window("Accueil")->close();
    // With the main window closed there is no status line to take, and the page falls back on the
    // path of the imported file. The ampersand belongs to the name of the scratch folder.
    EXPECT_THAT(savedPage("famlist", "Cmdprint"), HasSubstr(" &amp; co/arbre.ged</p>"));
    press("famlist", "Comenu");
    EXPECT_EQ(textOf("Accueil", "Text4"), firstStatus);
    EXPECT_THAT(enabledButtons(), onlyTheStartButtons);
    // The status line is back at its first text, yet the page still names the file.
    EXPECT_THAT(savedPage("famlist", "Cmdprint"), HasSubstr(" &amp; co/arbre.ged</p>"));

    // Unlike closing from the title bar, which left famlist open above, this button ends the whole
    // program.
    press("Accueil", "CmdFermer");
    EXPECT_FALSE(window("Accueil") || window("famlist"));
}

TEST_F(MainWindow, ComingBackFromAViewPutsTheFocusOnQuitter)
{
    importExample();
    EXPECT_EQ(window("Accueil")->focusWidget()->objectName(), "cmdLectureGed");
    open("famlist");
    // Activation arrives through the event loop, so without this wait and the one below the focus
    // could be read before the window has reacted to it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window("famlist")));
    press("famlist", "Comenu");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window("Accueil")));
    EXPECT_EQ(window("Accueil")->focusWidget()->objectName(), "CmdFermer");
}

TEST_F(MainWindow, TheNumberedCopyGoesToTheCurrentFolderAndOpensInTheEditor)
{
    installDefaultProgram();
    import("0 @F1@ FAM\n\n0 TRLR\n");
    // The file has three lines, but the empty one is dropped: the copy holds 2, numbered without a
    // gap.
    const std::string question =
        "le fichier   numligarbre.ged   est créé\r\n\r\nIl contient  000002 lignes.\r\n"
        "Voulez vous consulter ce fichier ?\r\n";
    const std::string copy = "000001        0 @F1@ FAM\n000002        0 TRLR\n";
    dialogs.willAnswer(QMessageBox::No);
    press("Accueil", "Cmdindent");
    EXPECT_EQ(readText(data / "numligarbre.ged"), copy);
    {
        // Ten bytes are less than the first line of the copy, so the write fails partway. The copy
        // made before must survive whole.
        const FileSizeLimit limit(10);
        press("Accueil", "Cmdindent");
    }
    EXPECT_EQ(readText(data / "numligarbre.ged"), copy);

    open("famlist");
    // Saving a page in the program folder makes that the current folder, and the next numbered
    // copy goes there instead of into data.
    dialogs.willChoose(programFolder / "page.htm");
    press("famlist", "Cmdprint");
    dialogs.willAnswer(QMessageBox::Yes);
    press("Accueil", "Cmdindent");
    // The three presses in order: the question answered with No, the failed write, and the
    // question answered with Yes, which starts the editor.
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(question, StartsWith(" Erreur 61  --  "), question));
    EXPECT_EQ(launchedWith(), "[--new][" + text::fromPath(programFolder / "numligarbre.ged") + "]");
}

TEST_F(MainWindow, TheNumberedCopyNeverReplacesTheImportedFileOrItsWorkDatabase)
{
    importExample();
    for (const fs::path& file : {data / "famille.ged", programFolder / "famille.bsy"}) {
        const std::string before = readBytes(file);
        // Under the name of the copy lies a link to the file to protect, so a comparison of names
        // alone would not notice that writing the copy overwrites it.
        fs::create_symlink(file, data / "numligfamille.ged");
        press("Accueil", "Cmdindent");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(StartsWith(" Erreur 55  --  ")));
        // EXPECT_TRUE with the file's name keeps a failure from printing the contents of a whole
        // database.
        EXPECT_TRUE(readBytes(file) == before) << file;
        // The next round makes a link of the same name.
        fs::remove(data / "numligfamille.ged");
    }
}

TEST_F(MainWindow, NoticeOpensTheGuideInTheBrowserOrGivesItsPath)
{
    const std::string guide = text::fromPath(programFolder / "zariruzoze.htm");
    // The fixture has reduced PATH to the program folder, where no launcher exists until
    // installDefaultProgram() puts one there.
    press("Accueil", "Comguide");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(AllOf(HasSubstr("Aucun navigateur"), EndsWith(guide))));

    installDefaultProgram();
    press("Accueil", "Comguide");
    EXPECT_EQ(launchedWith(), "[--new][" + guide + "]");
}

} // namespace
} // namespace torvane::test
