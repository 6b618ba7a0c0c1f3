/*
 * Sets up a search for duplicate persons by seven criteria: surname, given names, sex, father,
 * mother, and date and place of birth. The definition supplies the joins, the condition and the
 * columns that can be compared, and DuplicateSearch does the searching. Parents' names are reached
 * through the family in famc, whose idm and idf lead back to inditb under two aliases.
 */
#include "views/views.h"

#include "views/people/duplicate_search.h"

namespace torvane::views {

// Persons are counted once for each of their births.
std::unique_ptr<Form> indidoub(const ViewContext& context)
{
    // The condition on Tag drops the rows where indieven found no match, so a person without a
    // birt event is not counted despite the left join. The aliases inditb_1 and inditb_2 in the
    // joins are used again by the père and mère criteria, so they must be renamed together. In
    // both raw strings the first parenthesis belongs to the literal and not to the SQL.
    const SearchDefinition definition{
        .form = {"indidoub", "Recherche de doublons dans les personnes", 11674, 4680},
        .counted = "inditb.Id",
        .joins = R"((((inditb LEFT JOIN famtb ON inditb.famc = famtb.xref)
                    LEFT JOIN inditb AS inditb_1 ON famtb.idm = inditb_1.xref)
                    LEFT JOIN inditb AS inditb_2 ON famtb.idf = inditb_2.xref)
                    LEFT JOIN indieven ON inditb.xref = indieven.xref)",
        .condition = R"(((indieven.Tag) = "birt"))",
        .criteria =
            {{{"Check1", "nom", {9930, 615, 1700, 300}}, "inditb.surn", "nom", 1200, true},
             {{"Check2", "prénoms", {9930, 975, 1700, 300}}, "inditb.givn", "prénoms", 2000, true},
             {{"Check3", "sexe", {9930, 2834, 1700, 300}}, "inditb.sexe", "sexe", 500},
             {{"Check4", "père", {9930, 2093, 1700, 300}}, "inditb_1.name", "père", 1500},
             {{"Check5", "mère", {9930, 2457, 1700, 300}}, "inditb_2.name", "mère", 1500},
             {{"Check6", "date naissance", {9930, 1352, 1700, 300}}, "indieven.date", "naissance", 1000},
             {{"Check7", "lieu naissance", {9930, 1716, 1700, 300}}, "indieven.plac", "lieu", 1200}},
        .fileName = "doubl indi.htm",
        .pageTitle = "Doublons de personnes",
        .Text3 = {195, 90, 9600, 375},
        .MSFlexGrid = {150, 525, 9690, 3930},
        .Text2 = {3930, 1980, 3615, 660},
        .CmdPrint = {9945, 3510, 1703, 375},
        .CmdFermer = {10290, 4140, 975, 375},
    };
    return std::make_unique<DuplicateSearch>(context, definition);
}

} // namespace torvane::views
