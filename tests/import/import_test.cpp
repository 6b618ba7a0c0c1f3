/*
 * Runs whole imports and checks the derived tables, the counts, the log and the files left on
 * disk. The first tests go through Imported, while the Reimport fixture calls runImport repeatedly
 * on one set of files to see what a stop, a full disk, a killed process or a second user leaves
 * behind. A failed run must give back its space and leave a log without its closing line. The last
 * tests cover the numbered copy written from the stored lines.
 */
#include "app/import/numbered_copy.h"
#include "import/imported.h"
#include "platform/text/utf8.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <regex>

using namespace testing;

namespace torvane::test {
namespace {

// Several tests depend on its exact text: one repeats its first 100 bytes, which end inside the
// second ASSO line, and another repeats everything before "0 TRLR". @i1@ and "TOURS, 37" differ
// from their counterparts only in case.
constexpr const char* tree = R"(0 @I1@ INDI
1 NAME Jean/Dupont/
1 BIRT
2 PLAC Tours, 37
2 _FNA YES
2 ASSO @I2@
3 RELA Godparent
2 ASSO @NOBODY@
1 DEAT
2 _FNA YES
1 OBJE
2 FILE jean.jpg
0 @I2@ INDI
1 NAME /Émery/
1 ASSO @I1@
0 @I3@ INDI
1 FAMC @F1@
1 _X
0 @F1@ FAM
1 HUSB @i1@
1 WIFE @I2@
1 MARR
2 DATE 1900
2 PLAC TOURS, 37
2 _FNA YES
2 ASSO @I1@
2 OBJE
3 TITL noce
0 @F2@ FAM
1 HUSB @I1@
1 MARR
2 PLAC Blois
2 _FNA YES
2 OBJE
0 @S1@ SOUR
1 OBJE
2 FORM png
0 TRLR
)";

TEST(Import, DerivesRecordsToSearchWitnessesAndMedia)
{
    Imported import(tree);
    // A record to search needs more than _FNA YES: the death has no place and the marriage of @F2@
    // has no wife, and neither gives a row. Names read surname, space, given names, hence the
    // trailing space in "Émery ".
    EXPECT_THAT(import.rows("SELECT * FROM acterecher"),
                ElementsAre("Tours|37|||||mariage|1900|19000000|Dupont Jean|Émery |∅",
                            "Tours|37|||||naissance|∅|∅|Dupont Jean|∅|∅"));
    // The witness @NOBODY@ matches no person and gets no row, yet the Witnesses tally in the next
    // test counts it.
    EXPECT_THAT(import.rows("SELECT * FROM temointb"),
                ElementsAre("Dupont Jean|Émery |∅|mariage|Dupont Jean|∅",
                            "Dupont Jean|∅|parrain|naissance|Émery |∅"));
    EXPECT_THAT(import.rows("SELECT * FROM objetb"),
                ElementsAre("Dupont Jean|Émery |mariage|∅|∅|∅|noce", "Dupont Jean|∅|personne|jean.jpg|∅|∅|∅",
                            "∅|∅|source|∅|∅|png|∅"));
}

TEST(Import, ReportsItsStagesAndCounts)
{
    const Imported import(tree);
    EXPECT_THAT(import.observer.stages,
                ElementsAre("Chargement en cours", "analyse données", "examen familles", "examen personnes",
                            "examen sources", "examen lieux"));
    using enum Tally;
    // The two spellings of Tours make one place, so Places is 2. @I1@ and @I2@ have no FAMC, hence
    // WithoutParents 2. No line has @I3@ as its value, hence WithoutRelation 1.
    const std::map<Tally, std::int64_t> counts = {
        {Families, 2},        {Persons, 3},      {Links, 1},   {Places, 2},         {IgnoredLines, 1},
        {PersonalEvents, 2},  {FamilyEvents, 2}, {Sources, 1}, {WithoutParents, 2}, {WithoutRelation, 1},
        {RecordsToSearch, 2}, {Witnesses, 3},    {Media, 3}};
    EXPECT_THAT(import.observer.counts, ContainerEq(counts));
}

TEST(Import, PersonsWithoutRelationAreThoseThatALeftJoinFinds)
{
    Imported import(
        "0 INDI\n0 @é@ INDI\n0 @I2@ indi\n0 @I3@ INDI\n1 NOTE see @I3@\n0 xx@ INDI\n0 @N@ NOTE @É@\n");
    // The join compares whole values and ignores case: "@É@" relates to @é@, but "see @I3@" does
    // not relate to @I3@. A Null xref matches nothing.
    EXPECT_THAT(import.rows("SELECT inditb.xref FROM inditb LEFT JOIN Ana ON inditb.xref = Ana.tagval "
                            "WHERE Ana.tag Is Null"),
                ElementsAre("∅", "@I3@", "@"));
    EXPECT_EQ(import.observer.counts[Tally::WithoutRelation], 3);
}

TEST(Import, TheLogHasADatedSectionForEachStage)
{
    const Imported import("?\n");
    // Replaces each timestamp by "# ", so the comparison does not depend on the clock.
    const std::string log =
        std::regex_replace(readText(import.folder / "arbre.log"),
                           std::regex(R"(\d\d/\d\d/\d{4}    \d\d:\d\d:\d\d      )"), "# ");
    EXPECT_EQ(
        log,
        "KORVALDI analyse " + text::fromPath(import.files.gedcom) +
            "\n\n# LECTURE DU FICHIER \nerreur de syntaxe à la ligne 1            ?\n"
            "\n# ANALYSE DES DONNEES\n\n# ENREGISTREMENT DES FAMILLES\n\n# ENREGISTREMENT DES PERSONNES\n"
            "\n# ENREGISTREMENT DES SOURCES\n\n# ENREGISTREMENT DES LIEUX\n"
            "\n# base chargée, FIN DU TRAITEMENT \n");
}

TEST(Import, NamesItsFilesAndNeverTakesTheChosenOne)
{
    const ScratchFolder data;
    const ScratchFolder program;
    const ImportFiles files(data / "arbre.gédé", program.path());
    // The last four characters of the name are dropped, whatever they are: without "gédé",
    // "arbre.gédé" leaves "arbre.", and ".bsy" is added.
    EXPECT_EQ(files.chemin_base, program / "arbre..bsy");
    EXPECT_EQ(files.chemin_log, data / "arbre..log");

    writeBytes(data / "linked.ged", "");
    fs::create_hard_link(data / "linked.ged", data / "linked.log");
    // "abé" has fewer than four characters to drop. The next two would be their own log or work
    // database, and linked.ged is the same file as its log through the hard link, which comparing
    // names would not show.
    for (const fs::path& refused : {data / "abé", data / "x.log", program / "x.bsy", data / "linked.ged"})
        EXPECT_THAT(errorOf([&] { ImportFiles(refused, program.path()); }),
                    HasSubstr(text::fromPath(refused)));
    EXPECT_NO_THROW(ImportFiles(data / "x.bsy", program.path()));
}

class Reimport : public Test {
protected:
    ImportOutcome run()
    {
        db::Database base(files.chemin_base, db::Database::Open::Anew);
        // Must come before runImport, as the cache size belongs to this connection.
        spillEarly(base);
        return runImport(files, base, observer);
    }

