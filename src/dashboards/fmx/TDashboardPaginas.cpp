#include "dashboards/fmx/TDashboardPaginas.h"

#include "dashboards/fmx/TFrm_DashPontoFMX.h"
#include "dashboards/fmx/TFrm_DashVersaoFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosCorrigidosFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosFMX.h"
#include "dashboards/fmx/iFrm_DashPercTesteContestadoFMX.h"
#include "dashboards/fmx/iFrm_DashQtdTesteFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasAnaliseFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasDigitadasFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasTesteFMX.h"
#include "dashboards/fmx/iFrm_DashTesteRetrabalhoFMX.h"
#include "dashboards/fmx/iFrm_DashTestesAbertosFMX.h"

using namespace Qt::StringLiterals;

namespace {

template <class TCard>
TCard *Cartao(std::vector<TFrm_ItemDashboardFMX *> &pLista, QWidget *pPai, const QString &pNome)
{
    auto *card = new TCard(pPai);
    card->setObjectName(pNome);
    pLista.push_back(card);
    return card;
}

} // namespace

std::vector<TFrm_ItemDashboardFMX *> TDashboardPaginas::CriarTestes(QWidget *pPai)
{
    std::vector<TFrm_ItemDashboardFMX *> lista;
    Cartao<TFrm_DashMinhasBatidasFMX>(lista, pPai, u"Frm_DashMinhasBatidasTesteFMX"_s);
    Cartao<TFrm_DashBancoHorasFMX>(lista, pPai, u"Frm_DashBancoHorasTesteFMX"_s);
    Cartao<TFrm_DashQtdTesteFMX>(lista, pPai, u"Frm_DashQtdTesteUsuarioFMX"_s);
    Cartao<TFrm_DashQtdTesteFMX>(lista, pPai, u"Frm_DashMeusTestesFMX"_s)->SetFiltrarUsuario(true);
    Cartao<TFrm_DashTarefasTesteFMX>(lista, pPai, u"Frm_DashTarefasTesteFMX"_s);
    Cartao<TFrm_DashPercTesteContestadoFMX>(lista, pPai, u"Frm_DashPercTesteContestadoFMX"_s);
    Cartao<TFrm_DashTestesAbertosFMX>(lista, pPai, u"Frm_DashTestesAbertosFMX"_s);
    Cartao<TFrm_DashTarefasAnaliseFMX>(lista, pPai, u"Frm_DashTarefasAnaliseFMX"_s);
    Cartao<TFrm_DashTarefasDigitadasFMX>(lista, pPai, u"Frm_DashTarefasDigitadasFMX"_s);
    Cartao<TFrm_DashErrosDigitadosFMX>(lista, pPai, u"Frm_DashErrosDigitadosFMX"_s);
    Cartao<TFrm_DashErrosDigitadosCorrigidosFMX>(lista, pPai, u"Frm_DashErrosDigitadosCorrigidosFMX"_s);
    Cartao<TFrm_DashTesteRetrabalhoFMX>(lista, pPai, u"Frm_DashTesteRetrabalhoFMX"_s);
    Cartao<TFrm_DashInfoVersoesFMX>(lista, pPai, u"Frm_DashInfoVersoesTesteFMX"_s);
    return lista;
}
