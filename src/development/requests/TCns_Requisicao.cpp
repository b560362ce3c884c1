#include "development/requests/TCns_Requisicao.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/requests/TRequisicaoTextos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

// A refused assignment (REQUISICAO_TESTE_ANALISE.STATUS_TESTE) takes no part in the test lists.
constexpr int kAnaliseRecusada = 6;

// %1 the run join's condition, %2 the analysis row join's, %3 the urgency. Column 33 carries
// every tester of the request for the analysis tester's text, read with the rows.
const QString kSelect = uR"(select (Case When R.STATUS = 2 then 0 When R.STATUS = 0 then 1  else 2 end)Ordem,
  Su.NOME LKP_PROGRAMADOR, Cad.RAZAO_SOCIAL LKP_CADASTRO, St.DESCRICAO LKP_DESCRICAO_SISTEMA,
  P.DESCRICAO LKP_PROJETO, Sv.DESCRICAO LKP_DESCRICAO_VERSAO, TR.FK_ANALISTA ENVIADO_POR,
  T.DATA_ENTREGA, R.DATA_INICIO, R.STATUS,
  cast(substring(R.PROBLEMA FROM 1 FOR 70) as varchar(80)) ||'...' PROBLEMA, R.PROBLEMA OBSERVACAO,
  R.DATA_FIM, R.TIPO, R.FK_SISTEMA, R.FK_VERSAO, R.FK_CADASTRO, R.FK_PROGRAMADOR, R.ID, T.ID ID_TAREFA,
  T.QTDE_REFERENCIA, R.PROBLEMA obs, max(SuT.ID) LKP_TESTE_ID, max(SuT.NOME) LKP_TESTE,
  T.DIFICULDADE_ESTIMADA, T.REUNIAO_VERSAO, T.ASSUNTO, PE.Descricao LKP_EQUIPE, RTA.Status STATUS_ANALISE,
  SuA.NOME LKP_ANALISE_TESTER, %3 RISCO, RTA.STATUS_TESTE LKP_STATUS_ANALISE_TESTE,
  (select list(Tst.NOME, ', ') from (select USU.NOME from REQUISICAO_TESTE_ANALISE Ana
    inner join SYS_USUARIO USU on USU.ID = Ana.FK_USUARIO_TESTE
    where Ana.FK_REQUISICAO = R.ID and Ana.STATUS_TESTE <> %4 order by Ana.ID) Tst) LKP_ANALISE_TESTERES
from REQUISICAO R
inner join CADASTRO Cad on Cad.ID = R.FK_CADASTRO
inner join SISTEMA St on St.ID = R.FK_SISTEMA
inner join VERSAO Sv on Sv.ID = R.FK_VERSAO
inner join SYS_USUARIO Su on Su.ID = R.FK_PROGRAMADOR
left join TAREFA_REQUISICAO TR on R.ID = TR.FK_REQUISICAO
left join TAREFA T on T.ID = TR.FK_TAREFA
left join PROJETO P on P.ID = T.FK_PROJETO
left join PROG_EQUIPE PE on PE.ID = T.FK_EQUIPE
left join REQUISICAO_TESTE RT on %1
left join SYS_USUARIO SuT on SuT.ID = RT.FK_USUARIO
left join REQUISICAO_TESTE_ANALISE RTA on %2
left join SYS_USUARIO SuA on SuA.ID = RTA.FK_USUARIO_TESTE)"_s;

const QString kAgrupamento
    = u"group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,25,26,27,28,29,30,31,32"_s;

QString Numeros(const QList<int> &pValores)
{
    QStringList textos;
    for (int valor : pValores)
        textos << QString::number(valor);
    return textos.join(u","_s);
}

void FiltrarContem(QString &pFiltro, const QString &pCampo, const QString &pTexto)
{
    if (!pTexto.trimmed().isEmpty())
        TPN_DataBase::FiltraStr(pFiltro, pCampo, pTexto.toUpper(), TStringFiltro::Contem, true);
}

} // namespace

