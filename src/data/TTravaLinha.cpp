#include "data/TTravaLinha.h"

#include "core/TExceptions.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TEsperaLinha.h"

#include <memory>

namespace TTravaLinha {

TTrava Travar(TAbsTransaction &pTransacao, const QString &pTabela, int pID, const QString &pCondicao)
{
    const std::unique_ptr<TAbsSQL> trava(pTransacao.GetNewAbsSQL());
    bool achada = false;
    const bool livre = EmTransacao(pTransacao, [&] {
        trava->SQL().SetText(
            QStringLiteral("select ID from %1 where ID = :ID%2 with lock")
                .arg(pTabela, pCondicao.isEmpty() ? QString() : QStringLiteral(" and (%1)").arg(pCondicao)));
        trava->ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
        return TEsperaLinha::Executar([&] {
            trava->ExecQuery();
            achada = !trava->Eof();
            trava->Close();
        });
    });
    if (!livre)
        return TTrava::Ocupada;
    return achada ? TTrava::Travada : TTrava::Mudou;
}

void TravarOuRecusar(TAbsTransaction &pTransacao, const QString &pTabela, int pID, const QString &pMudou,
    const QString &pOcupada, const QString &pCondicao)
{
    switch (Travar(pTransacao, pTabela, pID, pCondicao)) {
    case TTrava::Travada:
        return;
    case TTrava::Mudou:
        throw TExceptionValidacao(pMudou);
    case TTrava::Ocupada:
        throw TExceptionRegistroAlterado(pOcupada);
    }
}

} // namespace TTravaLinha
