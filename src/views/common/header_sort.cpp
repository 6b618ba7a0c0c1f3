/*
 * Connects the header signal of a grid to one of two ways of sorting, picked by the type held in
 * the HeaderSort. The direction lives in the SortMemory of the context, which each sort reads and
 * then updates for the next.
 */
#include "views/common/header_sort.h"

#include "platform/desktop/qt_text.h"

#include <algorithm>

namespace torvane {
namespace {

void sortOn(int column, Grid& grid, const ToggleSort& sort, const ViewContext& context)
{
    const bool descends = context.memory.senstri;
    context.memory.senstri = !descends;
    const bool isGeneric = std::ranges::count(sort.genericHeaders, grid.rows().header(column)) > 0;
    grid.sortFrom(column, isGeneric ? Comparison::Generic : Comparison::Text,
                  descends ? Direction::Descending : Direction::Ascending);
}

void sortOn(int column, Grid& grid, const ArrowSort& sort, const ViewContext& context)
{
    SortMemory& memory = context.memory;
    // Column 3 chosen anew ascends and sets trimonte to false; chosen again it descends and sets
    // it to true; a third time it ascends.
    const bool ascends = column != memory.colprec || memory.trimonte;
    memory.colprec = column;
    memory.trimonte = !ascends;

    // Read through QImage, which keeps no cache. A missing file gives no picture, and the sort goes on.
    const QImage arrow(pathText(context.host.programFolder() / (ascends ? "haut.bmp" : "bas.bmp")));
    // The arrow marks the touched column, even when dateKeyColumn does the sorting.
    grid.setHeaderPicture(column, QPixmap::fromImage(arrow));
    grid.sortFrom(column == sort.dateColumn ? sort.dateKeyColumn : column, Comparison::Text,
                  ascends ? Direction::Ascending : Direction::Descending);
}

} // namespace

void connectHeaderSort(Grid& grid, const HeaderSort& sort, const ViewContext& context)
{
    if (std::holds_alternative<ArrowSort>(sort))
        grid.reserveHeaderPictures();
    // `sort` and `context` are copied, as the handler runs long after this call; the connection
    // ends with the grid.
    QObject::connect(&grid, &Grid::headerTouched, &grid, [&grid, sort, context](Gesture gesture, int column) {
        if (gesture == gestureOf(sort))
            std::visit([&](const auto& kind) { sortOn(column, grid, kind, context); }, sort);
    });
}

Gesture gestureOf(const HeaderSort& sort)
{
    return std::visit([](const auto& kind) { return kind.gesture; }, sort);
}

} // namespace torvane
