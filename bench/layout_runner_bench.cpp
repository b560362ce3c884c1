// Times a stored layout run in its background preview tab: a listing over a 50,000-row data
// view with one bound parameter, filed in SYS_RELATORIO_ITEM, from the call of SetReportForm
// (what the filter screen's "Gerar" does) until the tab shows its first page, on a fresh
// embedded database made from schema/. Each run closes its tab. Prints the median and the
// slowest run beside the target.

#include "config/TSysCfgGlobals.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"
#include "platform/report/TRptLayout.h"
#include "platform/report/TRptPipeline.h"
#include "platform/report/TRptViewer.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"
#include "reports/TfRel_Visualizador.h"
#include "ui/vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kAlvoMs = 2000.0;
constexpr int kLayout = 1;

void CriarLinhas(TFbAttachment &pAnexo, int pLinhas)
{
    TFbTransaction ddl(pAnexo);
    ddl.Start();
    pAnexo.ExecuteImmediate(
        ddl, QStringLiteral("create table BENCH_LINHA (A integer, B varchar(40), C date)"));
    ddl.Commit();
    TFbTransaction transacao(pAnexo);
    transacao.Start();
    pAnexo.ExecuteImmediate(transacao,
        QStringLiteral("execute block as declare i integer = 1; begin "
                       "while (i <= %1) do begin "
                       "insert into BENCH_LINHA values (:i, 'Linha ' || :i, "
                       "dateadd(mod(:i, 365) day to date '2026-01-01')); "
                       "i = i + 1; end end")
            .arg(pLinhas));
    transacao.Commit();
}

// The listing's layout, as the designer stores it.
QByteArray Layout()
{
    TRptLayout layout;
    TRptPipeline *pipeline = layout.AddPipeline(QStringLiteral("ppDBPipeline"),
        { QStringLiteral("select A, B, C from BENCH_LINHA where A >= :DE order by A"),
            { { QStringLiteral("DE"), QStringLiteral("integer") } } });
    layout.Report().SetDataPipeline(pipeline);
    const char *campos[] = { "A", "B", "C" };
    for (int i = 0; i < 3; ++i) {
        auto *texto = layout.Report().Detail()->Add<TRptDBText>(
            QStringLiteral("ppDBText%1").arg(i), i * 60.0, 0, 55, 5);
        texto->Pipeline = pipeline;
        texto->FieldName = QString::fromLatin1(campos[i]);
    }
    return layout.Save();
}

TfRel_Visualizador *Janela()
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

// Milliseconds until the first page shows; the window is closed once it finished.
double Rodada()
{
    QElapsedTimer relogio;
    relogio.start();
    TRel_VisualizadorDinamicoBackground::SetReportForm(
        kLayout, { QStringLiteral("DE") }, { 1 }, QStringLiteral("Linhas"));
    QPointer<TfRel_Visualizador> janela = Janela();
    if (!janela || !Esperar([&] { return janela->ppViewer->PageCount() > 0; }, 60000))
        return -1;
    const double ms = double(relogio.nsecsElapsed()) / 1e6;
    Esperar([&] { return janela->FCanClose && !janela->ppViewer->Busy(); }, 600000);
    janela->close();
    Esperar([&] { return janela.isNull(); }, 10000);
    return ms;
}

} // namespace

// layout_runner_bench [rows] [runs]: 50,000 rows and 5 runs by default.
int main(int argc, char **argv)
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
    {
        std::unique_ptr<TFbAttachment> anexo = TBancoBench::CriarComEsquema(caminho);
        CriarLinhas(*anexo, linhas);
        anexo->Detach();
    }
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(caminho));
        return 1;
    }
    TSysCfgGlobals::INICIALIZAR();
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
        QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, LAYOUT) values (?, 'LINHAS', ?)"),
        { Variant(kLayout), Variant(Layout()) });

    TBancoBench::TMedida medida;
    for (int i = 0; i < rodadas; ++i) {
        const double ms = Rodada();
        if (ms < 0) {
            std::fprintf(stderr, "run %d: no first page\n", i + 1);
            return 1;
        }
        medida.Ms.push_back(ms);
    }
    std::printf("%d rows, %d runs: first page median %.1f ms   slowest %.1f ms   target %.0f ms   %s\n",
        linhas, rodadas, medida.Mediana(), medida.Maior(), kAlvoMs,
        medida.Maior() <= kAlvoMs ? "ok" : "MISSED");
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() <= kAlvoMs ? 0 : 2;
}