    /// Makes a small import write to the file before it commits, as a large one does.
    static void spillEarly(db::Database& base) { base.query("PRAGMA cache_size(2)").next(); }

    void expectSpaceGivenBack() const
    {
        // A leftover journal fails the test; a missing log does not.
        EXPECT_THAT(folder.list(), IsSubsetOf({"arbre.bsy", "arbre.ged", "arbre.log"}));
        EXPECT_LE(readBytes(files.chemin_base).size(), 3 * 16384) << "the schema and two empty tables";
    }

    bool logIsComplete() const { return readText(files.chemin_log).ends_with("FIN DU TRAITEMENT \n"); }

    ScratchFolder folder;
    ImportFiles files{folder / "arbre.ged", folder.path()};
    RecordingObserver observer;
};

TEST_F(Reimport, RefusesLineFeedsAndCanBeStopped)
{
    writeBytes(files.gedcom, "0 HEAD\r\n1 NOTE " + repeated("x", 300) + "\n0 TRLR\r\n");
    EXPECT_EQ(run(), ImportOutcome::LineFeedsRefused);

    writeBytes(files.gedcom, fileBytes(tree));
    // Persons come after families, so there is already work to undo.
    observer.stopAt = "examen personnes";
    EXPECT_EQ(run(), ImportOutcome::Stopped);
    EXPECT_FALSE(logIsComplete());
    expectSpaceGivenBack();
}

TEST_F(Reimport, FailsWithAnErrorAtAnyDepthOfAFullDisk)
{
    // The log of the first file outgrows its work database, while the second has a short log.
    for (const std::string& gedcom : {repeated("?\n", 30000), repeated(std::string(tree, 100), 300)}) {
        writeBytes(files.gedcom, fileBytes(gedcom));
        int failures = 0;
        // The room grows from 10 to 20050, 80150 and 260450 bytes, so the failure moves to later
        // stages until a run succeeds. The fourth of these must still fail.
        for (std::size_t room = 10;; room = room * 3 + 20000, ++failures) {
            const FileSizeLimit limit(room);
            const std::string error = errorOf([&] { run(); });
            if (error == "no error")
                break;
            EXPECT_THAT(error, AnyOf(EndsWith("arbre.bsy : le fichier dépasse la taille permise."),
                                     EndsWith("arbre.log : le fichier dépasse la taille permise.")));
            EXPECT_FALSE(logIsComplete());
            expectSpaceGivenBack();
        }
        EXPECT_GE(failures, 4);
        EXPECT_TRUE(logIsComplete());
        EXPECT_EQ(readBytes(files.gedcom), fileBytes(gedcom));
        // Otherwise logIsComplete could find this complete log after a run that fails before
        // writing its own.
        fs::remove(files.chemin_log);
    }
}

TEST_F(Reimport, GivesItsSpaceBackWhicheverWriteFails)
{
    writeBytes(files.gedcom, fileBytes(tree));
    // The disk has room again at once, or not even for the rollback.
    for (const int failing : {1, 1000}) {
        for (int sound = 0;; sound += 5) {
            const FailingWrites disk(sound, failing);
            const std::string error = errorOf([&] { run(); });
            if (error == "no error") {
                // The step is 5, so at least seven runs, with 0 to 30 sound writes, must have
                // failed first.
                EXPECT_GT(sound, 30);
                break;
            }
            EXPECT_THAT(error, EndsWith("le disque est plein."));
            expectSpaceGivenBack();
        }
    }

    // The very last write is the log's.
    writeBytes(files.gedcom, fileBytes(repeated("?\n", 30000)));
    run();
    // One byte less than the complete log needs, so only its end cannot be written.
    const FileSizeLimit limit(fs::file_size(files.chemin_log) - 1);
    EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("arbre.log"));
    expectSpaceGivenBack();
}

