// The developer's desk through the program itself on the demonstration database: PROGRAMADOR
// starts the task handed to him from "Desenvolvimento" > "Tarefa" > "Minhas Tarefas", lands on the
// new request in edit on "Minhas Requisições", writes the solution and finishes it into test,
// then contests his request in test error with a reason; the rows are checked after each step,
// in the classic and in the dashboard layout. His main window has the request-error watcher,
// which, ticking at a short interval, brings "Minhas Requisições" up while he has a request in
// test error and not once none is left; the tester's window has none. A request the tester failed
// on "Meus Testes" is listed by the reminder on the developer's screen narrowed to another
// request, its search panel cleared, and the screen's own refresh keeps it listed.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TOtr_ErroRequisicao.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/requests/TfCad_Requisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TfCad_TarefaExecucao.h"
#include "shell/TMainBase.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class MesaDesenvolvedorDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_TarefaExecucao);
        FecharTela(fCad_Requisicao);
        if (fCad_RequisicaoTeste && fCad_RequisicaoTeste->Teste()->EmTeste())
            fCad_RequisicaoTeste->Teste()->FCadastroRequisicao->Cancelar();
        FecharTela(fCad_RequisicaoTeste);
        TDemonstracaoTeste::TearDown();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(QWidget &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    QObject *Vigia() const
    {
        auto *principal = dynamic_cast<TMainBase *>(TPNMainForm::MainForm());
        return principal ? principal->VigiaRequisicao() : nullptr;
    }
    // The list's row of task pTarefa, -1 while it is not listed: other demo rows may share the list.
    static int LinhaDaTarefa(TPNGrid *pLista, int pTarefa)
    {
        const QAbstractItemModel *modelo = pLista ? pLista->model() : nullptr;
        const int coluna = modelo ? TPNGridDataLink::De(pLista)->ColunaDoCampo(u"ID"_s) : -1;
        for (int linha = 0; coluna >= 0 && linha < modelo->rowCount(); ++linha)
            if (modelo->index(linha, coluna).data(Qt::EditRole).toInt() == pTarefa)
                return linha;
        return -1;
    }
    int Tarefa(const char *pAssunto)
    {
        return Valor(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(QString::fromLatin1(pAssunto))).AsInteger();
    }
    void IniciarFinalizarEContestar(TLayout pLayout);
    void VigiaTrazATela(TLayout pLayout);
};

