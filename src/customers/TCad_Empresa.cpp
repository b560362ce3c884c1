#include "customers/TCad_Empresa.h"

#include "config/TCfg_ParametroCodigos.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;

namespace {

// A text that is not in the table stores -1, as for every coded party column.
const TColunaCodificada &CodigoRegime()
{
    static const TColunaCodificada codigo { u"REGIME_APURACAO_ICMS"_s, TColunaCodificada::Lista,
        TextosRegimeApuracaoICMS() };
    return codigo;
}

const TColunaCodificada &CodigoCRT()
{
    static const TColunaCodificada codigo { u"CRT"_s, TColunaCodificada::Lista, TextosCRT() };
    return codigo;
}

} // namespace

const QStringList &TextosRegimeApuracaoICMS()
{
    static const QStringList textos
        = { u"Nenhum"_s, u"Lucro Presumido"_s, u"Simples Nacional"_s, u"Lucro Real"_s, u"MEI"_s };
    return textos;
}

const QStringList &TextosCRT()
{
    static const QStringList textos = { u"1 - Simples Nacional"_s,
        u"2 - Simples Nacional - Excesso de sublimite da receita bruta"_s, u"3 - Regime Normal"_s, u"4 - Mei"_s };
    return textos;
}

void TCad_Empresa::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"CADASTRO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select cad.* from CADASTRO cad where cad.ID = :ID"_s;
}

// A company made here is one of the house's own, and active.
void TCad_Empresa::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() != DtSetSt_Browsing)
            return;
        Campo(u"CHK_EMPRESA"_s)->SetAsString(u"S"_s);
        Campo(u"STATUS"_s)->SetAsInteger(1);
    };
}

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s });
    FDefTabela.TableName = u"CADASTRO_FISCAL"_s;
    FDefTabela.SQL_Select = u"select fis.* from CADASTRO_FISCAL fis where fis.FK_CADASTRO = :FK_CADASTRO"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
}

void TCad_CadastroFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const TColunaCodificada *codigo : { &CodigoRegime(), &CodigoCRT() })
        codigo->Ligar(*Campo(codigo->Coluna));
}
