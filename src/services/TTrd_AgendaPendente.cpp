#include "services/TTrd_AgendaPendente.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"
#include "ui_vcl/scheduler/TSchedulerEvento.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString kNomeClasse = u"TTrd_AgendaPendente"_s;

// One row per appointment: the employee's users are not joined, so an employee with several
// users still raises one alert per cycle.
const QString kSelecaoPendentes
    = u"select CadAg.ID, CadAg.FK_FUNCIONARIO, "
      "cast(substring(CadAg.OBSERVACAO from 1 for 80) as varchar(80)) OBSERVACAO, "
      "cast(substring(CadAg.CAPTION from 1 for 50) as varchar(50)) CAPTION, "
      "iif(exists(select 1 from CADASTRO_AGENDA_CONTA CAC "
      "where CAC.FK_AGENDA = CadAg.ID), 1, 0) IS_COBRANCA "
      "from AGENDA CadAg "
      "where (CadAg.FK_FUNCIONARIO is null or CadAg.FK_FUNCIONARIO = :FK_FUNCIONARIO) "
      "and CadAg.STATE = :PROGRAMADO and CadAg.START_AGE < :LIMITE "
      "and CadAg.EVENTTYPE is distinct from :SERIE and CadAg.EVENTTYPE is distinct from :EXCLUIDA "
      "order by CadAg.DATA_HORA asc"_s;

// The series: their occurrences are worked out here, by the scheduler's own rule.
const QString kSelecaoSeries
    = u"select CadAg.ID, CadAg.FK_FUNCIONARIO, CadAg.START_AGE, CadAg.OPTIONS, "
      "CadAg.REMINDERMINUTESBEFORESTART, CadAg.RECURRENCEINFO, "
      "cast(substring(CadAg.OBSERVACAO from 1 for 80) as varchar(80)) OBSERVACAO, "
      "cast(substring(CadAg.CAPTION from 1 for 50) as varchar(50)) CAPTION "
      "from AGENDA CadAg "
      "where (CadAg.FK_FUNCIONARIO is null or CadAg.FK_FUNCIONARIO = :FK_FUNCIONARIO) "
      "and CadAg.STATE = :PROGRAMADO and CadAg.EVENTTYPE = :SERIE "
      "order by CadAg.ID"_s;

// The occurrences changed or deleted on their own: a changed one is reminded as the appointment
// it became, a deleted one never.
const QString kSelecaoExcecoes = u"select CadAg.PARENTID, CadAg.RECURRENCEINDEX from AGENDA CadAg "
                                 "where CadAg.PARENTID is not null and CadAg.RECURRENCEINDEX is not null "
                                 "and CadAg.EVENTTYPE in (:EXCLUIDA, :ALTERADA)"_s;

int EmpresaConfigurada()
{
    try {
        return GSysCfg().Geral.CIEmpresaID;
    } catch (const std::exception &) {
        return 0;
    }
}

// A step's work is committed also when it fails part-way: the rows it closed before the
// error stay closed, and the error still reaches the cycle.
template <class TPasso> void ConfirmandoSempre(TAbsTransaction &pTrans, TPasso &&pPasso)
{
    pTrans.StartTransaction();
    try {
        pPasso();
    } catch (...) {
        try {
            pTrans.Commit();
        } catch (...) {
            pTrans.Rollback();
        }
        throw;
    }
    pTrans.Commit();
}

} // namespace

bool T_SysControlledInicializationAgendaPendente::ClienteSemLembrete(int pEmpresaID)
{
    return ListaNumerosConfigurada(u"AGENDA_CLIENTES_SEM_LEMBRETE"_s, u"111,173,180,182,989,2286,3926"_s)
        .contains(pEmpresaID);
}

bool T_SysControlledInicializationAgendaPendente::DeveIniciar() const
{
    return TInicioTrabalhador::DeveIniciar() && !ClienteSemLembrete(EmpresaConfigurada());
}

TTrd_AgendaPendente::TTrd_AgendaPendente()
    : TTrd_Trabalhador(kNomeClasse)
    , FUsuario(TDadosGerais::getInstance().UsuarioAtual().ID)
{
    const Variant funcionario = TBaseDadosPadrao::BD()->GetLookup(
        Variant(FUsuario), u"ID"_s, u"SYS_USUARIO"_s, u"FK_FUNCIONARIO"_s);
    FFuncionario = funcionario.IsNull() ? 0 : funcionario.AsInteger();
}

void TTrd_AgendaPendente::Execute()
{
    do {
        try {
            Ciclo();
        } catch (const std::exception &E) {
            Reportar(E);
        }
        Desconectar();
    } while (Aguarda(kCicloMs));
}

