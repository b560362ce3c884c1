#include "support/setup/TCad_SuporteTag.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "support/setup/TFiltrosSuporte.h"
#include "support/setup/TTextosSuporte.h"

using namespace Qt::StringLiterals;

void TCad_SuporteTag::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SUPORTE_TAG"_s;
    FDefTabela.Generator = u"GEN_SUPORTE_TAG"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from SUPORTE_TAG where ID = :ID"_s;
}

void TCad_SuporteTag::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosSuporte::Status(), TTextosSuporte::kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *) { Campo(u"STATUS"_s)->SetAsInteger(0); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_SuporteTag::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.IsNull() || descricao.AsString().isEmpty()) {
        TPN_DataBase::FocarCampo(descricao);
        throw TExceptionValidacao(u"Digite uma Descrição"_s);
    }
}

QString TCns_SuporteTag::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select * from SUPORTE_TAG"_s, RetornaFiltro(), u"DESCRICAO"_s);
}

QString TCns_SuporteTag::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"ID"_s, ID, TNumericoFiltro::Igual, true);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"DESCRICAO"_s, Descricao);
    if (Status == 0 || Status == 1)
        TPN_DataBase::FiltraNro(filtro, u"STATUS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_SuporteTag::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Status = kSemStatus;
}

void TCns_SuporteTag::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Ligar(FQuery->FieldByName(u"STATUS"_s), TTextosSuporte::Status(), TTextosSuporte::kRegras);
}

void TCns_SuporteTag::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
