#include "data/TPN_DataBase.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <memory>

using nlohmann::ordered_json;

namespace {

const QChar CR = QLatin1Char('\r');
const QString kFormatoData = QStringLiteral("yyyy\\mm\\dd");
const QString kFormatoHora = QStringLiteral("HH:MM:SS.zzz");
const QString kFormatoDataHora = kFormatoData + QLatin1Char(' ') + kFormatoHora;

TAbsTransaction *NovaTransacaoPadrao()
{
    return TBaseDadosPadrao::BD()->GetNewAbsTransaction();
}

// pTrans when given, otherwise a new transaction of the default connection, freed at the end.
template <typename TWork> auto NaTransacao(TAbsTransaction *pTrans, TWork &&pWork)
{
    const std::unique_ptr<TAbsTransaction> propria(pTrans ? nullptr : NovaTransacaoPadrao());
    TAbsTransaction &transacao = pTrans ? *pTrans : *propria;
    return EmTransacao(transacao, [&] { return pWork(transacao); });
}

void AtribuirTexto(TAbsCustomQuery &pQuery, const QString &pTexto, const QList<Variant> &pValores)
{
    pQuery.SQL().SetText(pTexto);
    if (pValores.isEmpty())
        return;
    pQuery.SetParamBindByPosition(true);
    pQuery.SetParamValues(pValores);
}

QString TextoDaColuna(const QString &pTabela, const QString &pCampo, const QString &pWhere)
{
    QString texto = QStringLiteral("Select ") + pCampo + CR + QStringLiteral("From   ") + pTabela;
    if (!pWhere.trimmed().isEmpty())
        texto += CR + QStringLiteral("Where ") + pWhere;
    return texto;
}

// The first column of every row, as text.
QStringList ValoresDaColuna(const QString &pTabela, const QString &pCampo, const QString &pWhere,
    TAbsTransaction *pTrans, const QList<Variant> &pValores)
{
    return NaTransacao(pTrans, [&](TAbsTransaction &pTransacao) {
        const std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
        AtribuirTexto(*query, TextoDaColuna(pTabela, pCampo, pWhere), pValores);
        query->Open();
        QStringList valores;
        for (; !query->Eof(); query->Next())
            valores.append(query->Fields(0)->AsString());
        query->Close();
        return valores;
    });
}

QString TextoJson(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip)
{
    QString prefixo;
    if (pFirst > 0)
        prefixo += QStringLiteral("first ") + QString::number(pFirst);
    if (pSkip > 0)
        prefixo += QStringLiteral(" skip ") + QString::number(pSkip);
    const QString condicao = pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere;
    return QStringLiteral("select ") + prefixo + QStringLiteral(" * from ") + pTabela + CR + condicao;
}

ordered_json ValorJson(const TField &pField)
{
    if (pField.IsNull())
        return nullptr;
    switch (pField.DataType()) {
    case ftSmallint:
    case ftInteger:
        return pField.AsInteger();
    case ftBoolean:
        return pField.AsBoolean();
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return pField.AsFloat();
    case ftDate:
        return Rtl::FormatDateTime(kFormatoData, pField.AsDateTime()).toStdString();
    case ftTime:
        return Rtl::FormatDateTime(kFormatoHora, pField.AsDateTime()).toStdString();
    case ftDateTime:
    case ftTimeStamp:
        return Rtl::FormatDateTime(kFormatoDataHora, pField.AsDateTime()).toStdString();
    default:
        return pField.AsString().toStdString();
    }
}

ordered_json ObjetoDaLinha(const TDataSet &pDataSet)
{
    ordered_json linha = ordered_json::object();
    for (int i = 0; i < pDataSet.FieldCount(); ++i) {
        const TField &campo = *pDataSet.Fields(i);
        linha[campo.FieldName().toStdString()] = ValorJson(campo);
    }
    return linha;
}

bool CampoTexto(const TField &pField)
{
    switch (pField.DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
        return true;
    default:
        return false;
    }
}

// Texts are quoted in every form, so a value read from the database can never end the
// literal and change the statement the list is put into.
QString ValorDaLista(const TField &pField)
{
    return CampoTexto(pField) ? TPN_DataBase::QuotedStr(pField.AsString()) : pField.AsString();
}

QString ListaDesdeALinhaAtual(TDataSet &pDtSet, const QString &pField)
{
    QStringList valores;
    for (; !pDtSet.Eof(); pDtSet.Next())
        valores.append(ValorDaLista(pDtSet.FieldByName(pField)));
    return valores.isEmpty() ? QString()
                             : QLatin1Char('(') + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TextoDoCombo(const QString &pTableName, const QString &pWhere, const QString &pOrder)
{
    QString texto = QStringLiteral("Select * FROM ") + pTableName;
    if (!pWhere.isEmpty())
        texto += CR + QStringLiteral("Where ") + pWhere;
    if (!pOrder.isEmpty())
        texto += CR + QStringLiteral(" Order by ") + pOrder;
    return texto;
}

void CarregarCombo(TAbsTransaction &pTransacao, TItensCombo &pComboBox, const QString &pTexto,
    const QString &pField, const QList<Variant> &pValores)
{
    const std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
    AtribuirTexto(*query, pTexto, pValores);
    query->Prepare();
    query->Open();
    pComboBox.Clear();
    for (; !query->Eof(); query->Next())
        pComboBox.AddItem(
            query->FieldByName(pField).AsString(), query->FieldByName(QStringLiteral("ID")).AsString());
    query->Close();
    pTransacao.Commit();
}

} // namespace

QString TPN_DataBase::GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
    TAbsTransaction *pTrans, bool pEnter, const QList<Variant> &pValores)
{
    const QString separador = pEnter ? QString(CR) : QStringLiteral("|");
    QString texto;
    for (const QString &valor : ValoresDaColuna(pTabela, pCampo, pWhere, pTrans, pValores)) {
        if (valor.trimmed().isEmpty())
            continue;
        texto += texto.isEmpty() ? valor : separador + valor;
    }
    return texto;
}

