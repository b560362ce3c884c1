#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "../ui_vcl/GeometriaTela.h"
#include "../ui_vcl/MenusTeste.h"

#include "access/TCad_Usuario.h"
#include "access/TOtr_Usuario.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfCad_Usuario.h"
#include "shell/TfCad_UsuarioSenha.h"
#include "shell/TfOtr_AlterarSenha.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

// An administrator logged in as ADMIN (password "CALDRIX1"), an employee without a user and
// a user "ANA" with the older scheme's empty salt.
class TelaUsuarios : public ::testing::Test {
protected:
    // Once per program: the suites below share this set-up.
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        const QString hash = Rtl::FromAnsi(TOtr_Usuario::HashSenha("CALDRIX1", "0123abcde"));
        for (const QString &sql :
            QStringList {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (1, 'ADMINISTRADORA', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (2, 'ANA SILVA', 'S', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (3, 'BRUNO', 'S', 1)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, NEW_TIPO_SENHA, NEW_SALT, "
                "NEW_SENHA) values (1, 'ADMIN', 1, 0, 1, 1, '0123abcde', '"_s
                    + hash + u"')"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (2, 'ANA', 0, 0, 2)"_s,
                u"set generator GEN_SYS_USUARIO to 10"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = 1;
        logado.Nome = u"ADMIN"_s;
        logado.Senha = u"CALDRIX1"_s;
        logado.Tipo = TUsuarioTipo::UsTp_Administrador;
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Dialogos << pDialogo.objectName();
            QStringList doDialogo;
            for (QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                doDialogo << rotulo->text();
            Textos << doDialogo;
            TextosPorDialogo << doDialogo.join(u'|');
            if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(FResposta)))
                botao->click();
        });
    }

    void TearDown() override
    {
        FTela.reset();
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_Usuario>();
        FTela->show();
    }

