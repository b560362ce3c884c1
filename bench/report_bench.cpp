// Report engine benchmark: 50,000 rows of 8 columns, a group every 50 rows with totals, zebra and
// "Página n de m" (about 1,000 A4 pages), timed end to end into PDF, against a plain QPainter loop
// drawing the detail rows' texts and stripes into QPdfWriter (the engine draws the page headers,
// group bands and totals besides), into the viewer (first page), and measured in memory.
//
//   caldrix_report_bench             all figures (re-runs itself for the peak-memory figures)
//   caldrix_report_bench pdf <rows>  one PDF export; prints the process's peak RSS in MB

#include "core/Rtl_DateTime.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptBuilder.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TDados {
    explicit TDados(int pRows)
        : Pipeline(nullptr)
    {
        Tabela.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        Tabela.FieldDefs().Add(QStringLiteral("GRUPO"), ftInteger);
        Tabela.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        Tabela.FieldDefs().Add(QStringLiteral("DATA"), ftDate);
        Tabela.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
        Tabela.FieldDefs().Add(QStringLiteral("PRECO"), ftFloat);
        Tabela.FieldDefs().Add(QStringLiteral("TOTAL"), ftFloat);
        Tabela.FieldDefs().Add(QStringLiteral("OBS"), ftString, 40);
        Tabela.CreateDataSet();
        Tabela.DisableControls();
        const TDateTime inicio = Rtl::EncodeDate(2026, 1, 1);
        for (int i = 0; i < pRows; ++i) {
            Tabela.Append();
            Tabela.Fields(0)->SetAsInteger(i + 1);
            Tabela.Fields(1)->SetAsInteger(i / 50 + 1);
            Tabela.Fields(2)->SetAsString(QStringLiteral("Cliente número %1").arg(i % 977));
            Tabela.Fields(3)->SetAsDateTime(inicio + i % 365);
            Tabela.Fields(4)->SetAsInteger(i % 17 + 1);
            Tabela.Fields(5)->SetAsFloat((i % 101) * 1.25);
            Tabela.Fields(6)->SetAsFloat((i % 17 + 1) * (i % 101) * 1.25);
            Tabela.Fields(7)->SetAsString(QStringLiteral("observação %1").arg(i % 13));
            Tabela.Post();
        }
        Tabela.EnableControls();
        Pipeline.SetDataSet(&Tabela);
    }
    TAbsMemDataSet Tabela;
    TRptPipeline Pipeline;
};

