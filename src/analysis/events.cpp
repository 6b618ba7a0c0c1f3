/*
 * Fills one row of `events` from the line that opens an event or attribute and the lines below it.
 * run() records the opening line, passes the lines below to detail() and stores the row at the
 * end. The row's id is taken at construction, so that sources, media and notes met on the way can
 * refer to a row not yet stored. They are cited with descr_cour_ as it stands at that point, so a
 * TYPE line affects just those that follow it.
 */
#include "analysis/events.h"

#include "analysis/dates.h"
#include "platform/text/utf8.h"

namespace torvane {
namespace {

/// The words stored in `pour` for what is cited under each kind.
struct OwnerWords {
    std::string_view citation;
    std::string_view media;
    std::string_view place;
};

OwnerWords ownerWords(EventKind kind)
{
    switch (kind) {
    case EventKind::FamilyEvent: return {"evenfam", "evenfam", "fam"};
    case EventKind::PersonalEvent: return {"evenindi", "attrindi", "indi"};
    case EventKind::Attribute: break;
    }
    return {"evenindi", "evenindi", "indi"};
}

class EventAnalyser {
public:
    EventAnalyser(RecordWalk& walk, db::RowWriter& row, EventKind kind, std::string_view tag,
                  std::string_view description)
        : walk_(walk),
          row_(row),
          isEvent_(kind != EventKind::Attribute),
          allowsTimeAndAge_(isEvent_ && !(kind == EventKind::FamilyEvent && tag == "EVEN")),
          pour_(ownerWords(kind)),
          descr_cour_(description),
          id_(row.begin())
    {
        row_.set("tag", tag);
    }

    void run()
    {
        const Line& opening = walk_.cursor.line();
        row_.set("xref", opening.xref);
        if (!isEvent_)
            row_.set("attr", opening.value);
        else if (opening.value == "Y")
            row_.set("cert", "Y");

        for (const Line& line : walk_.cursor.below())
            detail(line);

        // Left until the lines are read, so that the place is cited with the final description
        // even when TYPE comes after PLAC.
        if (!place_.empty())
            walk_.citePlace(place_, pour_.place, descr_cour_);
        row_.set("dscr", descr_cour_);
        row_.set("dmaj", walk_.date_maj);
        row_.store();
    }

private:
    // A key that an attribute doesn't take, such as ASSO, falls through to the last branch and is
    // set aside. That branch skips DATE/TIME and AGE where they are allowed and sets them aside
    // elsewhere.
    void detail(const Line& line)
    {
        const std::string_view key = line.subKey();
        if (key == "TYPE")
            type(line);
        else if (key == "DATE")
            date(line);
        else if (key == "PLAC")
            place(line);
        else if (key == "SOUR")
            walk_.source({pour_.citation, descr_cour_, id_});
        else if (key == "OBJE")
            walk_.listeobje({pour_.media, descr_cour_, id_});
        else if (key == "NOTE" && isEvent_)
            row_.set("note", walk_.joinedText());
        else if (key == "NOTE")
            walk_.note({pour_.citation, descr_cour_, id_});
        else if (key == "ASSO" && isEvent_)
            walk_.asso_even(descr_cour_);
        else if (key == "_FNA" && isEvent_)
            recordToSearch(line);
        else if (!allowsTimeAndAge_ || (key != "DATE/TIME" && key != "AGE"))
            walk_.rejette_ligne();
    }

    // The description is cut to its field for both kinds. An event also stores the cut text as its
    // type and logs the full one, while an attribute passes the whole value as its type and logs
    // nothing.
    void type(const Line& line)
    {
        descr_cour_ = text::left(line.value, row_.sizeOf("dscr"));
        row_.set("type", isEvent_ ? descr_cour_ : line.value);
        if (isEvent_ && descr_cour_ != line.value) {
            walk_.log.aboutLine(line.number, "description limitée à 64 caractères");
            walk_.log.print(line.value);
            walk_.log.print("");
        }
    }

    void date(const Line& line)
    {
        const std::string_view date = text::left(line.value, row_.sizeOf("date"));
        if (date != line.value)
            walk_.log.aboutLine(line.number, " la date dépasse 45 caractères");
        row_.set("date", date);
        // Computed from the cut text, so that the key agrees with the stored date.
        row_.set("datetri", convdate(date));
    }

    void place(const Line& line)
    {
        place_ = text::left(line.value, row_.sizeOf("plac"));
        if (place_ != line.value)
            walk_.log.aboutLine(line.number, "le nom de lieu dépasse 240 caractères");
        row_.set("plac", place_);
    }

    void recordToSearch(const Line& line)
    {
        if (line.value == "YES")
            row_.set("fna", true);
    }

    RecordWalk& walk_;
    db::RowWriter& row_;
    // Declared ahead of allowsTimeAndAge_, whose initializer reads it: members are initialized in
    // the order of their declaration.
    const bool isEvent_;
    const bool allowsTimeAndAge_;
    const OwnerWords pour_;
    std::string descr_cour_;
    std::string place_;
    const std::int64_t id_;
};

} // namespace

void analyseEvent(RecordWalk& walk, db::RowWriter& events, EventKind kind, std::string_view tag,
                  std::string_view description)
{
    EventAnalyser(walk, events, kind, tag, description).run();
}

} // namespace torvane
