// "Minhas Tarefas" as the developer uses it, offscreen on an embedded database: his tasks and
// the free ones of his team in two lists, a start that writes the new request, a task handed to another
// developer shown and started by him, and a refusal that sends the task back, and the task's
// attachments and referenced tasks shown read-only under it.

#include "../requests/RequisicaoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TPN_Sistema.h"
#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "development/tasks/TExecucaoTarefa.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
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
    EXPECT_TRUE(Botao("Btn_Iniciar")->toolTip().contains(u"duplo clique"_s)) << "what enables it";
    EXPECT_EQ(Pesquisar(u"Minhas Tarefas"_s), QStringList { QString::number(minha) });
    EXPECT_EQ(Pesquisar(u"Tarefas Livres"_s), QStringList { QString::number(livre) });
    EXPECT_FALSE(Pesquisar(u"Minhas Tarefas"_s).contains(QString::number(dePaulo)));

    DuploClique(Lista(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Botao("Btn_Iniciar")->isEnabled(); }, 2000))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Botao("Btn_Iniciar")->toolTip().isEmpty());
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

// Shown through an alert, a task handed to another developer is started by the developer who
// has it on his screen.
TEST_F(TelaTarefaExecucao, ATaskOfAnotherDeveloperIsShownAndStartedByTheOneWhoHasIt)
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
    EXPECT_TRUE(Mostrou(u"Requisição Gerada com Sucesso !"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(StatusTarefa(dePaulo), TrfSts_EmDesenvolvimento);
    EXPECT_EQ(
        Contar(u"REQUISICAO"_s, u"FK_PROGRAMADOR = %1"_s.arg(TDadosGerais::getInstance().UsuarioAtual().ID)),
        1);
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

// The attachments and referenced tasks of the task on "Principal", read-only: opened, never
// changed; a double click on a referenced task shows it in the detail viewer.
TEST_F(TelaTarefaExecucao, TheTaskTabsShowItsAttachmentsAndReferencedTasksReadOnly)
{
    const int minha = Entregue(kPedro);
    const int outra = Entregue(kPaulo);
    Executar(
        u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, ANEXO_TIPO, DESCRICAO, FK_USUARIO, DATE_TIME, "
        "MOMENTO_ORIGEM) values (900, %1, 'conteudo', 'txt', 'passos.txt', %2, '2026-03-01 08:00:00', 1)"_s
            .arg(minha)
            .arg(kPaulo));
    Executar(
        u"insert into TAREFA_REFERENCIADA (ID, FK_TAREFA, FK_TAREFA_REFERENCIADA, TIPO, DESCRICAO) values "
        "(900, %1, %2, 0, 'MESMO ERRO')"_s.arg(minha)
            .arg(outra));
    QStringList abertos;
    TPN_Sistema::InstalarAbridor([&abertos](const QUrl &pEndereco) {
        abertos << pEndereco.toLocalFile();
        return true;
    });
    AbrirTela();
    auto *paginas = Componente<TPNPageControl>(*FTela, "PgCtrl_Solicitacao");
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->currentWidget(), FTela->TbSht_AnaliseAprovada);
    Pesquisar(u"Minhas Tarefas"_s);
    const QPoint celula = Lista()->visualRect(Lista()->model()->index(0, ColunaID())).center();
    QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, celula);
    ASSERT_TRUE(
        QTest::qWaitFor([this, minha] { return FTela->DBLbl_ID->text() == QString::number(minha); }, 2000))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(paginas->tabText(paginas->indexOf(FTela->TbSht_Anexos)), u"Anexos(1)"_s);
    EXPECT_EQ(Componente<TPNLabel>(*FTela, "DBLbl_Sistema")->text(), u"GESTAO"_s);
    EXPECT_EQ(Componente<TPNLabel>(*FTela, "DBLbl_Versao")->text(), u"1.0"_s);

    ClicarAba(paginas, paginas->indexOf(FTela->TbSht_Anexos));
    TFrm_TarefaAnexo &anexos = *FTela->Frm_Anexo;
    for (QWidget *botao : std::initializer_list<QWidget *> {
             anexos.Btn_Anexar, anexos.Btn_AnexoExcluir, anexos.Btn_ColarAnexo })
        EXPECT_FALSE(botao->isVisible()) << botao->objectName().toStdString();
    ASSERT_EQ(Linhas(anexos.DBGrd_Anexos), 1);
    ClicarLinha(anexos.DBGrd_Anexos, 0);
    Clicar(anexos.Btn_AnexoAbrir);
    ASSERT_EQ(abertos.size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(abertos.constFirst().endsWith(u"passos.txt"_s)) << abertos.constFirst().toStdString();

    ClicarAba(paginas, paginas->indexOf(FTela->TbSht_TarefaReferenciada));
    TFrm_TarefaReferenciada &referencias = *FTela->Frm_TarefaReferenciada;
    EXPECT_FALSE(referencias.Btn_Incluir->isVisible());
    EXPECT_FALSE(referencias.DBEd_TarefaReferenciada->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(referencias.DBgrd_TarefaReferenciada) == 1; }, 10000))
        << Linhas(referencias.DBgrd_TarefaReferenciada);
    int mostrada = 0;
    FModais.Adicionar([&mostrada](QWidget &pJanela) {
        if (auto *detalhe = qobject_cast<TfCns_TarefaDetalhe *>(&pJanela))
            mostrada = detalhe->windowTitle().isEmpty() ? -1 : 1;
        pJanela.close();
    });
    // The grid's model carries every column of the rows; the first one shown is clicked.
    TPNGrid *grade = referencias.DBgrd_TarefaReferenciada;
    for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
        if (const QRect celula = grade->visualRect(grade->model()->index(0, coluna)); !celula.isEmpty()) {
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
            break;
        }
    EXPECT_TRUE(QTest::qWaitFor([&mostrada] { return mostrada != 0; }, 2000));
    EXPECT_EQ(FModais.Inesperados, 0);

    // Another task replaces them, caption included.
    FTela->GetTarefa(outra);
    EXPECT_EQ(paginas->tabText(paginas->indexOf(FTela->TbSht_Anexos)), u"Anexos(0)"_s);
    EXPECT_EQ(Linhas(referencias.DBgrd_TarefaReferenciada), 0);
    TPN_Sistema::InstalarAbridor({});
}

