#include "support/tickets/TCns_ClienteSuporte.h"

#include "core/TInstallSettings.h"
#include "core/TProdutoTipos.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmpresaPadrao = 5;

QString ComFiltro(QString pSql, const QString &pFiltro)
{
    if (!pFiltro.isEmpty())
        pSql += u"\nwhere "_s + pFiltro;
    return pSql;
}

} // namespace

QString TCns_ClienteSuporteSistema::RetornaSQL()
{
    return ComFiltro(u"select Sis.DESCRICAO from CADASTRO_SISTEMA CS\n"
                     "left join SISTEMA Sis on Sis.ID = CS.FK_SISTEMA"_s,
        RetornaFiltro());
}

QString TCns_ClienteSuporteSistema::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"CS.FK_CADASTRO"_s, ID, TNumericoFiltro::Igual, true);
    return filtro;
}

// ----------------------------------------------------------------------------------------------

int TCns_ClienteSuporteEquipamento::EmpresaDosPedidos()
{
    bool numero = false;
    const int empresa
        = TInstallSettings::Get(u"SUPORTE_EMPRESA_EQUIPAMENTO"_s, QString::number(kEmpresaPadrao))
              .trimmed()
              .toInt(&numero);
    return numero ? empresa : kEmpresaPadrao;
}

QString TCns_ClienteSuporteEquipamento::RetornaSQL()
{
    return ComFiltro(
               u"select It.FK_PRODUTO as ID_PRODUTO, Pr.DESCRICAO, It.QUANTIDADE, Ped.DATA_EMISSAO as DATA\n"
               "from PEDIDO_ITEM It\n"
               "join PEDIDO Ped on Ped.ID = It.FK_PEDIDO\n"
               "join PRODUTO Pr on Pr.ID = It.FK_PRODUTO"_s,
               RetornaFiltro())
        + u"\norder by Ped.DATA_EMISSAO desc"_s;
}

QString TCns_ClienteSuporteEquipamento::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"Ped.FK_CADASTRO"_s, ID, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(
        filtro, u"Pr.TIPO"_s, TProdutoTipo::PrTp_Servico, TNumericoFiltro::Diferente, true);
    TPN_DataBase::FiltraNro(filtro, u"Ped.FK_EMPRESA"_s, EmpresaDosPedidos(), TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNros(filtro, u"Ped.STATUS"_s, QList<int> { 2, 4 }, true);
    return filtro;
}
