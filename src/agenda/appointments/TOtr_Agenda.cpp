#include "agenda/appointments/TOtr_Agenda.h"

#include "agenda/appointments/TfOtr_FiltrosAgenda.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumEnums.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/TabsUpdateSQL.h"
#include "services/TAlertTipo.h"
#include "services/TOtr_GlobalAlert.h"

#include <memory>

using namespace Qt::StringLiterals;

const QString TOtr_Agenda::kFechou = u"fechou"_s;
const QString TOtr_Agenda::kMensagemAlteradoOutraEstacao
    = u"O agendamento foi alterado ou excluído por outra estação. Pesquise novamente antes de gravar."_s;

namespace {

// The columns the insert and update statements write, in their order.
const QStringList &ColunasGravadas()
{
    static const QStringList colunas { u"ID"_s, u"FK_FUNCIONARIO"_s, u"PARENTID"_s, u"CAPTION"_s,
        u"START_AGE"_s, u"FINISH"_s, u"STATE"_s, u"ACTUALFINISH"_s, u"ACTUALSTART"_s, u"EVENTTYPE"_s,
        u"LABELCOLOR"_s, u"LOCATION"_s, u"OBSERVACAO"_s, u"OPTIONS"_s, u"RECURRENCEINDEX"_s,
        u"RECURRENCEINFO"_s, u"REMINDERDATE"_s, u"REMINDERMINUTESBEFORESTART"_s, u"REMINDERRESOURCESDATA"_s,
        u"TASKCOMPLETEFIELD"_s, u"TASKINDEXFIELD"_s, u"TASKLINKSFIELD"_s, u"TASKSTATUSFIELD"_s,
        u"FK_EMPRESA"_s, u"FK_CADASTRO"_s, u"FK_USUARIO"_s, u"DATA_HORA"_s, u"FK_CATEGORIA"_s, u"STATUS"_s,
        u"TIPO_OS"_s, u"GOOGLE_SYNC_ID"_s, u"FK_NOTA_FISCAL"_s, u"FK_CONTA"_s, u"FK_PEDIDO"_s };
    return colunas;
}

// The keys a zero means "none" for.
const QStringList &ChavesOpcionais()
{
    static const QStringList chaves { u"FK_CADASTRO"_s, u"FK_FUNCIONARIO"_s, u"FK_PEDIDO"_s,
        u"FK_NOTA_FISCAL"_s, u"FK_CONTA"_s };
    return chaves;
}

QString SQLInsert()
{
    QStringList parametros;
    for (const QString &coluna : ColunasGravadas())
        parametros << u":"_s + coluna;
    return u"insert into AGENDA ("_s + ColunasGravadas().join(u", "_s) + u")\nvalues ("_s
        + parametros.join(u", "_s) + u")"_s;
}

// The row as it was read: its key and every other column the program writes, so that a row
// another workstation changed or removed since is not overwritten.
QString CondicaoLinhaLida()
{
    QStringList condicoes { u"ID = :OLD_ID"_s };
    for (const QString &coluna : ColunasGravadas().mid(1))
        condicoes << coluna + u" is not distinct from :OLD_"_s + coluna;
    return u"where "_s + condicoes.join(u"\n  and "_s);
}

QString SQLUpdate()
{
    QStringList atribuicoes;
    for (const QString &coluna : ColunasGravadas())
        atribuicoes << coluna + u" = :"_s + coluna;
    return u"update AGENDA set\n"_s + atribuicoes.join(u",\n"_s) + u"\n"_s + CondicaoLinhaLida();
}

QString SQLRefresh()
{
    QStringList colunas;
    for (const QString &coluna : ColunasGravadas())
        colunas << u"AGE."_s + coluna;
    return u"select "_s + colunas.join(u", "_s)
        + u", AGE.USUARIO_LATITUDE, AGE.USUARIO_LONGITUDE\nfrom AGENDA AGE\nwhere AGE.ID = :ID"_s;
}

// A column of the row pChave of pTabela, for the description of the filters.
QString Descricao(TAbsDataBase &pBanco, int pChave, const QString &pTabela, const QString &pCampo)
{
    const Variant valor = pBanco.GetLookup(pChave, u"ID"_s, pTabela, pCampo);
    return valor.IsNull() ? QString() : valor.AsString();
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNull() ? 0 : pValor.AsInteger();
}

} // namespace