// One suite for every test of the program: the suite's folder is the program's root for the
// whole run.
void MesaDesenvolvedorDemonstracao::IniciarFinalizarEContestar(TLayout pLayout)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, pLayout), 0);
    ASSERT_EQ(Layout(), pLayout);
    EXPECT_NE(Vigia(), nullptr) << "the programmer may use the request screen";
    const int tarefa = Tarefa("DESCONTO POR FORMA DE PAGAMENTO NO PDV");
    ASSERT_NE(tarefa, 0);

    ASSERT_TRUE(AbrirMenu({ u"Desenvolvimento"_s, u"Tarefa"_s, u"Minhas Tarefas"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_TarefaExecucao && fCad_TarefaExecucao->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    TfCad_TarefaExecucao &tarefas = *fCad_TarefaExecucao;
    Clicar(Botao(tarefas, "BtBtn_Pesquisar"));
    ASSERT_TRUE(TestSupport::AguardarTela([&] { return LinhaDaTarefa(Lista(tarefas), tarefa) >= 0; }))
        << Linhas(Lista(tarefas)) << Mensagens.join(u'|').toStdString();
    DuploClique(Lista(tarefas), LinhaDaTarefa(Lista(tarefas), tarefa));
    ASSERT_TRUE(TestSupport::AguardarTela([&tarefas] { return Botao(tarefas, "Btn_Iniciar")->isEnabled(); }));
    Mensagens.clear();
    Clicar(Botao(tarefas, "Btn_Iniciar"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisição Gerada com Sucesso !"_s))
        << Mensagens.join(u'|').toStdString();
    const int requisicao
        = Valor(u"select FK_REQUISICAO from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(tarefa)).AsInteger();
    ASSERT_NE(requisicao, 0);
    EXPECT_EQ(Valor(u"select STATUS from TAREFA where ID = %1"_s.arg(tarefa)).AsInteger(), 5);

    // On the new request, in edit.
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Requisicao && fCad_Requisicao->isVisible(); }));
    TfCad_Requisicao &requisicoes = *fCad_Requisicao;
    ASSERT_TRUE(requisicoes.EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(requisicoes.Cadastro()->Campo(u"ID"_s)->AsInteger(), requisicao);
    // The template the start wrote is on the screen.
    EXPECT_TRUE(TestSupport::AguardarTela(
        [&requisicoes] { return requisicoes.DBm_Problema->toPlainText().startsWith(u"Caminho: "_s); }))
        << requisicoes.DBm_Problema->toPlainText().toStdString();
    // Under it the task's analysed solicitation and the customer's spreadsheet.
    EXPECT_TRUE(TestSupport::AguardarTela([&requisicoes] {
        return requisicoes.DBm_SolicitacaoAnalise->toPlainText().contains(u"aplicar antes do troco"_s);
    })) << requisicoes.DBm_SolicitacaoAnalise->toPlainText().toStdString()
        << "|" << requisicoes.findChild<TPNLabel *>(u"DBLbl_IDTarefa"_s)->text().toStdString();
    EXPECT_EQ(requisicoes.PgCtrl_Informacoes->tabText(
                  requisicoes.PgCtrl_Informacoes->indexOf(requisicoes.TbSht_Anexos)),
        u"Anexos(1)"_s);
    requisicoes.DBm_Problema->setFocus();
    QTest::keyClick(requisicoes.DBm_Problema, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(requisicoes.DBm_Problema, u"DESCONTO APLICADO ANTES DO TROCO"_s);
    Clicar(Botao(requisicoes, "Btn_Gravar"));
    ASSERT_FALSE(requisicoes.EmEdicao()) << Mensagens.join(u'|').toStdString();
    const QString solucao = Valor(u"select PROBLEMA from REQUISICAO where ID = %1"_s.arg(requisicao)).AsString();
    EXPECT_TRUE(solucao.startsWith(u"Caminho: "_s) && solucao.endsWith(u"Solução: DESCONTO APLICADO ANTES DO TROCO"_s))
        << solucao.toStdString();

    // Finished into test.
    Clicar(Botao(requisicoes, "BtBtn_LimparPesquisa"));
    Digitar(requisicoes.Ed_ID, QString::number(requisicao));
    Clicar(Botao(requisicoes, "BtBtn_Pesquisar"));
    ASSERT_TRUE(TestSupport::AguardarTela([&requisicoes] { return Linhas(Lista(requisicoes)) == 1; }));
    ClicarLinha(Lista(requisicoes), 0);
    Mensagens.clear();
    Clicar(Botao(requisicoes, "Btn_Finalizar"));
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Requisicao finalizada!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select STATUS || '|' || iif(DATA_FIM is null, '-', 'fim') from REQUISICAO where ID = %1"_s
                        .arg(requisicao))
                  .AsString(),
        u"1|fim"_s);

    // The request in test error of the demonstration, contested with a reason.
    const int comErro = Valor(u"select first 1 R.ID from REQUISICAO R join SYS_USUARIO U on U.ID = "
                              "R.FK_PROGRAMADOR where U.NOME = 'PROGRAMADOR' and R.STATUS = 2"_s)
                            .AsInteger();
    ASSERT_NE(comErro, 0);
    const QString antes = Valor(u"select coalesce(PROBLEMA, '') from REQUISICAO where ID = %1"_s.arg(comErro)).AsString();
    Digitar(requisicoes.Ed_ID, QString::number(comErro));
    Clicar(Botao(requisicoes, "BtBtn_Pesquisar"));
    ASSERT_TRUE(TestSupport::AguardarTela([&requisicoes] { return Linhas(Lista(requisicoes)) == 1; }));
    ClicarLinha(Lista(requisicoes), 0);
    TestSupport::TRespostasModais modais;
    modais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_Observacao *>(&pJanela);
        ASSERT_NE(dialogo, nullptr);
        QTest::keyClicks(dialogo->Mem_Observacao, u"A BASE DO TESTE ESTAVA DESATUALIZADA"_s);
        QTest::keyClick(dialogo->Mem_Observacao, Qt::Key_F10);
    });
    Mensagens.clear();
    Clicar(Botao(requisicoes, "Btn_Contestar"));
    EXPECT_EQ(modais.Inesperados, 0);
    EXPECT_TRUE(Mensagens.join(u'|').contains(u"Erro contestado!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select STATUS from REQUISICAO where ID = %1"_s.arg(comErro)).AsInteger(), 6);
    EXPECT_EQ(Valor(u"select PROBLEMA from REQUISICAO where ID = %1"_s.arg(comErro)).AsString(),
        antes + u"\r\n\r\nErro Contestado: \r\nA BASE DO TESTE ESTAVA DESATUALIZADA"_s);
}