TDynamicStringArray TPN_DataBase::GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo,
    const QString &pWhere, TAbsTransaction *pTrans, const QList<Variant> &pValores)
{
    return ValoresDaColuna(pTabela, pCampo, pWhere, pTrans, pValores);
}

QStringList TPN_DataBase::GetListRegsInSQL(const QString &pTabela, const QString &pCampo,
    const QString &pWhere, TAbsTransaction *pTrans, const QList<Variant> &pValores)
{
    return ValoresDaColuna(pTabela, pCampo, pWhere, pTrans, pValores);
}

QStringList TPN_DataBase::GetTListRegsInSQL(const QString &pTabela, const QString &pCampo,
    const QString &pWhere, TAbsTransaction *pTrans, const QList<Variant> &pValores)
{
    return ValoresDaColuna(pTabela, pCampo, pWhere, pTrans, pValores);
}

ordered_json TPN_DataBase::getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst,
    int pSkip, TAbsTransaction *pTrans, const QList<Variant> &pValores)
{
    return NaTransacao(pTrans, [&](TAbsTransaction &pTransacao) {
        const std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
        query->SetUniDirectional(true);
        query->DisableControls();
        AtribuirTexto(*query, TextoJson(pTabela, pWhere, pFirst, pSkip), pValores);
        query->Open();
        ordered_json linhas = ordered_json::array();
        for (; !query->Eof(); query->Next())
            linhas.push_back(ObjetoDaLinha(*query));
        query->Close();
        query->EnableControls();
        return linhas;
    });
}

QString TPN_DataBase::RetornaSeqNumero(TDataSet &pDtSet, const QString &pFieldPK)
{
    pDtSet.First();
    return ListaDesdeALinhaAtual(pDtSet, pFieldPK);
}

QString TPN_DataBase::RetornaSeqNumero(TAbsSQL &pDtSet, const QString &pField)
{
    return ListaDesdeALinhaAtual(pDtSet, pField);
}

QString TPN_DataBase::RetornaSeqNumero(const QString &pSQL, const QString &pField)
{
    const std::unique_ptr<TAbsTransaction> transacao(NovaTransacaoPadrao());
    return EmTransacao(*transacao, [&] {
        const std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
        sql->SQL().SetText(pSQL);
        sql->ExecQuery();
        const QString lista = RetornaSeqNumero(*sql, pField);
        sql->Close();
        return lista;
    });
}

void TPN_DataBase::PopulaComboBox(TItensCombo &pComboBox, const QString &pTableName, const QString &pField,
    const QString &pWhere, const QString &pOrder, const QList<Variant> &pValores)
{
    const std::unique_ptr<TAbsTransaction> transacao(NovaTransacaoPadrao());
    transacao->StartTransaction();
    try {
        CarregarCombo(*transacao, pComboBox, TextoDoCombo(pTableName, pWhere, pOrder), pField, pValores);
    } catch (const Exception &erro) {
        try {
            transacao->Rollback();
        } catch (...) {
            // The loading error is the one to report.
        }
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ")
            + pComboBox.Name() + QStringLiteral("\r\n") + MensagemDaCausa(erro));
    }
}
