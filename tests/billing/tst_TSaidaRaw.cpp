#include "billing/printers/TSaidaRaw.h"

#include "core/TExceptions.h"

#include <QFile>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// A print server on 127.0.0.1 that speaks just enough IPP for raw jobs: every request is
// answered with pStatus and job id 1, and the document data of the requests are kept.
class TServidorIppLocal {
public:
    explicit TServidorIppLocal(quint16 pStatus)
        : FStatus(pStatus)
    {
        std::promise<quint16> porta;
        std::future<quint16> aberta = porta.get_future();
        FThread = std::thread([this, &porta] { Servir(porta); });
        FPorta = aberta.get();
    }
    ~TServidorIppLocal()
    {
        FParar = true;
        FThread.join();
    }

    QString Endereco() const { return QStringLiteral("127.0.0.1:%1").arg(FPorta); }
    QList<int> Operacoes() const
    {
        QMutexLocker trava(&FTrava);
        return FOperacoes;
    }
    QByteArray Documento() const
    {
        QMutexLocker trava(&FTrava);
        return FDocumento;
    }

private:
    void Servir(std::promise<quint16> &pPorta)
    {
        QTcpServer servidor;
        servidor.listen(QHostAddress::LocalHost);
        pPorta.set_value(servidor.serverPort());
        while (!FParar) {
            if (!servidor.waitForNewConnection(50))
                continue;
            std::unique_ptr<QTcpSocket> conexao(servidor.nextPendingConnection());
            while (!FParar && conexao->state() == QAbstractSocket::ConnectedState && Atender(*conexao)) { }
        }
    }

    // More of the request, until the server stops or the client goes quiet for five seconds.
    bool Ler(QTcpSocket &pConexao, QByteArray &pBuffer)
    {
        for (int espera = 0; espera < 100 && !FParar; ++espera) {
            if (pConexao.bytesAvailable() > 0 || pConexao.waitForReadyRead(50)) {
                pBuffer += pConexao.readAll();
                return true;
            }
            if (pConexao.state() != QAbstractSocket::ConnectedState)
                return false;
        }
        return false;
    }

    // One request: its headers, its body (by length or in chunks), the answer.
    bool Atender(QTcpSocket &pConexao)
    {
        QByteArray dados = FSobra;
        FSobra.clear();
        while (!dados.contains("\r\n\r\n"))
            if (!Ler(pConexao, dados))
                return false;
        const qsizetype fimCabecalho = dados.indexOf("\r\n\r\n") + 4;
        const QByteArray cabecalho = dados.left(fimCabecalho).toLower();
        QByteArray corpo = dados.mid(fimCabecalho);
        if (cabecalho.contains("expect: 100-continue"))
            pConexao.write("HTTP/1.1 100 Continue\r\n\r\n");
        if (cabecalho.contains("transfer-encoding: chunked")) {
            QByteArray bruto = corpo;
            corpo.clear();
            for (;;) {
                while (!bruto.contains("\r\n"))
                    if (!Ler(pConexao, bruto))
                        return false;
                const qsizetype fimTamanho = bruto.indexOf("\r\n");
                const int tamanho = bruto.left(fimTamanho).trimmed().toInt(nullptr, 16);
                while (bruto.size() < fimTamanho + 2 + tamanho + 2)
                    if (!Ler(pConexao, bruto))
                        return false;
                corpo += bruto.mid(fimTamanho + 2, tamanho);
                bruto.remove(0, fimTamanho + 2 + tamanho + 2);
                if (tamanho == 0)
                    break;
            }
            FSobra = bruto;
        } else {
            const qsizetype inicio = cabecalho.indexOf("content-length:");
            const int tamanho = inicio < 0
                ? 0
                : cabecalho.mid(inicio + 15, cabecalho.indexOf("\r\n", inicio) - inicio - 15)
                      .trimmed()
                      .toInt();
            while (corpo.size() < tamanho)
                if (!Ler(pConexao, corpo))
                    return false;
            FSobra = corpo.mid(tamanho);
            corpo.truncate(tamanho);
        }
        Registrar(corpo);
        const QByteArray resposta = RespostaIpp(corpo.mid(4, 4));
        pConexao.write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
            + QByteArray::number(resposta.size()) + "\r\n\r\n" + resposta);
        pConexao.waitForBytesWritten(5000);
        return true;
    }

    // The operation and, after the attributes, the document data.
    void Registrar(const QByteArray &pCorpo)
    {
        if (pCorpo.size() < 9)
            return;
        qsizetype i = 8;
        while (i < pCorpo.size() && pCorpo.at(i) != 0x03) {
            if (quint8(pCorpo.at(i)) < 0x10) {
                ++i;
                continue;
            }
            const int nome = qFromBigEndian<quint16>(pCorpo.constData() + i + 1);
            const int valor = qFromBigEndian<quint16>(pCorpo.constData() + i + 3 + nome);
            i += 1 + 2 + nome + 2 + valor;
        }
        QMutexLocker trava(&FTrava);
        FOperacoes << qFromBigEndian<quint16>(pCorpo.constData() + 2);
        FDocumento += pCorpo.mid(i + 1);
    }

    static QByteArray Atributo(char pTag, const QByteArray &pNome, const QByteArray &pValor)
    {
        QByteArray atributo(1, pTag);
        atributo += char(pNome.size() >> 8) + QByteArray(1, char(pNome.size() & 0xFF)) + pNome;
        atributo += char(pValor.size() >> 8) + QByteArray(1, char(pValor.size() & 0xFF)) + pValor;
        return atributo;
    }

    QByteArray RespostaIpp(const QByteArray &pPedido) const
    {
        QByteArray resposta("\x02\x00", 2);
        resposta += char(FStatus >> 8);
        resposta += char(FStatus & 0xFF);
        resposta += pPedido;
        resposta += '\x01';
        resposta += Atributo('\x47', "attributes-charset", "utf-8");
        resposta += Atributo('\x48', "attributes-natural-language", "en");
        resposta += '\x02';
        resposta += Atributo('\x21', "job-id", QByteArray("\x00\x00\x00\x01", 4));
        resposta += '\x03';
        return resposta;
    }

    const quint16 FStatus;
    std::thread FThread;
    quint16 FPorta = 0;
    std::atomic<bool> FParar = false;
    mutable QMutex FTrava;
    QList<int> FOperacoes;
    QByteArray FDocumento;
    QByteArray FSobra;
};

