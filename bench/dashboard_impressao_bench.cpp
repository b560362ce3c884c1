// Times the dashboard print up to its page: the "Testes" page of the demonstration tester, its
// 13 cards loaded, grabbed at its full height into a JPEG file, and that picture laid out as the
// one long page of the dashboard report (both passes of the report into a page cache). Prints
// the median and the slowest run beside the target.

#include "core/TDadosGerais.h"
#include "dashboards/TDMRel_Dashboard.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "reportengine/TRptDevices.h"
#include "reportengine/TRptReport.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr double kAlvoMs = 1000.0;

bool Esperar(const std::function<bool()> &pCondicao)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!pCondicao()) {
        if (relogio.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

// dashboard_impressao_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    TBancoBench::IniciarPrograma();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("impressao.fdb"));
    {
        std::unique_ptr<TFbAttachment> anexo = TBancoBench::CriarComEsquema(caminho);
        TDbSchema::ApplyFolder(
            *anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(QStringLiteral("demo")));
        anexo->Detach();
    }
    if (!TBancoBench::ConectarPadrao(caminho))
        return 1;
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = usuario.OldID = TBaseDadosPadrao::BD()
                                     ->GetLookup(Variant(QStringLiteral("TESTADOR")), QStringLiteral("NOME"),
                                         QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"))
                                     .AsInteger();

    TfOtr_DashboardFMX tela;
    tela.resize(1600, 900);
    tela.show();
    tela.AbrirTeste();
    const QString versao = TBaseDadosPadrao::BD()
                               ->GetLookup(Variant(1), QStringLiteral("1"), QStringLiteral("VERSAO"),
                                   QStringLiteral("max(ID)"))
                               .AsString();
    tela.Reload(TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, versao, 0, false);
    TOtr_DashboardItemControllerFMX *carregador = tela.DashController();
    if (!Esperar([&] { return carregador->ThreadsAtivas() == 0 && carregador->FullLoaded(); })) {
        std::fprintf(stderr, "the Testes page did not load\n");
        return 1;
    }

    TBancoBench::TMedida medida;
    QSize foto;
    for (int i = 0; i < rodadas; ++i) {
        const QString arquivo = pasta.filePath(QStringLiteral("print_%1.jpg").arg(i));
        QElapsedTimer relogio;
        relogio.start();
        foto = TfOtr_DashboardFMX::FotografarPagina(tela.Scrl_Teste, arquivo);
        TDMRel_Dashboard relatorio;
        relatorio.PrepararDashboard(
            QStringLiteral("Dashboard Testes"), QString(), arquivo, foto.width(), foto.height());
        TRptPageCache paginas;
        relatorio.ppDashboard->Print(paginas);
        medida.Ms.push_back(relogio.nsecsElapsed() / 1e6);
        QFile::remove(arquivo);
    }
    std::printf("Testes page %dx%d px, %d runs\n", foto.width(), foto.height(), rodadas);
    TBancoBench::ImprimirLinha("Testes page grabbed and laid out as its print page", medida, kAlvoMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() < kAlvoMs ? 0 : 2;
}
