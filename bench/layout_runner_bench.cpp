// Times a stored layout run in its background preview tab: a listing over a 50,000-row data
// view with one bound parameter, filed in SYS_RELATORIO_ITEM, from the call of SetReportForm
// (what the filter screen's "Gerar" does) until the tab shows its first page, on a fresh
// embedded database made from schema/. Each run closes its tab. Prints the median and the
// slowest run beside the target.

#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptLayout.h"
#include "reportengine/TRptPipeline.h"
#include "reports/TRel_VisualizadorDinamicoBackground.h"

#include "TPreviaBench.h"

namespace {

constexpr double kAlvoMs = 2000.0;
constexpr int kLayout = 1;

// The listing's layout, as the designer stores it.
QByteArray Layout()
{
    TRptLayout layout;
    TRptPipeline *pipeline = layout.AddPipeline(QStringLiteral("ppDBPipeline"),
        { QStringLiteral("select A, B, C from BENCH_LINHA where A >= :DE order by A"),
            { { QStringLiteral("DE"), QStringLiteral("integer") } } });
    layout.Report().SetDataPipeline(pipeline);
    TPreviaBench::CamposDaLinha(layout.Report(), pipeline);
    return layout.Save();
}

} // namespace

// layout_runner_bench [rows] [runs]: 50,000 rows and 5 runs by default.
int main(int argc, char **argv)
{
    const auto gerar = [] {
        TRel_VisualizadorDinamicoBackground::SetReportForm(
            kLayout, { QStringLiteral("DE") }, { 1 }, QStringLiteral("Linhas"));
    };
    const auto arquivar = [] {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, LAYOUT) values (?, 'LINHAS', ?)"),
            { Variant(kLayout), Variant(Layout()) });
    };
    return TPreviaBench::Listagem(argc, argv, kAlvoMs, gerar, arquivar);
}
