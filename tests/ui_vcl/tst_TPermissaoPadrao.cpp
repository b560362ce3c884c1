// The default permission guard that the toolkit's key protocol attaches to a record screen.

#include "access/TPermissaoPadrao.h"
#include "access/TfLoginSecundarioBase.h"

#include "AmbienteToolkit.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"

#include <QTest>

#include <gtest/gtest.h>

// A record screen under the class name its module has.
class TfCad_Tarefa : public TPNForm {
    Q_OBJECT
public:
    TfCad_Tarefa()
    {
        for (TPNButton *&botao : Botoes)
            botao = Criar<TPNButton>(QStringLiteral("Btn_%1").arg(&botao - Botoes));
        for (int i = 0; i < 3; ++i)
            Botoes[i]->OnClick = [this, i](QObject *) { ++Cliques[i]; };
    }
    // Any key the protocol does not act on: the guard is attached all the same.
    void Tecla(bool pComExcluir = true)
    {
        quint16 tecla = 'A';
        TPN_Interface::KeyDown(this, tecla, Qt::NoModifier, Botoes[0], Botoes[1],
            pComExcluir ? Botoes[2] : nullptr, nullptr, nullptr);
    }
    int Guardas() const
    {
        return findChildren<TPermissaoPadrao *>(QString(), Qt::FindDirectChildrenOnly).size();
    }

    TPNButton *Botoes[3] {};
    int Cliques[3] {};
};

class TfCad_SemModulo : public TfCad_Tarefa {
    Q_OBJECT
};

// A record screen built as this system's screens are: each action wired through the
// toolkit's button helper, the key protocol in the form's key handler.
class TfCad_Projeto : public TPNForm {
    Q_OBJECT
public:
    TfCad_Projeto()
    {
        SetKeyPreview(true);
        for (int i = 0; i < 3; ++i) {
            Botoes[i] = Criar<TPNButton>(QStringLiteral("Btn_%1").arg(i));
            TPN_Botao::LigarClique(Botoes[i], this, [this, i] { ++Cliques[i]; });
        }
        OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
            TPN_Interface::KeyDown(Sender, Key, Shift, Botoes[0], Botoes[1], Botoes[2], nullptr, nullptr);
        };
    }

    TPNButton *Botoes[3] {};
    int Cliques[3] {};
};

class Tf_Navegador : public TfCad_Tarefa {
    Q_OBJECT
};

namespace {

constexpr int kUsuario = 5;

TSysModulo Modulo(const QString &pNome)
{
    TSysModulo modulo;
    modulo.MODULO = TShortAnsiString<50>(pNome);
    return modulo;
}

class TPermissaoPadraoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override
    {
        TSysCfgGlobals::INICIALIZAR();
        TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
        Permitir(TSysPermicao::SysPerc_Nao, TSysPermicao::SysPerc_Sim, TSysPermicao::SysPerc_Login);
        TPermissaoPadrao::CopiarModulos(&FModulos, &FExcecoes);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            if (qobject_cast<TfLoginSecundarioBase *>(&pDialogo))
                ++FLogins;
            else
                FAvisos << TestToolkit::TextosDashboard(pDialogo);
        });
    }
    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao({});
    }
    static void Permitir(TSysPermicao pNovo, TSysPermicao pEditar, TSysPermicao pExcluir)
    {
        for (const char *modulo : { "TFCAD_TAREFA", "TFCAD_PROJETO" })
            GSysCfg().Usuario(kUsuario).PermissaoLista.insert(
                QString::fromLatin1(modulo), { TSysPermicao::SysPerc_Sim, pNovo, pEditar, pExcluir });
    }
    int Restritos() const { return FAvisos.filter(QStringLiteral("ACESSO RESTRITO!")).size(); }

    QList<TSysModulo> FModulos { Modulo(QStringLiteral("TfCad_Tarefa")),
        Modulo(QStringLiteral("Tf_Navegador")), Modulo(QStringLiteral("TfCad_Projeto")) };
    QStringList FExcecoes { QStringLiteral("TF_NAVEGADOR") };
    QStringList FAvisos;
    int FLogins = 0;
};

TEST_F(TPermissaoPadraoTest, EachButtonClickNeedsItsKindOfPermission)
{
    TfCad_Tarefa tela;
    tela.Tecla();
    tela.Tecla();
    EXPECT_EQ(tela.Guardas(), 1);

    for (TPNButton *botao : tela.Botoes)
        botao->click();

    EXPECT_EQ(tela.Cliques[0], 0); // denied
    EXPECT_EQ(tela.Cliques[1], 1); // allowed
    EXPECT_EQ(tela.Cliques[2], 0); // an approving login was asked for and cancelled
    EXPECT_EQ(FLogins, 1);
    EXPECT_EQ(Restritos(), 2);

    // The shortcut of the protocol presses the same guarded button.
    tela.show();
    quint16 novo = 113; // F2
    TPN_Interface::KeyDown(
        &tela, novo, Qt::NoModifier, tela.Botoes[0], tela.Botoes[1], tela.Botoes[2], nullptr, nullptr);
    EXPECT_EQ(tela.Cliques[0], 0);
    EXPECT_EQ(Restritos(), 3);
}

