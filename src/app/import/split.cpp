/*
 * Shares the rows of Ana out among five tables, by how tagco begins, so that each kind of record
 * can be analysed apart. Rows that match no pattern stay in Ana alone.
 */
#include "app/import/stages.h"

namespace torvane {
namespace {

struct SplitTable {
    const char* name;
    const char* pathPattern;
};

constexpr SplitTable splitTables[] = {
    {"anas", "sour*"}, {"anar", "repo*"}, {"anan", "note*"}, {"anai", "indi*"}, {"anaf", "fam*"},
};

} // namespace

void separe_ana(const ImportContext& context)
{
    context.progress.beginStage("analyse données");
    int percent = 10;
    for (const auto& [name, pathPattern] : splitTables) {
        context.progress.advance(percent, 100);
        db::SavedQuery copy(context.base, std::string("cre") + name,
                            std::string("SELECT Ana.* INTO ") + name +
                                " FROM Ana WHERE (((Ana.tagco) Like '" + pathPattern +
                                "')) ORDER BY Ana.line_id;");
        // Each copy is keyed by line_id, the order of the file.
        copy.execute(db::PrimaryIndex{"par_ligne", "line_id"});
        // The copies begin at 10, 20, 30, 40 and 50 percent.
        percent += 10;
    }
    context.progress.advance(70, 100);
}

} // namespace torvane
