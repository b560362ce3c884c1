#include "development/requests/TCns_Projeto.h"

#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/requests/TCad_Projeto.h"
#include "development/tasks/TTarefaCampos.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

QString TCns_Projeto::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select * from PROJETO"_s, RetornaFiltro(), u"ID desc"_s);
}

QString TCns_Projeto::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"ID"_s, FID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"DESCRICAO"_s, FDescricao);
    if (FStatus == int(TProjetoStatus::TPrjSts_Aberto) || FStatus == int(TProjetoStatus::TPrjSts_Finalizado))
        TPN_DataBase::FiltraNro(filtro, u"STATUS"_s, FStatus, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_Projeto::LimpaFiltro()
{
    FID = 0;
    FDescricao.clear();
    FStatus = kSemStatus;
}

void TCns_Projeto::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"STATUS"_s), TTextosProjeto::Status());
    FQuery->First();
}

void TCns_Projeto::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, FDescricao);
}
