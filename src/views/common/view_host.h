#pragma once

#include "platform/db/database.h"
#include "platform/desktop/form.h"

#include <filesystem>
#include <memory>
#include <string>

namespace torvane {

/// What a view remembers of its header sorts, from one opening of its window to the next.
struct SortMemory {
    bool senstri = false;  ///< toggle sort: the next one descends
    int colprec = 0;       ///< arrow sort: the column last sorted, by its place in the query
    bool trimonte = false; ///< arrow sort: the next one on that column ascends
};

class ViewHost;

/// Both outlive the view's window.
struct ViewContext {
    ViewHost& host;
    SortMemory& memory;
};

/// A view is known by the function that loads its window. That function throws Error if it can't.
using View = std::unique_ptr<Form> (*)(const ViewContext&);

/// All that a view knows of the application.
class ViewHost {
public:
    virtual ~ViewHost() = default;

    /// The work database of the last import; views are only open while there is one.
    virtual db::Database& database() = 0;
    virtual std::filesystem::path chemin_log() const = 0;
    virtual std::filesystem::path programFolder() const = 0;
    /// Throws Error if that is the imported file or its work database, which nothing may replace.
    virtual void refuseIfInUse(const std::filesystem::path& file) const = 0;
    /// The line printed under a page's heading.
    virtual std::string statusLine() const = 0;

    virtual void showMainWindow() = 0;
    /// Loads the view unless it is open, and brings it forward.
    virtual void showView(View view) = 0;
};

} // namespace torvane
