// The projects screen as a person uses it, offscreen on an embedded database: a new project open
// with the server's time, saved without reopening the list, finished once (and a finished one
// neither finished again nor edited), the description required, the filters (a quote matched as
// typed, the case as typed, "TODOS" after clearing), a project that tasks use kept on delete, the
// "Tarefa" page with the project's tasks, their colours and "% Concluído", a link opening one
// project, and a user without the rights to create, edit and delete.

#include "AcompanhamentoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "development/requests/TCad_Projeto.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "development/requests/TfCad_Projeto.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "widgets/TPNControles.h"

#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Projects 1 "NFS-E" (open) and 2 "PIX" (finished) of the fixture.
class TelaProjeto : public TAcompanhamentoTeste {
protected:
    void SetUp() override
    {
        TAcompanhamentoTeste::SetUp();
        Executar(u"set generator GEN_PROJETO to 10"_s);
        Executar(u"update PROJETO set DATA_INI = '2026-01-05 08:00:00' where ID = 1"_s);
        Executar(u"update PROJETO set DATA_INI = '2025-06-01 08:00:00', DATA_FIM = '2025-12-20 18:00:00' "
                 "where ID = 2"_s);
    }
    void TearDown() override
    {
        FTela.reset();
        TAcompanhamentoTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Projeto>();
        FTela->resize(1200, 800);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    TPNPageControl *Paginas() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro"); }
    int Pagina() const { return Paginas()->ActivePageIndex(); }
    void Pesquisar(int pLinhas)
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([this, pLinhas] { return Linhas(Lista()) == pLinhas; }))
            << Linhas(Lista()) << " " << Dialogos.join(u'\n').toStdString();
    }
    // The column pColuna of every listed row.
    QStringList Listados(int pColuna = 0) const
    {
        QStringList valores;
        const QAbstractItemModel *modelo = Lista()->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            valores << modelo->index(linha, pColuna).data().toString();
        return valores;
    }
    // Project pID alone in the list, its row clicked.
    void Escolher(int pID)
    {
        Clicar(Botao("BtBtn_LimparPesquisa"));
        Digitar(FTela->Ed_ID, QString::number(pID));
        Pesquisar(1);
        ClicarLinha(Lista(), 0);
    }
    QString Projeto(int pID)
    {
        return Valor(
            u"select DESCRICAO || '|' || STATUS || '|' || iif(DATA_FIM is null, 'sem fim', 'com fim') "
            "from PROJETO where ID = %1"_s.arg(pID))
            .AsString();
    }

    std::unique_ptr<TfCad_Projeto> FTela;
};

