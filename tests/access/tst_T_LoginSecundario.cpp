// The secondary login: the window of each interface mode, credentials checked against the
// user table or against required ones, and the module it names.

#include "access/T_LoginSecundario.h"
#include "access/TfLoginBase.h"
#include "access/Tf_LoginSecundario.h"
#include "core/TPN_CRC32.h"

#include <QRegularExpression>

#include "tst_PermissaoHelpers.h"

namespace {

using TestSupport::TPermissaoBaseTest;

class T_LoginSecundarioTest : public TPermissaoBaseTest {
protected:
    void SetUp() override
    {
        TPermissaoBaseTest::SetUp();
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        InserirUsuario(7, QStringLiteral("ANA"), 0, 0, QStringLiteral("ANA1"));
        InserirUsuario(8, QStringLiteral("SEMSAL"), 0);
    }
    void TearDown() override
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        TPermissaoBaseTest::TearDown();
    }
    // Answers the window as pResponder does and remembers what it showed.
    void Responder(TResponderLogin pResponder)
    {
        FResponderLogin = [this, pResponder](TfLoginSecundarioBase &pForm) {
            FClasse = QString::fromLatin1(pForm.metaObject()->className());
            FPermissao = pForm.Lbl_Permissao->isVisibleTo(&pForm) ? pForm.Lbl_Permissao->text() : QString();
            FModoVisivel = pForm.Btn_Modo->isVisibleTo(&pForm);
            if (pResponder)
                pResponder(pForm);
        };
    }
    static TResponderLogin DigitarCodigo(const QString &pCodigo)
    {
        return [pCodigo](TfLoginSecundarioBase &pForm) {
            if (!pForm.ModoCodigo())
                pForm.AlternarModo();
            pForm.Ed_Codigo->setText(pCodigo);
            pForm.Confirmar();
        };
    }

    QString FClasse;
    QString FPermissao;
    bool FModoVisivel = false;
};

TEST_F(T_LoginSecundarioTest, AUserLoginAnswersTheIdOfAnActiveUserOnly)
{
    const struct {
        TResponderLogin Resposta;
        int Esperado;
    } casos[] = {
        { Digitar(QStringLiteral("ANA"), QStringLiteral("ANA1")), 7 },
        { Digitar(QStringLiteral("ana"), QStringLiteral("ANA1")), 0 }, // names compare as the database does
        { Digitar(QStringLiteral("ANA"), QStringLiteral("ANA2")), 0 },
        { Digitar(QStringLiteral("SEMSAL"), QStringLiteral("X")), 0 }, // no salt: the empty code refuses
        { nullptr, 0 },
    };
    for (const auto &caso : casos) {
        FResponderLogin = caso.Resposta;
        EXPECT_EQ(
            T_LoginSecundario::Execute(QStringLiteral("Login: ADMINISTRADOR"), QString()), caso.Esperado);
    }

    Executar(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = 7"));
    FResponderLogin = Digitar(QStringLiteral("ANA"), QStringLiteral("ANA1"));
    EXPECT_EQ(T_LoginSecundario::Execute(QStringLiteral("Login: ADMINISTRADOR"), QString()), 0);
    EXPECT_TRUE(Mostrou(QStringLiteral("Usuário e senha inválido, ou usuário inativo !")));
}

TEST_F(T_LoginSecundarioTest, AnAccessCodeFindsItsUser)
{
    Executar(QStringLiteral("update SYS_USUARIO set NEW_CODIGO_VALIDACAO = '%1' where ID = 7")
                 .arg(Rtl::FromAnsi(TOtr_Usuario::HashCodigo("4321"))));

    FResponderLogin = DigitarCodigo(QStringLiteral("4321"));
    EXPECT_EQ(T_LoginSecundario::Execute(QStringLiteral("Login: ADMINISTRADOR"), QString()), 7);
    FResponderLogin = DigitarCodigo(QStringLiteral("1234"));
    EXPECT_EQ(T_LoginSecundario::Execute(QStringLiteral("Login: ADMINISTRADOR"), QString()), 0);
}

TEST_F(T_LoginSecundarioTest, RequiredCredentialsCompareTrimmedAndIgnoringCase)
{
    const auto executar = [] {
        return T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"),
            QStringLiteral("Mestre"), QStringLiteral("Segredo"), QString());
    };
    FResponderLogin = Digitar(QStringLiteral(" MESTRE "), QStringLiteral("segredo"));
    EXPECT_TRUE(executar());
    FResponderLogin = Digitar(QStringLiteral("MESTRE"), QStringLiteral("OUTRO"));
    EXPECT_FALSE(executar());
    EXPECT_TRUE(Mostrou(QStringLiteral("Usuário e senha inválido, ou usuário inativo !")));

    // Without a required code the code mode never succeeds.
    FResponderLogin = DigitarCodigo(QString());
    EXPECT_FALSE(T_LoginSecundario::Execute(QStringLiteral("Login"), QString(), QString(), QString()));
    FResponderLogin = DigitarCodigo(QStringLiteral("99"));
    EXPECT_TRUE(
        T_LoginSecundario::Execute(QStringLiteral("Login"), QString(), QString(), QStringLiteral("99")));
}

