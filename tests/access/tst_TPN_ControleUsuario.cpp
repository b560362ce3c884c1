// The permission decision over the values stored for a user on a real database, the
// approving login of another user, and the module look-ups.

#include "access/TPN_ControleUsuario.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_LoginSecundario.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"

#include "tst_PermissaoHelpers.h"

namespace {

using TestSupport::TPermissaoBaseTest;

const TPermissaoTipo kAcesso = TPermissaoTipo::TPrmssTp_Acesso;
const TPermissaoTipo kNovo = TPermissaoTipo::TPrmssTp_Novo;
const TPermissaoTipo kEditar = TPermissaoTipo::TPrmssTp_Editar;
const TPermissaoTipo kExcluir = TPermissaoTipo::TPrmssTp_Excluir;
const QString kNaoEncontradoBase
    = QStringLiteral("Modulo não encontrado na Base de Dados, contate a NORVIA SISTEMAS");

enum : int { kAdmin = 1, kAna = 2, kBeto = 3, kCarla = 4, kDiego = 5 };
enum : int { kTarefa = 10, kPedido = 11, kSistema = 12 };

TSysModulo Modulo(const QString &pNome)
{
    TSysModulo modulo;
    modulo.MODULO = TShortAnsiString<50>(pNome);
    modulo.DESCRICAO = TShortAnsiString<80>(QStringLiteral("CADASTRO DE ") + pNome.toUpper());
    return modulo;
}

class TPN_ControleUsuarioTest : public TPermissaoBaseTest {
protected:
    void SetUp() override
    {
        TPermissaoBaseTest::SetUp();
        InserirUsuario(kAdmin, QStringLiteral("ADMIN"), 1, 0, QStringLiteral("ADMIN1"));
        InserirUsuario(kAna, QStringLiteral("ANA"), 0, 0, QStringLiteral("ANA1"));
        InserirUsuario(kBeto, QStringLiteral("BETO"), 0, 0, QStringLiteral("BETO1"));
        InserirUsuario(kCarla, QStringLiteral("CARLA"), 1, 1, QStringLiteral("CARLA1"));
        InserirUsuario(kDiego, QStringLiteral("DIEGO"), 0, 0, QStringLiteral("DIEGO1"));
        InserirModulo(kTarefa, QStringLiteral("TfCad_Tarefa"));
        InserirModulo(kPedido, QStringLiteral("TfCns_Pedido"));
        InserirModulo(kSistema, QStringLiteral("TfCad_Sistema"));
        InserirPermissao(kAna, kTarefa, { "0", "1", "3", "7" });
        InserirPermissao(kAna, kPedido, { "null", "2", "2", "2" });
        InserirPermissao(kBeto, kPedido, { "0", "0", "2", "1" });
        InserirPermissao(kDiego, kPedido, { "0", "2", "2", "2" });
        CarregarConfiguracao();
    }
    void TearDown() override
    {
        TInstallSettings::Clear();
        TPermissaoBaseTest::TearDown();
    }
    static TPermissaoUltima &Ultima() { return TPermissaoUltima::getInstance(); }
};

// Without an approving login: each stored value, a null column, a missing row, a module the
// database lacks, an administrator, and a kind outside the four.
TEST_F(TPN_ControleUsuarioTest, DecidesByTheStoredValueOfEachKind)
{
    const struct {
        int Usuario;
        const char *Modulo;
        TPermissaoTipo Tipo;
        bool SuperAdmin;
        bool Esperado;
    } casos[] = {
        { kAna, "TfCad_Tarefa", kAcesso, false, true }, // 0
        { kAna, "TfCad_Tarefa", kNovo, false, false }, // 1
        { kAna, "TfCad_Tarefa", kEditar, false, true }, // 3, not applicable
        { kAna, "TfCad_Tarefa", kExcluir, false, false }, // 7, a value no one defined
        { kAna, "tfcad_tarefa", static_cast<TPermissaoTipo>(9), false, true }, // reads the access value
        { kAna, "TfCns_Pedido", kAcesso, false, false }, // null
        { kAna, "TfCns_Pedido", kNovo, false, false }, // 2 without an approving login
        { kAna, "TfCns_Pedido", kNovo, true, true }, // 2 with the super-administrator flag
        { kAna, "TfCad_Sistema", kAcesso, false, false }, // no row
        { kAna, "TfCad_Sistema", kExcluir, false, false },
        { kAdmin, "TfCad_Sistema", kExcluir, false, true },
        { kAdmin, "FuncNaoRegistrada", kNovo, false, true },
    };
    for (const auto &caso : casos) {
        FMensagens.clear();
        const QString nome = QString::fromLatin1(caso.Modulo);
        EXPECT_EQ(
            TPN_ControleUsuario::Permissao(caso.Usuario, Modulo(nome), false, caso.SuperAdmin, caso.Tipo),
            caso.Esperado)
            << caso.Usuario << ' ' << caso.Modulo << ' ' << static_cast<int>(caso.Tipo);
        EXPECT_TRUE(FMensagens.isEmpty()) << caso.Modulo;
        EXPECT_EQ(Ultima().FUser, caso.Usuario);
        EXPECT_EQ(Ultima().FModulo.MODULO.ToString(), nome);
    }
    EXPECT_EQ(FLogins, 0);
}

TEST_F(TPN_ControleUsuarioTest, AModuleMissingFromTheDatabaseIsShownAndDenied)
{
    EXPECT_FALSE(TPN_ControleUsuario::Permissao(
        kAna, Modulo(QStringLiteral("FuncNaoRegistrada")), true, false, kAcesso));
    EXPECT_TRUE(Mostrou(kNaoEncontradoBase));
    EXPECT_EQ(Ultima().FResult, TSysPermicao::SysPerc_Nao);
}

TEST_F(TPN_ControleUsuarioTest, StoredValuesComeBackAsTheyAre)
{
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(kAdmin, Modulo(QStringLiteral("FuncNaoRegistrada")), kNovo),
        TSysPermicao::SysPerc_Sim);
    EXPECT_EQ(static_cast<int>(
                  TPN_ControleUsuario::PermissaoTipo(kAna, Modulo(QStringLiteral("TfCad_Tarefa")), kExcluir)),
        7);
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(kAna, Modulo(QStringLiteral("TfCns_Pedido")), kNovo),
        TSysPermicao::SysPerc_Login);
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(kAna, Modulo(QStringLiteral("TfCad_Sistema")), kAcesso),
        TSysPermicao::SysPerc_Nao);
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(kAna, Modulo(QStringLiteral("FuncNaoRegistrada")), kAcesso),
        TSysPermicao::SysPerc_Nao);
    EXPECT_TRUE(Mostrou(kNaoEncontradoBase));
    EXPECT_EQ(FLogins, 0);
}

