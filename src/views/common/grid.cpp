/*
 * Turns raw mouse events on the cells and the header into the two signals that views listen to,
 * and lets the right button move columns. Event filters on both viewports see each press and
 * release before Qt handles it; spotAt() finds what lies there, and press() or release() decides
 * what to announce. Between the two, leftPress_ remembers where the left button went down, and an
 * engaged dragPointer_ means that a column is being dragged. Qt's logical index is the place of a
 * column in the query, its visual index the place on screen.
 */
#include "views/common/grid.h"

#include "platform/desktop/look.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <qdrawutil.h>

namespace torvane {
namespace {

constexpr int lineHeight = 20;
constexpr int textMargin = 3;
constexpr int pictureRoom = 12;

/// Inset grey cells, with the picture at the right edge, where no style would put it.
class Header : public QHeaderView {
public:
    explicit Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) { setFixedHeight(lineHeight + 2); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override
    {
        const QBrush face(look::grey);
        qDrawShadePanel(painter, rect, QPalette(look::grey), false, 1, &face);

        QRect content = rect.adjusted(textMargin, 0, -textMargin, 0);
        const auto picture = model()->headerData(column, orientation(), Qt::DecorationRole).value<QPixmap>();
        if (!picture.isNull()) {
            style()->drawItemPixmap(painter, content, Qt::AlignRight | Qt::AlignVCenter, picture);
            // The title must end before the picture. fill() adds the same room to the width when
            // pictures are reserved.
            content.setRight(content.right() - pictureRoom);
        }
        painter->setPen(Qt::black);
        painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(column, orientation()).toString());
    }
};

/// A cell shows one line, and no more of a long note than the widest column could.
class OneLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        constexpr int longestShown = 500;
        // Cut first, so that the replacements never run over the whole of a long note.
        return value.toString().left(longestShown).replace("\r\n", " ").replace('\t', ' ');
    }
};

/// A sheet of text.
QCursor dragIcon()
{
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 2, 19, 27);
    for (int y = 7; y <= 24; y += 3)
        painter.drawLine(9, y, 22, y);
    // Painting has to end before the cursor copies the pixmap.
    painter.end();
    return QCursor(icon);
}

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent)
{
    // Must come before the filters are installed below, or one would sit on the header that this
    // call replaces.
    setHorizontalHeader(new Header(this));
    setItemDelegate(new OneLineDelegate(this));
    setModel(&model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameStyle(WinPanel | Sunken);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);

    look::setColour(this, QPalette::Base, look::infoBackground);
    look::setColour(this, QPalette::Highlight, look::lightGrey);
    look::setColour(this, QPalette::HighlightedText, Qt::black);
    look::setColour(horizontalHeader(), QPalette::Window, look::infoBackground);

    viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
}

// `widths` needs an entry for each column of the query, as it is indexed unchecked. The rows go in
// first because the columns whose widths are set exist only then.
void Grid::fill(db::Statement query, std::span<const int> widths)
{
    model_.setRows(RowSet(std::move(query)));
    for (int column = 0; column < rows().columnCount(); ++column) {
        // A title 40 pixels wide needs 40 + 2 * 3 + 1 = 47, or 59 with room for a picture.
        const int headerWidth = fontMetrics().horizontalAdvance(qstring(rows().header(column))) +
                                2 * textMargin + 1 + (hasHeaderPictures_ ? pictureRoom : 0);
        setColumnWidth(column, std::max(pixels(widths[column]), headerWidth));
        setColumnHidden(column, widths[column] == 0);
    }
}