// The filter codes show their names on leaving them, narrow the search, and F4 empties them.
TEST_F(TelaTarefaExecucao, TheFilterCodesShowTheirNamesNarrowTheSearchAndF4EmptiesThem)
{
    Executar(u"update CADASTRO set FANTASIA = RAZAO_SOCIAL, CHK_SISTEMAS = 'S' where ID = 500"_s);
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (11, 'FISCAL')"_s);
    const int gestao = Entregue(kPedro);
    const int fiscal = Entregue(kPedro);
    Executar(u"update TAREFA set FK_SISTEMA = 11 where ID = %1"_s.arg(fiscal));
    AbrirTela();
    EXPECT_EQ(
        Pesquisar(u"Minhas Tarefas"_s), (QStringList { QString::number(gestao), QString::number(fiscal) }));

    Digitar(FTela->BtnEd_Cliente, u"500"_s);
    QTest::keyClick(FTela->BtnEd_Cliente, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Cliente->text(), u"MERCADO ATIVO"_s);
    // A customer without the systems' flag is no customer of the desk.
    Digitar(FTela->BtnEd_Cliente, u"504"_s);
    QTest::keyClick(FTela->BtnEd_Cliente, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_Cliente->text().isEmpty());

    Digitar(FTela->BtnEd_Sistema, u"11"_s);
    QTest::keyClick(FTela->BtnEd_Sistema, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Sistema->text(), u"FISCAL"_s);
    EXPECT_EQ(Pesquisar(u"Minhas Tarefas"_s), QStringList { QString::number(fiscal) });

    FTela->BtnEd_Sistema->setFocus();
    QTest::keyClick(FTela->BtnEd_Sistema, Qt::Key_F4);
    EXPECT_TRUE(FTela->BtnEd_Sistema->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_Sistema->text().isEmpty());
    EXPECT_EQ(Linhas(Lista()), 0);
    EXPECT_TRUE(FTela->BtnEd_Cliente->hasFocus());
}

} // namespace
