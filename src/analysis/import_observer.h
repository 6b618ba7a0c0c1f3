#pragma once

#include <cstdint>
#include <string_view>

namespace torvane {

/// What an import counts, one figure for each view button.
enum class Tally {
    Families,
    Persons,
    Links,
    Places,
    IgnoredLines,
    PersonalEvents,
    FamilyEvents,
    Sources,
    WithoutParents,
    WithoutRelation,
    RecordsToSearch,
    Witnesses,
    Media,
};

/// All that an import knows of the window that runs it.
class ImportObserver {
public:
    virtual ~ImportObserver() = default;

    virtual void stageBegan(std::string_view text) = 0;
    virtual void counted(Tally tally, std::int64_t count) = 0;

    /// Called as a stage begins and some fifty times a second, with the progress of the stage: a chance to
    /// repaint. Returning false stops the import. It must not use the work database.
    virtual bool giveWay(int percent) = 0;
};

} // namespace torvane
