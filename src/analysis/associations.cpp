/*
 * Gathers association lines from `rejets` into rows of `assotik`. The lines are read in Id order,
 * so those of a run follow one another; groupXref holds the xref of the open run and is empty
 * while no row is open. A line that ends a run can open the next one.
 */
#include "analysis/analysers.h"

#include "platform/db/row_writer.h"
#include "platform/text/utf8.h"
#include "schema/work_tables.h"

namespace torvane {

// One row for each run of ignored lines of one record whose paths hold "ASSO"; a second ASSO line ends a run.
void traite_assotik(db::Database& base)
{
    schema::cree_assotik(base);
    db::RowWriter assotik(base, "assotik");
    std::optional<std::string> groupXref;
    bool hasAssoLine = false;

    db::Statement rejets = base.query("SELECT xref, tagco, contenu FROM rejets ORDER BY Id");
    while (rejets.next()) {
        const std::string_view xref = rejets.text(0);
        const std::string_view path = rejets.text(1);
        const std::string_view value = rejets.text(2);
        // For "INDI/BIRT/ASSO/RELA", above is "INDI/BIRT/" and part is "ASSO/RELA". Without ASSO,
        // find() gives npos, so above takes the whole path and part is empty.
        const std::string_view above = path.substr(0, path.find("ASSO"));
        const std::string_view part = path.substr(above.size());

        if (groupXref && (part.empty() || xref != *groupXref || (part == "ASSO" && hasAssoLine))) {
            assotik.store();
            groupXref.reset();
        }
        if (part.empty())
            continue;
        if (!groupXref) {
            assotik.begin();
            groupXref = xref;
            hasAssoLine = false;
        }

        if (part == "ASSO") {
            assotik.set("xref", xref);
            assotik.set("tag", path);
            assotik.set("even", text::chopped(above, 1));
            assotik.set("asso", text::left(value, assotik.sizeOf("asso")));
            hasAssoLine = true;
        } else if (part == "ASSO/TYPE") {
            assotik.set("rela", value);
        } else if (part == "ASSO/RELA") {
            assotik.set("note", value);
        }
    }
    // No later line comes to close the last run.
    if (groupXref)
        assotik.store();
    assotik.finish();
}

} // namespace torvane
