/*
 * Presses the save buttons of the views and checks the page on disk, the messages and the path
 * shown in Text7. A press runs the whole save, so the answers to its dialogs are scheduled
 * beforehand with willChoose and willAnswer, and takeMessages afterwards collects what was said.
 * The cases cover replacing a file, failed writes, protected files, the file dialog itself, empty
 * views and a very long page.
 */
#include "gui/program.h"
#include "platform/desktop/qt_text.h"
#include "views/views.h"

#include <QTest>

using namespace testing;

namespace torvane::test {
namespace {

using driver::control;
using driver::press;

using Export = Program;

// The same existing file is refused first and replaced second, so that the path box can be seen
// hidden after No and shown after Yes.
TEST_F(Export, AsksOnceBeforeReplacingAndShowsThePathOnlyOnceSaved)
{
    importExample();
    open("famlist");
    const fs::path page = data / "page.htm";
    const std::string question =
        "\r\n" + text::fromPath(page) + "   existe déjà.\r\n\r\n\r\nVoulez vous le remplacer ?";
    writeBytes(page, "earlier");

    dialogs.willChoose(page, [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Enregistrement de l'état");
        EXPECT_EQ(dialog.selectedNameFilter(), "Fichiers Html (*.htm)");
    });
    dialogs.willAnswer(QMessageBox::No);
    press("famlist", "Cmdprint");
    EXPECT_EQ(readBytes(page), "earlier");
    EXPECT_FALSE(control("famlist", "Text7").isVisible());

    dialogs.willChoose(page);
    dialogs.willAnswer(QMessageBox::Yes);
    press("famlist", "Cmdprint");
    // Collected after both presses: one question each. A second prompt in either save would add an
    // element and fail here.
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(question, question));
    EXPECT_THAT(readBytes(page), StartsWith(" <html>\r\n"));
    EXPECT_TRUE(control("famlist", "Text7").isVisible());
    EXPECT_EQ(textOf("famlist", "Text7"), text::fromPath(page));
    EXPECT_FALSE(control("famlist", "ProgressBar1").isVisible());

    // A cancel hides the last path, except among the links.
    open("lien");
    // Gives this view a saved path to show, without which the cancel below would prove nothing.
    savedPage("lien", "Cmdprint");
    for (const char* view : {"famlist", "lien"}) {
        // An empty path stands for a cancelled dialog.
        dialogs.willChoose({});
        press(view, "Cmdprint");
    }
    EXPECT_FALSE(control("famlist", "Text7").isVisible());
    EXPECT_TRUE(control("lien", "Text7").isVisible());
}

// Compares the folder's list of files as well as the page, so that a partial file left behind by
// the failed write would be noticed.
TEST_F(Export, AFailedWriteSparesTheEarlierPageAndTheNextOneWorks)
{
    importExample();
    for (const auto& [view, button] : {std::pair{"lien", "Cmdprint"}, {"sources", "Cmdsouper"}}) {
        open(view);
        const std::string earlier = savedPage(view, button);
        const Texts files = data.list();
        {
            // Lifted at the end of this block, before the last savedPage, which has to succeed.
            // Both pages must be longer than 500, or nothing would fail.
            const FileSizeLimit limit(500);
            dialogs.willChoose(data / "page.htm");
            dialogs.willAnswer(QMessageBox::Yes);
            press(view, button);
        }
        // The first message is the question about replacing, the second the error.
        EXPECT_THAT(dialogs.takeMessages(),
                    ElementsAre(_, AllOf(StartsWith(" Erreur 61  --  "), HasSubstr("page.htm"))));
        EXPECT_EQ(readText(data / "page.htm"), earlier);
        EXPECT_EQ(data.list(), files);
        EXPECT_FALSE(control(view, "Text7").isVisible());
        EXPECT_EQ(savedPage(view, button), earlier);
    }
}

// Both files exist, yet the error is the sole message: the refusal comes before any question about
// replacing.
TEST_F(Export, NeverReplacesTheImportedFileOrItsWorkDatabase)
{
    importExample();
    open("famlist");
    for (const fs::path& file : {data / "famille.ged", programFolder / "famille.bsy"}) {
        dialogs.willChoose(file);
        press("famlist", "Cmdprint");
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(StartsWith(" Erreur 55  --  ")));
        EXPECT_THAT(readBytes(file), Not(HasSubstr("<html>")));
    }
}

