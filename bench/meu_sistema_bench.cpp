// Times one refresh of the nine "Meu Sistema" cards on a fresh embedded database of 100,000
// requests, 50,000 on-site visits and 50,000 support tasks (with a thousand customers, their
// domains, hostings and follow-ups, versions and releases, and the user's tally): from the
// cards' Atualizar until every queued card holds its rows (target 1 s), and the longest step
// the main thread took meanwhile, measured by a 1 ms timer (target 16 ms). Prints the median
// and the slowest run.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "dashboards/home/TCartoesMeuSistema.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/TFbTransaction.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using TBancoBench::Executar;

constexpr double kAlvoEntregaMs = 1000;
constexpr double kAlvoPassoMs = 16;
constexpr int kClientes = 1000;

// One statement run pVezes times inside an execute block, with :k from 0.
void Repetir(TFbAttachment &pAnexo, int pVezes, const QString &pInsert)
{
    Executar(pAnexo,
        QStringLiteral("execute block as declare k integer = 0; begin while (k < %1) do begin %2; k = k + 1; "
                       "end end")
            .arg(pVezes)
            .arg(pInsert));
}

// Company 1; the user (1, an administrator) is employee 2 of department 1, synchronised with the
// time clock; employee 3 is another technician; customers 100 onwards, every seventh inactive.
void Semear(TFbAttachment &pAnexo, int pRequisicoes, int pVisitas, int pTarefas)
{
    for (const char *sql : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA) values (1, 'EMPRESA', "
             "'EMPRESA', 'S')",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FK_EMPRESA, CHK_SINCRONIZAR_REP) values "
             "(2, 'TECNICO MEDIDO', 'MEDIDO', 1, 'S')",
             "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FK_EMPRESA) values (3, 'OUTRO TECNICO', "
             "'OUTRO', 1)",
             "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (1, 2, 1)",
             "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'MEDIDO', 1, 0, 2)",
             "insert into SISTEMA (ID, DESCRICAO, TIPO) values (1, 'CALDRIX', 0)",
             "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO MEDIDO')",
         })
        Executar(pAnexo, QString::fromLatin1(sql));
    Repetir(pAnexo, kClientes,
        QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (100 + :k, 'CLIENTE ' || :k, "
            "'LOJA ' || :k, iif(mod(:k, 7) = 0, 2, 1))"));
    Repetir(pAnexo, 20,
        QStringLiteral("insert into VERSAO (ID, DESCRICAO, STATUS) values (:k + 1, '3.05.' || (:k + 1), 2)"));
    Repetir(pAnexo, 20,
        QStringLiteral("insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (:k + 1, :k + 1, 2, "
                       "dateadd(-(:k * 15) day to current_timestamp))"));
    Repetir(pAnexo, 200,
        QStringLiteral(
            "insert into VERSAO_PROGRAMA (ID, BUILD, TIPO, STATUS, DESCRICAO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
            "FK_VERSAO, FK_USUARIO, DATA_HORA) values (:k + 1, :k + 1, 1, 0, 'BUILD ' || :k, 1, 1, "
            "mod(:k, 20) + 1, 1, current_timestamp)"));
    Repetir(pAnexo, 20,
        QStringLiteral(
            "insert into VERSAO_LIBERACAO (ID, FK_USUARIO, FK_VERSAO, FK_CADASTRO_GRUPO, DATA_HORA) values "
            "(:k + 1, 1, :k + 1, 1, dateadd(-:k day to current_timestamp))"));
    Repetir(pAnexo, 20,
        QStringLiteral("insert into VERSAO_LIBERACAO_SISTEMA (ID, FK_VERSAO_LIBERACAO, FK_SISTEMA) values "
                       "(:k + 1, :k + 1, 1)"));
    // The user's 500 requests in every status; the others' spread over 199 programmers.
    Repetir(pAnexo, pRequisicoes,
        QStringLiteral(
            "insert into REQUISICAO (ID, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS, FK_CADASTRO) values "
            "(:k + 1, 1, mod(:k, 20) + 1, mod(:k, 200) + 1, mod(:k / 200, 8), 100 + mod(:k, %1))")
            .arg(kClientes));
    Repetir(pAnexo, pVisitas,
        QStringLiteral(
            "insert into SUPORTE_EXTERNO (ID, FK_CLIENTE, FK_CADASTRO_SUPORTE, DATA_HORA_INI, DATA_HORA_FIM, "
            "OBSERVACAO) values (:k + 1, 100 + mod(:k, %1), iif(mod(:k, 25) = 0, 2, 3), "
            "dateadd((mod(:k, 400) - 300) day to current_timestamp), "
            "dateadd((mod(:k, 400) - 300) day to current_timestamp), 'Visita ' || :k)")
            .arg(kClientes));
    Repetir(pAnexo, pTarefas,
        QStringLiteral(
            "insert into TAREFA_SUPORTE (ID, FK_EMPRESA, FK_RESPONSAVEL, STATUS, FK_DEPARTAMENTO, DATA_HORA, "
            "ASSUNTO, DESCRICAO) values (:k + 1, 100 + mod(:k, %1), iif(mod(:k, 30) = 0, 2, 3), mod(:k, 3), "
            "mod(:k, 4) + 1, dateadd(-mod(:k, 90) day to current_timestamp), 'TAREFA ' || :k, "
            "'Descrição da tarefa ' || :k)")
            .arg(kClientes));
    Repetir(pAnexo, kClientes,
        QStringLiteral("insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA) values (:k "
                       "+ 1, 100 + :k, "
                       "'loja' || :k || '.com.br', current_date + mod(:k * 37, 600) - 200)"));
    Repetir(pAnexo, kClientes,
        QStringLiteral(
            "insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, TOTAL_DISCO_USADO_MB, TOTAL_DISCO_MB) values "
            "(:k + 1, 100 + :k, mod(:k * 37, 1000), 1000)"));
    Repetir(pAnexo, kClientes,
        QStringLiteral("insert into ACOMPANHAMENTO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, ASSUNTO, STATUS, "
                       "PROXIMA_DATA) "
                       "values (:k + 1, 1, 100 + :k, 1, 'ACOMPANHAMENTO ' || :k, mod(:k, 3), current_date + "
                       "mod(:k, 30))"));
    Executar(pAnexo,
        QStringLiteral("insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI, DATA_FIM, STATUS) values "
                       "(1, 1, current_date - 29, current_date, 0)"));
    Executar(pAnexo,
        QStringLiteral(
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO) values (1, 1, 2)"));
    Repetir(pAnexo, 30,
        QStringLiteral(
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, "
            "HORA_BANCO_HORAS) values (:k + 1, 1, current_date - :k, timestamp '1899-12-30 08:30', 600000)"));
}

