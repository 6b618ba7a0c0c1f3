/*
 * Turns the family lines into rows of `famtb`, with their events in `fameven`. For a record,
 * family() opens a row, sends the lines under FAM to detail() and stores the row once the record
 * ends. analyseEvent() reads an event through the same walk, taking the lines below it, while the
 * family's own row stays open in a separate writer.
 */
#include "analysis/analysers.h"

#include "analysis/events.h"
#include "analysis/vocabulary.h"

namespace torvane {
namespace {

class FamilyAnalyser {
public:
    explicit FamilyAnalyser(const ImportContext& context) : context_(context) {}

    void run()
    {
        // Without family lines no stage is announced, though traite_fam() has already written the
        // heading.
        if (walk_.cursor.atEnd())
            return;
        context_.progress.beginStage("examen familles");
        while (!walk_.cursor.atEnd())
            family();
        famtb_.finish();
        fameven_.finish();
        walk_.finish("dernier FAM");
    }

private:
    void family()
    {
        // The row is opened first because the sources and media cited on the way need its id.
        const Owner owner{"fam", "famille", famtb_.begin()};
        for (const Line& line : walk_.cursor.record()) {
            if (line.path == "FAM")
                famtb_.set("xref", line.xref);
            else if (line.path.starts_with("FAM/"))
                detail(line, line.path.substr(4), owner);
            else
                walk_.rejette_ligne();
        }
        famtb_.set("dmaj", walk_.date_maj);
        famtb_.store();
    }

    void detail(const Line& line, std::string_view key, const Owner& owner)
    {
        // These are skipped without being set aside as unknown. An OBJE that isn't a pointer goes
        // on to listeobje().
        const bool isPassedOver = key == "CHIL" || key == "NCHI" || key == "CHAN" || key == "CHAN/DATE" ||
                                  (key == "OBJE" && line.isPointer());
        if (isPassedOver)
            return;

        if (key == "HUSB")
            walk_.cursor.setFitted(famtb_, "idm");
        else if (key == "WIFE")
            walk_.cursor.setFitted(famtb_, "idf");
        else if (key == "NOTE")
            famtb_.set("note", walk_.joinedText());
        else if (key == "SOUR")
            walk_.source(owner);
        else if (key == "OBJE")
            walk_.listeobje(owner);
        else if (const auto event = vocabulary::familyEvent(key))
            analyseEvent(walk_, fameven_, EventKind::FamilyEvent, key, *event);
        else
            walk_.rejette_ligne();
    }

    // Comes first because the initializers below use it.
    const ImportContext& context_;
    RecordWalk walk_{context_, "anaf"};
    db::RowWriter famtb_{context_.base, "famtb"};
    db::RowWriter fameven_{context_.base, "fameven"};
};

} // namespace

void traite_fam(const ImportContext& context)
{
    context.log.section("ENREGISTREMENT DES FAMILLES");
    FamilyAnalyser(context).run();
}

} // namespace torvane
