#include "customers/TCad_ClienteDadosTecnicos.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

void TCad_ClienteDadosTecnicos::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_Cliente::DataSetBeforePost(pDataSet);
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    Campo(u"DADOS_TECNICOS"_s)->SetAsInteger(1);
    Campo(u"FK_USUARIO_DADOS_TECNICOS"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA_DADOS_TECNICOS"_s)->SetAsDateTime(Rtl::Now());
}
