// The developer teams screen as a person uses it, offscreen on an embedded database: a team
// made with a member found through the user lookup, the searches, the refusals that keep the
// unsaved team (a member row still open, a user listed twice, a team that tasks use), opening
// a team from another screen, a user without the rights to create and delete, and two
// workstations on one team.

#include "../../support/setup/SuporteTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Equipe.h"
#include "development/tasks/TfCad_Equipe.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// Teams 1 "RETAGUARDA" (active, with ADMIN) and 2 "LEGADO" (inactive); users 3 ADMIN, 4 PAULO
// and 5 LARISSA; task 70 is done by team 1.
class TelaEquipe : public TSuporteTeste {
protected:
    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : {
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (4, 'PAULO', 0, 0)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (5, 'LARISSA', 0, 0)",
                 "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (1, 'RETAGUARDA', 0, 0)",
                 "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (2, 'LEGADO', 1, 1)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 3)",
                 "insert into TAREFA (ID, ASSUNTO, FK_EQUIPE) values (70, 'FECHAMENTO DE CAIXA', 1)",
                 "set generator GEN_PROG_EQUIPE to 10",
                 "set generator GEN_PROG_EQUIPE_USUARIO to 10",
             })
            Executar(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        FTela.reset();
        TSuporteTeste::TearDown();
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Equipe>();
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
    }
    TPNGrid *Lista() const { return Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    int Pagina() const { return Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro")->ActivePageIndex(); }
    // The grid shows the rows once the query's change reaches its model.
    void Pesquisar(int pLinhas)
    {
        Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([this, pLinhas] { return Linhas(Lista()) == pLinhas; }))
            << Linhas(Lista()) << " " << Dialogos.join(u'\n').toStdString();
    }
    QStringList Listados() const
    {
        QStringList nomes;
        const QAbstractItemModel *modelo = Lista()->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            nomes << modelo->index(linha, 1).data().toString();
        return nomes;
    }
    // The team pDescricao found and put in edit.
    void EditarEquipe(const QString &pDescricao)
    {
        Digitar(FTela->Ed_Descricao, pDescricao);
        Pesquisar(1);
        ClicarLinha(Lista(), 0);
        Clicar(Botao("Btn_Editar"));
        ASSERT_TRUE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    }
    // A member row with the user typed by his code, saved.
    void NovoUsuario(int pUsuario)
    {
        Clicar(FTela->Btn_Item_Novo);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->DBBtnEd_Usuario->text().isEmpty(); }));
        Digitar(FTela->DBBtnEd_Usuario, QString::number(pUsuario));
        Clicar(FTela->Btn_Item_Gravar);
        ASSERT_FALSE(FTela->EditandoUsuario()) << Dialogos.join(u'\n').toStdString();
    }
    int Contar(const QString &pSql) { return Valor(u"select count(*) from "_s + pSql).AsInteger(); }
    QList<bool> BotoesDosUsuarios() const
    {
        QList<bool> habilitados;
        for (const TPNButton *botao : { FTela->Btn_Item_Novo, FTela->Btn_Item_Editar, FTela->Btn_Item_Excluir,
                 FTela->Btn_Item_Gravar, FTela->Btn_Item_Cancelar })
            habilitados << botao->isEnabled();
        return habilitados;
    }

    std::unique_ptr<TfCad_Equipe> FTela;
};

TEST_F(TelaEquipe, ANewTeamIsActiveAndTestedAndIsSavedWithTheMemberChosenInTheLookup)
{
    AbrirTela();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(BotoesDosUsuarios(), QList<bool>(5, false)) << "browsing";
    EXPECT_FALSE(FTela->DBEd_Descricao->isEnabled());

    QTest::keyClick(FTela->Ed_Codigo, Qt::Key_F2);
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBCmbBox_Teste->currentText() == u"Sim"_s; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBCmbBox_Status->currentText() == u"Ativo"_s; }));
    EXPECT_EQ(BotoesDosUsuarios(), (QList<bool> { true, true, true, false, false }));
    EXPECT_FALSE(FTela->DBBtnEd_Usuario->isEnabled());
    Digitar(FTela->DBEd_Descricao, u"fiscal"_s);
    EXPECT_EQ(FTela->DBEd_Descricao->text(), u"FISCAL"_s);

    QString condicao;
    TExecutorConsulta::TSubstituto escolha([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        condicao = pConsulta.vDefinicao.SQLFiltro;
        return Variant(5);
    });
    Clicar(FTela->Btn_Item_Novo);
    EXPECT_EQ(BotoesDosUsuarios(), (QList<bool> { false, false, false, true, true }));
    ASSERT_TRUE(FTela->DBBtnEd_Usuario->hasFocus());
    QTest::keyClick(FTela->DBBtnEd_Usuario, Qt::Key_F5);
    EXPECT_TRUE(condicao.contains(u"CHK_FUNCIONARIO"_s)) << condicao.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_Usuario->text() == u"LARISSA"_s; }))
        << FTela->DBLbl_Usuario->text().toStdString();
    Clicar(FTela->Btn_Item_Gravar);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->DBGrd_Item) == 1; }));

    QTest::keyClick(FTela.get(), Qt::Key_Escape);
    EXPECT_TRUE(FTela->isVisible()) << "the screen refuses to close while editing";

    QTest::keyClick(FTela->DBEd_Descricao, Qt::Key_F10);
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(
        Valor(u"select STATUS || '|' || TESTE from PROG_EQUIPE where DESCRICAO = 'FISCAL'"_s).AsString(),
        u"0|0"_s);
    EXPECT_EQ(
        Valor(u"select U.FK_USUARIO from PROG_EQUIPE_USUARIO U join PROG_EQUIPE E on E.ID = U.FK_EQUIPE "
              "where E.DESCRICAO = 'FISCAL'"_s)
            .AsInteger(),
        5);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_EQ(Listados(), QStringList { u"FISCAL"_s }) << "the list shows the saved team";
}

