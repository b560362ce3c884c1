// The party search's free text over many parties: a fresh embedded database from schema/,
// N parties (100,000 by default) with a billing address each, their search keys built by the
// database, then a two-word search timed until its first rows are there to be listed (the
// search reads on demand) and, for reference, until every row is read.
//   caldrix_bench_cadastro [parties] [runs] [database file]
// A database file given is kept, and a later run over the same file reuses its parties, so that
// the statement can be studied in isql-fb.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "customers/TCns_Cadastro.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace {

// Names drawn from a few word lists, so that each search word matches a share of the parties.
void Povoar(TFbAttachment &pBanco, int pPartes)
{
    TFbTransaction transacao(pBanco);
    transacao.Start();
    pBanco.ExecuteImmediate(transacao,
        QStringLiteral(
            "execute block as declare i integer = 1; declare n varchar(150); begin "
            "while (i <= %1) do begin "
            "n = decode(mod(i, 7), 0, 'MERCADO', 1, 'PADARIA', 2, 'FARMACIA', 3, 'AUTO PECAS', 4, 'LOJA', "
            "5, 'RESTAURANTE', 'COMERCIAL') || ' ' || decode(mod(i, 11), 0, 'BOA VISTA', 1, 'SAO JOSE', "
            "2, 'CENTRAL', 3, 'DO POVO', 4, 'NOVA ERA', 5, 'SANTA RITA', 6, 'PAULISTA', 7, 'DO VALE', "
            "8, 'ESTRELA', 9, 'AURORA', 'PRIMAVERA') || ' ' || i || ' LTDA'; "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, STATUS_SISTEMAS, "
            "CHK_CLIENTE, "
            "CHK_SISTEMAS) values (:i, :n, 'FANTASIA ' || :i, lpad(:i, 14, '0'), 1, 1 + mod(:i, 2), 'S', "
            "'S'); "
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, BAIRRO, CIDADE, UF, "
            "CEP) "
            "values (:i, :i, 0, 'RUA ' || decode(mod(:i, 5), 0, 'DAS FLORES', 1, 'XV DE NOVEMBRO', 2, "
            "'PAULISTA', "
            "3, 'SAO JOSE', 'DO COMERCIO'), 'CENTRO', decode(mod(:i, 3), 0, 'LAGES', 1, 'SAO PAULO', "
            "'CURITIBA'), "
            "'SP', lpad(:i, 8, '0')); i = i + 1; end end")
            .arg(pPartes));
    transacao.Commit();
}

double CpuMs()
{
    timespec agora {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return agora.tv_sec * 1e3 + agora.tv_nsec / 1e6;
}

// The rows out of order by their score, walking the result from its first row.
int ForaDeOrdem(TCns_Cadastro &pBusca)
{
    TDataSet &linhas = *pBusca.DtSet();
    int fora = 0;
    qint64 anterior = std::numeric_limits<qint64>::max();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const qint64 pontos = linhas.FieldByName(QStringLiteral("CONSULTA")).AsLargeInt();
        fora += pontos > anterior ? 1 : 0;
        anterior = pontos;
    }
    return fora;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int partes = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rodadas = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir pasta;
    qputenv("CALDRIX_ROOT", QFile::encodeName(pasta.path()));
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TAbsDataBase::INICIALIZAR();
    const QString caminho = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                     : QDir(pasta.path()).filePath(QStringLiteral("bench_cadastro.fdb"));
    if (!QFile::exists(caminho)) {
        std::unique_ptr<TFbAttachment> banco = TBancoBench::CriarComEsquema(caminho);
        const auto inicio = std::chrono::steady_clock::now();
        Povoar(*banco, partes);
        std::printf("%d parties with addresses written in %.1f s\n", partes,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        banco->Detach();
    }
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "no connection\n");
        return 1;
    }
    std::unique_ptr<TCns_Cadastro> busca(TBasePesquisa::Create<TCns_Cadastro>(nullptr));
    std::vector<double> primeiras; // until the rows a grid lists first are read
    std::vector<double> tempos; // until every row is read
    std::vector<double> cpu;
    std::vector<double> cpuPrimeiras;
    int linhas = 0;
    int fora = 0;
    for (int i = 0; i < rodadas; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        const double inicioCpu = CpuMs();
        busca->ChaveConsulta = { QStringLiteral("PADARIA"), QStringLiteral("AURORA") };
        busca->Abrir();
        primeiras.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
        cpuPrimeiras.push_back(CpuMs() - inicioCpu);
        linhas = busca->QuantidadeRegistros();
        cpu.push_back(CpuMs() - inicioCpu);
        tempos.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
        fora += ForaDeOrdem(*busca);
        busca->Fechar(true);
    }
    std::sort(primeiras.begin(), primeiras.end());
    std::sort(tempos.begin(), tempos.end());
    std::sort(cpu.begin(), cpu.end());
    std::sort(cpuPrimeiras.begin(), cpuPrimeiras.end());
    std::printf("two-word free-text search over %d parties, %d rows found:\n", partes, linhas);
    std::printf("  first rows listed: median %.0f ms, best %.0f ms, worst %.0f ms (target 400 ms)"
                " (cpu median %.0f ms, best %.0f ms)\n",
        primeiras[primeiras.size() / 2], primeiras.front(), primeiras.back(),
        cpuPrimeiras[cpuPrimeiras.size() / 2], cpuPrimeiras.front());
    std::printf("  every row read:    median %.0f ms, best %.0f ms, worst %.0f ms"
                " (cpu median %.0f ms, best %.0f ms)\n",
        tempos[tempos.size() / 2], tempos.front(), tempos.back(), cpu[cpu.size() / 2], cpu.front());
    if (fora > 0) {
        std::fprintf(stderr, "%d rows came before a row of a higher score\n", fora);
        return 2;
    }
    TBaseDadosPadrao::BD()->Desconectar(true);
    return 0;
}
