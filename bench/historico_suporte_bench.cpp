// historico_suporte_bench: the ticket query screen's search with every filter empty over
// 200,000 tickets of a fresh embedded database made from schema/ (one every 5 minutes over
// about two years, 5,000 customers, 50 technicians, two tags each). Timed: opening the query
// for a screen until its first page of 100 rows, with the joined names and tag names, is in
// memory. Target: under 200 ms.
// historico_suporte_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "support/history/TCns_SuporteNovo.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < 50) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
            "values (100 + :i, 'TECNICO ' || :i, 'TEC ' || :i, 'S', 1); i = i + 1; end "
            "i = 1; while (i <= 5000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1000 + :i, 'CLIENTE ' || :i, 1); "
            "i = i + 1; end "
            "insert into SUPORTE_TAG (ID, DESCRICAO) values (1, 'LENTIDAO'); "
            "insert into SUPORTE_TAG (ID, DESCRICAO) values (2, 'IMPRESSORA'); "
            "update or insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'ADMIN', 100); "
            "end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 200000) do begin "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, PROTOCOLO_CONSULTA, FK_EMPRESA, FK_TECNICO, "
            "FK_USUARIO_DIGITACAO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, CONTATO, ASSUNTO, "
            "PROBLEMA, TAG, DATA_INICIAL, DATA_FINAL) values (:i, lpad(:i, 10, '0'), 'WEB-' || :i, "
            "1001 + mod(:i, 5000), 100 + mod(:i, 50), 1, iif(:i <= 2600, mod(:i, 3), 3 + mod(:i, 2)), "
            "mod(:i, 5), mod(:i, 4), mod(:i, 5), 'CONTATO ' || :i, 'Assunto ' || :i, "
            "'O sistema apresentou uma falha ao emitir o documento ' || :i, "
            "(1 + mod(:i, 2)) || '|' || (2 - mod(:i, 2)) || '|', "
            "dateadd(-:i * 5 minute to current_timestamp), "
            "iif(:i > 2600, dateadd(-:i * 5 + 30 minute to current_timestamp), null)); "
            "i = i + 1; end end"));
}

double PrimeiraPagina(QWidget &pTela, int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    auto consulta = std::unique_ptr<TCns_SuporteNovo>(TBasePesquisa::Create<TCns_SuporteNovo>(&pTela));
    consulta->Abrir();
    pLinhas = consulta->DtSet()->RecordCount();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-historico-suporte-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("historico.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("200,000 tickets seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    QWidget tela;
    TMedida pagina;
    int linhas = 0;
    for (int i = 0; i <= rodadas; ++i) {
        const double ms = PrimeiraPagina(tela, linhas);
        if (i > 0) // the first run reads the pages from disk
            pagina.Ms.push_back(ms);
    }
    std::printf("the first page holds %d rows\n", linhas);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("ticket query, empty filters, first 100 of 200,000", pagina, 200);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return linhas == 100 && pagina.Maior() < 200 ? 0 : 1;
}