    // Binding keeps a data source's controls quiet for a moment; they follow it afterwards.
    void EsperarControles()
    {
        while (FTela->Cad_Usuario()->DtSet()->ControlsDisabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Pesquisar(const QString &pNome)
    {
        Controle<TPNComboBox>("CmbBox_Tipo")->setCurrentIndex(3);
        Controle<TPNEdit>("Ed_Nome")->setText(pNome);
        FTela->BtBtn_PesquisarClick();
    }

    template <class TAcao> QString Mensagem(TAcao pAcao)
    {
        try {
            pAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<TPNEdit>(pEdit);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, pTexto);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    // Searches by typing the name and clicking, then opens the first user found for editing.
    void EditarPelaTela(const QString &pNome)
    {
        Controle<TPNComboBox>("CmbBox_Tipo")->setCurrentIndex(3);
        Controle<TPNComboBox>("CmbBox_Status")->setCurrentIndex(2); // inactive users too
        Digitar("Ed_Nome", pNome);
        Clicar("BtBtn_Pesquisar");
        Clicar("Btn_Editar");
        EsperarControles();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TfCad_Usuario> FTela;
    QStringList Dialogos;
    QStringList Textos;
    QStringList TextosPorDialogo; // one entry per dialog shown
    QString FResposta = u"Btn_Fechar"_s; // the dashboard question's "Confirmar"
};

TEST_F(TelaUsuarios, AdministratorCreatesAUserWhoCanLogIn)
{
    AbrirTela();
    FTela->Btn_NovoClick();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Controle<TPNEdit>("Ed_Senha")->isEnabled());
    EXPECT_FALSE(Controle<TPNButton>("Btn_ResetarSenha")->isEnabled());
    Digitar("DBEd_Nome", u"carla"_s);
    EXPECT_EQ(FTela->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"CARLA"_s);
    FTela->Cad_Usuario()->Campo(u"FK_FUNCIONARIO"_s)->SetAsInteger(3);
    Digitar("Ed_Senha", u"nova123"_s);
    Digitar("Ed_Confirmacao", u"nova123"_s);
    EXPECT_EQ(Controle<TPNEdit>("Ed_Senha")->text(), u"NOVA123"_s);
    ASSERT_EQ(Mensagem([this] { FTela->Btn_GravarClick(); }), QString());
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(FTela->Cns_Usuario()->GetID(), 11);
    int id = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario("CARLA", "NOVA123", id, TLoginTipo::LgnTabela));
    EXPECT_EQ(id, 11);
    EXPECT_NE(Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 11"_s).AsString(), u"NOVA123"_s);
}

TEST_F(TelaUsuarios, PasswordRulesOfANewUser)
{
    const struct {
        const char *Senha;
        const char *Confirmacao;
        const char *Mensagem;
    } casos[] = {
        { "ABCDEF", "ABCDEG", "A Senha e a Confimação devem ser iguais!" },
        { "ABCDE", "ABCDE", "Senha deve possuir entre 6 a 30 caracteres !" },
        { "   ABCDE   ", "   ABCDE   ", "Senha deve possuir entre 6 a 30 caracteres !" },
        { "      ", "      ", "Senha deve possuir entre 6 a 30 caracteres !" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345",
            "Senha deve possuir entre 6 a 30 caracteres !" },
        { "AAAAAAA", "AAAAAAA", "Os caracteres da senha não podem ser todos iguais !" },
        { "AAAAAAB", "AAAAAAB", "" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "" },
        { "ÁGUAÇÃO€1", "ÁGUAÇÃO€1", "" },
        { "ПАРОЛЬ", "ПАРОЛЬ",
            "A senha possui caracteres não aceitos! Use apenas letras (com ou sem acento), números e os "
            "símbolos do teclado." },
        { "SENHA😀1", "SENHA😀1",
            "A senha possui caracteres não aceitos! Use apenas letras (com ou sem acento), números e os "
            "símbolos do teclado." },
    };
    AbrirTela();
    int numero = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Senha);
        FTela->Btn_NovoClick();
        FTela->Cad_Usuario()->Campo(u"NOME"_s)->SetAsString(u"USUARIO%1"_s.arg(++numero));
        FTela->Cad_Usuario()->Campo(u"FK_CADASTRO_GRUPO"_s)->Clear();
        FTela->Cad_Usuario()->Campo(u"FK_FUNCIONARIO"_s)->SetAsInteger(3);
        Controle<TPNEdit>("Ed_Senha")->setText(QString::fromUtf8(caso.Senha));
        Controle<TPNEdit>("Ed_Confirmacao")->setText(QString::fromUtf8(caso.Confirmacao));
        EXPECT_EQ(Mensagem([this] { FTela->Btn_GravarClick(); }), QString::fromUtf8(caso.Mensagem));
        if (FTela->EmEdicao()) {
            EXPECT_TRUE(FTela->Cad_Usuario()->Campo(u"NEW_SENHA"_s)->IsNull());
            FTela->Cad_Usuario()->Cancelar();
        } else {
            FObservador->Executar(u"delete from SYS_USUARIO where FK_FUNCIONARIO = 3"_s);
        }
    }
}

TEST_F(TelaUsuarios, EditingKeepsThePasswordAndBlocksClosingAndLinks)
{
    AbrirTela();
    Pesquisar(u"ANA"_s);
    ASSERT_EQ(FTela->Cns_Usuario()->GetID(), 2);
    FTela->Btn_EditarClick();
    EXPECT_FALSE(Controle<TPNEdit>("Ed_Senha")->isEnabled());
    EXPECT_FALSE(Controle<TPNEdit>("Ed_Confirmacao")->isEnabled());
    EsperarControles();
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_Funcionario")->text(), u"ANA SILVA"_s);
    bool podeFechar = true;
    FTela->FormCloseQuery(FTela.get(), podeFechar);
    EXPECT_FALSE(podeFechar);
    EXPECT_EQ(Mensagem([this] { FTela->getRegistro(1, Variant::Null()); }),
        u"Não é possivel abrir este usuário,\rpois já existe um cadastro de usuário sendo incluido ou editado"_s);
    Controle<TPNComboBox>("DBCmbBox_Status")->setCurrentIndex(1);
    Q_EMIT Controle<TPNComboBox>("DBCmbBox_Status")->activated(1);
    ASSERT_EQ(Mensagem([this] { FTela->Btn_GravarClick(); }), QString());
    EXPECT_EQ(Valor(u"select STATUS from SYS_USUARIO where ID = 2"_s).AsInteger(), 1);
    EXPECT_TRUE(Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 2"_s).IsNullOrEmpty());

    FTela->getRegistro(1, Variant::Null());
    EXPECT_EQ(FTela->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"ADMIN"_s);
}

TEST_F(TelaUsuarios, DuplicateNameIsRefusedInTheUsersWords)
{
    AbrirTela();
    FTela->Btn_NovoClick();
    FTela->Cad_Usuario()->Campo(u"NOME"_s)->SetAsString(u"ANA"_s);
    FTela->Cad_Usuario()->Campo(u"FK_FUNCIONARIO"_s)->SetAsInteger(3);
    Controle<TPNEdit>("Ed_Senha")->setText(u"SENHA123"_s);
    Controle<TPNEdit>("Ed_Confirmacao")->setText(u"SENHA123"_s);
    EXPECT_EQ(Mensagem([this] { FTela->Btn_GravarClick(); }), u"Esse Nome de usuário já existe."_s);
    EXPECT_TRUE(FTela->EmEdicao());
}

TEST_F(TelaUsuarios, DeleteAsksAndAFailureOnlyWarns)
{
    AbrirTela();
    Pesquisar(u"ANA"_s);
    FResposta = u"Btn_Cancelar"_s;
    FTela->Btn_ExcluirClick();
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO where ID = 2"_s).AsInteger(), 1);
    FResposta = u"Btn_Fechar"_s;
    Pesquisar(u"ANA"_s);
    FTela->Btn_ExcluirClick();
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO where ID = 2"_s).AsInteger(), 0);
    EXPECT_TRUE(Textos.filter(u"Deseja realmente excluir o Usuario?"_s).size() == 2)
        << Textos.join(u'|').toStdString();

    // A row another table still points at cannot go.
    FObservador->Executar(u"create table TRAVA (FK integer references SYS_USUARIO (ID))"_s);
    FObservador->Executar(u"insert into TRAVA values (1)"_s);
    Textos.clear();
    Pesquisar(u"ADMIN"_s);
    FTela->Btn_ExcluirClick();
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO where ID = 1"_s).AsInteger(), 1);
    EXPECT_FALSE(Textos.filter(u"Não foi possivel excluir o Usuario"_s).isEmpty());
    EXPECT_FALSE(FTela->EmEdicao());
}

TEST_F(TelaUsuarios, ResetWritesAFreshRandomPasswordShownOnce)
{
    AbrirTela();
    Pesquisar(u"ANA"_s);
    FTela->getRegistro(2, Variant::Null());
    FTela->Btn_ResetarSenhaClick();
    const QString senha = FTela->UltimaSenhaReset();
    EXPECT_EQ(senha.size(), 12);
    EXPECT_EQ(Valor(u"select char_length(NEW_SALT) from SYS_USUARIO where ID = 2"_s).AsInteger(), 9);
    int id = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario("ANA", Rtl::ToAnsi(senha), id, TLoginTipo::LgnTabela));
    EXPECT_EQ(id, 2);
    EXPECT_FALSE(Textos.filter(senha).isEmpty());
    FTela->Btn_ResetarSenhaClick();
    EXPECT_NE(FTela->UltimaSenhaReset(), senha);
    EXPECT_FALSE(FTela->EmEdicao());
}

// A user saved without a password (an employee given a user but no login yet) gets one only by
// the reset: the closed password boxes of a saved user say so; a new user's boxes take one.
TEST_F(TelaUsuarios, TheClosedPasswordBoxesOfASavedUserPointAtTheReset)
{
    AbrirTela();
    EditarPelaTela(u"ANA"_s);
    for (const char *caixa : { "Ed_Senha", "Ed_Confirmacao" }) {
        SCOPED_TRACE(caixa);
        EXPECT_FALSE(Controle<TPNEdit>(caixa)->isEnabled());
        EXPECT_TRUE(Controle<TPNEdit>(caixa)->toolTip().contains(u"\"Resetar Senha\""_s))
            << Controle<TPNEdit>(caixa)->toolTip().toStdString();
    }
    Clicar("Btn_Cancelar");
    Clicar("Btn_Novo");
    EXPECT_TRUE(Controle<TPNEdit>("Ed_Senha")->isEnabled());
    EXPECT_TRUE(Controle<TPNEdit>("Ed_Senha")->toolTip().isEmpty());
}

TEST_F(TelaUsuarios, OnlyAnAdministratorMayReset)
{
    TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;
    AbrirTela();
    Pesquisar(u"ANA"_s);
    FTela->getRegistro(2, Variant::Null());
    EXPECT_EQ(Mensagem([this] { FTela->Btn_ResetarSenhaClick(); }), u"Acesso restrito !"_s);
    EXPECT_TRUE(Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 2"_s).IsNullOrEmpty());
}

TEST_F(TelaUsuarios, ClearSearchResetsFiltersAndCodeLookupsNameTheParty)
{
    AbrirTela();
    auto *funcionario = Controle<TPNEdit>("Ed_Funcionario");
    funcionario->setText(u"2"_s);
    FTela->Ed_FuncionarioExit();
    EXPECT_EQ(Controle<TPNLabel>("Lbl_Funcionario")->text(), u"ANA SILVA"_s);
    funcionario->setText(u"99"_s);
    FTela->Ed_FuncionarioExit();
    EXPECT_EQ(funcionario->text(), QString());
    EXPECT_EQ(Controle<TPNLabel>("Lbl_Funcionario")->text(), QString());
    Controle<TPNComboBox>("CmbBox_Status")->setCurrentIndex(2);
    Pesquisar(u"A"_s);
    FTela->BtBtn_LimparPesquisaClick();
    EXPECT_EQ(Controle<TPNEdit>("Ed_Nome")->text(), QString());
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_Status")->currentIndex(), 0);
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_Tipo")->currentIndex(), 0);
    EXPECT_FALSE(FTela->Cns_Usuario()->DtSet()->Active());
}

// Both pages as a person sees them, saved beside the test program, with every named widget
// and caption where it stood when the screen was laid out by hand.
TEST_F(TelaUsuarios, BothPagesLookAsTheyAlwaysDid)
{
    FTela = std::make_unique<TfCad_Usuario>();
    FTela->resize(1000, 700);
    FTela->show();
    TestToolkit::EsperarPaginasComoReferencia(*FTela, *Controle<TPNPageControl>("PgCtrl_Cadastro"),
        u"TfCad_Usuario_"_s, QStringLiteral(CALDRIX_GOLDEN_DIR));
}

// The dialog has no search page: the layout builder alone lays it out.
TEST_F(TelaUsuarios, ClassicPasswordDialogLooksAsItAlwaysDid)
{
    TfCad_UsuarioSenha dialogo;
    dialogo.resize(420, 260);
    dialogo.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(TestToolkit::FotografarTela(dialogo, u"TfCad_UsuarioSenha"_s),
        TestToolkit::LerReferencia(QStringLiteral(CALDRIX_GOLDEN_DIR "/TfCad_UsuarioSenha.txt")));
}

// ---- change-password dialogs ------------------------------------------------------------------

TEST_F(TelaUsuarios, ClassicDialogChangesTheOwnPasswordAfterTheRules)
{
    TfCad_UsuarioSenha dialogo;
    auto edit = [&dialogo](const char *pNome) {
        return qobject_cast<TPNEdit *>(dialogo.FindComponent(QString::fromLatin1(pNome)));
    };
    EXPECT_FALSE(edit("Ed_SenhaNova")->isEnabled());
    dialogo.Btn_EditarClick();
    ASSERT_TRUE(dialogo.EmEdicao());
    const struct {
        const char *Antiga;
        const char *Nova;
        const char *Confirmacao;
        const char *Mensagem;
    } casos[] = {
        { "ERRADA", "NOVA1234", "NOVA1234", "Senha Antiga não corresponde com a cadastrada !" },
        { "CALDRIX1", "NOVA1234", "NOVA1235", "Senha nova diferente da Confirmação !" },
        { "CALDRIX1", "NOVA", "NOVA", "Senha deve possuir entre 6 a 30 caracteres !" },
        { "CALDRIX1", "ZZZZZZZZ", "ZZZZZZZZ", "Os caracteres da senha não podem ser todos iguais !" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        edit("Ed_SenhaAntiga")->setText(QString::fromLatin1(caso.Antiga));
        edit("Ed_SenhaNova")->setText(QString::fromLatin1(caso.Nova));
        edit("Ed_Confirmacao")->setText(QString::fromLatin1(caso.Confirmacao));
        EXPECT_EQ(Mensagem([&] { dialogo.Btn_GravarClick(); }), QString::fromUtf8(caso.Mensagem));
        EXPECT_TRUE(dialogo.EmEdicao());
    }
    bool podeFechar = true;
    dialogo.FormCloseQuery(&dialogo, podeFechar);
    EXPECT_FALSE(podeFechar);
    edit("Ed_SenhaAntiga")->setText(u"CALDRIX1"_s);
    edit("Ed_SenhaNova")->setText(u"NOVA1234"_s);
    edit("Ed_Confirmacao")->setText(u"NOVA1234"_s);
    ASSERT_EQ(Mensagem([&] { dialogo.Btn_GravarClick(); }), QString());
    EXPECT_FALSE(dialogo.EmEdicao());
    EXPECT_FALSE(Textos.filter(u"Senha alterada com sucesso!"_s).isEmpty());
    int id = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario("ADMIN", "NOVA1234", id, TLoginTipo::LgnTabela));
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario("ADMIN", "CALDRIX1", id, TLoginTipo::LgnTabela));
    // A second change in the same session starts from the password now valid.
    dialogo.Btn_EditarClick();
    edit("Ed_SenhaAntiga")->setText(u"NOVA1234"_s);
    edit("Ed_SenhaNova")->setText(u"OUTRA123"_s);
    edit("Ed_Confirmacao")->setText(u"OUTRA123"_s);
    EXPECT_EQ(Mensagem([&] { dialogo.Btn_GravarClick(); }), QString());
}

TEST_F(TelaUsuarios, DashboardDialogOnlyTypesIntoTheCallersRecord)
{
    std::unique_ptr<TCad_Usuario> usuario(TBaseSistema::Create<TCad_Usuario>(nullptr));
    usuario->LoadFromDB({ Variant(1) });
    usuario->Editar();
    const QString antes = usuario->Campo(u"NEW_SENHA"_s)->AsString();
    TfCad_UsuarioSenhaDashboard2 dialogo(nullptr, usuario.get());
    auto edit = [&dialogo](const char *pNome) {
        return qobject_cast<TPNEdit *>(dialogo.FindComponent(QString::fromLatin1(pNome)));
    };
    edit("Ed_SenhaAtual")->setText(u"CALDRIX1"_s);
    edit("Ed_NovaSenha")->setText(u"PAINEL12"_s);
    edit("Ed_ConfirmeSenha")->setText(u"PAINEL13"_s);
    EXPECT_EQ(Mensagem([&] { dialogo.Btn_ConfirmarClick(); }), u"Senha nova diferente da Confirmação !"_s);
    EXPECT_EQ(dialogo.ModalResult(), mrNone);
    edit("Ed_ConfirmeSenha")->setText(u"PAINEL12"_s);
    dialogo.Btn_ConfirmarClick();
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
    EXPECT_EQ(usuario->Campo(u"NEW_SENHA"_s)->AsString(),
        Rtl::FromAnsi(TOtr_Usuario::HashSenha("PAINEL12", "0123abcde")));
    EXPECT_EQ(Valor(u"select NEW_SENHA from SYS_USUARIO where ID = 1"_s).AsString(), antes);
    usuario->Cancelar();
}

TEST_F(TelaUsuarios, PromptReturnsThePasswordOrNothingWhenCancelled)
{
    FResposta = u"Btn_Cancelar"_s;
    EXPECT_EQ(TOtr_AlterarSenha::GetSenha(), QString());

    Textos.clear();
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
        if (pDialogo.objectName() != u"fOtr_AlterarSenha")
            return;
        auto edit = [&pDialogo](const char *pNome) {
            return qobject_cast<TPNEdit *>(pDialogo.FindComponent(QString::fromLatin1(pNome)));
        };
        auto &prompt = static_cast<TfOtr_AlterarSenha &>(pDialogo);
        edit("Ed_NovaSenha")->setText(u"ABCDE"_s);
        edit("Ed_Confirmacao")->setText(u"ABCDE"_s);
        Textos << Mensagem([&] { prompt.Btn_GravarClick(); });
        edit("Ed_NovaSenha")->setText(u"SERVICO1"_s);
        edit("Ed_Confirmacao")->setText(u"SERVICO1"_s);
        prompt.Btn_GravarClick();
    });
    EXPECT_EQ(TOtr_AlterarSenha::GetSenha(), u"SERVICO1"_s);
    EXPECT_EQ(Textos, QStringList { u"Senha deve possuir de 6 a 30 caracteres !"_s });
}

