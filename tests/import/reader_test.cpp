/*
 * Imports short GEDCOM texts and checks the stored and parsed lines, the log and the tables filled
 * from them. The constructor of Imported runs the whole import, so each test only queries a
 * finished base. Rows are compared as fields joined by "|", where ∅ is Null and nothing at all is
 * the empty text.
 */
#include "import/imported.h"

#include <gmock/gmock.h>

using namespace testing;

namespace torvane::test {
namespace {

constexpr const char* parsedLines = "SELECT ligne, xref, tagco, level, tag, tagval FROM Ana";

TEST(Reader, NumbersStoresAndParsesLinesUpToTheTrailer)
{
    // The empty line and the ";" line take no number, so the INDI line is 3. One character after
    // the level is skipped whatever it is, which turns "1TAG" into AG. Lower-case "trlr" does not
    // end the file.
    Imported import("1 EARLY x\n   0 HEAD\n\n; comment\n0 @I1@ INDI\n1 BIRT\n2 DATE  1 JAN 1900 \n1TAG é\n"
                    "0 @N1@ NOTE some text\n0 @X1@ AB cd\n0 NOTE text\n0 trlr\n0 TRLR\n0 @I2@ INDI\n");
    EXPECT_THAT(import.rows(parsedLines),
                ElementsAre("1||/EARLY|1|EARLY|x", "2||HEAD|0|HEAD|", "3|@I1@|INDI|0|INDI|",
                            "4|@I1@|INDI/BIRT|1|BIRT|", "5|@I1@|INDI/BIRT/DATE|2|DATE|1 JAN 1900",
                            "6|@I1@|INDI/AG|1|AG|é", "7|@N1@|NOTE|0|NOTE|some text", "8|@X1@|AB cd|0|AB cd|",
                            "9||NOTE text|0|NOTE text|", "10||trlr|0|trlr|"));
    EXPECT_THAT(import.rows("SELECT ligne, contient FROM lignes WHERE ligne = 2 OR ligne > 10"),
                ElementsAre("2|   0 HEAD", "11|0 TRLR"));
    EXPECT_THAT(import.messages(), IsEmpty());
}

TEST(Reader, AFileMayEndInAnyWay)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"\n", 0},
        {"0 HEAD", 1},
        {"0 HEAD\n\n", 1},
        {"0 HEAD\n;x", 1},
        {"0 HEAD\n\n;x\n1 LAST", 2},
        {"0 HEAD\r1 CHAR ANSI\r", 2},
    };
    for (const auto& [gedcom, lines] : cases) {
        Imported import(gedcom);
        EXPECT_EQ(import.outcome, ImportOutcome::Completed) << gedcom;
        EXPECT_EQ(import.base.countTable("Ana"), lines) << gedcom;
    }
}

TEST(Reader, ALineThatCannotBeStoredIsASyntaxError)
{
    // An xref holds 22 characters with its two @, so 21 letters are one too many, as are 51 for a
    // tag. "ï»¿" is how a UTF-8 byte order mark looks in code page 1252.
    const Texts faulty = {"9 NOTE x",   "\t1 NAME",
                          "ï»¿0 HEAD",  "1",
                          "1 ",         "1  NAME x",
                          "10 NAME x",  "60 X",
                          "100 X",      "1 " + repeated("T", 51),
                          "0",          "0 @I1@",
                          "0 @I1 INDI", "0 @" + repeated("I", 21) + "@ INDI"};
    for (const std::string& line : faulty) {
        // The third line has an xref of 22 and a tag of 50 characters, both just within the
        // limits, and shows that the import goes on after the error.
        Imported import("0 HEAD\n " + line + "\n0 @" + repeated("I", 20) + "@ " + repeated("T", 50) + "\n");
        EXPECT_THAT(import.messages(), ElementsAre("erreur de syntaxe à la ligne 2            " + line));
        EXPECT_THAT(import.rows("SELECT ligne FROM Ana"), ElementsAre("1", "3")) << line;
        EXPECT_EQ(import.base.countTable("lignes"), 3) << line;
    }
}