TEST_F(TPermissaoPadraoTest, AnAdministratorPassesEveryGuardWithoutADialog)
{
    GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    TfCad_Tarefa tela;
    tela.Tecla();
    for (TPNButton *botao : tela.Botoes)
        botao->click();
    EXPECT_EQ(tela.Cliques[0] + tela.Cliques[1] + tela.Cliques[2], 3);
    EXPECT_TRUE(FAvisos.isEmpty());
    EXPECT_EQ(FLogins, 0);
}

TEST_F(TPermissaoPadraoTest, ScreensWithoutAModuleOrAlwaysAllowedAreNotGuarded)
{
    TfCad_SemModulo semModulo;
    Tf_Navegador navegador;
    for (TfCad_Tarefa *tela : std::initializer_list<TfCad_Tarefa *> { &semModulo, &navegador }) {
        tela->Tecla();
        for (TPNButton *botao : tela->Botoes)
            botao->click();
        EXPECT_EQ(tela->Cliques[0] + tela->Cliques[1] + tela->Cliques[2], 3);
    }
    EXPECT_TRUE(FAvisos.isEmpty());
}

TEST_F(TPermissaoPadraoTest, OnlyTheButtonsGivenAreGuardedAndOnlyOnceTheListsAreHandedOver)
{
    TfCad_Tarefa semExcluir;
    semExcluir.Tecla(false);
    semExcluir.Botoes[2]->click();
    EXPECT_EQ(semExcluir.Cliques[2], 1);
    EXPECT_EQ(FLogins, 0);

    TPermissaoPadrao::INICIALIZAR();
    TfCad_Tarefa antes;
    antes.Tecla();
    EXPECT_EQ(antes.Guardas(), 0);
    antes.Botoes[0]->click();
    EXPECT_EQ(antes.Cliques[0], 1);
}

// Guards the fault where an action connected to the button's clicked signal ran past the
// guard, which wrapped only OnClick: "ACESSO RESTRITO!" and the action ran all the same.
TEST_F(TPermissaoPadraoTest, AWiredActionRunsOnlyThroughTheGuard)
{
    TfCad_Projeto tela;
    tela.show();
    for (TPNButton *botao : tela.Botoes)
        QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(tela.Cliques[0], 0); // denied
    EXPECT_EQ(tela.Cliques[1], 1); // allowed
    EXPECT_EQ(tela.Cliques[2], 0); // the approving login was cancelled
    EXPECT_EQ(Restritos(), 2);
    EXPECT_EQ(FLogins, 1);
}

// Guards the fault where a screen had no guard before its first key press: a click right
// after it showed went through unchecked.
TEST_F(TPermissaoPadraoTest, AScreenIsGuardedAsItFirstShows)
{
    TfCad_Projeto tela;
    EXPECT_TRUE(tela.findChildren<TPermissaoPadrao *>().isEmpty());
    tela.show();
    EXPECT_EQ(tela.findChildren<TPermissaoPadrao *>().size(), 1);
    QTest::mouseClick(tela.Botoes[0], Qt::LeftButton);
    EXPECT_EQ(tela.Cliques[0], 0);
    EXPECT_EQ(Restritos(), 1);

    // Showing again and pressing keys keep the one guard.
    tela.hide();
    tela.show();
    QTest::keyClick(&tela, Qt::Key_A);
    EXPECT_EQ(tela.findChildren<TPermissaoPadrao *>().size(), 1);
}

// Guards the fault where the shortcut pressed the button past the guard of a wired action.
TEST_F(TPermissaoPadraoTest, TheShortcutsOfAWiredScreenPassTheGuard)
{
    TfCad_Projeto tela;
    tela.show();
    QTest::keyClick(&tela, Qt::Key_F2);
    EXPECT_EQ(tela.Cliques[0], 0);
    EXPECT_EQ(Restritos(), 1);
    QTest::keyClick(&tela, Qt::Key_F3);
    EXPECT_EQ(tela.Cliques[1], 1);
    EXPECT_EQ(Restritos(), 1);
}

TEST_F(TPermissaoPadraoTest, ActionsAreWiredOnceBeforeAnyGuard)
{
    TfCad_Projeto tela;
    EXPECT_THROW(TPN_Botao::LigarClique(tela.Botoes[0], &tela, [] {}), TExceptionErroInterno);
}

} // namespace

#include "tst_TPermissaoPadrao.moc"
