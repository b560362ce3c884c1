// sentry_bench: what a full error report costs the main thread, with the program's main window
// at 1920 x 1080 on a screen of that size and a grid of a cadastre screen open in it:
//   call      SendErrorReport of an exception shown on the screen: the sending window, the
//             stack's addresses and the picture of the window, until the call returns;
//   envelope  the queued part back on the main thread once a worker has resolved the stack and
//             made the JPEG: the event, the session and the envelope, until the post is handed
//             to its worker (timed as the same call made directly with that JPEG);
//   both      the two together, per run; target under 30 ms;
//   cpu       the main thread's CPU time from the call until the envelope reaches the post
//             (the thread sleeps in its event loop meanwhile), a check on the two above.
// The post is captured instead of sent. sentry_bench [--runs N]: every measure N times
// (default 9), the median and the slowest shown.

#include "TBancoBench.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "widgets/TPNMainForm.h"
#include "services/TSentryReporter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutex>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

using TBancoBench::TMedida;

constexpr int kLargura = 1920;
constexpr int kAltura = 1080;
constexpr double kAlvoMs = 30;

double CpuMs()
{
    timespec agora {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return agora.tv_sec * 1000.0 + agora.tv_nsec / 1e6;
}

// The offscreen platform's one screen at 1920 x 1080.
QString ConfigurarTela(const QTemporaryDir &pPasta)
{
    const QString arquivo = pPasta.filePath(QStringLiteral("tela.json"));
    QFile json(arquivo);
    json.open(QIODevice::WriteOnly);
    json.write(QByteArray(R"({"screens":[{"name":"bench","x":0,"y":0,"width":)")
        + QByteArray::number(kLargura) + R"(,"height":)" + QByteArray::number(kAltura)
        + R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    return arquivo;
}

// A cadastre screen's grid, maximized in the main window: every pixel of the picture is painted.
void AbrirTelaComGrade(TPNMainForm &pPrincipal)
{
    auto *tela = new TPNForm();
    auto *grade = new QTableWidget(60, 12, tela);
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
            grade->setItem(linha, coluna,
                new QTableWidgetItem(
                    QStringLiteral("Cliente %1 / campo %2").arg(linha * 97 + 13).arg(coluna)));
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *leiaute = new QVBoxLayout(tela);
    leiaute->addWidget(grade);
    pPrincipal.MDIClient()->addSubWindow(tela)->showMaximized();
}

struct TCaptura {
    QMutex Lock;
    QByteArray Envelope;
    QEventLoop *Laco = nullptr;
};

void InstalarAmbiente(TCaptura &pCaptura)
{
    // A minute divisible by 3, so that every report is inside the sending window.
    const QDateTime agora(QDate(2026, 9, 16), QTime(10, 3, 0));
    TSentryReporter::InstalarAmbiente({ [agora] { return agora; }, {}, {}, {}, {},
        [&pCaptura](const QString &, const QByteArray &pEnvelope) {
            QMutexLocker locker(&pCaptura.Lock);
            pCaptura.Envelope = pEnvelope;
            QMetaObject::invokeMethod(pCaptura.Laco, &QEventLoop::quit, Qt::QueuedConnection);
        } });
}

// The JPEG closes the envelope, after the line of its attachment item.
QByteArray Imagem(const QByteArray &pEnvelope)
{
    const qsizetype item = pEnvelope.lastIndexOf(R"({"type":"attachment")");
    return pEnvelope.mid(pEnvelope.indexOf('\n', item) + 1);
}

struct TRodada {
    double ChamadaMs = 0;
    double EnvelopeMs = 0;
    double CpuMs = 0;
    qsizetype BytesJpeg = 0;
};

TRodada Relatar(TCaptura &pCaptura)
{
    TRodada rodada;
    QEventLoop laco;
    pCaptura.Laco = &laco;
    const double cpu = CpuMs();
    QElapsedTimer relogio;
    relogio.start();
    TSentryReporter::SendErrorReport(TExceptionErroInterno(QStringLiteral("bench")), QString());
    rodada.ChamadaMs = relogio.nsecsElapsed() / 1e6;
    laco.exec();
    rodada.CpuMs = CpuMs() - cpu;
    TSentryReporter::AguardarEnvios(-1);
    QByteArray jpeg;
    {
        QMutexLocker locker(&pCaptura.Lock);
        jpeg = Imagem(pCaptura.Envelope);
    }
    rodada.BytesJpeg = jpeg.size();
    relogio.restart();
    TSentryReporter::SendErrorReport(
        QStringLiteral("TExceptionErroInterno"), QStringLiteral("bench"), {}, jpeg, false);
    rodada.EnvelopeMs = relogio.nsecsElapsed() / 1e6;
    laco.exec();
    TSentryReporter::AguardarEnvios(-1);
    return rodada;
}

void Linha(const char *pNome, const TMedida &pMedida, double pAlvoMs)
{
    std::printf("%-52s %9.1f %9.1f", pNome, pMedida.Mediana(), pMedida.Maior());
    if (pAlvoMs > 0)
        std::printf(" %9.0f   %s", pAlvoMs, pMedida.Maior() < pAlvoMs ? "ok" : "SLOWER THAN THE TARGET");
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    int rodadas = 9;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-sentry-bench-XXXXXX"));
    qputenv("CALDRIX_ROOT", QFile::encodeName(pasta.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ConfigurarTela(pasta)));
    QApplication app(argc, argv);
    TDadosGerais::INICIALIZAR();
    TInstallSettings::Set(QStringLiteral("SENTRY_HOST"), QStringLiteral("127.0.0.1:1"));
    TInstallSettings::Set(QStringLiteral("SENTRY_CHAVE_10"), QStringLiteral("bench"));
    TCaptura captura;
    InstalarAmbiente(captura);

    TPNMainForm principal;
    principal.resize(kLargura, kAltura);
    AbrirTelaComGrade(principal);
    principal.show();
    QApplication::setActiveWindow(&principal);
    if (!QTest::qWaitForWindowExposed(&principal)) {
        std::printf("the main window was never shown\n");
        return 1;
    }

    Relatar(captura); // warms the caches, fonts and JPEG writer
    TMedida chamada;
    TMedida envelope;
    TMedida ambas;
    TMedida cpu;
    qsizetype bytes = 0;
    for (int i = 0; i < rodadas; ++i) {
        const TRodada rodada = Relatar(captura);
        chamada.Ms.push_back(rodada.ChamadaMs);
        envelope.Ms.push_back(rodada.EnvelopeMs);
        ambas.Ms.push_back(rodada.ChamadaMs + rodada.EnvelopeMs);
        cpu.Ms.push_back(rodada.CpuMs);
        bytes = rodada.BytesJpeg;
    }
    std::printf("window %dx%d (screen %dx%d), picture %lld bytes\n", principal.width(), principal.height(),
        kLargura, kAltura, static_cast<long long>(bytes));
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    Linha("call: window, stack, picture of the window", chamada, 0);
    Linha("envelope: built on the main thread, handed to the post", envelope, 0);
    Linha("main thread per full report (both)", ambas, kAlvoMs);
    Linha("main thread CPU time, call to post", cpu, 0);
    return bytes > 0 ? 0 : 1;
}
