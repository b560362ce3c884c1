#include "config/TOtr_AtualizacaoConfig.h"

#include "config/TPN_DADOS.h"
#include "core/TDadosGerais.h"

TOtr_AtualizacaoConfig::TOtr_AtualizacaoConfig(QObject *AOwner)
    : TBase(AOwner)
    , FUser(TDadosGerais::getInstance().UsuarioAtual().ID)
{
    if (const auto *card = dynamic_cast<const TAtualizacaoUUIDProvedor *>(AOwner))
        FUUID = card->GetUUID();
}

QString TOtr_AtualizacaoConfig::getConfig(const QString &pParametro) const
{
    return TPN_DADOS::Get(FUUID, pParametro, FUser, Transaction());
}

void TOtr_AtualizacaoConfig::setConfig(const QString &pParametro, const QString &pValor)
{
    if (FUUID.trimmed().isEmpty())
        return;
    TPN_DADOS::SetValor(FUUID, pParametro, pValor.toUpper(), FUser, Transaction());
}
