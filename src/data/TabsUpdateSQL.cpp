#include "data/TabsUpdateSQL.h"

#include "core/TExceptions.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"

#include <memory>

namespace {

const QString kAntigo = QStringLiteral("OLD_");

bool Vazio(const QStringList &pSQL)
{
    return pSQL.join(QString()).trimmed().isEmpty();
}

} // namespace

TabsUpdateSQL::TabsUpdateSQL(QObject *AOwner)
    : QObject(AOwner)
    , FMensagemRegistroAlterado(TAbsDtSet::MensagemRegistroAlterado())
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
    const QStringList &comando = Statement(pKind);
    const qint64 linhas = Run(comando, false);
    if (pKind != TUpdateKind::ukInsert && linhas == 0 && !Vazio(comando))
        throw TExceptionRegistroAlterado(FMensagemRegistroAlterado);
    if (pKind != TUpdateKind::ukDelete)
        Run(FRefreshSQL, true);
}

qint64 TabsUpdateSQL::Run(const QStringList &pSQL, bool pReadBack)
{
    if (Vazio(pSQL))
        return 0;
    TAbsCustomQuery &linha = *FDataSet;
    std::unique_ptr<TAbsSQL> comando(linha.AbsTransaction()->GetNewAbsSQL());
    comando->SQL().Assign(pSQL);
    for (const QString &nome : comando->ParamNames()) {
        const bool antigo = nome.startsWith(kAntigo);
        const TField &campo = linha.FieldByName(antigo ? nome.mid(kAntigo.size()) : nome);
        comando->ParamByName(nome).SetValue(antigo ? linha.OldValue(campo.Index()) : campo.Value());
    }
    comando->ExecQuery();
    const qint64 linhas = comando->RowsAffected();
    if (!pReadBack || comando->IsEmpty())
        return linhas;
    for (int i = 0; i < comando->FieldCount(); ++i)
        if (TField *campo = linha.FindField(comando->Fields(i)->FieldName()))
            campo->SetValue(comando->Fields(i)->Value());
    return linhas;
}
