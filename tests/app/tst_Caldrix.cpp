// Start-up of the built program, as a user would run it without a display.

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TExecucao {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

TExecucao Executar(const QString &pArquivoIni, const QString &pRaiz, const QStringList &pArgumentos = {})
{
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("CALDRIX_INI"), pArquivoIni);
    ambiente.insert(QStringLiteral("CALDRIX_ROOT"), pRaiz);
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(CALDRIX_EXECUTAVEL), pArgumentos);
    EXPECT_TRUE(programa.waitForFinished(120000)) << "the program did not end";
    return { programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1,
        QString::fromUtf8(programa.readAllStandardOutput()),
        QString::fromUtf8(programa.readAllStandardError()) };
}

// The number the bell showed, -1 when the run did not report it.
int Sino(const TExecucao &pExecucao)
{
    const QRegularExpressionMatch numero
        = QRegularExpression(QStringLiteral("Caldrix: the bell shows (\\d+)\\.")).match(pExecucao.Saida);
    return numero.hasMatch() ? numero.captured(1).toInt() : -1;
}

// The demonstration database and its "Norvia.ini", made by the project's own tool.
QString CriarDemonstracao(const QTemporaryDir &pRaiz)
{
    QProcess ferramenta;
    ferramenta.start(
        QStringLiteral(CALDRIX_DB_TOOL), { QStringLiteral("demo"), pRaiz.filePath(QStringLiteral("dados")) });
    // A guard against a hung tool, not a speed check: on a loaded machine the ~150 scripts of the
    // schema and the demonstration rows have taken two minutes.
    EXPECT_TRUE(ferramenta.waitForFinished(300000)) << "the database tool did not end";
    EXPECT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
    return QString::fromUtf8(ferramenta.readAllStandardOutput()).trimmed();
}

TEST(CaldrixTest, LogsTheDemoAdministratorInFromTheCommandLine)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);

    const TExecucao execucao
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });

    EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
    // Without a display the program builds the main window with its menu, then ends; without
    // a theme file the dashboard layout is the one chosen. The menu holds the menu table's
    // entries and the four demonstration reports.
    EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("Caldrix: dashboard layout.")))
        << execucao.Saida.toStdString() << execucao.Erros.toStdString();
    EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("Caldrix: main window ready with 118 menu entries.")))
        << execucao.Saida.toStdString() << execucao.Erros.toStdString();
}

// The command line's name and password follow the login window's rule: typed in lower case,
// they log in as the window would send them.
TEST(CaldrixTest, TheCommandLinesNameAndPasswordFollowTheLoginWindowsRule)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);

    const TExecucao execucao
        = Executar(ini, raiz.path(), { QStringLiteral("admin"), QStringLiteral("Caldrix") });

    EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
    EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("Caldrix: main window ready")))
        << execucao.Saida.toStdString() << execucao.Erros.toStdString();
    // Every own company of the demonstration has its printing parameters.
    EXPECT_FALSE(execucao.Erros.contains(QStringLiteral("está incompleta"))) << execucao.Erros.toStdString();
}

// The embedded engine opens a file for one program only. Another program holding the file (here
// the test itself, not an instance of Caldrix, which is told before its login) is told at the
// login in the same words: that the database is open in another instance, and how workstations
// share one.
TEST(CaldrixTest, ADatabaseAnotherProgramHoldsIsToldAtTheLoginAsOpenInAnotherInstance)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    auto primeira
        = TestSupport::TestDatabase::Connect(raiz.filePath(QStringLiteral("dados/caldrix-demo.fdb")));

    const TExecucao segunda
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });

    EXPECT_NE(segunda.Codigo, 0);
    EXPECT_TRUE(segunda.Erros.contains(QStringLiteral("já está aberto em outra instância do Caldrix")))
        << segunda.Erros.toStdString();
    EXPECT_TRUE(segunda.Erros.contains(QStringLiteral("servidor Firebird"))) << segunda.Erros.toStdString();
    EXPECT_FALSE(segunda.Erros.contains(QStringLiteral("I/O error"))) << segunda.Erros.toStdString();
    EXPECT_FALSE(segunda.Saida.contains(QStringLiteral("main window ready")));
    primeira->Detach();
}

// The demonstration's appointments, done: no reminder joins the alerts a test counts.
void EncerrarCompromissos(const QTemporaryDir &pRaiz)
{
    auto anexo = TestSupport::TestDatabase::Connect(pRaiz.filePath(QStringLiteral("dados/caldrix-demo.fdb")));
    TFbTransaction transacao(*anexo);
    transacao.Start();
    TFbStatement comando(*anexo);
    comando.Prepare(transacao, QStringLiteral("update AGENDA set STATE = 1"));
    comando.Execute(transacao);
    transacao.Commit();
    anexo->Detach();
}

