// Start-up of the built program, as a user would run it without a display.

#include "support/TestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TExecucao {
    int Codigo = -1;
    QString Saida;
    QString Erros;
};

TExecucao Executar(const QString &pArquivoIni, const QString &pRaiz)
{
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("CALDRIX_INI"), pArquivoIni);
    ambiente.insert(QStringLiteral("CALDRIX_ROOT"), pRaiz);
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(CALDRIX_EXECUTAVEL), {});
    EXPECT_TRUE(programa.waitForFinished(120000)) << "the program did not end";
    return { programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1,
        QString::fromUtf8(programa.readAllStandardOutput()),
        QString::fromUtf8(programa.readAllStandardError()) };
}

TEST(CaldrixTest, StartsAndReadsTheConfigurationFile)
{
    QTemporaryDir raiz;
    const QString ini = TestSupport::WriteFile(raiz.filePath(QStringLiteral("Norvia.ini")),
        "[GERAL]\nQTDE_BASE=1\nBASE_DEFAULT=1\n[BASE_01]\nDADOS_ALIAS=Teste\nDADOS_PATH=/tmp/teste.fdb\n");

    const TExecucao execucao = Executar(ini, raiz.path());

    EXPECT_EQ(execucao.Codigo, 0) << execucao.Erros.toStdString();
    EXPECT_TRUE(execucao.Saida.contains(
        QStringLiteral("Caldrix: start-up finished; the login screen is not available yet.")));
}

TEST(CaldrixTest, StopsWithoutTheConfigurationFile)
{
    QTemporaryDir raiz;

    const TExecucao execucao = Executar(raiz.filePath(QStringLiteral("Norvia.ini")), raiz.path());

    EXPECT_EQ(execucao.Codigo, 1);
    EXPECT_TRUE(execucao.Erros.contains(QStringLiteral("Arquivo de configuração não localizado!")))
        << execucao.Erros.toStdString();
    EXPECT_FALSE(execucao.Saida.contains(QStringLiteral("start-up finished")));
}

} // namespace
