// "Minhas Requisições" as the developer uses it, offscreen on an embedded database: his own
// requests listed, a solution edited and written with its task, a finished request refused for
// edit, a request finished into test and a test error contested with a typed reason, the list's
// refresh keeping its row and never touching the request in edit, and a request opened in edit
// by another screen.

#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "development/requests/TAcoesRequisicao.h"
#include "development/requests/TOtr_Observacao.h"
#include "development/requests/TfCad_Requisicao.h"
#include "development/tasks/TCad_Tarefa.h"
#include "widgets/TPNControles.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace TRequisicaoStatus;

namespace {

class TelaRequisicao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPedro;
        logado.Nome = u"PEDRO"_s;
    }
    void TearDown() override
    {
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }
    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Requisicao>();
        FTela->resize(1200, 800);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int Pagina() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(); }
    void Pesquisar(int pLinhas)
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([this, pLinhas] { return Linhas(Lista()) == pLinhas; }))
            << Linhas(Lista()) << " " << Dialogos.join(u'\n').toStdString();
    }
    // Request pID alone in the list, its row clicked.
    void Escolher(int pID)
    {
        Digitar(FTela->Ed_ID, QString::number(pID));
        Pesquisar(1);
        ClicarLinha(Lista(), 0);
    }
    int ColunaID() const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == u"ID"_s)
                return coluna;
        return 0;
    }
    QStringList Listados() const
    {
        QStringList ids;
        for (int linha = 0; linha < Linhas(Lista()); ++linha)
            ids << Lista()->model()->index(linha, ColunaID()).data().toString();
        return ids;
    }
    int LinhaAtual() const { return Lista()->currentIndex().row(); }
    QString IdAtual() const { return Lista()->model()->index(LinhaAtual(), ColunaID()).data().toString(); }
    // The request panel showing request pID.
    bool Mostra(int pID) const
    {
        return QTest::qWaitFor([this, pID] { return FTela->DBLbl_ID->text() == QString::number(pID); }, 2000);
    }
    void Tique()
    {
        QSignalSpy tique(&FTela->Timer1(), &QTimer::timeout);
        EXPECT_TRUE(tique.wait(5000));
    }

    std::unique_ptr<TfCad_Requisicao> FTela;
};

TEST_F(TelaRequisicao, TheListHoldsTheDevelopersOwnRequestsAndRefreshesEveryThirtySeconds)
{
    const int primeira = RequisicaoGravada(ReqSt_Desenvolvimento);
    const int segunda = RequisicaoGravada(ReqSt_ErroTeste);
    const int dePaulo = RequisicaoGravada(ReqSt_Desenvolvimento);
    Executar(u"update REQUISICAO set FK_PROGRAMADOR = %1 where ID = %2"_s.arg(kPaulo).arg(dePaulo));
    AbrirTela();
    EXPECT_EQ(FTela->Timer1().interval(), 30000);
    EXPECT_TRUE(FTela->Timer1().isActive());
    EXPECT_FALSE(Botao("Btn_Novo")->isVisible());
    EXPECT_FALSE(Botao("Btn_Excluir")->isVisible());
    Pesquisar(2);
    EXPECT_TRUE(Listados().contains(QString::number(primeira)));
    EXPECT_TRUE(Listados().contains(QString::number(segunda)));
    EXPECT_FALSE(Listados().contains(QString::number(dePaulo)));

    // The row stays where it was, and a request that appeared meanwhile is listed.
    ClicarLinha(Lista(), 1);
    const QString escolhida = IdAtual();
    const int nova = RequisicaoGravada(ReqSt_Teste);
    FTela->Timer1().setInterval(10);
    Tique();
    EXPECT_EQ(Linhas(Lista()), 3);
    EXPECT_TRUE(Listados().contains(QString::number(nova)));
    ASSERT_GE(LinhaAtual(), 0);
    EXPECT_EQ(IdAtual(), escolhida);

    // The status filter: "Erro no Teste" alone.
    FTela->Timer1().stop();
    TelaTeste::Escolher(FTela->CmbBox_Status, u"Erro no Teste"_s);
    Pesquisar(1);
    EXPECT_EQ(Listados(), (QStringList { QString::number(segunda) }));
}

