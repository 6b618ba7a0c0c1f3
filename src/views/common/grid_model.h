#pragma once

#include "views/common/row_set.h"

#include <QAbstractTableModel>
#include <QPixmap>

namespace torvane {

/// Shows a RowSet, read-only. A cell becomes a QString only when it is asked for.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    const RowSet& rows() const { return rows_; }
    void setRows(RowSet rows);
    void sortRows(std::span<const int> keyColumns, Comparison comparison, Direction direction);

    /// Puts a picture into one header, and takes it from any other.
    void setHeaderPicture(int column, const QPixmap& picture);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RowSet rows_;
    int pictureColumn_ = -1;
    QPixmap picture_;
};

} // namespace torvane
