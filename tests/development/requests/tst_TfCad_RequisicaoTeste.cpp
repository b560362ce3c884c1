// "Meus Testes" offscreen on an embedded database, driven as a tester does: the refresh by
// request id, by task id and by every field with the teams, "Selecione uma equipe!" without a
// team, the row colours, a run started from the list, ended with "Em Teste" and with "Erro",
// the screen that does not close during a run, the alert entry that never replaces a run, the
// request panel with its task's contact, flags and solicitation, the function keys on each page,
// the list grouped by a column dropped on its prompt, and the referenced tasks recorded through
// the picker during a run.

#include "../../support/desk/MesaSuporteTeste.h"
#include "../ListaAgrupadaTeste.h"
#include "RequisicaoTeste.h"

#include "core/TDadosGerais.h"
#include "core/TRequisicaoStatus.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace ListaAgrupadaTeste;

namespace {

class TelaTeste_ : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPaulo;
        logado.Nome = u"PAULO"_s;
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kPaulo));
        std::tie(FTarefa, FReq) = TarefaComRequisicao(6, 1);
        FAnalise = Analise(FReq, Variant(kPaulo));
        std::tie(FTarefaOutra, FReqOutra) = TarefaComRequisicao(6, 1);
        Analise(FReqOutra, Variant(kPaulo), 2);
        // Another team's request, listed only by its id.
        const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
        Executar(u"update TAREFA set FK_EQUIPE = 2 where ID = %1"_s.arg(tarefa));
        FReqOutraEquipe = requisicao;
        Analise(requisicao, Variant(kPaulo));
    }
    void TearDown() override
    {
        if (FTela && FTela->Teste()->EmTeste())
            FTela->Teste()->FCadastroRequisicao->Cancelar();
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }

    int Analise(int pReq, const Variant &pTester, int pStatusTeste = 0)
    {
        const int id = ++FUltimaAnalise;
        Executar(
            u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
            "STATUS, STATUS_TESTE) values (%1, %2, %3, 3, 1, %4)"_s.arg(id)
                .arg(pReq)
                .arg(pTester.IsNullOrEmpty() ? u"null"_s : QString::number(pTester.AsInteger()))
                .arg(pStatusTeste));
        return id;
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_RequisicaoTeste>();
        FTela->resize(1300, 900);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    TPNGrid *Lista() const { return FTela->Grd_Consulta; }
    // The requests listed, by their request id.
    QList<int> Listadas() const
    {
        QList<int> ids;
        TDataSet &linhas = *FTela->Consulta()->DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        linhas.First();
        return ids;
    }
    int Status(const char *pTabela, int pID) { return Coluna(pTabela, "STATUS", pID).AsInteger(); }
    TPNLabel *Rotulo(const char *pNome) const { return Componente<TPNLabel>(*FTela, pNome); }
    // Waits for the bound label to show pTexto, which it takes from the event loop.
    bool Mostra(const char *pNome, const QString &pTexto) const
    {
        TPNLabel *rotulo = Rotulo(pNome);
        return rotulo && QTest::qWaitFor([rotulo, pTexto] { return rotulo->text() == pTexto; }, 2000);
    }
    QString Texto(const char *pNome) const
    {
        TPNLabel *rotulo = Rotulo(pNome);
        return rotulo ? rotulo->text() : u"(no label)"_s;
    }
    // Double click on the row of request pReq once the grid shows the list.
    void AbrirDaLista(int pReq)
    {
        const int linha = Listadas().indexOf(pReq);
        ASSERT_GE(linha, 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == Listadas().size(); }));
        DuploCliqueVisivel(Lista(), linha);
    }
    // Request pReq typed as the only filter, listed and chosen in the list.
    void ListarSo(int pReq)
    {
        Digitar(FTela->BtnEd_Requisicao, QString::number(pReq));
        Clicar(FTela->Btn_Refresh);
        ASSERT_EQ(Listadas(), QList<int> { pReq }) << Dialogos.join(u'\n').toStdString();
        ClicarLinha(Lista(), 0);
    }
    // The test run rows of request pReq, as "STATUS" each, oldest first.
    QString Execucoes(int pReq)
    {
        const Variant lista = Valor(u"select list(STATUS, ',') from (select STATUS from REQUISICAO_TESTE "
                                    "where FK_REQUISICAO = %1 order by ID)"_s.arg(pReq));
        return lista.IsNull() ? QString() : lista.AsString();
    }
    // The picker, when it shows, gets pAcoes and is closed after them in any case, so that its
    // modal loop ends even when an assertion inside stops them early.
    void NoSeletor(std::function<void(TfCns_TarefaRef &)> pAcoes)
    {
        FModais.Adicionar([this, pAcoes](QWidget &pJanela) {
            auto *seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela);
            if (!seletor) {
                ADD_FAILURE() << "not the picker: " << pJanela.metaObject()->className();
                pJanela.close();
                return;
            }
            FSeletorAberto = true;
            QTimer::singleShot(0, seletor, [seletor, pAcoes] {
                pAcoes(*seletor);
                if (seletor->isVisible())
                    seletor->close();
            });
        });
    }
    // The button of a button edit, clicked where the user sees it.
    static void ClicarBotao(TPNButtonEdit *pEdit)
    {
        for (QToolButton *botao : pEdit->findChildren<QToolButton *>())
            if (botao->defaultAction() == pEdit->Botao()) {
                QTest::mouseClick(botao, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button on " << pEdit->objectName().toStdString();
    }

    std::unique_ptr<TfCad_RequisicaoTeste> FTela;
    int FTarefa = 0, FReq = 0, FAnalise = 0, FTarefaOutra = 0, FReqOutra = 0, FReqOutraEquipe = 0;
    int FUltimaAnalise = 0;
    bool FSeletorAberto = false;
};

TEST_F(TelaTeste_, RefreshByRequestByTaskAndByTheFieldsWithTheTeams)
{
    AbrirTela();
    EXPECT_EQ(FTela->Mult_Equipe->RetornarListaKey(), QList<Variant> { Variant(1) }) << "the user's teams";
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), (QList<int> { FReq, FReqOutra }));

    // The request id alone counts: the version typed and the teams do not.
    Digitar(FTela->BtnEd_Versao, u"999"_s);
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReqOutraEquipe));
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutraEquipe });

    FTela->BtnEd_Requisicao->clear();
    Digitar(FTela->Ed_IdTarefa, QString::number(FTarefaOutra));
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutra });

    // "Testes Livres": only rows without a tester.
    FTela->Ed_IdTarefa->clear();
    FTela->BtnEd_Versao->clear();
    Clicar(FTela->Rb_TestesLivres);
    Clicar(FTela->Btn_Refresh);
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(TelaTeste_, WithoutATeamTheRefreshAsksForOne)
{
    Executar(u"delete from PROG_EQUIPE_USUARIO"_s);
    AbrirTela();
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReq));
    Dialogos.clear();
    Clicar(FTela->Btn_Refresh);
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Listadas().isEmpty());
}

