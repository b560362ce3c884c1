// One task through every desk of development in the real program, each desk working only on
// the rows the desk before it wrote (nothing typed by SQL after the demonstration database is
// made), the database checked after each step:
// - the analyst (ADMIN) writes the task for a customer of his own systems with a pasted picture
//   and hands it to PROGRAMADOR from the analysis queue;
// - PROGRAMADOR starts it on "Minhas Tarefas", writes his solution and finishes the request;
// - the supervisor (ADMIN) gives it to TESTADOR, whose run ends in error; PROGRAMADOR
//   re-evaluates it; the second run passes, and the request, found by its id, is printed to PDF;
// - PROGRAMADOR takes the version to test (the version itself is not offered to take its work)
//   and makes it available; TESTADOR releases it to the customer's company group;
// - "Tarefa" > "Consulta" shows the task "Disponível", its version's current stage and every
//   status it went through.

#include "../lookup/tst_ConsultaHelpers.h"
#include "../reports/LayoutTelaTeste.h"
#include "RelatoriosDemonstracaoTeste.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_Requisicao.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "development/requests/TfCns_Tarefa.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TfCad_Tarefa.h"
#include "development/tasks/TfCad_TarefaAnalise.h"
#include "development/tasks/TfCad_TarefaExecucao.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/versions/TfCad_LiberacaoVersao.h"
#include "development/versions/TfCad_Versao.h"
#include "lookup/TfCns_Generica.h"
#include "support/TRespostasModais.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

const QString kAssunto = u"TROCO ERRADO NA VENDA COM VALE"_s;