TOtr_Agenda::TOtr_Agenda(QObject *AOwner, TAbsDataBase *pBanco)
    : QObject(AOwner)
    , FBanco(pBanco ? pBanco : TBaseDadosPadrao::BD())
    , FTransaction(FBanco->GetNewAbsTransaction())
{
    FTransaction->setParent(this);
    FQuery = FTransaction->GetNewAbsQuery();
    FQuery->setParent(this);
    FQuery->setObjectName(u"FQuery"_s);
    FQueryTecnico = FTransaction->GetNewAbsQuery();
    FQueryTecnico->setParent(this);
    FQueryTecnico->setObjectName(u"FQueryTecnico"_s);
    FUpdate = new TabsUpdateSQL(this);
    FUpdate->SetMensagemRegistroAlterado(kMensagemAlteradoOutraEstacao);
    FDataSource = new TAbsDtSrc(this);
    FDtSrcTecn = new TAbsDtSrc(this);
    FDataSource->SetDataSet(FQuery);
    FDtSrcTecn->SetDataSet(FQueryTecnico);
    FUpdate->SetDataSet(FQuery);

    FQuery->AfterInsert = [this](TDataSet *pDataSet) { QueryAfterInsert(pDataSet); };
    FQuery->AfterPost = [this](TDataSet *pDataSet) { QueryAfterPost(pDataSet); };
    FQuery->BeforePost = [this](TDataSet *pDataSet) { QueryBeforePost(pDataSet); };
    FQuery->AfterDelete = [this](TDataSet *pDataSet) { QueryAfterDelete(pDataSet); };
    FQuery->OnNewRecord = [this](TDataSet *pDataSet) { QueryNewRecord(pDataSet); };
    MontarInstrucoes();
    LimpaFiltros();
}

TOtr_Agenda::~TOtr_Agenda()
{
    FQuery->Close();
    FQueryTecnico->Close();
    try {
        while (FTransaction->InTransaction())
            FTransaction->Commit();
    } catch (const std::exception &E) {
        qWarning("TOtr_Agenda: %s", E.what());
    }
}

void TOtr_Agenda::MontarInstrucoes()
{
    FSQLTecnico = u"select Cad.ID, Cad.RAZAO_SOCIAL from CADASTRO Cad\nwhere Cad.STATUS = "_s
        + QString::number(1) + u" and  Cad.CHK_FUNCIONARIO = 'S' "_s;
    FSQLEventos = u"select AGE.*, EMP.FANTASIA LKP_EMPRESA, CAD.FANTASIA LKP_CADASTRO, "
                  "TEC.FANTASIA LKP_TECNICO, USU.NOME LKP_USUARIO, CAT.DESCRICAO LKP_CATEGORIA, OS.OS_NRO\n"
                  "from AGENDA AGE\n"
                  "left join CADASTRO EMP on EMP.ID = AGE.FK_EMPRESA\n"
                  "left join CADASTRO CAD on CAD.ID = AGE.FK_CADASTRO\n"
                  "left join CADASTRO TEC on TEC.ID = AGE.FK_FUNCIONARIO\n"
                  "left join SYS_USUARIO USU on USU.ID = AGE.FK_USUARIO\n"
                  "left join AGENDA_CATEGORIA CAT on CAT.ID = AGE.FK_CATEGORIA\n"
                  "left join OS on OS.FK_AGENDA = AGE.ID\n"
                  "left join PEDIDO PED on PED.ID = AGE.FK_PEDIDO\n"
                  "left join NOTA_FISCAL NF on NF.ID = AGE.FK_NOTA_FISCAL\n"
                  "left join CONTA CT on CT.ID = AGE.FK_CONTA\n"_s;
    FUpdate->InsertSQL() = QStringList { SQLInsert() };
    FUpdate->ModifySQL() = QStringList { SQLUpdate() };
    FUpdate->DeleteSQL() = QStringList { u"delete from AGENDA\n"_s + CondicaoLinhaLida() };
    FUpdate->SetRefreshSQL({ SQLRefresh() });
}

// ---- rows -------------------------------------------------------------------------------------

void TOtr_Agenda::QueryNewRecord(TDataSet *DataSet)
{
    DataSet->FieldByName(u"TIPO_OS"_s).SetAsInteger(1);
}

