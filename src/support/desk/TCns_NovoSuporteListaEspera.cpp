#include "support/desk/TCns_NovoSuporteListaEspera.h"

#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

void Igual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

QString TCns_NovoSuporteListaEspera::RetornaSQL()
{
    return u"select first 1 S.ID from NEW_SUPORTE S where "_s + RetornaFiltro();
}

QString TCns_NovoSuporteListaEspera::RetornaFiltro()
{
    QString filtro;
    Igual(filtro, u"S.STATUS"_s, int(TNovoSuporteStatus::NvSupSt_EmEspera));
    if (DepartamentoID != 0)
        Igual(filtro, u"S.FK_CADASTRO_DEPARTAMENTO"_s, DepartamentoID);
    if (Grau != kQualquerGrau)
        Igual(filtro, u"S.GRAU"_s, Grau);
    Igual(filtro, u"S.TIPO_SUPORTE"_s, int(SuporteTipo));
    if (EmpresaID != 0)
        Igual(filtro, u"S.FK_EMPRESA"_s, EmpresaID);
    return filtro;
}

void TCns_NovoSuporteListaEspera::LimpaFiltro()
{
    DataIni = 0;
    DataFim = 0;
    EmpresaID = 0;
    Grau = kQualquerGrau;
    DepartamentoID = 0;
    SuporteTipo = TSuporteTipo::SupTp_Suporte;
}
