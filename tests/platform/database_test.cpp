/*
 * Tests the database layer on a fresh file with the tables inditb and sourtb. Rows go in through
 * RowWriter, in the order begin, set, store and finish, or through statements, and both ways must
 * obey the same field rules. Other tests cover transactions, interrupted or limited statements,
 * saved queries, and reading the file through a second connection. Failures are compared by the
 * text that errorOf returns, which is "no error" when nothing is thrown.
 */
#include "platform/db/row_writer.h"
#include "platform/text/utf8.h"
#include "schema/work_tables.h"
#include "support/rows.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

using namespace testing;

namespace torvane::test {
namespace {

class Engine : public Test {
protected:
    Engine()
    {
        schema::cree_inditb(base);
        schema::cree_sourtb(base);
    }

    /// Stores one row with one field set.
    std::string errorOfRow(std::string_view table, std::string_view field, std::string_view value)
    {
        // The whole cycle is inside errorOf because a refusal may come late: a missing key cannot
        // be known while fields are still being set.
        return errorOf([&] {
            db::RowWriter rows(base, table);
            rows.begin();
            rows.set(field, value);
            rows.store();
            rows.finish();
        });
    }

    // Must stay above base, whose path is built from it.
    ScratchFolder folder;
    db::Database base{folder / "work.bsy", db::Database::Open::Anew};
};

TEST_F(Engine, RefusalsNameTheTableAndTheField)
{
    // The order counts: "@É1@" has to be stored before "@é1@", which is then refused as the same
    // key in another case. Sizes are in characters, so 22 é fit although they take 44 bytes.
    const struct {
        const char* table;
        const char* field;
        std::string value;
        const char* refusal;
    } cases[] = {
        {"inditb", "xref", repeated("é", 22), "no error"},
        {"inditb", "xref", repeated("é", 23), "inditb.xref"},
        {"inditb", "givn", "", "no error"},
        {"inditb", "sexe", "", "inditb.sexe"},
        {"inditb", "note", repeated("x", 1000), "no error"},
        {"sourtb", "SceTitl", "no key", "sourtb.SceXref"},
        {"sourtb", "SceXref", "@É1@", "no error"},
        {"sourtb", "SceXref", "@é1@", "sourtb.SceXref"},
    };
    for (const auto& [table, field, value, refusal] : cases)
        EXPECT_THAT(errorOfRow(table, field, value), HasSubstr(refusal)) << field << " " << value;

    // The same rules hold for rows that a statement inserts.
    base.execute("INSERT INTO sourtb (SceXref) SELECT 'other'");
    for (const auto& [table, field, value, refusal] : cases) {
        const std::string insert =
            std::string("INSERT INTO ") + table + " (" + field + ") SELECT '" + value + "'";
        // The first loop has stored this key already, so a second insert would be refused.
        if (value != "@É1@") {
            EXPECT_THAT(errorOf([&] { base.execute(insert); }), HasSubstr(refusal)) << insert;
        }
    }
}

TEST_F(Engine, BegunRowsHaveTheirIdAtOnceInSeveralTables)
{
    db::RowWriter persons(base, "INDITB");
    db::RowWriter sources(base, "sourtb");
    for (int i = 1; i <= 100; ++i) {
        // begin gives the id before the row is stored, so it can be used as a value in both
        // tables.
        const std::string id = std::to_string(persons.begin());
        sources.begin();
        sources.set("scexref", id);
        persons.set("XREF", id);
        // Even rows leave the field out and must get the default U, not the F of the row before.
        if (i % 2 == 1)
            persons.set("sexe", "F");
        sources.store();
        persons.store();
    }
    persons.finish();
    sources.finish();

    db::Database other(folder / "work.bsy", db::Database::Open::Existing);
    // Joining Id with an empty text makes it a text, which can then equal xref.
    EXPECT_EQ(other.countQuery("SELECT * FROM inditb INNER JOIN sourtb ON Id = SceId WHERE Id & '' = xref"),
              100);
    EXPECT_THAT(rowsOf(other, "SELECT Id, sexe, givn FROM inditb WHERE Id > 98"),
                ElementsAre("99|F|∅", "100|U|∅"));
    // A new writer on another connection goes on after the highest stored id.
    EXPECT_EQ(db::RowWriter(other, "inditb").begin(), 101);
}

TEST_F(Engine, ValuesAreBoundNeverRead)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the é behind it; a plain literal would end at the zero.
    const std::string hostile = "'); DROP TABLE inditb; --\"\0é"s;
    ASSERT_EQ(errorOfRow("inditb", "note", hostile), "no error");
    db::Statement found = base.query("SELECT note FROM inditb WHERE note = ?", {hostile});
    ASSERT_TRUE(found.next());
    EXPECT_EQ(found.text(0), hostile);
}

TEST_F(Engine, ATransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the block without a commit undoes the insert and the dropped table. If the drop
        // remained, counting sourtb would throw.
        const db::Transaction abandoned(base);
        base.execute("INSERT INTO inditb (xref) SELECT 'lost'");
        base.dropTable("sourtb");
    }
    EXPECT_EQ(base.countTable("inditb"), 0);
    EXPECT_EQ(base.countTable("sourtb"), 0);
}

