#include "support/tickets/TSuporteProtocolo.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"

using namespace Qt::StringLiterals;

namespace TSuporteProtocolo {

QString Texto(qint64 pValor)
{
    const QString digitos = QString::number(pValor);
    if (pValor < 0 || digitos.size() > kTamanho)
        throw TExceptionErroInterno(
            u"O número de protocolo %1 não cabe em %2 dígitos."_s.arg(digitos).arg(kTamanho));
    return digitos.rightJustified(kTamanho, u'0');
}

QString Proximo(TAbsDataBase *pBase)
{
    TAbsDataBase *base = pBase ? pBase : TBaseDadosPadrao::BD();
    return Texto(base->GetAutoIncrementInt64(u"GEN_NEW_SUPORTE_PROTOCOLO"_s));
}

} // namespace TSuporteProtocolo
