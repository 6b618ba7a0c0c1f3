#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace torvane {

std::tm localNow();
/// `format` is that of strftime, kept to numbers so that the locale plays no part.
std::string formatted(const std::tm& time, const char* format);

/// A day as GEDCOM writes it: 05 MAR 2004.
std::string date_du_jour(const std::tm& today = localNow());

/// The key by which a GEDCOM date sorts as text: year, month and day, as in 18500312, with "00" for a missing
/// month or day and "0" for a missing year. A range sorts by its first date. Empty if the date can't be read.
std::string convdate(std::string_view date);

} // namespace torvane