// ---- the rights of the New, Edit and Delete buttons ---------------------------------------------

// ANA may open the screen but neither create, edit nor delete users; BRUNO may do all three.
// Both are ordinary users whose rights are stored in the database and loaded as the login
// loads them, with the program's own module catalogue handed to the permission guard.
class TelaUsuariosDireitos : public TelaUsuarios {
protected:
    void SetUp() override
    {
        TelaUsuarios::SetUp();
        for (const QString &sql :
            QStringList {
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (3, 'BRUNO', 0, 0, 3)"_s,
                u"insert into SYS_MODULO (ID, MODULO) values (50, 'TfCad_Usuario')"_s,
                u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, 2, 50, 0, 1, 1, 1)"_s,
                u"insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (2, 3, 50, 0, 0, 0, 0)"_s,
            })
            FObservador->Executar(sql);
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        Entrar(2, u"ANA"_s);
    }
    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        TelaUsuarios::TearDown();
    }

    static void Entrar(int pId, const QString &pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = pId;
        logado.Nome = pNome;
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    }

    // Every user row as it stands, to tell that nothing was written.
    QString Usuarios()
    {
        return Valor(u"select list(LINHA, '|') from (select ID || ':' || NOME || ':' || STATUS || ':' || "
                     "coalesce(FK_FUNCIONARIO, '') as LINHA from SYS_USUARIO order by ID)"_s)
            .AsString();
    }
    int Restritos() const { return TextosPorDialogo.filter(u"ACESSO RESTRITO!"_s).size(); }

    // A press refused to a user without the right: the one notice, nothing written.
    void EsperarSoARecusa(const QString &pUsuariosAntes)
    {
        EXPECT_EQ(Restritos(), 1);
        EXPECT_EQ(TextosPorDialogo.size(), 1) << TextosPorDialogo.join(u'/').toStdString();
        EXPECT_FALSE(FTela->EmEdicao());
        EXPECT_EQ(Usuarios(), pUsuariosAntes);
    }

    void Clicar(const char *pBotao) { QTest::mouseClick(Controle<TPNButton>(pBotao), Qt::LeftButton); }
    void Tecla(Qt::Key pTecla) { QTest::keyClick(Controle<TPNEdit>("Ed_Codigo"), pTecla); }

    // Every kind of user, the name typed, the search button clicked.
    void PesquisarComoPessoa(const QString &pNome)
    {
        QTest::keyClick(Controle<TPNComboBox>("CmbBox_Tipo"), Qt::Key_End);
        QTest::keyClicks(Controle<TPNEdit>("Ed_Nome"), pNome);
        Clicar("BtBtn_Pesquisar");
        ASSERT_TRUE(FTela->Cns_Usuario()->GetID() != 0);
    }
};

