#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace torvane {

/// Shows the hourglass, or another pointer, over all windows for as long as it lives.
class BusyPointer {
public:
    explicit BusyPointer(const QCursor& pointer = Qt::WaitCursor)
    {
        QGuiApplication::setOverrideCursor(pointer);
    }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }

    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace torvane
