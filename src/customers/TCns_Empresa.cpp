#include "customers/TCns_Empresa.h"

#include "data/TPN_DataBase.h"

using namespace Qt::StringLiterals;

QString TCns_Cadastro::RetornaSQL()
{
    QString sql = u"select cad.ID, cad.RAZAO_SOCIAL, cad.FANTASIA from CADASTRO cad"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\rwhere "_s + filtro;
    return sql + u"\rorder by cad.RAZAO_SOCIAL"_s;
}

QString TCns_Cadastro::RetornaFiltro()
{
    QString filtro;
    if (ID > 0)
        TPN_DataBase::FiltraNro(filtro, u"cad.ID"_s, double(ID), TNumericoFiltro::Igual, true);
    if (!Razao.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"cad.RAZAO_SOCIAL"_s, Razao, TStringFiltro::Contem, true);
    if (!Fantasia.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"cad.FANTASIA"_s, Fantasia, TStringFiltro::Contem, true);
    if (!CNPJ_CPF.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"cad.CNPJ_CPF"_s, CNPJ_CPF, TStringFiltro::Contem, true);
    return filtro;
}

void TCns_Cadastro::LimpaFiltro()
{
    ID = 0;
    Razao.clear();
    Fantasia.clear();
    CNPJ_CPF.clear();
}

QString TCns_Empresa::RetornaFiltro()
{
    QString filtro = TCns_Cadastro::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, u"cad.CHK_EMPRESA = 'S'"_s, true);
    return filtro;
}
