#include "support/onsite/TCns_NovoSuporteUsuarioExternoManual.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

void FiltrarIgual(QString &pFiltro, const QString &pCampo, int pValor)
{
    TPN_DataBase::FiltraNro(pFiltro, pCampo, pValor, TNumericoFiltro::Igual, true);
}

} // namespace

QString TCns_NovoSuporteUsuarioExternoManual::RetornaSQL()
{
    QString sql = u"select S.PROTOCOLO, S.PROTOCOLO_CONSULTA, S.ASSUNTO, S.FK_EMPRESA, S.DATA_INICIAL, "
                  "S.DATA_FINAL, S.STATUS, S.GRAU, S.ID, "_s
        + ColunasDosJuntados() + u"\n"_s + Juncoes();
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by S.DATA_INICIAL desc"_s;
}

QString TCns_NovoSuporteUsuarioExternoManual::RetornaFiltro()
{
    QString filtro;
    if (DataIni != 0 && DataFim != 0)
        TPN_DataBase::FiltraData(filtro, u"Cast (S.DATA_INICIAL  as Date)"_s, DataIni, DataFim);
    FiltrarIgual(filtro, u"S.TIPO_SUPORTE"_s, int(SuporteTipo));
    if (EmpresaID != 0)
        FiltrarIgual(filtro, u"S.FK_EMPRESA"_s, EmpresaID);
    if (Tecnico != 0)
        FiltrarIgual(filtro, u"S.fk_tecnico"_s, Tecnico);
    if (!Protocolo.isEmpty())
        TPN_DataBase::Filtro(filtro, u"S.PROTOCOLO_CONSULTA containing :PROTOCOLO"_s, true);
    return filtro;
}

void TCns_NovoSuporteUsuarioExternoManual::LimpaFiltro()
{
    TCns_NovoSuporte::LimpaFiltro();
    Tecnico = 0;
    Protocolo.clear();
    SuporteTipo = TSuporteTipo::SupTp_SuporteExternoManual;
}

void TCns_NovoSuporteUsuarioExternoManual::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(u"PROTOCOLO"_s))
        pQuery.ParamByName(u"PROTOCOLO"_s).SetValue(Variant(Protocolo));
}
