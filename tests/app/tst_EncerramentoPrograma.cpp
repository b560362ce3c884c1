// The built program on a display of its own (an X server in memory that the test starts, reached
// only through its local socket), which keeps it open as a desktop does: what a signal does to it,
// and what a second instance of it is told.

#include "access/TInstanciaBanco.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>

namespace {

// A guard against a program that does not end, not a speed check.
constexpr int kEsperaFimMs = 20000;
constexpr int kEsperaInicioMs = 180000;

const QString kBanco = QStringLiteral("dados/caldrix-demo.fdb");

// The demonstration database and its "Norvia.ini", made by the project's own tool.
QString CriarDemonstracao(const QTemporaryDir &pRaiz)
{
    QProcess ferramenta;
    ferramenta.start(
        QStringLiteral(CALDRIX_DB_TOOL), { QStringLiteral("demo"), pRaiz.filePath(QStringLiteral("dados")) });
    EXPECT_TRUE(ferramenta.waitForFinished(300000)) << "the database tool did not end";
    EXPECT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();
    return QString::fromUtf8(ferramenta.readAllStandardOutput()).trimmed();
}

// An X server in memory for the programs of one test, on the first free display.
class TTelaVirtual {
public:
    TTelaVirtual()
    {
        FServidor.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1920x1080x24") });
        if (!FServidor.waitForStarted())
            return;
        while (!FExibicao.endsWith(u'\n') && FServidor.waitForReadyRead(30000))
            FExibicao += QString::fromLatin1(FServidor.readAllStandardOutput());
        FExibicao = QStringLiteral(":") + FExibicao.trimmed();
    }
    ~TTelaVirtual()
    {
        FServidor.terminate();
        FServidor.waitForFinished();
    }
    bool Pronta() const { return FExibicao.size() > 1; }
    const QString &Exibicao() const { return FExibicao; }

private:
    QProcess FServidor;
    QString FExibicao;
};

std::unique_ptr<QProcess> Iniciar(const QString &pIni, const QTemporaryDir &pRaiz,
    const QStringList &pArgumentos, const TTelaVirtual *pTela)
{
    auto programa = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(
        QStringLiteral("QT_QPA_PLATFORM"), pTela ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    if (pTela)
        ambiente.insert(QStringLiteral("DISPLAY"), pTela->Exibicao());
    ambiente.insert(QStringLiteral("CALDRIX_INI"), pIni);
    ambiente.insert(QStringLiteral("CALDRIX_ROOT"), pRaiz.path());
    programa->setProcessEnvironment(ambiente);
    programa->start(QStringLiteral(CALDRIX_EXECUTAVEL), pArgumentos);
    EXPECT_TRUE(programa->waitForStarted());
    return programa;
}

// The program's standard output until it holds pTexto.
bool EsperarSaida(QProcess &pPrograma, QString &pSaida, const QString &pTexto)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!pSaida.contains(pTexto) && pPrograma.state() == QProcess::Running
        && relogio.elapsed() < kEsperaInicioMs) {
        pPrograma.waitForReadyRead(500);
        pSaida += QString::fromUtf8(pPrograma.readAllStandardOutput());
    }
    return pSaida.contains(pTexto);
}

// The first instance holds the database's lock from before its login on.
bool EsperarTrava(const QTemporaryDir &pRaiz, const QProcess &pPrograma)
{
    const QString trava = TInstanciaBanco::ArquivoDaTrava(pRaiz.filePath(kBanco));
    return QTest::qWaitFor(
        [&] {
            QFile arquivo(trava);
            return arquivo.open(QIODevice::ReadOnly)
                && arquivo.readAll().trimmed() == QByteArray::number(pPrograma.processId());
        },
        kEsperaInicioMs);
}

struct TFim {
    bool Terminou = false;
    bool Normal = false;
    int Codigo = -1;
    qint64 Milissegundos = 0;
};

TFim Sinalizar(QProcess &pPrograma, int pSinal)
{
    QElapsedTimer relogio;
    relogio.start();
    ::kill(pid_t(pPrograma.processId()), pSinal);
    TFim fim;
    fim.Terminou = pPrograma.waitForFinished(kEsperaFimMs);
    fim.Milissegundos = relogio.elapsed();
    fim.Normal = pPrograma.exitStatus() == QProcess::NormalExit;
    fim.Codigo = pPrograma.exitCode();
    if (!fim.Terminou) {
        pPrograma.kill();
        pPrograma.waitForFinished();
    }
    return fim;
}

// "gfix -v -full" finds nothing to report on a database left sound.
QString Validacao(const QString &pBanco)
{
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"),
        { QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
            pBanco });
    if (!gfix.waitForFinished(120000))
        return QStringLiteral("gfix did not end");
    const QString saida = QString::fromUtf8(gfix.readAll()).trimmed();
    return gfix.exitCode() == 0 ? saida : QStringLiteral("exit %1: %2").arg(gfix.exitCode()).arg(saida);
}

} // namespace

