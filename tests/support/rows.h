#pragma once

#include "platform/db/database.h"
#include "support/files.h"

namespace torvane::test {

/// Each row of a query as its values joined by "|", with "∅" for Null.
Texts rowsOf(db::Database& base, std::string_view query);

} // namespace torvane::test