TEST_F(Reimport, EndsWhenRepeatedXrefsMultiplyADerivedTable)
{
    writeBytes(files.gedcom, fileBytes(repeated(std::string_view(tree, std::strstr(tree, "0 TRLR")), 20) +
                                       "0 @i2@ INDI\n"));
    // Bounds the damage if the import does not stop by itself; the error would then be about the
    // file size. The twenty copies plus @i2@ make 21 records for @I2@, one more than for @I1@.
    const FileSizeLimit limit(100'000'000);
    EXPECT_EQ(errorOf([&] { run(); }),
              "Trop d'enregistrements portent la même référence : 21 portent @I2@. Veuillez corriger le "
              "fichier pour que chaque personne et chaque famille ait la sienne.");
    EXPECT_FALSE(logIsComplete());
    expectSpaceGivenBack();
}

TEST(Import, LimitsLaterStatementsOnlyWhenMoreThanTwoRecordsOfAKindShareAnXref)
{
    const std::pair<std::string, const char*> cases[] = {
        {repeated("0 @A@ INDI\n0 @B@ INDI\n0 @A@ FAM\n0 @B@ FAM\n", 2), "no error"},
        {"0 @A@ indi\n0 @B@ indi\n0 @C@ indi\n", "no error"}, // Their xrefs are Null, and join nothing.
        {"0 @A@ FAM\n0 @B@ FAM\n0 @a@ FAM\n0 @C@ FAM\n0 @A@ FAM\n", ": 3 portent @A@."},
        {"0 HEAD\n0 @A@ INDI\n0 INDI\n0 @B@ INDI\n0 INDI\n0 @C@ INDI\n0 INDI\n", ": 3 n'en ont aucune."},
    };
    for (const auto& [gedcom, answer] : cases) {
        Imported import(gedcom);
        // A statement run after the import, long enough to meet the limit where one is in force:
        // it steps through two million rows. Without a limit it ends normally.
        const auto longCount = [&] {
            import.base.countQuery("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 2000000) SELECT i FROM n");
        };
        EXPECT_THAT(errorOf(longCount), HasSubstr(answer)) << gedcom;
    }
}

