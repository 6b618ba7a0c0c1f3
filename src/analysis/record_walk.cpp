/*
 * Writes what can stand under a person or a family: sources, notes, media, associations, cited
 * places and rejected lines. The caller leaves the cursor on the line that opens a structure; the
 * method begins a row, fills it from that line and mostly from those below it, and stores it.
 * source() and note() first choose between a pointer and a text given in place, which go to
 * different tables. finish() comes last, when the cursor has read its table.
 */
#include "analysis/record_walk.h"

#include "analysis/dates.h"
#include "analysis/vocabulary.h"
#include "platform/text/utf8.h"

namespace torvane {

// The cursor is declared before table_ and so is built first, while the name it needs has not yet
// been moved away.
RecordWalk::RecordWalk(const ImportContext& context, std::string table)
    : cursor(context, table),
      log(context.log),
      date_maj(date_du_jour()),
      base_(context.base),
      table_(std::move(table))
{
}

std::string RecordWalk::joinedText()
{
    // The value is copied because below() moves the cursor and ends the life of its views. NOTE
    // "ab", CONC "cd" and CONT "ef" give "abcd", a line break and "ef"; any other line is rejected
    // and the joining goes on.
    std::string text(cursor.line().value);
    for (const Line& line : cursor.below()) {
        if (!continueText(text, line))
            rejette_ligne();
    }
    return text;
}

void RecordWalk::rejette_ligne()
{
    // The cursor does not move here, so the caller's loop goes on with the next line, and lines
    // under a rejected one are judged on their own.
    const Line& line = cursor.line();
    rejets_.add(cursor.xref_cour(), text::left(line.tag, rejets_.sizeOf("tag")), line.path, line.number,
                line.value);
}

void RecordWalk::source(const Owner& owner)
{
    if (cursor.line().isPointer())
        citesour(owner);
    else
        listesour(owner);
}

void RecordWalk::note(const Owner& owner)
{
    if (cursor.line().isPointer())
        citenote(owner);
    else
        listenote(owner);
}

void RecordWalk::citesour(const Owner& owner)
{
    beginCitation(sourcit_, owner);
    cursor.setFitted(sourcit_, "sour");
    for (const Line& line : cursor.below()) {
        // Lines are matched by tag and not by path, so a PAGE at any depth under the source
        // counts. An empty NOTE is dropped silently, while a CONC or CONT is rejected.
        if (line.tag == "PAGE")
            sourcit_.set("page", text::left(line.value, sourcit_.sizeOf("page")));
        else if (line.tag == "QUAY")
            cursor.setFitted(sourcit_, "quay");
        else if (line.tag != "NOTE")
            rejette_ligne();
        else if (!line.value.empty())
            sourcit_.set("rmq", line.value);
    }
    sourcit_.store();
}

void RecordWalk::listesour(const Owner& owner)
{
    beginCitation(sourlist_, owner);
    sourlist_.set("sour", joinedText());
    sourlist_.store();
}

// Takes its own line only: whatever stands under a note pointer goes back to the caller.
void RecordWalk::citenote(const Owner& owner)
{
    beginCitation(notecit_, owner);
    cursor.setFitted(notecit_, "note");
    notecit_.store();
}

void RecordWalk::listenote(const Owner& owner)
{
    beginCitation(notelist_, owner);
    notelist_.set("note", joinedText());
    notelist_.store();
}

void RecordWalk::listeobje(const Owner& owner)
{
    beginCitation(objelist_, owner);
    for (const Line& line : cursor.below()) {
        if (line.tag == "FORM")
            cursor.setFitted(objelist_, "form");
        else if (line.tag == "TITL")
            cursor.setFitted(objelist_, "titl");
        else if (line.tag == "FILE")
            objelist_.set("file", line.value);
        else if (line.tag == "NOTE")
            objelist_.set("note", line.value);
        else
            rejette_ligne();
    }
    objelist_.store();
}

void RecordWalk::asso_even(std::string_view event)
{
    // This row has no Owner: the xref of the record and the event text tie it to its event.
    assovsp_.begin();
    assovsp_.set("xref", cursor.xref_cour());
    assovsp_.set("even", event);
    cursor.setFitted(assovsp_, "asso");
    for (const Line& line : cursor.below()) {
        if (line.tag == "TYPE")
            cursor.setFitted(assovsp_, "type");
        else if (line.tag == "RELA")
            assovsp_.set("rela", vocabulary::roleAtEvent(line.value));
        else if (line.tag == "NOTE")
            assovsp_.set("note", line.value);
        else
            rejette_ligne();
    }
    assovsp_.store();
}

void RecordWalk::citePlace(std::string_view place, std::string_view pour, std::string_view stru)
{
    lieucit_.add(place, pour, cursor.xref_cour(), stru);
}

void RecordWalk::beginCitation(db::RowWriter& row, const Owner& owner) const
{
    row.begin();
    row.set("evid", owner.evid);
    row.set("pour", owner.pour);
    // The record's xref is used, since evid already holds the Id of the citing row.
    row.set("ptr", cursor.xref_cour());
    row.set("stru", owner.stru);
}

void RecordWalk::finish(std::string_view endMarker)
{
    // The marker goes into the very table that the cursor walks, through a writer of its own,
    // which has to be finished with the others.
    db::RowWriter lines(base_, table_);
    lines.begin();
    lines.set("tagco", endMarker);
    lines.store();

    for (db::RowWriter* rows :
         {&lines, &rejets_, &sourcit_, &sourlist_, &notecit_, &notelist_, &objelist_, &assovsp_, &lieucit_})
        rows->finish();
}

} // namespace torvane
