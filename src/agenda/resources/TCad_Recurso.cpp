#include "agenda/resources/TCad_Recurso.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/fb/EFbError.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

const QString TCad_Recurso::kChaveReservas = u"FK_RECURSO_AGENDAMENTO_1"_s;

namespace {
const QString kParametroDescricao = u"DESCRICAO"_s;
}

void TCad_Recurso::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"RECURSO"_s;
    FDefTabela.Generator = u"GEN_RECURSO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from RECURSO where ID = :ID"_s;
}

void TCad_Recurso::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_Recurso::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing
        || TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting)
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.IsNull() || descricao.AsString().trimmed().isEmpty()) {
        TPN_DataBase::FocarCampo(descricao);
        throw TExceptionValidacao(u"Por favor, informe a descrição."_s);
    }
}

// By the constraint the database names, whatever language its message is in.
bool TCad_Recurso::RecursoUtilizado(const std::exception &pErro)
{
    const auto *erro = dynamic_cast<const EFbError *>(&pErro);
    return erro && erro->HasCode(isc_foreign_key)
        && erro->Arguments().contains(kChaveReservas, Qt::CaseInsensitive);
}

QString TCns_Recurso::RetornaSQL()
{
    QString sql = u"select * from RECURSO"_s;
    if (const QString filtro = RetornaFiltro(); !filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by DESCRICAO"_s;
}

QString TCns_Recurso::RetornaFiltro()
{
    QString filtro;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"ID"_s, ID, TNumericoFiltro::Igual, true);
    if (!Descricao.isEmpty())
        TPN_DataBase::Filtro(filtro, u"DESCRICAO like :"_s + kParametroDescricao, true);
    return filtro;
}

void TCns_Recurso::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
}

void TCns_Recurso::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(kParametroDescricao))
        pQuery.ParamByName(kParametroDescricao).SetAsString(u'%' + Descricao + u'%');
}
