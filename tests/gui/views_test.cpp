/*
 * Opens the views on small trees made for one question each, or on the example, and compares
 * titles, grids, saved pages and messages with what the tree must give. Some tests reach behind
 * the windows into the work database, to drop a table, delete a row or add a note, and then watch
 * how a view copes. Others make disk writes fail or repeat records to see that loading a view
 * either succeeds whole or changes nothing. Grids are read with shownRows(), so the expected order
 * is that on the screen.
 */
#include "app/accueil.h"
#include "gui/program.h"
#include "platform/desktop/qt_text.h"
#include "views/views.h"

using namespace testing;

namespace torvane::test {
namespace {

using driver::clickHeader;
using driver::control;
using driver::press;
using driver::window;

using Views = Program;

TEST_F(Views, EachButtonOpensItsViewOnTheExample)
{
    // For each view its window caption, the box that holds its title, which has not the same name
    // everywhere, and the title itself. The lookup by at() throws for a route without an entry, so
    // a new view has to be added here.
    const std::map<std::string, std::tuple<const char*, const char*, const char*>> expected = {
        {"famlist", {"familles", "Text2", "liste de 4  familles"}},
        {"FamDoub", {"Recherche de doublons dans les familles", "Text3", "1 ligne doublonnée"}},
        {"indilist", {"personnes", "Text2", "liste de 12  personnes"}},
        {"indidoub", {"Recherche de doublons dans les personnes", "Text3", "2 lignes doublonnées"}},
        {"fameven", {"Evénements familiaux", "Text2", "détail de  5 événements familiaux"}},
        {"indieven", {"Evénements des personnes", "Text2", "détail de 21 événements personnels"}},
        {"lien", {"liens entre personnes", "Text2", "Liste de 2  liens entre personnes"}},
        {"lientem", {"Liens des témoins par Vespira 2001", "Text2", "4  liens des témoins d'événements"}},
        {"sanasc", {"personnes sans ascendant", "Text3", "8 personnes sans ascendant"}},
        {"sanslien", {"Personnes sans lien ni relation", "Text3", "1 ligne"}},
        {"sources", {"sources séparées - modèle VESPIRA", "Text1", "6 citations de  2 sources"}},
        {"rejets", {"Pour correction du fichier gedcom", "Text2", "5  lignes ignorées"}},
        {"PlceDet", {"détail des lieux", "Text2", "détail de 7  lieux"}},
        {"PlceCit", {"citations des lieux", "Text1", "27  Citations de lieux"}},
        {"actes", {"Actes à rechercher - modèle VESPIRA", "Text2", "3  actes à rechercher"}},
        {"objelist", {"medias", "Text2", "3 références à medias"}},
    };
    importExample();
    // The second round finds the tables that the first one made.
    for (int round = 0; round < 2; ++round) {
        for (const Route& route : routes) {
            const auto& [caption, titleBox, title] = expected.at(route.view);
            open(route.view);
            EXPECT_EQ(textOf(route.view, titleBox), title);
            EXPECT_EQ(window(route.view)->windowTitle().toStdString(), caption);
            // Closed again so that the second round loads the view anew instead of finding it
            // open.
            press(route.view, "CmdFermer");
            EXPECT_FALSE(window(route.view));
        }
    }
}

TEST_F(Views, AViewThatFailsToLoadStaysClosedAndAFailedQueryIsReported)
{
    importExample();
    open("indidoub");
    open("rejets");
    open("sources");
    // Sources is closed to be loaded again, while indidoub and rejets stay open: the missing
    // tables thus hit two views as they load, and two others as they search and save.
    press("sources", "CmdFermer");
    for (const char* table : {"famtb", "rejets"})
        application.database().dropTable(table);

    open("famlist");
    open("sources");
    press("indidoub", "Check3");
    // savedPage() removes the old file first, so an empty text means that no page was written.
    EXPECT_EQ(savedPage("rejets", "CmdPrint"), "");
    // One message for each of the two loads, one for the search and one for the page.
    EXPECT_THAT(dialogs.takeMessages(), AllOf(SizeIs(4), Each(StartsWith(" Erreur 3000  --  "))));
    EXPECT_FALSE(window("famlist") || window("sources"));
    EXPECT_EQ(application.database().countTable("citssVSP"), 5) << "a failed rebuild changes nothing";
}

// One person with 800 births, each with a place and a source, gives both tables 800 rows. They are
// long enough to need many writes, so that the failure can fall at many different points.
TEST_F(Views, AFailedWriteAtAnyPointOfALoadLeavesTheWorkDatabaseAsItWas)
{
    import("0 @S1@ SOUR\n0 @I1@ INDI\n1 NAME " + repeated("n", 60) + "\n" +
           repeated("1 BIRT\n2 PLAC " + repeated("lieu, ", 20) + "\n2 SOUR @S1@\n", 800));
    db::Database& base = application.database();
    // So small a cache spills in the middle of a statement, as the usual one does on a large tree.
    base.query("PRAGMA cache_size(2)").next();
    // Compared after every attempt, so that a file left behind by a broken write is noticed.
    const Texts files = programFolder.list();

    for (const auto& [view, table] : {std::pair{"PlceCit", "citli"}, {"sources", "citssVSP"}}) {
        open(view);
        const Texts rows = shownRows(view);
        press(view, "CmdFermer");
        // With one row missing the table no longer fits the tree, and the next opening has to
        // rebuild it. Until a rebuild succeeds, 799 of the 800 rows must be there.
        base.execute(std::string("DELETE FROM ") + table + " WHERE rowid = 1");

        int sound = 0;
        // The number given to FailingWrites grows by one each round, which moves the failure step
        // by step through the load until the view opens.
        for (;; ++sound) {
            const FailingWrites disk(sound);
            open(view);
            // ASSERT ends the test here, since later rounds would start from a state that is
            // already wrong.
            ASSERT_EQ(programFolder.list(), files);
            if (window(view))
                break;
            ASSERT_THAT(dialogs.takeMessages(), ElementsAre(EndsWith("le disque est plein."))) << sound;
            ASSERT_EQ(base.countTable(table), 799) << sound;
        }
        // Guards the loop itself: a load that succeeded at once would have tested no failure.
        EXPECT_GT(sound, 10);
        EXPECT_EQ(shownRows(view), rows);
        EXPECT_THAT(rowsOf(base, "PRAGMA integrity_check"), ElementsAre("ok"));
    }
}

TEST_F(Views, AFewRepeatsOfAnXrefMultiplyTheRows)
{
    // Cut before the trailer, so that the five copies follow each other as one file in which every
    // xref occurs five times.
    const std::string example = readText(fs::path(TORVANE_SOURCE_DIR) / "examples/famille.ged");
    import(repeated(example.substr(0, example.find("0 TRLR")), 5));
    for (const Route& route : routes)
        open(route.view);
    // The example alone has 4 such links and 27 citations. Five copies would give 20 and 135 if
    // rows were merely added, but an xref matches all its bearers, so the joins multiply them.
    EXPECT_EQ(textOf("lientem", "Text2"), "6500  liens des témoins d'événements");
    EXPECT_EQ(textOf("PlceCit", "Text1"), "6675  Citations de lieux");
}

TEST_F(Views, TooManyRepeatsRefuseOnlyTheViewsThatWouldRunAway)
{
    std::string gedcom;
    for (int i = 0; i < 150; ++i)
        gedcom += "0 @I1@ INDI\n0 @J" + std::to_string(i) + "@ INDI\n";
    // Each of the 150 families names @I1@ as husband and as wife, and 150 persons bear that xref.
    // Joining them would give 150 x 150 x 150, or 3,375,000 rows.
    for (int i = 0; i < 150; ++i)
        gedcom += "0 @F" + std::to_string(i) + "@ FAM\n1 HUSB @I1@\n1 WIFE @I1@\n1 MARR\n2 PLAC Tours\n";
    import(gedcom);

    open("famlist");
    open("PlceCit");
    EXPECT_THAT(dialogs.takeMessages(),
                AllOf(SizeIs(2), Each(MatchesRegex(" Erreur 3022  --  .* 150 portent @I1@.*"))));
    EXPECT_FALSE(window("famlist") || window("PlceCit"));
    // No person here has parents, so the list of persons has nothing to multiply and still opens:
    // 150 times @I1@ and 150 others.
    open("indilist");
    EXPECT_EQ(textOf("indilist", "Text2"), "liste de 300  personnes");
}

TEST_F(Views, ThePersonsAreCountedInTheirTableAndShowABlankForAMissingParent)
{
    import("0 @I1@ INDI\n1 FAMC @F1@\n0 @F1@ FAM\n0 @F2@ FAM\n0 @F1@ FAM\n");
    // Puts a table of this name in place before the view is loaded. The view must not be misled by
    // it, and the last check expects it to be gone.
    application.database().execute("SELECT Id INTO indipatro FROM inditb");
    open("indilist");
    EXPECT_EQ(textOf("indilist", "Text2"), "liste de 1  personnes");
    // The family @F1@ occurs twice, so its one child is shown on two rows, while the title counts
    // the persons in their table and says 1. The blank between the bars is the missing parent.
    EXPECT_THAT(shownRows("indilist"), ElementsAre(_, "@I1@|U||||||| | ||", "@I1@|U||||||| | ||"));
    EXPECT_THROW(application.database().countTable("indipatro"), Error);
}

TEST_F(Views, TheDuplicateSearchFollowsItsBoxes)
{
    importExample();
    open("indidoub");
    // Name and given names are the criteria ticked at the start. The order of the two pairs is
    // left open.
    EXPECT_THAT(shownRows("indidoub"),
                UnorderedElementsAre("nombre|nom|prénoms", "2|Garçon|Françoise ", "2|Lefèvre|Jean "));
    for (const char* box : {"Check7", "Check6", "Check3"})
        press("indidoub", box);
    // Of the two pairs only Lefèvre also agrees in sex, birth and place. The columns keep their
    // own order, not that in which the boxes were pressed.
    EXPECT_THAT(shownRows("indidoub"), ElementsAre("nombre|nom|prénoms|sexe|naissance|lieu",
                                                   StartsWith("2|Lefèvre|Jean |M|5 JAN 1850|Vouvray")));
    EXPECT_FALSE(control("indidoub", "Text2").isVisible());

    press("indidoub", "Check4");
    press("indidoub", "Check5");
    EXPECT_THAT(shownRows("indidoub"), ElementsAre("nombre|nom|prénoms|sexe|père|mère|naissance|lieu"));
    EXPECT_EQ(textOf("indidoub", "Text3"), "pas de ligne doublonnée");
    // The notice is shown just when the grid has no row under its headers.
    EXPECT_TRUE(control("indidoub", "Text2").isVisible());

    open("FamDoub");
    // The first press adds the marriage, and the next two take away husband and wife. The last
    // would leave no criterion, so it is refused with a message and the marriage stays in force.
    for (const char* box : {"Check3", "Check1", "Check2", "Check3"})
        press("FamDoub", box);
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Au moins un critère doit être coché !"));
    EXPECT_THAT(shownRows("FamDoub"), ElementsAre("nombre|mariage", "2|20 APR 1876"));
    EXPECT_EQ(driver::gridOf("FamDoub").columnWidth(1), pixels(1500));
    // The page follows the criteria now chosen, not those with which the view opened.
    EXPECT_THAT(savedPage("FamDoub", "CmdPrint"), HasSubstr(">20 APR 1876</td>"));
}

// The two persons agree in name and birth; their families have the same mother, Anne, but the
// fathers Luc and Paul.
TEST_F(Views, HalfBrothersAreDuplicatesByTheParentThatTheyShare)
{
    import("0 @I1@ INDI\n1 NAME a/A/\n1 BIRT\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME a/A/\n1 BIRT\n1 FAMC @F2@\n"
           "0 @P1@ INDI\n1 NAME Luc\n0 @P2@ INDI\n1 NAME Paul\n0 @M@ INDI\n1 NAME Anne\n"
           "0 @F1@ FAM\n1 HUSB @P1@\n1 WIFE @M@\n0 @F2@ FAM\n1 HUSB @P2@\n1 WIFE @M@\n");
    open("indidoub");
    press("indidoub", "Check5");
    EXPECT_THAT(shownRows("indidoub"), ElementsAre("nombre|nom|prénoms|mère", "2|A|a|Anne"));
    press("indidoub", "Check4");
    // With the father as a further criterion the two no longer agree, and the header row is all
    // that is left.
    EXPECT_THAT(shownRows("indidoub"), SizeIs(1));
}

// The second xref has quotes, an ampersand and two dashes, which have a meaning of their own in
// SQL or in Qt captions, so the source is found only if they are passed on as plain data.
TEST_F(Views, TheSourcePaneShowsTheClickedSourceWhateverItsXref)
{
    import(
        "0 @S1@ SOUR\n0 @'\"&--@ SOUR\n1 TITL t\n1 ABBR a\n1 REPO r\n2 CALN c\n3 MEDI m\n1 TEXT x\n2 CONT y\n");
    open("sources");
    const auto pane = [] {
        Texts texts;
        for (const char* box : {"Frame1", "Text3", "Text4", "Text10", "Text9", "Text2", "Text5"})
            texts.push_back(textOf("sources", box));
        return texts;
    };
    clickHeader("sources", "source");
    // Sorting is not a choice of a source: the pane stays empty until a cell is clicked.
    EXPECT_THAT(pane(), ElementsAre("détails de la source", "", "", "", "", "", ""));
    clickCell("sources", 0, 3);
    clickHeader("sources", "source");
    // The second sort moves the rows but leaves the pane on the chosen source. The ampersand is
    // doubled in the title of the frame, since Qt takes a single one as the mark of a shortcut
    // key.
    EXPECT_THAT(pane(), ElementsAre("détails de la source @'\"&&--@", "t", "a", "r", "c", "m", "x\ny"));
    clickCell("sources", 0, 1);
    // The same top row now holds the other source, and the boxes filled before must be empty
    // again.
    EXPECT_THAT(pane(), ElementsAre("détails de la source @S1@", "", "", "", "", "", ""));
}

TEST_F(Views, ThePlaceViewsOpenEachOtherAndShowThePlaceAsWritten)
{
    importExample();
    open("PlceCit");
    // open() came through PlceDet to reach PlceCit. It is closed here so that the button of
    // PlceCit has to open it.
    press("PlceDet", "CmdFermer");
    press("PlceCit", "CmdPlceDet");
    clickCell("PlceDet", 1, 3, Qt::RightButton);
    // The grid splits a place into levels; a right click on any of its cells, here the fourth,
    // gives the whole text with its commas.
    EXPECT_EQ(textOf("PlceDet", "TextGed"), "Blois, 41000, Loir-et-Cher, Centre, France");
}

TEST_F(Views, TheIgnoredLinesSortByNumberAndLeadToTheLog)
{
    installDefaultProgram();
    importExample();
    open("rejets");
    clickHeader("rejets", "tag");
    clickHeader("rejets", "ligne");
    // The numbers are sorted by value: as text, 85 and 47 would come before 193.
    EXPECT_EQ(shownColumn("rejets", "ligne"), "193 192 110 85 47");

    dialogs.willChoose(programFolder / "elsewhere.htm");
    press("rejets", "CmdPrint");
    // The page lists the lines in rising order, 47 before 193, although the grid now shows them
    // falling.
    EXPECT_THAT(readText(programFolder / "elsewhere.htm"), ContainsRegex(">47<.*>193<"));
    press("rejets", "CmdLog");
    // The log is found beside the imported file, even after a page was saved in another folder.
    EXPECT_EQ(launchedWith(), "[--new][" + text::fromPath(data / "famille.log") + "]");
}

TEST_F(Views, TheNotesViewShowsAFamilyTwiceAndTheClickedNote)
{
    import("0 @I1@ INDI\n1 NAME a/A/\n2 NOTE own\n3 CONT note\n0 @F1@ FAM\n1 HUSB @I1@\n");
    // The tree gives just the note of the person, so one tied to the family is added by hand. Its
    // Id of 10 keeps it apart from note 1.
    application.database().execute(
        "INSERT INTO notelist (Id, ptr, stru, note) SELECT 10, '@F1@', 'famille', 'theirs'");
    static_cast<Accueil*>(window("Accueil"))->affiche_notes();
    // The person's note counts once and the family's twice, once from each spouse's side, although
    // the wife is missing and leaves a blank there.
    EXPECT_EQ(textOf("NteInt", "Text1"), "3 citations de personnes dans 2 notes");
    EXPECT_THAT(shownRows("NteInt"), ElementsAre("N°|référence|personne/famille|concerne", "1|@I1@|A a|noms",
                                                 "10|@F1@|A a X  |famille", "10|@F1@|  X A a|famille"));
    clickHeader("NteInt", "concerne");
    // Sorted by this column, the two rows of "famille" come before "noms", so the third row is
    // note 1.
    clickCell("NteInt", 2, 1);
    EXPECT_EQ(textOf("NteInt", "Label4"), " texte de la note 1");
    EXPECT_EQ(textOf("NteInt", "Text5"), "own\nnote");
}

TEST_F(Views, TheNumberedLinesTakeTheStatusLineAsCaption)
{
    application.showView(views::noged);
    press("noged", "Command1");
    // Nothing has been imported yet, so the button has no file to work on and reports error 91.
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(StartsWith(" Erreur 91")));

    import(repeated("0 HEAD\n", 10));
    application.showView(views::lignes);
    EXPECT_EQ(window("lignes")->windowTitle(), pathText(data / "arbre.ged"));
    EXPECT_EQ(textOf("lignes", "Text2"), "10  lignes dans le fichier gedcom");
    clickHeader("lignes", "contient");
    clickHeader("lignes", "ligne");
    // Ten lines are the fewest that tell the two ways of sorting apart: as text, 10 would stand
    // between 2 and 1.
    EXPECT_EQ(shownColumn("lignes", "ligne"), "10 9 8 7 6 5 4 3 2 1");
}

} // namespace
} // namespace torvane::test