// Guards the fault where the buttons' actions, connected to their clicked signal, ran past the
// guard: "ACESSO RESTRITO!" was shown and the user was deleted anyway; and the fault where a
// screen had no guard at all before its first key press (no key is pressed here).
TEST_F(TelaUsuariosDireitos, ClicksWithoutTheRightsRightAfterShowingChangeNothing)
{
    AbrirTela();
    // The search as it stands (active employees' users), by mouse only.
    Clicar("BtBtn_Pesquisar");
    ASSERT_NE(FTela->Cns_Usuario()->GetID(), 0);
    const QString antes = Usuarios();
    for (const char *botao : { "Btn_Novo", "Btn_Editar", "Btn_Excluir" }) {
        SCOPED_TRACE(botao);
        TextosPorDialogo.clear();
        Clicar(botao);
        EsperarSoARecusa(antes);
    }
    EXPECT_EQ(Valor(u"select gen_id(GEN_SYS_USUARIO, 0) from RDB$DATABASE"_s).AsInteger(), 10);
}

// Guards the fault where F2 and F3, and Space on a focused button, pressed the buttons past
// the guard as well.
TEST_F(TelaUsuariosDireitos, ShortcutsWithoutTheRightsChangeNothing)
{
    AbrirTela();
    PesquisarComoPessoa(u"ANA"_s);
    const QString antes = Usuarios();
    const struct {
        const char *Controle;
        Qt::Key Tecla;
    } casos[] = {
        { "Ed_Codigo", Qt::Key_F2 },
        { "Ed_Codigo", Qt::Key_F3 },
        { "Btn_Excluir", Qt::Key_Space },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Controle + std::to_string(int(caso.Tecla)));
        TextosPorDialogo.clear();
        QTest::keyClick(Controle<QWidget>(caso.Controle), caso.Tecla);
        EsperarSoARecusa(antes);
    }
}

