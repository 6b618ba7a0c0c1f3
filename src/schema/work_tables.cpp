/*
 * Describes each work table as a list of db::Field values and hands it to Database::createTable.
 * Small helpers build the fields, so that widths and rules shared by many columns, such as that of
 * a cross-reference, stand in one place. Most creators go through createKeyedById, which puts the
 * counter and its index in front; those with another key or another counter name call createTable
 * themselves. No table is declared to refer to another, and the functions share no state but the
 * database they are given.
 */
#include "schema/work_tables.h"

#include "platform/db/database.h"

namespace torvane::schema {
namespace {

using db::Field;
using db::FieldType;

// The Long that the database numbers by itself. Each table has one, as its first field, though it
// is not the key everywhere.
Field counter(const char* name)
{
    return {.name = name, .type = FieldType::Long, .autoIncrement = true};
}

Field number(const char* name, FieldType type = FieldType::Long)
{
    return {.name = name, .type = type};
}

Field text(const char* name, std::size_t size)
{
    return {.name = name, .type = FieldType::Text, .size = size};
}

Field memo(const char* name)
{
    return {.name = name, .type = FieldType::Memo};
}

/// A cross-reference, with its "@" signs.
Field reference(const char* name)
{
    // Columns that are to hold the same xref share this width; changing it here changes all of
    // them, but not the `pour` and `refn` columns, which give their own 22.
    return text(name, 22);
}

// Takes the field by value and returns the changed copy, so that it can be wrapped around another
// helper, as in withDefault(nonEmpty(text("sexe", 1)), "U").
Field nonEmpty(Field field)
{
    field.allowZeroLength = false;
    return field;
}

// The default is given as text whatever the type of the field: "0" serves for the Boolean `fna`.
Field withDefault(Field field, const char* value)
{
    field.defaultValue = value;
    return field;
}

/// The day of creation or of last change, as in 05 MAR 2004.
Field stamp(const char* name, std::size_t size = 12)
{
    // The example 05 MAR 2004 takes 11 characters and so fits the usual 12. An empty string is
    // refused, so a row without a day cannot be given "" here.
    return nonEmpty(text(name, size));
}

/// Most tables are keyed by a first field named Id.
void createKeyedById(db::Database& base, const char* name, std::vector<Field> fields)
{
    // The callers list only their own fields; Id goes in front of them, and the index par_Id names
    // it.
    fields.insert(fields.begin(), counter("Id"));
    base.createTable({name, std::move(fields), db::PrimaryIndex{"par_Id", "Id"}});
}

// Events of families and of persons have the same columns and differ only in the room for `attr`,
// so a column added here appears in both tables.
void createEventTable(db::Database& base, const char* name, std::size_t attributeSize)
{
    createKeyedById(base, name,
                    {reference("xref"), text("type", 255), text("tag", 4), text("dscr", 64),
                     text("attr", attributeSize), text("cert", 1), text("date", 45), text("datetri", 8),
                     text("plac", 240), memo("note"), withDefault(number("fna", FieldType::Boolean), "0"),
                     stamp("dmaj")});
}

} // namespace

void cree_lignes(db::Database& base)
{
    // The key is the counter, not `ligne`, which is an ordinary number that the index does not
    // restrain.
    base.createTable({"lignes",
                      {counter("line_id"), number("ligne"), text("contient", 255)},
                      db::PrimaryIndex{"parligne", "line_id"}});
}

void cree_Ana(db::Database& base)
{
    // The query requete_sanslien looks for xrefs in `tagval`, which is wider than a reference
    // because it holds other values too. Only `tag` refuses an empty string.
    base.createTable({"Ana",
                      {counter("line_id"), reference("xref"), text("tagco", 30), number("ligne"),
                       number("level", FieldType::Byte), nonEmpty(text("tag", 50)), text("tagval", 255)},
                      db::PrimaryIndex{"parligne", "line_id"}});
}

void cree_inditb(db::Database& base)
{
    // The lists in queries.h read xref, surn, givn and famc by these names. requete_sanasc tests
    // famc with Is Null, so a person without such a family must have Null there: an empty string
    // would drop the person from that list.
    createKeyedById(base, "inditb",
                    {reference("xref"), text("refn", 22), reference("famc"),
                     withDefault(nonEmpty(text("sexe", 1)), "U"), text("name", 96), text("givn", 64),
                     text("surn", 64), text("nick", 64), text("NPFX", 64), text("SPFX", 64), text("NSFX", 64),
                     memo("note"), stamp("dcre", 16), stamp("dmaj", 16)});
}

void cree_indiname(db::Database& base)
{
    // Repeats the name columns of inditb with the same widths, so a name that fits one table fits
    // the other. Several rows may carry one xref, as the key is Id.
    createKeyedById(base, "indiname",
                    {reference("xref"), text("name", 96), text("givn", 64), text("surn", 64),
                     text("nick", 64), text("NPFX", 64), text("SPFX", 64), text("NSFX", 64),
                     text("datetri", 8), memo("note"), stamp("dmaj")});
}

void cree_famtb(db::Database& base)
{
    // Here and in inditb a stamp has 16 characters instead of 12.
    createKeyedById(base, "famtb",
                    {reference("xref"), reference("idm"), reference("idf"), text("mardate", 45),
                     text("marplac", 240), memo("note"), stamp("dmaj", 16)});
}

void cree_fameven(db::Database& base)
{
    createEventTable(base, "fameven", 64);
}

void cree_indieven(db::Database& base)
{
    createEventTable(base, "indieven", 255);
}

void cree_lientb(db::Database& base)
{
    createKeyedById(base, "lientb",
                    {reference("xref"), text("type", 4), reference("asso"), text("rela", 255), memo("note"),
                     stamp("dmaj")});
}

void cree_assovsp(db::Database& base)
{
    // Has the same columns in the same order as assotik, but `even` is twice as wide here, 64
    // against 32.
    createKeyedById(base, "assovsp",
                    {reference("xref"), text("tag", 32), text("even", 64), text("asso", 128),
                     text("type", 32), text("rela", 255), text("note", 255)});
}

void cree_sourtb(db::Database& base)
{
    // Keyed by the xref, so two sources cannot share one. SceId is still counted but is not the
    // key, which is why createKeyedById does not fit.
    base.createTable(
        {"sourtb",
         {counter("SceId"), reference("SceXref"), text("SceTitl", 120), text("SceAbbr", 120),
          text("SceAuth", 120), text("ScePubl", 120), text("SceRefn", 120), text("SceRepo", 120),
          text("SceCaln", 120), text("SceMedi", 120), memo("SceText"), stamp("dcre"), stamp("dmaj")},
         db::PrimaryIndex{"par_xref", "SceXref"}});
}

void cree_sourcit(db::Database& base)
{
    // `evid`, `pour`, `ptr` and `stru` come back with the same types in the other citation and
    // list tables, except that lieucit has no `evid`.
    createKeyedById(base, "sourcit",
                    {number("evid"), reference("sour"), text("pour", 22), reference("ptr"), text("stru", 64),
                     text("page", 32), text("quay", 1), nonEmpty(memo("rmq"))});
}

void cree_sourlist(db::Database& base)
{
    createKeyedById(base, "sourlist",
                    {number("evid"), text("pour", 22), reference("ptr"), text("stru", 64), memo("sour")});
}

void cree_notetb(db::Database& base)
{
    // As in sourtb, the xref is the key and the counter only numbers the rows.
    base.createTable({"notetb",
                      {counter("NteId"), number("NteLine"), reference("NteXref"), memo("NteText"),
                       stamp("dcre"), stamp("dmaj")},
                      db::PrimaryIndex{"par_xref", "NteXref"}});
}

void cree_notecit(db::Database& base)
{
    createKeyedById(
        base, "notecit",
        {number("evid"), reference("note"), text("pour", 22), reference("ptr"), text("stru", 64)});
}

void cree_notelist(db::Database& base)
{
    createKeyedById(base, "notelist",
                    {number("evid"), text("pour", 22), reference("ptr"), text("stru", 64), memo("note")});
}

void cree_objelist(db::Database& base)
{
    createKeyedById(base, "objelist",
                    {number("evid"), text("pour", 22), reference("ptr"), text("stru", 64), memo("file"),
                     memo("note"), text("form", 16), text("titl", 64)});
}

void cree_lieutb(db::Database& base)
{
    // `plac` has the 248 characters of `lieu` in lieucit, so the two can hold the same place; the
    // `plac` of an event has 240.
    createKeyedById(base, "lieutb",
                    {number("ligne"), text("plac", 248), text("niv1", 40), text("niv2", 40), text("niv3", 40),
                     text("niv4", 40), text("niv5", 40), text("niv6", 64), memo("notes"), stamp("dcre"),
                     stamp("dmaj")});
}

void cree_lieucit(db::Database& base)
{
    createKeyedById(base, "lieucit",
                    {text("lieu", 248), text("pour", 22), reference("ptr"), text("stru", 64)});
}

void cree_repotb(db::Database& base)
{
    createKeyedById(base, "repotb",
                    {reference("xref"), text("name", 64), text("addr", 64), text("ligne1", 64),
                     text("ligne2", 64), text("tel", 16), stamp("dcre"), stamp("dmaj")});
}

void cree_rejets(db::Database& base)
{
    // Keyed by `ligne`, so one line can be entered only once, in spite of the counter Id.
    base.createTable({"rejets",
                      {counter("Id"), reference("xref"), text("tag", 10), text("tagco", 32), number("ligne"),
                       text("contenu", 255)},
                      db::PrimaryIndex{"par_ligne", "ligne"}});
}

void cree_assotik(db::Database& base)
{
    createKeyedById(base, "assotik",
                    {reference("xref"), text("tag", 32), text("even", 32), text("asso", 128),
                     text("type", 32), text("rela", 255), text("note", 255)});
}

} // namespace torvane::schema