class CadeiaDesenvolvimento : public TRelatoriosDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TRelatoriosDemonstracaoTeste::SetUp();
        ResponderSim();
    }
    void TearDown() override
    {
        if (fCad_Tarefa && fCad_Tarefa->EmEdicao())
            fCad_Tarefa->Btn_CancelarClick();
        if (fCad_RequisicaoTeste && fCad_RequisicaoTeste->Teste()->EmTeste())
            fCad_RequisicaoTeste->Teste()->FCadastroRequisicao->Cancelar();
        FecharTudo();
        FModais.Descartar();
        TRelatoriosDemonstracaoTeste::TearDown();
    }
    void FecharTudo()
    {
        FecharTela(fCad_Tarefa);
        FecharTela(fCad_TarefaAnalise);
        FecharTela(fCad_TarefaExecucao);
        FecharTela(fCad_Requisicao);
        FecharTela(fCad_RequisicaoTesteAnalise);
        FecharTela(fCad_RequisicaoTeste);
        FecharTela(fCad_Versao);
        FecharTela(fCad_LiberacaoVersao);
        FecharTela(fCns_Tarefa);
    }
    // Every question answered "Sim" as a person clicks it (the classic box's "Sim", the
    // dashboard's "Confirmar"); every message kept.
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Confirmar"_s })
                if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                    sim->click();
                    return;
                }
        });
    }
    // pNome logs in anew: the screens of the last desk are closed first.
    void Desk(const QString &pNome)
    {
        FecharTudo();
        ASSERT_NE(Entrar(pNome), 0) << pNome.toStdString();
        ResponderSim();
        Mensagens.clear();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(QWidget &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    static void Codigo(TPNButtonEdit *pEdit, int pCodigo)
    {
        Digitar(pEdit, QString::number(pCodigo));
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    // The list's row holding pTexto in some column, clicked; -1 when it is not listed.
    static int EscolherLinha(TPNGrid *pLista, const QString &pTexto)
    {
        QAbstractItemModel *modelo = pLista ? pLista->model() : nullptr;
        while (modelo && modelo->canFetchMore(QModelIndex()))
            modelo->fetchMore(QModelIndex());
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                if (modelo->index(linha, coluna).data().toString() == pTexto) {
                    ClicarLinha(pLista, linha);
                    return linha;
                }
        return -1;
    }
    static QList<int> Listadas(TCns_Requisicao &pConsulta)
    {
        QList<int> ids;
        TDataSet &linhas = *pConsulta.DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        linhas.First();
        return ids;
    }
    int Id(const QString &pSql) { return Valor(pSql).AsInteger(); }
    QString Texto(const QString &pSql) { return Valor(pSql).AsString(); }
    int Usuario(const char *pNome)
    {
        return Id(u"select ID from SYS_USUARIO where NOME = '%1'"_s.arg(QString::fromLatin1(pNome)));
    }
    QString Situacao()
    {
        return Texto(u"select T.STATUS || '|' || coalesce(R.STATUS, '-') from TAREFA T left join TAREFA_REQUISICAO "
                     "TR on TR.FK_TAREFA = T.ID left join REQUISICAO R on R.ID = TR.FK_REQUISICAO where T.ID = %1"_s
                         .arg(FTarefa));
    }
    QString Historico()
    {
        return Texto(u"select list(STATUS, ',') from (select STATUS from TAREFA_STATUS_LOG where FK_TAREFA = %1 "
                     "order by DATA_HORA, ID)"_s.arg(FTarefa));
    }
    int Alertas(int pTipo, int pUsuario, int pId)
    {
        return Id(u"select count(*) from ALERTA A join ALRT_REGISTRO R on R.ID = A.FK_ALRT_REGISTRO where A.TIPO = %1 "
                  "and R.FK_SYS_USUARIO = %2 and A.METADATA = '{\"id\":%3}'"_s.arg(pTipo)
                      .arg(pUsuario)
                      .arg(pId));
    }
    // pUsuario's workstations that take the alerts of type pTipo.
    int Assinaturas(int pTipo, int pUsuario)
    {
        return Id(u"select count(*) from ALRT_REGISTRO R join ALRT_REGISTRO_TOPICO T on T.FK_ALRT_REGISTRO = R.ID "
                  "where R.FK_SYS_USUARIO = %1 and R.STATUS = 0 and T.TIPO = %2 and T.STATUS = 0 and "
                  "T.SILENCIADO = 'N'"_s.arg(pUsuario)
                      .arg(pTipo));
    }
    // The request typed in "Requisição ID" of "Meus Testes", listed alone and chosen.
    void EscolherNosTestes(TfCad_RequisicaoTeste &pTela)
    {
        pTela.BtnEd_Requisicao->clear();
        Digitar(pTela.BtnEd_Requisicao, QString::number(FRequisicao));
        Clicar(pTela.Btn_Refresh);
        ASSERT_EQ(Listadas(*pTela.Consulta()), QList<int> { FRequisicao }) << Mensagens.join(u'|').toStdString();
        ClicarLinha(pTela.Grd_Consulta, 0);
    }
    // A run of TESTADOR started on "Meus Testes" with pObservacao typed.
    TfCad_RequisicaoTeste *IniciarTeste(const QString &pObservacao)
    {
        TfCad_RequisicaoTeste *tela = Abrir({ u"Teste"_s, u"Meus Testes"_s }, fCad_RequisicaoTeste);
        if (!tela)
            return nullptr;
        EscolherNosTestes(*tela);
        Clicar(tela->Btn_Novo);
        EXPECT_TRUE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
        ClicarAba(tela->PgCtrl_Informacoes, tela->PgCtrl_Informacoes->indexOf(tela->TabSht_Testes));
        tela->DBm_Observacao->setFocus();
        QTest::keyClicks(tela->DBm_Observacao, pObservacao);
        return tela;
    }
    // The request on "Minhas Requisições" by its id, chosen in the list.
    TfCad_Requisicao *MinhaRequisicao()
    {
        TfCad_Requisicao *tela = fCad_Requisicao.data();
        if (!tela)
            tela = Abrir({ u"Desenvolvimento"_s, u"Requisição"_s, u"Minhas Requisições"_s }, fCad_Requisicao);
        if (!tela)
            return nullptr;
        Clicar(Botao(*tela, "BtBtn_LimparPesquisa"));
        Digitar(tela->Ed_ID, QString::number(FRequisicao));
        Clicar(Botao(*tela, "BtBtn_Pesquisar"));
        EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(Lista(*tela)) == 1; }))
            << Mensagens.join(u'|').toStdString();
        ClicarLinha(Lista(*tela), 0);
        return tela;
    }

    // "Finalizar" of a specific request, its documentation question answered as it comes: no
    // change, with the reason.
    void Finalizar(TfCad_Requisicao &pTela)
    {
        FModais.Adicionar([](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfCad_RequisicaoWebDocumentacao *>(&pJanela);
            if (!dialogo) {
                ADD_FAILURE() << pJanela.metaObject()->className();
                pJanela.close();
                return;
            }
            dialogo->dbMM_JustificativaDOC->setFocus();
            QTest::keyClicks(dialogo->dbMM_JustificativaDOC, u"Nada muda na documentacao"_s);
            QTest::mouseClick(dialogo->bntOK, Qt::LeftButton);
            if (dialogo->isVisible())
                QTest::mouseClick(dialogo->btnCancel, Qt::LeftButton);
        });
        Clicar(Botao(pTela, "Btn_Finalizar"));
        EXPECT_TRUE(FModais.Esgotadas());
    }

    void Solicitar();
    void AnalisarERepassar();
    void IniciarEFinalizar();
    void EncaminharAoTeste();
    void TestarComErro();
    void Reavaliar();
    void TestarComSucessoEImprimir();
    void LevarAVersaoPelasEtapas();
    void LiberarAoGrupo();
    void ConsultarDisponivel();

    TestSupport::TRespostasModais FModais;
    int FTarefa = 0, FRequisicao = 0, FVersao = 0, FCliente = 0;
};

