#include "development/versions/TCad_Sistema.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "development/versions/TRecusasVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TTextosCampo::TRegras kRegras { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

} // namespace

namespace TTextosSistema {

const QStringList &Tipos()
{
    static const QStringList textos { u"Atualizável"_s, u"Não Atualizável"_s, u"Sistema Ecommerce"_s,
        u"Módulo"_s };
    return textos;
}

} // namespace TTextosSistema

void TCad_Sistema::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SISTEMA"_s;
    FDefTabela.SQL_Select = u"select S.* from SISTEMA S where S.ID = :ID"_s;
}

void TCad_Sistema::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TTextosSistema::Tipos(), kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_Sistema::DataSetNewRecord(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    Campo(u"TIPO"_s)->SetAsInteger(0);
    Campo(u"UTILITARIO"_s)->SetAsString(u"N"_s);
}

// A typed code is checked against the table before the write, so the user hears which code is
// taken; two workstations typing the same code at once still meet the primary key.
void TCad_Sistema::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet))
        return;
    if (TCamposVersao::Excluindo(*FDtSet)) {
        TRecusasVersao::RecusarSistemaEmUso(Campo(u"ID"_s)->AsInteger(), FTransaction);
        return;
    }
    TField &codigo = *Campo(u"ID"_s);
    if (codigo.IsNull() || codigo.AsInteger() <= 0) {
        TPN_DataBase::FocarCampo(codigo);
        throw TExceptionValidacao(u"Informe o código do sistema!"_s);
    }
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição do sistema!"_s);
    const Variant anterior = FDtSet->OldValue(codigo.Index());
    if (!anterior.IsNull() && anterior.AsInteger() == codigo.AsInteger())
        return;
    const Variant existente = FTransaction->AbsDataBase()->GetLookup(
        Variant(codigo.AsInteger()), u"ID"_s, u"SISTEMA"_s, u"DESCRICAO"_s, QString(), FTransaction, false);
    if (!existente.IsNull()) {
        TPN_DataBase::FocarCampo(codigo);
        throw TExceptionValidacao(
            u"Já existe um sistema com o código %1: %2."_s.arg(codigo.AsInteger()).arg(existente.AsString()));
    }
}

QString TCns_Sistema::RetornaSQL()
{
    return TFiltrosSuporte::Montar(u"select S.* from SISTEMA S"_s, RetornaFiltro(), u"S.ID"_s);
}

QString TCns_Sistema::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"S.ID"_s, ID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"S.DESCRICAO"_s, Descricao);
    if (Tipo >= 0)
        TPN_DataBase::FiltraNro(filtro, u"S.TIPO"_s, Tipo, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_Sistema::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    Tipo = kSemTipo;
}

void TCns_Sistema::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TTextosCampo::Mostrar(FQuery->FieldByName(u"TIPO"_s), TTextosSistema::Tipos());
}

void TCns_Sistema::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
