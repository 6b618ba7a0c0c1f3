#pragma once

#include <QRect>

/// Windows are laid out in twips, and one scale turns them into Qt's device-independent pixels.
namespace torvane {

inline constexpr int twipsPerPixel = 12;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

/// A rectangle of a window's client area, in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    /// The edges are rounded, not the sizes, so that controls that touch in twips don't overlap in pixels.
    constexpr QRect rect() const
    {
        return {QPoint(pixels(left), pixels(top)),
                QPoint(pixels(left + width) - 1, pixels(top + height) - 1)};
    }
};

} // namespace torvane
