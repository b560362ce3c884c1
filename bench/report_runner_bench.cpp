// Times the fixed-report runner in background mode: a listing over a 50,000-row query, from the
// call of SetReportForm until the preview window shows its first page, on a fresh embedded
// database made from schema/. Each run builds its data module anew and closes its window.
// Prints the median and the slowest run beside the target.

#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"
#include "reports/TRel_Visualisador.h"

#include "TPreviaBench.h"

namespace {

constexpr double kAlvoMs = 2000.0;

// A report module as the report screens make one: its query set, not opened.
class TDMRel_Bench : public QObject {
public:
    TDMRel_Bench()
    {
        auto *transacao = new TAbsTransactionReadOnly(this);
        transacao->SetAbsDataBase(TBaseDadosPadrao::BD());
        auto *query = new TAbsQuery(this);
        query->SetAbsTransaction(transacao);
        query->SQL().SetText(QStringLiteral("select A, B, C from BENCH_LINHA order by A"));
        auto *pipeline = new TRptPipeline(this, QStringLiteral("ppDBPipeline"));
        pipeline->SetDataSet(query);
        Report = new TRptReport(this, QStringLiteral("ppReport"));
        Report->SetDataPipeline(pipeline);
        TPreviaBench::CamposDaLinha(*Report, pipeline);
    }
    TRptReport *Report;
};

} // namespace

// report_runner_bench [rows] [runs]: 50,000 rows and 5 runs by default.
int main(int argc, char **argv)
{
    const auto gerar = [] {
        auto *modulo = new TDMRel_Bench;
        TRel_Visualisador::SetReportForm(*modulo->Report, modulo, QStringLiteral("Linhas"));
    };
    return TPreviaBench::Listagem(argc, argv, kAlvoMs, gerar);
}