TCns_Requisicao::TCns_Requisicao(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_Requisicao::RetornaSQL()
{
    const QString doTester = JuncoesDeTeste() ? u" and X.FK_USUARIO = %1"_s.arg(UsuarioLogado()) : QString();
    const QString execucao
        = u"RT.ID = (select max(X.ID) from REQUISICAO_TESTE X where X.FK_REQUISICAO = R.ID%1)"_s.arg(
            doTester);
    const QString analise = JuncoesDeTeste()
        ? u"(R.ID = RTA.FK_REQUISICAO) and (RTA.STATUS_TESTE <> %1)"_s.arg(kAnaliseRecusada)
        : u"RTA.ID = (select max(Y.ID) from REQUISICAO_TESTE_ANALISE Y where Y.FK_REQUISICAO = R.ID)"_s;
    const QString risco = Urgencia(u"T"_s,
        u"T.STATUS not in (%1)"_s.arg(
            Numeros({ TTarefaStatus::TrfSts_AguardandoVersao, TTarefaStatus::TrfSts_Disponivel })));
    QString sql = kSelect.arg(execucao, analise, risco).arg(kAnaliseRecusada);
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nWhere "_s + filtro;
    sql += u'\n' + kAgrupamento + u'\n';
    return sql
        + (OrdemDeTeste()
                ? u"Order by T.DIFICULDADE_ESTIMADA Desc, 1, R.STATUS DESC, LKP_DESCRICAO_VERSAO Desc"_s
                : u"Order by 1, R.DATA_INICIO Desc"_s);
}

QString TCns_Requisicao::RetornaFiltro()
{
    using namespace TRequisicaoStatus;
    QString filtro;
    FiltrarIgual(filtro, u"R.FK_SISTEMA"_s, Sistema);
    FiltrarIgual(filtro, u"R.ID"_s, ID);
    FiltrarIgual(filtro, u"R.FK_VERSAO"_s, Versao);
    if (StatusFiltrar)
        TPN_DataBase::FiltraNro(filtro, u"R.STATUS"_s, Status, TNumericoFiltro::Igual, true);
    if (FiltraStatus) {
        QList<int> situacoes { ReqSt_Teste, ReqSt_ReavaliadoTeste, ReqSt_ErroContestado, ReqSt_TesteIniciado,
            ReqSt_ErroTeste };
        if (IncluiFinalizadas)
            situacoes << ReqSt_TesteFinalizado;
        TPN_DataBase::Filtro(filtro, u"R.STATUS in (%1)"_s.arg(Numeros(situacoes)), true);
    }
    if (FiltraUsuarioLogado)
        TPN_DataBase::FiltraNro(filtro, u"R.FK_PROGRAMADOR"_s, UsuarioLogado(), TNumericoFiltro::Igual, true);
    FiltrarIgual(filtro, u"R.FK_PROGRAMADOR"_s, Programador);
    if (FiltraAnalise) {
        if (TesteLivre)
            TPN_DataBase::Filtro(filtro, u"RTA.FK_USUARIO_TESTE is NULL"_s, true);
        else
            TPN_DataBase::FiltraNro(
                filtro, u"RTA.FK_USUARIO_TESTE"_s, UsuarioLogado(), TNumericoFiltro::Igual, true);
        TPN_DataBase::FiltraNro(filtro, u"RTA.STATUS"_s, TRequisicaoAnaliseStatus::ReqSt_AnaliseAprovada,
            TNumericoFiltro::Igual, true);
        TPN_DataBase::FiltraNro(
            filtro, u"RTA.STATUS_TESTE"_s, kAnaliseRecusada, TNumericoFiltro::Diferente, true);
    }
    FiltrarIgual(filtro, u"SuT.ID"_s, Tester);
    FiltrarIgual(filtro, u"SuA.ID"_s, TesterAnalise);
    FiltrarIgual(filtro, u"R.FK_CADASTRO"_s, Empresa);
    FiltrarContem(filtro, u"UPPER(R.PROBLEMA)"_s, Analise);
    if (Periodo) {
        if (DataIni != 0 && DataFim != 0)
            TPN_DataBase::FiltraData(filtro, u"Cast (R.DATA_INICIO as Date)"_s, DataIni, DataFim);
    } else {
        if (DataIni != 0)
            TPN_DataBase::FiltraData(
                filtro, u"Cast (R.DATA_INICIO as Date)"_s, DataIni, TNumericoFiltro::Igual);
        if (DataFim != 0)
            TPN_DataBase::FiltraData(filtro, u"cast (R.DATA_FIM as Date)"_s, DataFim, TNumericoFiltro::Igual);
    }
    FiltrarIgual(filtro, u"T.ID"_s, TarefaId);
    FiltrarIgual(filtro, u"T.FK_PROJETO"_s, Projeto);
    FiltrarEnumerado(filtro, u"R.TIPO"_s, Tipo);
    if (StatusAnalise == TRequisicaoAnaliseStatus::ReqSt_AguardandoAnalise)
        TPN_DataBase::Filtro(filtro, u"(RTA.Status = 0) or (RTA.Status is null)"_s, true);
    else if (StatusAnalise == TRequisicaoAnaliseStatus::ReqSt_AnaliseAprovada)
        TPN_DataBase::FiltraNro(filtro, u"RTA.Status"_s, StatusAnalise, TNumericoFiltro::Igual, true);
    if (TipoCns != TTipoCns::TTpCns_All)
        TPN_DataBase::FiltraNro(filtro, u"T.TIPO"_s, TTarefaTipo::TrfTp_Importacao,
            TipoCns == TTipoCns::TTpCns_Imp ? TNumericoFiltro::Igual : TNumericoFiltro::Diferente, true);
    // On the task's own team column: the team table is joined for its name only.
    if (!Equipe.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"T.FK_EQUIPE"_s, Equipe, true);
    if (!MultVersao.isEmpty())
        TPN_DataBase::FiltraNros(filtro, u"R.FK_VERSAO"_s, MultVersao, true);
    FiltrarEnumerado(filtro, u"T.TIPO"_s, TipoTarefa);
    FiltrarIgual(filtro, u"Cad.FK_CADASTRO_GRUPO"_s, Grupo);
    FiltrarEnumerado(filtro, u"T.REUNIAO_VERSAO"_s, ReuniaoVersao);
    FiltrarContem(filtro, u"UPPER (T.ASSUNTO)"_s, Assunto);
    return filtro;
}

void TCns_Requisicao::LimpaFiltro()
{
    ID = 0;
    Versao = 0;
    Projeto = 0;
    StatusFiltrar = false;
    FiltraStatusTeste = false;
    FiltraStatus = false;
    IncluiFinalizadas = false;
    FiltraUsuarioLogado = false;
    FiltraAnalise = false;
    TesteLivre = false;
    Programador = 0;
    Tester = 0;
    TesterAnalise = 0;
    Empresa = 0;
    Analise.clear();
    DataIni = 0;
    DataFim = 0;
    Periodo = false;
    Tipo = kSemFiltro;
    StatusAnalise = kSemFiltro;
    Sistema = 0;
    TarefaId = 0;
    TipoCns = TTipoCns::TTpCns_All;
    Equipe.clear();
    MultVersao.clear();
    TipoTarefa = kSemFiltro;
    Grupo = 0;
    ReuniaoVersao = kSemFiltro;
    Assunto.clear();
}

void TCns_Requisicao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TRequisicaoStatus::Textos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TRequisicaoTextos::Tipos());
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS_ANALISE"_s), TRequisicaoTextos::AnaliseStatus());
    TTextosCampo::Mostrar(
        FQuery->FieldByName(u"LKP_STATUS_ANALISE_TESTE"_s), TRequisicaoTextos::AnaliseStatusTeste());
    TField &testeres = FQuery->FieldByName(u"LKP_ANALISE_TESTERES"_s);
    testeres.SetVisible(false);
    FQuery->FieldByName(u"LKP_ANALISE_TESTER"_s).OnGetText
        = [&testeres](TField *pCampo, QString &pTexto, bool) {
              pTexto = pCampo->IsNull() ? QString() : testeres.AsString();
          };
    FQuery->First();
}

int TCns_Requisicao::RequisicaoAtual() const
{
    TDataSet *lista = DtSet();
    if (!lista->Active() || lista->IsEmpty())
        return 0;
    const TField &id = lista->FieldByName(u"ID"_s);
    return id.IsNull() ? 0 : id.AsInteger();
}