// By mouse, shortcut and Space on the focused button alike.
TEST_F(TelaUsuariosDireitos, AUserWithTheRightsCreatesEditsAndDeletes)
{
    Entrar(3, u"BRUNO"_s);
    AbrirTela();
    Clicar("Btn_Novo");
    EXPECT_TRUE(FTela->EmEdicao());
    Clicar("Btn_Cancelar");
    EXPECT_FALSE(FTela->EmEdicao());

    PesquisarComoPessoa(u"ANA"_s);
    Tecla(Qt::Key_F3);
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"ANA"_s);
    Clicar("Btn_Cancelar");
    EXPECT_FALSE(FTela->EmEdicao());

    QTest::keyClick(Controle<TPNButton>("Btn_Excluir"), Qt::Key_Space);
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO where ID = 2"_s).AsInteger(), 0);
    EXPECT_EQ(Restritos(), 0);
}

// The main window's menus with the users screen, opened through the screen registry.
class TMenusUsuario : public TestToolkit::TMenusTeste {
public:
    void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) override
    {
        FormVariavel = TRegistroTelas::Abrir(FormClass, Qt::WindowNoState);
    }
};

TEST_F(TelaUsuarios, ARecordLinkOnAUserOpensTheUsersScreenOnThatUser)
{
    static QPointer<TfCad_Usuario> fCad_Usuario;
    TRegistroTelas::Registrar(fCad_Usuario);
    EXPECT_TRUE(TRegistroTelas::RegisterForm(u"TfCad_Usuario"_s));
    TMenusUsuario menus;
    menus.Registrar(u"TfCad_Usuario"_s, TRegistroTelas::RegisterForm(u"TfCad_Usuario"_s));
    IMainFormMenus::Instalar(&menus);

    TAbsMemDataSet dados;
    dados.FieldDefs().Add(u"FK_SYS_USUARIO"_s, ftInteger);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName(u"FK_SYS_USUARIO"_s).SetAsInteger(2);
    TPNForm tela;
    auto *rotulo = tela.Criar<TPNLabel>(u"DBLbl_Usuario"_s);
    auto *link = qobject_cast<T_LinkDynamicLabel *>(CriarLinkRegistro(
        rotulo, &dados, u"FK_SYS_USUARIO"_s, u"LKP_USUARIO"_s, u"SYS_USUARIO"_s, TTipoLookup::TpLk_Generico));
    ASSERT_TRUE(link);
    link->Clicar();
    ASSERT_TRUE(fCad_Usuario);
    EXPECT_TRUE(fCad_Usuario->isVisible());
    EXPECT_EQ(fCad_Usuario->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"ANA"_s);

    IMainFormMenus::Instalar(nullptr);
    TRegistroTelas::Remover(u"TfCad_Usuario"_s);
    delete fCad_Usuario.data();
}