// A request through its tests leaves the list but is still found by its id, for its print-out;
// no new run starts on it. "Imprimir" with nothing listed says what is missing.
TEST_F(TelaTeste_, AFinishedRequestIsListedByItsIdAloneAndImprimirWithoutARowSaysSo)
{
    Executar(u"update REQUISICAO set STATUS = 4 where ID = %1"_s.arg(FReq));
    Executar(u"update REQUISICAO_TESTE_ANALISE set STATUS_TESTE = 4 where ID = %1"_s.arg(FAnalise));
    AbrirTela();
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutra });

    ListarSo(FReq);
    Dialogos.clear();
    Clicar(FTela->Btn_Novo);
    EXPECT_TRUE(Mostrou(u"Não é possivel iniciar o teste para esta Requisição!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Execucoes(FReq), QString());

    FTela->BtnEd_Requisicao->clear();
    Digitar(FTela->BtnEd_Requisicao, u"987654"_s);
    Clicar(FTela->Btn_Refresh);
    ASSERT_TRUE(Listadas().isEmpty());
    Dialogos.clear();
    Clicar(FTela->Btn_Imprimir);
    EXPECT_TRUE(Mostrou(u"Selecione uma requisição para impressão!"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaTeste_, RowColoursByTheAnalysisTestStatus)
{
    const std::pair<int, QColor> cores[]
        = { { 0, QColor(166, 202, 240) }, { 1, QColor(170, 255, 255) }, { 2, QColor(255, 149, 149) },
              { 3, QColor(255, 255, 128) }, { 4, QColor(192, 220, 192) }, { 5, QColor(255, 172, 89) } };
    for (const auto &[status, cor] : cores)
        EXPECT_EQ(TfCad_RequisicaoTeste::CorStatusTeste(status), cor) << status;
    EXPECT_FALSE(TfCad_RequisicaoTeste::CorStatusTeste(6).isValid()) << "a refused row stays white";
}

TEST_F(TelaTeste_, ARunFromTheListEndsInTestThenWithAnError)
{
    AbrirTela();
    Clicar(FTela->Btn_Refresh);
    ASSERT_EQ(Listadas().size(), 2);
    ClicarLinha(Lista(), 0);
    EXPECT_FALSE(FTela->Btn_Sucesso->isEnabled());
    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_FALSE(FTela->PgCtrl_Cadastro->isTabEnabled(0)) << "the list cannot be reached during a run";
    EXPECT_TRUE(FTela->Btn_Teste->isEnabled());
    EXPECT_FALSE(FTela->Btn_Recusar->isEnabled());

    // The screen does not close while the run is under way.
    EXPECT_FALSE(FTela->close());
    EXPECT_TRUE(FTela->isVisible());

    FTela->DBm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBm_Observacao, u"Conferindo a nota"_s);
    Clicar(FTela->Btn_Teste);
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Status("REQUISICAO", FReq), TRequisicaoStatus::ReqSt_TesteIniciado);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", FAnalise).AsInteger(), 1);
    EXPECT_EQ(
        Valor(u"select OBSERVACAO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(FReq)).AsString(),
        u"Conferindo a nota"_s);
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Consulta);

    // A second run on the same request, ended with an error of the kind chosen in the dialog.
    ClicarLinha(Lista(), Listadas().indexOf(FReq));
    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    FTela->DBm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBm_Observacao, u"Rejeitada pela SEFAZ"_s);
    // Closed without a kind, the dialog comes back.
    FModais.Adicionar([](QWidget &pJanela) {
        ASSERT_TRUE(qobject_cast<TfOtr_ConsultaTipo *>(&pJanela)) << pJanela.metaObject()->className();
        pJanela.close();
    });
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
    });
    Clicar(FTela->Btn_Erro);
    EXPECT_TRUE(FModais.Esgotadas()) << "shown twice";
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Status("REQUISICAO", FReq), TRequisicaoStatus::ReqSt_ErroTeste);
    EXPECT_EQ(
        Valor(u"select ERRO_TIPO from REQUISICAO_TESTE where FK_REQUISICAO = %1 and STATUS = 2"_s.arg(FReq))
            .AsInteger(),
        1);
    EXPECT_EQ(Alertas().size(), 1);
}

