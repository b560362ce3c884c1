#include "data/TPN_DataBase.h"

#include "core/TPN_String.h"

namespace {

const QString CR = QStringLiteral("\r");

QString Nome(const QString &pName)
{
    return TPN_String::UpperCaseAscii(pName);
}

// « ID, NOME»
QString ListaColunas(const TDynamicStringArray &pFields)
{
    QStringList itens;
    for (const QString &field : pFields)
        itens.append(QLatin1Char(' ') + Nome(field));
    return itens.join(QLatin1Char(','));
}

// «:ID,:NOME»
QString ListaParametros(const TDynamicStringArray &pFields)
{
    QStringList itens;
    for (const QString &field : pFields)
        itens.append(QLatin1Char(':') + Nome(field));
    return itens.join(QLatin1Char(','));
}

// «  ID = :ID,» CR «  NOME = :NOME»
QString ListaSet(const TDynamicStringArray &pFields)
{
    QStringList itens;
    for (const QString &field : pFields)
        itens.append(QStringLiteral("  ") + Nome(field) + QStringLiteral(" = :") + Nome(field));
    return itens.join(QLatin1Char(',') + CR);
}

QString TextoInsert(const QString &pComando, const QString &pValues, const QString &pTblName,
    const TDynamicStringArray &pFields)
{
    return pComando + Nome(pTblName) + CR + QStringLiteral("  (") + ListaColunas(pFields) + QLatin1Char(')')
        + CR + pValues + CR + QStringLiteral("  (") + ListaParametros(pFields) + QLatin1Char(')');
}

QString InicioUpdate(const QString &pTblName, const TDynamicStringArray &pFields)
{
    return QStringLiteral("update ") + Nome(pTblName) + QStringLiteral(" set") + CR + ListaSet(pFields) + CR;
}

QString Where(const QString &pWhere)
{
    return pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere;
}

} // namespace

QString TPN_DataBase::GetSQLInsert(const TAbsDefTabela &pDefTabela)
{
    return GetSQLInsert(pDefTabela.TableName, pDefTabela.Fields);
}

QString TPN_DataBase::GetSQLInsert(const QString &pTblName, const TDynamicStringArray &pFields)
{
    return TextoInsert(QStringLiteral("insert into "), QStringLiteral("VALUES"), pTblName, pFields);
}

QString TPN_DataBase::GetSQLUpdate(
    const QString &pTblName, const TDynamicStringArray &pFields, const QString &pWhere)
{
    return InicioUpdate(pTblName, pFields) + Where(pWhere);
}

QString TPN_DataBase::GetSQLUpdate(const QString &pTblName, const TDynamicStringArray &pFields,
    const QString &pWhere, const QStringList &pNaoAdicionar)
{
    TDynamicStringArray fields;
    for (const QString &field : pFields)
        if (!pNaoAdicionar.contains(TPN_String::Trim(field), Qt::CaseInsensitive))
            fields.append(field);
    return GetSQLUpdate(pTblName, fields, pWhere);
}

QString TPN_DataBase::GetSQLUpdate(const TAbsDefTabela &pDefTabela)
{
    const QString chave = GetSQLFiltro(pDefTabela);
    QString result = InicioUpdate(pDefTabela.TableName, pDefTabela.Fields);
    if (!chave.isEmpty())
        result += QStringLiteral(" where ") + chave;
    return result;
}

QString TPN_DataBase::GetSQLDelete(const QString &pTblName, const QString &pWhere)
{
    return QStringLiteral("delete from ") + Nome(pTblName) + CR + Where(pWhere);
}

QString TPN_DataBase::GetSQLDelete(const TAbsDefTabela &pDefTabela)
{
    return GetSQLDelete(pDefTabela.TableName, GetSQLFiltro(pDefTabela));
}

QString TPN_DataBase::GetSQLFiltro(const TAbsDefTabela &pDefTabela)
{
    QString result;
    for (const QString &key : pDefTabela.PrimaryKeys)
        Filtro(result, key + QStringLiteral(" = :") + key, true);
    return result;
}

QString TPN_DataBase::GetSQLUpdateOrInsert(const QString &pTblName, const TDynamicStringArray &pFields)
{
    return TextoInsert(QStringLiteral("update or insert into "), QStringLiteral("values"), pTblName, pFields);
}

QString TPN_DataBase::FloatToDBStr(double pValue)
{
    Rtl::TFormatSettings settings = Rtl::FormatSettings();
    settings.DecimalSeparator = QLatin1Char('.');
    return Rtl::FloatToStr(pValue, settings);
}

bool TPN_DataBase::FieldValueValid(const Variant &pValue, TFieldValidFamily pFamily)
{
    if (pValue.IsNullOrEmpty())
        return false;
    switch (pFamily) {
    case TFieldValidFamily::Numerico:
        return pValue.AsFloat() > 0;
    case TFieldValidFamily::Texto:
        return !TPN_String::Trim(pValue.AsString()).isEmpty();
    case TFieldValidFamily::Data: {
        const int ano = Rtl::YearOf(pValue.AsDateTime());
        return ano >= 1900 && ano <= 2100;
    }
    case TFieldValidFamily::Outro:
        break;
    }
    return true;
}

QString TPN_DataBase::ExtendedEditFormat(int pCasasDecimais)
{
    if (pCasasDecimais > 0)
        return QStringLiteral("0.") + QString(pCasasDecimais, QLatin1Char('0'));
    return QStringLiteral("0.00");
}

QString TPN_DataBase::ExtendedDisplayFormat(int pCasasDecimais)
{
    return QLatin1Char(',') + ExtendedEditFormat(pCasasDecimais);
}
