/*
 * Saves the pages that the views can write for one small tree and compares them whole with HTML
 * put together here. Each entry of the table names a view, the button that saves, the file name
 * proposed, and the parts in which the page differs from the others. The test adds the frame that
 * the pages share. rows(), centred(), top() and titles() build the regular tables, while the two
 * with a layout of their own are spelt out. All views have to be open before the first button is
 * pressed.
 */
#include "app/accueil.h"
#include "gui/program.h"
#include "platform/desktop/qt_text.h"

using namespace testing;

namespace torvane::test {
namespace {

// Small, but with a case for most branches: a tab and a continued line in a note, names and values
// with markup characters, a family without an xref, one with two marriages, and a citation of a
// source that has no record. The page of ignored lines gives 29 and 38, the places of _X and _Y
// counted from 1, so a line added above them changes those numbers.
constexpr const char* tree = R"(0 @I1@ INDI
1 NAME Zébulon/Adam/
2 NOTE a	b
3 CONT <c>
1 SEX M
1 BIRT
2 DATE 1850
2 PLAC Tours,37
2 _FNA YES
2 SOUR @S2@
2 ASSO @I2@
3 RELA Godparent
1 ASSO @F1@
2 RELA Heir
1 OBJE
2 FILE z.jpg
0 @I2@ INDI
1 NAME Anne/Bœuf/
1 SEX F
1 EVEN
2 SOUR @S2@
1 SOUR @S2@
2 NOTE R&D
1 SOUR @GONE@
0 @I3@ INDI
1 NAME /<Sans>/
1 FAMC @F1@
1 REFN 3
1 _X a<b
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 MARR
2 PLAC Blois
2 SOUR @S2@
1 MARR
0 FAM
1 _Y
0 @S2@ SOUR
1 TITL Actes
1 TEXT a	b
2 CONT <c>
0 @S1@ SOUR
1 ABBR Rec
)";

/// Rows given as cells joined by "|".
std::string rows(const std::string& opening, const Texts& texts)
{
    std::string html;
    for (const std::string& row : texts) {
        html += "<tr>\n";
        // Empty parts are kept by split(), so "@I3@|Sans|" makes three cells. An empty cell
        // becomes a plain one with a hard blank, without the alignment that the opening carries.
        // Nothing is escaped here: the texts have to be given as HTML.
        for (const QString& cell : qstring(row).split('|'))
            html += cell.isEmpty() ? "<td>&nbsp;</td>\n" : opening + cell.toStdString() + "</td>\n";
        html += "</tr>\n";
    }
    return html;
}

// The paragraph is opened and not closed, as on the saved page. In the lists built with this
// alone, the first row is the headings, which have the same form as the data.
std::string centred(const Texts& texts)
{
    return rows(R"(<td valign="top"><p align="center">)", texts);
}

std::string top(const Texts& texts)
{
    return rows(R"(<td valign="top">)", texts);
}

// Heading cells differ from page to page, so the caller gives what stands before and after each
// text. The blank after the closing row tag belongs to the page and is compared too, whereas the
// rows of data have none.
std::string titles(const std::string& opening, const Texts& texts, const std::string& closing)
{
    std::string html = "<tr>\n";
    for (const std::string& text : texts)
        html += opening + text + closing + "\n";
    return html + "</tr> \n";
}

// One page and the way to get it. Title, heading and table are HTML, with entities already in
// place.
struct ExpectedPage {
    const char* view;
    const char* button;
    // Both the name that the save dialog must propose and the name under which the test saves the
    // page.
    const char* fileName;
    std::string title;
    std::string heading;
    // What stands between the opening and the closing table tag, headings included.
    std::string table;
};

// Several rows show a rule of the views. The marriage in Blois is cited from the side of each
// spouse, which makes two of the 3 citations of places. "Tours,37" stays whole among the events
// but is split into two levels among the places. The source without a record appears only on the
// page of Cmdsouper, with an empty source cell. In the tables spelt out, the literal is cut after
// the closing row tag to keep its trailing blank inside quotes.
const ExpectedPage pages[] = {
    {"famlist", "Cmdprint", "liste familles.htm", "liste des familles", "composition de  2  familles",
     centred({"référence|nom époux|prénoms époux|nom épouse|prénoms épouse|note", "|||||",
              "@F1@|Adam|Zébulon|Bœuf|Anne|"})},
    {"indilist", "CmdPrint", "liste personnes.htm", "détail des noms", "liste de 3 personnes ",
     centred({"référence|sexe|NPFX|SPFX|nom|prénoms|NSFX|surnom|père|mère|note|N° util",
              "@I1@|M|||Adam|Zébulon||||||", "@I2@|F|||Bœuf|Anne||||||",
              "@I3@|U|||&lt;Sans&gt;||||Adam Zébulon|Bœuf Anne||3"})},
    {"fameven", "Cmdprint", "événements familiaux.htm", "événements familiaux",
     "détail des 2 événements familiaux",
     centred({"xref|Epoux|Epouse|événement|date événement|lieu|note",
              "@F1@|Adam Zébulon|Bœuf Anne|mariage|||", "@F1@|Adam Zébulon|Bœuf Anne|mariage||Blois|"})},
    {"indieven", "Cmdprint", "événements personnels.htm", "événements personnels",
     "détail des  2  événements personnels",
     centred({"référence|Nom|Prénoms|désignation|attr|date événement|lieu|note",
              "@I1@|Adam|Zébulon|naissance||1850|Tours,37|", "@I2@|Bœuf|Anne|||||"})},
    {"lien", "Cmdprint", "liens entre personnes.htm", "détail des liens", "Liste de  1 liens",
     centred({"personne|relation|lien|note", "Adam Zébulon|héritier|Adam Zébulon X Bœuf Anne|"})},
    {"FamDoub", "CmdPrint", "doubl fam.htm", "Doublons de famille", "1 doublons avec critères affichés",
     centred({"nombre|époux|épouse", "2|Zébulon/Adam/|Anne/Bœuf/"})},
    {"indidoub", "CmdPrint", "doubl indi.htm", "Doublons de personnes", "0 doublons avec critères affichés",
     centred({"nombre|nom|prénoms"})},
    {"lientem", "CmdPrint", "témoins d'événement.htm", "témoins", "1 témoins d'événement",
     centred(
         {"personne|conjoint|événement|relation|lien|note", "Adam Zébulon||naissance|parrain|Bœuf Anne|"})},
    {"sanasc", "CmdPrint", "personnes sans ascendant.htm", "détail des noms",
     "liste de 2 personnes sans ascendant",
     centred({"xref|nom|prénoms", "@I1@|Adam|Zébulon", "@I2@|Bœuf|Anne"})},
    {"sanslien", "CmdPrint", "personnes sans lien.htm", "détail des noms",
     "liste de 1 personnes sans relation ", centred({"xref|nom|prénom/s", "@I3@|&lt;Sans&gt;|"})},
    {"actes", "CmdPrint", "actes à rechercher.htm", "Actes à rechercher", "1 Actes à rechercher",
     centred({"niv1|niv2|niv3|niv4|niv5|niv6|concerne|date|personne|conjoint|note",
              "Tours|37|||||naissance|1850|Adam Zébulon||"})},
    {"objelist", "CmdPrint", "media citations.htm", "Citations des media", "1 références à medias",
     centred(
         {"personne/source|conjoint|concerne|fichier|note|type|titre", "Adam Zébulon||personne|z.jpg|||"})},
    {"PlceDet", "Cmdprint", "détail lieux.htm", "détail des lieux", "détail de  2  lieux",
     titles("<td><big>", {"niv1", "niv2", "niv3", "niv4", "niv5", "niv6"}, "</big></td>") +
         top({"Blois|||||", "Tours|37||||"})},
    {"PlceCit", "Cmdprint", "citations lieux.htm", "citations des lieux", "3  citations de lieux",
     titles("<td><big>", {"niv1", "niv2", "niv3", "niv4", "niv5", "niv6", "concerne", "personne"},
            "</big></td>") +
         top({"Blois||||||mariage|Adam Zébulon X Bœuf Anne", "Tours|37|||||naissance|Adam Zébulon",
              "Blois||||||mariage|Bœuf Anne X Adam Zébulon"})},
    {"rejets", "CmdPrint", "lignes ignorées.htm", "détail des lignes illégales", "Lignes illégales",
     R"(<tr>
<td><p align="center"><big>ligne</big></td>
<td><big><big>référence</big></big></td>
<td><big>chemin du tag</big></td>
<td><big>tag</big></td>
<td><p align="center"><big>donnée</big></td>
)"
     "</tr> "
     R"(
<tr>
<td valign="top"><p align="center">29</td>
<td valign="top"><p align="center">@I3@</td>
<td valign="top">INDI/_X</td>
<td valign="top">_X</td>
<td valign="top">a&lt;b</td>
</tr>
<tr>
<td valign="top"><p align="center">38</td>
<td valign="top"><p align="center"></td>
<td valign="top">FAM/_Y</td>
<td valign="top">_Y</td>
<td>&nbsp;</td>
</tr>
)"},
    {"sources", "Cmdsoulist", "VSP sources séparées.htm", "détail des sources", "détail des 2 sources",
     titles(R"(<td align="center"><big>)",
            {"Référence", "DOCUMENT", "NOM/NUM", "ORIGINE", "COTE", "NATURE", "TEXTE"}, "</big></td>") +
         top({"@S1@||Rec||||&nbsp;", "@S2@|Actes|||||a&nbsp;&nbsp;&nbsp;&nbsp;b<br>&lt;c&gt;"})},
    {"sources", "Cmdsoueven", "VSP sources événements.htm", "sour séparées", "6 citations de personnes",
     titles("<td><big>", {"source", "concerne", "personne/famille", "remarque"}, "</big></td>") +
         top({"@S1@|non citée||", "@S2@|naissance|Adam Zébulon|", "@S2@|mariage|Adam Zébulon X Bœuf Anne|",
              "@S2@||Bœuf Anne|", "@S2@|personne|Bœuf Anne|R&amp;D",
              "@S2@|mariage|Bœuf Anne X Adam Zébulon|"})},
    // Within a source, the order is that of the names as written, given names first.
    {"sources", "Cmdsouper", "VSP sources personnes.htm", "citation des sources", "5  événements cités",
     R"html(<tr>
<td><big><big>source </big></big></td>
<td><p align="center"><big><big>citations</big></big></td>
)html"
     "</tr> "
     R"html(
<tr>
<td valign="top"></td>
<td valign="top"><font color="#00aa00">( personne )&nbsp; </font><font color="#FF0000">Bœuf Anne</font></td>
</tr>
<tr>
<td valign="top">@S2@</td>
<td valign="top"><font color="#00aa00">( &nbsp; )&nbsp; </font><font color="#FF0000">Bœuf Anne</font><br>
<font color="#00aa00"> ( personne )&nbsp; </font><font color="#FF0000">Bœuf Anne</font><br>
<font color="#00aa00"> ( naissance )&nbsp; </font><font color="#0000FF">Adam Zébulon</font><br>
<font color="#00aa00"> ( mariage )&nbsp; </font>Adam Zébulon X Bœuf Anne</td>
</tr>
)html"},
    {"NteInt", "Cmdprint", "notes intégrées.htm", "notes intégrées",
     "1  citations de personnes dans  1 notes",
     titles("<td><big><big><strong>", {"N°", "référence", "concerne", "personne/famille", "texte"},
            "</strong></big></big></td>") +
         top({"1|@I1@|noms|Adam Zébulon|a&nbsp;&nbsp;&nbsp;&nbsp;b<br>&lt;c&gt;"})},
};

