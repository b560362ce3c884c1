#include "customers/TCns_Empresa.h"

using namespace Qt::StringLiterals;

QString TCns_Empresa::RetornaFiltro()
{
    QString filtro = TCns_Cadastro::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, u"Cad.CHK_EMPRESA = 'S'"_s, true);
    return filtro;
}
