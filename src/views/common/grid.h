#pragma once

#include "platform/desktop/busy_pointer.h"
#include "views/common/grid_model.h"

#include <QTableView>

#include <optional>

namespace torvane {

/// The mouse actions that views tell apart.
enum class Gesture { LeftPress, AnyPress, LeftRelease, LeftClick };

/// The table of a view. Columns are always named by their place in the query, wherever they were dragged.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent);

    /// `widths` are in twips, and 0 hides a column. A column is never narrower than its header.
    void fill(db::Statement query, std::span<const int> widths);

    const RowSet& rows() const { return model_.rows(); }
    /// The columns that are not hidden, from left to right.
    std::vector<int> shownColumns() const;

    /// Sorts on `column`, then on each column that stands to its right, hidden or not.
    void sortFrom(int column, Comparison comparison, Direction direction);

    /// Call before fill(): keeps room in each header for the picture.
    void reserveHeaderPictures() { hasHeaderPictures_ = true; }
    void setHeaderPicture(int column, const QPixmap& picture) { model_.setHeaderPicture(column, picture); }

    /// Lets the right button drag a header to another place.
    void allowColumnDrag() { allowsColumnDrag_ = true; }

signals:
    void headerTouched(torvane::Gesture gesture, int column);
    void cellTouched(torvane::Gesture gesture, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// What lies under the pointer; -1 where there is no row or column.
    struct Spot {
        bool isInside = false;
        bool isHeader = false;
        bool isColumnEdge = false;
        int row = -1;
        int column = -1;
    };

    Spot spotAt(QPoint position) const;
    void press(Qt::MouseButton button, const Spot& spot);
    void release(Qt::MouseButton button, const Spot& spot);
    void announce(Gesture gesture, const Spot& spot);

    GridModel model_;
    bool hasHeaderPictures_ = false;
    bool allowsColumnDrag_ = false;
    Spot leftPress_;
    int draggedColumn_ = -1;
    std::optional<BusyPointer> dragPointer_;
};

} // namespace torvane
