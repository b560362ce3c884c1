#include "support/onsite/TCns_AgendaSuporteExterno.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/onsite/TCad_AgendaSuporteExterno.h"
#include "support/setup/TFiltrosSuporte.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QPalette>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The shown columns first, in the grids' order.
const QString kSelect = uR"(select cast(SUP_EXTERNO.DATA_HORA_INI as time) HORA_INICIO,
  cast(SUP_EXTERNO.DATA_HORA_FIM as time) HORA_FIM, Cli.FANTASIA LKP_CLIENTE, Tec.FANTASIA LKP_CAD_SUPORTE,
  iif(Vei.ID is null, null, coalesce(Vei.PLACA, '') || ' / ' || coalesce(Vei.MODELO, '')) LKP_VEICULO,
  cast(substring(SUP_EXTERNO.OBSERVACAO from 1 for 300) as varchar(300)) OBSERVACAO,
  SUP_EXTERNO.STATUS SUP_EXTERNO_STATUS, SUP_EXTERNO.ID SUP_EXTERNO_ID,
  SUP_EXTERNO.FK_NEW_SUPORTE SUP_EXTERNO_FK_SUPORTE,
  SUP_EXTERNO.FK_ACOMPANHANTE_NEW_SUPORTE SUP_EXTERNO_FK_SUP_ACOMPANHANTE,
  SUP_EXTERNO.FK_CADASTRO_SUPORTE SUP_EXTERNO_FK_CAD_SUPORTE,
  SUP_EXTERNO.FK_CADASTRO_ACOMPANHANTE SUP_EXTERNO_FK_CAD_ACOMPANHANTE,
  SUP_EXTERNO.TIPO_PASSAGEIRO SUP_EXTERNO_TIPO_PASSAGEIRO, SUP_EXTERNO.CONFIRMACAO SUP_EXTERNO_CONFIRMACAO
from SUPORTE_EXTERNO SUP_EXTERNO
join CADASTRO Cli on Cli.ID = SUP_EXTERNO.FK_CLIENTE
join CADASTRO Tec on Tec.ID = SUP_EXTERNO.FK_CADASTRO_SUPORTE
left join CADASTRO_VEICULO Vei on Vei.ID = SUP_EXTERNO.FK_VEICULO)"_s;

bool Vazio(const QVariant &pValor)
{
    return !pValor.isValid() || pValor.isNull() || pValor.toInt() == 0;
}

int Inteiro(const QVariant &pValor)
{
    return !pValor.isValid() || pValor.isNull() ? -1 : pValor.toInt();
}

// One of the visit's tickets exists and is not finished yet.
bool TicketAberto(const QVariant &pTicket, TAbsDataBase &pBanco)
{
    if (Vazio(pTicket))
        return false;
    const Variant status = pBanco.GetLookup(Variant(pTicket.toInt()), u"ID"_s, u"NEW_SUPORTE"_s, u"STATUS"_s);
    return !status.IsNullOrEmpty() && status.AsInteger() != int(TNovoSuporteStatus::NvSupSt_Finalizado);
}

} // namespace

QString TCns_AgendaSuporteExterno::RetornaSQL()
{
    return TFiltrosSuporte::Montar(kSelect, RetornaFiltro(), u"HORA_INICIO"_s);
}

QString TCns_AgendaSuporteExterno::RetornaFiltro()
{
    QString filtro;
    if (Dia != 0)
        TPN_DataBase::FiltraData(
            filtro, u"cast(SUP_EXTERNO.DATA_HORA_INI as date)"_s, Rtl::DateOf(Dia), TNumericoFiltro::Igual);
    if (Id != 0)
        TPN_DataBase::FiltraNro(filtro, u"SUP_EXTERNO.ID"_s, Id, TNumericoFiltro::Igual, true);
    if (NorviaID != 0)
        TPN_DataBase::FiltraNro(filtro, u"SUP_EXTERNO.FK_NORVIA"_s, NorviaID, TNumericoFiltro::Igual, true);
    if (TecnicoID != 0)
        TPN_DataBase::Filtro(filtro,
            u"SUP_EXTERNO.FK_CADASTRO_SUPORTE = %1 or SUP_EXTERNO.FK_CADASTRO_ACOMPANHANTE = %1"_s.arg(
                TecnicoID),
            true);
    return filtro;
}

void TCns_AgendaSuporteExterno::LimpaFiltro()
{
    Dia = 0;
    NorviaID = 0;
    TecnicoID = 0;
    Id = 0;
}

void TCns_AgendaSuporteExterno::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const QString &nome : { u"HORA_INICIO"_s, u"HORA_FIM"_s })
        FQuery->FieldByName(nome).SetDisplayFormat(u"hh:mm"_s);
}

QString TCns_ConfirmaSuporteExterno::RetornaFiltro()
{
    QString filtro = TCns_AgendaSuporteExterno::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, u"SUP_EXTERNO.CONFIRMACAO = 0 and SUP_EXTERNO.STATUS = 0"_s, true);
    return filtro;
}

namespace TCorVisita {

QColor Confirmado()
{
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

QColor DaLinha(const TValorDaLinha &pValor, bool pComConfirmado, TAbsDataBase &pBanco)
{
    const int status = Inteiro(pValor(u"SUP_EXTERNO_STATUS"_s));
    const QVariant ticket = pValor(u"SUP_EXTERNO_FK_SUPORTE"_s);
    const QVariant ticketAcompanhante = pValor(u"SUP_EXTERNO_FK_SUP_ACOMPANHANTE"_s);
    const bool doisTecnicos = !Vazio(pValor(u"SUP_EXTERNO_FK_CAD_SUPORTE"_s))
        && !Vazio(pValor(u"SUP_EXTERNO_FK_CAD_ACOMPANHANTE"_s));
    const bool aguardandoFinalizacao = (doisTecnicos && status == int(TSuporteExternoStatus::SupExt_Executado)
                                           && (Vazio(ticket) || Vazio(ticketAcompanhante)))
        || TicketAberto(ticket, pBanco) || TicketAberto(ticketAcompanhante, pBanco);
    if (aguardandoFinalizacao)
        return EmExecucao;
    switch (status) {
    case int(TSuporteExternoStatus::SupExt_Executado):
        return Executado;
    case int(TSuporteExternoStatus::SupExt_EmExecucao):
        return EmExecucao;
    case int(TSuporteExternoStatus::SupExt_Cancelado):
        return Cancelado;
    default:
        break;
    }
    const bool confirmado = Inteiro(pValor(u"SUP_EXTERNO_CONFIRMACAO"_s)) == 1;
    return pComConfirmado && status == 0 && confirmado ? Confirmado() : QColor(Qt::white);
}

QColor DaLinha(const TDataSet &pLista, bool pComConfirmado, TAbsDataBase &pBanco)
{
    return DaLinha(
        [&pLista](const QString &pCampo) {
            const TField &campo = pLista.FieldByName(pCampo);
            return campo.IsNull() ? QVariant() : QVariant(campo.AsInteger());
        },
        pComConfirmado, pBanco);
}

} // namespace TCorVisita
