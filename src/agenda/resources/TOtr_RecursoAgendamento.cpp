#include "agenda/resources/TOtr_RecursoAgendamento.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TabsUpdateSQL.h"
#include "data/fb/EFbError.h"
#include "ui_vcl/scheduler/TSchedulerArmazenamento.h"

#include <memory>

using namespace Qt::StringLiterals;

const QString TOtr_RecursoAgendamento::kMensagemConflito
    = u"Já existe um agendamento no horário selecionado!"_s;
const QString TOtr_RecursoAgendamento::kMensagemOutraEstacao
    = u"O recurso está sendo agendado em outra estação. Tente gravar novamente."_s;

namespace {

// The columns the insert and update statements write, in their order.
const QStringList &ColunasGravadas()
{
    static const QStringList colunas { u"ID"_s, u"FK_RECURSO"_s, u"FK_USUARIO"_s, u"FK_RESPONSAVEL"_s,
        u"DATA_HORA_AGENDAMENTO"_s, u"TIPO"_s, u"DETALHES"_s, u"PARENTID"_s, u"CAPTION"_s, u"START_AGE"_s,
        u"FINISH"_s, u"STATE"_s, u"ACTUALFINISH"_s, u"ACTUALSTART"_s, u"EVENTTYPE"_s, u"LABELCOLOR"_s,
        u"LOCATION"_s, u"OBSERVACAO"_s, u"OPTIONS"_s, u"RECURRENCEINDEX"_s, u"RECURRENCEINFO"_s,
        u"REMINDERDATE"_s, u"REMINDERMINUTESBEFORESTART"_s, u"REMINDERRESOURCESDATA"_s,
        u"TASKCOMPLETEFIELD"_s, u"TASKINDEXFIELD"_s, u"TASKLINKSFIELD"_s, u"TASKSTATUSFIELD"_s };
    return colunas;
}

QString SQLInsert()
{
    QStringList parametros;
    for (const QString &coluna : ColunasGravadas())
        parametros << u":"_s + coluna;
    return u"insert into RECURSO_AGENDAMENTO ("_s + ColunasGravadas().join(u", "_s) + u")\nvalues ("_s
        + parametros.join(u", "_s) + u")"_s;
}

QString SQLUpdate()
{
    QStringList atribuicoes;
    for (const QString &coluna : ColunasGravadas())
        atribuicoes << coluna + u" = :"_s + coluna;
    return u"update RECURSO_AGENDAMENTO set\n"_s + atribuicoes.join(u",\n"_s) + u"\nwhere ID = :OLD_ID"_s;
}

QString SQLRefresh()
{
    QStringList colunas;
    for (const QString &coluna : ColunasGravadas())
        colunas << u"RA."_s + coluna;
    return u"select "_s + colunas.join(u", "_s) + u"\nfrom RECURSO_AGENDAMENTO RA\nwhere RA.ID = :ID"_s;
}

// Another booking of the resource that starts no later than the new end and ends no earlier
// than the new start: one lying inside the new period, or holding it, as well as one that
// only touches it at a bound.
const QString kSQLConflito = u"select first 1 RA.ID from RECURSO_AGENDAMENTO RA\n"
                             "where RA.START_AGE <= :START_FIN and RA.FINISH >= :START_INI\n"
                             "  and RA.ID <> :ID and RA.FK_RECURSO = :RECURSO"_s;

int Inteiro(const TField &pCampo)
{
    return pCampo.IsNull() ? 0 : pCampo.AsInteger();
}

} // namespace

