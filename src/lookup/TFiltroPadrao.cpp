#include "lookup/TFiltroPadrao.h"

#include "core/TExceptions.h"

namespace {

void ExigirTipo(TFiltroTipo pTipo, TFiltroTipo pPermitido1, TFiltroTipo pPermitido2, const char *pClasse)
{
    if (pTipo != pPermitido1 && pTipo != pPermitido2)
        throw TExceptionErroInterno(
            QStringLiteral("Tipo de filtro não compatível em %1.").arg(QLatin1String(pClasse)));
}

} // namespace

TFiltroPadrao::TFiltroPadrao(QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo)
    : QObject(pOwner)
    , FField(pField)
    , FFiltroTipo(pFiltroTipo)
{
}

TFiltroPadraoPeriodo::TFiltroPadraoPeriodo(
    QObject *pOwner, const QString &pField, TDateTime pDataIni, TDateTime pDataFin)
    : TFiltroPadrao(pOwner, pField, TFiltroTipo::TpFltr_DataPeriodo)
    , FDataIni(pDataIni)
    , FDataFin(pDataFin)
{
}

TFiltroPadraoComMascara::TFiltroPadraoComMascara(
    QObject *pOwner, const QString &pField, const QString &pValor, const QString &pMascara)
    : TFiltroPadrao(pOwner, pField, TFiltroTipo::TpFltr_ComMascara)
    , FValor(pValor)
    , FMascara(pMascara)
{
}

TFiltroPadraoTexto::TFiltroPadraoTexto(
    QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo, const QString &pValor, int pComparacao)
    : TFiltroPadrao(pOwner, pField, pFiltroTipo)
    , FValor(pValor)
    , FComparacao(pComparacao)
{
    ExigirTipo(
        pFiltroTipo, TFiltroTipo::TpFltr_Texto, TFiltroTipo::TpFltr_TextoComposto, "TFiltroPadraoTexto");
    if (pComparacao < 0 || pComparacao >= ComparacoesTexto().size())
        throw TExceptionErroInterno(QStringLiteral("Tipo de comparação inválido em TFiltroPadraoTexto."));
}

TFiltroPadraoNumero::TFiltroPadraoNumero(
    QObject *pOwner, const QString &pField, TFiltroTipo pFiltroTipo, double pValor)
    : TFiltroPadrao(pOwner, pField, pFiltroTipo)
    , FValor(pValor)
{
    ExigirTipo(pFiltroTipo, TFiltroTipo::TpFltr_Inteiro, TFiltroTipo::TpFltr_Numero, "TFiltroPadraoNumero");
}
