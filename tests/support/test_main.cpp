#include <QApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <execinfo.h>
#include <unistd.h>

namespace {

// A test that crashes now and then under a loaded CI leaves only "SegFault" in ctest's log; the
// stack printed here says where. The sanitizer build has its own reports, so it keeps those.
#if !defined(__SANITIZE_ADDRESS__)
void MostrarPilhaEEncerrar(int pSinal)
{
    void *quadros[64];
    const int quantos = backtrace(quadros, 64);
    static const char cabecalho[] = "\n*** crash: the stack of the thread that received the signal ***\n";
    [[maybe_unused]] const ssize_t escrito = write(STDERR_FILENO, cabecalho, sizeof cabecalho - 1);
    backtrace_symbols_fd(quadros, quantos, STDERR_FILENO);
    std::signal(pSinal, SIG_DFL);
    std::raise(pSinal);
}

void InstalarPilhaNaQueda()
{
    // backtrace loads its unwinder on first use, which a signal handler must not do.
    void *aquecimento[1];
    backtrace(aquecimento, 1);
    for (int sinal : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT })
        std::signal(sinal, MostrarPilhaEEncerrar);
}
#else
void InstalarPilhaNaQueda() { }
#endif

} // namespace

int main(int argc, char **argv)
{
    InstalarPilhaNaQueda();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/caldrix-runtime-") + QByteArray::number(getuid()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
