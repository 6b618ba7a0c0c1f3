/*
 * Turns the lines of anai into rows of inditb, indiname, indieven and lientb, one person at a
 * time. run() repeats person() until the cursor is at its end; person() opens an inditb row and
 * hands each line to detail(), which picks a handler by the path after INDI/. Handlers that read a
 * whole structure move the shared cursor, and the outer loop resumes behind it. The inditb row
 * stays open meanwhile, and its Id ties the sources and media met on the way to the person.
 */
#include "analysis/analysers.h"

#include "analysis/events.h"
#include "analysis/vocabulary.h"
#include "platform/text/utf8.h"

#include <algorithm>

namespace torvane {
namespace {

struct NamePiece {
    std::string_view path;
    std::string_view field;
};

constexpr NamePiece namePieces[] = {
    {"INDI/NAME/GIVN", "givn"}, {"INDI/NAME/SURN", "surn"}, {"INDI/NAME/NICK", "nick"},
    {"INDI/NAME/NPFX", "NPFX"}, {"INDI/NAME/SPFX", "SPFX"}, {"INDI/NAME/NSFX", "NSFX"},
};

struct Name {
    std::int64_t lineNumber = 0;
    std::string text;
    bool hasGivenNamesOrSurname = false; ///< on lines of their own
};

class PersonAnalyser {
public:
    explicit PersonAnalyser(const ImportContext& context) : context_(context) {}

    void run()
    {
        // An empty table ends here: no stage is announced, no closing row is added to anai and no
        // links are counted.
        if (walk_.cursor.atEnd())
            return;
        context_.progress.beginStage("examen personnes");
        while (!walk_.cursor.atEnd())
            person();
        // finish() stores the rows still held, so it has to come before lientb is counted below.
        for (db::RowWriter* rows : {&inditb_, &indiname_, &indieven_, &lientb_})
            rows->finish();
        walk_.finish("dernier INDI");
        context_.progress.count(Tally::Links, context_.base.countTable("lientb"));
    }

private:
    void person()
    {
        // begin() gives the Id of the row before it is stored, because sources and media found
        // within the record need it at once.
        const Owner owner{"indi", "personne", inditb_.begin()};
        // Without this reset, the next person's first NAME would be taken for a later one and go
        // to indiname.
        firstName_.reset();
        for (const Line& line : walk_.cursor.record()) {
            // The opening line has the path INDI alone. INDI/BIRT goes on as BIRT, and a path
            // outside INDI is rejected.
            if (line.path == "INDI")
                inditb_.set("xref", line.xref);
            else if (line.path.starts_with("INDI/"))
                detail(line, line.path.substr(5), owner);
            else
                walk_.rejette_ligne();
        }
        // The NAME value is split only if neither GIVN nor SURN stood under it, so that it never
        // overwrites what those lines gave.
        if (firstName_ && !firstName_->hasGivenNamesOrSurname)
            splitName(*firstName_);
        inditb_.set("dmaj", walk_.date_maj);
        inditb_.store();
    }

    void detail(const Line& line, std::string_view key, const Owner& owner)
    {
        // These lines are dropped without a trace in rejets. Only the line itself is skipped, not
        // what stands under it: after CHAN, the loop still brings CHAN/DATE here under its own
        // key.
        const bool isPassedOver = key == "FAMS" || key == "NCHI" || key == "NMR" || key == "CHAN" ||
                                  (line.value.empty() && (key == "SEX" || key == "CHAN/DATE"));
        if (isPassedOver)
            return;

        if (key == "NAME" && !firstName_)
            firstName_ = name(inditb_, owner.evid);
        else if (key == "NAME")
            laterName();
        else if (key == "SEX")
            walk_.cursor.setFitted(inditb_, "sexe");
        else if (key == "FAMC")
            walk_.cursor.setFitted(inditb_, "famc");
        else if (key == "REFN")
            walk_.cursor.setFitted(inditb_, "refn", "la référence utilisateur");
        else if (key == "CHAN/DATE")
            walk_.cursor.setFitted(inditb_, "dcre");
        else if (key == "NOTE")
            inditb_.set("note", walk_.joinedText());
        else if (key == "SOUR")
            walk_.source(owner);
        else if (key == "OBJE")
            walk_.listeobje(owner);
        else if (key == "ASSO")
            link(line);
        else if (const auto event = vocabulary::personalEvent(key))
            analyseEvent(walk_, indieven_, EventKind::PersonalEvent, key, *event);
        else if (const auto attribute = vocabulary::attribute(key))
            analyseEvent(walk_, indieven_, EventKind::Attribute, key, *attribute);
        else
            walk_.rejette_ligne();
    }