// What a desktop's log-out and a system shutdown send (SIGTERM), Ctrl+C (SIGINT) and a closed
// terminal (SIGHUP) end the program as its own way out does, with its main window open or at its
// login: status 0, the database sound and free for the next start. The embedded engine's client
// used to take SIGTERM and SIGINT for itself, shutting the connections down and leaving the
// program running without them.
TEST(EncerramentoProgramaTest, ASignalEndsTheProgramCleanlyWithItsWindowOpenOrAtItsLogin)
{
    const TTelaVirtual tela;
    if (!tela.Pronta())
        GTEST_SKIP() << "Xvfb (scripts/packages.txt) is not installed";
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    const struct {
        const char *Nome;
        int Sinal;
        bool Logado;
    } casos[] = {
        { "SIGTERM with the main window open", SIGTERM, true },
        { "SIGINT with the main window open", SIGINT, true },
        { "SIGHUP with the main window open", SIGHUP, true },
        { "SIGTERM at the login", SIGTERM, false },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto programa = Iniciar(ini, raiz,
            caso.Logado ? QStringList { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") } : QStringList {},
            &tela);
        QString saida;
        if (caso.Logado)
            ASSERT_TRUE(EsperarSaida(*programa, saida, QStringLiteral("Caldrix: main window ready.")))
                << saida.toStdString() << programa->readAllStandardError().toStdString();
        else
            ASSERT_TRUE(EsperarTrava(raiz, *programa)) << programa->readAllStandardError().toStdString();

        const TFim fim = Sinalizar(*programa, caso.Sinal);
        const QString erros = QString::fromUtf8(programa->readAllStandardError());
        EXPECT_TRUE(fim.Terminou) << "still running " << kEsperaFimMs << " ms after the signal";
        EXPECT_TRUE(fim.Normal) << "killed by the signal";
        EXPECT_EQ(fim.Codigo, 0) << erros.toStdString();
        std::cout << caso.Nome << ": ended " << fim.Milissegundos << " ms after the signal\n";
        EXPECT_EQ(Validacao(raiz.filePath(kBanco)), QString());
    }

    // The next start opens the database as usual.
    const auto seguinte = Iniciar(ini, raiz, { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") }, nullptr);
    ASSERT_TRUE(seguinte->waitForFinished(kEsperaInicioMs));
    EXPECT_EQ(seguinte->exitCode(), 0) << seguinte->readAllStandardError().toStdString();
    EXPECT_TRUE(seguinte->readAllStandardOutput().contains("main window ready with"));
}

// A second instance started while the first still shows its login, before either has attached
// to the database, is told the database is open in another instance and ends, without a login
// of its own; the first is left as it was.
TEST(EncerramentoProgramaTest, ASecondInstanceStartedWhileTheFirstShowsItsLoginIsToldAndEnds)
{
    const TTelaVirtual tela;
    if (!tela.Pronta())
        GTEST_SKIP() << "Xvfb (scripts/packages.txt) is not installed";
    QTemporaryDir raiz;
    const QString ini = CriarDemonstracao(raiz);
    const auto primeira = Iniciar(ini, raiz, {}, &tela);
    ASSERT_TRUE(EsperarTrava(raiz, *primeira)) << primeira->readAllStandardError().toStdString();

    for (const QStringList &argumentos :
        { QStringList { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") }, QStringList {} }) {
        SCOPED_TRACE(argumentos.join(u' ').toStdString());
        const auto segunda = Iniciar(ini, raiz, argumentos, nullptr);
        ASSERT_TRUE(segunda->waitForFinished(kEsperaInicioMs));
        const QString erros = QString::fromUtf8(segunda->readAllStandardError());
        EXPECT_NE(segunda->exitCode(), 0);
        EXPECT_TRUE(erros.contains(QStringLiteral("já está aberto em outra instância do Caldrix")))
            << erros.toStdString();
        EXPECT_TRUE(erros.contains(QStringLiteral("servidor Firebird"))) << erros.toStdString();
        EXPECT_FALSE(erros.contains(QStringLiteral("informe o usuário"))) << erros.toStdString();
        EXPECT_FALSE(segunda->readAllStandardOutput().contains("main window ready"));
    }

    EXPECT_EQ(primeira->state(), QProcess::Running) << "the first instance still shows its login";
    const TFim fim = Sinalizar(*primeira, SIGTERM);
    EXPECT_TRUE(fim.Terminou && fim.Normal);
    EXPECT_EQ(fim.Codigo, 0);
}
