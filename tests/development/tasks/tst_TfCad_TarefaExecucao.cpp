// "Minhas Tarefas" as the developer uses it, offscreen on an embedded database: his tasks and
// the free ones of his team in two lists, a start that writes the new request, a task handed to another
// developer shown but refused at the start, and a refusal that sends the task back.

#include "../requests/RequisicaoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/tasks/TExecucaoTarefa.h"
#include "development/tasks/TfCad_TarefaExecucao.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace TTarefaStatus;

namespace {

class TelaTarefaExecucao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kPedro));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPedro;
        logado.Nome = u"PEDRO"_s;
    }
    // The stored rights read as at login: PEDRO a plain user without any right, ADMIN the
    // administrator.
    void CarregarPermissoes()
    {
        Executar(u"update SYS_USUARIO set TIPO = 0 where ID = %1"_s.arg(kPedro));
        TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        FPermissoes = true;
    }
    bool FPermissoes = false;
    void TearDown() override
    {
        if (FPermissoes)
            TPermissaoPadrao::INICIALIZAR();
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }
    // A task waiting for development with one approved item, handed to pDesenvolvedor (0: free).
    int Entregue(int pDesenvolvedor)
    {
        const int tarefa = TarefaGravada(TrfSts_AguardandoDesenvolvimento);
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (%1, %1, 1)"_s.arg(tarefa));
        Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
                 "(gen_id(GEN_TAREFA_REQUISICAO, 1), %1, %2, 3)"_s.arg(tarefa)
                     .arg(pDesenvolvedor == 0 ? u"null"_s : QString::number(pDesenvolvedor)));
        return tarefa;
    }
    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_TarefaExecucao>();
        FTela->resize(1200, 800);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int ColunaID() const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == u"ID"_s)
                return coluna;
        return 0;
    }
    QStringList Pesquisar(const QString &pTipo)
    {
        TelaTeste::Escolher(FTela->RDG_Tipo, pTipo);
        Clicar(Botao("BtBtn_Pesquisar"));
        QTest::qWaitFor([this] { return Linhas(Lista()) > 0; }, 2000);
        QStringList ids;
        for (int linha = 0; linha < Linhas(Lista()); ++linha)
            ids << Lista()->model()->index(linha, ColunaID()).data().toString();
        ids.sort();
        return ids;
    }

    std::unique_ptr<TfCad_TarefaExecucao> FTela;
};

TEST_F(TelaTarefaExecucao, MineAndFreeTasksAreTwoListsAndAStartWritesTheRequest)
{
    const int minha = Entregue(kPedro);
    const int livre = Entregue(0);
    const int dePaulo = Entregue(kPaulo);
    AbrirTela();
    EXPECT_FALSE(Botao("Btn_Iniciar")->isEnabled());
    EXPECT_EQ(Pesquisar(u"Minhas Tarefas"_s), QStringList { QString::number(minha) });
    EXPECT_EQ(Pesquisar(u"Tarefas Livres"_s), QStringList { QString::number(livre) });
    EXPECT_FALSE(Pesquisar(u"Minhas Tarefas"_s).contains(QString::number(dePaulo)));

    DuploClique(Lista(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Botao("Btn_Iniciar")->isEnabled(); }, 2000))
        << Dialogos.join(u'\n').toStdString();
    Dialogos.clear();
    Clicar(Botao("Btn_Iniciar"));
    EXPECT_TRUE(Mostrou(u"Requisição Gerada com Sucesso !"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(StatusTarefa(minha), TrfSts_EmDesenvolvimento);
    const int requisicao
        = Valor(u"select FK_REQUISICAO from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(minha)).AsInteger();
    ASSERT_NE(requisicao, 0);
    EXPECT_FALSE(Botao("Btn_Iniciar")->isEnabled());
    EXPECT_EQ(Coluna("REQUISICAO", "PROBLEMA", requisicao).AsString(), TExecucaoTarefa::ModeloProblema());
}

// Shown through an alert, a task handed to another developer is refused at the start.
TEST_F(TelaTarefaExecucao, ATaskOfAnotherDeveloperIsShownButItsStartIsRefused)
{
    const int dePaulo = Entregue(kPaulo);
    AbrirTela();
    IObtemTarefa &tela = *FTela;
    tela.GetTarefa(dePaulo);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Botao("Btn_Iniciar")->isEnabled(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor(
        [this, dePaulo] { return FTela->DBLbl_ID->text() == QString::number(dePaulo); }, 2000));
    Dialogos.clear();
    Clicar(Botao("Btn_Iniciar"));
    EXPECT_FALSE(Dialogos.isEmpty());
    EXPECT_FALSE(Mostrou(u"Requisição Gerada com Sucesso !"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(StatusTarefa(dePaulo), TrfSts_AguardandoDesenvolvimento);
    EXPECT_EQ(Contar(u"REQUISICAO"_s, u"1 = 1"_s), 0);
}

// Two workstations show one free task of the team; the second start, after the first, is refused
// and leaves the one request the first created.
TEST_F(TelaTarefaExecucao, OfTwoStartsOfOneFreeTaskOnlyTheFirstCreatesARequest)
{
    const int livre = Entregue(0);
    AbrirTela();
    auto outra = std::make_unique<TfCad_TarefaExecucao>();
    outra->resize(1200, 800);
    outra->show();
    for (TfCad_TarefaExecucao *tela : { FTela.get(), outra.get() }) {
        tela->GetTarefa(livre);
        ASSERT_TRUE(QTest::qWaitFor([tela] { return Componente(*tela, "Btn_Iniciar")->isEnabled(); }, 2000));
    }
    Dialogos.clear();
    Clicar(Botao("Btn_Iniciar"));
    EXPECT_TRUE(Mostrou(u"Requisição Gerada com Sucesso !"_s)) << Dialogos.join(u'\n').toStdString();
    Dialogos.clear();
    Clicar(Componente(*outra, "Btn_Iniciar"));
    EXPECT_TRUE(Mostrou(u"Essa tarefa já foi iniciada!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"REQUISICAO"_s, u"1 = 1"_s), 1);
    EXPECT_EQ(StatusTarefa(livre), TrfSts_EmDesenvolvimento);
}

TEST_F(TelaTarefaExecucao, ARefusalSendsTheTaskBackWithoutItsHandOver)
{
    CarregarPermissoes();
    const int minha = Entregue(kPedro);
    AbrirTela();
    FTela->GetTarefa(minha);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Botao("Btn_RecusarReq")->isEnabled(); }, 2000));
    // PEDRO lacks the right: nothing changes.
    Dialogos.clear();
    Clicar(Botao("Btn_RecusarReq"));
    EXPECT_TRUE(Mostrou(u"Este usuário não tem pemissão para Recusar a tarefa !"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(StatusTarefa(minha), TrfSts_AguardandoDesenvolvimento);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(minha)), 1);

    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = kUsuario;
    logado.Nome = u"ADMIN"_s;
    logado.Tipo = TUsuarioTipo::UsTp_Administrador;
    FTela->GetTarefa(minha);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Botao("Btn_RecusarReq")->isEnabled(); }, 2000));
    Dialogos.clear();
    Clicar(Botao("Btn_RecusarReq"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente Recusar está tarefa?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(StatusTarefa(minha), TrfSts_AnaliseAprovada);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(minha)), 0);
    EXPECT_EQ(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(),
        TfCadastroPadrao::PgConsulta);
}

} // namespace
