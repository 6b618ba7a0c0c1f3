#pragma once

#include "analysis/import_observer.h"

#include <chrono>
#include <exception>

namespace torvane {

/// Unwinds an import that its observer has stopped.
struct ImportStopped : std::exception {};

/// Paces the calls to the observer by the clock, so that reporting progress costs nothing per line.
class Progress {
public:
    explicit Progress(ImportObserver& observer) : observer_(observer) {}

    void beginStage(std::string_view text);
    void count(Tally tally, std::int64_t count) { observer_.counted(tally, count); }

    /// Only notes the position; the observer learns it when the import next gives way.
    void advance(std::int64_t done, std::int64_t total) { percent_ = static_cast<int>(done * 100 / total); }

    /// Throws ImportStopped if the observer wants no more.
    void giveWayWhenDue();

private:
    using Clock = std::chrono::steady_clock;

    void giveWay();

    ImportObserver& observer_;
    int percent_ = 0;
    Clock::time_point due_;
};

} // namespace torvane
