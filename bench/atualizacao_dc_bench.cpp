// atualizacao_dc_bench: the data centres' update requests screen over 1,000,000 requests of a
// fresh embedded database made from schema/: 1,000 data centres of 1,000 requests each, 2,000
// customers replicating under them (one customer under two centres). Timed: "Pesquisar" for one
// customer with the other filters empty, from the click until the grid holds all that
// customer's rows. Target: under 100 ms.
// atualizacao_dc_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbClient.h"
#include "development/admin/TfCns_AtualizacaoDC.h"
#include "widgets/TPNControles.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

constexpr int kCentrais = 1000;
constexpr int kPorCentral = 1000;
constexpr int kCliente = 7;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "update or insert into SYS_USUARIO (ID, NOME) values (1, 'ADMIN'); "
            "while (i <= 100) do begin "
            "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (:i, 'GRUPO ' || :i); i = i + 1; end "
            "i = 1; while (i <= %1) do begin "
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, FK_GRUPO) values (:i, 'CENTRAL ' || :i, "
            "'10.0.' || :i, 1 + mod(:i, 100)); i = i + 1; end "
            "i = 1; while (i <= 2000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL) values (:i, 'CLIENTE ' || :i); "
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (:i, :i, "
            "1 + mod(:i, %1)); i = i + 1; end "
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (3000, %2, "
            "500); "
            "end")
            .arg(kCentrais)
            .arg(kCliente));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= %1) do begin "
            "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, STATUS, "
            "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO, LOG_ATUALIZACAO) values (:i, 'AT-' || :i, "
            "1 + mod(:i, %2), 1, mod(:i, 4), dateadd(-:i minute to current_timestamp), mod(:i, 2), "
            "'Atualização ' || :i); i = i + 1; end end")
            .arg(kCentrais * kPorCentral)
            .arg(kCentrais));
}

double Pesquisa(TfCns_AtualizacaoDC &pTela, int pEsperadas, int &pLinhas)
{
    const auto linhas = [&pTela] {
        return pTela.Grd_Atualizacoes->model() ? pTela.Grd_Atualizacoes->model()->rowCount() : 0;
    };
    QElapsedTimer relogio;
    relogio.start();
    pTela.BtBtn_PesquisarClick();
    // The grid reads the rest as it is asked for rows: asked here for all of them.
    while (linhas() < pEsperadas && relogio.elapsed() < 5000) {
        if (pTela.Grd_Atualizacoes->model()->canFetchMore({}))
            pTela.Grd_Atualizacoes->model()->fetchMore({});
        QApplication::processEvents();
    }
    pLinhas = linhas();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-atualizacao-dc-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("atualizacao.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("1,000,000 update requests seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    // The customer's own centre and the second one it replicates under.
    const int esperadas = 2 * kPorCentral;
    TMedida pesquisa;
    int linhas = 0;
    {
        TfCns_AtualizacaoDC tela;
        tela.resize(1280, 800);
        tela.show();
        QApplication::processEvents();
        tela.Ed_Cliente->setText(QString::number(kCliente));
        for (int i = 0; i <= rodadas; ++i) {
            const double ms = Pesquisa(tela, esperadas, linhas);
            if (i > 0) // the first run reads the pages from disk
                pesquisa.Ms.push_back(ms);
        }
    }
    std::printf("the grid holds %d rows of the customer's two centres\n", linhas);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("one customer's requests of 1,000,000", pesquisa, 100);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return linhas == esperadas && pesquisa.Maior() < 100 ? 0 : 1;
}
