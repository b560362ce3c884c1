// The built-in module catalogue and its registration in SYS_MODULO, on the calling thread
// and on a worker with a connection of its own.

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"

#include "tst_PermissaoHelpers.h"

#include <QSemaphore>
#include <QSet>
#include <QThreadPool>

namespace {

using TestSupport::TPermissaoBaseTest;

const QString kNaoEncontradoBase
    = QStringLiteral("Modulo não encontrado na Base de Dados, contate a NORVIA SISTEMAS");

const TSysModulo *Catalogado(const QString &pNome)
{
    for (const TSysModulo &modulo : T_ModulosSistema::Modulos())
        if (modulo.MODULO.ToString() == pNome)
            return &modulo;
    return nullptr;
}

TEST(T_ModulosSistema, HoldsEachModuleOnceWithTheKindsItOffers)
{
    const QList<TSysModulo> &modulos = T_ModulosSistema::Modulos();
    ASSERT_EQ(modulos.size(), 164);
    QSet<QString> nomes;
    for (const TSysModulo &modulo : modulos) {
        EXPECT_TRUE(modulo.CODIGO.IsEmpty());
        EXPECT_FALSE(modulo.DESCRICAO.IsEmpty()) << modulo.MODULO.ToString().toStdString();
        nomes.insert(modulo.MODULO.ToString().toUpper());
    }
    EXPECT_EQ(nomes.size(), 164);

    const TSysModulo *acesso = Catalogado(T_ModulosSistema::ModuloAcesso());
    ASSERT_NE(acesso, nullptr);
    EXPECT_EQ(acesso->TIPO, TTipoModulo::TpMdl_Sistema);
    EXPECT_EQ(acesso->GRUPO, TTipoModuloGrupo::TpMdlGrp_Outro);
    EXPECT_EQ(acesso->SUBGRUPO, TTipoModuloSubGrupo::TpMdlSbGrp_Outro);
    EXPECT_EQ(static_cast<int>(acesso->SISTEMA), 0);
    EXPECT_EQ(acesso->DESCRICAO.ToString(), QStringLiteral("ACESSO AO SISTEMA - CALDRIX"));

    for (const TSysModulo &modulo : modulos) {
        const QString nome = modulo.MODULO.ToString();
        const TTipoModuloPermissao esperado = nome == QLatin1String("FuncLayoutEtiquetaNovo")
            ? TTipoModuloPermissao::PrmssMdl_Acesso_Novo
            : nome == QLatin1String("FuncLayoutEtiquetaEditar")
            ? TTipoModuloPermissao::PrmssMdl_Acesso_Novo_Editar
            : TTipoModuloPermissao::PrmssMdl_Acesso;
        EXPECT_EQ(modulo.PERMISSAO, esperado) << nome.toStdString();
    }
    EXPECT_EQ(Catalogado(QStringLiteral("FuncAtivarContaParcela"))->REFERENTE,
        QStringLiteral("TfMov_ContaReceber, TfMov_ContaPagar"));
}

TEST(T_ModulosSistema, ConsolesThatChangeAnyDataAreNotAlwaysAllowed)
{
    EXPECT_EQ(T_ModulosSistema::ModulosExcecoes(),
        QStringList({ QStringLiteral("TfRel_Visualizador"), QStringLiteral("TfRel_VisualizadorDinamico"),
            QStringLiteral("TfRel_VisualizadorDinamicoBackground"), QStringLiteral("Tf_Navegador") }));
    EXPECT_EQ(T_ModulosSistema::ModulosAdministrador(),
        QStringList({ QStringLiteral("TfCfg_ParametrosInternos"), QStringLiteral("TfOtr_SQLDML") }));
}

class TPN_ControleUsuarioModulosTest : public TPermissaoBaseTest {
protected:
    int Quantidade(const QString &pCondicao = QStringLiteral("1 = 1"))
    {
        return Valor(QStringLiteral("select count(*) from SYS_MODULO where ") + pCondicao).AsInteger();
    }
    QString Coluna(const QString &pColuna, const QString &pModulo)
    {
        const Variant valor = Valor(
            QStringLiteral("select %1 from SYS_MODULO where trim(MODULO) = '%2'").arg(pColuna, pModulo));
        return valor.IsNull() ? QStringLiteral("<null>") : valor.AsString();
    }
    // An ordinary user logged in, with the permissions loaded from the table as it stands.
    void EntrarComoUsuario()
    {
        InserirUsuario(2, QStringLiteral("ANA"), 0, 0, QStringLiteral("ANA1"));
        CarregarConfiguracao();
        TDadosGerais::getInstance().UsuarioAtual().ID = 2;
    }
    // What the main window asks while it builds its menus, and the opening of each screen.
    static void ConsultarCatalogo()
    {
        for (const TSysModulo &modulo : T_ModulosSistema::Modulos()) {
            EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(modulo), TSysPermicao::SysPerc_Nao);
            EXPECT_FALSE(TPN_ControleUsuario::Permissao(modulo));
        }
    }
    int NaoEncontrados() const { return FMensagens.filter(kNaoEncontradoBase).size(); }

