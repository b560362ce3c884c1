#include "app/TSinaisEncerramento.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <ibase.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t gRecebido = 0;
int gAviso[2] = { -1, -1 };

void AoReceber(int pSinal)
{
    if (gRecebido) {
        ::signal(pSinal, SIG_DFL);
        ::raise(pSinal);
        return;
    }
    gRecebido = pSinal;
    const char sinal = char(pSinal);
    [[maybe_unused]] const ssize_t escrito = ::write(gAviso[1], &sinal, 1);
}

int RecusarEncerramentoPorSinal(const int pMotivo, const int, void *)
{
    return pMotivo == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void TSinaisEncerramento::Instalar()
{
    if (gAviso[0] >= 0 || ::pipe2(gAviso, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *vigia = new QSocketNotifier(gAviso[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(vigia, &QSocketNotifier::activated, vigia, [] {
        char sinal = 0;
        while (::read(gAviso[0], &sinal, 1) > 0) { }
        QCoreApplication::exit(0);
    });
    struct sigaction acao { };
    acao.sa_handler = AoReceber;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const int sinal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(sinal, &acao, nullptr);
    ISC_STATUS_ARRAY situacao {};
    if (fb_shutdown_callback(situacao, RecusarEncerramentoPorSinal, fb_shut_confirmation, nullptr) != 0)
        qWarning("Caldrix: the database client refused the shutdown callback.");
}

bool TSinaisEncerramento::Recebido()
{
    return gRecebido != 0;
}
