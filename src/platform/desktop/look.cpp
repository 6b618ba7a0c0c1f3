/*
 * Sets up the look shared by all the program's windows. install() puts in place the style, the
 * palette, the font, the icon theme and the French texts, using the helpers above it. Style draws
 * push button faces itself and leaves other controls to Fusion. font() and setColour() serve
 * controls that differ from these defaults.
 */
#include "platform/desktop/look.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QWidget>

namespace torvane::look {
namespace {

constexpr QColor accent{48, 112, 192};

/// Fusion, but for the buttons: their colour tells whether there is data behind them, and Fusion's gradient
/// washes it out. A flat button keeps its outline and only loses its relief.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The cast gives null when the option isn't a button's, and the drawing then goes to
        // Fusion.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == CE_PushButtonBevel && button)
            drawButton(*button, *painter);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_Table_GridLineColor ? static_cast<int>(grey.rgba())
                                              : QProxyStyle::styleHint(hint, option, widget, result);
    }

private:
    static void drawButton(const QStyleOptionButton& button, QPainter& painter)
    {
        const bool isEnabled = button.state.testFlag(State_Enabled);
        const bool isDown = button.state.testFlag(State_Sunken);
        const bool isHovered = isEnabled && button.state.testFlag(State_MouseOver);
        const QColor colour = button.palette.button().color();
        // Pressed wins over hovered. The factors are percentages, so 112 darkens a little and 106
        // lightens less still.
        const QColor face = isDown ? colour.darker(112) : isHovered ? colour.lighter(106) : colour;
        // Half a pixel inwards puts the one-pixel pen on pixel centres, which keeps the straight
        // edges sharp under antialiasing.
        const QRectF outline = QRectF(button.rect).adjusted(0.5, 0.5, -0.5, -0.5);

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(button.state.testFlag(State_HasFocus) ? accent : colour.darker(isEnabled ? 165 : 125));
        painter.setBrush(face);
        painter.drawRoundedRect(outline, 2, 2);
        // The relief is a light line at the top and left and a dark one at the bottom and right.
        // Pressed, disabled and flat buttons go without it.
        if (isEnabled && !isDown && !button.features.testFlag(QStyleOptionButton::Flat)) {
            const QRectF inner = outline.adjusted(1, 1, -1, -1);
            painter.setPen(face.lighter(125));
            painter.drawLines(
                {QLineF(inner.topLeft(), inner.topRight()), {inner.topLeft(), inner.bottomLeft()}});
            painter.setPen(face.darker(120));
            painter.drawLines(
                {QLineF(inner.bottomLeft(), inner.bottomRight()), {inner.topRight(), inner.bottomRight()}});
        }
        painter.restore();
    }
};

QPalette lightPalette()
{
    QPalette palette(Qt::black, systemFace, Qt::white, QColor(160, 160, 160), grey, Qt::black, Qt::white,
                     Qt::white, systemFace);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::darkGray);
    // The constructor gave these roles the same colour in every state, so the disabled greys must
    // be set after it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Qt::darkGray);
    return palette;
}

} // namespace

QFont font(double points, QFont::Weight weight, const QString& family)
{
    // The ordinary 8.5 points make 12.75, rounded to 13 pixels; the title's 10.87 make 16.305,
    // rounded to 16.
    constexpr double pixelsPerPoint = 1.5;
    QFont result;
    result.setFamilies({family, "Liberation Sans"});
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(qRound(points * pixelsPerPoint));
    result.setWeight(weight);
    return result;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Works on a copy of the widget's palette, so that its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void install(QApplication& application)
{
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(font(ordinaryPoints));
    // The icons of a dark desktop would vanish on our light dialogs. Without a theme, Qt draws its own.
    QIcon::setThemeName("none");
    QIcon::setFallbackThemeName("none");

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Owned by the application, because an installed translator must outlive its use. If the
    // French file can't be loaded, Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace torvane::look