// The company-group code of the search page carries a pencil at the end of its title, which
// follows the title wherever the layout puts it and opens the group's screen on the typed
// code. Employees have no record screen in this program, so their code carries none.
TEST_F(TelaUsuarios, TheSearchCodesPencilOpensTheCompanyGroupTyped)
{
    FObservador->Executar(u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (5, 'REDE NORTE')"_s);
    TestToolkit::TMenusComTelas menus;
    menus.Registrar(u"TFCad_EmpresasGrupo"_s);
    IMainFormMenus::Instalar(&menus);
    FTela = std::make_unique<TfCad_Usuario>();
    FTela->resize(1000, 700);
    FTela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));

    auto *titulo = Controle<TPNLabel>("Lbl_TituloGrupoEmpresa");
    auto *link = Controle<T_DynamicLabel>("Lbl_TituloGrupoEmpresa_LINK");
    ASSERT_TRUE(link);
    EXPECT_FALSE(Controle<QObject>("Lbl_TituloFuncionario_LINK"));
    EXPECT_TRUE(link->isVisible());
    // The pencil is the title's child, at its right end.
    EXPECT_EQ(link->parentWidget(), titulo);
    const auto besideTheTitle = [&] {
        const QRect r = titulo->rect();
        return link->geometry() == QRect(r.width() - r.height() + 1, 1, r.height(), r.height() - 2);
    };
    EXPECT_TRUE(besideTheTitle());
    FTela->resize(1300, 800);
    EXPECT_TRUE(QTest::qWaitFor(besideTheTitle));

    Digitar("Ed_GrupoEmpresa", u"5"_s);
    QTest::keyClick(Controle<QWidget>("Ed_GrupoEmpresa"), Qt::Key_Tab);
    EXPECT_EQ(Controle<TPNLabel>("Lbl_GrupoEmpresa")->text(), u"REDE NORTE"_s);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(menus.Mostradas, QStringList { u"TFCad_EmpresasGrupo"_s });
    ASSERT_TRUE(menus.Tela(u"TFCad_EmpresasGrupo"_s));
    EXPECT_EQ(menus.Tela(u"TFCad_EmpresasGrupo"_s)->Chamadas, (QList<QPair<int, bool>> { { 5, true } }));
    IMainFormMenus::Instalar(nullptr);
}

