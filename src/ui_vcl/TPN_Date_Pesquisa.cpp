// The default search period of the date helpers, which needs the edits and the configuration.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TPN_Date.h"
#include "widgets/TPNControles.h"

#include <QDate>

namespace {

// Marks a date edit for the calendar link with its parameters button and period icon.
constexpr int kTagDataPesquisa = -998;

int DiasDoPeriodo(TDataPadrao pPeriodo)
{
    switch (pPeriodo) {
    case TDataPadrao::TSessenta:
        return 60;
    case TDataPadrao::TTrintaDias:
        return 30;
    case TDataPadrao::TCentOitenta:
        return 180;
    default:
        return -1;
    }
}

QString Texto(const QDate &pData)
{
    return pData.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void TPN_Date::GetPesquisaPadrao(TPNMaskEdit *pDataInicial, TPNMaskEdit *pDataFinal)
{
    for (TPNMaskEdit *edit : { pDataInicial, pDataFinal }) {
        edit->SetTag(kTagDataPesquisa);
        edit->clear();
    }
    const TDataPadrao periodo = GSysCfg().Geral.CfgDefault().PesquisaDataPadrao;
    if (periodo == TDataPadrao::TEmBranco)
        return;
    const QDate hoje = QDate::currentDate();
    if (const int dias = DiasDoPeriodo(periodo); dias >= 0)
        pDataInicial->setText(Texto(hoje.addDays(-dias)));
    pDataFinal->setText(Texto(hoje));
}