TEST_F(TelaTeste_, TheAlertEntryOpensTheRequestButNeverReplacesARun)
{
    AbrirTela();
    FTela->GetRequisicao(FReqOutraEquipe, false);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutraEquipe });
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_EQ(FTela->Teste()->Requisicao(), FReqOutraEquipe);

    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    FTela->GetRequisicao(FReq, false);
    EXPECT_EQ(FTela->Teste()->Requisicao(), FReqOutraEquipe);
    EXPECT_TRUE(FTela->Teste()->EmTeste());

    FSim = true;
    FTela->DBm_Observacao->setFocus();
    QTest::keyClick(FTela->DBm_Observacao, Qt::Key_F9);
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1"_s.arg(FReqOutraEquipe)), 0);
}

TEST_F(TelaTeste_, ThePanelShowsTheRequestItsTasksContactAndTheSolicitation)
{
    Executar(u"update TAREFA set CONTATO_CLIENTE = 'ANA COMPRAS', CONTATO_EMAIL = 'ana@mercado.com.br', "
             "DIFICULDADE_ESTIMADA = 3 where ID = %1"_s.arg(FTarefa));
    Executar(u"update REQUISICAO set WEB_ALTERACAO = 'S', WEB_JUSTIFICATIVA = 'TELA NOVA NO PORTAL' "
             "where ID = %1"_s.arg(FReq));
    Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
             "FK_USUARIO_SOLICITACAO, FK_USUARIO_ANALISE, DATA_ANALISE) values (gen_id(GEN_TAREFA_ITEM, 1), "
             "%1, 1, 'NOTA SEM O CFOP', '2026-01-05 10:00:00', %2, 3, '2026-01-06 09:00:00')"_s.arg(FTarefa)
                 .arg(kOtavio));
    Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
             "FK_USUARIO_SOLICITACAO) values (gen_id(GEN_TAREFA_ITEM, 1), %1, 1, 'CUPOM SEM TROCO', "
             "'2026-01-07 10:00:00', 3)"_s.arg(FTarefaOutra));
    AbrirTela();
    Clicar(FTela->Btn_Refresh);
    AbrirDaLista(FReq);
    ASSERT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_EQ(FTela->PgCtrl_Informacoes->currentWidget(), FTela->TabSht_TarefaAnalise);

    const std::pair<const char *, QString> esperados[] = {
        { "DBLbl_ID", QString::number(FReq) },
        { "DBLbl_FkProgramador", QString::number(kPedro) },
        { "DBLbl_Programador", u"PEDRO"_s },
        { "DBLbl_FkEmpresa", u"500"_s },
        { "DBLbl_FkSistema", u"10"_s },
        { "DBLbl_TarefaID", QString::number(FTarefa) },
        { "DBLbl_Contato", u"ANA COMPRAS"_s },
        { "DBLbl_ContatoEmail", u"ana@mercado.com.br"_s },
        { "DBLbl_WebAlteracao", u"Sim"_s },
        { "DBLbl_Documentacao", u"Não"_s },
        { "DBLbl_IdTarefa", QString::number(FTarefa) },
        { "DBLbl_Solicitador", u"OTAVIO"_s },
        { "DBLbl_Dificuldade", u"3"_s },
    };
    for (const auto &[nome, texto] : esperados)
        EXPECT_TRUE(Mostra(nome, texto)) << nome << ": " << Texto(nome).toStdString();
    EXPECT_EQ(FTela->DBm_JustificativaWEB->toPlainText(), u"TELA NOVA NO PORTAL"_s);
    EXPECT_TRUE(FTela->DBm_JustificativaWEB->isReadOnly());
    EXPECT_TRUE(FTela->DBm_Problema->isReadOnly());

    // Another request shows its own task: nothing of the first one stays on the panel.
    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Consulta));
    AbrirDaLista(FReqOutra);
    EXPECT_TRUE(Mostra("DBLbl_TarefaID", QString::number(FTarefaOutra)))
        << Texto("DBLbl_TarefaID").toStdString();
    EXPECT_TRUE(Mostra("DBLbl_Contato", QString())) << Texto("DBLbl_Contato").toStdString();
    EXPECT_TRUE(Mostra("DBLbl_Solicitador", u"ADMIN"_s)) << Texto("DBLbl_Solicitador").toStdString();
    EXPECT_TRUE(Mostra("DBLbl_WebAlteracao", u"Não"_s)) << Texto("DBLbl_WebAlteracao").toStdString();
}

