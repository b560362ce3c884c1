// email_bench: background e-mail sending as the sending dialogs use it. 500 messages go on
// the worker of T_EMail::EnviarSegundoPlano to a minimal SMTP sink on 127.0.0.1 (its own
// thread), the progress handler running on the main thread for each; measured are the
// messages per second from the call to the "finished" handler, and the longest time the main
// thread went without handling its events meanwhile (the gap between two ticks of a 1 ms
// timer), which is to stay under 30 ms.
// email_bench [--runs N] [--messages M]: N runs (default 5) of M messages (default 500); the
// median and the slowest shown.

#include "core/TEmailTipos.h"
#include "integrations/T_EMail.h"

#include "TBancoBench.h"
#include "TServidorBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

using TBancoBench::TMedida;

// Accepts every message; one connection per message, as the sender opens them.
class TSmtpSink {
public:
    quint16 Porta() const { return FServidor.Porta(); }
    int Recebidas() const { return FRecebidas; }

private:
    void Atender(QTcpSocket &pSocket)
    {
        const auto responder = [&](const char *pLinha) {
            pSocket.write(pLinha);
            pSocket.flush();
        };
        responder("220 sink\r\n");
        QByteArray pendente;
        bool dados = false;
        while (pSocket.state() == QAbstractSocket::ConnectedState && pSocket.waitForReadyRead(5000)) {
            pendente += pSocket.readAll();
            qsizetype fim;
            while ((fim = pendente.indexOf("\r\n")) >= 0) {
                const QByteArray linha = pendente.left(fim);
                pendente.remove(0, fim + 2);
                if (dados) {
                    if (linha == ".") {
                        dados = false;
                        ++FRecebidas;
                        responder("250 ok\r\n");
                    }
                    continue;
                }
                const QByteArray comando = linha.left(4).toUpper();
                if (comando == "EHLO" || comando == "HELO")
                    responder("250 sink\r\n");
                else if (comando == "DATA") {
                    dados = true;
                    responder("354 go\r\n");
                } else if (comando == "QUIT") {
                    responder("221 bye\r\n");
                    pSocket.disconnectFromHost();
                } else
                    responder("250 ok\r\n");
            }
        }
        delete &pSocket;
    }

    std::atomic<int> FRecebidas = 0;
    // Last: it stops before the count it writes goes.
    TServidorBench FServidor { [this](QTcpSocket &pSocket) { Atender(pSocket); } };
};

struct TRodada {
    double Ms = 0;
    double MaiorPassoMs = 0;
    bool Ok = false;
};

TRodada Rodar(const TSmtpSink &pSink, int pMensagens)
{
    TEMailConfig conta;
    conta.Nome = QStringLiteral("Bench");
    conta.Email = QStringLiteral("bench@casa.com");
    conta.Servidor = QStringLiteral("127.0.0.1");
    conta.Porta = pSink.Porta();
    conta.Formato = EmailFor_TEXTO_HTML;
    QList<TMensagem> mensagens;
    for (int i = 0; i < pMensagens; ++i) {
        TMensagem mensagem;
        mensagem.Destinatario = QStringList { QStringLiteral("cliente%1@loja.com").arg(i) };
        mensagem.Assunto = QStringLiteral("Boleto nº %1").arg(i);
        mensagem.Mensagem = QStringLiteral("<p>Olá, segue o boleto <b>%1</b>.</p>").arg(i);
        mensagens << mensagem;
    }
    TRodada rodada;
    QEventLoop laco;
    QElapsedTimer relogio, passo;
    QTimer tique;
    tique.setInterval(1);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        rodada.MaiorPassoMs = std::max(rodada.MaiorPassoMs, passo.nsecsElapsed() / 1e6);
        passo.restart();
    });
    TEventosEmailsSegundoPlano eventos;
    int progresso = 0;
    eventos.OnProgress = [&](const QString &, int, int) { ++progresso; };
    eventos.OnFinalizado = [&](const QString &) {
        rodada.Ms = relogio.nsecsElapsed() / 1e6;
        rodada.Ok = progresso == pMensagens;
        laco.quit();
    };
    eventos.OnErro = [&](const QString &pErro) {
        std::fprintf(stderr, "erro: %s\n", qPrintable(pErro));
        laco.quit();
    };
    relogio.start();
    passo.start();
    tique.start();
    T_EMail::EnviarSegundoPlano(conta, mensagens, eventos);
    laco.exec();
    return rodada;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rodadas = 5;
    int mensagens = 500;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--messages") == 0)
            mensagens = std::atoi(argv[++i]);
    }
    T_EMail::INICIALIZAR();
    TSmtpSink sink;
    TMedida tempo, passo;
    for (int r = 0; r < rodadas; ++r) {
        const TRodada rodada = Rodar(sink, mensagens);
        if (!rodada.Ok) {
            std::fprintf(stderr, "run %d did not send every message\n", r + 1);
            return 1;
        }
        tempo.Ms.push_back(rodada.Ms);
        passo.Ms.push_back(rodada.MaiorPassoMs);
    }
    std::printf(
        "%d messages in the background, %d runs (sink received %d)\n", mensagens, rodadas, sink.Recebidas());
    std::printf(
        "  send time            median %8.1f ms   slowest %8.1f ms\n", tempo.Mediana(), tempo.Maior());
    std::printf("  messages per second  median %8.1f        slowest run %8.1f\n",
        mensagens * 1000.0 / tempo.Mediana(), mensagens * 1000.0 / tempo.Maior());
    std::printf("  longest main-thread step  median %6.1f ms   slowest %6.1f ms   (target < 30 ms)\n",
        passo.Mediana(), passo.Maior());
    return passo.Maior() < 30 ? 0 : 2;
}
