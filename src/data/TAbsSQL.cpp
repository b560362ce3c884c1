#include "data/TAbsSQL.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

TAbsSQL::TAbsSQL(QObject *AOwner)
    : TAbsCustomQuery(AOwner)
{
}

bool TAbsSQL::PossuiExecutarAntes(const QString &pSQL)
{
    return TBlocoExecutarAntes::Localizar(pSQL).Existe();
}

QString TAbsSQL::GetExecutarAntes(const QString &pSQL)
{
    return TBlocoExecutarAntes::Localizar(pSQL).Conteudo(pSQL);
}

void TAbsSQL::ExecutarBlocoAntes(TAbsTransaction &pTransacao, const QString &pSQL)
{
    const QString bloco = GetExecutarAntes(pSQL);
    if (!bloco.trimmed().isEmpty())
        pTransacao.AbsDataBase()->ExecuteSQL(&pTransacao, bloco, {});
}

void TAbsSQL::ExecutarAntes()
{
    const QString texto = SQL().Text();
    const TBlocoExecutarAntes bloco = TBlocoExecutarAntes::Localizar(texto);
    if (!bloco.Existe())
        return;
    // Inner levels of the statement's own transaction: undone with the rest on a rollback.
    AbsTransaction()->AbsDataBase()->ExecuteSQL(AbsTransaction(), bloco.Conteudo(texto), {});
}

void TAbsSQL::ExecQuery()
{
    VerificarTransacao();
    ExecutarAntes();
    if (Active())
        Close();
    ExecutarPorTipo();
}
