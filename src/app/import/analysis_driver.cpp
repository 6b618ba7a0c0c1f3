/*
 * Turns the split GEDCOM rows into the result tables and reports their sizes. traite_ana() creates
 * the empty tables, has the analysers fill them, derives the combined tables from those and counts
 * last. The stages share nothing here but the context, so each one finds its input in the database
 * and their order matters.
 */
#include "app/import/stages.h"

#include "schema/queries.h"
#include "schema/work_tables.h"

namespace torvane {
namespace {

void createResultTables(db::Database& base)
{
    using namespace schema;
    for (const auto create :
         {cree_sourcit, cree_notecit, cree_lieucit, cree_fameven, cree_famtb, cree_lieutb, cree_notetb,
          cree_repotb, cree_sourtb, cree_indieven, cree_indiname, cree_inditb, cree_lientb, cree_notelist,
          cree_sourlist, cree_rejets, cree_objelist, cree_assovsp})
        create(base);
}

// Links and places are counted by their analysers.
void affiche_bilan(db::Database& base, Progress& progress)
{
    // Has to come after buildDerivedTables(), which is what creates acterecher and objetb.
    progress.count(Tally::IgnoredLines, base.countTable("rejets"));
    progress.count(Tally::PersonalEvents, base.countTable("indieven"));
    progress.count(Tally::FamilyEvents, base.countTable("fameven"));
    progress.count(Tally::Sources, base.countTable("sourtb"));
    progress.count(Tally::WithoutParents, base.countQuery(schema::requete_sanasc));
    progress.count(Tally::WithoutRelation, base.countQuery(schema::requete_sanslien));
    progress.count(Tally::RecordsToSearch, base.countTable("acterecher"));
    progress.count(Tally::Witnesses, base.countTable("assovsp"));
    progress.count(Tally::Media, base.countTable("objetb"));
}

} // namespace

void traite_ana(const ImportContext& context)
{
    db::Database& base = context.base;
    createResultTables(base);
    // Nearly every query looks persons and families up by xref.
    base.createIndex("inditb", "xref");
    base.createIndex("famtb", "xref");

    traite_fam(context);
    // Counted at once, so the window shows the families while the persons are still being
    // analysed.
    context.progress.count(Tally::Families, base.countTable("famtb"));
    traite_indi(context);
    context.progress.count(Tally::Persons, base.countTable("inditb"));
    traite_sources(context);
    traite_lieux(context);
    // Looks for repeated xrefs in inditb and famtb, so both must be filled, and sets its limit
    // before the joins that could multiply such rows.
    boundJoins(base);
    buildDerivedTables(base);
    traite_assotik(base);
    affiche_bilan(base, context.progress);
}

} // namespace torvane