std::vector<int> Grid::shownColumns() const
{
    std::vector<int> columns;
    for (int position = 0; position < rows().columnCount(); ++position) {
        // If column 2 was dragged to the front of three, the positions 0, 1, 2 give the columns 2,
        // 0, 1.
        if (const int column = horizontalHeader()->logicalIndex(position); !isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

void Grid::sortFrom(int column, Comparison comparison, Direction direction)
{
    std::vector<int> keys;
    // With the columns standing as 2, 0, 1, a sort on 0 has the keys 0 and 1; dragging a column
    // thus changes later sorts.
    for (int position = horizontalHeader()->visualIndex(column); position < rows().columnCount(); ++position)
        keys.push_back(horizontalHeader()->logicalIndex(position));
    // The model reports a sort only as changed data, so a selection would stay on its row numbers
    // and mark other records.
    selectionModel()->clear();
    model_.sortRows(keys, comparison, direction);
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // Qt reports the second of two quick presses as a double click.
    const bool isPress =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool isWatched = watched == viewport() || watched == horizontalHeader()->viewport();
    if (isWatched && (isPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the widget that was pressed, even if the pointer has left it. In
        // the grid's own coordinates, a press in the header and a release over the cells can be
        // compared.
        const Spot spot = spotAt(static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint()));
        if (isPress)
            press(mouse->button(), spot);
        else
            release(mouse->button(), spot);
    }
    // The release that would end a drag may then never come.
    if (event->type() == QEvent::WindowDeactivate)
        dragPointer_.reset();
    // Passed on in every case, so that selecting rows and widening columns still work.
    return QTableView::eventFilter(watched, event);
}

// The keys bring their cell into view, but a click must not shift the columns under the pointer.
void Grid::mousePressEvent(QMouseEvent* event)
{
    setAutoScroll(false);
    QTableView::mousePressEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    setAutoScroll(true);
    QTableView::keyPressEvent(event);
}

Grid::Spot Grid::spotAt(QPoint position) const
{
    const bool isHeader = horizontalHeader()->geometry().contains(position);
    if (!isHeader && !viewport()->geometry().contains(position))
        return {};
    // The header scrolls along with the cells, so an x in the viewport finds the column for both.
    const QPoint inViewport = viewport()->mapFrom(this, position);
    const int x = inViewport.x();
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin);
    // With a grip of 4 and a border at 100, x from 96 to 103 is an edge. The limit of 0 keeps the
    // left side of the grid from counting as one; beyond the last column columnAt() gives -1, so
    // its right border does count.
    return {.isInside = true,
            .isHeader = isHeader,
            .isColumnEdge = isHeader && columnAt(std::max(x - grip, 0)) != columnAt(x + grip),
            .row = isHeader ? -1 : rowAt(inViewport.y()),
            .column = columnAt(x)};
}

void Grid::press(Qt::MouseButton button, const Spot& spot)
{
    if (button == Qt::LeftButton) {
        // Stored even for an edge, since release() must know that the press began a change of
        // width and stay silent.
        leftPress_ = spot;
        // There the press takes hold of the edge, to widen the column.
        if (spot.isColumnEdge)
            return;
        announce(Gesture::LeftPress, spot);
    } else if (button == Qt::RightButton) {
        dragPointer_.reset();
        draggedColumn_ = spot.column;
        if (allowsColumnDrag_ && spot.isHeader && spot.column >= 0)
            dragPointer_.emplace(dragIcon());
    }
    // Follows LeftPress when the left button is used, and comes alone for any other button.
    announce(Gesture::AnyPress, spot);
}

void Grid::release(Qt::MouseButton button, const Spot& spot)
{
    if (button == Qt::LeftButton && !leftPress_.isColumnEdge) {
        announce(Gesture::LeftRelease, spot);
        // Only header against cells is compared: the click belongs to the cell of the release,
        // even if the press was in another.
        if (leftPress_.isHeader == spot.isHeader)
            announce(Gesture::LeftClick, spot);
    } else if (button == Qt::RightButton && dragPointer_) {
        dragPointer_.reset();
        if (!spot.isInside)
            return;
        QHeaderView& header = *horizontalHeader();
        // moveSection() wants places on screen, so both columns are translated. A drop to the
        // right of the last column moves the dragged one to the end.
        header.moveSection(header.visualIndex(draggedColumn_),
                           spot.column >= 0 ? header.visualIndex(spot.column) : header.count() - 1);
    }
}

// Where there is no column, or no row below the header, nothing is emitted, so receivers get only
// valid numbers.
void Grid::announce(Gesture gesture, const Spot& spot)
{
    if (spot.column >= 0 && spot.isHeader)
        emit headerTouched(gesture, spot.column);
    else if (spot.column >= 0 && spot.row >= 0)
        emit cellTouched(gesture, spot.row, spot.column);
}

} // namespace torvane
