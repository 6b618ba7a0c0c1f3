#pragma once

#include "platform/db/statement.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

enum class Comparison {
    Text,    ///< in the general sort order
    Generic, ///< empty cells, then numbers by their value, then texts
};

enum class Direction { Ascending, Descending };

/// All the rows of a query, as texts, in an order that can be changed. Null reads as the empty text.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(db::Statement query);

    int rowCount() const { return static_cast<int>(order_.size()); }
    int columnCount() const { return static_cast<int>(headers_.size()); }
    const std::string& header(int column) const { return headers_[column]; }
    std::string_view cell(int row, int column) const { return storedCell(order_[row], column); }

    /// Sorts on the first key column, then on the next. Rows that are equal on every key keep their order.
    void sort(std::span<const int> keyColumns, Comparison comparison, Direction direction);

private:
    std::string_view storedCell(std::size_t row, int column) const;
    std::vector<int> ranks(int column, Comparison comparison, Direction direction) const;

    std::vector<std::string> headers_;
    std::string texts_;                  ///< all cells end to end, row by row
    std::vector<std::size_t> bounds_{0}; ///< where each cell begins in texts_, and where the last one ends
    std::vector<int> order_;             ///< the stored row shown at each position
};

} // namespace torvane