TEST_F(MesaDesenvolvedorDemonstracao, TheProgrammerStartsATaskFinishesItsRequestAndContestsATestError)
{
    IniciarFinalizarEContestar(TLayout::Classico);
}

TEST_F(MesaDesenvolvedorDemonstracao, TheProgrammerStartsFinishesAndContestsInTheDashboardLayout)
{
    IniciarFinalizarEContestar(TLayout::Dashboard);
}

// The watcher's own timer, set short: the screen comes up on the programmer's requests while
// one is in test error; closed, it stays closed once no request of his is left in error.
void MesaDesenvolvedorDemonstracao::VigiaTrazATela(TLayout pLayout)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, pLayout), 0);
    auto *vigia = qobject_cast<TOtr_ErroRequisicao *>(Vigia());
    ASSERT_NE(vigia, nullptr);
    EXPECT_EQ(vigia->Timer().interval(), TOtr_ErroRequisicao::kIntervalo);
    EXPECT_TRUE(vigia->Timer().isActive());
    EXPECT_FALSE(fCad_Requisicao) << "nothing before the first tick";
    const int comErro = Valor(u"select first 1 R.ID from REQUISICAO R join SYS_USUARIO U on U.ID = "
                              "R.FK_PROGRAMADOR where U.NOME = 'PROGRAMADOR' and R.STATUS = 2"_s)
                            .AsInteger();
    ASSERT_NE(comErro, 0);

    vigia->Timer().setInterval(20);
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Requisicao && fCad_Requisicao->isVisible(); }))
        << Mensagens.join(u'|').toStdString();
    vigia->Timer().stop();
    TfCad_Requisicao &requisicoes = *fCad_Requisicao;
    EXPECT_TRUE(TestSupport::AguardarTela([&] {
        TPNGrid *lista = Lista(requisicoes);
        const QAbstractItemModel *modelo = lista ? lista->model() : nullptr;
        const int coluna = modelo ? TPNGridDataLink::De(lista)->ColunaDoCampo(u"ID"_s) : -1;
        for (int linha = 0; coluna >= 0 && linha < modelo->rowCount(); ++linha)
            if (modelo->index(linha, coluna).data(Qt::EditRole).toInt() == comErro)
                return true;
        return false;
    })) << "his request in error is listed";
    requisicoes.close();
    ASSERT_TRUE(TestSupport::AguardarTela([] { return !fCad_Requisicao || !fCad_Requisicao->isVisible(); }));

    // Corrected elsewhere: the next ticks bring nothing up.
    FObservador->Executar(
        u"update REQUISICAO set STATUS = 3 where STATUS = 2 and FK_PROGRAMADOR = (select ID from "
        "SYS_USUARIO where NOME = 'PROGRAMADOR')"_s);
    // A loaded machine may run few ticks in a moment: wait for a check that saw the correction,
    // then let a few more run.
    vigia->Timer().start(20);
    EXPECT_TRUE(TestSupport::AguardarTela([vigia] { return vigia->Quantidade() == 0; }));
    QTest::qWait(300);
    vigia->Timer().stop();
    EXPECT_EQ(vigia->Quantidade(), 0);
    EXPECT_TRUE(!fCad_Requisicao || !fCad_Requisicao->isVisible()) << Mensagens.join(u'|').toStdString();
}

TEST_F(MesaDesenvolvedorDemonstracao, TheWatcherBringsTheRequestScreenUpOnlyWhileARequestIsInError)
{
    VigiaTrazATela(TLayout::Classico);
}

TEST_F(MesaDesenvolvedorDemonstracao, TheWatcherBringsTheRequestScreenUpInTheDashboardLayout)
{
    VigiaTrazATela(TLayout::Dashboard);
}