// The solution typed on "Principal" is written with the task in one save; the refresh in
// between neither reloads the request nor loses what was typed.
TEST_F(TelaRequisicao, EditAndSaveWriteTheRequestAndItsTaskWhileTheRefreshLeavesTheEditAlone)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    AbrirTela();
    Escolher(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_FALSE(Botao("Btn_Finalizar")->isEnabled());
    EXPECT_FALSE(Botao("Btn_Contestar")->isEnabled());
    EXPECT_TRUE(FTela->CadTarefa()->EmEdicao()) << "the task is edited with its request";
    FTela->DBm_Problema->setFocus();
    QTest::keyClick(FTela->DBm_Problema, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(FTela->DBm_Problema, u"CORRIGIDO O CALCULO DO ICMS"_s);

    FTela->Timer1().setInterval(10);
    Tique();
    Tique();
    FTela->Timer1().stop();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"CORRIGIDO O CALCULO DO ICMS"_s);

    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->CadTarefa()->EmEdicao());
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(), u"CORRIGIDO O CALCULO DO ICMS"_s);
    EXPECT_EQ(StatusTarefa(tarefa), TTarefaStatus::TrfSts_EmDesenvolvimento);

    // Cancel asks first and releases both records.
    Escolher(id);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    Dialogos.clear();
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_TRUE(Mostrou(u"Deseja cancelar a inclusão ou a edição deste registro?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_FALSE(FTela->CadTarefa()->EmEdicao());
    auto outra = Carregada(id);
    EXPECT_NO_THROW(outra->Editar()) << "nothing is left registered as being edited";
    outra->Cancelar();
}

TEST_F(TelaRequisicao, OnlyRequestsInDevelopmentOrInTestErrorAreEdited)
{
    for (int status : { int(ReqSt_Teste), int(ReqSt_TesteFinalizado), int(ReqSt_ErroContestado) }) {
        SCOPED_TRACE(status);
        const int id = RequisicaoGravada(status);
        if (!FTela)
            AbrirTela();
        Escolher(id);
        Dialogos.clear();
        Clicar(Botao("Btn_Editar"));
        EXPECT_FALSE(FTela->EmEdicao());
        EXPECT_TRUE(Mostrou(u"Não é possivel Editar uma Requisição Finalizada!"_s))
            << Dialogos.join(u'\n').toStdString();
    }
}

TEST_F(TelaRequisicao, FinishSendsARequestToTestAndContestRejectsATestErrorWithAReason)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    AbrirTela();
    Escolher(id);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Mostrou(u"Requisicao finalizada! "_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), ReqSt_Teste);
    EXPECT_FALSE(Coluna("REQUISICAO", "DATA_FIM", id).IsNull());
    EXPECT_EQ(StatusTarefa(tarefa), TTarefaStatus::TrfSts_AguardandoTeste);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);

    // A request in test cannot be contested; a test error can, with 15 characters.
    Escolher(id);
    Dialogos.clear();
    Clicar(Botao("Btn_Contestar"));
    EXPECT_TRUE(Mostrou(u"Somente Requisições em Erro podem ser Contestadas!"_s))
        << Dialogos.join(u'\n').toStdString();
    Executar(u"update REQUISICAO set STATUS = 2 where ID = %1"_s.arg(id));
    const QString antes = Coluna("REQUISICAO", "PROBLEMA", id).AsString();
    for (const QString &motivo : { u"CURTO DEMAIS 14"_s.left(14), u"O ERRO E DA BASE"_s }) {
        FModais.Adicionar([&](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfOtr_Observacao *>(&pJanela);
            ASSERT_NE(dialogo, nullptr);
            QTest::keyClicks(dialogo->Mem_Observacao, motivo);
            QTest::keyClick(dialogo->Mem_Observacao, Qt::Key_F10);
        });
        Escolher(id);
        Dialogos.clear();
        Clicar(Botao("Btn_Contestar"));
    }
    EXPECT_EQ(FModais.Inesperados, 0);
    EXPECT_TRUE(Mostrou(u"Erro contestado!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", id).AsInteger(), ReqSt_ErroContestado);
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", id).AsString(),
        antes + TAcoesRequisicao::TextoContestacao(u"O ERRO E DA BASE"_s));
}

// The start of a task and the card of requests in error open one request in edit, whoever's
// list it is on; a second one while editing is ignored.
TEST_F(TelaRequisicao, GetRequisicaoOpensTheRequestInEditAndIsIgnoredWhileEditing)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    const int outra = RequisicaoGravada(ReqSt_ErroTeste);
    AbrirTela();
    IObtemRequisicao &tela = *FTela;
    tela.GetRequisicao(id, true);
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(Mostra(id)) << FTela->DBLbl_ID->text().toStdString();
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"SOLUCAO %1"_s.arg(id));
    // Typed at the end, the solution keeps what it had.
    FTela->DBm_Problema->setFocus();
    QTest::keyClick(FTela->DBm_Problema, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(FTela->DBm_Problema, u" FEITO"_s);
    EXPECT_EQ(FTela->DBm_Problema->toPlainText(), u"SOLUCAO %1 FEITO"_s.arg(id));
    tela.GetRequisicao(outra, false);
    EXPECT_TRUE(Mostra(id));
    EXPECT_TRUE(FTela->EmEdicao());
    Clicar(Botao("Btn_Cancelar"));
    ASSERT_FALSE(FTela->EmEdicao());

    tela.GetRequisicao(outra, false);
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(Mostra(outra)) << FTela->DBLbl_ID->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 1; }));
    EXPECT_EQ(Listados(), (QStringList { QString::number(outra) }));
}

} // namespace

namespace {

// A start brings the screen up and opens the request in edit at once, before the window has
// been shown: the solution is there all the same.
TEST_F(TelaRequisicao, ARequestOpenedInEditAsTheScreenComesUpShowsItsSolution)
{
    const auto [tarefa, id] = TarefaComRequisicao(TTarefaStatus::TrfSts_EmDesenvolvimento, ReqSt_Desenvolvimento);
    Executar(u"update REQUISICAO set PROBLEMA = 'Caminho: ' || ascii_char(13) || ascii_char(13) || 'Fim' where ID = %1"_s.arg(id));
    FTela = std::make_unique<TfCad_Requisicao>();
    FTela->resize(1200, 800);
    FTela->show();
    FTela->GetRequisicao(id, true);
    ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return FTela->DBm_Problema->toPlainText().startsWith(u"Caminho: "_s); }, 2000))
        << FTela->DBm_Problema->toPlainText().toStdString();
}

} // namespace
