#include "dashboards/fmx/iFrm_DashTarefasDigitadasFMX.h"

#include "core/TPN_Geral.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed palette of bright tones, the first slices' colours.
const QList<QRgb> kPaleta { 0xFF00A2E8, 0xFFFF7F27, 0xFF22B14C, 0xFFED1C24, 0xFFA349A4, 0xFFFFC90E,
    0xFF3F48CC, 0xFFB97A57 };

} // namespace

TFrm_DashTarefasDigitadasFMX::TFrm_DashTarefasDigitadasFMX(QWidget *AOwner)
    : TFrm_DashTiposDigitadosFMX(AOwner, kPaleta)
{
    Montar();
}

void TFrm_DashTarefasDigitadasFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_TarefasDigitadas;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(13740937);
    Lbl_Titulo->setText(u"Tarefas Digitadas"_s);
}