// Two workstations on one user: the other one commits while this screen edits.
TEST_F(TelaUsuarios, AnotherWorkstationsChangeIsNeverUndoneBySavingThisScreen)
{
    const QString recusa = TAbsDtSet::MensagemRegistroAlterado();
    AbrirTela();

    // A deactivation elsewhere and a rename here touch different columns: both stay.
    EditarPelaTela(u"ANA"_s);
    ASSERT_TRUE(FTela->EmEdicao());
    FObservador->Executar(u"update SYS_USUARIO set STATUS = 1 where ID = 2"_s);
    Digitar("DBEd_Nome", u"ANA MARIA"_s);
    Clicar("Btn_Gravar");
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(
        Valor(u"select NOME || '|' || STATUS from SYS_USUARIO where ID = 2"_s).AsString(), u"ANA MARIA|1"_s);
    EXPECT_TRUE(Textos.filter(recusa).isEmpty());

    // The same column renamed elsewhere meanwhile: this save is refused and the screen stays
    // in edit with what was typed.
    EditarPelaTela(u"ANA"_s);
    FObservador->Executar(u"update SYS_USUARIO set NOME = 'ANA LUCIA' where ID = 2"_s);
    Digitar("DBEd_Nome", u"ANA PAULA"_s);
    Textos.clear();
    Clicar("Btn_Gravar");
    EXPECT_EQ(Textos.filter(recusa).size(), 1) << Textos.join(u'|').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Controle<QAbstractButton>("Btn_Gravar")->isEnabled());
    EXPECT_EQ(FTela->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"ANA PAULA"_s);
    EXPECT_EQ(Valor(u"select NOME from SYS_USUARIO where ID = 2"_s).AsString(), u"ANA LUCIA"_s);

    // Cancelling and editing again reads the other workstation's change; then the save goes.
    Clicar("Btn_Cancelar");
    EXPECT_FALSE(FTela->EmEdicao());
    EditarPelaTela(u"ANA"_s);
    EXPECT_EQ(FTela->Cad_Usuario()->Campo(u"NOME"_s)->AsString(), u"ANA LUCIA"_s);
    Digitar("DBEd_Nome", u"ANA PAULA"_s);
    Clicar("Btn_Gravar");
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select NOME from SYS_USUARIO where ID = 2"_s).AsString(), u"ANA PAULA"_s);
}

