// lookup_adapter_bench: the touch list lookup's adapter reading a whole result into its table
// of texts, on a fresh embedded database made from schema/ with 10,000 payment terms shown in
// six columns (numbers and texts). Timed: from the columns being set on an open query until
// the list knows its row count (every row read, the dataset's position put back).
// lookup_adapter_bench [--runs N]: N times (default 5), the median and the slowest shown.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"
#include "lookup/TCnsGenericaFMXAdapter.h"
#include "lookup/TCns_ConsultaGenerica.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

using TBancoBench::Parametros;
using TBancoBench::TMedida;

constexpr int kLinhas = 10000;
constexpr double kAlvoMs = 100;

void Semear(const QString &pPath)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(Parametros(pPath));
    TFbTransaction transacao(*anexo);
    transacao.Start();
    anexo->ExecuteImmediate(transacao,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values "
            "(:i, 'PRAZO DE ' || :i || ' DIAS', mod(:i, 2), mod(:i, 3), mod(:i, 2)); i = i + 1; end end")
            .arg(kLinhas));
    transacao.Commit();
    anexo->Detach();
}

} // namespace

int main(int argc, char **argv)
{
    int rodadas = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-adapter-bench-XXXXXX"));
    QDir(pasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pasta.path()));
    qputenv("CALDRIX_ROOT", QFile::encodeName(pasta.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("adapter.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    Semear(path);
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TBaseDadosPadrao::BD()->Conectar(
        0, QString(), path, QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("N"));

    QObject dono;
    auto *consulta = TBasePesquisaCursor::Create<TCns_ConsultaGenerica>(&dono);
    consulta->SetBancoDados(TBaseDadosPadrao::BD());
    consulta->ConsultaTransaction()->StartTransaction();
    consulta->SetSQL(QStringLiteral("select ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO, "
                                    "cast(ID * 1.5 as numeric(15, 2)) VALOR from FATURA_PRAZO order by ID"));
    consulta->Abrir();
    const TArrayOfConsultaColuna colunas { { QStringLiteral("Código"), QStringLiteral("ID"), 60 },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 240 },
        { QStringLiteral("Status"), QStringLiteral("STATUS"), 60 },
        { QStringLiteral("Conta"), QStringLiteral("TIPO_CONTA"), 60 },
        { QStringLiteral("Tipo"), QStringLiteral("TIPO"), 60 },
        { QStringLiteral("Valor"), QStringLiteral("VALOR"), 90 } };
    TCnsGenericaFMXAdapter adapter(consulta);
    TMedida leitura;
    int linhas = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        adapter.SetColunas(colunas);
        linhas = adapter.GetCount();
        leitura.Ms.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::printf("the adapter read %d rows of %d columns\n", linhas, int(colunas.size()));
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    std::printf("%-52s %9.1f %9.1f %9.0f   %s\n", "adapter reads 10,000 rows of six columns",
        leitura.Mediana(), leitura.Maior(), kAlvoMs,
        leitura.Maior() < kAlvoMs ? "ok" : "SLOWER THAN THE TARGET");
    delete consulta;
    TBaseDadosPadrao::BD()->Desconectar(true);
    return 0;
}
