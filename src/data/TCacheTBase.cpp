#include "data/TCacheTBase.h"

#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QMutexLocker>
#include <QScopeGuard>
#include <QStringList>

#include <memory>

namespace {

// Every column of every table whose name begins with :TABELA, table by table.
QString TextoCatalogo()
{
    static const QStringList linhas {
        QStringLiteral("select"),
        QStringLiteral("  R.RDB$RELATION_NAME TABELA,"),
        QStringLiteral("  R.RDB$FIELD_NAME CAMPO,"),
        QStringLiteral("  (case when F.RDB$COMPUTED_BLR is null then 'N' else 'S' end) CALCULADO,"),
        QStringLiteral("  (case when R.RDB$FIELD_SOURCE = 'D_ID64' then 'S' else 'N' end) ID64,"),
        QStringLiteral("  R.RDB$FIELD_SOURCE TIPO,"),
        QStringLiteral("  cast((F.RDB$FIELD_SCALE * -1) as integer) CASAS,"),
        QStringLiteral(
            "  (case when F.RDB$FIELD_TYPE in (7, 8, 10, 16, 27) then 'S' else 'N' end) EHNUMERO,"),
        QStringLiteral("  (select first 1 Detalhe.RDB$CONSTRAINT_NAME"),
        QStringLiteral("     from RDB$RELATION_CONSTRAINTS Detalhe"),
        QStringLiteral("     inner join RDB$INDEX_SEGMENTS idxDetalhe on (idxDetalhe.RDB$INDEX_NAME = "
                       "Detalhe.RDB$INDEX_NAME)"),
        QStringLiteral("    where (Detalhe.RDB$RELATION_NAME = R.RDB$RELATION_NAME)"),
        QStringLiteral("      and (idxDetalhe.RDB$FIELD_NAME is not null)"),
        QStringLiteral("      and (idxDetalhe.RDB$FIELD_NAME = R.RDB$FIELD_NAME)) ISFK"),
        QStringLiteral("from RDB$RELATION_FIELDS R"),
        QStringLiteral("inner join RDB$FIELDS F on (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME)"),
        QStringLiteral("where R.RDB$RELATION_NAME like cast(:TABELA as varchar(100)) || '%'"),
        QStringLiteral("order by R.RDB$RELATION_NAME, R.RDB$FIELD_POSITION"),
    };
    return linhas.join(QLatin1Char('\r'));
}

QString Texto(const TAbsQuery &pQuery, const char *pCampo)
{
    return TPN_String::Trim(pQuery.FieldByName(QLatin1String(pCampo)).AsString());
}

TCacheTBase::TCampoCacheTBase LerCampo(const TAbsQuery &pQuery)
{
    const TField &isFK = pQuery.FieldByName(QStringLiteral("ISFK"));
    return TCacheTBase::TCampoCacheTBase { Texto(pQuery, "CAMPO"), Texto(pQuery, "CALCULADO"),
        Texto(pQuery, "ID64"), Texto(pQuery, "EHNUMERO"), Texto(pQuery, "TIPO"),
        pQuery.FieldByName(QStringLiteral("CASAS")).AsInteger(), TPN_String::Trim(isFK.AsString()),
        isFK.IsNull() };
}

void DefinirCampos(TAbsMemDataSet &pDataSet)
{
    pDataSet.Close();
    TFieldDefs &defs = pDataSet.FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("CAMPO"), ftString, 50);
    defs.Add(QStringLiteral("CALCULADO"), ftString, 1);
    defs.Add(QStringLiteral("ID64"), ftString, 1);
    defs.Add(QStringLiteral("EHNUMERO"), ftString, 1);
    defs.Add(QStringLiteral("TIPO"), ftString, 50);
    defs.Add(QStringLiteral("CASAS"), ftInteger);
    defs.Add(QStringLiteral("ISFK"), ftString, 50);
    pDataSet.CreateDataSet();
}