TEST_F(TelaUsuarios, SavingAUserAnotherWorkstationDeletedIsRefused)
{
    AbrirTela();
    EditarPelaTela(u"ANA"_s);
    FObservador->Executar(u"delete from SYS_USUARIO where ID = 2"_s);
    Digitar("DBEd_Nome", u"ANA PAULA"_s);
    Clicar("Btn_Gravar");
    EXPECT_EQ(Textos.filter(TAbsDtSet::MensagemRegistroAlterado()).size(), 1)
        << Textos.join(u'|').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO where ID = 2 or NOME = 'ANA PAULA'"_s).AsInteger(), 0);
}

// Another workstation still holds the row in an open transaction: the engine's conflict reaches
// the user in words, never as the server's text, and the screen stays in edit.
TEST_F(TelaUsuarios, ARowHeldByAnotherWorkstationIsReportedInTheUsersWords)
{
    AbrirTela();
    EditarPelaTela(u"ANA"_s);
    auto outra = TestSupport::TestDatabase::Connect(FCaminho);
    TFbTransaction aberta(*outra);
    aberta.Start();
    outra->ExecuteImmediate(aberta, u"update SYS_USUARIO set STATUS = 1 where ID = 2"_s);
    Digitar("DBEd_Nome", u"ANA PAULA"_s);
    Clicar("Btn_Gravar");
    aberta.Rollback();
    EXPECT_FALSE(
        Textos.filter(u"O registro está sendo alterado por outro usuário neste momento."_s).isEmpty())
        << Textos.join(u'|').toStdString();
    EXPECT_TRUE(Textos.filter(u"concurrent"_s).isEmpty()) << Textos.join(u'|').toStdString();
    EXPECT_TRUE(FTela->EmEdicao());
    Textos.clear();
    Clicar("Btn_Gravar");
    EXPECT_TRUE(Textos.isEmpty()) << Textos.join(u'|').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Valor(u"select NOME from SYS_USUARIO where ID = 2"_s).AsString(), u"ANA PAULA"_s);
}

} // namespace
