/*
 * Checks the SQL dialect that the database layer accepts: texts in double quotes, names in
 * brackets, joining with &, IIf, Like with *, and SELECT INTO. All tests query the same seven
 * persons, whose names differ in case, accents and Nulls so that comparing, sorting and grouping
 * can be told apart.
 */
#include "platform/db/row_writer.h"
#include "schema/work_tables.h"
#include "support/rows.h"

#include <gmock/gmock.h>

using namespace testing;

namespace torvane::test {
namespace {

class Dialect : public Test {
protected:
    Dialect()
    {
        schema::cree_inditb(base);
        // Ids follow this order: 1 is Garçon, 2 LEFÈVRE, 5 Lefèvre and 7 Emery. Tests below rely
        // on these numbers.
        base.execute(
            R"(INSERT INTO inditb (surn, givn) VALUES ("Garçon", "Luc"), ("LEFÈVRE", Null), ("Émery", "Zoé"),
                        (Null, "Ève"), ("Lefèvre", Null), ("dubois", "Luc"), ("Emery", "Zoé"))");
    }

    ScratchFolder folder;
    db::Database base{folder / "work.bsy", db::Database::Open::Anew};
};

TEST_F(Dialect, Expressions)
{
    // All are evaluated on row 2, where surn is LEFÈVRE and givn is Null. Joining with & takes
    // Null as empty, a Null condition picks the last value of IIf, and Like on Null stays Null.
    // Case is ignored but accents are not.
    const std::pair<const char*, const char*> cases[] = {
        {R"("givn")", "givn"}, // a text, although a field has that name
        {R"("l'an ""II"" & [x]; (INTO")", R"(l'an "II" & [x]; (INTO)"},
        {R"([inditb].[surn] & " " & givn)", "LEFÈVRE "},
        {R"((givn & "a") & IIf(Id = 2, givn, "b") & "c")", "ac"},
        {R"(IIf(surn = "lefèvre", "yes"))", "yes"},
        {R"(IIf(surn = "lefevre", "yes"))", "∅"},
        {R"(IIf(givn = "x", "yes", "no"))", "no"},
        {R"(IIf(surn & "É" <> "lefèvreé", "differs", "same"))", "same"},
        {R"(surn IN ("lefèvre"))", "1"},
        {R"(surn NOT IN ("lefèvre"))", "0"},
        {R"(surn Like 'lefè*')", "1"},
        {R"(surn Like '*è*e')", "1"},
        {R"(surn Like 'lef')", "0"},
        {R"(surn Like 'l_f%')", "0"},
        {R"(givn Like '*')", "∅"},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_THAT(rowsOf(base, std::string("SELECT ") + expression + " FROM inditb WHERE Id = 2; "),
                    ElementsAre(value))
            << expression;
    }
}

TEST_F(Dialect, OrdersGroupsAndJoinsInTheGeneralOrder)
{
    // Null sorts first. Both spellings of Lefèvre are equal, so Id DESC puts 5 before 2.
    EXPECT_THAT(rowsOf(base, "SELECT surn FROM inditb order by surn, Id DESC"),
                ElementsAre("∅", "dubois", "Emery", "Émery", "Garçon", "Lefèvre", "LEFÈVRE"));
    EXPECT_THAT(rowsOf(base, R"(SELECT Id FROM inditb WHERE Id < 5 ORDER BY givn & surn DESC)"),
                ElementsAre("3", "1", "2", "4"));
    // Rows 2 and 5 form one group, Null with Null. Emery and Émery stay apart although both are
    // Zoé.
    EXPECT_THAT(
        rowsOf(base, R"(SELECT Count(Id), surn FROM inditb GROUP BY surn & "", givn HAVING Count(Id) > 1)"),
        ElementsAre("2|LEFÈVRE"));
    EXPECT_THAT(rowsOf(base, "SELECT a.Id, b.Id FROM inditb AS a INNER JOIN inditb AS b ON a.surn = b.surn "
                             "WHERE a.Id <> b.Id"),
                ElementsAre("2|5", "5|2"));
}

TEST_F(Dialect, AMadeTableKeepsSizesOrderAndNumbering)
{
    // surn keeps its size of 64 under its new name, while the computed field takes 300 characters.
    // The highest copied Id is 5, so the next row gets 6.
    base.execute(
        R"(SELECT Id, surn AS [nom/s], surn & " " & givn AS whole INTO made FROM inditb WHERE Id IN (2, 5))",
        db::PrimaryIndex{"par_Id", "Id"});
    // The two values differ only in case, and the made table must still group them as one.
    EXPECT_EQ(base.countQuery("SELECT * FROM made GROUP BY whole"), 1);

    db::RowWriter made(base, "made");
    EXPECT_EQ(made.begin(), 6);
    EXPECT_NO_THROW(made.set("whole", repeated("x", 300)));
    EXPECT_THAT(errorOf([&] { made.set("nom/s", repeated("x", 65)); }), HasSubstr("made.nom/s"));
}

TEST_F(Dialect, WithoutAPrimaryIndexAMadeTableTakesAnIdTwice)
{
    base.execute("SELECT Id INTO made FROM inditb WHERE Id = 1");
    base.execute("INSERT INTO made (Id) SELECT Id FROM inditb WHERE Id = 1");
    EXPECT_THAT(rowsOf(base, "SELECT * FROM made"), ElementsAre("1", "1"));
}

} // namespace
} // namespace torvane::test