TEST_F(TelaProjeto, ANewProjectOpensWithTheServersTimeAndIsFinishedOnce)
{
    AbrirTela();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"TODOS"_s);
    EXPECT_FALSE(FTela->DBEd_Descricao->isEnabled());

    QTest::keyClick(FTela->Ed_ID, Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_FALSE(Botao("Btn_Finalizar")->isEnabled());
    EXPECT_FALSE(Paginas()->isTabEnabled(TfCadastroPadrao::PgConsulta));
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Status->text() == u"Aberto"_s; }))
        << FTela->DBLbl_Status->text().toStdString();
    EXPECT_FALSE(FTela->DBLbl_DataIni->text().isEmpty());
    EXPECT_TRUE(FTela->DBLbl_DataFim->text().isEmpty());
    Digitar(FTela->DBEd_Descricao, u"Boleto Registrado"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Projeto(11), u"Boleto Registrado|0|sem fim"_s);
    EXPECT_EQ(Valor(u"select iif(abs(datediff(second from DATA_INI to current_timestamp)) < 120, 1, 0) "
                    "from PROJETO where ID = 11"_s)
                  .AsInteger(),
        1);
    EXPECT_EQ(Linhas(Lista()), 0) << "the list is not reopened";

    // Finished from the list; the list then shows every project, newest first.
    Digitar(FTela->Ed_Descricao, u"Boleto"_s);
    Pesquisar(1);
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.first().startsWith(u"Projeto finalizado! |"_s)) << Dialogos.first().toStdString();
    EXPECT_EQ(Projeto(11), u"Boleto Registrado|1|com fim"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 3; }));
    EXPECT_EQ(Listados(), (QStringList { u"11"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(Listados(2).first(), u"Finalizado"_s);
    const QString fim
        = Valor(u"select cast(DATA_FIM as varchar(30)) from PROJETO where ID = 11"_s).AsString();

    // Nothing happens on a finished one, and it cannot be edited.
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Finalizar"));
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select cast(DATA_FIM as varchar(30)) from PROJETO where ID = 11"_s).AsString(), fim);
    Clicar(Botao("Btn_Editar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Não é possivel Editar um Projeto Finalizado!"_s))
        << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaProjeto, TheDescriptionIsRequiredAndACancelAsksFirst)
{
    AbrirTela();
    Clicar(Botao("Btn_Novo"));
    Dialogos.clear();
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Mostrou(u"Informe a Descrição!"_s)) << Dialogos.join(u'\n').toStdString();
    Digitar(FTela->DBEd_Descricao, u"   "_s);
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(FTela->EmEdicao());

    FSim = false;
    Dialogos.clear();
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente cancelar a inclusão ou as alterações nesse registro?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    FSim = true;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select count(*) from PROJETO"_s).AsInteger(), 2);
}

TEST_F(TelaProjeto, TheFiltersMatchAsTypedAndClearingListsEveryStatus)
{
    Executar(u"insert into PROJETO (ID, DESCRICAO, STATUS) values (3, 'CAIXA D''AGUA', 0)"_s);
    Executar(u"insert into PROJETO (ID, DESCRICAO, STATUS) values (4, 'CAIXA DAGUA', 0)"_s);
    AbrirTela();
    Pesquisar(4);
    EXPECT_EQ(Listados(), (QStringList { u"4"_s, u"3"_s, u"2"_s, u"1"_s }));

    struct TCaso {
        const char *Descricao;
        const char *Status;
        QStringList Ids;
    };
    const TCaso casos[] = {
        { "D'AGUA", "TODOS", { u"3"_s } },
        { "caixa", "TODOS", {} },
        { "CAIXA", "Finalizado", {} },
        { "", "Finalizado", { u"2"_s } },
        { "", "Aberto", { u"4"_s, u"3"_s, u"1"_s } },
        { "'", "TODOS", { u"3"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Descricao);
        Digitar(FTela->Ed_Descricao, QString::fromUtf8(caso.Descricao));
        TelaTeste::Escolher(FTela->CmbBox_Status, QString::fromUtf8(caso.Status));
        Pesquisar(int(caso.Ids.size()));
        EXPECT_EQ(Listados(), caso.Ids);
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    }
    Digitar(FTela->Ed_Descricao, QString());
    Digitar(FTela->Ed_ID, u"2"_s);
    Pesquisar(1);

    QTest::keyClick(FTela->Ed_Descricao, Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_ID->text().isEmpty());
    EXPECT_TRUE(FTela->Ed_Descricao->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"TODOS"_s);
    EXPECT_EQ(Linhas(Lista()), 0);
    SCOPED_TRACE("after clearing");
    Pesquisar(4);
}

TEST_F(TelaProjeto, AProjectThatTasksUseIsKeptOnDeleteAndAnUnusedOneGoes)
{
    Tarefa({ .ID = 901, .Status = 0, .Projeto = 1 });
    AbrirTela();
    Escolher(1);
    Dialogos.clear();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o Projeto?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Não é possível excluir este Projeto!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from PROJETO where ID = 1"_s).AsInteger(), 1);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_FALSE(FTela->EmEdicao());

    // No keeps the screen on the project.
    Escolher(2);
    FSim = false;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_EQ(Valor(u"select count(*) from PROJETO where ID = 2"_s).AsInteger(), 1);
    FSim = true;
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Escolher(2);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Valor(u"select count(*) from PROJETO where ID = 2"_s).AsInteger(), 0);
}

TEST_F(TelaProjeto, TheTaskPageShowsTheProjectsTasksAndTheShareFinished)
{
    // Project 1: in development with its request, awaiting the version, available, and an
    // approved one that has no item approved yet; another project's task stays out.
    Tarefa({ .ID = 911, .Status = 5, .Projeto = 1, .Assunto = "EMITIR NFS-E" });
    Requisicao({ .ID = 911, .Problema = "GERAR O XML DO PADRAO NACIONAL" });
    Repasse(911, 911, kPedro, 911);
    Item(9110, 911, 1);
    Tarefa({ .ID = 912, .Status = 8, .Projeto = 1, .Assunto = "CANCELAR NFS-E" });
    Item(9120, 912, 1);
    Tarefa({ .ID = 913, .Status = 9, .Projeto = 1, .Assunto = "CONSULTAR NFS-E" });
    Item(9130, 913, 1);
    Tarefa({ .ID = 914, .Status = 1, .Projeto = 1, .Assunto = "SUBSTITUIR NFS-E" });
    Item(9140, 914, 0);
    Tarefa({ .ID = 921, .Status = 5, .Projeto = 2, .Assunto = "PIX NO CAIXA" });
    Item(9210, 921, 1);
    AbrirTela();
    TGradeAcompanhamento &grade = *FTela->GradeTarefas();
    EXPECT_EQ(grade.AreaAgrupamento()->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);

    Escolher(1);
    ClicarAba(Paginas(), TfCad_Projeto::PgTarefa);
    ASSERT_EQ(grade.QuantidadeTarefas(), 4) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->Lbl_Percentual->isVisible());
    EXPECT_EQ(FTela->Lbl_Percentual->text(), u"% Concluído: 50"_s);
    const QAbstractItemModel *tarefas = grade.ModeloTarefas();
    QStringList titulos;
    for (int coluna = 0; coluna < tarefas->columnCount(); ++coluna)
        titulos << tarefas->headerData(coluna, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
        (QStringList { u"Assunto"_s, u"Sistema"_s, u"Data Início"_s, u"Data Fim"_s, u"Desenvolvedor"_s,
            u"Status"_s, u"Versão"_s }));
    QHash<QString, QColor> cores;
    for (int linha = 0; linha < tarefas->rowCount(); ++linha)
        cores.insert(tarefas->index(linha, 5).data().toString(),
            tarefas->index(linha, 0).data(Qt::BackgroundRole).value<QBrush>().color());
    EXPECT_EQ(cores.value(u"Disponível"_s), QColor(57, 149, 55));
    EXPECT_EQ(cores.value(u"Aguardando Versão"_s), QColor(255, 177, 100));
    EXPECT_EQ(cores.value(u"Em Desenvolvimento"_s), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(cores.value(u"Análise Aprovada"_s), QColor(0xC0, 0xDC, 0xC0));

    // The request card of the task in development.
    const QModelIndexList emDesenvolvimento
        = tarefas->match(tarefas->index(0, 0), Qt::DisplayRole, u"EMITIR NFS-E"_s, 1, Qt::MatchExactly);
    ASSERT_EQ(emDesenvolvimento.size(), 1);
    QTreeView *vista = grade.GradeTarefas();
    QTest::mouseClick(
        vista->viewport(), Qt::LeftButton, {}, vista->visualRect(emDesenvolvimento.first()).center());
    EXPECT_EQ(grade.TarefaAtual(), 911);
    ASSERT_GT(grade.ModeloRequisicao()->rowCount(), 1);
    EXPECT_EQ(grade.ModeloRequisicao()->index(1, 0).data().toString(), u"GERAR O XML DO PADRAO NACIONAL"_s);

    // While a project is edited the page shows nothing.
    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Editar"));
    ASSERT_TRUE(FTela->EmEdicao());
    ClicarAba(Paginas(), TfCad_Projeto::PgTarefa);
    EXPECT_EQ(grade.QuantidadeTarefas(), 0);
    EXPECT_FALSE(FTela->Lbl_Percentual->isVisible());
}

TEST_F(TelaProjeto, ALinkOpensOneProjectAndIsRefusedWhileOneIsEdited)
{
    AbrirTela();
    FTela->getRegistro(2, Variant());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Listados() == QStringList { u"2"_s }; }))
        << Listados().join(u',').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Descricao->text() == u"PIX"_s; }))
        << FTela->DBEd_Descricao->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Status->text() == u"Finalizado"_s; }))
        << FTela->DBLbl_Status->text().toStdString();

    ClicarAba(Paginas(), TfCadastroPadrao::PgConsulta);
    Clicar(Botao("Btn_Novo"));
    EXPECT_EQ(Mensagem([this] { FTela->getRegistro(1, Variant()); }),
        u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s);
    EXPECT_TRUE(FTela->EmEdicao());
}

