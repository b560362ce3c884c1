#include "dashboards/fmx/iFrm_DashErrosDigitadosFMX.h"

#include "core/TPN_Geral.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed palette of soft tones, the first slices' colours.
const QList<QRgb> kPaleta { 0xFF6A8FD5, 0xFFE86A6A, 0xFFF2B84B, 0xFF7BC67B, 0xFF9B7BC6, 0xFF5BC4C4,
    0xFFC68A5B, 0xFF8C8C8C };

} // namespace

TFrm_DashErrosDigitadosFMX::TFrm_DashErrosDigitadosFMX(QWidget *AOwner)
    : TFrm_DashTiposDigitadosFMX(AOwner, kPaleta)
{
    Montar();
}

void TFrm_DashErrosDigitadosFMX::onSetup()
{
    FTipo = TDashboardItem::TDshbdIt_ErrosDigitados;
    FCorDestaque = TPN_Geral::ColorToAlphaColor(13740937);
    Lbl_Titulo->setText(u"Erros Digitados"_s);
}

QString TFrm_DashErrosDigitadosFMX::Juncoes() const
{
    return u" from TAREFA TR inner join CADASTRO on CADASTRO.ID = TR.FK_CADASTRO "
           "left join VERSAO on VERSAO.ID = TR.FK_VERSAO "
           "inner join SYS_USUARIO on SYS_USUARIO.ID = TR.FK_USUARIO "_s;
}