// The data object of every card that refreshes on the queue.
QList<TOtr_AtualizacaoItem *> Filas(const QList<TFrm_AtualizacaoItem *> &pCartoes)
{
    QList<TOtr_AtualizacaoItem *> filas;
    for (TFrm_AtualizacaoItem *cartao : pCartoes)
        filas += cartao->findChildren<TOtr_AtualizacaoItem *>();
    return filas;
}

struct TRodada {
    double EntregaMs = 0;
    double MaiorPassoMs = 0;
    int Linhas = 0;
};

TRodada Rodar(const QList<TFrm_AtualizacaoItem *> &pCartoes, const QList<TOtr_AtualizacaoItem *> &pFilas)
{
    TRodada rodada;
    int entregues = 0;
    for (TOtr_AtualizacaoItem *fila : pFilas)
        fila->FEventoAtualizaInterface = [&entregues] { ++entregues; };
    QElapsedTimer relogio, passo;
    QTimer tique;
    tique.setInterval(1);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        rodada.MaiorPassoMs = std::max(rodada.MaiorPassoMs, passo.nsecsElapsed() / 1e6);
        passo.restart();
    });
    relogio.start();
    for (TFrm_AtualizacaoItem *cartao : pCartoes) {
        passo.restart();
        cartao->Atualizar();
        rodada.MaiorPassoMs = std::max(rodada.MaiorPassoMs, passo.nsecsElapsed() / 1e6);
    }
    passo.restart();
    tique.start();
    while (entregues < pFilas.size())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    rodada.EntregaMs = relogio.nsecsElapsed() / 1e6;
    tique.stop();
    for (TOtr_AtualizacaoItem *fila : pFilas)
        rodada.Linhas += fila->DataSet()->RecordCount();
    return rodada;
}

} // namespace

// meu_sistema_bench [--runs N]: 100,000 requests, 50,000 visits and 50,000 tasks, 10 runs.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv, 10);
    TBancoBench::IniciarPrograma();
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("meusistema.fdb"));
    QElapsedTimer semeadura;
    semeadura.start();
    TBancoBench::CriarSemeado(caminho, [](TFbAttachment &pAnexo) { Semear(pAnexo, 100000, 50000, 50000); });
    std::printf("100,000 requests, 50,000 visits, 50,000 support tasks, made and seeded in %.1f s\n",
        semeadura.elapsed() / 1000.0);
    if (!TBancoBench::ConectarPadrao(caminho))
        return 1;
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = usuario.OldID = 1;
    usuario.Nome = QStringLiteral("MEDIDO");

    QWidget painel;
    QList<TFrm_AtualizacaoItem *> cartoes;
    for (const TCartaoMeuSistema &cartao : CartoesMeuSistema())
        cartoes << cartao.Criar(&painel);
    const QList<TOtr_AtualizacaoItem *> filas = Filas(cartoes);
    TBancoBench::TMedida entrega, passo;
    int linhas = 0;
    for (int r = 0; r < rodadas; ++r) {
        const TRodada rodada = Rodar(cartoes, filas);
        entrega.Ms.push_back(rodada.EntregaMs);
        passo.Ms.push_back(rodada.MaiorPassoMs);
        linhas = rodada.Linhas;
    }
    std::printf("%d cards, %lld on the queue, %d queued rows per refresh, %d runs\n", int(cartoes.size()),
        qint64(filas.size()), linhas, rodadas);
    TBancoBench::ImprimirLinha("all rows delivered", entrega, kAlvoEntregaMs);
    TBancoBench::ImprimirLinha("longest main-thread step", passo, kAlvoPassoMs);
    qDeleteAll(cartoes);
    return entrega.Maior() < kAlvoEntregaMs && passo.Maior() < kAlvoPassoMs ? 0 : 2;
}
