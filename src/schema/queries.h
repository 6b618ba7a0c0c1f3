#pragma once

#include <string_view>

/// The lists that an import counts and a view shows.
namespace torvane::schema {

/// The persons whose record names no family in which they are a child.
inline constexpr std::string_view requete_sanasc =
    "SELECT inditb.xref, inditb.surn as nom, inditb.givn as prénoms From inditb WHERE (((inditb.famc) Is Null));";

/// The persons whose xref is the value of no line of the file.
///
/// A left join with `Ana` would make SQLite index every line, so only the values that can be an xref are
/// gathered. An xref begins with "@", unless its record has none and it is empty; but then it is the value of
/// that record's own first line.
inline constexpr std::string_view requete_sanslien = R"(
    SELECT inditb.xref, [surn] AS nom, [givn] as [prénom/s] FROM inditb
    WHERE inditb.xref Is Null
       OR (inditb.xref <> "" AND inditb.xref NOT IN (SELECT tagval FROM Ana WHERE tagval Like "@*"))
    ORDER BY inditb.surn;)";

} // namespace torvane::schema