    static TSysModulo Modulo(const QString &pNome, const QString &pDescricao, int pSistema = 13)
    {
        TSysModulo modulo;
        modulo.MODULO = TShortAnsiString<50>(pNome);
        modulo.DESCRICAO = TShortAnsiString<80>(pDescricao);
        modulo.TIPO = TTipoModulo::TpMdl_AcessoTela;
        modulo.SISTEMA = static_cast<TTipoModuloSistema>(pSistema);
        return modulo;
    }
};

TEST_F(TPN_ControleUsuarioModulosTest, AnEmptyTableReceivesTheWholeCatalogue)
{
    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false));

    EXPECT_EQ(Quantidade(), 164);
    EXPECT_EQ(Quantidade(QStringLiteral("SISTEMA = '[13]'")), 157);
    EXPECT_EQ(Coluna(QStringLiteral("SISTEMA"), QStringLiteral("Caldrix.EXE")), QStringLiteral("[0]"));
    EXPECT_EQ(Coluna(QStringLiteral("DESCRICAO"), QStringLiteral("TfCad_Tarefa")),
        QStringLiteral("CADASTRAR TAREFAS"));
    EXPECT_EQ(Coluna(QStringLiteral("DESCRICAO"), QStringLiteral("FuncVendImpressaoBoleto")),
        QStringLiteral("VENDA - IMPRESSÃO DE BOLETO"));
    EXPECT_EQ(Coluna(QStringLiteral("PERMISSOES_REFERENCIADAS"), QStringLiteral("TfCad_Tarefa")),
        QStringLiteral("<null>"));
    EXPECT_EQ(Coluna(QStringLiteral("PERMISSOES_REFERENCIADAS"), QStringLiteral("FuncLayoutEtiquetaNovo")),
        QStringLiteral("TFOtr_LayoutDinamicoPath"));
    EXPECT_EQ(Coluna(QStringLiteral("PERMISSAO_MODULO"), QStringLiteral("FuncLayoutEtiquetaEditar")),
        QStringLiteral("2"));

    // A second run finds everything current.
    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false));
    EXPECT_EQ(Quantidade(), 164);
}

TEST_F(TPN_ControleUsuarioModulosTest, ChangedRowsAreRewrittenAndTaggedOnce)
{
    Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                            "PERMISSAO_MODULO) values (101, 'TFCAD_A', 'CADASTRO A', 1, 0, 0, '[5]', 0)"));
    Executar(
        QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                       "PERMISSAO_MODULO) values (102, ' TfCad_B ', ' cadastro b ', 1, 0, 0, '[5][13]', 0)"));
    Executar(QStringLiteral(
        "insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
        "PERMISSAO_MODULO, PERMISSOES_REFERENCIADAS) values (103, 'TfCad_C', 'CADASTRO C', 2, 0, "
        "0, '[13]', 0, 'TfCns_C')"));

    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(
        { Modulo(QStringLiteral("TfCad_A"), QStringLiteral("Cadastro A")),
            Modulo(QStringLiteral("TfCad_B"), QStringLiteral("CADASTRO B")),
            Modulo(QStringLiteral("TfCad_C"), QStringLiteral("Cadastro C")),
            Modulo(QStringLiteral("TfCad_D"), QStringLiteral("Cadastro D"), 0) },
        false));

    EXPECT_EQ(Coluna(QStringLiteral("SISTEMA"), QStringLiteral("TFCAD_A")), QStringLiteral("[5][13]"));
    EXPECT_EQ(Coluna(QStringLiteral("DESCRICAO"), QStringLiteral("TfCad_B")), QStringLiteral(" cadastro b "));
    EXPECT_EQ(Coluna(QStringLiteral("TIPO"), QStringLiteral("TfCad_C")), QStringLiteral("1"));
    EXPECT_EQ(Coluna(QStringLiteral("PERMISSOES_REFERENCIADAS"), QStringLiteral("TfCad_C")),
        QStringLiteral("<null>"));
    EXPECT_EQ(Coluna(QStringLiteral("SISTEMA"), QStringLiteral("TfCad_D")), QStringLiteral("[0]"));
    EXPECT_EQ(Quantidade(), 4);
}