TEST_F(Export, AnotherFilterKeepsTheProposedName)
{
    importExample();
    open("famlist");
    dialogs.willChoose({}, [&](QFileDialog& dialog) {
        // Qt's own file dialog gives its filter list this object name. One step up leaves the Html
        // filter for the one that admits all files, and the proposed name must keep its .htm.
        QTest::keyClick(dialog.findChild<QWidget*>("fileTypeCombo"), Qt::Key_Up);
        EXPECT_EQ(dialog.selectedNameFilter(), "Tous les fichiers (*.*)");
        EXPECT_EQ(dialog.selectedFiles(), QStringList(pathText(data / "liste familles.htm")));
    });
    // Return on the button has to start the save just as a click does.
    QTest::keyClick(&control("famlist", "Cmdprint"), Qt::Key_Return);
}

TEST_F(Export, TheSourcesViewRunsOneReportAtATimeAndStaysOpenMeanwhile)
{
    importExample();
    open("sources");
    // Adds two booleans: 0 means both buttons are disabled, 2 both enabled, and 1 would mean that
    // they differ.
    const auto othersEnabled = [] {
        return control("sources", "Cmdsouper").isEnabled() + control("sources", "Cmdsoueven").isEnabled();
    };
    // The callback runs while the dialog is open, in the middle of the report. The folder does not
    // exist, so the save then fails, and the last check shows that the buttons come back after an
    // error.
    dialogs.willChoose(data / "absent/page.htm", [&](QFileDialog&) {
        EXPECT_EQ(othersEnabled(), 0);
        EXPECT_FALSE(driver::window("sources")->close());
    });
    press("sources", "Cmdsoulist");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(StartsWith(" Erreur 53  --  ")));
    EXPECT_EQ(othersEnabled(), 2);
}

// The views are opened through their functions, since some of them have no button in the program.
TEST_F(Export, AnEmptyViewSaysSoInPlaceOfTheDialog)
{
    const std::tuple<View, const char*, const char*, const char*> cases[] = {
        {views::famlist, "famlist", "Cmdprint", "Il n'y a pas de familles enregistrées."},
        {views::indilist, "indilist", "CmdPrint", "Il n'y a pas de patronymes enregistrés."},
        {views::fameven, "fameven", "Cmdprint", "Il n'y a pas d'événements enregistrés."},
        {views::indieven, "indieven", "Cmdprint", "Il n'y a pas d'événements enregistrés."},
        {views::lien, "lien", "Cmdprint", "Il n'y a pas de liens enregistrés."},
        {views::lientem, "lientem", "CmdPrint", "Il n'y a pas de liens."},
        {views::sanasc, "sanasc", "CmdPrint", "Il n'y a pas de personnes sans ascendant."},
        {views::sanslien, "sanslien", "CmdPrint", "Il n'y a pas de personnes sans lien."},
        {views::sources, "sources", "Cmdsoulist", "Il n'y a pas de sources enregistrées."},
        {views::sources, "sources", "Cmdsoueven", "Il n'y a pas de sources enregistrées."},
        {views::sources, "sources", "Cmdsouper", "Il n'y a pas de sources séparées."},
        {views::rejets, "rejets", "CmdPrint", "Il n'y a pas de ligne illégale."},
        {views::NteInt, "NteInt", "Cmdprint", "Il n'y a pas de notes intégrées."},
        {views::PlceCit, "PlceCit", "Cmdprint", "Il n'y a pas de lieux enregistrés."},
        {views::objelist, "objelist", "CmdPrint", "Il n'y a pas de références à medias."},
        // These two save a page even so.
        {views::PlceDet, "PlceDet", "Cmdprint", driver::Dialogs::unexpectedFileDialog},
        {views::actes, "actes", "CmdPrint", driver::Dialogs::unexpectedFileDialog},
    };
    import("");
    // No file dialog is scheduled here. For PlceDet and actes the driver's notice of an unexpected
    // one is the proof that they go on to save.
    for (const auto& [view, name, button, message] : cases) {
        application.showView(view);
        press(name, button);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(message)) << name;
    }

    import("0 @S1@ SOUR\n");
    // One source that nothing cites: the report changes its message, and the window has no title
    // because the number of cited sources is 0.
    open("sources");
    press("sources", "Cmdsouper");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(" Il n'y a pas de citation !"));
    EXPECT_EQ(textOf("sources", "Text1"), "");
}

// 33000 lies above 32767, the largest signed 16-bit number, so a counter of that size would
// overflow. The heading row makes the expected count 33001.
TEST_F(Export, HasNoLimitOnRows)
{
    import("0 @I1@ INDI\n" + repeated("1 BIRT\n", 33000));
    open("indieven");
    EXPECT_EQ(qstring(savedPage("indieven", "Cmdprint")).count("<tr>"), 33001);
}

} // namespace
} // namespace torvane::test
