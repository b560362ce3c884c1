// A second program writing the search settings file, for the tests of its cross-process lock:
// EscritorPesquisaIni <root folder> <key prefix> <count> writes <count> keys of section
// "CONCORRENCIA", announcing "pronto" on standard output before the first one.

#include "access/TOtr_Consulta.h"
#include "core/TConstanteInitialization.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    if (argumentos.size() != 4)
        return 2;
    qputenv("CALDRIX_ROOT", argumentos[1].toUtf8());
    TConstanteInitialization::INICIALIZAR();
    const QString prefixo = argumentos[2];
    const int quantidade = argumentos[3].toInt();
    std::puts("pronto");
    std::fflush(stdout);
    for (int i = 0; i < quantidade; ++i)
        TOtr_Consulta::SetIniStr(
            QStringLiteral("CONCORRENCIA"), prefixo + QString::number(i), QString::number(i));
    return 0;
}
