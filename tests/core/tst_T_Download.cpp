#include "core/T_Download.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A one-request-per-connection HTTP server on 127.0.0.1, on its own thread, so that the
// download can block the test's thread as it blocks its caller in the program.
class TServidorLocal {
public:
    explicit TServidorLocal(int pConexoes)
    {
        std::promise<quint16> porta;
        FFuturoPorta = porta.get_future();
        FThread = std::thread([this, pConexoes, porta = std::move(porta)]() mutable {
            QTcpServer servidor;
            servidor.listen(QHostAddress::LocalHost);
            porta.set_value(servidor.serverPort());
            for (int i = 0; i < pConexoes && servidor.waitForNewConnection(20000); ++i)
                Atender(servidor.nextPendingConnection());
        });
        FPorta = FFuturoPorta.get();
    }
    ~TServidorLocal() { FThread.join(); }

    QString Url(const char *pCaminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FPorta).arg(QLatin1String(pCaminho));
    }

    static QByteArray Corpo() { return QByteArray(200000, 'x'); }

private:
    static void Atender(QTcpSocket *pSocket)
    {
        QByteArray pedido;
        while (!pedido.contains("\r\n\r\n") && pSocket->waitForReadyRead(20000))
            pedido += pSocket->readAll();
        const QByteArray caminho = pedido.split(' ').value(1);
        if (caminho == "/arquivo")
            pSocket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Corpo().size())
                + "\r\nConnection: close\r\n\r\n" + Corpo());
        else if (caminho == "/sem-tamanho")
            pSocket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + Corpo());
        else
            pSocket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nfalta");
        pSocket->flush();
        while (pSocket->bytesToWrite() > 0 && pSocket->waitForBytesWritten(20000)) { }
        pSocket->disconnectFromHost();
        if (pSocket->state() != QAbstractSocket::UnconnectedState)
            pSocket->waitForDisconnected(20000);
        delete pSocket;
    }

    std::future<quint16> FFuturoPorta;
    std::thread FThread;
    quint16 FPorta = 0;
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
    T_Download::InstalarJanelaProgresso({});
}

} // namespace
