#include "data/TabsUpdateSQL.h"

#include "data/TAbsCustomQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"

#include <memory>

namespace {

const QString kAntigo = QStringLiteral("OLD_");

} // namespace

TabsUpdateSQL::TabsUpdateSQL(QObject *AOwner)
    : QObject(AOwner)
{
}

void TabsUpdateSQL::RefreshAll()
{
    if (FDataSet)
        FDataSet->SetRefreshMode(rmAll);
}

QStringList &TabsUpdateSQL::RefreshSQL()
{
    RefreshAll();
    return FRefreshSQL;
}

void TabsUpdateSQL::SetRefreshSQL(const QStringList &pLines)
{
    RefreshAll();
    FRefreshSQL = pLines;
}

void TabsUpdateSQL::SetDataSet(TAbsCustomQuery *pDataSet)
{
    if (FDataSet && FDataSet != pDataSet)
        FDataSet->SetUpdateObject(nullptr);
    FDataSet = pDataSet;
    if (!FDataSet)
        return;
    FDataSet->SetUpdateObject(this);
    if (!FRefreshSQL.isEmpty())
        RefreshAll();
}

const QStringList &TabsUpdateSQL::Statement(TUpdateKind pKind) const
{
    switch (pKind) {
    case TUpdateKind::ukInsert:
        return FInsertSQL;
    case TUpdateKind::ukDelete:
        return FDeleteSQL;
    case TUpdateKind::ukModify:
        break;
    }
    return FModifySQL;
}

void TabsUpdateSQL::Apply(TUpdateKind pKind)
{
    if (!FDataSet)
        return;
    Run(Statement(pKind), false);
    if (pKind != TUpdateKind::ukDelete)
        Run(FRefreshSQL, true);
}

void TabsUpdateSQL::Run(const QStringList &pSQL, bool pReadBack)
{
    if (pSQL.join(QString()).trimmed().isEmpty())
        return;
    TAbsCustomQuery &linha = *FDataSet;
    std::unique_ptr<TAbsSQL> comando(linha.AbsTransaction()->GetNewAbsSQL());
    comando->SQL().Assign(pSQL);
    for (const QString &nome : comando->ParamNames()) {
        const bool antigo = nome.startsWith(kAntigo);
        const TField &campo = linha.FieldByName(antigo ? nome.mid(kAntigo.size()) : nome);
        comando->ParamByName(nome).SetValue(antigo ? linha.OldValue(campo.Index()) : campo.Value());
    }
    comando->ExecQuery();
    if (!pReadBack || comando->IsEmpty())
        return;
    for (int i = 0; i < comando->FieldCount(); ++i)
        if (TField *campo = linha.FindField(comando->Fields(i)->FieldName()))
            campo->SetValue(comando->Fields(i)->Value());
}
