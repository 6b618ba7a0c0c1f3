/*
 * Builds three tables for display by joining the analysed ones: acterecher for events marked fna,
 * temointb for associations and objetb for media. In each, a SELECT INTO creates the table from
 * the family rows and so fixes its columns, and INSERTs then append the rows of persons, and of
 * sources for media. The appended rows name no conjoint. All joins are inner, so a row without its
 * partner is left out: a family event appears only if both spouses and its place are found.
 */
#include "app/import/stages.h"

namespace torvane {
namespace {

// Each table is made from the rows of the families, which need both spouses; the others are then added.
constexpr std::string_view statements[] = {
    R"(SELECT lieutb.niv1, lieutb.niv2, lieutb.niv3, lieutb.niv4, lieutb.niv5, lieutb.niv6,
              fameven.dscr AS concerne, fameven.date, fameven.datetri,
              [inditb].[surn] & " " & [inditb].[givn] AS personne,
              [inditb_1].[surn] & " " & [inditb_1].[givn] AS conjoint, fameven.note
       INTO acterecher
       FROM (((fameven INNER JOIN famtb ON fameven.xref = famtb.xref)
              INNER JOIN inditb ON famtb.idm = inditb.xref)
              INNER JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
              INNER JOIN lieutb ON fameven.plac = lieutb.plac
       WHERE (((fameven.fna)=True));)",

    R"(INSERT INTO acterecher ( niv1, niv2, niv3, niv4, niv5, niv6, concerne, [date], datetri, personne, [note] )
       SELECT lieutb.niv1, lieutb.niv2, lieutb.niv3, lieutb.niv4, lieutb.niv5, lieutb.niv6,
              indieven.dscr AS concerne, indieven.date, indieven.datetri,
              [surn] & " " & [givn] AS personnes, indieven.note
       FROM (indieven INNER JOIN inditb ON indieven.xref = inditb.xref)
              INNER JOIN lieutb ON indieven.plac = lieutb.plac
       WHERE (((indieven.fna)=True));)",

    R"(SELECT inditb_1.surn & " " & inditb_1.givn as prs, inditb_2.surn & " " & inditb_2.givn as conjoint,
              assovsp.rela, assovsp.even, inditb.surn & " " & inditb.givn as lien, assovsp.note
       INTO temointb
       FROM (((assovsp INNER JOIN inditb ON assovsp.asso = inditb.xref)
              INNER JOIN famtb ON assovsp.xref = famtb.xref)
              INNER JOIN inditb AS inditb_1 ON famtb.idm = inditb_1.xref)
              INNER JOIN inditb AS inditb_2 ON famtb.idf = inditb_2.xref;)",

    R"(INSERT INTO temointb ( prs, even, rela, lien, [note] )
       SELECT inditb_1.surn & " " & inditb_1.givn, assovsp.even, assovsp.rela,
              inditb.surn & " " & inditb.givn, assovsp.note
       FROM (assovsp INNER JOIN inditb ON assovsp.asso = inditb.xref)
              INNER JOIN inditb AS inditb_1 ON assovsp.xref = inditb_1.xref;)",

    R"(SELECT (inditb.surn & " " & inditb.givn) as [personne/source],
              (inditb_1.surn & " " & inditb_1.givn) as conjoint, objelist.stru as concerne,
              objelist.file as fichier, objelist.note, objelist.form as [type], objelist.titl as titre
       INTO objetb
       FROM ((objelist INNER JOIN famtb ON objelist.ptr = famtb.xref)
              INNER JOIN inditb ON famtb.idm = inditb.xref)
              INNER JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref;)",

    R"(INSERT INTO objetb ( [personne/source], concerne, fichier, [note], type, titre)
       SELECT inditb.surn & " " & inditb.givn, objelist.stru, objelist.file, objelist.note, objelist.form,
              objelist.titl
       FROM objelist INNER JOIN inditb ON objelist.ptr = inditb.xref;)",

    R"(INSERT INTO objetb ( [personne/source], concerne, fichier, [note], type, titre )
       SELECT sourtb.SceAbbr, objelist.stru, objelist.file, objelist.note, objelist.form, objelist.titl
       FROM objelist INNER JOIN sourtb ON objelist.ptr = sourtb.SceXref;)",
};

} // namespace

// Needs filled source tables and runs once per database. An association whose xref is that of a
// family matches the first temointb statement and shows both spouses, while one with a person's
// xref matches the second. Repeated xrefs multiply rows: two persons sharing the husband's xref
// and two sharing the wife's turn one family event into four.
void buildDerivedTables(db::Database& base)
{
    // Array order is essential, as an INSERT fails without the table that the SELECT INTO before
    // it creates. An exception here leaves runImport() before its commit.
    for (const std::string_view statement : statements)
        base.execute(statement);
}

} // namespace torvane
