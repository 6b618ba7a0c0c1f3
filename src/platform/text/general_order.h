#pragma once

#include <string>
#include <string_view>

/// The general sort order, shared by the work database and the grids.
///
/// Case is ignored for every letter of code page 1252. An accented letter sorts beside its base letter and a
/// ligature beside its two letters, but neither equals them. Signs come before digits, digits before letters,
/// and digits compare one by one.
namespace torvane::text {

/// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(std::string_view a, std::string_view b);

/// In lower case: two texts compare equal exactly when their folded forms are the same.
std::string folded(std::string_view text);

/// Whether `text` fits `pattern`, case aside; a `*` in the pattern stands for any run of characters.
bool matches(std::string_view text, std::string_view pattern);

} // namespace torvane::text