TEST(Reader, TheLinesOfALostRecordBelongToNoOne)
{
    // Without a valid record line the xref is empty. Were @I1@ still current, SEX F would replace
    // its default U.
    Imported import("0 @I1@ INDI\n1 BIRT\n0 @I2 INDI\n2 DATE 1900\n1 SEX F\n");
    EXPECT_THAT(import.rows("SELECT xref, tagco FROM Ana WHERE ligne > 3"), ElementsAre("|/DATE", "|/SEX"));
    EXPECT_THAT(import.rows("SELECT xref, sexe FROM inditb"), ElementsAre("@I1@|U"));
}

TEST(Reader, LongAndDeepLinesAreLoggedAndKept)
{
    // "1 NOTE " and 248 letters make 255 characters, which fit. The CONC line has 256 and loses
    // one letter, so the note gets 248 + 248 = 496. The CONT at level 6 has no tag in its path,
    // yet still adds its text on a new line.
    Imported import("0 @I1@ INDI\n1 NOTE " + repeated("é", 248) + "\n2 CONC " + repeated("é", 249) +
                    "\n3 AAAA\n4 BBBB\n5 CCCC\n6 CONT deep\n");
    EXPECT_THAT(import.messages(), ElementsAre("ligne 3 trop longue, tronquée à 255 caractères", "",
                                               "ligne 7 niveau supérieur à 5"));
    EXPECT_THAT(import.rows(parsedLines).back(), "7|@I1@|INDI/NOTE/CONC/AAAA/BBBB/CCCC/|6|CONT|deep");
    EXPECT_THAT(import.rows("SELECT note FROM inditb"), ElementsAre(repeated("é", 496) + "\r\ndeep"));
}

TEST(Reader, ALevelJumpStaysWithinItsKindOfRecord)
{
    // DATE of @I2@ still finds BIRT from the person before, but PLAC takes nothing from another
    // kind of record.
    Imported import("0 @I1@ INDI\n1 BIRT\n0 @I2@ INDI\n2 DATE 1900\n0 @F1@ FAM\n2 PLAC Tours\n");
    EXPECT_THAT(import.rows("SELECT tagco FROM Ana WHERE level = 2"),
                ElementsAre("INDI/BIRT/DATE", "FAM/PLAC"));
    EXPECT_THAT(import.rows("SELECT xref FROM inditb"), ElementsAre("@I1@", "@I2@"));
}

TEST(Reader, TheSplitCopiesEachKindWithItsIdsAndTheWalkMarksItsEnd)
{
    // Kinds match in any case, and SOUR at level 1 is no source record. The copies keep their
    // line_id, so the end row of anaf gets 8 + 1 = 9.
    Imported import(
        "0 HEAD\n1 SOUR X\n0 @F1@ FAM\n0 @I1@ indi\n0 @S1@ SOUR\n0 @R1@ REPO\n0 note x\n0 @F2@ FAM\n");
    const auto split = [&](const std::string& table) { return import.rows("SELECT * FROM " + table); };
    EXPECT_THAT(split("anaf"),
                ElementsAre("3|@F1@|FAM|3|0|FAM|", "8|@F2@|FAM|8|0|FAM|", "9|∅|dernier FAM|∅|∅|∅|∅"));
    EXPECT_THAT(split("anai"), ElementsAre("4|@I1@|indi|4|0|indi|", "5|∅|dernier INDI|∅|∅|∅|∅"));
    EXPECT_THAT(split("anas"), ElementsAre("5|@S1@|SOUR|5|0|SOUR|"));
    EXPECT_THAT(split("anar"), ElementsAre("6|@R1@|REPO|6|0|REPO|"));
    EXPECT_THAT(split("anan"), ElementsAre("7||note x|7|0|note x|"));
}

} // namespace
} // namespace torvane::test
