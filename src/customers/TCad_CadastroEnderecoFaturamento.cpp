#include "customers/TCad_CadastroEnderecoFaturamento.h"

#include "config/TCfg_ParametroCodigos.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;

namespace {

const TColunaCodificada &CodigoOperadora()
{
    static const TColunaCodificada codigo { u"CELULAR_OPERADORA"_s, TColunaCodificada::Lista,
        TextosOperadoraCelular() };
    return codigo;
}

} // namespace

const QStringList &TextosOperadoraCelular()
{
    static const QStringList textos { u"Outro"_s, u"Vivo"_s, u"Claro"_s, u"Tim"_s, u"Oi"_s, u"Nextel"_s };
    return textos;
}

void TCad_CadastroEnderecoFaturamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s, u"ID"_s });
    FDefTabela.TableName = u"CADASTRO_ENDERECO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_ENDERECO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select en.* from CADASTRO_ENDERECO en "
                            "where en.FK_CADASTRO = :FK_CADASTRO and en.TIPO_ENDERECO = 0"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
}

void TCad_CadastroEnderecoFaturamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            Campo(u"TIPO_ENDERECO"_s)->SetAsInteger(TipoEnderecoFatura);
    };
    CodigoOperadora().Ligar(*Campo(CodigoOperadora().Coluna));
}
