#include "data/TPN_DataBase.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTable.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"

#include <QMutex>
#include <optional>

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

TDynamicStringArray ColunasDaTabela(TAbsDataBase *pDtBs, const QString &pTblName)
{
    QStringList colunas;
    pDtBs->GetFields(pTblName, colunas, true);
    return colunas;
}

TAbsDataBase &ConexaoDe(TAbsTransaction *pTransacao)
{
    if (pTransacao && pTransacao->AbsDataBase())
        return *pTransacao->AbsDataBase();
    return *TBaseDadosPadrao::BD();
}

// "TRUE" or "FALSE" in any case and with blanks around; nothing for any other text.
std::optional<bool> TextoBooleano(const TField &pField)
{
    const QString texto = TPN_String::Trim(pField.AsString()).toUpper();
    if (texto == QLatin1String("TRUE"))
        return true;
    if (texto == QLatin1String("FALSE"))
        return false;
    return std::nullopt;
}

// A Null origin stays Null instead of reading as 0.
void CopiarInteiro64(const TField &pOrigem, TField &pDestino)
{
    if (pOrigem.IsNull())
        pDestino.Clear();
    else
        pDestino.SetAsLargeInt(pOrigem.AsLargeInt());
}

bool NaLista(const TArrayOfString &pLista, const QString &pNome)
{
    return pLista.contains(pNome.toUpper());
}

void AtribuirPadroes(TAbsDataBase *pDtBs, TAbsCustomQuery &pDataSet, const QString &pTblName)
{
    pDataSet.Prepare();
    QStringList campos;
    TPN_DataBase::GetFieldsNumeric(pDtBs, pTblName, campos, true, true);
    for (const QString &campo : campos)
        pDataSet.ParamByName(campo).SetAsInteger(0);
    TPN_DataBase::GetFieldsD_SIM_NAO(pDtBs, pTblName, campos, true);
    for (const QString &campo : campos)
        pDataSet.ParamByName(campo).SetAsString(QStringLiteral("N"));
    campos.clear();
    TPN_DataBase::getFieldsFk(pDtBs, pTblName, campos);
    for (const QString &campo : campos)
        pDataSet.ParamByName(campo).Clear();
}

struct TFocoDoCampo {
    QMutex Lock;
    TPN_DataBase::TFocarCampo Focar;
};

TFocoDoCampo &FocoDoCampo()
{
    static TFocoDoCampo foco;
    return foco;
}

} // namespace

QString TPN_DataBase::GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName)
{
    return GetSQLInsert(pTblName, ColunasDaTabela(pDtBs, pTblName));
}

QString TPN_DataBase::GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere)
{
    return GetSQLUpdate(pTblName, ColunasDaTabela(pDtBs, pTblName), pWhere);
}

QString TPN_DataBase::GetSQLUpdate(
    TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere, const QStringList &pNaoAdicionar)
{
    return GetSQLUpdate(pTblName, ColunasDaTabela(pDtBs, pTblName), pWhere, pNaoAdicionar);
}

QString TPN_DataBase::GetSQLUpdateOrInsert(
    TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere)
{
    Q_UNUSED(pWhere);
    return GetSQLUpdateOrInsert(pTblName, ColunasDaTabela(pDtBs, pTblName));
}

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

TPN_DataBase::TFieldValidFamily TPN_DataBase::FieldValidFamily(TFieldType pDataType)
{
    if (TFieldKind::IsNumeric(pDataType))
        return TFieldValidFamily::Numerico;
    switch (pDataType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftGuid:
        return TFieldValidFamily::Texto;
    case ftDate:
    case ftDateTime:
    case ftTimeStamp:
        return TFieldValidFamily::Data;
    default:
        return TFieldValidFamily::Outro;
    }
}

bool TPN_DataBase::FieldValid(TField &Sender, bool pFocusControl)
{
    if (Sender.IsNull())
        return false;
    const bool valido = FieldValueValid(Sender.AsVariant(), FieldValidFamily(Sender.DataType()));
    if (!valido && pFocusControl)
        FocarCampo(Sender);
    return valido;
}

void TPN_DataBase::FocarCampo(TField &pField)
{
    TFocarCampo focar;
    {
        QMutexLocker locker(&FocoDoCampo().Lock);
        focar = FocoDoCampo().Focar;
    }
    if (focar)
        focar(pField);
}

bool TPN_DataBase::FieldValid(TField &Sender, const QString &pMensagem, bool pFocusControl)
{
    const bool valido = FieldValid(Sender, pFocusControl);
    if (!valido && !pMensagem.isEmpty())
        throw TExceptionValidacao(pMensagem);
    return valido;
}

void TPN_DataBase::InstalarFocarCampo(TFocarCampo pFocarCampo)
{
    QMutexLocker locker(&FocoDoCampo().Lock);
    FocoDoCampo().Focar = std::move(pFocarCampo);
}

TFieldType TPN_DataBase::FieldGetDataType(const TField &pField)
{
    if (pField.DataType() == ftUnknown)
        throw TExceptionErroInterno(QStringLiteral("Erro durante a definição do \"Data Type\"") + CR
            + QStringLiteral("\"Data Type\" Desconhecido") + CR + QStringLiteral("TField") + CR);
    return pField.DataType() == ftLargeint ? ftFloat : pField.DataType();
}

void TPN_DataBase::SetExtendedFieldMask(TField &pNumericField)
{
    const int casas = TDadosGerais::getInstance().CasasDecimaisControleInterno();
    pNumericField.SetEditFormat(ExtendedEditFormat(casas));
    pNumericField.SetDisplayFormat(ExtendedDisplayFormat(casas));
}