const std::vector<TRptColumn> Colunas = {
    { QStringLiteral("Código"), QStringLiteral("ID"), 15, Qt::AlignRight, QString() },
    { QStringLiteral("Grupo"), QStringLiteral("GRUPO"), 15, Qt::AlignRight, QString() },
    { QStringLiteral("Cliente"), QStringLiteral("NOME"), 45, Qt::AlignLeft, QString() },
    { QStringLiteral("Data"), QStringLiteral("DATA"), 22, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy") },
    { QStringLiteral("Qtde"), QStringLiteral("QTDE"), 12, Qt::AlignRight, QString() },
    { QStringLiteral("Preço"), QStringLiteral("PRECO"), 22, Qt::AlignRight, QStringLiteral(",0.00") },
    { QStringLiteral("Total"), QStringLiteral("TOTAL"), 25, Qt::AlignRight, QStringLiteral(",0.00") },
    { QStringLiteral("Observação"), QStringLiteral("OBS"), 34, Qt::AlignLeft, QString() },
};

void Montar(TRptReport &pReport, TRptPipeline &pPipeline)
{
    TRptBuilder builder(pReport);
    pReport.SetDataPipeline(&pPipeline);
    pReport.PageHeader()->HeightMm = 12;
    builder.SystemVariable(pReport.PageHeader(), QStringLiteral("ppSystemVariable_Pagina"),
        TRptSystemVariableKind::PageSetDesc, QRectF(150, 0, 40, 5));
    TRptGroup *grupo = pReport.AddGroup(QStringLiteral("ppGroup_Grupo"));
    grupo->BreakField = QStringLiteral("GRUPO");
    grupo->Header()->HeightMm = 5;
    grupo->Footer()->HeightMm = 5;
    builder.DBText(grupo->Header(), QStringLiteral("ppDBText_Grupo"), &pPipeline, QStringLiteral("GRUPO"),
        QRectF(0, 0, 40, 5));
    builder.DBCalc(grupo->Footer(), QStringLiteral("ppDBCalc_Qtde"), &pPipeline, QStringLiteral("QTDE"),
        TRptCalcFunction::Sum, QRectF(99, 0, 12, 5), grupo);
    builder
        .DBCalc(grupo->Footer(), QStringLiteral("ppDBCalc_Total"), &pPipeline, QStringLiteral("TOTAL"),
            TRptCalcFunction::Sum, QRectF(133, 0, 25, 5), grupo)
        ->DisplayFormat
        = QStringLiteral(",0.00");
    pReport.Detail()->HeightMm = 5;
    pReport.Detail()->AlternateColor1 = Qt::white;
    pReport.Detail()->AlternateColor2 = QColor::fromRgb(0xE4E4E4);
    builder.Columns(pReport.PageHeader(), pReport.Detail(), &pPipeline, Colunas, 6, 5);
    pReport.Summary()->HeightMm = 6;
    builder
        .DBCalc(pReport.Summary(), QStringLiteral("ppDBCalc_Geral"), &pPipeline, QStringLiteral("TOTAL"),
            TRptCalcFunction::Sum, QRectF(133, 0, 25, 5))
        ->DisplayFormat
        = QStringLiteral(",0.00");
}

// The detail rows at the same places, drawn by hand: the floor the engine is compared with.
void PlainLoop(TDados &pDados, const QString &pArquivo, int pPaginas)
{
    QPdfWriter writer(pArquivo);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    TRptFont fonte;
    painter.setFont(fonte.ToQFont());
    const double mm = 1200 / 25.4;
    const int linhasPorPagina = (pDados.Tabela.RecordCount() + pPaginas - 1) / pPaginas;
    TDataSet &tabela = pDados.Tabela;
    tabela.First();
    for (int linha = 0; !tabela.Eof(); ++linha, tabela.Next()) {
        const int naPagina = linha % linhasPorPagina;
        if (linha > 0 && naPagina == 0)
            writer.newPage();
        const double y = (22 + naPagina * 5) * mm;
        if (naPagina % 2 == 1)
            painter.fillRect(QRectF(10 * mm, y, 190 * mm, 5 * mm), QColor::fromRgb(0xE4E4E4));
        double x = 10;
        for (int c = 0; c < 8; ++c) {
            painter.drawText(QRectF(x * mm, y, Colunas[c].WidthMm * mm, 5 * mm),
                int(Colunas[c].Alignment | Qt::AlignVCenter), tabela.Fields(c)->DisplayText());
            x += Colunas[c].WidthMm;
        }
    }
    painter.end();
}

// The high-water mark of this process's resident memory (VmHWM starts afresh at exec, unlike
// getrusage's ru_maxrss, which a child inherits from its parent).
long PeakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// What this process has used of the processor: on a shared machine it moves less than the clock.
double CpuSeconds()
{
    timespec agora {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return agora.tv_sec + agora.tv_nsec / 1e9;
}

struct TTempo {
    double Parede;
    double Cpu;
};

template <typename F> TTempo Cronometrar(F pTrabalho)
{
    QElapsedTimer relogio;
    relogio.start();
    const double cpu = CpuSeconds();
    pTrabalho();
    return { relogio.elapsed() / 1000.0, CpuSeconds() - cpu };
}

// Each measure's fastest: what else runs on a shared machine only ever adds to a time.
TTempo Melhor(const std::vector<TTempo> &pTempos)
{
    TTempo melhor = pTempos.front();
    for (const TTempo &tempo : pTempos) {
        melhor.Parede = std::min(melhor.Parede, tempo.Parede);
        melhor.Cpu = std::min(melhor.Cpu, tempo.Cpu);
    }
    return melhor;
}

double HeapMb()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// One export of pLinhas rows, "pdf" or "xlsx", alone in its process: its peak memory on the
// standard output, the export's own time on the standard error, and a run to profile.
int UmaExportacao(const QByteArray &pFormato, int pLinhas)
{
    TDados dados(pLinhas);
    TRptReport report;
    Montar(report, dados.Pipeline);
    QTemporaryDir pasta;
    QElapsedTimer relogio;
    relogio.start();
    const double cpuAntes = CpuSeconds();
    if (pFormato == "xlsx") {
        TRptXlsDataDevice planilha(pasta.filePath(QStringLiteral("r.xlsx")));
        report.Print(planilha);
    } else {
        TRptPdfDevice pdf(pasta.filePath(QStringLiteral("r.pdf")));
        report.Print(pdf);
    }
    std::fprintf(stderr, "%s export of %d rows: %.2f s, CPU %.2f s\n", pFormato.constData(), pLinhas,
        relogio.elapsed() / 1000.0, CpuSeconds() - cpuAntes);
    std::printf("%ld\n", PeakRssMb());
    return 0;
}

// What a person sees: the first page on view, a draft of it or the generated one, in
// microseconds from the start of pRelogio. Kept apart from "not shown yet", since a draft can
// come within the first millisecond.
QMetaObject::Connection NaPrimeiraPagina(
    TRptViewer &pViewer, const QElapsedTimer &pRelogio, std::optional<qint64> &pMicrossegundos)
{
    return QObject::connect(&pViewer, &TRptViewer::PageChanged, [&pRelogio, &pMicrossegundos](int) {
        if (!pMicrossegundos)
            pMicrossegundos = pRelogio.nsecsElapsed() / 1000;
    });
}

// Microseconds from SetReport until the first page of a pLinhas-row listing is on view.
std::optional<qint64> PrimeiraPagina(int pLinhas)
{
    TDados dados(pLinhas);
    TRptReport report;
    Montar(report, dados.Pipeline);
    TRptViewer viewer;
    viewer.resize(900, 1000);
    QElapsedTimer relogio;
    std::optional<qint64> microssegundos;
    NaPrimeiraPagina(viewer, relogio, microssegundos);
    relogio.start();
    viewer.SetReport(&report);
    return microssegundos;
}

// Milliseconds to the microsecond, or "not shown".
std::string EmMilissegundos(std::optional<qint64> pMicrossegundos)
{
    if (!pMicrossegundos)
        return "not shown";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.3f ms", double(*pMicrossegundos) / 1000);
    return texto;
}

long PicoDeOutraExecucao(const QString &pPrograma, int pLinhas)
{
    QProcess processo;
    processo.start(pPrograma, { QStringLiteral("pdf"), QString::number(pLinhas) });
    processo.waitForFinished(-1);
    return processo.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && (QByteArray(argv[1]) == "pdf" || QByteArray(argv[1]) == "xlsx"))
        return UmaExportacao(argv[1], QByteArray(argv[2]).toInt());

    constexpr int Linhas = 50000;
    TDados dados(Linhas);
    QTemporaryDir pasta;

    TRptReport report;
    Montar(report, dados.Pipeline);
    // The engine and the loop take turns five times: on a shared machine a single pair can fall
    // on a slow few seconds of one of them.
    constexpr int Vezes = 5;
    std::vector<TTempo> pdfs;
    std::vector<TTempo> lacos;
    for (int vez = 0; vez < Vezes; ++vez) {
        pdfs.push_back(Cronometrar([&] {
            TRptPdfDevice pdf(pasta.filePath(QStringLiteral("relatorio.pdf")));
            report.Print(pdf);
        }));
        lacos.push_back(Cronometrar(
            [&] { PlainLoop(dados, pasta.filePath(QStringLiteral("laco.pdf")), report.PageCount()); }));
    }
    const TTempo pdf = Melhor(pdfs);
    const TTempo laco = Melhor(lacos);
    const int paginas = report.PageCount();
    QElapsedTimer relogio;
    relogio.start();
    TRptXlsDataDevice planilha(pasta.filePath(QStringLiteral("dados.xlsx")));
    report.Print(planilha);
    const double tempoXlsx = relogio.elapsed() / 1000.0;

    TRptViewer viewer;
    viewer.resize(900, 1000);
    const std::optional<qint64> primeiraPaginaPequeno = PrimeiraPagina(1000);
    std::optional<qint64> primeiraPagina;
    relogio.restart();
    const QMetaObject::Connection aVista = NaPrimeiraPagina(viewer, relogio, primeiraPagina);
    const double antes = HeapMb();
    viewer.SetReport(&report);
    const double cache = HeapMb() - antes;
    QObject::disconnect(aVista);

    const QString programa = QCoreApplication::applicationFilePath();
    const long pico = PicoDeOutraExecucao(programa, Linhas);
    const long picoDobro = PicoDeOutraExecucao(programa, 2 * Linhas);

    std::printf("rows %d, pages %d\n", Linhas, paginas);
    std::printf(
        "PDF end to end          %6.2f s   CPU %.2f s (best of 5; target < 6 s)\n", pdf.Parede, pdf.Cpu);
    std::printf("plain QPainter loop     %6.2f s   CPU %.2f s (best of 5)   engine/loop %.2fx, CPU %.2fx "
                "(target <= 1.2x)\n",
        laco.Parede, laco.Cpu, pdf.Parede / laco.Parede, pdf.Cpu / laco.Cpu);
    std::printf("  each pair             ");
    for (int vez = 0; vez < Vezes; ++vez)
        std::printf("%s%.2f/%.2f s", vez ? ", " : "", pdfs[vez].Parede, lacos[vez].Parede);
    std::printf("\n");
    std::printf("XLSX data export        %6.2f s   (target <= 1.6 s)\n", tempoXlsx);
    std::printf("first page in viewer    %s   (target <= 300 ms; 1,000 rows: %s)\n",
        EmMilissegundos(primeiraPagina).c_str(), EmMilissegundos(primeiraPaginaPequeno).c_str());
    std::printf(
        "preview cache           %6.1f MB  for %d pages (target < 150 MB)\n", cache, viewer.PageCount());
    std::printf("PDF export peak RSS     %6ld MB  (target < 250 MB)\n", pico);
    std::printf(
        "PDF export, 2x pages    %6ld MB  %.2fx (target <= 1.2x)\n", picoDobro, double(picoDobro) / pico);
    return 0;
}
