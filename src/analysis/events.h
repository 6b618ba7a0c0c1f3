#pragma once

#include "analysis/record_walk.h"

namespace torvane {

enum class EventKind { FamilyEvent, PersonalEvent, Attribute };

/// Turns the event or attribute that opens at the walk's current line into a row of `events`, with its
/// citations. `description` is its French name, which a TYPE line replaces from there on.
void analyseEvent(RecordWalk& walk, db::RowWriter& events, EventKind kind, std::string_view tag,
                  std::string_view description);

} // namespace torvane
