#include "lookup/TConsultaDialogo.h"

#include "core/TExceptions.h"
#include "lookup/TCns_ConsultaGenerica.h"

void TConsultaDialogo::Configurar(const TConsultaDialogoDados &pDados)
{
    FDados = pDados;
}

void TConsultaDialogo::SetAfterOpen(TDataSet::TDataSetNotifyEvent pAfterOpen)
{
    FAfterOpen = std::move(pAfterOpen);
}

void TConsultaDialogo::SetBancoDados(TAbsDataBase *pBanco)
{
    FCnsConsultaInterface->SetBancoDados(pBanco);
}

TDataSet *TConsultaDialogo::GetConsultaDataSet()
{
    return FCnsConsultaInterface->ConsultaDataSet();
}

TAbsTransaction *TConsultaDialogo::GetConsultaTransaction()
{
    return FCnsConsultaInterface->ConsultaTransaction();
}

void TConsultaDialogo::CriarConsulta(
    QObject *pDono, bool pPaginada, const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico)
{
    FCnsConsulta = CriarConsultaGenerica(pDono, pPaginada, pPaginadaOnFiltroDinamico);
    FCnsConsultaInterface = dynamic_cast<IConsultaGenerica *>(FCnsConsulta);
    if (!FCnsConsultaInterface)
        throw TExceptionValidacao(QStringLiteral("Criação invalida!"));
}

const TConsultaFiltro *TConsultaDialogo::FiltroDoIndice(int pIndice) const
{
    return pIndice >= 0 && pIndice < FDados.Filtros.size() ? &FDados.Filtros[pIndice] : nullptr;
}