void TOtr_Agenda::QueryAfterInsert(TDataSet *DataSet)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    DataSet->FieldByName(u"ID"_s).SetAsInteger(FBanco->GetAutoIncrement(u"GEN_AGENDA"_s, FTransaction));
    DataSet->FieldByName(u"STATUS"_s).SetAsInteger(0);
    DataSet->FieldByName(u"STATE"_s).SetAsInteger(int(TCadastroAgendaStatus::CadAgeSt_Programado));
    DataSet->FieldByName(u"FK_USUARIO"_s).SetAsInteger(sessao.UsuarioAtual().ID);
    DataSet->FieldByName(u"DATA_HORA"_s).SetAsDateTime(Rtl::Now());
    DataSet->FieldByName(u"FK_EMPRESA"_s).SetAsInteger(FEmpresa != 0 ? FEmpresa : sessao.EmpresaID());
    DataSet->FieldByName(u"TIPO_OS"_s).SetAsInteger(1);
}

void TOtr_Agenda::QueryBeforePost(TDataSet *DataSet)
{
    FInserindo = DataSet->State() == dsInsert;
    NormalizarChaves(*DataSet);
    CopiarCorCategoria(*DataSet);
    if (FInserindo)
        ChaveLivre(*DataSet);
}

// The generator may give a key some row already holds (rows stored with keys of their own):
// the next keys are drawn until one is free, which also moves the generator past those rows.
void TOtr_Agenda::ChaveLivre(TDataSet &pDataSet)
{
    TField &chave = pDataSet.FieldByName(u"ID"_s);
    while (!chave.IsNull()
        && !FBanco->GetLookup(
                      chave.AsInteger(), u"ID"_s, u"AGENDA"_s, u"ID"_s, QString(), FTransaction, false)
                .IsNull())
        chave.SetAsInteger(FBanco->GetAutoIncrement(u"GEN_AGENDA"_s, FTransaction));
}

void TOtr_Agenda::NormalizarChaves(TDataSet &pDataSet)
{
    for (const QString &chave : ChavesOpcionais())
        if (TField &campo = pDataSet.FieldByName(chave); !campo.IsNull() && campo.AsInteger() == 0)
            campo.Clear();
}

void TOtr_Agenda::CopiarCorCategoria(TDataSet &pDataSet)
{
    const TField &categoria = pDataSet.FieldByName(u"FK_CATEGORIA"_s);
    if (categoria.IsNull() || categoria.AsInteger() == 0)
        return;
    const Variant cor = FBanco->GetLookup(categoria.AsInteger(), u"ID"_s, u"AGENDA_CATEGORIA"_s,
        u"COR_FUNDO"_s, QString(), FTransaction, false);
    if (!cor.IsNull())
        pDataSet.FieldByName(u"LABELCOLOR"_s).SetAsInteger(cor.AsInteger());
}

// An appointment of no employee is everyone's; one of another employee goes to that employee's
// user. An employee without a user account is told nothing: any other user would learn of an
// appointment that is not theirs. The alert goes out once the appointment is committed: an
// insert that failed tells no one.
void TOtr_Agenda::AlertarNovoAgendamento(TDataSet &pDataSet)
{
    const TField &funcionario = pDataSet.FieldByName(u"FK_FUNCIONARIO"_s);
    QList<int> usuarios;
    if (!funcionario.IsNull()) {
        if (funcionario.AsInteger() == Inteiro(TDadosGerais::getInstance().UsuarioAtual().Funcionario))
            return;
        const Variant usuario = FBanco->GetLookup(funcionario.AsInteger(), u"FK_FUNCIONARIO"_s,
            u"SYS_USUARIO"_s, u"ID"_s, QString(), FTransaction, false);
        if (usuario.IsNull())
            return;
        usuarios << usuario.AsInteger();
    }
    const TAlertTipoInfo &tipo = AlertTipoInfo()[TAlrTp_NovoAgendamento];
    const QString metaDados = u"{\"id\":\"%1\", \"empresa\":\"%2\"}"_s.arg(
        pDataSet.FieldByName(u"ID"_s).AsString(), pDataSet.FieldByName(u"FK_EMPRESA"_s).AsString());
    TOtr_GlobalAlert::AddEventoAposGravar(*FTransaction, TAlrTp_NovoAgendamento, usuarios, tipo.Titulo,
        tipo.Mensagem, metaDados, tipo.Sistemas);
}

