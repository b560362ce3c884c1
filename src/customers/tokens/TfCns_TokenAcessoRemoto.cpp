#include "customers/tokens/TfCns_TokenAcessoRemoto.h"

#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

QPointer<TfCns_TokenAcessoRemoto> fCns_TokenAcessoRemoto;

TfCns_TokenAcessoRemoto::TfCns_TokenAcessoRemoto(QWidget *pParent)
    : TConsultaTokenEndereco(
        pParent, [](QObject *pDono) { return TBasePesquisa::Create<TCns_TokenAcessoRemoto>(pDono); },
        u"LKP_CLIENTE"_s)
{
    setObjectName(u"fCns_TokenAcessoRemoto"_s);
    SetCaption(u"Acesso Remoto - Consulta de Código de Liberação"_s);
    fCns_TokenAcessoRemoto = this;
}