void CadeiaDesenvolvimento::Solicitar()
{
    Desk(u"ADMIN"_s);
    FCliente = Id(u"select ID from CADASTRO where RAZAO_SOCIAL = 'PAO DOURADO QUIOSQUE PRAIA'"_s);
    FVersao = Id(u"select ID from VERSAO where DESCRICAO = '2026.1'"_s);
    const int equipe = Id(u"select ID from PROG_EQUIPE where DESCRICAO = 'EQUIPE FISCAL'"_s);
    TfCad_Tarefa *tela = Abrir({ u"Tarefa"_s, u"Solicitação de Tarefas"_s }, fCad_Tarefa);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Codigo(tela->DBBtnEd_Cliente, FCliente);
    Codigo(tela->DBBtnEd_Sistema, 1);
    Codigo(tela->DBBtnEd_Versao, FVersao);
    Codigo(tela->DBBtnEd_Equipe, equipe);
    Escolher(tela->DBCmb_Tipo, u"Erro"_s);
    Escolher(tela->DBCmb_Impacto, u"3"_s);
    Escolher(tela->DBCmb_Incidencia, u"2"_s);
    Digitar(tela->DBEd_Assunto, kAssunto);
    Clicar(tela->Btn_ItemNovo);
    ASSERT_TRUE(TestSupport::AguardarTela(
        [tela] { return tela->DBMm_Solicitacao->toPlainText().startsWith(u"Ambiente: "_s); }));
    QTest::keyClick(tela->DBMm_Solicitacao, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(tela->DBMm_Solicitacao, u"O troco sai a maior quando parte e paga com vale"_s);
    Clicar(tela->Btn_ItemGravar);
    ClicarAba(tela->PgCtrl_Detalhes, tela->PgCtrl_Detalhes->indexOf(tela->TbSht_Anexos));
    QImage cupom(48, 32, QImage::Format_RGB32);
    cupom.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(cupom);
    Clicar(tela->Frm_Anexo->Btn_ColarAnexo);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();

    FTarefa = Id(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(kAssunto));
    ASSERT_NE(FTarefa, 0);
    EXPECT_EQ(Texto(u"select STATUS || '|' || FK_CADASTRO || '|' || FK_VERSAO || '|' || FK_EQUIPE || '|' || FK_SISTEMA "
                    "from TAREFA where ID = %1"_s.arg(FTarefa)),
        u"0|%1|%2|%3|1"_s.arg(FCliente).arg(FVersao).arg(equipe));
    EXPECT_EQ(Id(u"select count(*) from TAREFA_ANEXO where FK_TAREFA = %1 and MOMENTO_ORIGEM = 0"_s.arg(FTarefa)), 1);
    EXPECT_EQ(Id(u"select count(*) from TAREFA_ITEM where FK_TAREFA = %1 and STATUS = 0"_s.arg(FTarefa)), 1);
    EXPECT_EQ(Id(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa)), 0);
}