void TOtr_Agenda::QueryAfterPost(TDataSet *DataSet)
{
    // An occurrence of a series changed or deleted on its own is no new appointment.
    if (FInserindo && DataSet->FieldByName(u"PARENTID"_s).IsNull())
        AlertarNovoAgendamento(*DataSet);
    FInserindo = false;
    ConfirmarTransacao();
}

void TOtr_Agenda::QueryAfterDelete(TDataSet *)
{
    ConfirmarTransacao();
}

void TOtr_Agenda::IniciarTransacao()
{
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
}

// The rows read stay in the queries: the result is kept while the transaction starts again.
void TOtr_Agenda::ConfirmarTransacao()
{
    if (FTransaction->InTransaction())
        FTransaction->Commit();
    FTransaction->StartTransaction();
}

// ---- search -----------------------------------------------------------------------------------

bool TOtr_Agenda::PrepararFiltros(bool pAbreFiltros, QString &pFiltro)
{
    IniciarTransacao();
    pFiltro = pAbreFiltros ? AbreFiltros() : MontaFiltros();
    if (pFiltro == kFechou)
        return false;
    FQuery->Close();
    FQueryTecnico->Close();
    return true;
}

void TOtr_Agenda::AbrirConsultas(const QString &pSQLEventos, const QString &pSQLTecnico, int pEmpresa)
{
    FQuery->SQL().SetText(pSQLEventos);
    FQueryTecnico->SQL().SetText(pSQLTecnico);
    FQuery->Open();
    FQueryTecnico->Open();
    FEmpresa = pEmpresa;
}

bool TOtr_Agenda::Pesquisar(int pEmpresa, int pFuncionario, int pCliente, bool pAbreFiltros)
{
    QString filtro;
    if (!PrepararFiltros(pAbreFiltros, filtro))
        return false;
    QString condicao = pFuncionario != 0
        ? u"((AGE.FK_FUNCIONARIO IS NULL) or (AGE.FK_FUNCIONARIO = %1))"_s.arg(pFuncionario)
        : u"(AGE.FK_FUNCIONARIO IS NULL)"_s;
    if (pEmpresa != 0)
        condicao += u" and (AGE.FK_EMPRESA = %1)"_s.arg(pEmpresa);
    if (pCliente != 0)
        condicao += u" and (AGE.FK_CADASTRO = %1)"_s.arg(pCliente);
    AbrirConsultas(FSQLEventos + u"where ("_s + condicao + u")"_s + u" and "_s + filtro,
        FSQLTecnico + u" and ("_s + u"ID = %1"_s.arg(pFuncionario) + u")"_s, pEmpresa);
    return true;
}

bool TOtr_Agenda::Pesquisar(int pEmpresa, const QList<int> *Lista, bool pAbreFiltros)
{
    QString filtro;
    if (!PrepararFiltros(pAbreFiltros, filtro))
        return false;
    const bool vazia = !Lista || Lista->isEmpty();
    QStringList eventos;
    QStringList tecnicos;
    if (!vazia)
        for (const int funcionario : *Lista) {
            eventos << u"(AGE.FK_FUNCIONARIO = %1)"_s.arg(funcionario);
            tecnicos << u"(ID = %1)"_s.arg(funcionario);
        }
    QString condicao = vazia ? u"(AGE.FK_FUNCIONARIO is NULL)"_s : eventos.join(u"\n or "_s);
    if (pEmpresa != 0)
        condicao = u"("_s + condicao + u") and (AGE.FK_EMPRESA = "_s + QString::number(pEmpresa) + u")"_s;
    const QString sqlTecnico = vazia ? u"select NULL ID, 'TODOS' RAZAO_SOCIAL FROM RDB$DATABASE"_s
                                     : FSQLTecnico + u"\nand ("_s + tecnicos.join(u" or "_s) + u")"_s;
    AbrirConsultas(
        FSQLEventos + u"where ("_s + condicao + u")"_s + u" and "_s + filtro, sqlTecnico, pEmpresa);
    return true;
}

