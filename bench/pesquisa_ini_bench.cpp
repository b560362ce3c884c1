// Times one key read and one key write of the search settings file "PESQUISA.INI" when it
// holds the memory of many lookups. Every call of TOtr_Consulta opens the file, parses it,
// reads or changes one key and (for a write) stores the file again under the lock file.
//
// caldrix_bench_pesquisa_ini [--runs N] [sections]: sections default to 5,000, runs to 200.

#include "access/TOtr_Consulta.h"
#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

struct TTempos {
    double Cpu = 0; // ms
    double Parede = 0; // ms
};

double Agora(clockid_t pRelogio)
{
    timespec ts {};
    clock_gettime(pRelogio, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

TTempos Medir(const std::function<void()> &pTrabalho)
{
    const double cpu = Agora(CLOCK_THREAD_CPUTIME_ID);
    const double parede = Agora(CLOCK_MONOTONIC);
    pTrabalho();
    return { Agora(CLOCK_THREAD_CPUTIME_ID) - cpu, Agora(CLOCK_MONOTONIC) - parede };
}

double Mediana(std::vector<double> pValores)
{
    std::sort(pValores.begin(), pValores.end());
    return pValores[pValores.size() / 2];
}

double Maximo(const std::vector<double> &pValores)
{
    return *std::max_element(pValores.begin(), pValores.end());
}

// Each lookup section as the dialogs leave it: the filter chosen, a text comparison and a value.
void Semear(int pSecoes)
{
    TIniFile ini(ArquivoPesquisaIni);
    ini.WriteString(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
    for (int i = 0; i < pSecoes; ++i) {
        const QString m = TOtr_Consulta::ChaveConsulta(
            QStringLiteral("select * from T%1").arg(i), QStringLiteral("Consulta"));
        const QString secao = QStringLiteral("PESQUISA_") + m;
        ini.WriteString(secao, TOtr_Consulta::ChaveIndiceFiltro(m), QString::number(i % 3));
        ini.WriteString(
            secao, TOtr_Consulta::ChaveTipoFiltro(QStringLiteral("Cad.NOME")), QString::number(i % 4));
        ini.WriteString(secao, QStringLiteral("Cad.NOME"), QStringLiteral("CLIENTE %1").arg(i));
    }
    ini.UpdateFile();
}

void Relatar(const char *pNome, const std::vector<TTempos> &pTempos)
{
    std::vector<double> cpu;
    std::vector<double> parede;
    for (const TTempos &t : pTempos) {
        cpu.push_back(t.Cpu);
        parede.push_back(t.Parede);
    }
    std::printf("%-28s cpu median %6.3f ms  max %6.3f ms   wall median %6.3f ms  max %6.3f ms\n", pNome,
        Mediana(cpu), Maximo(cpu), Mediana(parede), Maximo(parede));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumentos = app.arguments().mid(1);
    int execucoes = 200;
    if (argumentos.size() >= 2 && argumentos.first() == QLatin1String("--runs")) {
        execucoes = argumentos[1].toInt();
        argumentos = argumentos.mid(2);
    }
    const int secoes = argumentos.isEmpty() ? 5000 : argumentos.first().toInt();
    if (execucoes < 1 || secoes < 1) {
        std::fputs("usage: caldrix_bench_pesquisa_ini [--runs N] [sections]\n", stderr);
        return 2;
    }

    QTemporaryDir raiz;
    qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TOtr_Consulta::CriaPesquisaIni();
    Semear(secoes);
    std::printf("PESQUISA.INI: %d lookup sections, %lld bytes, %d runs\n", secoes,
        static_cast<long long>(QFile(ArquivoPesquisaIni).size()), execucoes);

    const QString m = TOtr_Consulta::ChaveConsulta(
        QStringLiteral("select * from T%1").arg(secoes - 1), QStringLiteral("Consulta"));
    const QString ultima = QStringLiteral("PESQUISA_") + m;
    std::vector<TTempos> leituras;
    std::vector<TTempos> escritas;
    for (int i = 0; i < execucoes; ++i) {
        leituras.push_back(Medir([&] {
            if (TOtr_Consulta::GetIniStr(ultima, TOtr_Consulta::ChaveIndiceFiltro(m), QStringLiteral("0"))
                    .isEmpty())
                std::abort();
        }));
        escritas.push_back(Medir([&] {
            TOtr_Consulta::SetIniStr(ultima, TOtr_Consulta::ChaveIndiceFiltro(m), QString::number(i % 3));
        }));
    }
    Relatar("read, last section", leituras);
    Relatar("write, last section", escritas);
    return 0;
}
