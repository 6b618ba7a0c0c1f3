/*
 * Compares the tables that an import creates with a written list of their fields. Each table is
 * turned into one line of text by describe, so that a changed size, default, order or rule shows
 * up as a difference between two strings. The tables are found through sqlite_master, so a table
 * too many or too few fails as well.
 */
#include "import/imported.h"

#include <gmock/gmock.h>

using namespace testing;

namespace torvane::test {
namespace {

/// "name:size" for a Text, ":M", ":L", ":Y" and ":B" for a Memo, Long, Byte and Boolean, "#" for the counter,
/// "!" where the empty text is refused, "=" before a default, and "*" after a key that is not the counter.
std::string describe(db::Database& base, std::string_view table)
{
    // Builds the line field by field in table order. A text field of size 1 that refuses the empty
    // text and defaults to U becomes "sexe:1!=U".
    std::string text;
    for (const db::Field& field : base.fields(table)) {
        // Indexed by the value of the field type, so the entries must stay in the order of that
        // enumeration. The entry for a Text is empty because the line after next adds its size.
        const char* const types[] = {":B", ":Y", ":L", "", ":M"};
        text += (text.empty() ? "" : " ") + field.name;
        // A counter shows only "#", without its number type.
        text += field.autoIncrement ? "#" : types[static_cast<int>(field.type)];
        text += field.type == db::FieldType::Text ? ":" + std::to_string(field.size) : "";
        // The order of the marks is part of the notation: "!" comes before "*", and a default
        // comes last.
        text += std::string(field.allowZeroLength ? "" : "!") + (field.required ? "*" : "");
        text += field.defaultValue ? "=" + *field.defaultValue : "";
    }
    return text;
}

TEST(Schema, TheStoredTablesKeepTheirFormat)
{
    // Six tables share this layout: Ana and the five that its lines are split into.
    const std::string parsedLine = "line_id# xref:22 tagco:30 ligne:L level:Y tag:50! tagval:255";
    const std::string nameFields = "name:96 givn:64 surn:64 nick:64 NPFX:64 SPFX:64 NSFX:64";
    // Starts with a space because it is appended to the last field of fameven and indieven, which
    // differ only in the size of attr.
    const std::string eventEnd = " cert:1 date:45 datetri:8 plac:240 note:M fna:B=0 dmaj:12!";
    const std::string levels = "niv1:40 niv2:40 niv3:40 niv4:40 niv5:40 niv6:64";
    const std::map<std::string, std::string> expected = {
        {"lignes", "line_id# ligne:L contient:255"},
        {"Ana", parsedLine},
        {"anas", parsedLine},
        {"anar", parsedLine},
        {"anan", parsedLine},
        {"anai", parsedLine},
        {"anaf", parsedLine},
        {"inditb", "Id# xref:22 refn:22 famc:22 sexe:1!=U " + nameFields + " note:M dcre:16! dmaj:16!"},
        {"indiname", "Id# xref:22 " + nameFields + " datetri:8 note:M dmaj:12!"},
        {"famtb", "Id# xref:22 idm:22 idf:22 mardate:45 marplac:240 note:M dmaj:16!"},
        {"fameven", "Id# xref:22 type:255 tag:4 dscr:64 attr:64" + eventEnd},
        {"indieven", "Id# xref:22 type:255 tag:4 dscr:64 attr:255" + eventEnd},
        {"lientb", "Id# xref:22 type:4 asso:22 rela:255 note:M dmaj:12!"},
        {"assovsp", "Id# xref:22 tag:32 even:64 asso:128 type:32 rela:255 note:255"},
        {"assotik", "Id# xref:22 tag:32 even:32 asso:128 type:32 rela:255 note:255"},
        {"sourtb",
         "SceId# SceXref:22* SceTitl:120 SceAbbr:120 SceAuth:120 ScePubl:120 SceRefn:120 SceRepo:120 "
         "SceCaln:120 SceMedi:120 SceText:M dcre:12! dmaj:12!"},
        {"sourcit", "Id# evid:L sour:22 pour:22 ptr:22 stru:64 page:32 quay:1 rmq:M!"},
        {"sourlist", "Id# evid:L pour:22 ptr:22 stru:64 sour:M"},
        {"notecit", "Id# evid:L note:22 pour:22 ptr:22 stru:64"},
        {"notelist", "Id# evid:L pour:22 ptr:22 stru:64 note:M"},
        {"notetb", "NteId# NteLine:L NteXref:22* NteText:M dcre:12! dmaj:12!"},
        {"objelist", "Id# evid:L pour:22 ptr:22 stru:64 file:M note:M form:16 titl:64"},
        {"lieutb", "Id# ligne:L plac:248 " + levels + " notes:M dcre:12! dmaj:12!"},
        {"lieucit", "Id# lieu:248 pour:22 ptr:22 stru:64"},
        {"rejets", "Id# xref:22 tag:10 tagco:32 ligne:L* contenu:255"},
        {"repotb", "Id# xref:22 name:64 addr:64 ligne1:64 ligne2:64 tel:16 dcre:12! dmaj:12!"},
        {"acterecher", levels + " concerne:64 date:45 datetri:8 personne:M conjoint:M note:M"},
        {"temointb", "prs:M conjoint:M rela:255 even:64 lien:M note:255"},
        {"objetb", "personne/source:M conjoint:M concerne:64 fichier:M note:M type:16 titre:64"},
    };

    // Even an empty file must leave every table in place, since none of them may depend on a
    // record being present.
    Imported import("");
    std::map<std::string, std::string> stored;
    for (const std::string& table : import.rows("SELECT name FROM sqlite_master WHERE type = 'table'"))
        stored[table] = describe(import.base, table);
    // Both sides are sorted by table name, so the order of creation does not matter, and a failure
    // names only the entries that differ.
    EXPECT_THAT(stored, ContainerEq(expected));
}

} // namespace
} // namespace torvane::test
