#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QApplication;
class QWidget;

namespace torvane::look {

inline constexpr QColor systemFace{240, 240, 240};
inline constexpr QColor lightGrey{224, 224, 224};
inline constexpr QColor grey{192, 192, 192};
inline constexpr QColor infoBackground{255, 255, 225};
inline constexpr QColor blue{0, 0, 255};
inline constexpr QColor yellow{255, 255, 0};

inline constexpr double ordinaryPoints = 8.5;
inline constexpr double titlePoints = 10.87;

/// Sized in pixels, like the controls, so that a text fits its control on every screen.
QFont font(double points, QFont::Weight weight = QFont::Normal, const QString& family = "Arial");

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

/// Gives the whole program its style, its font, its light colours whatever the desktop's theme, and French
/// for Qt's own texts.
void install(QApplication& application);

} // namespace torvane::look
