#include "data/TPN_DataBase.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TCacheTBase.h"
#include "data/TPNDataBaseMetadataCache.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QRegularExpression>

#include <ibase.h>
#include <memory>

namespace {

const QString CR = QStringLiteral("\r");

QString Booleano(bool pValue)
{
    return pValue ? QStringLiteral("True") : QStringLiteral("False");
}

QString Nome(const QString &pValue)
{
    return TPN_String::Trim(pValue).toUpper();
}

// The connection an operation asks and the transaction it may use: a transaction only
// counts when it has a connection.
struct TAlvo {
    TAbsDataBase &Base;
    TAbsTransaction *Trans;
};

TAlvo Alvo(TAbsDataBase *pDtBs, TAbsTransaction *pTrans)
{
    return TAlvo { *TPNDataBaseMetadataCache::DataBaseToUse(pDtBs, pTrans),
        pTrans && pTrans->AbsDataBase() ? pTrans : nullptr };
}

// The answer memoised under the key of the connection asked and of the operation.
template <typename T, typename TLoader>
T Memorizado(TAbsDataBase &pBase, const QString &pKeyWord, const QStringList &pArguments, TLoader pLoader)
{
    return std::any_cast<T>(TPNDataBaseMetadataCache::Instance().GetOrAdd(
        TPNDataBaseMetadataCache::ConnectionKey(&pBase),
        TPNDataBaseMetadataCache::OperationKey(pKeyWord, pArguments), [&] { return std::any(pLoader()); }));
}

// pTrans when given, otherwise a read-only transaction of its own, freed at the end.
template <typename TWork> auto NaTransacao(TAbsDataBase &pBase, TAbsTransaction *pTrans, TWork &&pWork)
{
    std::unique_ptr<TAbsTransaction> propria(pTrans ? nullptr : pBase.GetNewAbsTransactionReadOnly());
    TAbsTransaction &transacao = pTrans ? *pTrans : *propria;
    return EmTransacao(transacao, [&] { return pWork(transacao); });
}

// The trimmed, non-blank values of one column of every row of pSQL.
TDynamicStringArray Nomes(
    TAbsDataBase &pBase, TAbsTransaction *pTrans, const QString &pSQL, const QString &pCampo)
{
    return NaTransacao(pBase, pTrans, [&](TAbsTransaction &pTransacao) {
        std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
        query->SQL().SetText(pSQL);
        query->Open();
        TDynamicStringArray nomes;
        for (; !query->Eof(); query->Next()) {
            const QString nome = TPN_String::Trim(query->FieldByName(pCampo).AsString());
            if (!nome.isEmpty())
                nomes.append(nome);
        }
        query->Close();
        return nomes;
    });
}

QString TextoCamposDominio(const QString &pIgual, const QString &pLiteral, const QStringList &pFiltros)
{
    QStringList linhas { QStringLiteral("select"),
        QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo"),
        QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F"),
        QStringLiteral("where R.RDB$RELATION_NAME =") + pIgual + pLiteral,
        QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME") };
    linhas << pFiltros << QStringLiteral("order by RDB$FIELD_POSITION");
    return linhas.join(CR);
}

bool EhNumerico(const TFbColumn &pColuna)
{
    switch (pColuna.SqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return true;
    default:
        return false;
    }
}

// Result columns of the table in order, with whether each is numeric; only the statement's
// description is needed, so it is prepared and never run.
// pTransacao has been started.
QList<std::pair<QString, bool>> ColunasDaTabela(TAbsTransaction &pTransacao, const QString &pTblName)
{
    // The name stands in the text itself, so nothing but a plain identifier gets there.
    if (!TPN_DataBase::IsIdentificador(pTblName))
        throw TExceptionErroInterno(QStringLiteral("Nome de tabela inválido: %1").arg(pTblName));
    TFbTransaction &transacao = *pTransacao.InternalTransaction();
    TFbStatement comando(transacao.Attachment());
    comando.Prepare(transacao, QStringLiteral("select First 1 * from ") + pTblName);
    QList<std::pair<QString, bool>> colunas;
    for (int i = 0; i < comando.ColumnCount(); ++i)
        colunas.append({ TPN_String::Trim(comando.Column(i).Alias), EhNumerico(comando.Column(i)) });
    return colunas;
}

} // namespace

QString TPN_DataBase::QuotedStr(const QString &pValue)
{
    QString result = pValue;
    result.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + result + QLatin1Char('\'');
}

bool TPN_DataBase::IsIdentificador(const QString &pNome)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return identificador.match(pNome).hasMatch();
}

void TPN_DataBase::ClearMetadataCache(TAbsDataBase *pDataBase)
{
    TPNDataBaseMetadataCache::Instance().Clear(TPNDataBaseMetadataCache::ConnectionKey(pDataBase));
}

