// scripts_bench: the scripts query screen over 100,000 version scripts of a fresh embedded
// database made from schema/: 50 versions, 10 systems, 40 authors, the three analysis statuses
// in turn and a text of about 1 KB each. Timed: "Pesquisar" on the screen with its filters empty,
// from the click until the grid holds the first rows and the chosen script's text shows.
// Target: under 200 ms.
// scripts_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbClient.h"
#include "development/versions/TfCns_Script.h"
#include "widgets/TPNControles.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 10) do begin "
            "insert into SISTEMA (ID, DESCRICAO) values (:i, 'SISTEMA ' || :i); i = i + 1; end "
            "i = 1; while (i <= 50) do begin "
            "insert into VERSAO (ID, DESCRICAO, STATUS) values (:i, '3.' || :i, 2); i = i + 1; end "
            "i = 1; while (i <= 40) do begin "
            "update or insert into SYS_USUARIO (ID, NOME) values (100 + :i, 'AUTOR ' || :i); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 100000) do begin "
            "insert into VERSAO_SCRIPT (ID, FK_VERSAO, FK_SISTEMA, FK_USUARIO, DATA_HORA, DESCRICAO, "
            "SCRIPT, STATUS, MOTIVO) values (:i, 1 + mod(:i, 50), 1 + mod(:i, 10), 101 + mod(:i, 40), "
            "dateadd(-:i minute to current_timestamp), 'SCRIPT ' || :i, "
            "lpad('', 1000, 'ALTER TABLE PRODUTO ADD CAMPO_' || :i || ' INTEGER; '), mod(:i, 3), "
            "iif(mod(:i, 3) = 2, 'Motivo da reprovação ' || :i, null)); "
            "i = i + 1; end end"));
}

double PrimeiraPagina(TfCns_Script &pTela, int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    pTela.BtBtn_PesquisarClick();
    const auto linhas
        = [&pTela] { return pTela.Grd_Scripts->model() ? pTela.Grd_Scripts->model()->rowCount() : 0; };
    // The grid shows its rows once the events of the opening have run.
    while (linhas() == 0 && relogio.elapsed() < 5000)
        QApplication::processEvents();
    QApplication::processEvents();
    pLinhas = linhas();
    const double ms = relogio.nsecsElapsed() / 1e6;
    if (pTela.Memo_Script->toPlainText().isEmpty())
        pLinhas = -1;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-scripts-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("scripts.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("100,000 scripts seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    TMedida pagina;
    int linhas = 0;
    {
        TfCns_Script tela;
        tela.resize(1280, 800);
        tela.show();
        QApplication::processEvents();
        for (int i = 0; i <= rodadas; ++i) {
            const double ms = PrimeiraPagina(tela, linhas);
            if (i > 0) // the first run reads the pages from disk
                pagina.Ms.push_back(ms);
        }
    }
    std::printf("the grid holds %d rows after the search\n", linhas);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("scripts query, empty filters, of 100,000", pagina, 200);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return linhas > 0 && pagina.Maior() < 200 ? 0 : 1;
}
