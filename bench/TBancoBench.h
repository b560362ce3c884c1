#pragma once
// What the benchmarks share: a fresh embedded database made from schema/, a statement run on it,
// and a measure kept as its runs, read as the median and the slowest.

#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"

#include <QString>

#include <algorithm>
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

// One statement in a transaction of its own, committed.
inline void Executar(TFbAttachment &pAnexo, const QString &pSql)
{
    TFbTransaction transacao(pAnexo);
    transacao.Start();
    pAnexo.ExecuteImmediate(transacao, pSql);
    transacao.Commit();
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

} // namespace TBancoBench