TEST_F(Engine, AHeartbeatCanStopAnEndlessStatement)
{
    {
        // The recursion has no end, so only the exception from the callback can stop it, and it
        // must arrive with its own type.
        const db::Database::Heartbeat heartbeat(base, [] { throw std::logic_error("stop"); });
        EXPECT_THROW(base.countQuery(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n"),
                     std::logic_error);
    }
    EXPECT_THAT(errorOf([&] { base.countTable("absent"); }),
                AllOf(HasSubstr("work.bsy"), HasSubstr("absent")));
}

TEST_F(Engine, ALimitOnWorkHoldsForEachStatementAndWeighsLongTexts)
{
    // One reading of the notes takes 30 × 20,000 = 600,000 characters, well under the limit.
    // Joined with itself the table gives 900 rows, or 18,000,000 characters.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(errorOfRow("inditb", "note", repeated("x", 20000)), "no error");
    base.limitWork(5'000'000, {Error::RepeatedXref, "too much"});

    const std::string square = " FROM inditb, inditb AS b";
    const std::function<void()> runaways[] = {
        [&] { base.countQuery("SELECT 1" + square + ", inditb AS c, inditb AS d"); },
        // These have few rows, but long ones: read, sorted and stored.
        [&] { rowsOf(base, "SELECT b.note" + square); },
        [&] { base.query("SELECT b.note" + square + " ORDER BY b.surn").next(); },
        [&] { base.execute("SELECT b.note INTO notes" + square); },
    };
    for (const auto& runaway : runaways) {
        EXPECT_EQ(errorOf(runaway), "too much");
        // Twelve such readings over the loop make 7,200,000 characters, so they pass only if each
        // statement starts its count afresh.
        for (int i = 0; i < 3; ++i)
            EXPECT_THAT(rowsOf(base, "SELECT note FROM inditb"), SizeIs(30));
    }
    // The stopped SELECT INTO must not leave a partial table behind.
    EXPECT_THAT(errorOf([&] { base.countTable("notes"); }), HasSubstr("no such table"));
}

TEST_F(Engine, ASavedQueryHoldsItsNameOnlyWhileItLives)
{
    {
        db::SavedQuery query(base, "all", "SELECT * FROM inditb");
        EXPECT_EQ(query.count(), 0);
        // Names are compared without regard to case, so "ALL" clashes with "all" while the first
        // query lives.
        EXPECT_THROW(db::SavedQuery(base, "ALL", "SELECT 1"), Error);
    }
    EXPECT_EQ(db::SavedQuery(base, "all", "SELECT 1").count(), 1);
}

TEST_F(Engine, AnySqliteProgramCanQueryTheFile)
{
    base.createIndex("inditb", "xref");
    base.execute("INSERT INTO inditb (xref, surn) SELECT '@I1@', 'Émery'");
    base.execute("INSERT INTO sourtb (SceXref) SELECT '@S1@'");

    // A bare connection knows only the functions and collations built into SQLite. If the tables
    // or the index needed others, sqlite3_exec would stop at that query and values would come out
    // short.
    sqlite3* plain = nullptr;
    sqlite3_open(text::fromPath(folder / "work.bsy").c_str(), &plain);
    Texts values;
    // Called once for each result row; returning anything but 0 would abort the remaining queries.
    const auto collect = [](void* into, int, char** row, char**) {
        static_cast<Texts*>(into)->emplace_back(row[0]);
        return 0;
    };
    sqlite3_exec(plain,
                 "SELECT count(*) FROM inditb; SELECT surn FROM inditb WHERE xref = '@I1@';"
                 "SELECT count(*) FROM sourtb; SELECT SceXref FROM sourtb ORDER BY SceXref",
                 collect, &values, nullptr);
    sqlite3_close(plain);
    EXPECT_THAT(values, ElementsAre("1", "Émery", "1", "@S1@"));
}

} // namespace
} // namespace torvane::test