void TPN_DataBase::SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet &pDtSet)
{
    TAbsDataBase &conexao = pDefTabela.DataBase ? *pDefTabela.DataBase : ConexaoDe(pDefTabela.Transaction);
    std::unique_ptr<TAbsTransaction> propria(
        pDefTabela.Transaction ? nullptr : conexao.GetNewAbsTransactionReadOnly());
    TAbsTransaction &transacao = pDefTabela.Transaction ? *pDefTabela.Transaction : *propria;
    TAbsTable tabela;
    tabela.SetAbsDataBase(&conexao);
    tabela.SetAbsTransaction(&transacao);
    EmTransacao(transacao, [&] {
        tabela.SetTableName(pDefTabela.TableName);
        tabela.UpdateFieldDefs();
        SetFieldInDtSet(tabela, pDtSet);
    });
    for (const TFieldDef &coluna : tabela.FieldDefs().Items())
        if (TFieldDef *def = pDtSet.FieldDefs().Find(coluna.Name))
            def->GuardaTexto = true;
}

void TPN_DataBase::SetFieldInDtSet(const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino)
{
    for (const TFieldDef &origem : pDtSetOrigem.FieldDefs().Items()) {
        TFieldDef def;
        def.Name = origem.Name;
        def.DataType = origem.DataType == ftTimeStamp ? ftDateTime : origem.DataType;
        def.Size = origem.Size;
        pDtSetDestino.FieldDefs().Add(def);
    }
}

void TPN_DataBase::SetFieldInDtSet(
    const TDataSet &pDtSetOrigem, TDataSet &pDtSetDestino, const TArrayOfString &NaoCopiar)
{
    for (const TFieldDef &origem : pDtSetOrigem.FieldDefs().Items()) {
        if (NaLista(NaoCopiar, origem.Name))
            continue;
        TFieldDef def;
        def.Name = origem.Name;
        def.DataType = origem.DataType;
        def.Size = origem.Size;
        try {
            pDtSetDestino.FieldDefs().Add(def);
        } catch (const Exception &) {
            // The destination keeps what it could take.
        }
    }
}

void TPN_DataBase::SetFieldInSQL(
    bool pClear, const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived, TAbsTransaction *FTrans)
{
    const std::unique_ptr<TAbsTransaction> transacao(ConexaoDe(FTrans).GetNewAbsTransactionReadOnly());
    const std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    try {
        consulta->SQL().SetText(pSQL);
        consulta->Prepare();
        if (pClear)
            pDtSet.FieldDefs().Clear();
        for (TFieldDef def : consulta->FieldDefs().Items()) {
            def.Name = TPN_String::Trim(def.Name).toUpper();
            def.ReadOnly = def.ReadOnly && pFieldReadOnlyActived;
            try {
                pDtSet.FieldDefs().Add(def);
            } catch (const Exception &) {
                // The dataset keeps what it could take.
            }
        }
    } catch (...) {
        transacao->Rollback();
        throw;
    }
    // Nothing was changed: the statement was only prepared.
    transacao->Rollback();
}

void TPN_DataBase::SetFieldInSQL(
    const QString &pSQL, TDataSet &pDtSet, bool pFieldReadOnlyActived, TAbsTransaction *FTrans)
{
    SetFieldInSQL(true, pSQL, pDtSet, pFieldReadOnlyActived, FTrans);
}

void TPN_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery &pDataSet, const QString &pTblName)
{
    AtribuirPadroes(pDtBs, pDataSet, pTblName);
}

void TPN_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL &pDataSet, const QString &pTblName)
{
    AtribuirPadroes(pDtBs, pDataSet, pTblName);
}

void TPN_DataBase::SendDtSetToDtSet(const TDataSet &pOrigem, TDataSet &pDestino)
{
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        const TField &origem = *pOrigem.Fields(i);
        TField *destino = pDestino.FindField(origem.FieldName());
        if (!destino)
            continue;
        if (destino->DataType() == ftBoolean) {
            if (const std::optional<bool> valor = TextoBooleano(origem)) {
                destino->SetAsBoolean(*valor);
                continue;
            }
        }
        if (destino->DataType() == ftLargeint)
            CopiarInteiro64(origem, *destino);
        else
            destino->SetAsVariant(origem.AsVariant());
    }
}

void TPN_DataBase::SendDtSetToDtSet(
    const TDataSet &pOrigem, TDataSet &pDestino, const TArrayOfString &NaoCopiar, bool HabilitaOnChange)
{
    for (int i = 0; i < pOrigem.FieldCount(); ++i) {
        const TField &origem = *pOrigem.Fields(i);
        TField *destino
            = NaLista(NaoCopiar, origem.FieldName()) ? nullptr : pDestino.FindField(origem.FieldName());
        if (!destino)
            continue;
        if (destino->DataType() == ftBoolean) {
            if (const std::optional<bool> valor = TextoBooleano(origem))
                destino->SetAsBoolean(*valor);
        }
        if (HabilitaOnChange) {
            struct TSemOnChange {
                TField &Campo;
                TField::TFieldNotifyEvent Guardado;
                ~TSemOnChange() { Campo.OnChange = std::move(Guardado); }
            } semOnChange { *destino, std::exchange(destino->OnChange, nullptr) };
            destino->SetAsVariant(origem.AsVariant());
        } else if (destino->DataType() == ftLargeint) {
            CopiarInteiro64(origem, *destino);
        } else {
            destino->SetAsVariant(origem.AsVariant());
        }
    }
}