TEST(CaldrixTest, TheDemoAdministratorsWaitingAlertsShowOnTheDashboardBellOnce)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    EncerrarCompromissos(raiz);

    const TExecucao primeira
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });
    EXPECT_EQ(primeira.Codigo, 0) << primeira.Erros.toStdString();
    EXPECT_EQ(Sino(primeira), 3) << primeira.Saida.toStdString() << primeira.Erros.toStdString();

    // Shown once, they are the recent history of the next start: still on the bell, not twice.
    const TExecucao segunda
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });
    EXPECT_EQ(Sino(segunda), 3) << segunda.Saida.toStdString() << segunda.Erros.toStdString();

    // Another user has none.
    const TExecucao suporte
        = Executar(ini, raiz.path(), { QStringLiteral("SUPORTE"), QStringLiteral("SUPORTE1") });
    EXPECT_TRUE(suporte.Saida.contains(QStringLiteral("Caldrix: the bell shows 0.")))
        << suporte.Saida.toStdString() << suporte.Erros.toStdString();
}

// Logging in as the demonstration's staff reaches each card dashboard: the home panel opens on
// the one of the user's job role or right; the support technician has none of them.
TEST(CaldrixTest, TheDemoStaffReachTheirOwnDashboardsOnTheHomePanel)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    const struct {
        const char *Usuario;
        const char *Senha;
        const char *Painel;
    } casos[] = {
        { "PROGRAMADOR", "CALDRIX", "Dashboard - Programação" },
        { "TESTADOR", "CALDRIX", "Dashboard - Teste" },
        { "ADMIN", "CALDRIX", "Dashboard - Gerenciamento Teste" },
        // None of the dashboards or pages is hers: the panel says so under its own name.
        { "SUPORTE", "SUPORTE1", "Meu Sistema" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Usuario);
        const TExecucao execucao = Executar(
            ini, raiz.path(), { QString::fromLatin1(caso.Usuario), QString::fromLatin1(caso.Senha) });
        EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
        EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("main window ready")))
            << execucao.Saida.toStdString();
        EXPECT_TRUE(execucao.Saida.contains(
            QStringLiteral("Caldrix: the home panel shows \"%1\".").arg(QString::fromUtf8(caso.Painel))))
            << execucao.Saida.toStdString();
    }
}

TEST(CaldrixTest, TheThemeFileCanChooseTheClassicWindowWithTheSameMenu)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("NORVIA")));
    QFile tema(raiz.filePath(QStringLiteral("NORVIA/Tema.ini")));
    ASSERT_TRUE(tema.open(QIODevice::WriteOnly));
    tema.write("[TEMA]\r\nUTILIZA_DASHBOARD_2=N\r\n");
    tema.close();

    const TExecucao execucao
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });

    EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
    EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("Caldrix: classic layout.")))
        << execucao.Saida.toStdString() << execucao.Erros.toStdString();
    // The dashboard's 117 entries and the button bar's 13 links and utilities.
    EXPECT_TRUE(execucao.Saida.contains(QStringLiteral("Caldrix: main window ready with 131 menu entries.")))
        << execucao.Saida.toStdString();
}

// A staff user needs this program's access module; the demonstration's "ANALISTA" has none.
TEST(CaldrixTest, AUserWithoutTheProgramsModuleIsStoppedAfterLogin)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);

    const TExecucao permitido
        = Executar(ini, raiz.path(), { QStringLiteral("SUPORTE"), QStringLiteral("SUPORTE1") });
    EXPECT_EQ(permitido.Codigo, 0) << permitido.Erros.toStdString();
    EXPECT_TRUE(permitido.Saida.contains(QStringLiteral("main window ready")))
        << permitido.Saida.toStdString();

    const TExecucao restrito
        = Executar(ini, raiz.path(), { QStringLiteral("ANALISTA"), QStringLiteral("ANALISTA1") });
    EXPECT_EQ(restrito.Codigo, 3);
    EXPECT_TRUE(restrito.Erros.contains(QStringLiteral("ACESSO RESTRITO!"))) << restrito.Erros.toStdString();
    EXPECT_FALSE(restrito.Saida.contains(QStringLiteral("main window")));
}

TEST(CaldrixTest, AFailedOrImpossibleLoginEndsTheProgram)
{
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);

    const TExecucao errada
        = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("errada") });
    EXPECT_EQ(errada.Codigo, 2);
    EXPECT_TRUE(errada.Erros.contains(QStringLiteral("Usuário e senha inválido, ou usuário inativo !")))
        << errada.Erros.toStdString();
    EXPECT_FALSE(errada.Saida.contains(QStringLiteral("main window")));

    // Without a display and without a login on the command line nobody could answer the dialog.
    const TExecucao semLogin = Executar(ini, raiz.path());
    EXPECT_EQ(semLogin.Codigo, 1);
    EXPECT_TRUE(semLogin.Erros.contains(QStringLiteral("informe o usuário e a senha")))
        << semLogin.Erros.toStdString();
}

