#include "support/onsite/TCad_NovoSuporteExternoManualInfo.h"

#include "data/TAbsDtSet.h"
#include "data/TDtSetTemp.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"

using namespace Qt::StringLiterals;

const QStringList &TCad_NovoSuporteExternoManualInfo::Categorias()
{
    static const QStringList categorias { u"Primeira Instalação"_s, u"Continuidade de Instalação"_s,
        u"Suporte Solicitado pelo Cliente"_s, u"Treinamento na Empresa"_s, u"Outros"_s };
    return categorias;
}

QString TCad_NovoSuporteExternoManualInfo::TextoCategoria(int pCategoria)
{
    return Categorias().value(pCategoria);
}

void TCad_NovoSuporteExternoManualInfo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"NEW_SUPORTE_EXTERNO_M"_s;
    FDefTabela.Generator = u"GEN_NEW_SUPORTE_EXTERNO_M"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_NEW_SUPORTE"_s;
    FDefTabela.SQL_Select
        = u"select M.* from NEW_SUPORTE_EXTERNO_M M where M.FK_NEW_SUPORTE = :FK_NEW_SUPORTE order by M.ID"_s;
}

void TCad_NovoSuporteExternoManualInfo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TField &categoria = *Campo(u"CATEGORIA"_s);
    // Any text outside the categories, the empty one included, stores -1.
    TTextosCampo::Ligar(
        categoria, Categorias(), { .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm });
    for (const QString &nome : { u"DATA_INICIAL"_s, u"DATA_FINAL"_s })
        Campo(nome)->SetEditMask(u"99/99/9999 99:99:99;1; "_s);
}

void TCad_NovoSuporteExternoManualInfo::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    Campo(u"CATEGORIA"_s)->SetAsInteger(0);
    Campo(u"DATA_INICIAL"_s)->Clear();
    Campo(u"DATA_FINAL"_s)->Clear();
}
