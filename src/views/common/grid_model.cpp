/*
 * Serves a RowSet to Qt's views, converting text only in data() and headerData(). New rows go in
 * as a model reset, while a sort rearranges them in place and is announced as changed data.
 */
#include "views/common/grid_model.h"

#include "platform/desktop/qt_text.h"

namespace torvane {

void GridModel::setRows(RowSet rows)
{
    // The views drop what they know of the old rows here and ask for the new counts after
    // endResetModel().
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void GridModel::sortRows(std::span<const int> keyColumns, Comparison comparison, Direction direction)
{
    rows_.sort(keyColumns, comparison, direction);
    // Announced as new contents: for a change of layout, the views would walk all their rows.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void GridModel::setHeaderPicture(int column, const QPixmap& picture)
{
    pictureColumn_ = column;
    picture_ = picture;
    // All headers are announced, because the one that loses its picture must be repainted too.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : rows_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return qstring(rows_.cell(index.row(), index.column()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return qstring(rows_.header(section));
    // Headers without the picture get an empty value, which Header reads as a null pixmap.
    if (role == Qt::DecorationRole && section == pictureColumn_ && !picture_.isNull())
        return picture_;
    return {};
}

} // namespace torvane