TEST(CaldrixTest, StopsWithoutTheConfigurationFile)
{
    QTemporaryDir raiz;

    const TExecucao execucao = Executar(raiz.filePath(QStringLiteral("Norvia.ini")), raiz.path());

    EXPECT_EQ(execucao.Codigo, 1);
    EXPECT_TRUE(execucao.Erros.contains(QStringLiteral("Arquivo de configuração não localizado!")))
        << execucao.Erros.toStdString();
    EXPECT_FALSE(execucao.Saida.contains(QStringLiteral("main window")));
}

// A file that cannot be a configuration stops the program before the login, saying what is
// wrong with it, as a missing one does.
TEST(CaldrixTest, StopsOnAConfigurationFileItCannotUse)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath(QStringLiteral("pasta/Norvia.ini"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const struct {
        const char *Conteudo; // nullptr: the path is a folder
        const char *Mensagem;
    } casos[] = {
        { nullptr, "é uma pasta, não um arquivo!" },
        { "", "Arquivo de configuração vazio" },
        { "\x89PNG\r\n\x1a\n lixo", "não possui a seção [GERAL] nem a seção [BASE_01]!" },
        { "[GERAL]\nQTDE_BASE=2000000000\n", "informe um número de 0 a 999!" },
        { "[GERAL]\nQTDE_BASE=-3\n", "informe um número de 0 a 999!" },
    };
    for (const auto &caso : casos) {
        QString ini = pasta;
        if (caso.Conteudo)
            ini = TestSupport::WriteFile(
                raiz.filePath(QStringLiteral("Norvia.ini")), QByteArray(caso.Conteudo));
        const TExecucao execucao
            = Executar(ini, raiz.path(), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });
        EXPECT_EQ(execucao.Codigo, 1) << caso.Mensagem;
        EXPECT_TRUE(execucao.Erros.contains(QString::fromUtf8(caso.Mensagem)))
            << execucao.Erros.toStdString();
        EXPECT_FALSE(execucao.Erros.contains(QStringLiteral("path de conexão")))
            << execucao.Erros.toStdString();
    }
}

TEST(CaldrixTest, ABlankUserOrPasswordOnTheCommandLineIsReported)
{
    QTemporaryDir raiz;
    const QString ini = TestSupport::WriteFile(
        raiz.filePath(QStringLiteral("Norvia.ini")), "[BASE_01]\nDADOS_PATH=/nao/existe.fdb\n");
    const QStringList argumentos[] = {
        { QString(), QStringLiteral("CALDRIX") },
        { QStringLiteral("  "), QStringLiteral("CALDRIX") },
        { QStringLiteral("ADMIN"), QString() },
        { QString(), QString() },
    };
    for (const QStringList &linha : argumentos) {
        const TExecucao execucao = Executar(ini, raiz.path(), linha);
        EXPECT_EQ(execucao.Codigo, 1) << linha.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(execucao.Erros.contains(QStringLiteral("não podem estar em branco")))
            << execucao.Erros.toStdString();
    }
}

// Help and version come before the configuration is looked for, without it as with it, and on
// the standard output with success, as any Linux program answers them.
TEST(CaldrixTest, HelpAndVersionAnswerBeforeAnyConfigurationIsRead)
{
    QTemporaryDir raiz;
    const QString semIni = raiz.filePath(QStringLiteral("nao-existe/Norvia.ini"));
    struct TCaso {
        QString Argumento;
        QString Esperado; // a pattern of the whole output
    };
    const QString ajuda
        = QStringLiteral("^Uso: caldrix \\[USUÁRIO SENHA\\]\n(.*\n)*  -V, --version .*\n(.*\n)*$");
    const QString versao = QStringLiteral("^caldrix \\d+\\.\\d+\\.\\d+\\.\\d+\n$");
    const TCaso casos[] = {
        { QStringLiteral("--help"), ajuda },
        { QStringLiteral("-h"), ajuda },
        { QStringLiteral("--version"), versao },
        { QStringLiteral("-V"), versao },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Argumento.toStdString());
        const TExecucao execucao = Executar(semIni, raiz.path(), { caso.Argumento });
        EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
        EXPECT_TRUE(QRegularExpression(caso.Esperado).match(execucao.Saida).hasMatch())
            << execucao.Saida.toStdString();
        EXPECT_TRUE(execucao.Erros.isEmpty()) << execucao.Erros.toStdString();
    }
}

} // namespace
