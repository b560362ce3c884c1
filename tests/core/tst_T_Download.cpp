#include "core/T_Download.h"

#include "support/TServidorHttpLocal.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "/arquivo" with its length, "/sem-tamanho" without.
class TServidorLocal : public TestSupport::TServidorHttpLocal {
public:
    explicit TServidorLocal(int pConexoes)
        : TServidorHttpLocal(
            { { "/arquivo", Ok(Corpo()) }, { "/sem-tamanho", Ok(Corpo(), false) } }, pConexoes)
    {
    }
    static QByteArray Corpo() { return QByteArray(200000, 'x'); }
};

struct TPasso {
    int Pos;
    int Max;
};

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

TEST(T_Download, DownloadsReportingProgress)
{
    TServidorLocal servidor(2);
    QTemporaryDir dir;
    const struct {
        const char *caminho;
        int maximo;
    } casos[] = { { "/arquivo", static_cast<int>(TServidorLocal::Corpo().size()) }, { "/sem-tamanho", 100 } };
    for (const auto &c : casos) {
        QList<TPasso> passos;
        T_Download download;
        const QString destino = dir.filePath(QString::fromLatin1(c.caminho).mid(1));
        ASSERT_TRUE(download.DownloadFile(servidor.Url(c.caminho), destino, false,
            [&](QObject *pSender, const QString &, int pPos, int pMax, TProgressOperacao pOperacao) {
                EXPECT_EQ(pSender, &download);
                EXPECT_EQ(pOperacao, TProgressOperacao::ProgressOp_Atualizar);
                passos << TPasso { pPos, pMax };
            }))
            << c.caminho;
        EXPECT_EQ(Conteudo(destino), TServidorLocal::Corpo()) << c.caminho;
        ASSERT_FALSE(passos.isEmpty()) << c.caminho;
        EXPECT_EQ(passos.last().Max, c.maximo) << c.caminho;
        EXPECT_EQ(passos.last().Pos, c.maximo == 100 ? 0 : c.maximo) << c.caminho;
    }
}

TEST(T_Download, FailuresAnswerFalseAndKeepTheOldFile)
{
    TServidorLocal servidor(1);
    QTemporaryDir dir;
    const QString destino = dir.filePath("antigo.txt");
    QFile antigo(destino);
    antigo.open(QIODevice::WriteOnly);
    antigo.write("antigo");
    antigo.close();

    T_Download download;
    EXPECT_FALSE(
        download.DownloadFile(servidor.Url("/nao-existe"), destino, false, "Baixando Arquivo!", false));
    EXPECT_FALSE(download.DownloadFile(QStringLiteral("file:///etc/hostname"), destino, false, {}, false));
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost);
    const QString semServidor = QStringLiteral("http://127.0.0.1:%1/").arg(fechado.serverPort());
    fechado.close();
    EXPECT_FALSE(download.DownloadFile(semServidor, destino, false, {}, false));
    EXPECT_EQ(Conteudo(destino), "antigo");
}

TEST(T_Download, AnExceptionInTheProgressHandlerAnswersFalse)
{
    TServidorLocal servidor(1);
    QTemporaryDir dir;
    T_Download download;
    EXPECT_FALSE(download.DownloadFile(servidor.Url("/arquivo"), dir.filePath("a"), false,
        [](QObject *, const QString &, int pPos, int, TProgressOperacao) {
            if (pPos > 0)
                throw std::runtime_error("falha");
        }));
}

TEST(T_Download, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath("existe.txt");
    QFile existe(destino);
    existe.open(QIODevice::WriteOnly);
    existe.close();
    QStringList perguntas;
    T_Download download;

    T_Download::InstalarConfirmacao({});
    EXPECT_FALSE(download.DownloadFile(QStringLiteral("http://127.0.0.1:1/"), destino, false, {}, true));

    T_Download::InstalarConfirmacao([&](const QString &pMensagem) {
        perguntas << pMensagem;
        return false;
    });
    EXPECT_FALSE(download.DownloadFile(QStringLiteral("http://127.0.0.1:1/"), destino, false, {}, true));
    EXPECT_EQ(perguntas, QStringList { QString::fromUtf8("Esse arquivo já existe, deseja substitui-lo?") });

    TServidorLocal servidor(1);
    T_Download::InstalarConfirmacao([](const QString &) { return true; });
    EXPECT_TRUE(download.DownloadFile(servidor.Url("/arquivo"), destino, false, {}, true));
    EXPECT_EQ(Conteudo(destino), TServidorLocal::Corpo());
    T_Download::InstalarConfirmacao({});
}

TEST(T_Download, TheProgressWindowReceivesTheTitle)
{
    struct TJanela : TDownloadJanelaProgresso {
        QStringList *Titulos;
        bool *Fechada;
        ~TJanela() override { *Fechada = true; }
        TAbsProgressEvent Progresso() override
        {
            return [this](QObject *, const QString &pMensagem, int, int, TProgressOperacao) {
                *Titulos << pMensagem;
            };
        }
    };
    QStringList titulos;
    bool fechada = false;
    T_Download::InstalarJanelaProgresso([&](QObject *) {
        auto janela = std::make_unique<TJanela>();
        janela->Titulos = &titulos;
        janela->Fechada = &fechada;
        return janela;
    });
    TServidorLocal servidor(1);
    QTemporaryDir dir;
    T_Download download;
    EXPECT_TRUE(
        download.DownloadFile(servidor.Url("/arquivo"), dir.filePath("a"), true, "Baixando Arquivo!", false));
    ASSERT_FALSE(titulos.isEmpty());
    EXPECT_EQ(titulos.first(), "Baixando Arquivo!");
    EXPECT_TRUE(fechada);
    EXPECT_FALSE(download.FProgress) << "the closed window's handler is dropped with it";
    T_Download::InstalarJanelaProgresso({});
}

} // namespace