void TTrd_AgendaPendente::Ciclo()
{
    Conectar();
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    ConfirmandoSempre(*transacao, [&] { CancelarEncerrados(*transacao); });
    ConfirmandoSempre(*transacao, [&] { LembrarPendentes(*transacao); });
}

void TTrd_AgendaPendente::CancelarEncerrados(TAbsTransaction &pTrans)
{
    DB().ExecuteSQL(&pTrans,
        u"UPDATE AGENDA SET STATE = ? WHERE STATE = ? AND CAST(FINISH AS DATE) < DATEADD(? DAY TO CAST(? AS "
        u"DATE)) "
        "AND EVENTTYPE IS DISTINCT FROM ?"_s,
        { Variant(int(Cancelado)), Variant(int(Programado)), Variant(-kDiasParaCancelar),
            Variant::DateTime(Rtl::FromQDateTime(QDateTime(Agora().date(), QTime(0, 0)))),
            Variant(kSchedulerTipoSerie) });
}

void TTrd_AgendaPendente::LembrarPendentes(TAbsTransaction &pTrans)
{
    struct TLinha {
        TAgendamento Agendamento;
        bool Cobranca = false;
    };
    QList<TLinha> linhas;
    {
        std::unique_ptr<TAbsQuery> consulta(pTrans.GetNewAbsQuery());
        consulta->SQL().SetText(kSelecaoPendentes);
        consulta->ParamByName(u"FK_FUNCIONARIO"_s).SetAsInteger(FFuncionario);
        consulta->ParamByName(u"PROGRAMADO"_s).SetAsInteger(Programado);
        consulta->ParamByName(u"SERIE"_s).SetAsInteger(kSchedulerTipoSerie);
        consulta->ParamByName(u"EXCLUIDA"_s).SetAsInteger(kSchedulerTipoExcluida);
        consulta->ParamByName(u"LIMITE"_s)
            .SetAsDateTime(Rtl::FromQDateTime(Agora().addSecs(kAntecedenciaMinutos * 60)));
        for (consulta->Open(); !consulta->Eof(); consulta->Next())
            linhas.append({ { consulta->FieldByName(u"ID"_s).AsInteger(),
                                consulta->FieldByName(u"FK_FUNCIONARIO"_s).AsInteger(),
                                consulta->FieldByName(u"CAPTION"_s).AsString(),
                                consulta->FieldByName(u"OBSERVACAO"_s).AsString() },
                consulta->FieldByName(u"IS_COBRANCA"_s).AsInteger() == 1 });
        consulta->Close();
    }
    for (const TLinha &linha : std::as_const(linhas)) {
        if (PedidoParar())
            return;
        if (Pendente(pTrans, linha.Agendamento.ID, linha.Cobranca))
            Alertar(linha.Agendamento);
    }
    LembrarSeries(pTrans);
}

// Each cycle takes the window after the last one's, up to one cycle ahead, so an occurrence is
// reminded once and never after its moment; the first cycle looks one cycle back as well.
void TTrd_AgendaPendente::LembrarSeries(TAbsTransaction &pTrans)
{
    const QDateTime agora = Agora();
    const QDateTime de = FLembradoAte.isValid() ? FLembradoAte : agora.addMSecs(-kCicloMs);
    const QDateTime ate = agora.addMSecs(kCicloMs);
    if (ate <= de)
        return;
    for (const TLembrete &lembrete : Lembretes(pTrans, FFuncionario, de, ate)) {
        if (PedidoParar())
            return;
        Alertar({ lembrete.ID, lembrete.Funcionario, lembrete.Caption, lembrete.Observacao });
    }
    FLembradoAte = ate;
}

