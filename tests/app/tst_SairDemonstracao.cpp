// "Sair" of the real main window, as a person clicks it on the demonstration database: this
// instance ends and a new one is asked for, which may only start once this one has released the
// database (the embedded engine refuses a second process on a file the first still holds). The
// new instance, the built program itself, then logs in again on the same database.

#include "DemonstracaoTeste.h"

#include "core/TPN_Process.h"
#include "shell/Tfrm_BarraModularMainController.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QToolButton>

namespace {

class SairDemonstracao : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        TOtr_MainControllerGenerica::InstalarEncerramento([this] { ++FEncerramentos; });
    }
    void TearDown() override
    {
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TDemonstracaoTeste::TearDown();
    }

    // The built program started as the new instance would be, on a "Norvia.ini" naming
    // pBanco, offscreen, with the login a person types given on its command line.
    QString NovaInstancia(const QString &pBanco)
    {
        const QString ini = FRaiz->filePath(QStringLiteral("Norvia.ini"));
        QFile arquivo(ini);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Text));
        arquivo.write(QStringLiteral("[GERAL]\nQTDE_BASE=1\nBASE_DEFAULT=1\nEMPRESA_DEFAULT=1\n\n[BASE_01]\n"
                                     "DADOS_ALIAS=Demonstracao\nDADOS_IP=\nDADOS_PATH=%1\n")
                          .arg(pBanco)
                          .toUtf8());
        arquivo.close();
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("CALDRIX_INI"), ini);
        ambiente.insert(QStringLiteral("CALDRIX_ROOT"), FRaiz->path());
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(CALDRIX_EXECUTAVEL), { QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });
        EXPECT_TRUE(programa.waitForFinished(120000)) << "the program did not end";
        return QString::fromUtf8(programa.readAllStandardOutput() + programa.readAllStandardError());
    }

    int FEncerramentos = 0;
};

TEST_F(SairDemonstracao, TheNewInstanceStartsOnlyOnceTheDatabaseIsReleasedAndLogsInOnTheSameDatabase)
{
    Entrar(QStringLiteral("ADMIN"));
    const QString banco = TBaseDadosPadrao::BD()->UltimaConexao().Alias;
    auto *sair = FMain->findChild<QToolButton *>(QStringLiteral("JvArwBtn_Logout"));
    ASSERT_NE(sair, nullptr);
    QTest::mouseClick(sair, Qt::LeftButton);

    EXPECT_EQ(FEncerramentos, 1) << Mensagens.join(u'\n').toStdString();
    const std::optional<TReinicio> reinicio = TPN_Process::ReinicioPedido();
    ASSERT_TRUE(reinicio.has_value()) << "the program asks for its new instance";
    EXPECT_EQ(reinicio->Programa, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(reinicio->Argumentos.isEmpty()) << "the new instance asks for the login";
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Connected());
    // Started now, beside this instance that still holds the database, it could not open it.
    EXPECT_FALSE(NovaInstancia(banco).contains(QStringLiteral("main window ready")));

    // What the program does on its way out: its windows and every connection go (here the
    // test's own observer too), then the new instance starts.
    Encerrar();
    TBaseDadosPadrao::BD()->Desconectar(true);
    FObservador.reset();
    const QString saida = NovaInstancia(banco);
    EXPECT_TRUE(saida.contains(QStringLiteral("Caldrix: main window ready"))) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("incompatible"))) << saida.toStdString();
}

} // namespace