    /// Reads a NAME structure into the begun row of `row`, whose Id is `id`.
    Name name(db::RowWriter& row, std::int64_t id)
    {
        // This refers to the cursor's own line, which changes as soon as below() is called. The
        // number and the value are therefore taken first, and the text is copied into a string
        // that can wait in firstName_ until the record ends.
        const Line& opening = walk_.cursor.line();
        Name name{opening.number,
                  std::string(fitted(walk_.log, opening.number, "Name", opening.value, row.sizeOf("name")))};
        row.set("name", name.text);

        const Owner owner{"name", "noms", id};
        for (const Line& line : walk_.cursor.below()) {
            // The whole path must match, so a line deeper than INDI/NAME/GIVN is rejected by
            // itself.
            const auto* piece = std::ranges::find(namePieces, line.path, &NamePiece::path);
            if (piece != std::end(namePieces)) {
                walk_.cursor.setFitted(row, piece->field);
                // Only these two fields prevent the later split; a NICK or NPFX line does not.
                name.hasGivenNamesOrSurname |= piece->field == "givn" || piece->field == "surn";
            } else if (line.path == "INDI/NAME/NOTE") {
                walk_.note(owner);
            } else if (line.path == "INDI/NAME/SOUR") {
                walk_.source(owner);
            } else {
                walk_.rejette_ligne();
            }
        }
        return name;
    }

    void laterName()
    {
        name(indiname_, indiname_.begin());
        // name() has left the cursor behind the structure, perhaps on the next person or at the
        // end, so the xref comes from xref_cour() and not from the current line.
        indiname_.set("xref", walk_.cursor.xref_cour());
        indiname_.set("dmaj", walk_.date_maj);
        indiname_.store();
    }

    /// Takes the given names and the surname from "given names /surname/".
    void splitName(const Name& name)
    {
        const std::string_view text = name.text;
        // For "Ab /Cd/ ef" the slash is at 3: givn is given "Ab " and rest is "Cd/ ef", of which
        // surn gets "Cd". Without a second slash the surname is all of rest; without any slash
        // both fields stay unset. The text was already cut to the size of the name field.
        const std::size_t slash = text.find('/');
        if (slash == std::string_view::npos)
            return;
        const std::string_view rest = text.substr(slash + 1);
        inditb_.set("givn", fitted(walk_.log, name.lineNumber, "GIVN", text.substr(0, slash),
                                   inditb_.sizeOf("givn")));
        inditb_.set("surn", fitted(walk_.log, name.lineNumber, "SURN", rest.substr(0, rest.find('/')),
                                   inditb_.sizeOf("surn")));
    }

    void link(const Line& opening)
    {
        const Owner owner{"asso", "lien", lientb_.begin()};
        // The xref and the value are read from the opening line before below() moves the cursor
        // away from it.
        lientb_.set("xref", opening.xref);
        lientb_.set("asso", text::left(opening.value, lientb_.sizeOf("asso")));
        for (const Line& line : walk_.cursor.below()) {
            const std::string_view key = line.subKey();
            // A TYPE with another value fails this test and falls through to rejette_ligne().
            if (key == "TYPE" && (line.value == "FAM" || line.value == "INDI"))
                lientb_.set("type", line.value);
            else if (key == "RELA")
                lientb_.set("rela", vocabulary::relationOfLink(line.value));
            else if (key == "NOTE")
                lientb_.set("note", walk_.joinedText());
            else if (key == "SOUR")
                walk_.source(owner);
            else
                walk_.rejette_ligne();
        }
        lientb_.set("dmaj", walk_.date_maj);
        lientb_.store();
    }

    // Members are built in the order of declaration, so context_ has to stay above the walk and
    // the writers, which are initialised from it.
    const ImportContext& context_;
    RecordWalk walk_{context_, "anai"};
    db::RowWriter inditb_{context_.base, "inditb"};
    db::RowWriter indiname_{context_.base, "indiname"};
    db::RowWriter indieven_{context_.base, "indieven"};
    db::RowWriter lientb_{context_.base, "lientb"};
    std::optional<Name> firstName_;
};

} // namespace

void traite_indi(const ImportContext& context)
{
    context.log.section("ENREGISTREMENT DES PERSONNES");
    PersonAnalyser(context).run();
}

} // namespace torvane