// Value 2: someone logs in through the secondary login; who grants depends on their own
// value for that module and kind, or on being an active administrator.
TEST_F(TPN_ControleUsuarioTest, AnApprovingLoginGrantsOnlyForWhoHoldsThePermission)
{
    const struct {
        const char *Nome;
        const char *Senha;
        TPermissaoTipo Tipo;
        bool Esperado;
        int Aprovador;
    } casos[] = {
        { "BETO", "BETO1", kNovo, true, kBeto }, // own value 0
        { "BETO", "BETO1", kEditar, false, 0 }, // own value 2 cannot grant
        { "BETO", "BETO1", kExcluir, false, 0 }, // own value 1
        { "DIEGO", "DIEGO1", kNovo, false, 0 },
        { "ADMIN", "ADMIN1", kExcluir, true, kAdmin },
        { "CARLA", "CARLA1", kNovo, false, 0 }, // inactive: the window refuses, then is cancelled
        { "BETO", "errada", kNovo, false, 0 },
    };
    for (const auto &caso : casos) {
        FMensagens.clear();
        FLogins = 0;
        FResponderLogin = Digitar(QString::fromLatin1(caso.Nome), QString::fromLatin1(caso.Senha));
        EXPECT_EQ(TPN_ControleUsuario::Permissao(
                      kAna, Modulo(QStringLiteral("TfCns_Pedido")), true, false, caso.Tipo),
            caso.Esperado)
            << caso.Nome << ' ' << static_cast<int>(caso.Tipo);
        EXPECT_EQ(FLogins, 1);
        EXPECT_EQ(Ultima().FResult, TSysPermicao::SysPerc_Login);
        EXPECT_EQ(Ultima().FUserAdmin, caso.Aprovador) << caso.Nome;
    }
    EXPECT_TRUE(Mostrou(QStringLiteral("Usuário e senha inválido, ou usuário inativo !")));
}

