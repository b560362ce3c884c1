// Times the time clock's two data objects over a large tally on a fresh embedded database: the
// five-day tally and the hour-bank balance of one employee read on an open transaction, as the
// dashboard cards read them (the targets); then, for information, the same with the object made
// and freed around each load, and through the home panels' serial queue (connection opened and
// closed by the run, rows handed to the main thread). Prints the median and the slowest run.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "dashboards/home/TOtr_AtualizacaoPonto.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/TFbTransaction.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using TBancoBench::Executar;

constexpr double kAlvoMs = 20.0;
constexpr int kDiasPorApuracao = 30;

// pFuncionarios employees (CADASTRO ids 2 onwards) of company 1 with pDias tally days each, back
// from today, in tallies of 30 days (all but the newest closed), an hour-bank value on every day
// and four punches on each of the last five days.
void Semear(TFbAttachment &pAnexo, int pFuncionarios, int pDias)
{
    Executar(pAnexo,
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (1, 'EMPRESA', 'S')"));
    Executar(pAnexo,
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FK_EMPRESA) values (2, 'MEDIDO', 1)"));
    Executar(pAnexo,
        QStringLiteral(
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'PONTO', 0, 0, 2)"));
    const int apuracoes = (pDias + kDiasPorApuracao - 1) / kDiasPorApuracao;
    Executar(pAnexo,
        QStringLiteral(
            "execute block as declare k integer = 0; begin while (k < %1) do begin "
            "insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI, DATA_FIM, STATUS) values "
            "(:k + 1, 1, current_date - (:k + 1) * %2 + 1, current_date - :k * %2, iif(:k = 0, 0, 1)); "
            "k = k + 1; end end")
            .arg(apuracoes)
            .arg(kDiasPorApuracao));
    Executar(pAnexo,
        QStringLiteral(
            "execute block as declare f integer = 0; declare d integer; declare fk integer; declare dia "
            "integer = 0; "
            "declare b integer = 0; begin while (f < %1) do begin d = 0; "
            "while (d < %2) do begin "
            "if (mod(d, %3) = 0) then begin fk = f * %4 + d / %3 + 1; "
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO) values "
            "(:fk, :d / %3 + 1, :f + 2); end "
            "dia = dia + 1; "
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, "
            "HORA_BANCO_HORAS) values (:dia, :fk, current_date - :d, timestamp '1899-12-30 08:30', "
            "mod(:d, 7) * 600000 - 1800000); "
            "if (d < 5) then begin "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, HORA, STATUS) values (:b + 1, :f + 2, "
            "current_date - :d, "
            "time '08:00', 0); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, HORA, STATUS) values (:b + 2, :f + 2, "
            "current_date - :d, "
            "time '12:00', 0); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, HORA, STATUS) values (:b + 3, :f + 2, "
            "current_date - :d, "
            "time '13:00', 0); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, HORA, STATUS) values (:b + 4, :f + 2, "
            "current_date - :d, "
            "time '17:30', 0); "
            "update REPN_APURACAO_FUNCIONARIO_DIA set FK_REPN_BATIDA_1 = :b + 1, FK_REPN_BATIDA_2 = :b + 2, "
            "FK_REPN_BATIDA_3 = :b + 3, FK_REPN_BATIDA_4 = :b + 4 where ID = :dia; b = b + 4; end "
            "d = d + 1; end f = f + 1; end end")
            .arg(pFuncionarios)
            .arg(pDias)
            .arg(kDiasPorApuracao)
            .arg(apuracoes));
    for (const char *indice : { "IX_REPN_APURACAO_FUNC_FUNC", "IX_REPN_APURACAO_FUNC_DIA_DIA",
             "IX_REPN_BATIDA_FUNC", "IX_REPN_BANCO_HORAS_AJUSTE_CAD" })
        Executar(pAnexo, QStringLiteral("set statistics index ") + QString::fromLatin1(indice));
}

TBancoBench::TMedida Medir(int pRodadas, const std::function<void()> &pCarga)
{
    TBancoBench::TMedida medida;
    for (int i = 0; i < pRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        pCarga();
        medida.Ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    return medida;
}

bool Relatar(const char *pNome, const TBancoBench::TMedida &pMedida, double pAlvo)
{
    const bool ok = pAlvo <= 0 || pMedida.Mediana() < pAlvo;
    std::printf("%-40s median %8.2f ms   slowest %8.2f ms", pNome, pMedida.Mediana(), pMedida.Maior());
    if (pAlvo > 0)
        std::printf("   target %.0f ms   %s", pAlvo, ok ? "ok" : "OVER");
    std::printf("\n");
    return ok;
}

// The object's rows read again on one open transaction, as a card's computation reads them.
int CarregarComoCard(TOtr_AtualizacaoItem &pObjeto, TAbsTransaction &pTransacao)
{
    pTransacao.StartTransaction();
    pObjeto.CarregarNaTransacao(&pTransacao);
    pTransacao.Rollback();
    return pObjeto.DataSet()->RecordCount();
}

// Made, filled and freed, as each card computation does it.
template <class TObjeto> void CriarECarregar(TAbsTransaction &pTransacao)
{
    TObjeto objeto;
    objeto.FUsuario = 1;
    CarregarComoCard(objeto, pTransacao);
}

template <class TObjeto> int CarregarPelaFila()
{
    TObjeto objeto;
    objeto.FUsuario = 1;
    bool chegou = false;
    objeto.FEventoAtualizaInterface = [&chegou] { chegou = true; };
    objeto.Atualizar();
    while (!chegou)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return objeto.DataSet()->RecordCount();
}

} // namespace

// caldrix_bench_ponto [employees] [days] [runs]: 1,000 employees of 2,000 days each (2,000,000
// day rows) and 15 runs by default.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments().mid(1);
    const int funcionarios = argumentos.size() > 0 ? argumentos[0].toInt() : 1000;
    const int dias = argumentos.size() > 1 ? argumentos[1].toInt() : 2000;
    const int rodadas = argumentos.size() > 2 ? argumentos[2].toInt() : 15;
    QTemporaryDir pasta;
    qputenv("CALDRIX_ROOT", pasta.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("ponto.fdb"));
    {
        std::unique_ptr<TFbAttachment> anexo = TBancoBench::CriarComEsquema(caminho);
        QElapsedTimer semeadura;
        semeadura.start();
        Semear(*anexo, funcionarios, dias);
        std::printf("%d employees x %d days = %lld day rows, seeded in %.1f s\n", funcionarios, dias,
            qint64(funcionarios) * dias, double(semeadura.elapsed()) / 1000);
        anexo->Detach();
    }
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(caminho));
        return 1;
    }
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());

    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->AddReadOnly();
    int linhasApuracao = 0;
    int linhasSaldo = 0;
    bool ok = true;
    {
        TOtr_AtualizacaoApuracaoFuncionario apuracao;
        apuracao.FUsuario = 1;
        TOtr_AtualizacaoSaldoBancoHoras saldo;
        saldo.FUsuario = 1;
        ok &= Relatar("five-day tally of one employee",
            Medir(rodadas, [&] { linhasApuracao = CarregarComoCard(apuracao, *transacao); }), kAlvoMs);
        ok &= Relatar("hour-bank balance of one employee",
            Medir(rodadas, [&] { linhasSaldo = CarregarComoCard(saldo, *transacao); }), kAlvoMs);
    }
    Relatar("tally made, loaded and freed",
        Medir(rodadas, [&] { CriarECarregar<TOtr_AtualizacaoApuracaoFuncionario>(*transacao); }), 0);
    Relatar("balance made, loaded and freed",
        Medir(rodadas, [&] { CriarECarregar<TOtr_AtualizacaoSaldoBancoHoras>(*transacao); }), 0);
    Relatar("tally through the queue",
        Medir(rodadas, [] { CarregarPelaFila<TOtr_AtualizacaoApuracaoFuncionario>(); }), 0);
    Relatar("balance through the queue",
        Medir(rodadas, [] { CarregarPelaFila<TOtr_AtualizacaoSaldoBancoHoras>(); }), 0);
    transacao->Release();
    transacao.reset();
    TBaseDadosPadrao::BD()->Desconectar(true);
    const bool linhas = linhasApuracao == std::min(5, dias) && linhasSaldo == 1;
    if (!linhas)
        std::fprintf(stderr, "unexpected rows: tally %d, balance %d\n", linhasApuracao, linhasSaldo);
    return ok && linhas ? 0 : 2;
}