TOtr_RecursoAgendamento::TOtr_RecursoAgendamento(QObject *AOwner, TAbsDataBase *pBanco)
    : QObject(AOwner)
    , FBanco(pBanco ? pBanco : TBaseDadosPadrao::BD())
    , FTransaction(FBanco->GetNewAbsTransaction())
{
    FTransaction->setParent(this);
    FQuery = FTransaction->GetNewAbsQuery();
    FQuery->setParent(this);
    FQuery->setObjectName(u"FQuery"_s);
    FQueryRecurso = FTransaction->GetNewAbsQuery();
    FQueryRecurso->setParent(this);
    FQueryRecurso->setObjectName(u"FQueryRecurso"_s);
    FUpdate = new TabsUpdateSQL(this);
    FDataSource = new TAbsDtSrc(this);
    FDtSrcRecurso = new TAbsDtSrc(this);
    FDataSource->SetDataSet(FQuery);
    FDtSrcRecurso->SetDataSet(FQueryRecurso);
    FUpdate->SetDataSet(FQuery);

    FQuery->AfterInsert = [this](TDataSet *pDataSet) { QueryAfterInsert(pDataSet); };
    FQuery->BeforePost = [this](TDataSet *pDataSet) { QueryBeforePost(pDataSet); };
    FQuery->AfterPost = [this](TDataSet *) { ConfirmarTransacao(); };
    FQuery->AfterDelete = [this](TDataSet *) { ConfirmarTransacao(); };

    FSQLRecurso = u"select Rec.ID, Rec.DESCRICAO from RECURSO Rec"_s;
    FSQLEventos = u"select RA.*, REC.DESCRICAO LKP_RECURSO, USU.NOME LKP_USUARIO, "
                  "RESP.FANTASIA LKP_RESPONSAVEL\n"
                  "from RECURSO_AGENDAMENTO RA\n"
                  "left join RECURSO REC on REC.ID = RA.FK_RECURSO\n"
                  "left join SYS_USUARIO USU on USU.ID = RA.FK_USUARIO\n"
                  "left join CADASTRO RESP on RESP.ID = RA.FK_RESPONSAVEL\n"_s;
    FUpdate->InsertSQL() = QStringList { SQLInsert() };
    FUpdate->ModifySQL() = QStringList { SQLUpdate() };
    FUpdate->DeleteSQL() = QStringList { u"delete from RECURSO_AGENDAMENTO where ID = :OLD_ID"_s };
    FUpdate->SetRefreshSQL({ SQLRefresh() });
    FTransaction->StartTransaction();
}

TOtr_RecursoAgendamento::~TOtr_RecursoAgendamento()
{
    try {
        while (FTransaction->InTransaction())
            FTransaction->Commit();
    } catch (const std::exception &E) {
        qWarning("TOtr_RecursoAgendamento: %s", E.what());
    }
    FQuery->Close();
    FQueryRecurso->Close();
}

void TOtr_RecursoAgendamento::MapearArmazenamento(
    TSchedulerArmazenamento &pArmazenamento, TAbsDtSrc *pEventos, TAbsDtSrc *pRecursos)
{
    TSchedulerMapeamento mapeamento;
    mapeamento.ID = u"ID"_s;
    mapeamento.RecursoID = u"FK_RECURSO"_s;
    mapeamento.ParentID = u"PARENTID"_s;
    mapeamento.Caption = u"CAPTION"_s;
    mapeamento.Inicio = u"START_AGE"_s;
    mapeamento.Fim = u"FINISH"_s;
    mapeamento.Estado = u"STATE"_s;
    mapeamento.FimReal = u"ACTUALFINISH"_s;
    mapeamento.InicioReal = u"ACTUALSTART"_s;
    mapeamento.TipoEvento = u"EVENTTYPE"_s;
    mapeamento.Local = u"LOCATION"_s;
    mapeamento.Mensagem = u"DETALHES"_s;
    mapeamento.Opcoes = u"OPTIONS"_s;
    pArmazenamento.SetMapeamento(mapeamento);
    pArmazenamento.SetCamposCustomizados(
        { u"FK_RESPONSAVEL"_s, u"FK_RECURSO"_s, u"FK_USUARIO"_s, u"TIPO"_s, u"ID"_s });
    pArmazenamento.SetFonte(pEventos);
    pArmazenamento.SetFonteRecursos(pRecursos, u"ID"_s, u"DESCRICAO"_s);
}

void TOtr_RecursoAgendamento::QueryAfterInsert(TDataSet *DataSet)
{
    DataSet->FieldByName(u"ID"_s).SetAsInteger(
        FBanco->GetAutoIncrement(u"GEN_RECURSO_AGENDAMENTO"_s, FTransaction));
    DataSet->FieldByName(u"FK_USUARIO"_s).SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    DataSet->FieldByName(u"DATA_HORA_AGENDAMENTO"_s).SetAsDateTime(Rtl::Now());
}

