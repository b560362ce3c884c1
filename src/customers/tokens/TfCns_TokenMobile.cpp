#include "customers/tokens/TfCns_TokenMobile.h"

#include "customers/tokens/TCad_TokenMobile.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

QPointer<TfCns_TokenMobile> fCns_TokenMobile;

TfCns_TokenMobile::TfCns_TokenMobile(QWidget *pParent)
    : TConsultaTokenEndereco(
        pParent, [](QObject *pDono) { return TBasePesquisa::Create<TCns_TokenMobile>(pDono); },
        u"LKP_CADASTRO"_s)
{
    setObjectName(u"fCns_TokenMobile"_s);
    SetCaption(u"Mobile - Consulta de Código de Liberação"_s);
    fCns_TokenMobile = this;
}