TEST_F(T_LoginSecundarioTest, TheModuleTextEndsWithTheScreenCode)
{
    TSysModulo modulo;
    modulo.MODULO = TShortAnsiString<50>(QStringLiteral("TfCad_Tarefa"));
    modulo.DESCRICAO = TShortAnsiString<80>(QStringLiteral("CADASTRAR TAREFAS"));
    TSysModulo minusculo = modulo;
    minusculo.MODULO = TShortAnsiString<50>(QStringLiteral("tfcad_tarefa"));

    const QString texto = TfLoginSecundarioBase::TextoModulo(modulo);
    EXPECT_EQ(texto,
        QStringLiteral("Permissão: CADASTRAR TAREFAS - ") + GetCodigoTela(QStringLiteral("TFCAD_TAREFA")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(" - [0-9A-F]{8}$")).match(texto).hasMatch())
        << texto.toStdString();
    EXPECT_EQ(TfLoginSecundarioBase::TextoModulo(minusculo), texto);

    Responder(nullptr);
    EXPECT_EQ(T_LoginSecundario::Execute(modulo, QStringLiteral("Login: ADMINISTRADOR"), QString()), 0);
    EXPECT_EQ(FPermissao, texto);
}

// The window follows the interface mode, and says whose login it asks for.
TEST_F(T_LoginSecundarioTest, EachInterfaceModeHasItsWindow)
{
    const auto superAdmin = [] {
        T_LoginSecundario::Execute(QStringLiteral("Login: Super Administrador"), QStringLiteral("M"),
            QStringLiteral("S"), QString());
    };
    const auto usuario
        = [] { T_LoginSecundario::Execute(QStringLiteral("Login: ADMINISTRADOR"), QString()); };
    Responder(nullptr);

    usuario();
    EXPECT_EQ(FClasse, QStringLiteral("Tf_LoginSecundario"));
    EXPECT_TRUE(FPermissao.isEmpty());
    EXPECT_TRUE(FModoVisivel);
    superAdmin();
    EXPECT_TRUE(FPermissao.isEmpty());
    EXPECT_FALSE(FModoVisivel);

    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    usuario();
    EXPECT_EQ(FClasse, QStringLiteral("Tf_LoginSecundarioDashboard2"));
    EXPECT_EQ(FPermissao, QStringLiteral("Login\nAdministrador"));
    superAdmin();
    EXPECT_EQ(FPermissao, QStringLiteral("Login\nSuper Administrador"));
    EXPECT_FALSE(FModoVisivel);
}

// The touch window (of the touch edition only) keeps its mode toggle for a required name.
TEST_F(T_LoginSecundarioTest, TheTouchWindowNamesTheLoginItAsksFor)
{
    Tf_LoginSecundarioFMX toque;
    toque.PrepararCredenciais(QStringLiteral("Login: Administrador de Conflitos"), QStringLiteral("M"), {});
    EXPECT_EQ(toque.Lbl_Permissao->text(), QStringLiteral("Login\nAdministrador de Conflitos"));
    EXPECT_TRUE(toque.Btn_Modo->isVisibleTo(&toque));
    toque.Cancelar();
    EXPECT_EQ(toque.ModalResult(), mrNo);
}

TEST_F(T_LoginSecundarioTest, SwitchingModesClearsTheTypedTexts)
{
    Tf_LoginSecundario classico;
    classico.PrepararLoginUsuario(QStringLiteral("Login"), QStringLiteral("ANA"));
    classico.Ed_Senha->setText(QStringLiteral("X"));
    classico.AlternarModo();
    EXPECT_TRUE(classico.ModoCodigo());
    EXPECT_TRUE(classico.Ed_Nome->text().isEmpty());
    EXPECT_TRUE(classico.Ed_Senha->text().isEmpty());
    EXPECT_EQ(classico.Btn_Modo->text(), QStringLiteral("Login por Usuário"));
    classico.Ed_Codigo->setText(QStringLiteral("1"));
    classico.AlternarModo();
    EXPECT_EQ(classico.Ed_Codigo->text(), QStringLiteral("1"));

    Tf_LoginSecundarioDashboard2 dashboard;
    dashboard.PrepararLoginUsuario(QStringLiteral("Login"), QString());
    dashboard.Ed_Senha->setText(QStringLiteral("X"));
    dashboard.Ed_Codigo->setText(QStringLiteral("1"));
    dashboard.AlternarModo();
    dashboard.AlternarModo();
    EXPECT_TRUE(dashboard.Ed_Senha->text().isEmpty());
    EXPECT_TRUE(dashboard.Ed_Codigo->text().isEmpty());
    EXPECT_EQ(dashboard.Btn_Modo->text(), QStringLiteral("Login por código"));
}

} // namespace