TEST_F(Reimport, WorksAfterTheProgramWasKilledHalfway)
{
    struct Killer : RecordingObserver {
        void counted(Tally, std::int64_t) override { std::raise(SIGKILL); }
    } killer;
    writeBytes(files.gedcom, fileBytes(tree));
    // The statement runs in a child process, so the kill spares the test itself. SIGKILL cannot be
    // caught and no destructor runs, which leaves the journal that the next run has to cope with.
    EXPECT_EXIT(
        {
            db::Database base(files.chemin_base, db::Database::Open::Anew);
            spillEarly(base);
            runImport(files, base, killer);
        },
        KilledBySignal(SIGKILL), "");
    EXPECT_THAT(folder.list(), Contains("arbre.bsy-journal"));
    EXPECT_EQ(run(), ImportOutcome::Completed);
    EXPECT_EQ(observer.counts[Tally::Persons], 3);
    EXPECT_THAT(folder.list(), ElementsAre("arbre.bsy", "arbre.ged", "arbre.log"));
}

TEST_F(Reimport, IsRefusedAndChangesNothingWhileAnotherCopyUsesTheWorkDatabase)
{
    const auto expectRefusal = [&] {
        const auto everyFile = [&] {
            std::map<std::string, std::string> contents;
            for (const std::string& name : folder.list())
                contents[name] = readBytes(folder / name);
            return contents;
        };
        const auto before = everyFile();
        EXPECT_THAT(errorOf([&] { run(); }), HasSubstr("arbre.bsy : un autre Torvane l'utilise."));
        EXPECT_TRUE(everyFile() == before);
    };
    // Tries a second import at each count, while the first is halfway and its journal exists.
    struct Interrupter : RecordingObserver {
        void counted(Tally, std::int64_t) override { interrupt(); }
        std::function<void()> interrupt;
    } interrupter;
    interrupter.interrupt = [&] {
        EXPECT_THAT(folder.list(), Contains("arbre.bsy-journal"));
        expectRefusal();
    };

    writeBytes(files.gedcom, fileBytes(tree));
    db::Database first(files.chemin_base, db::Database::Open::Anew);
    spillEarly(first);
    EXPECT_EQ(runImport(files, first, interrupter), ImportOutcome::Completed);
    // The import is over, but the first connection is still open and must keep others out.
    expectRefusal();
    first.execute("SELECT xref INTO copied FROM inditb");
    EXPECT_EQ(first.countTable("copied"), 3);
}

TEST_F(Reimport, IsNotHeldUpByAProgramThatAnEarlierCopyStarted)
{
    writeBytes(files.gedcom, fileBytes(tree));
    std::optional<db::Database> earlier(std::in_place, files.chemin_base, db::Database::Open::Anew);
    FILE* editor = popen("yes", "r"); // runs until its pipe is closed
    // Waiting for the first "y" proves that the child is running before the database closes. A
    // child inherits open descriptors, so a lock that it shared would outlive the earlier copy.
    ASSERT_TRUE(editor && std::fgetc(editor) == 'y');
    earlier.reset();
    EXPECT_EQ(errorOf([&] { run(); }), "no error");
    pclose(editor);
}

TEST(NumberedCopy, WritesEachStoredLineBehindItsWholeNumber)
{
    Imported import("0 HEAD\n\n  1 NOTE é \n");
    import.base.execute("INSERT INTO lignes (ligne, contient) SELECT 1234567, 'far'");
    // The result is the number of the last line, not the count of lines, which is 3. Numbers are
    // padded to six digits, a longer one is written whole, and the text starts at the same column.
    EXPECT_EQ(writeNumberedCopy(import.base, import.folder / "copy"), "1234567");
    EXPECT_EQ(readText(import.folder / "copy"),
              "000001        0 HEAD\n000002          1 NOTE é \n1234567       far\n");
}

TEST(NumberedCopy, OfAnEmptyFileCreatesAndChangesNothing)
{
    Imported empty("");
    writeBytes(empty.folder / "earlier", "kept");
    const Texts files = empty.folder.list();
    for (const char* name : {"earlier", "new"})
        EXPECT_THAT(errorOf([&] { writeNumberedCopy(empty.base, empty.folder / name); }),
                    HasSubstr("aucune ligne"));
    EXPECT_EQ(readBytes(empty.folder / "earlier"), "kept");
    EXPECT_EQ(empty.folder.list(), files);
}

} // namespace
} // namespace torvane::test
