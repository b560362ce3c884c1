#include "config/TCfg_RelDinCustomizado.h"

#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"

#include <memory>

using namespace Qt::StringLiterals;

TCfg_RelDinCustomizado::TCfg_RelDinCustomizado(QObject *AOwner, TAbsDataBase &pBanco, int pItemId)
    : QObject(AOwner)
    , FBanco(pBanco)
    , FItemID(pItemId)
    , FCount(pBanco.GetLookup(Variant(pItemId), u"RELATORIO_ORIGINAL"_s, u"SYS_RELATORIO_ITEM"_s, u"COUNT(*)"_s)
                 .AsInteger())
{
}

int TCfg_RelDinCustomizado::ToInteger() const
{
    if (FCount != 1)
        return 0;
    return FBanco.GetLookup(Variant(FItemID), u"RELATORIO_ORIGINAL"_s, u"SYS_RELATORIO_ITEM"_s, u"ID"_s).AsInteger();
}

// A built text longer than the column keeps one character less than the column holds.
QString TCfg_RelDinCustomizado::DescricaoCopia(int pCopiaId, int pOriginalId, const QString &pDescricao)
{
    const QString texto = u"*C*(%1)%2: %3"_s.arg(pCopiaId).arg(pOriginalId).arg(pDescricao);
    return texto.size() > kTamanhoDescricao ? texto.left(kTamanhoDescricao - 1) : texto;
}

// One statement copies the original's row, the template byte for byte, so a failure leaves
// nothing half-written; the columns not named stay empty in the copy.
int TCfg_RelDinCustomizado::Novo()
{
    const int copia = -FBanco.GetAutoIncrementNbr(u"GEN_SYS_RELATORIO_ITEM"_s);
    const QString descricao = FBanco.GetLookup(Variant(FItemID), u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s,
                                        QString(), nullptr, false)
                                  .AsString();
    std::unique_ptr<TAbsTransaction> transacao(FBanco.GetNewAbsTransaction());
    transacao->StartTransaction();
    try {
        FBanco.ExecuteSQL(transacao.get(),
            u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, TAMANHO, TIPO, MODIFICADO, DELETADO, "
            "LAYOUT, MODELO, RELATORIO_ORIGINAL, DESCRICAO) "
            "select ?, FK_SYS_RELATORIO_PASTA, TAMANHO, TIPO, MODIFICADO, DELETADO, LAYOUT, MODELO, ID, ? "
            "from SYS_RELATORIO_ITEM where ID = ?"_s,
            { Variant(copia), Variant(DescricaoCopia(copia, FItemID, descricao)), Variant(FItemID) });
        transacao->Commit();
    } catch (const std::exception &E) {
        if (transacao->InTransaction())
            transacao->Rollback();
        throw TExceptionValidacao(u"Ocorreu um erro ao Criar o layout: \r"_s + MensagemDaCausa(E));
    }
    FBanco.CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
    return copia;
}