TEST_F(TelaTeste_, TheFunctionKeysActOnlyOnTheirPageAndOutsideARunTheOutcomesDoNothing)
{
    AbrirTela();
    // F4 on "Consulta" clears the filters and brings the user's teams back.
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReq));
    Clicar(FTela->Btn_Refresh);
    ASSERT_EQ(Listadas(), QList<int> { FReq });
    FTela->Mult_Equipe->Clear();
    Clicar(FTela->Rb_TestesLivres);
    QTest::keyClick(FTela->BtnEd_Requisicao, Qt::Key_F4);
    EXPECT_TRUE(FTela->BtnEd_Requisicao->text().isEmpty());
    EXPECT_TRUE(Listadas().isEmpty()) << "the list is closed";
    EXPECT_TRUE(FTela->Rb_MeusTestes->isChecked());
    EXPECT_EQ(FTela->Mult_Equipe->RetornarListaKey(), QList<Variant> { Variant(1) });

    // On "Principal", without a run, F4 clears nothing and F2, F3 and F10 write nothing.
    ListarSo(FReq);
    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Principal));
    ASSERT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    Dialogos.clear();
    for (Qt::Key tecla : { Qt::Key_F4, Qt::Key_F2, Qt::Key_F3, Qt::Key_F10, Qt::Key_F9 }) {
        SCOPED_TRACE(QTest::toString(tecla));
        QTest::keyClick(FTela->DBm_Problema, tecla);
        EXPECT_FALSE(FTela->Teste()->EmTeste());
        EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    }
    EXPECT_EQ(FTela->BtnEd_Requisicao->text(), QString::number(FReq));
    EXPECT_TRUE(Execucoes(FReq).isEmpty());
    EXPECT_EQ(Status("REQUISICAO", FReq), 1);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaTeste_, F1StartsOrResumesTheRunAndF3F10F2EndItAsTheirButtons)
{
    struct TCaso {
        const char *Nome;
        Qt::Key Tecla;
        QString Execucao; // the run's status afterwards
        int StatusTeste; // the analysis row's test status afterwards
        int StatusRequisicao;
    };
    const TCaso casos[] = {
        { "F3 in test", Qt::Key_F3, u"4"_s, 1, TRequisicaoStatus::ReqSt_TesteIniciado },
        { "F10 success", Qt::Key_F10, u"1"_s, 4, -1 },
        { "F2 error", Qt::Key_F2, u"2"_s, 2, TRequisicaoStatus::ReqSt_ErroTeste },
    };
    AbrirTela();
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
        const int analise = Analise(requisicao, Variant(kPaulo));
        ListarSo(requisicao);
        QTest::keyClick(Lista(), Qt::Key_F1);
        ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
        EXPECT_EQ(FTela->PgCtrl_Informacoes->currentWidget(), FTela->TabSht_Testes);
        EXPECT_EQ(FTela->focusWidget(), FTela->DBm_Observacao);

        QTest::keyClicks(FTela->DBm_Observacao, u"Conferido na homologacao"_s);
        // F1 again resumes the same run: no second row.
        QTest::keyClick(FTela->DBm_Observacao, Qt::Key_F1);
        EXPECT_TRUE(FTela->Teste()->EmTeste());
        EXPECT_EQ(Execucoes(requisicao), u"0"_s);

        FSim = true;
        if (caso.Tecla == Qt::Key_F2)
            FModais.Adicionar([](QWidget &pJanela) {
                auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
                ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
                QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
                QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
            });
        FTela->DBm_Observacao->setFocus();
        QTest::keyClick(FTela->DBm_Observacao, caso.Tecla);
        EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(Execucoes(requisicao), caso.Execucao);
        EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", analise).AsInteger(), caso.StatusTeste);
        if (caso.StatusRequisicao >= 0)
            EXPECT_EQ(Status("REQUISICAO", requisicao), caso.StatusRequisicao);
        EXPECT_EQ(Valor(u"select OBSERVACAO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(requisicao))
                      .AsString(),
            u"Conferido na homologacao"_s);
        EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Consulta);
        EXPECT_TRUE(FModais.Esgotadas());
        FTela->BtnEd_Requisicao->clear();
    }
}