TEST_F(TPN_ControleUsuarioModulosTest, AFailureLeavesTheTableAsItWas)
{
    QList<TSysModulo> modulos;
    for (int i = 1; i <= 12; ++i)
        modulos.append(Modulo(QStringLiteral("TfCad_%1").arg(i), QStringLiteral("CADASTRO %1").arg(i)));
    modulos[9].REFERENTE = QString(600, QLatin1Char('X')); // wider than the column

    try {
        TPN_ControleUsuario::VerificaModulos(modulos, false);
        ADD_FAILURE() << "the failure was not raised";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral("\rModulo: TfCad_10"))) << E.Message().toStdString();
    }
    EXPECT_EQ(Quantidade(), 0);
}

// The modules the dynamic reports declare are registered once each, whatever number of
// reports share one.
TEST_F(TPN_ControleUsuarioModulosTest, DynamicReportModulesAreRegisteredToo)
{
    const QString inserir
        = QStringLiteral("insert into SYS_RELATORIO (ID, NAVEGACAO_MENU, PERMICAO_MODULO, "
                         "PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, "
                         "PERMICAO_SISTEMA) values ");
    Executar(
        inserir + QStringLiteral("(1, 'Suporte', ' RelSuporteMensal ', 'Relatório mensal', 1, 4, 7, null)"));
    Executar(
        inserir + QStringLiteral("(2, 'Suporte', 'RelSuporteMensal', 'Relatório mensal', 1, 4, 7, null)"));
    Executar(inserir + QStringLiteral("(3, 'Tarefas', 'RelTarefas', 'Tarefas', 1, 4, 7, 13)"));

    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(
        { Modulo(QStringLiteral("TfCad_A"), QStringLiteral("A")) }, false));

    EXPECT_EQ(Quantidade(), 3);
    EXPECT_EQ(Coluna(QStringLiteral("SISTEMA"), QStringLiteral("RelSuporteMensal")), QStringLiteral("[0]"));
    EXPECT_EQ(Coluna(QStringLiteral("DESCRICAO"), QStringLiteral("RelSuporteMensal")),
        QStringLiteral("RELATÓRIO MENSAL"));
    EXPECT_EQ(Coluna(QStringLiteral("GRUPO"), QStringLiteral("RelTarefas")), QStringLiteral("4"));
    EXPECT_EQ(Coluna(QStringLiteral("SISTEMA"), QStringLiteral("RelTarefas")), QStringLiteral("[13]"));
}

// The worker reaches its connection as its thread's default connection, which works only
// once it is registered; its rows are committed when the pool has run it.
TEST_F(TPN_ControleUsuarioModulosTest, TheBackgroundRunWorksOnItsOwnRegisteredConnection)
{
    Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, "
                            "PERMISSAO_MODULO) values (500, 'TfCad_Tarefa', 'OUTRA', 1, 0, 0, '[13]', 0)"));
    EXPECT_FALSE(TPN_ControleUsuario::VerificaModulosSegundoPlano(nullptr));

    QStringList erros;
    TErrorReportSink::Install(
        [&erros](const std::exception &E, int, const QString &) { erros << ExceptionMessage(E); });
    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), true));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(120000));
    TErrorReportSink::Install({});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(Quantidade(), 164);
    EXPECT_EQ(Coluna(QStringLiteral("DESCRICAO"), QStringLiteral("TfCad_Tarefa")),
        QStringLiteral("CADASTRAR TAREFAS"));
    EXPECT_TRUE(TBaseDadosPadrao::BD()->Connected());
}