TEST_F(TelaEquipe, TheDefaultSearchListsActiveTeamsAndTodosListsThemAll)
{
    AbrirTela();
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    Pesquisar(1);
    EXPECT_EQ(Listados(), QStringList { u"RETAGUARDA"_s });
    Escolher(FTela->CmbBox_Status, u"Inativo"_s);
    Pesquisar(1);
    EXPECT_EQ(Listados(), QStringList { u"LEGADO"_s });
    Escolher(FTela->CmbBox_Status, u"Todos"_s);
    Pesquisar(2);
    EXPECT_EQ(Listados(), (QStringList { u"RETAGUARDA"_s, u"LEGADO"_s }));
    EXPECT_EQ(Lista()->model()->headerData(0, Qt::Horizontal).toString(), u"Código"_s);

    Digitar(FTela->Ed_Codigo, u"2"_s);
    Pesquisar(1);
    EXPECT_EQ(Listados(), QStringList { u"LEGADO"_s });
    DuploClique(Lista(), 0);
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBCmbBox_Teste->currentText() == u"Não"_s; }));
    EXPECT_EQ(FTela->DBCmbBox_Status->currentText(), u"Inativo"_s);

    ClicarAba(Componente<TPNPageControl>(*FTela, "PgCtrl_Cadastro"), TfCadastroPadrao::PgConsulta);
    QTest::keyClick(FTela->Ed_Descricao, Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_Codigo->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Ativo"_s);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 0; })) << "the list is closed";
}

// Each refusal names what is wrong before anything is written, and the team stays in edit
// with what was typed.
TEST_F(TelaEquipe, TheSaveIsRefusedWhileAMemberIsOpenOrListedTwiceOrTheNameIsBlank)
{
    AbrirTela();
    Clicar(Botao("Btn_Novo"));
    Clicar(FTela->Btn_Item_Novo);
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Grave ou cancele a inclusão do usuário antes de contiunar!"_s))
        << Dialogos.join(u'\n').toStdString();
    Dialogos.clear();
    Clicar(FTela->Btn_Item_Gravar);
    EXPECT_TRUE(Mostrou(u"Selecione um usuário!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EditandoUsuario());
    Clicar(FTela->Btn_Item_Cancelar);
    EXPECT_EQ(Linhas(FTela->DBGrd_Item), 0);

    NovoUsuario(4);
    NovoUsuario(5);
    NovoUsuario(4);
    Digitar(FTela->DBEd_Descricao, u"mobile"_s);
    Dialogos.clear();
    Clicar(Botao("Btn_Gravar"));
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.first().startsWith(u"Usuário duplicado!"_s)) << Dialogos.first().toStdString();
    EXPECT_TRUE(Dialogos.first().contains(u"PAULO"_s)) << "the user's name";
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Contar(u"PROG_EQUIPE"_s), 2) << "nothing was written";
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO"_s), 1);

    ClicarLinha(FTela->DBGrd_Item, 2);
    FSim = true;
    Clicar(FTela->Btn_Item_Excluir);
    EXPECT_TRUE(Mostrou(u"Tem certeza que deseja excluir o usuário?"_s));
    Digitar(FTela->DBEd_Descricao, u"   "_s);
    Dialogos.clear();
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Preencha a Descrição!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"PROG_EQUIPE"_s), 2);

    Digitar(FTela->DBEd_Descricao, u"mobile"_s);
    Clicar(Botao("Btn_Gravar"));
    ASSERT_FALSE(FTela->EmEdicao()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO U join PROG_EQUIPE E on E.ID = U.FK_EQUIPE where E.DESCRICAO = "
                     "'MOBILE'"_s),
        2);
}

TEST_F(TelaEquipe, CancellingAsksAndWritesNothing)
{
    AbrirTela();
    EditarEquipe(u"RETAG"_s);
    Digitar(FTela->DBEd_Descricao, u"outro nome"_s);
    Clicar(FTela->Btn_Item_Novo);
    Digitar(FTela->DBBtnEd_Usuario, u"4"_s);
    FSim = false;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    FSim = true;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_FALSE(FTela->EditandoUsuario());
    EXPECT_EQ(BotoesDosUsuarios(), QList<bool>(5, false));
    EXPECT_EQ(Valor(u"select DESCRICAO from PROG_EQUIPE where ID = 1"_s).AsString(), u"RETAGUARDA"_s);
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO"_s), 1);
}