bool TPN_DataBase::TableExists(const QString &pTableName, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<bool>(base, QStringLiteral("TableExists"), { pTableName }, [&] {
        return !base.GetLookup(Variant(Nome(pTableName)), QStringLiteral("Tabela.RDB$RELATION_NAME"),
                        QStringLiteral("RDB$RELATIONS Tabela"), QStringLiteral("Tabela.RDB$RELATION_ID"),
                        QString(), alvo.Trans, false)
                    .IsNullOrEmpty();
    });
}

bool TPN_DataBase::FieldExists(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<bool>(base, QStringLiteral("FieldExists"), { pTableName, pFieldName }, [&] {
        return !base.GetLookup(Variant(Nome(pTableName)), QStringLiteral("Campo.RDB$RELATION_NAME"),
                        QStringLiteral("RDB$RELATION_FIELDS Campo"), QStringLiteral("Campo.RDB$FIELD_NAME"),
                        QStringLiteral("Campo.RDB$FIELD_NAME = ") + QuotedStr(Nome(pFieldName)), alvo.Trans,
                        false)
                    .IsNullOrEmpty();
    });
}

TDynamicStringArray TPN_DataBase::GetKeys(const QString &pTabela, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<TDynamicStringArray>(base, QStringLiteral("GetKeys"), { pTabela }, [&] {
        const QStringList linhas { QStringLiteral("select"),
            QStringLiteral("  Detalhe.RDB$CONSTRAINT_NAME As NomeForeignKey,"),
            QStringLiteral("  Detalhe.RDB$RELATION_NAME as Tabela,"),
            QStringLiteral("  idxDetalhe.RDB$FIELD_NAME As CampoDetalhe"),
            QStringLiteral("from RDB$RELATION_CONSTRAINTS Detalhe"),
            QStringLiteral("left join RDB$INDEX_SEGMENTS idxDetalhe    On (idxDetalhe.rdb$index_name = "
                           "Detalhe.rdb$index_name)"),
            QStringLiteral("Where (Detalhe.RDB$RELATION_NAME = ") + QuotedStr(pTabela)
                + QStringLiteral(") and Not(idxDetalhe.RDB$FIELD_NAME is Null)") };
        return Nomes(base, alvo.Trans, linhas.join(CR), QStringLiteral("CampoDetalhe"));
    });
}

QStringList TPN_DataBase::GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<TDynamicStringArray>(base, QStringLiteral("GetKeysToTList"), { pTabela }, [&] {
        TDynamicStringArray chaves;
        for (const QString &chave : GetKeys(pTabela, alvo.Trans))
            chaves.append(Nome(chave));
        return chaves;
    });
}

QStringList TPN_DataBase::GetKeysToTList(
    const QString &pTabela, const QStringList &pKeyNaoAdd, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<TDynamicStringArray>(base, QStringLiteral("GetKeysToTListExcept"),
        { pTabela, TPNDataBaseMetadataCache::ListKey(pKeyNaoAdd) }, [&] {
            TDynamicStringArray chaves;
            for (const QString &chave : GetKeys(pTabela, alvo.Trans)) {
                const QString nome = Nome(chave);
                if (!pKeyNaoAdd.contains(nome))
                    chaves.append(nome);
            }
            return chaves;
        });
}

bool TPN_DataBase::GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName)
{
    const TAlvo alvo = Alvo(pDtBs, nullptr);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<bool>(base, QStringLiteral("GetPrimaryKeyIs64"), { pPrimaryKeyAndTableName }, [&] {
        QStringList campos;
        base.GetFieldsDID64(campos);
        return campos.contains(pPrimaryKeyAndTableName, Qt::CaseInsensitive);
    });
}

void TPN_DataBase::GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst,
    bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(pDtBs, pTrans);
    TAbsDataBase &base = alvo.Base;
    pStrLst = Memorizado<TDynamicStringArray>(base, QStringLiteral("GetFieldsNumeric"),
        { pTblName, Booleano(pSomenteNaoCalculado), Booleano(pSomenteNaoChave) }, [&] {
            return NaTransacao(base, alvo.Trans, [&](TAbsTransaction &pTransacao) {
                const TDynamicStringArray chaves = GetKeys(pTblName, &pTransacao);
                TDynamicStringArray campos;
                for (const auto &[nome, numerico] : ColunasDaTabela(pTransacao, pTblName)) {
                    if (!numerico || (pSomenteNaoChave && chaves.contains(nome))
                        || (pSomenteNaoCalculado && base.FieldCalculated(pTblName, nome)))
                        continue;
                    campos.append(nome.toUpper());
                }
                return campos;
            });
        });
}