// Guards the fault where the first login on a database whose module table was not synced yet
// showed one "Modulo não encontrado na Base de Dados" for every menu entry, about a hundred.
TEST_F(TPN_ControleUsuarioModulosTest, ModulesMissingFromTheLoadedPermissionsAreReportedOnce)
{
    EntrarComoUsuario();
    ConsultarCatalogo();
    EXPECT_EQ(NaoEncontrados(), 1) << FMensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FMensagens.size(), 1);
    EXPECT_EQ(FLogins, 0);

    // Permissions loaded again (the next login) are told again, once.
    TSysCfgGlobals::INICIALIZAR();
    CarregarConfiguracao();
    ConsultarCatalogo();
    EXPECT_EQ(NaoEncontrados(), 2);
}

// The first start of a build with new modules registers them after the user's permissions were
// loaded: they count as registered, with the user's own row where he has one, and nobody is told
// that a module is missing.
TEST_F(TPN_ControleUsuarioModulosTest, ModulesRegisteredAfterThePermissionsWereLoadedCountWithoutANotice)
{
    EntrarComoUsuario();
    InserirModulo(901, QStringLiteral("TfCad_Registrado_Depois"));
    InserirPermissao(
        2, 901, { QStringLiteral("0"), QStringLiteral("null"), QStringLiteral("0"), QStringLiteral("1") });
    const TSysModulo depois
        = Modulo(QStringLiteral("TfCad_Registrado_Depois"), QStringLiteral("REGISTRADO DEPOIS"));
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(depois), TSysPermicao::SysPerc_Sim);
    EXPECT_TRUE(TPN_ControleUsuario::Permissao(depois));
    EXPECT_EQ(
        TPN_ControleUsuario::PermissaoTipo(depois, TPermissaoTipo::TPrmssTp_Novo), TSysPermicao::SysPerc_Nao);
    EXPECT_EQ(TPN_ControleUsuario::PermissaoTipo(depois, TPermissaoTipo::TPrmssTp_Editar),
        TSysPermicao::SysPerc_Sim);

    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false));
    ConsultarCatalogo();
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();

    // A module the database still lacks is told, once.
    EXPECT_EQ(
        TPN_ControleUsuario::PermissaoTipo(Modulo(QStringLiteral("TfCad_Inexistente"), QStringLiteral("X"))),
        TSysPermicao::SysPerc_Nao);
    EXPECT_EQ(NaoEncontrados(), 1);
}

// The registration runs in the background while the main window builds its menus: what it has
// not written yet is denied without a word.
TEST_F(TPN_ControleUsuarioModulosTest, NothingIsReportedWhileTheModulesAreBeingRegistered)
{
    EntrarComoUsuario();
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int maximo = pool.maxThreadCount();
    QSemaphore liberar;
    // The pool's one thread is busy, so the registration is started and waits its turn.
    pool.setMaxThreadCount(1);
    pool.start([&liberar] { liberar.acquire(); });
    ASSERT_TRUE(TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), true));
    EXPECT_TRUE(TPN_ControleUsuario::SincronizandoModulos());
    ConsultarCatalogo();
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();

    liberar.release();
    ASSERT_TRUE(pool.waitForDone(120000));
    pool.setMaxThreadCount(maximo);
    EXPECT_FALSE(TPN_ControleUsuario::SincronizandoModulos());
    EXPECT_EQ(Quantidade(), 164);

    // Loaded again, the permissions hold every module: the user has no row, so each is denied.
    TSysCfgGlobals::INICIALIZAR();
    CarregarConfiguracao();
    ConsultarCatalogo();
    EXPECT_TRUE(FMensagens.isEmpty()) << FMensagens.join(QLatin1Char('|')).toStdString();
}

} // namespace
