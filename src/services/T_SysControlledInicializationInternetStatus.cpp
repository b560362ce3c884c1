#include "services/T_SysControlledInicializationInternetStatus.h"

#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "services/TChamadaPrincipal.h"

#include <QCoreApplication>
#include <QPointer>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <memory>

namespace {

struct TEstadoInternet {
    bool Online = false;
    std::unique_ptr<QMutex> Lock;
    QHash<QString, TOnChangeInternet> Listeners;
};

// Never destroyed: the probe thread may still be in a cycle while the process exits, and the
// state's lock must outlive it.
TEstadoInternet &Estado()
{
    static auto *estado = new TEstadoInternet;
    return *estado;
}

QMutex &Trava()
{
    TEstadoInternet &estado = Estado();
    if (!estado.Lock)
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    return *estado.Lock;
}

void AvisarListeners()
{
    const bool online = GetGInternetStatus();
    for (const TOnChangeInternet &listener : std::as_const(Estado().Listeners))
        listener(nullptr, online);
}

} // namespace

void T_SysControlledInicializationInternetStatus::INICIALIZAR()
{
    TEstadoInternet &estado = Estado();
    estado.Online = true;
    estado.Lock = std::make_unique<QMutex>();
    estado.Listeners.clear();
}

void T_SysControlledInicializationInternetStatus::AddListener(
    const QString &pNome, TOnChangeInternet pListener)
{
    Estado().Listeners.insert(pNome, std::move(pListener));
}

void T_SysControlledInicializationInternetStatus::RemoveListener(const QString &pNome)
{
    Estado().Listeners.remove(pNome);
}

void T_SysControlledInicializationInternetStatus::AfterConstruction()
{
    T_SysControlled::AfterConstruction();
    Event = T_SysControlledEvents::SysCntrlldEv_LoginBefore;
    Priority = T_SysControlledPriority::SysCntrlldPrrt_VeryHigh;
}

void T_SysControlledInicializationInternetStatus::Execute()
{
    TTrd_InternetStatus::Iniciar();
}

bool GetGInternetStatus()
{
    QMutexLocker locker(&Trava());
    return Estado().Online;
}