TEST_F(TelaTeste_, AColumnDroppedOnThePromptGroupsTheListAndAClickUngroupsIt)
{
    // A third request waiting for its first test, its task with more referenced tasks than usual.
    const auto [tarefaTerceira, terceira] = TarefaComRequisicao(6, 1);
    Analise(terceira, Variant(kPaulo));
    Executar(u"update TAREFA set QTDE_REFERENCIA = 4 where ID = %1"_s.arg(tarefaTerceira));
    AbrirTela();
    TAreaAgrupamento *area = FTela->Agrupamento()->Area();
    QTreeView *grupos = FTela->Agrupamento()->Arvore();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);
    Clicar(FTela->Btn_Refresh);
    ASSERT_EQ(Listadas().size(), 3) << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 3; }));

    // By the analysis row's test status: the two waiting ones together, the one in error apart.
    const TPNGridDataLink *link = TPNGridDataLink::De(Lista());
    const int status = link->ColunaDoCampo(u"LKP_STATUS_ANALISE_TESTE"_s);
    const int id = link->ColunaDoCampo(u"ID_TAREFA"_s);
    const auto texto = [this](int pLinha, int pColuna) {
        return Lista()->model()->index(pLinha, pColuna).data().toString();
    };
    const auto linhaDaTarefa = [&](int pTarefa) {
        for (int linha = 0; linha < Linhas(Lista()); ++linha)
            if (texto(linha, id) == QString::number(pTarefa))
                return linha;
        return -1;
    };
    const QString aguardando = texto(linhaDaTarefa(FTarefa), status);
    const QString erro = texto(linhaDaTarefa(FTarefaOutra), status);
    ASSERT_NE(aguardando, erro);
    QStringList esperados;
    for (int linha = 0; linha < Linhas(Lista()); ++linha) {
        const QString grupo = texto(linha, status) == erro
            ? u"Status: %1 (1) = %2"_s.arg(erro).arg(FTarefaOutra)
            : u"Status: %1 (2) = %2"_s.arg(aguardando)
                  .arg(linhaDaTarefa(FTarefa) < linhaDaTarefa(tarefaTerceira)
                          ? u"%1,%2"_s.arg(FTarefa).arg(tarefaTerceira)
                          : u"%1,%2"_s.arg(tarefaTerceira).arg(FTarefa));
        if (!esperados.contains(grupo))
            esperados << grupo;
    }
    SoltarColuna(area, status);
    EXPECT_TRUE(grupos->isVisible());
    EXPECT_FALSE(Lista()->isVisible());
    EXPECT_EQ(Grupos(grupos, u"ID"_s), esperados);
    EXPECT_EQ(area->text(), u"Agrupado por \"Status\" (clique aqui para desagrupar)"_s);

    // The rows keep the list's colours: the test status, and the marked count of references.
    const auto fundo = [&](int pTarefa, const QString &pColuna) {
        return FundoAgrupado(grupos, CelulaAgrupada(grupos, u"ID"_s, QString::number(pTarefa), pColuna));
    };
    EXPECT_EQ(fundo(FTarefa, u"ID"_s), TfCad_RequisicaoTeste::CorStatusTeste(0));
    EXPECT_EQ(fundo(FTarefaOutra, u"ID"_s), TfCad_RequisicaoTeste::CorStatusTeste(2));
    EXPECT_EQ(fundo(tarefaTerceira, u"ID"_s), TfCad_RequisicaoTeste::CorStatusTeste(0));
    EXPECT_EQ(fundo(tarefaTerceira, u"Qtd. Referencia"_s), TfCad_RequisicaoTeste::CorStatusTeste(2));

    // The row clicked in a group is the list's current one, and a double click opens it.
    const QModelIndex outra = CelulaAgrupada(grupos, u"ID"_s, QString::number(FTarefaOutra), u"ID"_s);
    ClicarAgrupada(grupos, outra);
    EXPECT_EQ(FTela->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(), FReqOutra);
    ClicarAgrupada(grupos, outra, true);
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_TRUE(Mostra("DBLbl_ID", QString::number(FReqOutra))) << Texto("DBLbl_ID").toStdString();

    // A new search keeps the grouping; a click on the prompt ends it.
    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Consulta));
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Grupos(grupos, u"ID"_s).size(), 2);
    Desagrupar(area, grupos, Lista());
    EXPECT_EQ(Linhas(Lista()), 3);
}

