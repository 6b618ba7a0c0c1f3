/*
 * Checks what an import makes of family, person, source and place records. A test builds an
 * Imported from a short GEDCOM text, then compares rows of the resulting tables with literal
 * strings, and often the ignored lines and logged messages too. Columns are joined by "|"; ∅
 * stands for Null and nothing between two bars for an empty string, a difference that several
 * expectations rest on. ElementsAre also fixes the order of the rows.
 */
#include "analysis/dates.h"
#include "import/imported.h"

#include <gmock/gmock.h>

using namespace testing;

namespace torvane::test {
namespace {

// Serves both fameven and indieven: the caller appends the table name, so the trailing space is
// needed.
constexpr const char* eventFields =
    "SELECT xref, type, tag, dscr, attr, cert, date, datetri, plac, note, fna FROM ";

TEST(Families, FillTheirRowsEventsAndCitations)
{
    Imported import(R"(0 @F1@ FAM
1 HUSB @I0@
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
2 _FREL natural
1 NOTE @N1@
2 CONC +a
2 SOUR x
3 CONT b
1 OBJE @O1@
1 CHAN
2 DATE 1 JAN 2000
1 SOUR parish
2 CONT book
1 MARR Y
2 SOUR @S1@
3 PAGE 1234567890123456789012345678901234
3 QUAY 2
3 NOTE remark
4 CONC lost
2 TYPE civil
2 OBJE @O1@
2 DATE 2 FEB 1900
3 TIME 10:00
2 AGE 20
2 PLAC Tours
2 _FNA YES
2 NOTE fine
2 ASSO @I3@
3 RELA Witness
3 TYPE INDI
1 DIV yes
2 PLAC
2 _FNA yes
1 EVEN
2 AGE 20
0 @F2@ FAM
1 OBJE
2 FILE a.jpg
2 BLOB
)");
    const std::string today = date_du_jour();
    // The second HUSB replaces the first. CONC joins its text directly and CONT puts "\r\n" before
    // it, even when the CONT hangs below an ignored SOUR, so the note becomes "@N1@+a\r\nb". The
    // last column is the day of the import, not the CHAN date.
    EXPECT_THAT(import.rows("SELECT * FROM famtb"),
                ElementsAre("1|@F1@|@I1@|@I2@|∅|∅|@N1@+a\r\nb|" + today, "2|@F2@|∅|∅|∅|∅|∅|" + today));
    // TYPE replaces the default description, so MARR shows "civil" where DIV keeps "divorce". Only
    // the exact forms count here: "Y" fills cert and "YES" sets fna to 1, while the "yes" of DIV
    // does neither. An empty PLAC is stored as an empty string, an absent one as Null.
    EXPECT_THAT(import.rows(eventFields + std::string("fameven")),
                ElementsAre("@F1@|civil|MARR|civil|∅|Y|2 FEB 1900|19000202|Tours|fine|1",
                            "@F1@|∅|DIV|divorce|∅|∅|∅|∅||∅|0", "@F1@|∅|EVEN||∅|∅|∅|∅|∅|∅|0"));
    // The order of lines matters: SOUR comes before TYPE, so the citation still carries the
    // default "mariage", whereas the OBJE, PLAC and ASSO after it carry "civil". PAGE is cut from
    // 34 to 32 characters without a message. A SOUR with plain text goes to sourlist instead.
    EXPECT_THAT(import.rows("SELECT * FROM sourcit"),
                ElementsAre("1|1|@S1@|evenfam|@F1@|mariage|12345678901234567890123456789012|2|remark"));
    EXPECT_THAT(import.rows("SELECT * FROM sourlist"), ElementsAre("1|1|fam|@F1@|famille|parish\r\nbook"));
    EXPECT_THAT(import.rows("SELECT * FROM objelist"),
                ElementsAre("1|1|evenfam|@F1@|civil|∅|∅|∅|∅", "2|2|fam|@F2@|famille|a.jpg|∅|∅|∅"));
    EXPECT_THAT(import.rows("SELECT * FROM assovsp"), ElementsAre("1|@F1@|∅|civil|@I3@|INDI|témoin|∅"));
    // The empty PLAC of DIV cites no place.
    EXPECT_THAT(import.rows("SELECT * FROM lieucit"), ElementsAre("1|Tours|fam|@F1@|civil"));
    EXPECT_THAT(import.ignored(), ElementsAre("FAM/CHIL/_FREL", "FAM/NOTE/SOUR", "FAM/MARR/SOUR/NOTE/CONC",
                                              "FAM/EVEN/AGE", "FAM/OBJE/BLOB"));
    EXPECT_THAT(import.messages(), IsEmpty());
}

TEST(Persons, FillTheirRowsNamesAndLinks)
{
    Imported import(R"(0 @I0@ INDI
1 SEX
1 CHAN
2 DATE
0 @I1@ INDI
1 NAME Jean /Dupont/
2 GIVN Jeannot
2 NICK Nono
2 NPFX Dr
2 SPFX de
2 NSFX fils
2 NOTE @N1@
3 CONC stray
1 NAME Yann /Pont/
2 SURN Pont
2 NOTE breton
2 SOUR @S1@
3 NOTE
1 SEX M
1 REFN 7
1 FAMC @F1@
1 FAMC @F2@
1 FAMS @F3@
1 NOTE first
1 NOTE second
1 CHAN
2 DATE 1 JAN 2000
1 ASSO @I0@
2 TYPE INDI
2 RELA Friend
2 SOUR told
1 ASSO @12345678901234567890123@
2 TYPE SOUR
2 RELA friend
2 NOTE a
3 CONT b
1 OBJE @O1@
1 _VERYLONGTAG value
)");
    const std::string today = date_du_jour();
    // An empty SEX becomes U. The first NAME fills this row and the second goes to indiname, while
    // for FAMC and NOTE the last line wins. The surname stays Null although the name has slashes:
    // a GIVN or SURN line keeps the name from being split.
    EXPECT_THAT(
        import.rows("SELECT * FROM inditb"),
        ElementsAre("1|@I0@|∅|∅|U|∅|∅|∅|∅|∅|∅|∅|∅|∅|" + today,
                    "2|@I1@|7|@F2@|M|Jean /Dupont/|Jeannot|∅|Nono|Dr|de|fils|second|1 JAN 2000|" + today));
    EXPECT_THAT(import.rows("SELECT * FROM indiname"),
                ElementsAre("1|@I1@|Yann /Pont/|∅|Pont|∅|∅|∅|∅|∅|∅|" + today));
    // "Friend" is translated but "friend" is kept as written, so the match respects case. The
    // second xref, of 25 characters, is cut to 22 without a message, and its TYPE SOUR is refused
    // and listed in rejets.
    EXPECT_THAT(import.rows("SELECT * FROM lientb"),
                ElementsAre("1|@I1@|INDI|@I0@|ami|∅|" + today,
                            "2|@I1@|∅|@123456789012345678901|friend|a\r\nb|" + today));
    // A note that points to a record goes to notecit, one with its own text to notelist. The
    // second column is the row that holds the name: inditb row 2 for the first NAME, indiname row
    // 1 for the second.
    EXPECT_THAT(import.rows("SELECT * FROM notecit"), ElementsAre("1|2|@N1@|name|@I1@|noms"));
    EXPECT_THAT(import.rows("SELECT * FROM notelist"), ElementsAre("1|1|name|@I1@|noms|breton"));
    EXPECT_THAT(import.rows("SELECT * FROM sourcit"), ElementsAre("1|1|@S1@|name|@I1@|noms|∅|∅|∅"));
    EXPECT_THAT(import.rows("SELECT * FROM sourlist"), ElementsAre("1|1|asso|@I1@|lien|told"));
    EXPECT_THAT(import.rows("SELECT * FROM objelist"), ElementsAre("1|2|indi|@I1@|personne|∅|∅|∅|∅"));
    // The tag is cut to 10 characters while the path keeps it whole. The number before the value
    // is the line of the file.
    EXPECT_THAT(import.rows("SELECT * FROM rejets"),
                ElementsAre("1|@I1@|CONC|INDI/NAME/NOTE/CONC|13|stray", "2|@I1@|TYPE|INDI/ASSO/TYPE|33|SOUR",
                            "3|@I1@|_VERYLONGT|INDI/_VERYLONGTAG|38|value"));
    EXPECT_THAT(import.messages(), IsEmpty());
}

TEST(Persons, TheSurnameStandsBetweenSlashes)
{
    // The given names keep the space before the slash, and what follows the second slash is
    // dropped. Without a slash both parts are Null; with one, a missing part is an empty string,
    // as in "/Dupont/".
    const std::pair<std::string, const char*> names[] = {
        {"Jean Pierre /Dupont/", "Jean Pierre |Dupont"},
        {"/Dupont/", "|Dupont"},
        {"Jean /Dupont", "Jean |Dupont"},
        {"Jean /Dupont/ Jr", "Jean |Dupont"},
        {"Jean /", "Jean |"},
        {"Jean", "∅|∅"},
    };
    for (const auto& [name, parts] : names)
        EXPECT_THAT(Imported("0 @I1@ INDI\n1 NAME " + name).rows("SELECT givn, surn FROM inditb"),
                    ElementsAre(parts));
}

TEST(Persons, ARecordIsARunOfLinesWithOneXref)
{
    Imported import(
        "0 @I1@ INDI\n1 NAME a\n0 @F1@ FAM\n0 @I1@ INDI\n1 NAME b\n0 @I2@ indi\n1 SEX F\n0 @I1@ INDI\n");
    // The family between the first two @I1@ records does not end the run, so they share one row,
    // which keeps the first name. The @I2@ line ends it, and the last @I1@ starts a new row. A
    // record tagged "indi" still takes a row, with a Null xref, though its lines are ignored.
    EXPECT_THAT(import.rows("SELECT xref, name FROM inditb"), ElementsAre("@I1@|a", "∅|∅", "@I1@|∅"));
    EXPECT_THAT(import.ignored(), ElementsAre("indi", "indi/SEX"));
}

TEST(Persons, AHugeNoteIsKeptWholeAndInItsRow)
{
    const std::string piece = repeated("é", 200);
    Imported import("0 @I1@ INDI\n0 @I2@ INDI\n1 NOTE\n" + repeated("2 CONC " + piece + "\n", 3000) +
                    "0 @I3@ INDI\n");
    // 3000 pieces of 200 characters make 600000; the neighbours must stay without a note.
    EXPECT_THAT(import.rows("SELECT Id, xref, length(note) FROM inditb"),
                ElementsAre("1|@I1@|∅", "2|@I2@|600000", "3|@I3@|∅"));
}

TEST(Persons, EventsAndAttributesTakeTheSameLinesDifferently)
{
    const std::string details = "2 DATE 1900\n3 TIME 1\n2 AGE 3\n2 _FNA YES\n2 NOTE n\n2 OBJE\n2 ASSO @I2@\n"
                                "2 PLAC Blois\n3 FORM x\n2 SOUR @S1@\n";
    Imported import("0 @I1@ INDI\n1 EVEN Y\n" + details + "1 SSN Y\n" + details + "1 FACT x\n2 TYPE " +
                    repeated("t", 70));
    // The same "Y" goes to cert for the event and to attr for the attribute, which also leaves
    // note and fna unfilled. TYPE is stored whole with its 70 characters, but the description
    // taken from it stops at 64.
    EXPECT_THAT(import.rows(eventFields + std::string("indieven")),
                ElementsAre("@I1@|∅|EVEN||∅|Y|1900|19000000|Blois|n|1",
                            "@I1@|∅|SSN|N° sécurité sociale|Y|∅|1900|19000000|Blois|∅|0",
                            "@I1@|" + repeated("t", 70) + "|FACT|" + repeated("t", 64) + "|x|∅|∅|∅|∅|∅|0"));
    EXPECT_THAT(import.rows("SELECT evid, pour FROM objelist"), ElementsAre("1|attrindi", "2|evenindi"));
    EXPECT_THAT(import.rows("SELECT evid, pour FROM sourcit"), ElementsAre("1|evenindi", "2|evenindi"));
    // The event's note sits in its own row, so only the attribute's note is listed here.
    EXPECT_THAT(import.rows("SELECT evid, pour, note FROM notelist"), ElementsAre("2|evenindi|n"));
    EXPECT_THAT(import.rows("SELECT pour, stru FROM lieucit"),
                ElementsAre("indi|", "indi|N° sécurité sociale"));
    EXPECT_THAT(import.ignored(), ElementsAre("INDI/EVEN/PLAC/FORM", "INDI/SSN/DATE/TIME", "INDI/SSN/AGE",
                                              "INDI/SSN/_FNA", "INDI/SSN/ASSO", "INDI/SSN/PLAC/FORM"));
    EXPECT_THAT(import.messages(), IsEmpty());
}

TEST(Analysers, CutWhatIsTooLongAndSaySo)
{
    // "%" stands for a value of one character more than the field takes.
    const struct {
        // Starts with the record's tag, since "0 @X@ " is put before it.
        std::string lines;
        std::size_t size;
        std::string stored;
        // The expected log without its last line break; empty where the cut is silent.
        std::string message;
    } cases[] = {
        {"INDI\n1 SEX %", 1, "sexe FROM inditb", "ligne 2       SEX est limitée à 1 caractère"},
        {"INDI\n1 FAMC %", 22, "famc FROM inditb", "ligne 2       FAMC est limitée à 22 caractères"},
        {"INDI\n1 REFN %", 22, "refn FROM inditb",
         "ligne 2       la référence utilisateur est limitée à 22 caractères"},
        {"INDI\n1 CHAN\n2 DATE %", 16, "dcre FROM inditb", "ligne 3       DATE est limitée à 16 caractères"},
        {"INDI\n1 NAME %", 96, "name FROM inditb", "ligne 2       Name est limitée à 96 caractères"},
        {"INDI\n1 NAME\n1 NAME\n2 NICK %", 64, "nick FROM indiname",
         "ligne 4       NICK est limitée à 64 caractères"},
        {"INDI\n1 NAME %/x/\n1 SEX M", 64, "givn FROM inditb",
         "ligne 2       GIVN est limitée à 64 caractères"},
        {"INDI\n1 NAME x/%/", 64, "surn FROM inditb", "ligne 2       SURN est limitée à 64 caractères"},
        {"INDI\n1 NAME\n2 NOTE %", 22, "note FROM notecit", "ligne 3       NOTE est limitée à 22 caractères"},
        {"INDI\n1 SOUR %", 22, "sour FROM sourcit", "ligne 2       SOUR est limitée à 22 caractères"},
        {"INDI\n1 SOUR @S@\n2 QUAY %", 1, "quay FROM sourcit",
         "ligne 3       QUAY est limitée à 1 caractère"},
        {"INDI\n1 OBJE\n2 FORM %", 16, "form FROM objelist",
         "ligne 3       FORM est limitée à 16 caractères"},
        {"INDI\n1 OBJE\n2 TITL %", 64, "titl FROM objelist",
         "ligne 3       TITL est limitée à 64 caractères"},
        {"INDI\n1 BIRT\n2 DATE %", 45, "date FROM indieven", "ligne 3        la date dépasse 45 caractères"},
        {"FAM\n1 HUSB %", 22, "idm FROM famtb", "ligne 2       HUSB est limitée à 22 caractères"},
        {"FAM\n1 WIFE %", 22, "idf FROM famtb", "ligne 2       WIFE est limitée à 22 caractères"},
        {"FAM\n1 MARR\n2 TYPE %", 64, "type FROM fameven",
         "ligne 3       description limitée à 64 caractères\n%\n"},
        {"FAM\n1 MARR\n2 ASSO %", 128, "asso FROM assovsp",
         "ligne 3       ASSO est limitée à 128 caractères"},
        {"FAM\n1 DIV\n2 ASSO\n3 TYPE %", 32, "type FROM assovsp",
         "ligne 4       TYPE est limitée à 32 caractères"},
        {"FAM\n1 MARR\n2 PLAC %", 240, "plac FROM fameven",
         "ligne 3       le nom de lieu dépasse 240 caractères\nERREUR ligne % dépasse 240 caractères\n"
         "ERREUR niveau 1  dépasse 40 caractères dans : %"},
        {"HEAD\n1 PLAC ,,,,,%", 64, "niv6 FROM lieutb",
         "ERREUR niveau 6  dépasse 64 caractères dans : ,,,,,%"},
        {"SOUR\n1 REPO\n2 CALN %", 120, "SceCaln FROM sourtb",
         "erreur source @X@ le champ CALN est tronqué au delà de 120 caractères"},
        {"SOUR\n1 ABBR %", 120, "SceAbbr FROM sourtb",
         "ligne 2 le champ ABBR est tronqué au delà de 120 caractères"},
        {"SOUR\n1 CHAN\n2 DATE %", 12, "dmaj FROM sourtb", "ligne 3       DATE est limitée à 12 caractères"},
        {"SOUR\n1 OBJE\n2 TITL %", 64, "titl FROM objelist",
         "ligne 3       TITL est limitée à 64 caractères"},
        {"FAM\n1 ASSO %", 128, "asso FROM assotik", ""},
    };
    for (const auto& [lines, size, stored, message] : cases) {
        // Each é takes two bytes in UTF-8, so a limit of 22 is tested with 22 characters in 43
        // bytes, and a cut that counted bytes would fail. The leading "@" makes NOTE and SOUR
        // values pointers, which sends them to notecit and sourcit.
        const std::string longest = "@" + repeated("é", size - 1);
        const auto filledIn = [&](std::string_view pattern) {
            std::string text;
            // Copying byte by byte is sound because "%" cannot occur inside a multibyte UTF-8
            // character.
            for (const char byte : pattern)
                text += byte == '%' ? longest + "é" : std::string(1, byte);
            return text;
        };
        Imported import("0 @X@ " + filledIn(lines));
        EXPECT_THAT(import.rows("SELECT " + stored), ElementsAre(longest)) << lines;
        std::string log;
        for (const std::string& line : import.messages())
            log += line + "\n";
        EXPECT_EQ(log, message.empty() ? "" : filledIn(message) + "\n");
    }
}

TEST(Sources, FillTheirRowsAndMediaAndLeaveNoTraceOfTheRest)
{
    Imported import(R"(0 @S1@ SOUR
1 TITL t
2 CONC dropped
1 ABBR ab
1 AUTH au
1 PUBL p
1 REFN r
1 REPO re
2 CALN c
3 MEDI m
1 TEXT old
1 TEXT a
2 CONT b
2 CONC c
1 OBJE
2 FILE one
2 NOTE n
3 CONT o
1 OBJE
2 FORM jpg
1 CHAN
2 DATE 1 JAN 2000
0 @S2@ SOUR
1 CHAN
2 DATE 1 JAN 2000
3 TIME 10:00
)");
    // The last TEXT replaces the earlier one, and CONC continues it but not TITL. @S1@ keeps its
    // CHAN date; @S2@, whose date has a TIME below it, gets the day of the import.
    EXPECT_THAT(import.rows("SELECT * FROM sourtb"),
                ElementsAre("1|@S1@|t|ab|au|p|r|re|c|m|a\r\nbc|∅|1 JAN 2000",
                            "2|@S2@|∅|∅|∅|∅|∅|∅|∅|∅|∅|∅|" + date_du_jour()));
    EXPECT_THAT(import.rows("SELECT * FROM objelist"),
                ElementsAre("1|∅|sour|@S1@|source|one|n\r\no|∅|∅", "2|∅|sour|@S1@|source|∅|∅|jpg|∅"));
    EXPECT_THAT(import.ignored(), IsEmpty());
}

TEST(Sources, NothingOfOneRecordReachesAnother)
{
    Imported import("0 @S1@ SOUR\n1 TEXT one\n0 @S2@ SOUR\n2 CONC two\n1 OBJE\n0 @S3@ SOUR\n2 FILE stray\n"
                    "0 @s1@ SOUR\n1 OBJE\n0 @S4@ Source\n0 @S4@ SOURCE\n1 TEXT lost\n0 @S4@ SOUR\n");
    // "two" has no TEXT above it in its own record, and must start the text of @S2@ rather than
    // lengthen "one". Likewise the stray FILE must not reach the media of @S2@. @s1@ counts as a
    // repeat of @S1@ because case is ignored, and its OBJE is dropped with it.
    EXPECT_THAT(import.rows("SELECT SceXref, SceText FROM sourtb"),
                ElementsAre("@S1@|one", "@S2@|two", "@S3@|∅", "@S4@|∅"));
    EXPECT_THAT(import.rows("SELECT ptr, file FROM objelist"), ElementsAre("@S2@|∅"));
    EXPECT_THAT(import.messages(),
                ElementsAre("erreur source @s1@ en double ou non reconnue, enregistrement ignoré",
                            "erreur source @S4@ en double ou non reconnue, enregistrement ignoré"));
}

TEST(Places, AreStoredOnceInTheirFirstFormAndSplitIntoLevels)
{
    Imported import(
        "0 HEAD\n1 PLAC évry , 91\n1 PLAC\n1 plac a,b,c,d,e, f,g\n1 PLAC ÉVRY , 91\n1 PLAC ,,x,\n");
    // "ÉVRY , 91" equals "évry , 91" when case is ignored, accents included, so only the first
    // form is kept. Rows are numbered in sorted order, not file order. The sixth level takes the
    // whole remainder, "f,g", and levels that are absent are empty strings.
    EXPECT_THAT(import.rows("SELECT * FROM lieutb"),
                ElementsAre("1|∅|,,x,|||x||||∅|∅|∅", "2|∅|a,b,c,d,e, f,g|a|b|c|d|e|f,g|∅|∅|∅",
                            "3|∅|évry , 91|évry|91|||||∅|∅|∅"));
}

TEST(Associations, AmongTheIgnoredLinesAreGathered)
{
    Imported import("0 @I1@ INDI\n1 OCCU\n2 ASSO @I2@\n3 TYPE t\n3 RELA r\n2 ASSO @I3@\n0 @I2@ INDI\n"
                    "1 ASSO @I1@\n2 TYPE odd\n1 _X\n1 _ASSOCIATE\n1 asso x\n");
    // Each ignored ASSO takes only the TYPE and RELA below it, so @I3@ does not inherit those of
    // @I2@. The refused TYPE of an accepted ASSO leaves a row with just its value, "odd".
    EXPECT_THAT(import.rows("SELECT * FROM assotik"),
                ElementsAre("1|@I1@|INDI/OCCU/ASSO|INDI/OCCU|@I2@|∅|t|r",
                            "2|@I1@|INDI/OCCU/ASSO|INDI/OCCU|@I3@|∅|∅|∅", "3|∅|∅|∅|∅|∅|odd|∅",
                            "4|∅|∅|∅|∅|∅|∅|∅"));
}

} // namespace
} // namespace torvane::test