using Pages = Program;

TEST_F(Pages, AreExactToTheByte)
{
    import(tree);
    for (const Route& route : routes)
        open(route.view);
    // No route leads to the notes view, so it is opened by calling the main window. The cast
    // relies on Accueil being the class of that window.
    static_cast<Accueil*>(driver::window("Accueil"))->affiche_notes();
    // The path is shown on each page as HTML. The scratch folder has an ampersand in its name,
    // which the page must escape.
    const std::string path = pathText(data / "arbre.ged").replace("&", "&amp;").toStdString();

    for (const ExpectedPage& page : pages) {
        const fs::path file = data / page.fileName;
        // The check runs while the dialog is up, before the file is chosen. value(0) gives an
        // empty string when nothing is proposed, which fails the comparison instead of stopping
        // the program.
        dialogs.willChoose(file, [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedFiles().value(0).toStdString(), text::fromPath(file));
        });
        driver::press(page.view, page.button);

        // The frame is repeated with its odd blanks and semicolons as the program writes them;
        // tidying it here would make every page differ.
        const std::string expected = " <html>\n\n<head>\n<title>" + page.title +
                                     "</title>\n</head>\n\n<body> \n\n" +
                                     "<p align=\"center\"><font size=\"4\">" + page.heading +
                                     "</font></p>\n" + "<p align=\"center\">" + path + "</p>\n" +
                                     "<div align=\"; center; \"><center>\n"
                                     "<table BORDER=\"1\"; BGCOLOR = \"#ffffff\"; CELLSPACING = \"0 \" "
                                     "style=\"font-family: Verdana; font-size: 8pt\"> \n" +
                                     page.table + "</table>\n</body>\n</html>\n";
        // The loop goes on after a difference, so the file name tells which page failed.
        EXPECT_EQ(readText(file), expected) << page.fileName;
    }
}

} // namespace
} // namespace torvane::test
