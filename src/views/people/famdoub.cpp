/*
 * Describes the search for duplicate families and leaves the window and the queries to
 * DuplicateSearch. The table of persons is joined twice, so that both spouses' names can be
 * criteria of their own, and only marriage events count.
 */
#include "views/views.h"

#include "views/people/duplicate_search.h"

namespace torvane::views {

// Families are counted once for each of their marriages.
std::unique_ptr<Form> FamDoub(const ViewContext& context)
{
    // The criteria must use the aliases of the joins: inditb is the person found by idm, inditb_1
    // the one found by idf. Both names are ticked at first, so two families with the same pair of
    // names and one marriage each show up as a group of 2.
    const SearchDefinition definition{
        .form = {"FamDoub", "Recherche de doublons dans les familles", 10543, 4563, look::systemFace},
        .counted = "famtb.xref",
        .joins = R"(((famtb LEFT JOIN inditb ON famtb.idm = inditb.xref)
                    LEFT JOIN inditb AS inditb_1 ON famtb.idf = inditb_1.xref)
                    LEFT JOIN fameven ON famtb.xref = fameven.xref)",
        .condition = R"(((fameven.Tag) = "marr"))",
        .criteria =
            {{{"Check1", "époux", {8745, 1040, 1700, 300}}, "inditb.name", "époux", 1200, true},
             {{"Check2", "épouse", {8745, 1534, 1700, 300}}, "inditb_1.name", "épouse", 2000, true},
             {{"Check3", "date du mariage", {8745, 2028, 1700, 300}}, "fameven.date", "mariage", 1500},
             {{"Check4", "lieu du mariage", {8745, 2509, 1700, 300}}, "fameven.plac", "lieu", 2500}},
        .fileName = "doubl fam.htm",
        .pageTitle = "Doublons de famille",
        .Text3 = {165, 0, 8220, 375},
        .MSFlexGrid = {120, 435, 8340, 3915},
        .Text2 = {3120, 1875, 3615, 660},
        .CmdPrint = {8745, 3276, 1703, 375},
        .CmdFermer = {9105, 4035, 975, 375},
    };
    return std::make_unique<DuplicateSearch>(context, definition);
}

} // namespace torvane::views
