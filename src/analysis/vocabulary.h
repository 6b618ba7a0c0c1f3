#pragma once

#include <optional>
#include <string_view>

/// The French words for GEDCOM's tags and roles. Every lookup is exact, case included.
namespace torvane::vocabulary {

// The description of a tag, or nothing if it is not of that kind. EVEN and FACT have an empty one.
std::optional<std::string_view> familyEvent(std::string_view tag);
std::optional<std::string_view> personalEvent(std::string_view tag);
std::optional<std::string_view> attribute(std::string_view tag);

// A RELA value in French, or as written where there is no translation.
std::string_view roleAtEvent(std::string_view rela);
std::string_view relationOfLink(std::string_view rela);

} // namespace torvane::vocabulary