void TPN_DataBase::GetFieldsD_SIM_NAO(
    TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst, bool pSomenteNaoCalculado)
{
    const TAlvo alvo = Alvo(pDtBs, nullptr);
    TAbsDataBase &base = alvo.Base;
    pStrLst = Memorizado<TDynamicStringArray>(
        base, QStringLiteral("GetFieldsD_SIM_NAO"), { pTblName, Booleano(pSomenteNaoCalculado) }, [&] {
            return NaTransacao(base, nullptr, [&](TAbsTransaction &pTransacao) {
                std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
                query->SQL().SetText(
                    TextoCamposDominio(QStringLiteral(" "), QuotedStr(pTblName.toUpper()), {}));
                query->Open();
                TDynamicStringArray campos;
                for (; !query->Eof(); query->Next()) {
                    const QString campo = Nome(query->FieldByName(QStringLiteral("Campo")).AsString());
                    if (TPN_String::Trim(query->FieldByName(QStringLiteral("Tipo")).AsString())
                            == QLatin1String("D_SIM_NAO")
                        && !(pSomenteNaoCalculado && base.FieldCalculated(pTblName, campo)))
                        campos.append(campo);
                }
                query->Close();
                return campos;
            });
        });
}

void TPN_DataBase::getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, QStringList &pStrLst)
{
    const TAlvo alvo = Alvo(pDtBs, nullptr);
    TAbsDataBase &base = alvo.Base;
    pStrLst += Memorizado<TDynamicStringArray>(base, QStringLiteral("getFieldsFk"), { pTblName }, [&] {
        return NaTransacao(base, nullptr, [&](TAbsTransaction &pTransacao) {
            std::unique_ptr<TAbsQuery> query(pTransacao.GetNewAbsQuery());
            query->SQL().SetText(QStringList {
                QStringLiteral("select (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i"),
                QStringLiteral("inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)"),
                QStringLiteral("inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)"),
                QStringLiteral("where  i.RDB$RELATION_NAME = :RELATION_NAME") }
                                     .join(CR));
            query->ParamByName(QStringLiteral("RELATION_NAME")).SetAsString(pTblName);
            query->Open();
            TDynamicStringArray campos;
            for (; !query->Eof(); query->Next())
                campos.append(TPN_String::Trim(query->FieldByName(QStringLiteral("ChaveOrigem")).AsString()));
            query->Close();
            return campos;
        });
    });
}

TDynamicStringArray TPN_DataBase::GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<TDynamicStringArray>(base, QStringLiteral("GetDSimNao"), { pTabela }, [&] {
        const QString texto = TextoCamposDominio(QStringLiteral("  "), QuotedStr(pTabela),
            { QStringLiteral("and R.RDB$FIELD_SOURCE = 'D_SIM_NAO'") });
        return Nomes(base, alvo.Trans, texto, QStringLiteral("Campo"));
    });
}

TDynamicStringArray TPN_DataBase::GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans)
{
    const TAlvo alvo = Alvo(nullptr, pTrans);
    TAbsDataBase &base = alvo.Base;
    return Memorizado<TDynamicStringArray>(base, QStringLiteral("GetFieldsDDecimal"), { pTableName }, [&] {
        const QString texto = TextoCamposDominio(QStringLiteral(" "), QuotedStr(pTableName),
            { QStringLiteral("and R.RDB$FIELD_SOURCE in ("), QStringLiteral(" 'D_PERCENTUAL',"),
                QStringLiteral(" 'D_QUANTIDADE' , "), QStringLiteral(" 'D_MONETARIO', "),
                QStringLiteral(" 'D_IMPOSTO_VALOR', "), QStringLiteral(" 'D_PESO', "),
                QStringLiteral(" 'D_TOTAL', "), QStringLiteral(" 'D_MOEDA_ESTRANGEIRA', "),
                QStringLiteral(" 'D_VALOR_EXTENDIDO_1', "), QStringLiteral(" 'D_VALOR_EXTENDIDO_3', "),
                QStringLiteral(" 'D_VALOR_EXTENDIDO_4', "), QStringLiteral(" 'D_VALOR_EXTENDIDO_7', "),
                QStringLiteral(" 'D_VALOR_PRODUTO')") });
        return Nomes(base, alvo.Trans, texto, QStringLiteral("Campo"));
    });
}

int TPN_DataBase::GetCasaDecimais(
    const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    const int casasSessao = TDadosGerais::getInstance().CasasDecimaisControleInterno();
    if (pTableName.trimmed().isEmpty() || pFieldName.trimmed().isEmpty())
        return casasSessao;
    try {
        return TPNDataBaseMetadataCache::DataBaseToUse(nullptr, pTrans)
            ->CacheTBase()
            .GetCasaDecimais(pTableName, pFieldName);
    } catch (...) {
        return casasSessao;
    }
}

QString TPN_DataBase::GetCasaDecimaisMascara(
    const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    return QStringLiteral(",0.") + QString(GetCasaDecimais(pTableName, pFieldName, pTrans), QLatin1Char('0'));
}