TEST_F(TelaTeste_, AReferencedTaskIsPickedTypedAndSavedWithTheRun)
{
    AbrirTela();
    ListarSo(FReq);
    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    ClicarAba(
        FTela->PgCtrl_Informacoes, FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_TarefaReferenciada));
    ASSERT_EQ(FTela->PgCtrl_Informacoes->currentWidget(), FTela->TabSht_TarefaReferenciada);
    EXPECT_FALSE(FTela->Btn_TarefaReferenciadaGravar->isEnabled()) << "entry mode starts off";
    EXPECT_FALSE(FTela->DBEd_TarefaReferenciada->isEnabled());

    Clicar(FTela->Btn_TarefaReferenciadaIncluir);
    EXPECT_TRUE(FTela->DBEd_TarefaReferenciada->isEnabled());
    EXPECT_FALSE(FTela->Btn_TarefaReferenciadaIncluir->isEnabled());
    EXPECT_EQ(FTela->focusWidget(), FTela->DBEd_TarefaReferenciada);

    // Closed without "Selecionar Tarefa": the field stays as it was.
    NoSeletor([](TfCns_TarefaRef &pSeletor) { QTest::keyClick(pSeletor.Ed_Codigo, Qt::Key_Escape); });
    QTest::keyClick(FTela->DBEd_TarefaReferenciada, Qt::Key_F5);
    EXPECT_TRUE(FSeletorAberto) << "F5 opens the picker";
    EXPECT_TRUE(FTela->DBEd_TarefaReferenciada->text().isEmpty());

    // The button, a search by code and the chosen row.
    FSeletorAberto = false;
    NoSeletor([this](TfCns_TarefaRef &pSeletor) {
        Digitar(pSeletor.Ed_Codigo, QString::number(FTarefaOutra));
        QTest::mouseClick(pSeletor.Btn_Pesquisar, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(pSeletor.Grd_Consulta) == 1; }));
        ClicarLinha(pSeletor.Grd_Consulta, 0);
        QTest::mouseClick(pSeletor.btn_SelecionarTarefa, Qt::LeftButton);
    });
    ClicarBotao(FTela->DBEd_TarefaReferenciada);
    EXPECT_TRUE(FSeletorAberto);
    EXPECT_EQ(FTela->DBEd_TarefaReferenciada->text(), QString::number(FTarefaOutra));
    EXPECT_TRUE(FModais.Esgotadas());

    Escolher(FTela->DBCmb_TipoTarefaRef, u"Nova Função"_s);
    Digitar(FTela->DBEd_DescTarefaRef, u"MESMO CFOP ERRADO"_s);
    Clicar(FTela->Btn_TarefaReferenciadaGravar);
    EXPECT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->Btn_TarefaReferenciadaIncluir->isEnabled());
    EXPECT_FALSE(FTela->DBEd_TarefaReferenciada->isEnabled());
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(FTarefa)), 0)
        << "written with the run's end";

    // A second one typed and dropped again before the end.
    Clicar(FTela->Btn_TarefaReferenciadaIncluir);
    Digitar(FTela->DBEd_TarefaReferenciada, QString::number(FReqOutraEquipe));
    Clicar(FTela->Btn_TarefaReferenciadaCancelar);
    EXPECT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 1);

    // A third one typed and saved, then deleted: "No" keeps it, "Yes" drops it.
    const int outra = TarefaGravada(0);
    Clicar(FTela->Btn_TarefaReferenciadaIncluir);
    Digitar(FTela->DBEd_TarefaReferenciada, QString::number(outra));
    Clicar(FTela->Btn_TarefaReferenciadaGravar);
    ASSERT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 2) << Dialogos.join(u'\n').toStdString();
    ClicarLinha(FTela->DBgrd_TarefaReferenciada, 1);
    ASSERT_EQ(FTela->Teste()->FTarefaReferenciada->Campo(u"FK_TAREFA_REFERENCIADA"_s)->AsInteger(), outra);
    Dialogos.clear();
    FSim = false;
    Clicar(FTela->Btn_TarefaReferenciadaExcluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o registro selecionado?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 2);
    FSim = true;
    Clicar(FTela->Btn_TarefaReferenciadaExcluir);
    EXPECT_EQ(Linhas(FTela->DBgrd_TarefaReferenciada), 1);

    FTela->DBm_Observacao->setFocus();
    ClicarAba(FTela->PgCtrl_Informacoes, FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Testes));
    QTest::keyClicks(FTela->DBm_Observacao, u"Ver a tarefa referenciada"_s);
    Clicar(FTela->Btn_Teste);
    ASSERT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select list(FK_TAREFA_REFERENCIADA || ':' || TIPO || ':' || DESCRICAO) from "
                    "TAREFA_REFERENCIADA where FK_TAREFA = %1"_s.arg(FTarefa))
                  .AsString(),
        u"%1:1:MESMO CFOP ERRADO"_s.arg(FTarefaOutra));
    EXPECT_EQ(Coluna("TAREFA", "QTDE_REFERENCIA", FTarefa).AsInteger(), 1);
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
