#include "core/TColorTypes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace {

struct TSystemColor {
    std::optional<QPalette::ColorRole> Role;
    QPalette::ColorGroup Group;
    TColor Fallback; // the classic default, for processes without a GUI
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// Indexed by the system colour number of the original toolkit.
const std::array<TSystemColor, 31> &SystemColors()
{
    static const std::array<TSystemColor, 31> colors { {
        { QPalette::Button, Active, 0xC8C8C8 }, // scroll bar
        { std::nullopt, Active, 0x000000 }, // desktop
        { QPalette::Highlight, Active, 0xD1B499 }, // active caption
        { QPalette::Highlight, Inactive, 0xDBCDBF }, // inactive caption
        { QPalette::Window, Active, 0xF0F0F0 }, // menu
        { QPalette::Base, Active, 0xFFFFFF }, // window
        { QPalette::Shadow, Active, 0x646464 }, // window frame
        { QPalette::WindowText, Active, 0x000000 }, // menu text
        { QPalette::Text, Active, 0x000000 }, // window text
        { QPalette::HighlightedText, Active, 0x000000 }, // caption text
        { QPalette::Mid, Active, 0xB4B4B4 }, // active border
        { QPalette::Mid, Inactive, 0xFCF7F4 }, // inactive border
        { QPalette::Dark, Active, 0xABABAB }, // application work space
        { QPalette::Highlight, Active, 0xD77800 }, // highlight
        { QPalette::HighlightedText, Active, 0xFFFFFF }, // highlight text
        { QPalette::Button, Active, 0xF0F0F0 }, // button face
        { QPalette::Mid, Active, 0xA0A0A0 }, // button shadow
        { QPalette::Text, Disabled, 0x6D6D6D }, // grey text
        { QPalette::ButtonText, Active, 0x000000 }, // button text
        { QPalette::WindowText, Inactive, 0x000000 }, // inactive caption text
        { QPalette::Light, Active, 0xFFFFFF }, // button highlight
        { QPalette::Dark, Active, 0x696969 }, // 3D dark shadow
        { QPalette::Midlight, Active, 0xE3E3E3 }, // 3D light
        { QPalette::ToolTipText, Active, 0x000000 }, // info text
        { QPalette::ToolTipBase, Active, 0xE1FFFF }, // info background
        { std::nullopt, Active, 0x000000 }, // unused
        { QPalette::Link, Active, 0xCC6600 }, // hot light
        { QPalette::Highlight, Active, 0xEAD1B9 }, // gradient active caption
        { QPalette::Highlight, Inactive, 0xF2E4D7 }, // gradient inactive caption
        { QPalette::Highlight, Active, 0xFF9933 }, // menu highlight
        { QPalette::Window, Active, 0xF0F0F0 }, // menu bar
    } };
    return colors;
}

TColor FromQColor(const QColor &pColor)
{
    return static_cast<TColor>(pColor.red() | (pColor.green() << 8) | (pColor.blue() << 16));
}

} // namespace

TColor ColorToRGB(TColor pColor)
{
    if (pColor >= 0)
        return pColor;
    const quint32 index = static_cast<quint32>(pColor) & 0xFFu;
    if (index >= SystemColors().size())
        return 0; // an unknown system colour reads as black, as on the original platform
    const TSystemColor &color = SystemColors()[index];
    if (!color.Role || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return color.Fallback;
    return FromQColor(QGuiApplication::palette().color(color.Group, *color.Role));
}

QColor ColorToQColor(TColor pColor)
{
    const TColor rgb = ColorToRGB(pColor);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