// PAULO may open the screen but neither create, edit, finish nor delete a project.
TEST_F(TelaProjeto, AUserWithoutTheRightsChangesNothing)
{
    Executar(u"insert into SYS_MODULO (ID, MODULO) values (50, 'TfCad_Projeto')"_s);
    Executar(u"update SYS_USUARIO set TIPO = 0 where ID = %1"_s.arg(kPaulo));
    Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
             "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, %1, 50, 0, 1, 1, 1)"_s.arg(kPaulo));
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = logado.OldID = kPaulo;
    logado.Nome = u"PAULO"_s;
    logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    AbrirTela();

    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela->Ed_ID, Qt::Key_F2);
    EXPECT_FALSE(FTela->EmEdicao());
    Escolher(1);
    QTest::mouseClick(Botao("Btn_Editar"), Qt::LeftButton);
    QTest::mouseClick(Botao("Btn_Finalizar"), Qt::LeftButton);
    QTest::mouseClick(Botao("Btn_Excluir"), Qt::LeftButton);

    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 5) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"Deseja realmente excluir"_s));
    EXPECT_FALSE(Mostrou(u"Projeto finalizado!"_s));
    EXPECT_EQ(Valor(u"select count(*) from PROJETO"_s).AsInteger(), 2);
    EXPECT_EQ(Projeto(1), u"NFS-E|0|sem fim"_s);
    TPermissaoPadrao::INICIALIZAR();
}

} // namespace
