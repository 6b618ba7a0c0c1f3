#include "views/common/row_set.h"

#include "platform/text/general_order.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_map>

namespace torvane {
namespace {

/// One distinct text of a column, ready to be compared.
struct Value {
    enum class Kind { Empty, Number, Text };

    Value(std::string_view cell, Comparison comparison)
        : text(cell), kind(cell.empty() ? Kind::Empty : Kind::Text)
    {
        // The last digit keeps out "inf" and "nan", which from_chars would read.
        if (comparison == Comparison::Generic && !cell.empty() && text::isDigit(cell.back())) {
            const char* end = cell.data() + cell.size();
            const auto result = std::from_chars(cell.data(), end, number, std::chars_format::fixed);
            if (result.ec == std::errc() && result.ptr == end)
                kind = Kind::Number;
        }
    }

    bool operator<(const Value& other) const
    {
        if (kind != other.kind)
            return kind < other.kind;
        return kind == Kind::Number ? number < other.number : text::compare(text, other.text) < 0;
    }

    std::string_view text;
    Kind kind;
    double number = 0;
};

} // namespace

RowSet::RowSet(db::Statement query)
{
    for (int column = 0; column < query.columnCount(); ++column)
        headers_.push_back(query.columnName(column));
    while (query.next()) {
        order_.push_back(rowCount());
        for (int column = 0; column < columnCount(); ++column) {
            texts_ += query.text(column);
            bounds_.push_back(texts_.size());
        }
    }
}

std::string_view RowSet::storedCell(std::size_t row, int column) const
{
    const std::size_t index = row * headers_.size() + column;
    return std::string_view(texts_).substr(bounds_[index], bounds_[index + 1] - bounds_[index]);
}

// A column repeats few texts many times. So each distinct text is ranked once, and the rows are then dealt
// out by rank, from the last key to the first; dealing keeps the order that the later keys have made.
void RowSet::sort(std::span<const int> keyColumns, Comparison comparison, Direction direction)
{
    std::vector<int> dealt(order_.size());
    for (std::size_t key = keyColumns.size(); key-- > 0;) {
        const std::vector<int> rankOfRow = ranks(keyColumns[key], comparison, direction);
        std::vector<int> nextPosition(order_.size() + 1);
        for (const int rank : rankOfRow)
            ++nextPosition[rank + 1];
        std::partial_sum(nextPosition.begin(), nextPosition.end(), nextPosition.begin());
        for (const int row : order_)
            dealt[nextPosition[rankOfRow[row]]++] = row;
        order_.swap(dealt);
    }
}

/// The rank of each stored row in one column, below the number of rows. Equal cells share a rank.
std::vector<int> RowSet::ranks(int column, Comparison comparison, Direction direction) const
{
    std::vector<Value> values;
    std::vector<int> result(order_.size());
    std::unordered_map<std::string_view, int> indexOfText;
    for (std::size_t row = 0; row < result.size(); ++row) {
        const auto [entry, isNew] =
            indexOfText.try_emplace(storedCell(row, column), static_cast<int>(values.size()));
        if (isNew)
            values.emplace_back(entry->first, comparison);
        result[row] = entry->second;
    }

    const auto precedes = [&](int a, int b) {
        return direction == Direction::Ascending ? values[a] < values[b] : values[b] < values[a];
    };
    std::vector<int> sorted(values.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::stable_sort(sorted, precedes);

    std::vector<int> rankOfValue(values.size());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        rankOfValue[sorted[i]] = rankOfValue[sorted[i - 1]] + (precedes(sorted[i - 1], sorted[i]) ? 1 : 0);
    for (int& index : result)
        index = rankOfValue[index];
    return result;
}

} // namespace torvane
