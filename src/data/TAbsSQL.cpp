#include "data/TAbsSQL.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

TAbsSQL::TAbsSQL(QObject *AOwner)
    : TAbsCustomQuery(AOwner)
{
}

bool TAbsSQL::PossuiExecutarAntes(const QString &pSQL)
{
    return pSQL.trimmed().toUpper().contains(kMarcadorExecutarAntesInicio);
}

QString TAbsSQL::GetExecutarAntes(const QString &pSQL)
{
    const QString texto = pSQL.trimmed();
    const QString maiusculo = texto.toUpper();
    const qsizetype inicio = maiusculo.indexOf(kMarcadorExecutarAntesInicio);
    if (inicio < 0)
        return QString();
    const qsizetype conteudo = inicio + kMarcadorExecutarAntesInicio.size();
    const qsizetype fim = maiusculo.indexOf(kMarcadorExecutarAntesFim, conteudo);
    if (fim < 0)
        return QString();
    return texto.mid(conteudo, fim - conteudo);
}

void TAbsSQL::ExecutarBlocoAntes(TAbsTransaction &pTransacao, const QString &pSQL)
{
    if (!PossuiExecutarAntes(pSQL))
        return;
    const QString bloco = GetExecutarAntes(pSQL);
    if (!bloco.trimmed().isEmpty())
        pTransacao.AbsDataBase()->ExecuteSQL(&pTransacao, bloco, {});
}

void TAbsSQL::ExecutarAntes()
{
    const QString texto = SQL().Text();
    if (!PossuiExecutarAntes(texto))
        return;
    // Inner levels of the statement's own transaction: undone with the rest on a rollback.
    AbsTransaction()->AbsDataBase()->ExecuteSQL(AbsTransaction(), GetExecutarAntes(texto), {});
}

void TAbsSQL::ExecQuery()
{
    VerificarTransacao();
    ExecutarAntes();
    if (Active())
        Close();
    ExecutarPorTipo();
}
