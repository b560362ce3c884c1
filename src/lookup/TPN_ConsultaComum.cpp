#include "lookup/TPN_ConsultaComum.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraCPF = u"999.999.999-99;1; "_s;
const QString kMascaraCNPJ = u"!AA.AAA.AAA/AAAA-AA;1; "_s;

// The pair most one-table lookups show and filter by: code and description.
void ColunasEFiltrosPadrao(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    pConsulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
}

// The four party columns: code, CPF/CNPJ, name, trade name.
void ColunasCadastro(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    pConsulta.AddColuna(u"CNPJ/CPF"_s, u"CNPJ_CPF"_s, 110);
    pConsulta.AddColuna(u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 260);
    pConsulta.AddColuna(u"Fantasia"_s, u"FANTASIA"_s, 260);
}

// The five party filters: name, trade name, code, CPF, CNPJ.
void FiltrosCadastro(TConsultaGenerica &pConsulta)
{
    pConsulta.AddFiltro(
        u"Razão Social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Fantasia"_s, u"FANTASIA"_s, u"Cad.FANTASIA"_s, TFiltroTipo::TpFltr_Texto);
    pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"Cad.ID"_s, TFiltroTipo::TpFltr_Inteiro);
    pConsulta.AddFiltro(
        u"CPF"_s, u"CNPJ_CPF"_s, u"Cad.CNPJ_CPF"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraCPF);
    pConsulta.AddFiltro(
        u"CNPJ"_s, u"CNPJ_CPF"_s, u"Cad.CNPJ_CPF"_s, TFiltroTipo::TpFltr_ComMascara, kMascaraCNPJ);
}

} // namespace

int TPN_ConsultaComum::FuncionarioContabilidade(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, 1, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = pTitulo;
    consulta.vDefinicao.SQLSelect = u"select Cad.* from CADASTRO Cad"_s;
    consulta.vDefinicao.SQLFiltro = condicao;
    consulta.vDefinicao.SQLOrdem = u"Cad.RAZAO_SOCIAL"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    ColunasCadastro(consulta);
    consulta.AddColuna(u"Contabilidade"_s, u"CHK_CONTABILIDADE"_s, 70);
    consulta.AddColuna(u"Funcionário"_s, u"CHK_FUNCIONARIO"_s, 70);
    if (pAddFiltro)
        FiltrosCadastro(consulta);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return TConsultaGenerica::ResultadoInteiro(consulta.Execute());
}

int TPN_ConsultaComum::EmpresasGrupo()
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"CadGr.STATUS"_s, 1, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Consulta de Grupo de Empresas"_s;
    consulta.vDefinicao.SQLSelect = u"select CadGr.* from CADASTRO_GRUPO CadGr"_s;
    consulta.vDefinicao.SQLFiltro = condicao;
    consulta.vDefinicao.SQLOrdem = u"DESCRICAO"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    ColunasEFiltrosPadrao(consulta);
    return TConsultaGenerica::ResultadoInteiro(consulta.Execute());
}