void CadeiaDesenvolvimento::AnalisarERepassar()
{
    TfCad_TarefaAnalise *tela = Abrir({ u"Tarefa"_s, u"Análise de Tarefas"_s }, fCad_TarefaAnalise);
    ASSERT_TRUE(tela);
    Clicar(tela->Filtro()->Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([&] { return EscolherLinha(Lista(*tela), kAssunto) >= 0; }))
        << Mensagens.join(u'|').toStdString();
    Clicar(Botao(*tela, "Btn_Analisar"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    QTest::keyClicks(tela->DBMmo_Analise, u"Confere: o vale entra duas vezes no troco."_s);
    FModais.Adicionar([](QWidget &pJanela) {
        pJanela.activateWindow();
        Escolher(pJanela.findChild<QComboBox *>(u"Cmb_Desenvolvedor"_s), u"PROGRAMADOR"_s);
        Escolher(pJanela.findChild<QComboBox *>(u"Cmb_ReuniaoVersao"_s), u"Não"_s);
        Clicar(Botao(pJanela, "Btn_Confirmar"));
    });
    Clicar(Botao(*tela, "Btn_AprovarRepassar"));
    EXPECT_TRUE(FModais.Esgotadas());
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();

    const int programador = Usuario("PROGRAMADOR");
    EXPECT_EQ(Situacao(), u"4|-"_s);
    EXPECT_EQ(Historico(), u"0,1,4"_s);
    // The hand-over waits for its request: empty, so that the developer can start it.
    EXPECT_EQ(Texto(u"select FK_DESENVOLVEDOR || '|' || FK_ANALISTA || '|' || coalesce(FK_REQUISICAO, 'vazio') "
                    "from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa)),
        u"%1|%2|vazio"_s.arg(programador).arg(Usuario("ADMIN")));
    const int repasse = Id(u"select ID from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa));
    EXPECT_EQ(Alertas(22, programador, repasse), Assinaturas(22, programador))
        << "the developer is alerted at each workstation he registered";
}

void CadeiaDesenvolvimento::IniciarEFinalizar()
{
    Desk(u"PROGRAMADOR"_s);
    TfCad_TarefaExecucao *tarefas
        = Abrir({ u"Desenvolvimento"_s, u"Tarefa"_s, u"Minhas Tarefas"_s }, fCad_TarefaExecucao);
    ASSERT_TRUE(tarefas);
    Clicar(Botao(*tarefas, "BtBtn_Pesquisar"));
    int linha = -1;
    ASSERT_TRUE(TestSupport::AguardarTela([&] { return (linha = EscolherLinha(Lista(*tarefas), kAssunto)) >= 0; }))
        << Mensagens.join(u'|').toStdString();
    DuploClique(Lista(*tarefas), linha);
    ASSERT_TRUE(TestSupport::AguardarTela([tarefas] { return Botao(*tarefas, "Btn_Iniciar")->isEnabled(); }));
    Clicar(Botao(*tarefas, "Btn_Iniciar"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisição Gerada com Sucesso !"_s))
        << Mensagens.join(u'|').toStdString();
    FRequisicao = Id(u"select coalesce(FK_REQUISICAO, 0) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(FTarefa));
    ASSERT_NE(FRequisicao, 0) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(), u"5|0"_s);
    // A specific request of the customer, in the task's version.
    EXPECT_EQ(Texto(u"select TIPO || '|' || FK_CADASTRO || '|' || FK_VERSAO || '|' || FK_PROGRAMADOR from REQUISICAO "
                    "where ID = %1"_s.arg(FRequisicao)),
        u"1|%1|%2|%3"_s.arg(FCliente).arg(FVersao).arg(Usuario("PROGRAMADOR")));

    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Requisicao && fCad_Requisicao->isVisible(); }));
    TfCad_Requisicao &requisicoes = *fCad_Requisicao;
    ASSERT_TRUE(requisicoes.EmEdicao()) << Mensagens.join(u'|').toStdString();
    ASSERT_TRUE(TestSupport::AguardarTela(
        [&requisicoes] { return requisicoes.DBm_Problema->toPlainText().startsWith(u"Caminho: "_s); }));
    // The start's template ends its lines with CR alone.
    EXPECT_TRUE(Texto(u"select PROBLEMA from REQUISICAO where ID = %1"_s.arg(FRequisicao))
                    .startsWith(u"Caminho: \r\rUnits/Forms: "_s));
    requisicoes.DBm_Problema->setFocus();
    QTest::keyClick(requisicoes.DBm_Problema, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(requisicoes.DBm_Problema, u"VALE ABATIDO UMA VEZ SO"_s);
    Clicar(Botao(requisicoes, "Btn_Gravar"));
    ASSERT_FALSE(requisicoes.EmEdicao()) << Mensagens.join(u'|').toStdString();

    ASSERT_TRUE(MinhaRequisicao());
    Mensagens.clear();
    Finalizar(requisicoes);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisicao finalizada!"_s)) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(Situacao(), u"6|1"_s);
}

void CadeiaDesenvolvimento::EncaminharAoTeste()
{
    Desk(u"ADMIN"_s);
    const int testador = Usuario("TESTADOR");
    TfCad_RequisicaoTesteAnalise *tela = Abrir({ u"Teste"_s, u"Análise de Testes"_s }, fCad_RequisicaoTesteAnalise);
    ASSERT_TRUE(tela);
    Digitar(tela->BtnEd_Requisicao, QString::number(FRequisicao));
    Clicar(tela->Btn_Pesquisar);
    ASSERT_EQ(Listadas(*tela->Consulta()), QList<int> { FRequisicao }) << Mensagens.join(u'|').toStdString();
    ClicarLinha(tela->Grd_Consulta, 0);
    Clicar(tela->Btn_Analisar);
    ASSERT_EQ(tela->Modo(), TfCad_RequisicaoTesteAnalise::TModo::Analise) << Mensagens.join(u'|').toStdString();
    Clicar(tela->Btn_NovoAnalise);
    Digitar(tela->DBEd_Tester, QString::number(testador));
    tela->DBm_Observacao->setFocus();
    QTest::keyClicks(tela->DBm_Observacao, u"Vender com vale e dinheiro"_s);
    QTest::keyClick(tela->DBm_Observacao, Qt::Key_G, Qt::ControlModifier);
    Clicar(tela->Btn_Aprovar);
    ASSERT_EQ(tela->Modo(), TfCad_RequisicaoTesteAnalise::TModo::Consulta) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select FK_USUARIO_TESTE || '/' || STATUS || '/' || STATUS_TESTE from REQUISICAO_TESTE_ANALISE "
                    "where FK_REQUISICAO = %1"_s.arg(FRequisicao)),
        u"%1/1/0"_s.arg(testador));
    const int analise = Id(u"select ID from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(FRequisicao));
    EXPECT_EQ(Alertas(23, testador, analise), Assinaturas(23, testador))
        << "the tester is alerted at each workstation he registered";
    EXPECT_EQ(Situacao(), u"6|1"_s);
}

void CadeiaDesenvolvimento::TestarComErro()
{
    Desk(u"TESTADOR"_s);
    TfCad_RequisicaoTeste *tela = IniciarTeste(u"O troco continua a maior com dois vales."_s);
    ASSERT_TRUE(tela);
    EXPECT_EQ(Texto(u"select list(STATUS) from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(FRequisicao)), u"0"_s);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
    });
    Clicar(tela->Btn_Erro);
    ASSERT_FALSE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(), u"7|2"_s);
    EXPECT_EQ(Texto(u"select STATUS || '/' || ERRO_TIPO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(
                  FRequisicao)),
        u"2/1"_s);
    EXPECT_EQ(Id(u"select STATUS_TESTE from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(FRequisicao)), 2);
    EXPECT_EQ(Alertas(24, Usuario("PROGRAMADOR"), FRequisicao), Assinaturas(24, Usuario("PROGRAMADOR")))
        << "the developer is alerted at each workstation he registered";
}

void CadeiaDesenvolvimento::Reavaliar()
{
    Desk(u"PROGRAMADOR"_s);
    TfCad_Requisicao *tela = MinhaRequisicao();
    ASSERT_TRUE(tela);
    Finalizar(*tela);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisicao Reavaliada!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(), u"6|3"_s) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Id(u"select STATUS_TESTE from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(FRequisicao)), 3);
}

void CadeiaDesenvolvimento::TestarComSucessoEImprimir()
{
    Desk(u"TESTADOR"_s);
    TfCad_RequisicaoTeste *tela = IniciarTeste(u"Troco certo com vale e dinheiro."_s);
    ASSERT_TRUE(tela);
    Clicar(tela->Btn_Sucesso);
    ASSERT_FALSE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select list(STATUS) from (select STATUS from REQUISICAO_TESTE where FK_REQUISICAO = %1 "
                    "order by ID)"_s.arg(FRequisicao)),
        u"2,1"_s);
    // The last tester to pass it finishes the request; the version is still in development.
    EXPECT_EQ(Situacao(), u"8|4"_s) << Mensagens.join(u'|').toStdString();

    // Through its tests, the request is still found by its id, and printed.
    EscolherNosTestes(*tela);
    Clicar(tela->Btn_Imprimir);
    TfRel_Visualizador *previa = PreviaPronta();
    ASSERT_TRUE(previa) << Mensagens.join(u'|').toStdString();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"teste-requisicao.pdf"_s);
    // pdftotext gives "fi" as its ligature.
    const QString texto = PdfDaPrevia(*previa, arquivo).replace(QChar(0xFB01), u"fi"_s);
    EXPECT_TRUE(texto.contains(u"REQUISIÇÃO"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Requisição ID: %1"_s.arg(FRequisicao))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Tarefa ID: %1"_s.arg(FTarefa))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Especifico"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"O troco sai a maior quando parte e paga com vale"_s)) << texto.toStdString();
    // Each line the program stored ended by CR alone is a line of its own.
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, { u"-layout"_s, arquivo, u"-"_s });
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    QStringList linhas;
    for (const QString &linha : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n'))
        linhas << linha.trimmed();
    EXPECT_TRUE(linhas.contains(u"Solicitação:"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Análise:"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Caminho:"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Units/Forms:"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Solução: VALE ABATIDO UMA VEZ SO"_s)) << linhas.join(u'\n').toStdString();
}

void CadeiaDesenvolvimento::LevarAVersaoPelasEtapas()
{
    Desk(u"PROGRAMADOR"_s);
    const int receptora = Id(u"select ID from VERSAO where DESCRICAO = '2025.2'"_s);
    TfCad_Versao *tela = Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Versão"_s }, fCad_Versao);
    ASSERT_TRUE(tela);
    const auto editar = [&](const QString &pEtapa) {
        Clicar(Botao(*tela, "BtBtn_LimparPesquisa"));
        Digitar(tela->findChild<QLineEdit *>(u"Ed_Codigo"_s), QString::number(FVersao));
        Clicar(Botao(*tela, "BtBtn_Pesquisar"));
        ASSERT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(Lista(*tela)) == 1; }));
        Clicar(Botao(*tela, "Btn_Editar"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Escolher(tela->DBCmbBox_Status, pEtapa);
    };
    editar(u"Em Teste"_s);
    QStringList perguntada;
    QString sem;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *consulta = qobject_cast<TfCns_Generica *>(&pJanela);
        if (!consulta) {
            ADD_FAILURE() << pJanela.metaObject()->className();
            pJanela.close();
            return;
        }
        perguntada << pJanela.windowTitle().trimmed();
        // The version going to test is not among the answers: searched by its code, nothing.
        auto *numero = consulta->findChild<QLineEdit *>(u"NumEd_IntValorCampo"_s);
        if (!numero || !numero->isVisibleTo(consulta)) {
            ADD_FAILURE() << "no search by code";
            consulta->close();
            return;
        }
        QTest::mouseClick(numero, Qt::LeftButton);
        QTest::keyClicks(numero, QString::number(FVersao));
        QTest::keyClick(numero, Qt::Key_Return);
        sem = TestConsulta::Linhas(*consulta).join(u',');
        numero->clear();
        TestConsulta::EscolherCodigo(*consulta, QString::number(receptora));
    });
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_TRUE(TestSupport::AguardarTela([tela] { return !tela->EmEdicao(); })) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(perguntada, QStringList { u"Versão para requisições em desenvolvimento"_s });
    EXPECT_EQ(sem, QString()) << "the version moved is not offered";
    EXPECT_EQ(Id(u"select STATUS from VERSAO where ID = %1"_s.arg(FVersao)), 1);
    EXPECT_EQ(Situacao(), u"8|4"_s) << "finished work stays where it is";

    editar(u"Disponível"_s);
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Id(u"select STATUS from VERSAO where ID = %1"_s.arg(FVersao)), 2);
    EXPECT_TRUE(Texto(u"select list(STATUS, ',') from (select STATUS from VERSAO_LOG where FK_VERSAO = %1 order by "
                      "DATA_HORA, ID)"_s.arg(FVersao))
                    .endsWith(u"1,2"_s));
    EXPECT_EQ(Situacao(), u"8|4"_s) << "a specific request waits for its company group's release";
}

