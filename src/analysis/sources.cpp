/*
 * Turns the records of anas into rows of sourtb, one for each xref, and the media under them into
 * objelist. source() decides whether a record is taken, and detail() offers each line to the short
 * fields, to the object in progress and to the source text. There are no nested loops here, so
 * what spans several lines is kept in text_, objectNote_ and objet_en_cours_. Each of these is
 * cleared when its row is stored, ready for the next object or source.
 */
#include "analysis/analysers.h"

#include "analysis/dates.h"
#include "analysis/line_cursor.h"
#include "platform/db/row_writer.h"
#include "platform/text/general_order.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <unordered_set>

namespace torvane {
namespace {

struct ShortField {
    std::string_view path;
    std::string_view field;
};

constexpr ShortField shortFields[] = {
    {"SOUR/TITL", "SceTitl"},      {"SOUR/ABBR", "SceAbbr"},           {"SOUR/AUTH", "SceAuth"},
    {"SOUR/PUBL", "ScePubl"},      {"SOUR/REFN", "SceRefn"},           {"SOUR/REPO", "SceRepo"},
    {"SOUR/REPO/CALN", "SceCaln"}, {"SOUR/REPO/CALN/MEDI", "SceMedi"},
};

/// A text that is built from the line at one path and the CONC and CONT lines directly under that path.
class JoinedText {
public:
    explicit JoinedText(std::string_view path) : path_(path) {}

    void take(const Line& line)
    {
        // The opening line replaces whatever was gathered, so of two SOUR/TEXT lines in a record
        // the later one stands.
        if (line.path == path_) {
            text_ = line.value;
        } else if (line.path.starts_with(path_)) {
            // For SOUR/TEXT/CONC the rest is "/CONC" and the line is joined; a CONC one level
            // deeper leaves a longer rest and is ignored. A continuation that comes without its
            // opening line starts a text of its own.
            const std::string_view rest = line.path.substr(path_.size());
            if (rest == "/CONC" || rest == "/CONT")
                continueText(text_ ? *text_ : text_.emplace(), line);
        }
    }

    /// Moves the text, if one came, into a field of the begun row.
    void storeIn(db::RowWriter& row, std::string_view field)
    {
        // A text that never came leaves the field untouched. The reset below keeps this text out
        // of the next row.
        if (text_)
            row.set(field, *text_);
        text_.reset();
    }

private:
    std::string_view path_;
    std::optional<std::string> text_;
};

/// Unlike families and persons, sources are read by path alone, and a line without a rule leaves no trace.
class SourceAnalyser {
public:
    explicit SourceAnalyser(const ImportContext& context) : context_(context) {}

    void run()
    {
        while (!cursor_.atEnd())
            source();
        sourtb_.finish();
        objelist_.finish();
    }

private:
    void source()
    {
        // record() must come first, because it sets the xref that xref_cour() returns below.
        const LineCursor::Run lines = cursor_.record();
        // The key of sourtb ignores case, and takes each xref once.
        const std::string key = text::folded(cursor_.xref_cour());
        const bool isNew = !takenXrefs_.contains(key);
        if (!isNew || cursor_.line().path != "SOUR")
            context_.log.print("erreur source " + cursor_.xref_cour() +
                               " en double ou non reconnue, enregistrement ignoré");

        // Adjacent records with one xref are one source, from the first of them that is recognised.
        bool isTaken = false;
        // The loop runs even for a record that is refused, since only this moves the cursor past
        // it; otherwise run() would meet the same record again without end.
        for (const Line& line : lines) {
            if (isNew && !isTaken && line.path == "SOUR") {
                // Once set, a further SOUR line in the same run begins no second row, and its
                // details go into the row already open.
                isTaken = true;
                sourtb_.begin();
                sourtb_.set("SceXref", cursor_.xref_cour());
            }
            if (isTaken)
                detail(line);
        }
        // Nothing was begun, so there is nothing to store. The key is not recorded either, which
        // lets a later record with this xref still be taken.
        if (!isTaken)
            return;
        takenXrefs_.insert(key);
        text_.storeIn(sourtb_, "SceText");
        sourtb_.store();
        // An object is stored when the next one begins; the last one has no successor and is
        // stored here.
        storeObject();
    }

    void detail(const Line& line)
    {
        // A change date stands only as the last line of its record.
        if (line.path == "SOUR/CHAN/DATE" && !line.value.empty())
            cursor_.setFitted(sourtb_, "dmaj");
        else
            sourtb_.set("dmaj", date_maj_);

        // A known short field wins over an open object. With an object open, the lines left over
        // go to objectDetail(), which keeps only those whose path it knows.
        const auto* known = std::ranges::find(shortFields, line.path, &ShortField::path);
        if (known != std::end(shortFields))
            shortField(known->field, line);
        else if (line.path == "SOUR/OBJE")
            beginObject();
        else if (objet_en_cours_)
            objectDetail(line);
        // Each line is offered, whatever was done with it above, because JoinedText picks its own
        // lines by path.
        text_.take(line);
    }

    void shortField(std::string_view field, const Line& line)
    {
        const std::string_view value = text::left(line.value, sourtb_.sizeOf(field));
        sourtb_.set(field, value);
        // A difference means that the value was cut. The log names the line for SceAbbr and the
        // source's xref for the other fields.
        if (value != line.value) {
            const std::string where = field == "SceAbbr" ? AnalysisLog::lineLabel(line.number)
                                                         : "erreur source " + cursor_.xref_cour();
            context_.log.print(where + " le champ " + std::string(line.tag) +
                               " est tronqué au delà de 120 caractères");
        }
    }

    void beginObject()
    {
        // This closes the object before, if there is one, as objelist_ holds one open row at a
        // time.
        storeObject();
        objelist_.begin();
        objelist_.set("pour", "sour");
        objelist_.set("ptr", cursor_.xref_cour());
        objelist_.set("stru", "source");
        objet_en_cours_ = true;
    }

    void objectDetail(const Line& line)
    {
        if (line.path == "SOUR/OBJE/TITL")
            cursor_.setFitted(objelist_, "titl");
        else if (line.path == "SOUR/OBJE/FORM")
            cursor_.setFitted(objelist_, "form");
        else if (line.path == "SOUR/OBJE/FILE")
            objelist_.set("file", line.value);
        else
            objectNote_.take(line);
    }

    void storeObject()
    {
        // Called for each new object and at the end of each taken source, often with nothing open.
        if (!objet_en_cours_)
            return;
        // Emptying the note here keeps it from passing to the next object.
        objectNote_.storeIn(objelist_, "note");
        objelist_.store();
        objet_en_cours_ = false;
    }

    // The cursor and the writers below are initialised from this member, so it has to be declared
    // before them.
    const ImportContext& context_;
    const std::string date_maj_ = date_du_jour();
    LineCursor cursor_{context_, "anas"};
    db::RowWriter sourtb_{context_.base, "sourtb"};
    db::RowWriter objelist_{context_.base, "objelist"};
    std::unordered_set<std::string> takenXrefs_;
    JoinedText text_{"SOUR/TEXT"};
    JoinedText objectNote_{"SOUR/OBJE/NOTE"};
    bool objet_en_cours_ = false;
};

} // namespace

void traite_sources(const ImportContext& context)
{
    context.log.section("ENREGISTREMENT DES SOURCES");
    context.progress.beginStage("examen sources");
    SourceAnalyser(context).run();
}

} // namespace torvane