TEST_F(TPN_ControleUsuarioTest, ACancelledApprovingLoginDenies)
{
    EXPECT_FALSE(
        TPN_ControleUsuario::Permissao(kAna, Modulo(QStringLiteral("TfCns_Pedido")), true, false, kNovo));
    EXPECT_EQ(FLogins, 1);
    EXPECT_EQ(Ultima().FResult, TSysPermicao::SysPerc_Login);
    EXPECT_EQ(Ultima().FUserAdmin, 0);
    EXPECT_TRUE(FMensagens.isEmpty());
}

// The approver's status and rights are read afresh, not from what an earlier check cached.
TEST_F(TPN_ControleUsuarioTest, TheApproverIsReadAfreshOnEveryLogin)
{
    FResponderLogin = Digitar(QStringLiteral("BETO"), QStringLiteral("BETO1"));
    ASSERT_TRUE(
        TPN_ControleUsuario::Permissao(kAna, Modulo(QStringLiteral("TfCns_Pedido")), true, false, kNovo));

    Executar(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO_NOVO = 1 where FK_USUARIO = 3"));
    EXPECT_FALSE(
        TPN_ControleUsuario::Permissao(kAna, Modulo(QStringLiteral("TfCns_Pedido")), true, false, kNovo));

    Executar(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO_NOVO = 0 where FK_USUARIO = 3"));
    Executar(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = 3"));
    EXPECT_FALSE(
        TPN_ControleUsuario::Permissao(kAna, Modulo(QStringLiteral("TfCns_Pedido")), true, false, kNovo));
    EXPECT_TRUE(Mostrou(QStringLiteral("usuário inativo")));
}

TEST_F(TPN_ControleUsuarioTest, ModulesAreFoundInAListIgnoringCase)
{
    const QList<TSysModulo> lista { Modulo(QStringLiteral("TfCad_Tarefa")),
        Modulo(QStringLiteral("TfCns_Pedido")) };

    EXPECT_TRUE(TPN_ControleUsuario::ModuloExiste(QStringLiteral("TFCNS_PEDIDO"), lista));
    EXPECT_FALSE(TPN_ControleUsuario::ModuloExiste(QStringLiteral("TfCns_Pedido"), {}));
    EXPECT_EQ(TPN_ControleUsuario::ProcuraModulo(QStringLiteral("tfcad_tarefa"), lista).MODULO.ToString(),
        QStringLiteral("TfCad_Tarefa"));
    EXPECT_TRUE(TPN_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Tarefa"), {}).MODULO.IsEmpty());
    EXPECT_THROW(TPN_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Sistema"), lista),
        TExceptionRecursoNaoDisponivel);
}

TEST_F(TPN_ControleUsuarioTest, TheNameOverloadsShowAMissingModuleAndDeny)
{
    const QList<TSysModulo> lista { Modulo(QStringLiteral("TfCad_Tarefa")) };
    TDadosGerais::getInstance().UsuarioAtual().ID = kAna;

    EXPECT_TRUE(TPN_ControleUsuario::Permissao(QStringLiteral("TFCAD_TAREFA"), lista));
    EXPECT_TRUE(FMensagens.isEmpty());
    EXPECT_FALSE(TPN_ControleUsuario::Permissao(QStringLiteral("TfCad_Sistema"), lista));
    EXPECT_TRUE(Mostrou(QStringLiteral("Modulo não encontrado na Lista, contate a NORVIA SISTEMAS")));
    EXPECT_FALSE(TPN_ControleUsuario::Permissao(kAna, QStringLiteral("TfCad_Tarefa"), {}));
    EXPECT_TRUE(Mostrou(kNaoEncontradoBase));
}

TEST_F(TPN_ControleUsuarioTest, AModuleReadFromTheDatabaseMatchesItsTrimmedNameExactly)
{
    Executar(
        QStringLiteral("update SYS_MODULO set MODULO = '  TfCad_Tarefa ', DESCRICAO = 'CADASTRAR TAREFAS', "
                       "TIPO = 1, GRUPO = 0, SUBGRUPO = 0, PERMISSAO_MODULO = 2, PERMISSOES_REFERENCIADAS = "
                       "'TfCns_Tarefa' where ID = 10"));

    const TSysModulo modulo = TPN_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Tarefa"));
    EXPECT_EQ(modulo.MODULO.ToString(), QStringLiteral("TfCad_Tarefa"));
    EXPECT_EQ(modulo.DESCRICAO.ToString(), QStringLiteral("CADASTRAR TAREFAS"));
    EXPECT_EQ(modulo.TIPO, TTipoModulo::TpMdl_AcessoTela);
    EXPECT_EQ(modulo.PERMISSAO, TTipoModuloPermissao::PrmssMdl_Acesso_Novo_Editar);
    EXPECT_EQ(modulo.REFERENTE, QStringLiteral("TfCns_Tarefa"));
    EXPECT_TRUE(TPN_ControleUsuario::ProcuraModulo(QStringLiteral("TFCAD_TAREFA")).MODULO.IsEmpty());
}

TEST_F(TPN_ControleUsuarioTest, AScreenMappedToAnotherModuleIsCheckedAgainstIt)
{
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_TarefaCopia"), QStringLiteral("TfCad_Tarefa"));
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_TarefaCopia"), QStringLiteral("TfCns_Pedido"));
    const QList<TSysModulo> lista { Modulo(QStringLiteral("TfCad_Tarefa")) };

    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfCad_TarefaCopia")),
        QStringLiteral("TfCad_Tarefa"));
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfCad_Outra")),
        QStringLiteral("TfCad_Outra"));
    EXPECT_TRUE(TPN_ControleUsuario::ModuloExiste(QStringLiteral("TfCad_TarefaCopia"), lista));
}

// Screens that can change any data need an administrator; the super-administrator login
// needs the installation's credential, and without one nobody passes.
TEST_F(TPN_ControleUsuarioTest, AdministratorOnlyScreensAndTheSuperAdministrator)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = kAna;
    EXPECT_FALSE(TPN_ControleUsuario::PermissaoUsuarioAdministrador());
    TDadosGerais::getInstance().UsuarioAtual().ID = kAdmin;
    EXPECT_TRUE(TPN_ControleUsuario::PermissaoUsuarioAdministrador());

    FResponderLogin = Digitar(QStringLiteral("MESTRE"), QStringLiteral("SEGREDO"));
    EXPECT_FALSE(TPN_ControleUsuario::PermissaoAdministrador());
    EXPECT_EQ(FLogins, 0);

    const QString salt = QStringLiteral("0f1e2d3c4");
    TInstallSettings::Set(QStringLiteral("SUPER_ADMINISTRADOR"),
        QStringLiteral("mestre:") + salt + QLatin1Char(':')
            + Rtl::FromAnsi(TOtr_Usuario::HashSenha("SEGREDO", Rtl::ToAnsi(salt))));
    EXPECT_TRUE(TPN_ControleUsuario::PermissaoAdministrador());
    FResponderLogin = Digitar(QStringLiteral("MESTRE"), QStringLiteral("OUTRA"));
    EXPECT_FALSE(TPN_ControleUsuario::PermissaoAdministrador());
    EXPECT_EQ(FLogins, 2);
}

// The simple access test by module code: a row counts only when its access value allows.
TEST_F(TPN_ControleUsuarioTest, TheAccessTestByCodeNeedsAnAllowingRow)
{
    Executar(QStringLiteral("update SYS_MODULO set CODIGO = 'T01' where ID = 10"));
    Executar(QStringLiteral("update SYS_MODULO set CODIGO = 'P01' where ID = 11"));
    Executar(QStringLiteral("update SYS_MODULO set CODIGO = 'S01' where ID = 12"));
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = kBeto;
    usuario.Tipo = TUsuarioTipo::UsTp_Usuario;

    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("P01")));
    EXPECT_TRUE(FMensagens.isEmpty());
    Executar(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO = 1 where FK_USUARIO = 3"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("SYS_USUARIO_MODULO"));
    EXPECT_FALSE(TOtr_Usuario::AcessoUsuario(QStringLiteral("P01")));
    EXPECT_FALSE(TOtr_Usuario::AcessoUsuario(QStringLiteral("S01")));
    EXPECT_FALSE(TOtr_Usuario::AcessoUsuario(QStringLiteral("X99")));
    EXPECT_EQ(
        FMensagens.filter(QStringLiteral("Usuário sem permissão para acessar o Formulário!")).size(), 3);

    usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("S01")));
}

} // namespace