QList<TTrd_AgendaPendente::TLembrete> TTrd_AgendaPendente::Lembretes(
    TAbsTransaction &pTrans, int pFuncionario, const QDateTime &pDe, const QDateTime &pAte)
{
    QList<TLembrete> lembretes;
    const QSet<std::pair<int, int>> excecoes = Excecoes(pTrans);
    std::unique_ptr<TAbsQuery> consulta(pTrans.GetNewAbsQuery());
    consulta->SQL().SetText(kSelecaoSeries);
    consulta->ParamByName(u"FK_FUNCIONARIO"_s).SetAsInteger(pFuncionario);
    consulta->ParamByName(u"PROGRAMADO"_s).SetAsInteger(Programado);
    consulta->ParamByName(u"SERIE"_s).SetAsInteger(kSchedulerTipoSerie);
    for (consulta->Open(); !consulta->Eof(); consulta->Next()) {
        const std::optional<TSchedulerRecorrencia> regra = TSchedulerRecorrencia::Ler(
            consulta->FieldByName(u"RECURRENCEINFO"_s).AsVariant().Value().toByteArray());
        if (!regra)
            continue;
        const Variant opcoes = consulta->FieldByName(u"OPTIONS"_s).AsVariant();
        const Variant minutos = consulta->FieldByName(u"REMINDERMINUTESBEFORESTART"_s).AsVariant();
        const bool comLembrete = !opcoes.IsNullOrEmpty() && (opcoes.AsInteger() & kSchedulerOpcaoLembrete);
        const qint64 antecedencia
            = 60LL * (comLembrete && !minutos.IsNullOrEmpty() ? minutos.AsInteger() : kAntecedenciaMinutos);
        const QDateTime inicio = Rtl::ToQDateTime(consulta->FieldByName(u"START_AGE"_s).AsDateTime());
        // The occurrences starting in the window moved by the lead; any length will do here.
        for (const auto &[indice, ocorrencia] :
            regra->OcorrenciasEntre(inicio, 0, pDe.addSecs(antecedencia), pAte.addSecs(antecedencia))) {
            if (ocorrencia.addSecs(-antecedencia) < pDe
                || excecoes.contains({ consulta->FieldByName(u"ID"_s).AsInteger(), indice }))
                continue;
            lembretes.append({ consulta->FieldByName(u"ID"_s).AsInteger(),
                consulta->FieldByName(u"FK_FUNCIONARIO"_s).AsInteger(), indice, ocorrencia,
                ocorrencia.addSecs(-antecedencia), consulta->FieldByName(u"CAPTION"_s).AsString(),
                consulta->FieldByName(u"OBSERVACAO"_s).AsString() });
        }
    }
    consulta->Close();
    std::stable_sort(lembretes.begin(), lembretes.end(),
        [](const TLembrete &pA, const TLembrete &pB) { return pA.Momento < pB.Momento; });
    return lembretes;
}

QSet<std::pair<int, int>> TTrd_AgendaPendente::Excecoes(TAbsTransaction &pTrans)
{
    QSet<std::pair<int, int>> excecoes;
    std::unique_ptr<TAbsQuery> consulta(pTrans.GetNewAbsQuery());
    consulta->SQL().SetText(kSelecaoExcecoes);
    consulta->ParamByName(u"EXCLUIDA"_s).SetAsInteger(kSchedulerTipoExcluida);
    consulta->ParamByName(u"ALTERADA"_s).SetAsInteger(kSchedulerTipoAlterada);
    for (consulta->Open(); !consulta->Eof(); consulta->Next())
        excecoes.insert({ consulta->FieldByName(u"PARENTID"_s).AsInteger(),
            consulta->FieldByName(u"RECURRENCEINDEX"_s).AsInteger() });
    consulta->Close();
    return excecoes;
}

bool TTrd_AgendaPendente::Pendente(TAbsTransaction &pTrans, int pAgenda, bool pCobranca)
{
    if (!pCobranca)
        return true;
    std::unique_ptr<TAbsQuery> parcelas(pTrans.GetNewAbsQuery());
    parcelas->SQL().SetText(u"select count(*) QTDE from AGENDA CadAg "
                            "join CADASTRO_AGENDA_CONTA CAC on CAC.FK_AGENDA = CadAg.ID "
                            "join CONTA_PARCELA CP on CP.ID = CAC.FK_CONTA_PARCELA "
                            "where CP.STATUS in (:Aberto, :Parcial) and (CadAg.ID = :ID)"_s);
    parcelas->ParamByName(u"Aberto"_s).SetAsInteger(0);
    parcelas->ParamByName(u"Parcial"_s).SetAsInteger(1);
    parcelas->ParamByName(u"ID"_s).SetAsInteger(pAgenda);
    parcelas->Open();
    const bool emAberto = parcelas->FieldByName(u"QTDE"_s).AsInteger() > 0;
    parcelas->Close();
    if (!emAberto)
        DB().ExecuteSQL(&pTrans, u"Update AGENDA set STATE = ? Where ID = ?"_s,
            { Variant(int(Cancelado)), Variant(pAgenda) });
    return emAberto;
}

void TTrd_AgendaPendente::Alertar(const TAgendamento &pAgendamento)
{
    nlohmann::ordered_json metadados = nlohmann::ordered_json::object();
    metadados["id"] = QString::number(pAgendamento.ID).toStdString();
    const QList<int> destinatarios = pAgendamento.Funcionario != 0 ? QList<int> { FUsuario } : QList<int>();
    const QString metadata = QString::fromStdString(metadados.dump());
    Sincronizar([pAgendamento, destinatarios, metadata] {
        TOtr_GlobalAlert::AddEvento(TAlrTp_Agenda, destinatarios, pAgendamento.Caption,
            pAgendamento.Observacao, metadata, AlertTipoInfo()[TAlrTp_Agenda].Sistemas, 0, nullptr, 0);
    });
}
