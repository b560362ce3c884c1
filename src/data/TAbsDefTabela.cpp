#include "data/TAbsDefTabela.h"

#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TCacheTBase.h"
#include "data/dataset/TAbsMemDataSet.h"

namespace {

QString Chave(const QString &pText)
{
    return TPN_String::UpperCaseAscii(TPN_String::Trim(pText));
}

bool MesmaChave(const QString &pA, const QString &pB)
{
    return Chave(pA) == Chave(pB);
}

bool MesmoNome(const QString &pA, const QString &pB)
{
    return TPN_String::UpperCaseAscii(pA) == TPN_String::UpperCaseAscii(pB);
}

bool EhSim(const QString &pValue)
{
    return TPN_String::Trim(pValue) == QLatin1String("S");
}

TAbsDefColuna ColunaAtual(const TDataSet &pMetadados)
{
    const auto texto
        = [&](const char *pCampo) { return pMetadados.FieldByName(QLatin1String(pCampo)).AsString(); };
    return TAbsDefColuna { texto("CAMPO"), texto("CALCULADO"),
        !pMetadados.FieldByName(QStringLiteral("ISFK")).IsNull(), texto("TIPO"), texto("ID64"),
        texto("EHNUMERO"), pMetadados.FieldByName(QStringLiteral("CASAS")).AsInteger() };
}

} // namespace

void TAbsDefTabela::SetPrimaryKeys(const TDynamicStringArray &pKeys)
{
    PrimaryKeys = pKeys;
}

void TAbsDefTabela::ClearPrimaryKeys()
{
    PrimaryKeys.clear();
}

void TAbsDefTabela::AddLookup(const QString &pLookupTable, const QString &pLookupKey,
    const QString &pLookupField, const QString &pFieldKey, const QString &pFieldResult,
    TFieldType pFieldResultType, int pFieldResultSize, const QString &pLookupCondicao,
    bool pFieldResultRequired, TTipoLookup pLookupType)
{
    const TAbsLookupsResult result { pLookupField, pFieldResult, pFieldResultType, pFieldResultSize,
        pFieldResultRequired, pLookupType };
    for (qsizetype i = FieldLookups->size() - 1; i >= 0; --i) {
        TAbsLookups &lookup = (*FieldLookups)[i];
        if (MesmaChave(lookup.LookupTable, pLookupTable) && MesmaChave(lookup.LookupKey, pLookupKey)
            && MesmaChave(lookup.FieldKey, pFieldKey) && MesmaChave(lookup.LookupCondicao, pLookupCondicao)) {
            lookup.LookupsResult.append(result);
            return;
        }
    }
    FieldLookups->append(TAbsLookups { pLookupTable, pLookupKey, pFieldKey, pLookupCondicao, { result } });
}

void TAbsDefTabela::RemoveLookup(const QString &pLookupTable, const QString &pLookupKey,
    const QString &pLookupField, const QString &pFieldKey, const QString &pFieldResult)
{
    for (qsizetype i = FieldLookups->size() - 1; i >= 0; --i) {
        TAbsLookups &lookup = (*FieldLookups)[i];
        if (!MesmoNome(lookup.LookupTable, pLookupTable) || !MesmoNome(lookup.LookupKey, pLookupKey)
            || !MesmoNome(lookup.FieldKey, pFieldKey))
            continue;
        lookup.LookupsResult.removeIf([&](const TAbsLookupsResult &pResult) {
            return MesmoNome(pResult.LookupField, pLookupField)
                && MesmoNome(pResult.FieldResult, pFieldResult);
        });
        if (lookup.LookupsResult.isEmpty())
            FieldLookups->removeAt(i);
    }
}

void TAbsDefTabela::ClearLookups()
{
    FieldLookups->clear();
}

void TAbsDefTabela::LoadDefTabela(const QList<TAbsDefColuna> &pColunas)
{
    PrimaryKeyIs64 = false;
    for (const TAbsDefColuna &coluna : pColunas) {
        const QString nome = Chave(coluna.CAMPO);
        const QString calculado = TPN_String::Trim(coluna.CALCULADO);
        if (calculado == QLatin1String("N"))
            Fields.append(nome);
        else if (calculado == QLatin1String("S"))
            FieldsCaculado.append(nome);
        if (coluna.isFK && !PrimaryKeys.contains(nome))
            ForeignKeys.append(nome);
        if (TPN_String::Trim(coluna.TIPO) == QLatin1String("D_SIM_NAO"))
            DomainSimNao.append(nome);
        if (EhSim(coluna.ID64) && nome == Chave(GeneratorField))
            PrimaryKeyIs64 = true;
        if (EhSim(coluna.EHNUMERO))
            FieldNumeric->append(
                TAbsNumeric { TPN_String::Trim(coluna.CAMPO), TPN_String::Trim(coluna.TIPO), coluna.CASAS });
    }
}

void TAbsDefTabela::LoadDefTabela(TAbsDataBase &pDataBase, TAbsMemDataSet &pMetadados)
{
    pDataBase.CacheTBase().GetCacheTBase(&pMetadados, TableName);
    QList<TAbsDefColuna> colunas;
    for (pMetadados.First(); !pMetadados.Eof(); pMetadados.Next())
        colunas.append(ColunaAtual(pMetadados));
    LoadDefTabela(colunas);
}
