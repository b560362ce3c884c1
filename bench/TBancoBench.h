#pragma once
// What the benchmarks share: a fresh embedded database made from schema/, a statement run on it,
// and a measure kept as its runs, read as the median and the slowest.

#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace TBancoBench {

inline TFbConnectParams Parametros(const QString &pPath)
{
    TFbConnectParams parametros;
    parametros.Path = pPath;
    parametros.User = QStringLiteral("SYSDBA");
    return parametros;
}

// The caller seeds it and detaches.
inline std::unique_ptr<TFbAttachment> CriarComEsquema(const QString &pPath)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::CreateDatabase(Parametros(pPath));
    TDbSchema::ApplyFolder(*anexo, QStringLiteral(CALDRIX_SCHEMA_DIR));
    return anexo;
}

// A fresh database at pPath made from schema/, seeded by pSemear and detached before the program
// connects to it.
template <class TSemear> void CriarSemeado(const QString &pPath, TSemear pSemear)
{
    std::unique_ptr<TFbAttachment> anexo = CriarComEsquema(pPath);
    pSemear(*anexo);
    anexo->Detach();
}

// The seconds pSemear(pPath) takes to fill pPath, a fresh database made from schema/ first.
template <class TSemear> double SemearMedindo(const QString &pPath, TSemear pSemear)
{
    CriarComEsquema(pPath)->Detach();
    QElapsedTimer relogio;
    relogio.start();
    pSemear(pPath);
    return relogio.elapsed() / 1000.0;
}

// One statement in a transaction of its own, committed.
inline void Executar(TFbAttachment &pAnexo, const QString &pSql)
{
    TFbTransaction transacao(pAnexo);
    transacao.Start();
    pAnexo.ExecuteImmediate(transacao, pSql);
    transacao.Commit();
}

// Runs pSQL (a seeding block) on pPath in a transaction of its own.
inline void Executar(const QString &pPath, const QString &pSQL)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(Parametros(pPath));
    Executar(*anexo, pSQL);
    anexo->Detach();
}

// "--runs N" of the command line (at least 1); pPadrao without it.
inline int Rodadas(int argc, char **argv, int pPadrao = 5)
{
    int rodadas = pPadrao;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::max(1, std::atoi(argv[i + 1]));
    return rodadas;
}

// The embedded engine's lock and temporary files and the install root in pPasta, and the
// offscreen platform unless another is asked for; before the application object is made.
inline void Ambiente(const QTemporaryDir &pPasta)
{
    QDir(pPasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pPasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pPasta.path()));
    qputenv("CALDRIX_ROOT", QFile::encodeName(pPasta.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The program-wide set-up every screen and report needs, with the Brazilian formats.
inline void IniciarPrograma()
{
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Sistema::SetFormatSettingPtBR();
}

// pPath as the default connection, with the configuration's defaults and nothing read from it;
// false when it cannot be opened.
inline bool Conectar(const QString &pPath)
{
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), pPath, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(pPath));
        return false;
    }
    TSysCfgGlobals::INICIALIZAR();
    return true;
}

// pPath as the default connection, with the configuration loaded as after login; false when
// it cannot be opened.
inline bool ConectarPadrao(const QString &pPath)
{
    if (!Conectar(pPath))
        return false;
    GSysCfgLoader().Load(GSysCfg());
    return true;
}

struct TMedida {
    std::vector<double> Ms;
    double Mediana() const
    {
        std::vector<double> ordenado = Ms;
        std::sort(ordenado.begin(), ordenado.end());
        return ordenado.empty() ? 0 : ordenado[ordenado.size() / 2];
    }
    double Maior() const { return Ms.empty() ? 0 : *std::max_element(Ms.begin(), Ms.end()); }
};

// One line of the results table: median, slowest, target, and whether the slowest is within it.
inline void ImprimirLinha(const char *pNome, const TMedida &pMedida, double pAlvoMs)
{
    std::printf("%-52s %9.1f %9.1f %9.0f   %s\n", pNome, pMedida.Mediana(), pMedida.Maior(), pAlvoMs,
        pMedida.Maior() < pAlvoMs ? "ok" : "SLOWER THAN THE TARGET");
}

// A measure shown beside the targeted ones, with no target of its own.
inline void ImprimirReferencia(const char *pNome, const TMedida &pMedida)
{
    std::printf("%-52s %9.1f %9.1f %9s\n", pNome, pMedida.Mediana(), pMedida.Maior(), "-");
}

} // namespace TBancoBench