void SetGInternetStatus(bool pOnline)
{
    {
        QMutexLocker locker(&Trava());
        Estado().Online = pOnline;
    }
    if (TChamadaPrincipal::NaThreadPrincipal()) {
        AvisarListeners();
        return;
    }
    // A listener's error travels back to the probe, whose loop it ends.
    std::exception_ptr erro;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&erro] {
            try {
                AvisarListeners();
            } catch (...) {
                erro = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (erro)
        std::rethrow_exception(erro);
}

namespace {

constexpr int kFatiaEsperaMs = 20;

struct TEstadoSonda {
    QMutex Lock;
    QPointer<TTrd_InternetStatus> Atual;
    TVerificacoesInternet Verificacoes;
    std::atomic<int> Iniciados = 0;
};

TEstadoSonda &Sonda()
{
    static TEstadoSonda sonda;
    return sonda;
}

class TSocket {
public:
    explicit TSocket(int pFd)
        : Fd(pFd)
    {
    }
    ~TSocket()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TSocket(const TSocket &) = delete;
    TSocket &operator=(const TSocket &) = delete;
    const int Fd;
};

bool AguardarSocket(int pFd, short pEventos)
{
    pollfd espera { pFd, pEventos, 0 };
    int pronto;
    do {
        pronto = ::poll(&espera, 1, TTrd_InternetStatus::kTimeoutEcoMs);
    } while (pronto < 0 && errno == EINTR);
    return pronto > 0 && (espera.revents & pEventos);
}

bool EcoIcmp(int pFd, const sockaddr_in &pDestino)
{
    // The kernel fills in the identifier and the checksum of an unprivileged echo.
    unsigned char pacote[sizeof(icmphdr) + 8] = {};
    auto *cabecalho = reinterpret_cast<icmphdr *>(pacote);
    cabecalho->type = ICMP_ECHO;
    cabecalho->un.echo.sequence = htons(1);
    if (::sendto(
            pFd, pacote, sizeof pacote, 0, reinterpret_cast<const sockaddr *>(&pDestino), sizeof pDestino)
        < 0)
        return false;
    if (!AguardarSocket(pFd, POLLIN))
        return false;
    unsigned char resposta[512];
    const ssize_t lidos = ::recv(pFd, resposta, sizeof resposta, 0);
    return lidos > 0 && resposta[0] == ICMP_ECHOREPLY;
}

// Where unprivileged echoes are not allowed, a resolver that accepts a connection on its
// port is as good a sign of a working network.
bool ConexaoResolvedor(sockaddr_in pDestino)
{
    const TSocket tcp(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (tcp.Fd < 0)
        return false;
    pDestino.sin_port = htons(53);
    if (::connect(tcp.Fd, reinterpret_cast<const sockaddr *>(&pDestino), sizeof pDestino) == 0)
        return true;
    if (errno != EINPROGRESS || !AguardarSocket(tcp.Fd, POLLOUT))
        return false;
    int erro = 0;
    socklen_t tamanho = sizeof erro;
    return ::getsockopt(tcp.Fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) == 0 && erro == 0;
}

} // namespace

TTrd_InternetStatus::TTrd_InternetStatus()
{
    QMutexLocker locker(&Sonda().Lock);
    FVerificacoes = Sonda().Verificacoes;
}

void TTrd_InternetStatus::Iniciar()
{
    static const bool paradaNoFim = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { Parar(kEsperaNoFimMs); });
    Q_UNUSED(paradaNoFim);
    auto *sonda = new TTrd_InternetStatus();
    // Queued to the main thread, where the replacement starts its own life.
    QObject::connect(
        sonda, &QThread::finished, QCoreApplication::instance(), [sonda] { sonda->AoTerminar(); });
    {
        QMutexLocker locker(&Sonda().Lock);
        Sonda().Atual = sonda;
    }
    ++Sonda().Iniciados;
    SetGInternetStatus(true);
    sonda->start(QThread::NormalPriority);
}

void TTrd_InternetStatus::Parar(int pEsperaMs)
{
    QPointer<TTrd_InternetStatus> sonda;
    {
        QMutexLocker locker(&Sonda().Lock);
        sonda = Sonda().Atual;
        Sonda().Atual.clear();
    }
    if (!sonda)
        return;
    {
        QMutexLocker locker(&sonda->FPausaLock);
        sonda->FParar = true;
        sonda->FPausa.wakeAll();
    }
    // The probe may be waiting for the main thread to run the listeners, so this one keeps
    // running its events while it waits.
    const QDeadlineTimer prazo(pEsperaMs);
    while (sonda && !sonda->wait(QDeadlineTimer(kFatiaEsperaMs)) && !prazo.hasExpired())
        if (TChamadaPrincipal::NaThreadPrincipal())
            QCoreApplication::processEvents();
}

void TTrd_InternetStatus::InstalarVerificacoes(TVerificacoesInternet pVerificacoes)
{
    QMutexLocker locker(&Sonda().Lock);
    Sonda().Verificacoes = std::move(pVerificacoes);
}

int TTrd_InternetStatus::Iniciados()
{
    return Sonda().Iniciados;
}

bool TTrd_InternetStatus::VerificarHttp()
{
    THttpCliente cliente;
    cliente.ConexaoTimeoutMs = kTimeoutHttpMs;
    cliente.TimeoutMs = kTimeoutHttpMs;
    const QString url = TInstallSettings::Get(
        QStringLiteral("INTERNET_STATUS_URL"), QStringLiteral("https://www.gstatic.com/generate_204"));
    return cliente.Get(url).Erro.isEmpty();
}

bool TTrd_InternetStatus::VerificarEco()
{
    const QByteArray host
        = TInstallSettings::Get(QStringLiteral("INTERNET_STATUS_DNS"), QStringLiteral("8.8.8.8")).toLatin1();
    sockaddr_in destino {};
    destino.sin_family = AF_INET;
    if (::inet_pton(AF_INET, host.constData(), &destino.sin_addr) != 1)
        return false;
    const TSocket icmp(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (icmp.Fd < 0)
        return ConexaoResolvedor(destino);
    return EcoIcmp(icmp.Fd, destino);
}

void TTrd_InternetStatus::run()
{
    try {
        for (;;) {
            {
                QMutexLocker locker(&FPausaLock);
                if (FParar)
                    return;
            }
            Ciclo();
        }
    } catch (...) {
        // Ends this probe; AoTerminar puts a new one in its place.
    }
}

void TTrd_InternetStatus::Ciclo()
{
    const auto http = FVerificacoes.Http ? FVerificacoes.Http : &VerificarHttp;
    const auto eco = FVerificacoes.Eco ? FVerificacoes.Eco : &VerificarEco;
    bool httpRespondeu = false;
    try {
        httpRespondeu = http();
    } catch (...) {
    }
    if (httpRespondeu) {
        SetGInternetStatus(true);
    } else {
        Esperar(kPausaAntesEcoMs);
        bool ecoRespondeu = false;
        try {
            ecoRespondeu = eco();
        } catch (...) {
        }
        SetGInternetStatus(ecoRespondeu);
    }
    Esperar(GetGInternetStatus() ? kCicloOnlineMs : kCicloOfflineMs);
}

void TTrd_InternetStatus::Esperar(int pMs)
{
    if (FVerificacoes.Esperar) {
        FVerificacoes.Esperar(pMs);
        return;
    }
    QMutexLocker locker(&FPausaLock);
    if (!FParar)
        FPausa.wait(&FPausaLock, QDeadlineTimer(pMs));
}

void TTrd_InternetStatus::AoTerminar()
{
    bool parado;
    {
        QMutexLocker locker(&FPausaLock);
        parado = FParar;
    }
    deleteLater();
    if (!parado && !QCoreApplication::closingDown())
        Iniciar();
}
