#include "data/TAbsDataBase.h"

#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"

#include <QCryptographicHash>

namespace {

const QLatin1String TabelasLongaDuracao(
    "|PARAMETROS|PARAMETROS_IMPRESSO|COMISSAO_CONTROLE|SYS_MANIPULA_CAMPOS|SYS_CAMPOS_ADICIONAIS|SYS_CORES|"
    "SYS_CORES_PARAMETROS|UF_MUNICIPIO_IBGE|PAISES|");

// Read here, not cached: their values change with every movement.
const char *const TabelasSemCache[] = { "PEDIDO", "NOTA_FISCAL", "MDFE", "NOTA_SERVICO", "FINANCEIRO",
    "CAIXA", "CONTA", "SP_GET_PRODUTO_SALDO", "SP_GET_BANCO_HORAS", "CADASTRO_NEGATIVACAO", "ALRT_REGISTRO",
    "ALERTA", "SP_GET_" };
const char *const CamposSemCache[] = { "PEDIDO", "NOTA_FISCAL", "NOTA_SERVICO", "FINANCEIRO", "CAIXA",
    "CONTA", "SP_GET_PRODUTO_SALDO", "SP_GET_", "MAX(", "MIN(", "COUNT(", "STATUS", "AVG(" };

template <size_t N> bool ContemAlgum(const QString &pTexto, const char *const (&pTrechos)[N])
{
    for (const char *trecho : pTrechos)
        if (pTexto.contains(QLatin1String(trecho)))
            return true;
    return false;
}

bool TabelaLongaDuracao(const QString &pTable)
{
    const QString tabela = pTable.trimmed().toUpper();
    return TabelasLongaDuracao.contains(QString(QLatin1Char('|') + tabela + QLatin1Char('|')))
        || tabela.startsWith(QLatin1String("RDB$"));
}

QString TextoDaChave(const Variant &pKeyValue)
{
    return pKeyValue.IsNullOrEmpty() ? QString() : pKeyValue.AsString().trimmed();
}

QString ChaveCache(const QString &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
    const QString &pLookupField, const QString &pCondicao)
{
    const QString texto = pKeyValue + QLatin1Char('|') + pLookupKey.trimmed() + QLatin1Char('|')
        + pLookupTbl.trimmed() + QLatin1Char('|') + pLookupField.trimmed() + QLatin1Char('|')
        + pCondicao.trimmed();
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

QList<Variant> Nulos(qsizetype pQuantidade)
{
    return QList<Variant>(pQuantidade, Variant::Null());
}

} // namespace

bool TAbsDataBase::CacheAllowed(const QString &pTable, const QString &pField)
{
    const QString tabela = pTable.toUpper();
    if (tabela.trimmed() == QLatin1String("TIPO_PEDIDO"))
        return true;
    return !ContemAlgum(tabela, TabelasSemCache) && !ContemAlgum(pField.toUpper(), CamposSemCache);
}

bool TAbsDataBase::UsarCache(
    TAbsTransaction *pTransaction, bool pCache, const QString &pTable, const QString &pField) const
{
    return FCacheEnabled && pCache && (!pTransaction || pTransaction->AbsDataBase() == this)
        && CacheAllowed(pTable, pField);
}

bool TAbsDataBase::Expirado(TDateTime pDataHora) const
{
    return Rtl::IncMinute(pDataHora, FCacheMinutes) < FRelogio();
}

// Fills pValores with the columns of the first row; false when no row came back.
bool TAbsDataBase::ConsultarLookup(const Variant &pKeyValue, const QString &pLookupKey,
    const QString &pLookupTbl, const QString &pSelect, const QString &pCondicao,
    TAbsTransaction *pTransaction, QList<Variant> &pValores)
{
    std::unique_ptr<TAbsSQL> proprio(pTransaction ? pTransaction->GetNewAbsSQL() : nullptr);
    TAbsSQL &sql = pTransaction ? *proprio : *FSQLRead;
    return EmTransacao(pTransaction ? *pTransaction : *FTransactionReadOnly, [&] {
        QString texto = QStringLiteral("select ") + pSelect + QStringLiteral(" from ") + pLookupTbl
            + QLatin1Char('\r') + QStringLiteral("where (") + pLookupKey + QStringLiteral(" = :KeyValue)");
        if (!pCondicao.isEmpty())
            texto += QLatin1Char('\r') + QStringLiteral("and ") + pCondicao;
        sql.SQL().SetText(texto);
        sql.ParamByName(QStringLiteral("KeyValue")).SetValue(pKeyValue);
        sql.ExecQuery();
        // Text blobs arrive as their text, never as "(Blob)".
        const bool achou = !sql.Eof();
        for (int i = 0; achou && i < pValores.size(); ++i)
            pValores[i] = sql.Fields(i)->AsVariant();
        sql.Close();
        return achou;
    });
}

Variant TAbsDataBase::GetLookup(const Variant &pKeyValue, const QString &pLookupKey,
    const QString &pLookupTbl, const QString &pLookupField, const QString &pCondicao,
    TAbsTransaction *pTransaction, bool pCache)
{
    const QString chaveTexto = TextoDaChave(pKeyValue);
    if (chaveTexto.isEmpty())
        return Variant::Null();
    const QString chave = ChaveCache(chaveTexto, pLookupKey, pLookupTbl, pLookupField, pCondicao);
    const bool usarCache = UsarCache(pTransaction, pCache, pLookupTbl, pLookupField);
    if (usarCache) {
        const auto item = FCacheLockup.constFind(chave);
        if (item != FCacheLockup.constEnd()) {
            if (TabelaLongaDuracao(pLookupTbl) || !Expirado(item->DataHora))
                return item->Valor;
            FCacheLockup.erase(item);
        }
    }
    QList<Variant> valores = Nulos(1);
    if (!ConsultarLookup(pKeyValue, pLookupKey, pLookupTbl, pLookupField, pCondicao, pTransaction, valores))
        return Variant::Null();
    if (usarCache)
        FCacheLockup.insert(chave, TCacheLockup { FRelogio(), pLookupTbl.toUpper(), valores.first() });
    return valores.first();
}

QList<Variant> TAbsDataBase::GetLookup(const Variant &pKeyValue, const QString &pLookupKey,
    const QString &pLookupTbl, const QStringList &pLookupField, const QString &pCondicao,
    TAbsTransaction *pTransaction, bool pCache)
{
    const QString chaveTexto = TextoDaChave(pKeyValue);
    if (chaveTexto.isEmpty())
        return Nulos(pLookupField.size());
    const QString campos = pLookupField.join(QLatin1Char('\n')).trimmed();
    const QString chave = ChaveCache(chaveTexto, pLookupKey, pLookupTbl, campos, pCondicao);
    const bool usarCache = UsarCache(pTransaction, pCache, pLookupTbl, campos);
    if (usarCache) {
        const auto item = FCacheLockupMult.constFind(chave);
        if (item != FCacheLockupMult.constEnd()) {
            if (TabelaLongaDuracao(pLookupTbl) || !Expirado(item->DataHora))
                return item->Valor;
            FCacheLockupMult.erase(item);
        }
    }
    QList<Variant> valores = Nulos(pLookupField.size());
    if (!ConsultarLookup(pKeyValue, pLookupKey, pLookupTbl, pLookupField.join(QStringLiteral(" ,")),
            pCondicao, pTransaction, valores))
        return valores;
    if (usarCache)
        FCacheLockupMult.insert(chave, TCacheLockupMult { FRelogio(), pLookupTbl.toUpper(), valores });
    return valores;
}

void TAbsDataBase::CacheInvalidate(const QString &pTable)
{
    if (TabelaLongaDuracao(pTable) || !CacheAllowed(pTable, QStringLiteral("xxxxx")))
        return;
    const QString tabela = pTable.toUpper();
    for (TCacheLockup &entrada : FCacheLockup)
        if (entrada.Table.contains(tabela))
            entrada.DataHora = 0;
    for (TCacheLockupMult &entrada : FCacheLockupMult)
        if (entrada.Table.contains(tabela))
            entrada.DataHora = 0;
}
