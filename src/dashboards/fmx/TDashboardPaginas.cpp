#include "dashboards/fmx/TDashboardPaginas.h"

#include "dashboards/fmx/TFrm_DashPontoFMX.h"
#include "dashboards/fmx/TFrm_DashVersaoFMX.h"
#include "dashboards/fmx/iFrm_DashAtividadeEncerradaFMX.h"
#include "dashboards/fmx/iFrm_DashAtividadePendenteFMX.h"
#include "dashboards/fmx/iFrm_DashAtividadesEquipeFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosCorrigidosFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosFMX.h"
#include "dashboards/fmx/iFrm_DashInfoTarefasFMX.h"
#include "dashboards/fmx/iFrm_DashPercTesteContestadoFMX.h"
#include "dashboards/fmx/iFrm_DashQtdTesteFMX.h"
#include "dashboards/fmx/iFrm_DashRequisicoesFMX.h"
#include "dashboards/fmx/iFrm_DashTarefaDigitadaTipoFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasAnaliseFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasDigitadasFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasTesteFMX.h"
#include "dashboards/fmx/iFrm_DashTesteAnaliseFMX.h"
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
    Cartao<TFrm_DashTarefasDigitadasFMX>(lista, pPai, u"Frm_DashTarefasDigitadasFMX"_s);
    Cartao<TFrm_DashErrosDigitadosFMX>(lista, pPai, u"Frm_DashErrosDigitadosFMX"_s);
    Cartao<TFrm_DashTestesAbertosFMX>(lista, pPai, u"Frm_DashTestesAbertosFMX"_s);
    Cartao<TFrm_DashTarefasAnaliseFMX>(lista, pPai, u"Frm_DashTarefasAnaliseFMX"_s);
    Cartao<TFrm_DashErrosDigitadosCorrigidosFMX>(lista, pPai, u"Frm_DashErrosDigitadosCorrigidosFMX"_s);
    Cartao<TFrm_DashTesteRetrabalhoFMX>(lista, pPai, u"Frm_DashTesteRetrabalhoFMX"_s);
    Cartao<TFrm_DashInfoVersoesFMX>(lista, pPai, u"Frm_DashInfoVersoesTesteFMX"_s);
    return lista;
}

std::vector<TFrm_ItemDashboardFMX *> TDashboardPaginas::CriarProgramacao(QWidget *pPai)
{
    std::vector<TFrm_ItemDashboardFMX *> lista;
    Cartao<TFrm_DashMinhasBatidasFMX>(lista, pPai, u"Frm_DashMinhasBatidasProgFMX"_s);
    Cartao<TFrm_DashBancoHorasFMX>(lista, pPai, u"Frm_DashBancoHorasProgFMX"_s);
    Cartao<TFrm_DashTarefasFMX>(lista, pPai, u"Frm_DashTarefasFMX"_s);
    Cartao<TFrm_DashPontosVersaoFMX>(lista, pPai, u"Frm_DashPontosVersaoGeralFMX"_s);
    Cartao<TFrm_DashFalhasVersaoFMX>(lista, pPai, u"Frm_DashFalhasVersaoGeralFMX"_s);
    Cartao<TFrm_DashPontosVersaoFMX>(lista, pPai, u"Frm_DashMeusPontosVersaoFMX"_s)->SetFiltrarUsuario(true);
    Cartao<TFrm_DashFalhasVersaoFMX>(lista, pPai, u"Frm_DashMinhasFalhasVersaoFMX"_s)
        ->SetFiltrarUsuario(true);
    Cartao<TFrm_DashInfoTarefasFMX>(lista, pPai, u"Frm_DashInfoTarefasFMX"_s);
    Cartao<TFrm_DashInfoVersoesFMX>(lista, pPai, u"Frm_DashInfoVersoesProgFMX"_s);
    Cartao<TFrm_DashRequisicoesFMX>(lista, pPai, u"Frm_DashRequisicoesFMX"_s);
    return lista;
}

std::vector<TFrm_ItemDashboardFMX *> TDashboardPaginas::CriarGerenciamentoTeste(QWidget *pPai)
{
    std::vector<TFrm_ItemDashboardFMX *> lista;
    Cartao<TFrm_DashAtividadesEquipeFMX>(lista, pPai, u"Frm_DashAtividadesEquipeFMX"_s);
    Cartao<TFrm_DashAtividadePendenteFMX>(lista, pPai, u"Frm_DashAtividadePendenteFMX"_s);
    Cartao<TFrm_DashAtividadeEncerradaFMX>(lista, pPai, u"Frm_DashAtividadeEncerradaFMX"_s);
    Cartao<TFrm_DashTarefaDigitadaTipoFMX>(lista, pPai, u"Frm_DashTarefaDigitadaTipoFMX"_s);
    Cartao<TFrm_DashTesteAnaliseFMX>(lista, pPai, u"Frm_DashTesteAnaliseFMX"_s);
    return lista;
}
