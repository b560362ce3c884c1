// notificacao_bench: the history of received notifications ("Notificações Recebidas") over
// 1,000,000 ALERTA_LOG rows of a fresh embedded database made from schema/, 100,000 of them the
// logged-in user's on this machine and program, the rest spread over 99 other registrations (each
// with its 53 topics). Timed from the click on "Pesquisar" until the grid shows its first rows.
// Target: under 500 ms. Beside it, with no target, the query object's opening alone.
// notificacao_bench [--runs N]: N searches (default 5), the median and the slowest shown.

#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBasePesquisa.h"
#include "data/fb/TFbClient.h"
#include "widgets/TPNControles.h"
#include "services/TCns_NotificacaoRecebida.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TfCns_NotificacaoRecebida.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace {

using TBancoBench::TMedida;

constexpr int kRegistros = 100;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(
        pPath, QStringLiteral("update or insert into SYS_USUARIO (ID, NOME) values (1, 'ADMIN')"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare r integer = 1; declare t integer; begin "
            "while (r <= %1) do begin "
            "insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) "
            "values (:r, iif(:r = 1, '%2', 'OUTRA-' || :r), iif(:r = 1, 1, 1 + :r), 2001, 0); "
            "t = 0; while (t < 53) do begin insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, "
            "TIPO, SILENCIADO, STATUS) values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), :r, :t, 'N', 0); "
            "t = t + 1; end r = r + 1; end end")
            .arg(kRegistros)
            .arg(TOtr_GlobalAlert::Maquina()));
    // Every tenth row is the user's, so its rows are spread over the whole period.
    for (int lote = 0; lote < 10; ++lote)
        TBancoBench::Executar(pPath,
            QStringLiteral("execute block as declare i integer = %1; begin "
                           "while (i < %2) do begin "
                           "insert into ALERTA_LOG (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, "
                           "DATA_HORA) values (:i, iif(mod(:i, 10) = 0, 1, 2 + mod(:i, %3)), 29, "
                           "'Aviso ' || :i, 'Mensagem do aviso ' || :i, "
                           "'{\"tipo\":' || mod(:i, 3) || ',\"assunto\":\"Aviso\",\"mensagem\":\"M\"}', "
                           "dateadd(-:i minute to current_timestamp)); i = i + 1; end end")
                .arg(1 + lote * 100000)
                .arg(1 + (lote + 1) * 100000)
                .arg(kRegistros - 1));
    TBancoBench::Executar(pPath, QStringLiteral("set generator GEN_ALERTA_LOG to 1000000"));
}

bool Pesquisa(TfCns_NotificacaoRecebida &pTela, double &pMs)
{
    QElapsedTimer relogio;
    relogio.start();
    pTela.Btn_Pesquisar->click();
    const QDeadlineTimer limite(60000);
    const QAbstractItemModel *modelo = pTela.DBGrd_Consulta->model();
    while (modelo->rowCount() == 0 && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    pMs = relogio.nsecsElapsed() / 1e6;
    const bool mostrou = modelo->rowCount() > 0;
    pTela.Btn_LimparPesquisa->click();
    QCoreApplication::processEvents();
    return mostrou;
}

double AberturaDaConsulta()
{
    std::unique_ptr<TCns_NotificacaoRecebida> consulta(
        TBasePesquisa::Create<TCns_NotificacaoRecebida>(nullptr));
    QElapsedTimer relogio;
    relogio.start();
    consulta->Abrir();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-notificacao-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("notificacoes.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("1,000,000 log rows seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    TPN_Interface::INICIALIZAR();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    TMedida busca;
    TMedida consulta;
    bool todas = true;
    {
        TfCns_NotificacaoRecebida tela;
        tela.show();
        for (int i = 0; i < rodadas; ++i) {
            double ms = 0;
            todas = Pesquisa(tela, ms) && todas;
            busca.Ms.push_back(ms);
            consulta.Ms.push_back(AberturaDaConsulta());
        }
    }
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("search of 100,000 of 1,000,000 rows, to first rows", busca, 500);
    TBancoBench::ImprimirReferencia("the query object's opening alone", consulta);
    if (!todas)
        std::printf("a search showed no row within a minute\n");

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return todas ? 0 : 1;
}