TEST_F(TelaEquipe, ATeamThatTasksUseIsNotDeletedAndTheListGoesBackToTheSearch)
{
    AbrirTela();
    Pesquisar(1);
    ClicarLinha(Lista(), 0);
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir a configuração?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(
        Mostrou(u"Não foi possível excluir a Equipe pois a mesma já foi utilizada em movimentações."_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgConsulta);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(Lista()) == 0; }));
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Contar(u"PROG_EQUIPE where ID = 1"_s), 1);
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO where FK_EQUIPE = 1"_s), 1);

    // Once no task names it, the team goes with its members.
    Executar(u"update TAREFA set FK_EQUIPE = null"_s);
    Pesquisar(1);
    ClicarLinha(Lista(), 0);
    Dialogos.clear();
    Clicar(Botao("Btn_Excluir"));
    EXPECT_EQ(Contar(u"PROG_EQUIPE where ID = 1"_s), 0) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO"_s), 0);
}

TEST_F(TelaEquipe, OpeningATeamFromAnotherScreenIsRefusedWhileOneIsEdited)
{
    AbrirTela();
    FTela->getRegistro(1, Variant());
    EXPECT_EQ(Pagina(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBEd_Descricao->text() == u"RETAGUARDA"_s; }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->DBGrd_Item) == 1; }));
    EXPECT_EQ(Listados(), QStringList { u"RETAGUARDA"_s });

    Clicar(Botao("Btn_Novo"));
    const QString motivo = Mensagem([this] { FTela->getRegistro(2, Variant()); });
    EXPECT_EQ(
        motivo, u"Não é possivel abrir este pedido,\npois já existe um pedido sendo incluido ou editado"_s);
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(FTela->DBEd_Descricao->text().isEmpty()) << "the new team stays on screen";
}

// PAULO may open the screen and edit, but neither create nor delete a team.
TEST_F(TelaEquipe, AUserWithoutTheRightsToCreateAndDeleteChangesNothing)
{
    Executar(u"insert into SYS_MODULO (ID, MODULO) values (50, 'TfCad_Equipe')"_s);
    Executar(u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
             "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, 4, 50, 0, 1, 0, 1)"_s);
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = logado.OldID = 4;
    logado.Nome = u"PAULO"_s;
    logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    AbrirTela();

    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela->Ed_Codigo, Qt::Key_F2);
    EXPECT_FALSE(FTela->EmEdicao());
    Pesquisar(1);
    ClicarLinha(Lista(), 0);
    QTest::mouseClick(Botao("Btn_Excluir"), Qt::LeftButton);

    EXPECT_EQ(Dialogos.filter(u"ACESSO RESTRITO!"_s).size(), 3) << Dialogos.join(u'\n').toStdString();
    EXPECT_FALSE(Mostrou(u"Deseja realmente excluir a configuração?"_s));
    EXPECT_EQ(Contar(u"PROG_EQUIPE"_s), 2);
    EXPECT_EQ(Contar(u"PROG_EQUIPE where ID = 1"_s), 1);
    TPermissaoPadrao::INICIALIZAR();
}

// Workstation B writes through a connection of its own while this screen holds the team.
TEST_F(TelaEquipe, TwoWorkstationsOnOneTeamNeitherOverwritesNorRepeatsTheOther)
{
    TAbsDataBase estacaoB { nullptr };
    ASSERT_TRUE(TestSupport::ConectarTeste(estacaoB, FPath));
    AbrirTela();

    EditarEquipe(u"RETAG"_s);
    Digitar(FTela->DBEd_Descricao, u"back office"_s);
    estacaoB.ExecuteSQL(nullptr, u"update PROG_EQUIPE set DESCRICAO = 'RETAGUARDA B' where ID = 1"_s, {});
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(TAbsDtSet::MensagemRegistroAlterado())) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select DESCRICAO from PROG_EQUIPE where ID = 1"_s).AsString(), u"RETAGUARDA B"_s);
    Clicar(Botao("Btn_Cancelar"));
    ASSERT_FALSE(FTela->EmEdicao());

    // Both add PAULO at once: the one who writes second is refused and the member is there once.
    Clicar(Botao("BtBtn_LimparPesquisa"));
    EditarEquipe(u"RETAG"_s);
    NovoUsuario(4);
    estacaoB.ExecuteSQL(
        nullptr, u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (90, 1, 4)"_s, {});
    Dialogos.clear();
    Clicar(Botao("Btn_Gravar"));
    EXPECT_TRUE(Mostrou(u"Existe um ou mais usuários repetidos nessa equipe, favor revisar!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Contar(u"PROG_EQUIPE_USUARIO where FK_EQUIPE = 1 and FK_USUARIO = 4"_s), 1);
    estacaoB.Desconectar(true);
}

} // namespace
