#pragma once

#include "views/common/header_sort.h"
#include "views/common/report.h"

namespace torvane {

inline constexpr const char* aide_tri = "clic gauche sur en tête change le sens de tri";
inline constexpr const char* aide_glisser = "clic droit sur en tête pour Glisser/Déplacer une colonne";

enum class TitleLook { Bold, Plain, Verdana, YellowOnBlue };

/// Where the usual controls stand. A view has those that it gives a place.
struct ViewLayout {
    struct {
        const char* name;
        Place place;
        TitleLook look = TitleLook::Bold;
    } title;
    struct {
        Place place;
        bool followsWindow = true; ///< in width
        const char* name = "flex";
    } grid;
    std::optional<Place> TextNote; ///< the whole text of the cell last chosen
    std::optional<Place> Label2;   ///< how to sort
    std::optional<Place> Label1;   ///< how to drag a column, in the views that allow it
    std::optional<Place> Text7;    ///< the path of the page last saved
    std::optional<Place> ProgressBar1;
    std::optional<ButtonDefinition> save;
    std::optional<Place> Comenu;
    Place CmdFermer;
};

/// A work table that a view makes anew each time it loads.
struct RebuiltTable {
    std::string_view name;
    std::vector<std::string_view> statements;
};

/// All that sets one view apart from the others, short of behaviour of its own.
struct ViewDefinition {
    FormDefinition form;
    std::optional<RebuiltTable> rebuilt;
    std::string query;                     ///< empty if the view fills its grid itself
    std::vector<int> widths;               ///< in twips; 0 hides a column
    std::optional<Comparison> initialSort; ///< ascending, from the first column; else the query's order
    std::optional<HeaderSort> sort;
    bool allowsColumnDrag = false;
    bool focusesCloseButton = false; ///< on each activation
    CountText title;                 ///< of the report's count; empty if the view writes its title itself
    Report report;
    ViewLayout layout;
};

/// The window of a view: a grid filled once from a query, its title, and the way to save it as a page.
/// The constructor loads it, and throws Error if it can't.
class ReportView : public Form {
public:
    ReportView(const ViewContext& context, const ViewDefinition& definition);

    /// Adds a button that opens another view.
    void addViewButton(const ButtonDefinition& button, View view);

protected:
    ViewHost& host() const { return host_; }
    Grid& grid() const { return *flex_; }
    void setTitle(const std::string& text);
    void addHint(const char* name, const Place& place, const char* text);

    /// Calls `action` when a data cell gets that gesture. If it throws, the user gets the error message.
    void onCell(Gesture gesture, std::function<void(int row, int column)> action);

    /// The whole export: the empty test, the save dialog, the page, and its path shown. Throws Error.
    void save(const Report& report, QProgressBar* progressBar);

    void activated() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addTitle(const ViewLayout& layout);
    void addFooter(const ViewDefinition& definition);
    std::int64_t count(const Report& report) const;
    std::optional<std::filesystem::path> DoSaveAs(const std::string& fileName);
    void ecrithtml(const std::filesystem::path& file, const Report& report, std::int64_t total,
                   QProgressBar* progressBar);

    ViewHost& host_;
    bool gridFollowsWindow_;
    bool isSaving_ = false;
    Grid* flex_;
    QLineEdit* title_ = nullptr;
    QLineEdit* savedPath_ = nullptr;
    QWidget* focusedOnActivation_ = nullptr;
};

} // namespace torvane