QString TOtr_Agenda::MontaFiltros()
{
    QString filtro = u"1=1"_s;
    QStringList pecas;
    FDescricaoFiltros.clear();
    const auto texto = [&](const QString &pValor, const QString &pCampo, const QString &pNome) {
        if (pValor.isEmpty())
            return;
        TPN_DataBase::FiltraStr(filtro, pCampo, pValor, TStringFiltro::Contem, true);
        pecas << pNome + u" ("_s + pValor + u")"_s;
    };
    // The piece names the chosen row by pColuna of pTabela.
    const auto chave = [&](int pValor, const QString &pCampo, const QString &pNome, const QString &pTabela,
                           const QString &pColuna) {
        if (pValor == 0)
            return;
        TPN_DataBase::FiltraNro(filtro, pCampo, double(pValor), TNumericoFiltro::Igual, true);
        pecas << pNome + u" ("_s + Descricao(*FBanco, pValor, pTabela, pColuna) + u")"_s;
    };
    texto(FAssunto, u"AGE.CAPTION"_s, u"Assunto"_s);
    chave(FCliente, u"AGE.FK_CADASTRO"_s, u"Cliente"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s);
    texto(FContato, u"AGE.LOCATION"_s, u"Contato"_s);
    chave(FCategoria, u"AGE.FK_CATEGORIA"_s, u"Categoria"_s, u"AGENDA_CATEGORIA"_s, u"DESCRICAO"_s);
    chave(FFuncionario, u"AGE.FK_FUNCIONARIO"_s, u"Funcionário"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s);
    if (FDataIni != 0 && FDataFim != 0 && FDataIni <= FDataFim) {
        TPN_DataBase::FiltraData(filtro, u"CAST(AGE.START_AGE AS DATE)"_s, FDataIni, FDataFim);
        pecas << u"Período ("_s + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataIni) + u" a "_s
                + Rtl::FormatDateTime(u"dd/mm/yyyy"_s, FDataFim) + u")"_s;
    }
    chave(FPedido, u"AGE.FK_PEDIDO"_s, u"Pedido"_s, u"PEDIDO"_s, u"NRO_PEDIDO"_s);
    chave(FNota, u"AGE.FK_NOTA_FISCAL"_s, u"Nota"_s, u"NOTA_FISCAL"_s, u"NRO_NOTA"_s);
    chave(FConta, u"AGE.FK_CONTA"_s, u"Conta"_s, u"CONTA"_s, u"DOCUMENTO"_s);
    texto(FMensagem, u"AGE.OBSERVACAO"_s, u"Observação"_s);
    FDescricaoFiltros = pecas.join(u" | "_s);
    if (!FDescricaoFiltros.isEmpty())
        FDescricaoFiltros = u"Filtros: "_s + FDescricaoFiltros;
    return filtro;
}

QString TOtr_Agenda::AbreFiltros()
{
    TfOtr_FiltrosAgenda dialogo;
    dialogo.FAssunto = FAssunto;
    dialogo.FCliente = FCliente;
    dialogo.FContato = FContato;
    dialogo.FCategoria = FCategoria;
    dialogo.FFuncionario = FFuncionario;
    dialogo.FDataIni = FDataIni;
    dialogo.FDataFim = FDataFim;
    dialogo.FPedido = FPedido;
    dialogo.FNota = FNota;
    dialogo.FConta = FConta;
    dialogo.FMensagem = FMensagem;
    if (dialogo.ShowModal() != mrOk)
        return kFechou;
    FAssunto = dialogo.FAssunto;
    FCliente = dialogo.FCliente;
    FContato = dialogo.FContato;
    FCategoria = dialogo.FCategoria;
    FFuncionario = dialogo.FFuncionario;
    FDataIni = dialogo.FDataIni;
    FDataFim = dialogo.FDataFim;
    FPedido = dialogo.FPedido;
    FNota = dialogo.FNota;
    FConta = dialogo.FConta;
    FMensagem = dialogo.FMensagem;
    return MontaFiltros();
}

void TOtr_Agenda::LimpaFiltros()
{
    FAssunto.clear();
    FCliente = 0;
    FContato.clear();
    FCategoria = 0;
    FFuncionario = 0;
    FDataIni = 0;
    FDataFim = 0;
    FPedido = 0;
    FNota = 0;
    FConta = 0;
    FMensagem.clear();
    FDescricaoFiltros.clear();
}

void TOtr_Agenda::LimparPesquisa()
{
    FQuery->Close();
    FQueryTecnico->Close();
}

void TOtr_Agenda::FecharPesquisa()
{
    LimparPesquisa();
    while (FTransaction->InTransaction())
        FTransaction->Commit();
}