void CadeiaDesenvolvimento::LiberarAoGrupo()
{
    Desk(u"TESTADOR"_s);
    const int grupo = Id(u"select FK_CADASTRO_GRUPO from CADASTRO where ID = %1"_s.arg(FCliente));
    ASSERT_NE(grupo, 0);
    TfCad_LiberacaoVersao *tela = Abrir({ u"Teste"_s, u"Liberar Versão (Especifico)"_s }, fCad_LiberacaoVersao);
    ASSERT_TRUE(tela);
    Clicar(Botao(*tela, "Btn_Novo"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Digitar(tela->DBBtnEd_Versao, QString::number(FVersao));
    Digitar(tela->DBBtnEd_Grupo, QString::number(grupo));
    Digitar(tela->BtnEd_Sistema, u"1"_s);
    Clicar(tela->Btn_Sistema_Adicionar);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Sistemas) == 1; }))
        << Mensagens.join(u'|').toStdString();
    Clicar(Botao(*tela, "Btn_Gravar"));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Texto(u"select first 1 L.FK_CADASTRO_GRUPO || '|' || LS.FK_SISTEMA || '|' || L.FK_USUARIO from "
                    "VERSAO_LIBERACAO L join VERSAO_LIBERACAO_SISTEMA LS on LS.FK_VERSAO_LIBERACAO = L.ID where "
                    "L.FK_VERSAO = %1 order by L.ID desc"_s.arg(FVersao)),
        u"%1|1|%2"_s.arg(grupo).arg(Usuario("TESTADOR")));
    EXPECT_EQ(Situacao(), u"9|4"_s);
}

