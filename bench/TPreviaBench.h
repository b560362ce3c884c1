#pragma once
// What the report benchmarks share: the listing's rows, and runs timed from the report's call until
// its preview window shows the first page, each window closed once its report has finished.

#include "TBancoBench.h"

#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reportengine/TRptViewer.h"
#include "reports/TfRel_Visualizador.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace TPreviaBench {

// BENCH_LINHA (A integer, B varchar(40), C date) with pLinhas rows, the dates over one year.
inline void CriarLinhas(TFbAttachment &pAnexo, int pLinhas)
{
    TBancoBench::Executar(
        pAnexo, QStringLiteral("create table BENCH_LINHA (A integer, B varchar(40), C date)"));
    TBancoBench::Executar(pAnexo,
        QStringLiteral("execute block as declare i integer = 1; begin "
                       "while (i <= %1) do begin "
                       "insert into BENCH_LINHA values (:i, 'Linha ' || :i, "
                       "dateadd(mod(:i, 365) day to date '2026-01-01')); "
                       "i = i + 1; end end")
            .arg(pLinhas));
}

// BENCH_LINHA's three columns side by side in pRel's detail band.
inline void CamposDaLinha(TRptReport &pRel, TRptPipeline *pPipeline)
{
    const char *campos[] = { "A", "B", "C" };
    for (int i = 0; i < 3; ++i) {
        auto *texto = pRel.Detail()->Add<TRptDBText>(QStringLiteral("ppDBText%1").arg(i), i * 60.0, 0, 55, 5);
        texto->Pipeline = pPipeline;
        texto->FieldName = QString::fromLatin1(campos[i]);
    }
}

inline TfRel_Visualizador *Janela()
{
    for (TPNForm *form : TPNForm::Forms())
        if (auto *janela = qobject_cast<TfRel_Visualizador *>(form))
            return janela;
    return nullptr;
}

template <class TCondicao> bool Esperar(TCondicao pCondicao, int pLimiteMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!pCondicao()) {
        if (relogio.elapsed() > pLimiteMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Milliseconds from pGerar until the first page shows; -1 when it does not within pLimiteMs.
// The page is looked for by a timer, which also runs inside the event loop turns the report's
// generation gives between its slices: the generation that shows page 1 goes on for the rest
// of the pages inside the call that delivered the rows, so a look after that call returns
// would count every page.
inline double AtePrimeiraPagina(const std::function<void()> &pGerar, int pLimiteMs)
{
    QElapsedTimer relogio;
    double ms = -1;
    QTimer sonda;
    sonda.setInterval(1);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        const TfRel_Visualizador *vista = Janela();
        if (ms < 0 && vista && vista->ppViewer->PageCount() > 0)
            ms = double(relogio.nsecsElapsed()) / 1e6;
    });
    relogio.start();
    sonda.start();
    pGerar();
    QPointer<TfRel_Visualizador> janela = Janela();
    if (!janela || !Esperar([&] { return ms >= 0 || janela->ppViewer->PageCount() > 0; }, pLimiteMs))
        return -1;
    if (ms < 0)
        ms = double(relogio.nsecsElapsed()) / 1e6;
    sonda.stop();
    Esperar([&] { return janela->FCanClose && !janela->ppViewer->Busy(); }, 600000);
    janela->close();
    Esperar([&] { return janela.isNull(); }, 10000);
    return ms;
}

// pRodadas runs of AtePrimeiraPagina into pMedida; false, with the run told, when one shows no page.
inline bool Medir(
    int pRodadas, const std::function<void()> &pGerar, int pLimiteMs, TBancoBench::TMedida &pMedida)
{
    for (int i = 0; i < pRodadas; ++i) {
        const double ms = AtePrimeiraPagina(pGerar, pLimiteMs);
        if (ms < 0) {
            std::fprintf(stderr, "run %d: no first page\n", i + 1);
            return false;
        }
        pMedida.Ms.push_back(ms);
    }
    return true;
}

// The ground of a report bench on a seeded database, once its QApplication exists (and
// TBancoBench::Ambiente ran before it): the program's start, the toolkit, and a fresh database
// pNome in pPasta, filled by pSemear, as the default connection of user 1. False when it
// cannot be opened.
template <class TSemear>
bool PrepararRelatorio(const QTemporaryDir &pPasta, const char *pNome, TSemear pSemear)
{
    TBancoBench::IniciarPrograma();
    TPN_Interface::INICIALIZAR();
    const QString caminho = QDir(pPasta.path()).filePath(QString::fromLatin1(pNome));
    TBancoBench::CriarSemeado(caminho, pSemear);
    if (!TBancoBench::ConectarPadrao(caminho))
        return false;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    return true;
}

// The program of the listing benches, "[rows] [runs]" on its command line (50,000 rows and 5
// runs by default): a fresh database with that many rows of BENCH_LINHA as the default
// connection of user 1, pAntes on it, then the runs of pGerar until each first page, beside
// pAlvoMs. Its exit code: 0 when the slowest run is within the target, 2 when slower, 1 when
// the database cannot be opened or a run shows no page.
inline int Listagem(
    int argc, char **argv, double pAlvoMs, const std::function<void()> &pGerar,
    const std::function<void()> &pAntes = [] {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int linhas = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir pasta;
    qputenv("CALDRIX_ROOT", pasta.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Interface::INICIALIZAR();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("relatorio.fdb"));
    TBancoBench::CriarSemeado(caminho, [&](TFbAttachment &pAnexo) { CriarLinhas(pAnexo, linhas); });
    if (!TBancoBench::Conectar(caminho))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    pAntes();

    TBancoBench::TMedida medida;
    if (!Medir(rodadas, pGerar, 60000, medida))
        return 1;
    std::printf("%d rows, %d runs: first page median %.1f ms   slowest %.1f ms   target %.0f ms   %s\n",
        linhas, rodadas, medida.Mediana(), medida.Maior(), pAlvoMs,
        medida.Maior() <= pAlvoMs ? "ok" : "MISSED");
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() <= pAlvoMs ? 0 : 2;
}

} // namespace TPreviaBench
