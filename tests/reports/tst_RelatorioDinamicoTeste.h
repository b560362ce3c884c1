#pragma once
// Stored layouts for the tests of their runners: a listing over one data view written in code
// and filed as a SYS_RELATORIO_ITEM row of the test's database.

#include "tst_RelatorioTeste.h"

#include "data/TBaseDadosPadrao.h"
#include "reportengine/TRptCodes.h"
#include "reportengine/TRptLayout.h"

#include <vector>

namespace TestSupport {

struct TVisaoTeste {
    QString Sql;
    QStringList Parametros;
};

// A listing of field A of the first view; the further views are only there for their
// parameters and blocks.
inline QByteArray LayoutListagem(const std::vector<TVisaoTeste> &pVisoes, bool pCodigoBarras = false)
{
    TRptLayout layout;
    TRptPipeline *principal = nullptr;
    int n = 0;
    for (const TVisaoTeste &visao : pVisoes) {
        TRptDataView dados { visao.Sql, {} };
        for (const QString &nome : visao.Parametros)
            dados.Parameters.push_back({ nome, QStringLiteral("string") });
        TRptPipeline *pipeline = layout.AddPipeline(
            n++ == 0 ? QStringLiteral("ppDBPipeline") : QStringLiteral("ppDBPipeline%1").arg(n), dados);
        if (!principal)
            principal = pipeline;
    }
    layout.Report().SetDataPipeline(principal);
    auto *texto = layout.Report().Detail()->Add<TRptDBText>(QStringLiteral("ppDBText1"), 0, 0, 60, 5);
    texto->Pipeline = principal;
    texto->FieldName = QStringLiteral("A");
    if (pCodigoBarras) {
        auto *codigo
            = layout.Report().Detail()->Add<TRptBarcode>(QStringLiteral("ppDBBarCode1"), 70, 0, 60, 5);
        codigo->Pipeline = principal;
        codigo->FieldName = QStringLiteral("A");
    }
    return layout.Save();
}

// Files pLayout as row pId of the layout store.
inline void GravarLayout(
    int pId, const QByteArray &pLayout, const QString &pDescricao = QStringLiteral("TESTE"))
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
        QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, LAYOUT) values (?, ?, ?)"),
        { Variant(pId), Variant(pDescricao), Variant(pLayout) });
}

} // namespace TestSupport