void CadeiaDesenvolvimento::ConsultarDisponivel()
{
    Desk(u"PROGRAMADOR"_s);
    TfCns_Tarefa *tela = Abrir({ u"Tarefa"_s, u"Consulta"_s }, fCns_Tarefa);
    ASSERT_TRUE(tela);
    Digitar(tela->Ed_Codigo, QString::number(FTarefa));
    Clicar(tela->Btn_Pesquisar);
    ASSERT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->Grd_Consulta) == 1; }))
        << Mensagens.join(u'|').toStdString();
    const int coluna = TPNGridDataLink::De(tela->Grd_Consulta)->ColunaDoCampo(u"Status"_s);
    EXPECT_EQ(tela->Grd_Consulta->model()->index(0, coluna).data().toString(), u"Disponível"_s);

    // The task's detail: its status, its version's stage now and every status it went through.
    QString status, etapaVersao;
    QStringList historico;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *detalhe = qobject_cast<TfCns_TarefaDetalhe *>(&pJanela);
        if (!detalhe) {
            ADD_FAILURE() << pJanela.metaObject()->className();
            pJanela.close();
            return;
        }
        QTest::qWait(50);
        for (TPNEdit *campo : detalhe->findChildren<TPNEdit *>()) {
            if (campo->objectName().endsWith(u"_StatusVersao"_s))
                etapaVersao = campo->text();
            else if (campo->objectName().endsWith(u"_Status"_s) && status.isEmpty())
                status = campo->text();
        }
        const QAbstractItemModel *log = detalhe->DBGrd_LogTarefa->model();
        const int situacao = TPNGridDataLink::De(detalhe->DBGrd_LogTarefa)->ColunaDoCampo(u"STATUS"_s);
        for (int linha = 0; linha < log->rowCount(); ++linha)
            historico << log->index(linha, situacao).data().toString();
        detalhe->close();
    });
    const QRect celula = tela->Grd_Consulta->visualRect(tela->Grd_Consulta->model()->index(0, coluna));
    QTest::mouseClick(tela->Grd_Consulta->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(tela->Grd_Consulta->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(status, u"Disponível"_s);
    EXPECT_EQ(etapaVersao, u"Disponível"_s);
    const QStringList esperado { u"Aguardando Análise"_s, u"Análise Aprovada"_s, u"Aguardando Desenvolvimento"_s,
        u"Em Desenvolvimento"_s, u"Aguardando Teste"_s, u"Em Teste"_s, u"Aguardando Versão"_s, u"Disponível"_s };
    for (const QString &etapa : esperado)
        EXPECT_TRUE(historico.contains(etapa)) << etapa.toStdString() << " in " << historico.join(u',').toStdString();
    EXPECT_EQ(historico.size(), Historico().split(u',').size());
    EXPECT_TRUE(historico.value(0) == u"Disponível"_s || historico.value(historico.size() - 1) == u"Disponível"_s)
        << historico.join(u',').toStdString();
}

TEST_F(CadeiaDesenvolvimento, ATaskGoesFromItsSolicitationToAvailableThroughEveryDesk)
{
    ASSERT_NO_FATAL_FAILURE(Solicitar());
    ASSERT_NO_FATAL_FAILURE(AnalisarERepassar());
    ASSERT_NO_FATAL_FAILURE(IniciarEFinalizar());
    ASSERT_NO_FATAL_FAILURE(EncaminharAoTeste());
    ASSERT_NO_FATAL_FAILURE(TestarComErro());
    ASSERT_NO_FATAL_FAILURE(Reavaliar());
    ASSERT_NO_FATAL_FAILURE(TestarComSucessoEImprimir());
    ASSERT_NO_FATAL_FAILURE(LevarAVersaoPelasEtapas());
    ASSERT_NO_FATAL_FAILURE(LiberarAoGrupo());
    ASSERT_NO_FATAL_FAILURE(ConsultarDisponivel());
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
