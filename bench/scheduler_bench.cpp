// scheduler_bench: the scheduler's day view over a month of 5,000 appointments out of 200,000 in a
// fresh embedded database made from schema/ (5,000 a month over 40 months, ten hours of each
// working day). Timed: the appointment controller's search of the month for its seven employees,
// as the agenda screens run it, bound to the scheduler by the agenda's storage mapping, the
// storage's events and the day view's layout of the month's days (target 200 ms), and one paint
// of the laid-out view into an image (target 16 ms).
// scheduler_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaScheduler.h"
#include "ui_vcl/scheduler/TScheduler.h"
#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

namespace {

constexpr int kPorMes = 5000;
constexpr int kMeses = 40;
const QDate kMes(2025, 9, 1); // month 20 of the seeding

void Semear(const QString &pCaminho)
{
    TBancoBench::Executar(pCaminho,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE T TIMESTAMP; BEGIN "
            "WHILE (I < %1) DO BEGIN J = MOD(I, %2); "
            "T = DATEADD(MOD(J, 28) DAY TO DATEADD(TRUNC(I / %2) MONTH TO TIMESTAMP '2024-01-01 08:00')); "
            "T = DATEADD(MOD(TRUNC(J / 28), 20) * 30 MINUTE TO T); "
            "INSERT INTO AGENDA (ID, STATE, START_AGE, FINISH, CAPTION, LOCATION, FK_FUNCIONARIO, "
            "LABELCOLOR, OPTIONS) VALUES (:I + 1, MOD(:I, 3), :T, DATEADD(45 MINUTE TO :T), "
            "'Visita ' || :I, 'Contato', MOD(:I, 7) + 1, 255 * MOD(:I, 5), 1); I = I + 1; END END")
            .arg(kPorMes * kMeses)
            .arg(kPorMes));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    TBancoBench::IniciarPrograma();
    const QString caminho = pasta.filePath(QStringLiteral("agenda.fdb"));
    TBancoBench::CriarComEsquema(caminho)->Detach();
    Semear(caminho);
    if (!TBancoBench::ConectarPadrao(caminho))
        return 1;
    const int rodadas = TBancoBench::Rodadas(argc, argv);

    TScheduler scheduler;
    scheduler.resize(1600, 900);
    scheduler.show();
    TOtr_Agenda agenda;
    TOtr_AgendaScheduler::MapearArmazenamento(
        *scheduler.Armazenamento(), agenda.DataSource(), agenda.DtSrcTecn());
    const QDate ultimo = kMes.addMonths(1).addDays(-1);
    agenda.SetDataIni(Rtl::FromQDate(kMes));
    agenda.SetDataFim(Rtl::FromQDate(ultimo));
    const QList<int> funcionarios { 1, 2, 3, 4, 5, 6, 7 };
    QList<QDate> dias;
    for (QDate dia = kMes; dia.month() == kMes.month(); dia = dia.addDays(1))
        dias << dia;
    scheduler.SelecionarDias(dias);
    scheduler.Visao()->RolarPara(QTime(8, 0));

    TBancoBench::TMedida leitura;
    TBancoBench::TMedida pintura;
    int eventos = 0;
    for (int i = 0; i < rodadas; ++i) {
        agenda.LimparPesquisa();
        QElapsedTimer relogio;
        relogio.start();
        agenda.Pesquisar(0, &funcionarios, false);
        eventos = int(scheduler.Armazenamento()->Eventos().size());
        scheduler.Visao()->Dispor();
        leitura.Ms.push_back(relogio.nsecsElapsed() / 1e6);
        // The view painted into an image: the paint itself, whether or not a window shows it.
        QImage imagem(scheduler.Visao()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        relogio.restart();
        scheduler.Visao()->viewport()->render(&imagem);
        pintura.Ms.push_back(relogio.nsecsElapsed() / 1e6);
    }
    agenda.FecharPesquisa();
    std::printf("%d appointments of the month, %d laid out\n", eventos,
        int(scheduler.Visao()->DisposicaoDia().Caixas.size()));
    std::printf("%-52s %9s %9s %9s\n", "", "median", "slowest", "target");
    TBancoBench::ImprimirLinha("month search, storage and day-view layout (ms)", leitura, 200);
    TBancoBench::ImprimirLinha("repaint of the laid-out day view (ms)", pintura, 16);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return 0;
}
