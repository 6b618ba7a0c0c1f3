/*
 * Calls the observer as a stage begins and then at most every 20 ms, and throws ImportStopped when
 * it refuses.
 */
#include "analysis/progress.h"

namespace torvane {

void Progress::beginStage(std::string_view text)
{
    observer_.stageBegan(text);
    percent_ = 0;
    giveWay();
}

void Progress::giveWayWhenDue()
{
    if (Clock::now() >= due_)
        giveWay();
}

void Progress::giveWay()
{
    if (!observer_.giveWay(percent_))
        throw ImportStopped();
    due_ = Clock::now() + std::chrono::milliseconds(20);
}

} // namespace torvane
