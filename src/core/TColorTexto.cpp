#include "core/TColorTexto.h"

#include "core/Rtl_Format.h"

#include <array>

namespace {

struct TColorName {
    TColor Color;
    const char *Name;
};

constexpr TColor SystemColor(quint32 pIndex)
{
    return static_cast<TColor>(0xFF000000u | pIndex);
}

// The identifier names of the classic toolkit, in its order: the first name of a value is
// the one written.
const std::array<TColorName, 52> &ColorNames()
{
    static const std::array<TColorName, 52> names { {
        { 0x000000, "clBlack" },
        { 0x000080, "clMaroon" },
        { 0x008000, "clGreen" },
        { 0x008080, "clOlive" },
        { 0x800000, "clNavy" },
        { 0x800080, "clPurple" },
        { 0x808000, "clTeal" },
        { 0x808080, "clGray" },
        { 0xC0C0C0, "clSilver" },
        { 0x0000FF, "clRed" },
        { 0x00FF00, "clLime" },
        { 0x00FFFF, "clYellow" },
        { 0xFF0000, "clBlue" },
        { 0xFF00FF, "clFuchsia" },
        { 0xFFFF00, "clAqua" },
        { 0xFFFFFF, "clWhite" },
        { 0xC0DCC0, "clMoneyGreen" },
        { 0xF0CAA6, "clSkyBlue" },
        { 0xF0FBFF, "clCream" },
        { 0xA4A0A0, "clMedGray" },
        { SystemColor(30), "clMenuBar" },
        { SystemColor(29), "clMenuHighlight" },
        { SystemColor(28), "clGradientInactiveCaption" },
        { SystemColor(27), "clGradientActiveCaption" },
        { SystemColor(26), "clHotLight" },
        { SystemColor(24), "clInfoBk" },
        { SystemColor(23), "clInfoText" },
        { SystemColor(22), "cl3DLight" },
        { SystemColor(21), "cl3DDkShadow" },
        { SystemColor(20), "clBtnHighlight" },
        { SystemColor(19), "clInactiveCaptionText" },
        { SystemColor(18), "clBtnText" },
        { SystemColor(17), "clGrayText" },
        { SystemColor(16), "clBtnShadow" },
        { SystemColor(15), "clBtnFace" },
        { SystemColor(14), "clHighlightText" },
        { SystemColor(13), "clHighlight" },
        { SystemColor(12), "clAppWorkSpace" },
        { SystemColor(11), "clInactiveBorder" },
        { SystemColor(10), "clActiveBorder" },
        { SystemColor(9), "clCaptionText" },
        { SystemColor(8), "clWindowText" },
        { SystemColor(7), "clMenuText" },
        { SystemColor(6), "clWindowFrame" },
        { SystemColor(5), "clWindow" },
        { SystemColor(4), "clMenu" },
        { SystemColor(3), "clInactiveCaption" },
        { SystemColor(2), "clActiveCaption" },
        { SystemColor(1), "clBackground" },
        { SystemColor(0), "clScrollBar" },
        { 0x1FFFFFFF, "clNone" },
        { 0x20000000, "clDefault" },
    } };
    return names;
}

} // namespace

QString ColorToString(TColor pColor)
{
    for (const TColorName &name : ColorNames())
        if (name.Color == pColor)
            return QString::fromLatin1(name.Name);
    return QLatin1Char('$') + Rtl::IntToHex(static_cast<quint32>(pColor), 8);
}

TColor StringToColor(const QString &pText)
{
    for (const TColorName &name : ColorNames())
        if (pText.compare(QLatin1String(name.Name), Qt::CaseInsensitive) == 0)
            return name.Color;
    return Rtl::StrToInt(pText);
}