// The tester fails the programmer's request on "Meus Testes"; the programmer has "Minhas
// Requisições" narrowed to another request when the reminder comes.
TEST_F(MesaDesenvolvedorDemonstracao, TheReminderListsTheRequestATesterFailedOnTheNarrowedRequestScreen)
{
    const int requisicao = Valor(u"select TR.FK_REQUISICAO from TAREFA_REQUISICAO TR join TAREFA T on T.ID = "
                                 "TR.FK_TAREFA where T.ASSUNTO = 'CUPOM DE TROCA SEM O VENDEDOR'"_s)
                               .AsInteger();
    ASSERT_NE(requisicao, 0);
    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    ASSERT_TRUE(AbrirMenu({ u"Teste"_s, u"Meus Testes"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_RequisicaoTeste && fCad_RequisicaoTeste->isVisible(); }));
    TfCad_RequisicaoTeste &testes = *fCad_RequisicaoTeste;
    Digitar(testes.BtnEd_Requisicao, QString::number(requisicao));
    Clicar(testes.Btn_Refresh);
    ASSERT_TRUE(TestSupport::AguardarTela([&testes] { return Linhas(testes.Grd_Consulta) == 1; }));
    ClicarLinha(testes.Grd_Consulta, 0);
    Clicar(testes.Btn_Novo);
    ASSERT_TRUE(testes.Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    testes.DBm_Observacao->setFocus();
    QTest::keyClicks(testes.DBm_Observacao, u"O cupom de troca continua sem o vendedor."_s);
    TestSupport::TRespostasModais modais;
    modais.Adicionar([](QWidget &pJanela) {
        auto *tipo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(tipo) << pJanela.metaObject()->className();
        QTest::keyClick(tipo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(tipo->ListBox_Principal(), Qt::Key_Return);
    });
    Clicar(testes.Btn_Erro);
    ASSERT_FALSE(testes.Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(Valor(u"select STATUS from REQUISICAO where ID = %1"_s.arg(requisicao)).AsInteger(), 2);
    FecharTela(fCad_RequisicaoTeste);

    ASSERT_NE(Entrar(u"PROGRAMADOR"_s), 0);
    ASSERT_TRUE(AbrirMenu({ u"Desenvolvimento"_s, u"Requisição"_s, u"Minhas Requisições"_s }));
    ASSERT_TRUE(TestSupport::AguardarTela([] { return fCad_Requisicao && fCad_Requisicao->isVisible(); }));
    TfCad_Requisicao &requisicoes = *fCad_Requisicao;
    // His newest request in development: listed near the top, after those in test error.
    const int outra = Valor(u"select first 1 R.ID from REQUISICAO R join SYS_USUARIO U on U.ID = R.FK_PROGRAMADOR "
                            "where U.NOME = 'PROGRAMADOR' and R.STATUS = 0 order by R.DATA_INICIO desc"_s)
                          .AsInteger();
    ASSERT_NE(outra, 0);
    Digitar(requisicoes.Ed_ID, QString::number(outra));
    Clicar(Botao(requisicoes, "BtBtn_Pesquisar"));
    ASSERT_TRUE(TestSupport::AguardarTela([&requisicoes] { return Linhas(Lista(requisicoes)) == 1; }));
    ASSERT_LT(LinhaDaTarefa(Lista(requisicoes), requisicao), 0) << "narrowed to another request";

    auto *vigia = qobject_cast<TOtr_ErroRequisicao *>(Vigia());
    ASSERT_NE(vigia, nullptr);
    vigia->Timer().setInterval(20);
    EXPECT_TRUE(TestSupport::AguardarTela(
        [&requisicoes, requisicao] { return LinhaDaTarefa(Lista(requisicoes), requisicao) >= 0; }))
        << Linhas(Lista(requisicoes)) << Mensagens.join(u'|').toStdString();
    vigia->Timer().stop();
    EXPECT_TRUE(requisicoes.Ed_ID->text().isEmpty()) << "the search panel is cleared";
    EXPECT_GE(LinhaDaTarefa(Lista(requisicoes), outra), 0) << "no longer narrowed";

    // The screen's own refresh keeps it listed.
    requisicoes.Timer1().setInterval(20);
    QSignalSpy tique(&requisicoes.Timer1(), &QTimer::timeout);
    EXPECT_TRUE(tique.wait(5000));
    requisicoes.Timer1().stop();
    EXPECT_GE(LinhaDaTarefa(Lista(requisicoes), requisicao), 0);
    EXPECT_EQ(Valor(u"select STATUS from REQUISICAO where ID = %1"_s.arg(requisicao)).AsInteger(), 2);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(MesaDesenvolvedorDemonstracao, TheTesterWithoutTheRequestScreenHasNoWatcher)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Dashboard), 0);
    EXPECT_EQ(Vigia(), nullptr);
}

} // namespace