class SaidaRaw : public ::testing::Test {
protected:
    void TearDown() override { qunsetenv("CUPS_SERVER"); }

    static void Usar(const TServidorIppLocal &pServidor)
    {
        qputenv("CUPS_SERVER", pServidor.Endereco().toUtf8());
    }
};

TEST_F(SaidaRaw, AQueueReceivesOneRawJob)
{
    TServidorIppLocal servidor(0x0000);
    Usar(servidor);
    TSaidaRaw::Enviar(
        QStringLiteral("raw:RECIBOS"), QByteArray("\x1b@ol\xe1\n\x1dV\x00", 9), QStringLiteral("Caldrix"));
    EXPECT_EQ(servidor.Operacoes(), QList<int> { 0x0002 }) << "one Print-Job";
    EXPECT_EQ(servidor.Documento(), QByteArray("\x1b@ol\xe1\n\x1dV\x00", 9));
}

TEST_F(SaidaRaw, AQueueThatRefusesTheJobIsAnError)
{
    TServidorIppLocal servidor(0x0406);
    Usar(servidor);
    try {
        TSaidaRaw::Enviar(QStringLiteral("raw:NAO_EXISTE"), QByteArray("x"), QStringLiteral("Caldrix"));
        ADD_FAILURE() << "sent";
    } catch (const Exception &E) {
        EXPECT_TRUE(
            E.Message().startsWith(QStringLiteral("Não foi possível imprimir na impressora \"NAO_EXISTE\".")))
            << E.Message().toStdString();
    }
    EXPECT_TRUE(servidor.Documento().isEmpty());
}

TEST_F(SaidaRaw, ADeviceFileReceivesTheBytesAfterWhatItHeld)
{
    QTemporaryDir pasta;
    const QString dispositivo = pasta.filePath(QStringLiteral("lp0"));
    TSaidaRaw::Enviar(TSaidaRaw::Porta(dispositivo), "um", QString());
    TSaidaRaw::Enviar(TSaidaRaw::Porta(dispositivo), "dois", QString());
    QFile arquivo(dispositivo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("umdois"));
    EXPECT_THROW(
        TSaidaRaw::Enviar(TSaidaRaw::Porta(pasta.filePath(QStringLiteral("nao/existe"))), "x", QString()),
        Exception);
}

TEST_F(SaidaRaw, APortMustNameADestination)
{
    for (const QString &porta : { QStringLiteral("RECIBOS"), QStringLiteral("raw:"), QStringLiteral("raw:  "),
             QStringLiteral("raw:A B"), QStringLiteral("raw:A#1"), QStringLiteral("raw:../x") })
        EXPECT_THROW(TSaidaRaw::Enviar(porta, "x", QString()), Exception) << porta.toStdString();
}

} // namespace