void AcrescentarLinha(TAbsMemDataSet &pDataSet, const TCacheTBase::TCampoCacheTBase &pCampo)
{
    pDataSet.Append();
    pDataSet.FieldByName(QStringLiteral("CAMPO")).SetAsString(pCampo.Campo);
    pDataSet.FieldByName(QStringLiteral("CALCULADO")).SetAsString(pCampo.Calculado);
    pDataSet.FieldByName(QStringLiteral("ID64")).SetAsString(pCampo.ID64);
    pDataSet.FieldByName(QStringLiteral("EHNUMERO")).SetAsString(pCampo.EhNumero);
    pDataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(pCampo.Tipo);
    pDataSet.FieldByName(QStringLiteral("CASAS")).SetValue(Variant(pCampo.Casas));
    if (pCampo.IsFKNull)
        pDataSet.FieldByName(QStringLiteral("ISFK")).Clear();
    else
        pDataSet.FieldByName(QStringLiteral("ISFK")).SetAsString(pCampo.IsFK);
    pDataSet.Post();
}

} // namespace

TCacheTBase::TCacheTBase(QObject *pDataBase)
    : FDataBase(qobject_cast<TAbsDataBase *>(pDataBase))
{
    if (!FDataBase)
        throw EArgumentException(QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
}

QString TCacheTBase::Chave(const QString &pTabela)
{
    return pTabela.trimmed().toUpper();
}

void TCacheTBase::ExigirTabela(const QString &pTabela)
{
    if (pTabela.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pTabela nao informada."));
}

QList<TCacheTBase::TTabelaCacheTBase> TCacheTBase::LerCatalogo(const QString &pChave)
{
    std::unique_ptr<TAbsTransactionReadOnly> transacao(FDataBase->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> query(transacao->GetNewAbsQuery());
    return EmTransacao(*transacao, [&] {
        QList<TTabelaCacheTBase> tabelas;
        query->SQL().SetText(TextoCatalogo());
        query->ParamByName(QStringLiteral("TABELA")).SetAsString(pChave);
        query->Open();
        for (; !query->Eof(); query->Next()) {
            const QString tabela = Texto(*query, "TABELA").toUpper();
            if (tabelas.isEmpty() || tabelas.last().Nome != tabela)
                tabelas.append(TTabelaCacheTBase { tabela, {} });
            tabelas.last().Campos.append(LerCampo(*query));
        }
        query->Close();
        return tabelas;
    });
}

const TCacheTBase::TCamposCacheTBase &TCacheTBase::Carregar(const QString &pChave)
{
    if (!FCache.contains(pChave)) {
        for (TTabelaCacheTBase &tabela : LerCatalogo(pChave))
            FCache.insert(tabela.Nome, std::move(tabela.Campos));
    }
    // A table that does not exist is remembered as having no columns.
    return FCache[pChave];
}

void TCacheTBase::GetCacheTBase(TDataSet *pDataSet, const QString &pTabela)
{
    if (!pDataSet)
        throw EArgumentNilException(QStringLiteral("pDataSet"));
    ExigirTabela(pTabela);
    QMutexLocker locker(&FLock);
    const TCamposCacheTBase campos = Carregar(Chave(pTabela));
    auto *dataSet = qobject_cast<TAbsMemDataSet *>(pDataSet);
    if (!dataSet)
        throw EArgumentException(QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    DefinirCampos(*dataSet);
    dataSet->DisableControls();
    const auto habilitar = qScopeGuard([&] { dataSet->EnableControls(); });
    for (const TCampoCacheTBase &campo : campos)
        AcrescentarLinha(*dataSet, campo);
    dataSet->First();
}

int TCacheTBase::GetCasaDecimais(const QString &pTabela, const QString &pCampo)
{
    ExigirTabela(pTabela);
    if (pCampo.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("pCampo nao informado."));
    QMutexLocker locker(&FLock);
    const QString campo = pCampo.trimmed();
    for (const TCampoCacheTBase &item : Carregar(Chave(pTabela)))
        if (item.Campo.compare(campo, Qt::CaseInsensitive) == 0)
            return item.Casas;
    return 0;
}

int TCacheTBase::GetBuildBD()
{
    QMutexLocker locker(&FLock);
    if (FBuildBD == 0) {
        try {
            const Variant build = FDataBase->GetLookup(Variant(QStringLiteral("1")), QStringLiteral("1"),
                QStringLiteral("PARAMETROS"), QStringLiteral("(BUILD_BD) as Build"));
            if (!build.IsNullOrEmpty())
                FBuildBD = build.AsInteger();
        } catch (...) {
            // A database without the build number answers 0.
        }
    }
    return FBuildBD;
}

void TCacheTBase::Clear(const QString &pTabela)
{
    QMutexLocker locker(&FLock);
    if (pTabela.trimmed().isEmpty())
        FCache.clear();
    else
        FCache.remove(Chave(pTabela));
}
