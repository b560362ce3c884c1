#include "ui_vcl/toolkit/TPNInterfaceGridListener.h"

#include "data/TAbsQuery.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

TPNInterfaceGridListener::TPNInterfaceGridListener(QObject *AOwner, TPNGrid *pGrid)
    : QObject(AOwner)
    , FGrid(pGrid)
{
    setObjectName(QStringLiteral("PNInterfaceGridListener"));
}

TPNInterfaceGridListener *TPNInterfaceGridListener::Encontrar(const QObject *pOwner, const TPNGrid *pGrid)
{
    for (auto *ouvinte : pOwner->findChildren<TPNInterfaceGridListener *>(Qt::FindDirectChildrenOnly))
        if (ouvinte->EhDaGrid(pGrid))
            return ouvinte;
    return nullptr;
}

void TPNInterfaceGridListener::CapturarFormatacao(const TDataSet &pQuery)
{
    FEventosTexto.clear();
    FFormatos.clear();
    for (int i = 0; i < pQuery.FieldCount(); ++i) {
        const TField *campo = pQuery.Fields(i);
        if (campo->OnGetText)
            FEventosTexto.insert(campo->FieldName(), campo->OnGetText);
        if (TFieldKind::IsNumeric(campo->DataType()) && !campo->DisplayFormat().trimmed().isEmpty())
            FFormatos.insert(campo->FieldName(), campo->DisplayFormat());
    }
}

void TPNInterfaceGridListener::RestaurarFormatacao(TDataSet &pQuery)
{
    for (auto evento = FEventosTexto.cbegin(); evento != FEventosTexto.cend(); ++evento)
        pQuery.FieldByName(evento.key()).OnGetText = evento.value();
    for (auto formato = FFormatos.cbegin(); formato != FFormatos.cend(); ++formato)
        pQuery.FieldByName(formato.key()).SetDisplayFormat(formato.value());
}

void TPNInterfaceGridListener::MarcarTitulos(const QStringList &pCampos)
{
    if (TPNGridDataLink *link = TPNGridDataLink::De(FGrid))
        link->Modelo()->SetTitulosNegrito(pCampos);
}

void TPNInterfaceGridListener::MarcarPorSQL(const TDataSet &pDataSet, const QString &pSQL)
{
    if (!FGrid)
        return;
    QStringList negrito;
    for (int i = 0; i < pDataSet.FieldCount(); ++i)
        if (pSQL.contains(QStringLiteral("/*INDEX_%1_*/").arg(i + 1)))
            negrito << pDataSet.Fields(i)->FieldName();
    MarcarTitulos(negrito);
}

void TPNInterfaceGridListener::QueryAfterOpen(TAbsQuery *pSender)
{
    MarcarPorSQL(*pSender, pSender->SQL().Text());
}

void TPNInterfaceGridListener::DtPaginadoAfterOpen(TBasePesquisaPaginada *pSender)
{
    MarcarPorSQL(*pSender->DtSet(), pSender->SQLPaginacaoBase());
}

void TPNInterfaceGridListener::IndexChange(TDataSet *pSender)
{
    if (!FGrid)
        return;
    try {
        const TIndexDef *indice = pSender->IndexDefs().Find(pSender->IndexName());
        MarcarTitulos(indice ? indice->FieldList() : QStringList());
    } catch (...) {
    }
}