void TOtr_RecursoAgendamento::QueryBeforePost(TDataSet *DataSet)
{
    for (const QString &chave : { u"FK_RECURSO"_s, u"FK_RESPONSAVEL"_s, u"PARENTID"_s })
        if (TField &campo = DataSet->FieldByName(chave); !campo.IsNull() && campo.AsInteger() == 0)
            campo.Clear();
    ReservarRecurso(*DataSet);
}

// The resource's row is held from here to the commit after the post: a second workstation
// saving a booking of the same resource meanwhile is told to try again, and once this one is
// committed its check sees this booking.
void TOtr_RecursoAgendamento::ReservarRecurso(TDataSet &pDataSet)
{
    const int recurso = Inteiro(pDataSet.FieldByName(u"FK_RECURSO"_s));
    if (recurso == 0)
        return;
    std::unique_ptr<TAbsQuery> trava(FTransaction->GetNewAbsQuery());
    trava->SQL().SetText(u"select ID from RECURSO where ID = :ID with lock"_s);
    trava->ParamByName(u"ID"_s).SetAsInteger(recurso);
    try {
        trava->Open();
    } catch (const EFbError &E) {
        if (E.IsWriteConflict())
            throw TExceptionValidacao(kMensagemOutraEstacao);
        throw;
    }
    trava->Close();
    if (ExisteAgendamento(*FTransaction, Inteiro(pDataSet.FieldByName(u"ID"_s)), recurso,
            pDataSet.FieldByName(u"START_AGE"_s).AsDateTime(),
            pDataSet.FieldByName(u"FINISH"_s).AsDateTime())) {
        ConfirmarTransacao();
        throw TExceptionValidacao(kMensagemConflito);
    }
}

void TOtr_RecursoAgendamento::ConfirmarTransacao()
{
    FTransaction->CommitRetaining();
}

bool TOtr_RecursoAgendamento::ExisteAgendamento(int pID, int pRecurso, TDateTime pInicio, TDateTime pFim)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    try {
        const bool existe = ExisteAgendamento(*transacao, pID, pRecurso, pInicio, pFim);
        transacao->Commit();
        return existe;
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

bool TOtr_RecursoAgendamento::ExisteAgendamento(
    TAbsTransaction &pTransacao, int pID, int pRecurso, TDateTime pInicio, TDateTime pFim)
{
    std::unique_ptr<TAbsQuery> consulta(pTransacao.GetNewAbsQuery());
    consulta->SQL().SetText(kSQLConflito);
    consulta->ParamByName(u"ID"_s).SetAsInteger(pID);
    consulta->ParamByName(u"RECURSO"_s).SetAsInteger(pRecurso);
    consulta->ParamByName(u"START_INI"_s).SetAsDateTime(pInicio);
    consulta->ParamByName(u"START_FIN"_s).SetAsDateTime(pFim);
    consulta->Open();
    const bool existe = !consulta->IsEmpty();
    consulta->Close();
    return existe;
}

// Each listed resource by its own condition; the list comes from the screen's chips, whole
// numbers only.
void TOtr_RecursoAgendamento::Pesquisar(const QList<int> &Lista)
{
    FQuery->Close();
    FQueryRecurso->Close();
    QStringList eventos;
    QStringList recursos;
    for (const int recurso : Lista) {
        eventos << u"(FK_RECURSO = %1)"_s.arg(recurso);
        recursos << u"(ID = %1)"_s.arg(recurso);
    }
    if (Lista.isEmpty()) {
        eventos << u"(1 = 0)"_s;
        recursos << u"(1 = 0)"_s;
    }
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
    FQuery->SQL().SetText(FSQLEventos + u"where ("_s + eventos.join(u"\n or "_s) + u")"_s);
    FQueryRecurso->SQL().SetText(FSQLRecurso + u" where ("_s + recursos.join(u" or "_s) + u")"_s);
    FQuery->Open();
    FQueryRecurso->Open();
}

void TOtr_RecursoAgendamento::LimparPesquisa()
{
    FQuery->Close();
    FQueryRecurso->Close();
}
