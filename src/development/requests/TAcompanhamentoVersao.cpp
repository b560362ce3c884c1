#include "development/requests/TAcompanhamentoVersao.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

const QStringList &TVersaoEtapa::Textos()
{
    static const QStringList textos { u"Em Desenvolvimento"_s, u"Em Teste"_s, u"Disponível"_s };
    return textos;
}

QString TVersaoEtapa::Coluna(const QString &pVersao)
{
    QString casos;
    for (int etapa = 0; etapa < Textos().size(); ++etapa)
        casos += u" when %1 then %2"_s.arg(etapa).arg(TPN_DataBase::QuotedStr(Textos()[etapa]));
    return u"(select first 1 case VLg.STATUS%1 end from VERSAO_LOG VLg where VLg.FK_VERSAO = %2 "
           "order by VLg.DATA_HORA desc, VLg.ID desc)"_s.arg(casos, pVersao);
}

namespace {

// A version's history changes while people work, so it is read afresh, never from the cache.
Variant Marco(TAbsTransaction &pTransacao, int pVersao, const QString &pData, int pEtapa)
{
    return pTransacao.AbsDataBase()->GetLookup(Variant(pVersao), u"FK_VERSAO"_s, u"VERSAO_LOG"_s, pData,
        u"STATUS = %1"_s.arg(pEtapa), &pTransacao, false);
}

QString NomeVersao(TAbsTransaction &pTransacao, int pVersao)
{
    const Variant descricao = pTransacao.AbsDataBase()->GetLookup(
        Variant(pVersao), u"ID"_s, u"VERSAO"_s, u"DESCRICAO"_s, QString(), &pTransacao, false);
    return descricao.IsNullOrEmpty() ? QString::number(pVersao) : descricao.AsString();
}

} // namespace

TJanelaAcompanhamento TJanelaAcompanhamento::Ler(TAbsTransaction &pTransacao, int pVersao, int pEtapaFim)
{
    const Variant inicio
        = Marco(pTransacao, pVersao, u"CAST(DATA_HORA AS DATE)"_s, TVersaoEtapa::VrsEt_Desenvolvimento);
    if (inicio.IsNullOrEmpty())
        throw TExceptionValidacao(
            u"A versão %1 não tem a data de entrada em desenvolvimento no seu histórico."_s.arg(
                NomeVersao(pTransacao, pVersao)));
    const Variant fim
        = Marco(pTransacao, pVersao, u"COALESCE(CAST(DATA_HORA AS DATE), CURRENT_DATE)"_s, pEtapaFim);
    return { inicio.AsDateTime(),
        fim.IsNullOrEmpty() ? pTransacao.AbsDataBase()->GetDateTime() : fim.AsDateTime() };
}

void TJanelaAcompanhamento::Filtrar(QString &pFiltro, const QString &pExpressao) const
{
    TPN_DataBase::FiltraData(pFiltro, pExpressao, Inicio, Fim);
}
