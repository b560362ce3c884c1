#include "config/TPN_DADOS.h"

#include "core/TExceptions.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include <memory>
#include <optional>

namespace {

constexpr const char *kGerador = "GEN_SYS_ATUALIZACAO";

TAbsTransaction &Resolver(TAbsTransaction *pTransaction)
{
    TAbsTransaction *transacao = pTransaction ? pTransaction : TBaseDadosPadrao::BD()->Transaction();
    if (!transacao)
        throw Exception(QStringLiteral("Transacao deve ser informada."));
    return *transacao;
}

// Starts the bracket only when the caller has none open; commits or rolls back only its own.
template <typename TTrabalho> auto NaTransacao(TAbsTransaction &pTransacao, TTrabalho &&pTrabalho)
{
    const bool propria = !pTransacao.InTransaction();
    if (propria)
        pTransacao.StartTransaction();
    try {
        auto resultado = pTrabalho();
        if (propria)
            pTransacao.Commit();
        return resultado;
    } catch (...) {
        if (propria && pTransacao.InTransaction())
            pTransacao.Rollback();
        throw;
    }
}

// The setting's rows: UUID, then the parameter when one is given, then the user or none.
void MontarBusca(TAbsSQL &pSql, const QString &pColuna, const QString &pUUID, const QString &pParametro,
    std::optional<int> pUsuario)
{
    pSql.SQL().Clear();
    pSql.SQL().Add(QStringLiteral("SELECT FIRST 1 ") + pColuna + QStringLiteral(" FROM SYS_ATUALIZACAO"));
    pSql.SQL().Add(QStringLiteral(" WHERE UUID = :UUID"));
    const QString parametro = pParametro.trimmed().toUpper();
    if (!parametro.isEmpty())
        pSql.SQL().Add(QStringLiteral("   AND PARAMETRO = :PARAMETRO"));
    pSql.SQL().Add(pUsuario ? QStringLiteral("   AND FK_SYS_USUARIO = :FK_SYS_USUARIO")
                            : QStringLiteral("   AND FK_SYS_USUARIO IS NULL"));
    pSql.SQL().Add(QStringLiteral(" ORDER BY ID"));
    pSql.ParamByName(QStringLiteral("UUID")).SetAsString(pUUID.trimmed());
    if (!parametro.isEmpty())
        pSql.ParamByName(QStringLiteral("PARAMETRO")).SetAsString(parametro);
    if (pUsuario)
        pSql.ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(*pUsuario);
}

QString Ler(const QString &pUUID, const QString &pParametro, std::optional<int> pUsuario,
    TAbsTransaction *pTransaction)
{
    if (pUUID.trimmed().isEmpty())
        return QString();
    TAbsTransaction &transacao = Resolver(pTransaction);
    return NaTransacao(transacao, [&] {
        const std::unique_ptr<TAbsSQL> sql(transacao.GetNewAbsSQL());
        MontarBusca(*sql, QStringLiteral("VALOR"), pUUID, pParametro, pUsuario);
        sql->ExecQuery();
        QString valor;
        if (!sql->Eof() && !sql->FieldByName(QStringLiteral("VALOR")).IsNull())
            valor = sql->FieldByName(QStringLiteral("VALOR")).AsString();
        sql->Close();
        return valor;
    });
}

int Gravar(const QString &pUUID, const QString &pParametro, const QString &pValor,
    std::optional<int> pUsuario, TAbsTransaction *pTransaction)
{
    TAbsTransaction &transacao = Resolver(pTransaction);
    if (pUUID.trimmed().isEmpty())
        throw Exception(QStringLiteral("UUID deve ser informado."));
    if (pParametro.trimmed().isEmpty())
        throw Exception(QStringLiteral("Parametro deve ser informado."));
    return NaTransacao(transacao, [&] {
        const std::unique_ptr<TAbsSQL> sql(transacao.GetNewAbsSQL());
        MontarBusca(*sql, QStringLiteral("ID"), pUUID, pParametro, pUsuario);
        sql->ExecQuery();
        const bool existe = !sql->Eof();
        int id = existe ? sql->FieldByName(QStringLiteral("ID")).AsInteger() : 0;
        sql->Close();
        sql->SQL().Clear();
        if (existe) {
            sql->SQL().Add(QStringLiteral("UPDATE SYS_ATUALIZACAO"));
            sql->SQL().Add(QStringLiteral("   SET VALOR = :VALOR"));
            sql->SQL().Add(QStringLiteral(" WHERE ID = :ID"));
        } else {
            id = transacao.AbsDataBase()->GetAutoIncrement(QString::fromLatin1(kGerador), &transacao);
            sql->SQL().Add(
                QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR)"));
            sql->SQL().Add(QStringLiteral(" VALUES (:ID, :FK_SYS_USUARIO, :UUID, :PARAMETRO, :VALOR)"));
            sql->ParamByName(QStringLiteral("FK_SYS_USUARIO"))
                .SetValue(pUsuario ? Variant(*pUsuario) : Variant::Null());
            sql->ParamByName(QStringLiteral("UUID")).SetAsString(pUUID.trimmed());
            sql->ParamByName(QStringLiteral("PARAMETRO")).SetAsString(pParametro.trimmed().toUpper());
        }
        sql->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        sql->ParamByName(QStringLiteral("VALOR")).SetAsString(pValor);
        sql->ExecQuery();
        sql->Close();
        return id;
    });
}

} // namespace

QString TPN_DADOS::Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, QString(), pUsuario, pTransaction);
}

QString TPN_DADOS::Get(
    const QString &pUUID, const QString &pParametro, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, pParametro, pUsuario, pTransaction);
}

QString TPN_DADOS::GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, QString(), std::nullopt, pTransaction);
}

QString TPN_DADOS::GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, pParametro, std::nullopt, pTransaction);
}

int TPN_DADOS::SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
    TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, pUsuario, pTransaction);
}

int TPN_DADOS::SetGlobal(
    const QString &pUUID, const QString &pParametro, const QString &pValor, TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, std::nullopt, pTransaction);
}

int TPN_DADOS::Excluir(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction)
{
    if (pUUID.trimmed().isEmpty())
        throw Exception(QStringLiteral("UUID deve ser informado."));
    TAbsTransaction &transacao = Resolver(pTransaction);
    return NaTransacao(transacao, [&] {
        const std::unique_ptr<TAbsSQL> sql(transacao.GetNewAbsSQL());
        sql->SQL().Add(QStringLiteral("DELETE FROM SYS_ATUALIZACAO"));
        sql->SQL().Add(QStringLiteral(" WHERE UUID = :UUID AND FK_SYS_USUARIO = :FK_SYS_USUARIO"));
        sql->ParamByName(QStringLiteral("UUID")).SetAsString(pUUID.trimmed());
        sql->ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(pUsuario);
        sql->ExecQuery();
        const int excluidas = int(sql->RowsAffected());
        sql->Close();
        return excluidas;
    });
}
