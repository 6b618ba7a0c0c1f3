/*
 * Writes the log's opening line and the dated headings, flushing after a heading so that it is out
 * before the work under it starts.
 */
#include "analysis/analysis_log.h"

#include "analysis/dates.h"
#include "platform/text/utf8.h"

namespace torvane {

AnalysisLog::AnalysisLog(const std::filesystem::path& log, const std::filesystem::path& gedcom)
    : output_(log, text::TextOutput::Mode::InPlace)
{
    print("KORVALDI analyse " + text::fromPath(gedcom));
}

void AnalysisLog::section(std::string_view title)
{
    // Read once, so that date and time belong to the same instant.
    const std::tm now = localNow();
    print("");
    print(formatted(now, "%d/%m/%Y"), formatted(now, "%H:%M:%S"), title);
    output_.flush();
}

} // namespace torvane
