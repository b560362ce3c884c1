// Lookups of fiscal codes and invoices of the shared catalogue.

#include "lookup/catalogue/TPN_Consulta.h"

#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_Consulta_FiscalApoio.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TConsultaFiscalApoio;

namespace {

constexpr int kStatusAtivo = 0;
constexpr int kEquipamentoSat = 0;
constexpr int kEquipamentoMfe = 1;

void DefinirCFOP(TConsultaGenerica &pConsulta, const QString &pFiltro, const QString &pResultado)
{
    Definir(pConsulta, u"Consulta de CFOP"_s, u"select Cf.* from CFOP Cf"_s, pFiltro,
        u"Cf.NATUREZA_OPERACAO"_s, pResultado);
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    pConsulta.AddColuna(u"C.F.O.P"_s, u"CFOP"_s, 60);
    pConsulta.AddColuna(u"Descrição"_s, u"NATUREZA_OPERACAO"_s, 605);
    FiltroTexto(pConsulta, u"C.F.O.P"_s, u"CFOP"_s, u"Cf.CFOP"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"NATUREZA_OPERACAO"_s, u"Cf.NATUREZA_OPERACAO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"Cf.ID"_s);
}

// SAT and MFE equipment share one table, told apart by TIPO_EQUIPAMENTO. The caller's
// condition joins the kind in parentheses, so that an "or" in it cannot reach the other kind.
int Equipamento(const QString &pTitulo, const QString &pAlias, int pTipo, const QString &pWhere)
{
    QString condicao = u"%1.TIPO_EQUIPAMENTO = %2"_s.arg(pAlias).arg(pTipo);
    if (!pWhere.isEmpty())
        TPN_DataBase::Filtro(condicao, pWhere, true);
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        Linhas({ u"select %1.ID, %1.NUMERO_SERIE, %1.MODELO, CAD.FANTASIA"_s.arg(pAlias),
            u"from SAT_EQUIPAMENTO %1"_s.arg(pAlias),
            u"inner join CADASTRO CAD on (CAD.ID = %1.FK_EMPRESA)"_s.arg(pAlias) }),
        condicao, pAlias + u".ID"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Número de Série"_s, u"NUMERO_SERIE"_s, 260);
    consulta.AddColuna(u"Modelo"_s, u"MODELO"_s, 150);
    consulta.AddColuna(u"Empresa"_s, u"FANTASIA"_s, 260);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, pAlias + u".ID"_s);
    consulta.AddGetText(
        u"MODELO"_s, TPN_Consulta::GanchoTexto(TPN_Consulta::TTextoColunaTipo::ModeloEquipamento));
    return ExecutarInteiro(consulta);
}

// The text of each IPI CST group by CODIGO_ENQUADRAMENTO_IPI.TIPO; any other TIPO gives none.
QString GrupoCST()
{
    static const QStringList grupos { u"Imunidade"_s, u"Suspensão"_s, u"Isenção"_s, u"Redução"_s,
        u"Outros"_s };
    QString expressao = u"(case TIPO "_s;
    for (qsizetype i = 0; i < grupos.size(); ++i)
        expressao += u"when %1 then %2 "_s.arg(i).arg(TPN_DataBase::QuotedStr(grupos[i]));
    return expressao + u"else '' end)GRUPO_CST,"_s;
}

} // namespace

int TCatalogoGeral::CFOP()
{
    TConsultaGenerica consulta;
    DefinirCFOP(consulta, QString(), u"ID"_s);
    return ExecutarInteiro(consulta);
}

QString TCatalogoGeral::CFOP_Codigo(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirCFOP(consulta, pWhere, u"CFOP"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TCatalogoGeral::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Op.ID"_s, 0, TNumericoFiltro::Maior, true);
    const QString select = pInnerBaseLegal
        ? Linhas({ u"Select Distinct OP.ID, OP.DESCRICAO from OPERACAO_ST OP"_s,
            u"inner join BASE_LEGAL Bl on (Bl.FK_OPERACAO = OP.ID)"_s,
            u"inner join BASE_LEGAL_DESCRICAO BLD on (BLD.FK_BASE_LEGAL = BL.ID)"_s,
            u"inner join BASE_LEGAL_DESCRICAO_CF BLDCF on (BLDCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID)"_s,
            u"inner join CLASSIFICACAO_FISCAL CF on (CF.ID = BLDCF.FK_CLASSIFICACAO_FISCAL)"_s })
        : u"Select * from OPERACAO_ST OP"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Operação"_s, select, condicao, u"DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"OP."_s, 350);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::OperacaoBaseLegal(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Operação"_s,
        Linhas({ u"Select Distinct OP.ID, OP.DESCRICAO from OPERACAO_ST OP"_s,
            u"inner join BASE_LEGAL Bl on (Bl.FK_OPERACAO = OP.ID)"_s }),
        pWhere, u"DESCRICAO"_s);
    ColunasEFiltrosDe(consulta, u"OP."_s, 350);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::BaseLegal(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Base Legal"_s,
        Linhas({ u"Select Bl.ID, Bl.DESCRICAO, Op.DESCRICAO as OPERACAO,"_s,
            u"  (Case when DESTINO = 0 then 'INTERNO' else 'INTERESTADUAL' end) as Destino"_s,
            u"from BASE_LEGAL BL"_s, u"inner join OPERACAO_ST Op on (Op.ID = Bl.FK_OPERACAO)"_s }),
        pWhere, u"DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Destino"_s, u"DESTINO"_s, 80);
    consulta.AddColuna(u"Operação"_s, u"OPERACAO"_s, 300);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"OP.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"OP.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::BaseLegalDescricao(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Base Legal Descrição"_s,
        Linhas({ u"Select BLD.ID, cast(substring(BLD.DESCRICAO from 1 for 200) as varchar(200)) DESCRICAO,"_s,
            u"  BLD.DATA_EFEITO, BLD.REVOGADO"_s, u"from BASE_LEGAL_DESCRICAO BLD"_s }),
        pWhere, u"DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 80);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 300);
    consulta.AddColuna(u"Data Efeito"_s, u"DATA_EFEITO"_s, 80);
    consulta.AddColuna(u"Revogado"_s, u"REVOGADO"_s, 80);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"BLD.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"BLD.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoGeral::SituacaoTributaria(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de situação tributária"_s, u"select st.* from SITUACAO_TRIB st"_s, pWhere,
        u"st.CODIGO"_s);
    consulta.AddColuna(u"Código"_s, u"CODIGO"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 520);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"st.DESCRICAO"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, u"st.CODIGO"_s);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::SPED_0500()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Planos de contas contábeis"_s,
        u"select COD_CTA, NOME_CTA from SPED_0500"_s, QString(), u"COD_CTA"_s, u"COD_CTA"_s);
    consulta.AddColuna(u"Código Conta"_s, u"COD_CTA"_s, 300);
    consulta.AddColuna(u"Nome Conta"_s, u"NOME_CTA"_s, 100);
    FiltroTexto(consulta, u"Código Conta"_s, u"COD_CTA"_s, u"COD_CTA"_s);
    FiltroTexto(consulta, u"Nome Conta"_s, u"NOME_CTA"_s, u"NOME_CTA"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TPN_Consulta::ECF()
{
    return CodigoEDescricao(u"Consulta de ECF"_s, u"select * from ECF"_s, QString(), u"DESCRICAO"_s);
}

int TPN_Consulta::SatEquipamento(const QString &pWhere)
{
    return Equipamento(u"Consulta de Sat Equipamento"_s, u"SAT"_s, kEquipamentoSat, pWhere);
}

int TPN_Consulta::MfeEquipamento(const QString &pWhere)
{
    return Equipamento(u"Consulta de Mfe Equipamento"_s, u"MFE"_s, kEquipamentoMfe, pWhere);
}

int TCatalogoGeral::ICMS(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return CodigoEDescricao(
        u"Consulta de ICMS"_s, u"select * from ICMS"_s, pWhere, u"DESCRICAO"_s, QString(), pTransaction);
}

int TCatalogoGeral::EnquadramentoIPI(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Enquadramento Legal do IPI"_s,
        u"select CODIGO, "_s + GrupoCST()
            + u"cast(substring(descricao from 1 for 200) as varchar(200))DESCRICAO from CODIGO_ENQUADRAMENTO_IPI"_s,
        pWhere, u"CODIGO"_s, u"CODIGO"_s);
    consulta.AddColuna(u"Código"_s, u"CODIGO"_s, 50);
    consulta.AddColuna(u"Grupo CST"_s, u"GRUPO_CST"_s, 75);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 500);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ClassificacaoFiscal(const QString &pWhere)
{
    return TPN_ConsultaComum::ClassificacaoFiscal(pWhere);
}

int TCatalogoGeral::ClassificacaoFiscalIpi(int pClassificacaoFiscalId)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"FK_CLASSIFICACAO_FISCAL"_s, QString::number(pClassificacaoFiscalId),
        TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de IPIs da Classificação Fiscal"_s,
        u"select ID, cast(substring(DESCRICAO from 1 for 500) as varchar(500)) DESCRICAO, CST_IPI_ENTRADA, "
        u"CST_IPI_SAIDA, PERCENTUAL_IPI from CLASSIFICACAO_FISCAL_IPI"_s,
        condicao, QString());
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    consulta.AddColuna(u"IPI Entrada"_s, u"CST_IPI_ENTRADA"_s, 150);
    consulta.AddColuna(u"IPI Saída"_s, u"CST_IPI_SAIDA"_s, 150);
    consulta.AddColuna(u"Percentual IPI"_s, u"PERCENTUAL_IPI"_s, 200);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::ClassificacaoFiscalResultClass()
{
    return TPN_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Ativo);
}

QString TCatalogoGeral::CEST(TEdicao pEdicao, int pClassFiscal, const QString &pTitulo)
{
    QString condicao = u"Cest.STATUS = %1"_s.arg(kStatusAtivo);
    if (pClassFiscal != 0)
        condicao += Linhas({ u" and Exists(Select CFC.ID "_s, u"from CLASSIFICACAO_FISCAL_CEST CFC"_s,
            u"where CFC.FK_CLASSIFICACAO = %1"_s.arg(pClassFiscal),
            u"  and CFC.STATUS = %1"_s.arg(kStatusAtivo), u"  and CFC.FK_CEST = CEST.ID)"_s });
    TConsultaGenerica consulta;
    Definir(consulta,
        pTitulo.trimmed().isEmpty() ? u"Consulta de CEST"_s : u"Consulta de CEST - "_s + pTitulo,
        u"select Cest.CODIGO, cast(substring(descricao from 1 for 200) as varchar(200)) LKP_DESCRICAO from CEST"_s,
        condicao, u"CODIGO"_s, u"CODIGO"_s);
    consulta.AddColuna(u"Código"_s, u"CODIGO"_s, 90);
    consulta.AddColuna(u"Descrição"_s, u"LKP_DESCRICAO"_s, pEdicao == TEdicao::Principal ? 1000 : 600);
    FiltroTexto(consulta, u"Descrição"_s, u"Cest.DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, u"CODIGO"_s);
    return ResultadoTexto(TExecutorConsulta::Executar(consulta));
}

int TPN_Consulta::NotaFiscalID(const QString &pWhere, bool pConsultaAutomatica)
{
    return TPN_ConsultaComum::NotaFiscal(pWhere, u"ID"_s, pConsultaAutomatica, false);
}

int TPN_Consulta::NotaFiscal(const QString &pWhere)
{
    return TPN_ConsultaComum::NotaFiscal(pWhere, u"NRO_NOTA"_s, false, false);
}

int TCatalogoGeral::NotaFiscalItem(int pNotaID)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Itens da Nota"_s,
        Linhas({ u"select NFI.ID, NFI.SEQUENCIA, Pro.DESCRICAO from NOTA_FISCAL NF"_s,
            u"inner join NOTA_FISCAL_ITEM NFI on (NF.ID = NFI.FK_NOTA_FISCAL)"_s,
            u"inner join PRODUTO Pro on (Pro.ID = NFI.FK_PRODUTO)"_s }),
        u"NF.ID = %1"_s.arg(pNotaID), u"SEQUENCIA"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 100);
    consulta.AddColuna(u"Sequência"_s, u"SEQUENCIA"_s, 70);
    consulta.AddColuna(u"Produto"_s, u"DESCRICAO"_s, 300);
    FiltroInteiro(consulta, u"Sequência"_s, u"SEQUENCIA"_s, u"NFI.SEQUENCIA"_s);
    FiltroTexto(consulta, u"Produto"_s, u"DESCRICAO"_s, u"Pro.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::NotaItemCreditoSimples(const QString &pWhere, TAbsTransaction *)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de itens com Crédito Simples Nacional"_s,
        Linhas({ u"select NF.ID, NF.NRO_NOTA, NF.DATA_EMISSAO, CAD.RAZAO_SOCIAL, NFI.ID as LKP_NFI,"_s,
            u"  NFI.ICMS_SIMPLES_NACIONAL_VALOR"_s, u"from NOTA_FISCAL_ITEM NFI"_s,
            u"inner join NOTA_FISCAL NF on (NF.ID = NFI.FK_NOTA_FISCAL)"_s,
            u"inner join cadastro CAD on (CAD.id = nf.FK_CADASTRO)"_s,
            u"inner join NOTA_FISCAL_NFE NFE on (NFE.FK_NOTA_FISCAL = Nf.ID) and (NFE.XML_TIPO in (3))"_s,
            u"inner join CFOP Cfop on (CFOP.ID = Nf.FK_CFOP) and ((CFOP.CFOP = '5605') or "
            u"(SUBSTRING(CFOP.CFOP from 1 for 1) in ('1','2','3')))"_s }),
        pWhere, u"LKP_NFI"_s, u"LKP_NFI"_s);
    consulta.AddColuna(u"Cod NF. Item"_s, u"LKP_NFI"_s, 90);
    consulta.AddColuna(u"Nro Nota"_s, u"NRO_NOTA"_s, 100);
    consulta.AddColuna(u"Fornecedor"_s, u"RAZAO_SOCIAL"_s, 600);
    consulta.AddColuna(u"Data Emissão"_s, u"DATA_EMISSAO"_s, 200);
    FiltroInteiro(consulta, u"Cod NF. Item"_s, u"LKP_NFI"_s, u"NFI.ID"_s);
    FiltroInteiro(consulta, u"Nro Nota"_s, u"NRO_NOTA"_s, u"NF.NRO_NOTA"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Itens Registro C112"_s,
        Linhas({ u"select C112.ID, C112.FK_SPED_C112, C112.FK_NOTA_FISCAL, C112.UF, C112.VL_DA as VALOR,"_s,
            u"  C112.DT_VCTO, C112.DT_PGTO, NT.NRO_NOTA as LKP_NRO_NOTA"_s, u"from SPED_C112_ITEM C112"_s,
            u"left join NOTA_FISCAL NT on (NT.ID = C112.FK_NOTA_FISCAL)"_s }),
        pWhere, u"NT.NRO_NOTA DESC"_s, pCampoRetorno);
    consulta.AddColuna(u"Nro Nota"_s, u"LKP_NRO_NOTA"_s, 60);
    consulta.AddColuna(u"UF"_s, u"UF"_s, 23);
    consulta.AddColuna(u"Data Vencto"_s, u"DT_VCTO"_s, 80);
    consulta.AddColuna(u"Data Pagto"_s, u"DT_PGTO"_s, 80);
    consulta.AddColuna(u"Valor Docto"_s, u"VALOR"_s, 80);
    FiltroInteiro(consulta, u"Nro Nota"_s, u"LKP_NRO_NOTA"_s, u"NT.NRO_NOTA"_s);
    FiltroTexto(consulta, u"UF"_s, u"UF"_s, u"C112.UF"_s);
    consulta.AddFiltro(u"Valor Documento"_s, u"VALOR"_s, u"C112.VL_DA"_s, TFiltroTipo::TpFltr_Numero);
    consulta.AddFiltro(
        u"Data Vencimento"_s, u"DT_VCTO"_s, u"C112.DT_VCTO"_s, TFiltroTipo::TpFltr_DataPeriodo);
    consulta.AddFiltro(u"Data Pagamento"_s, u"DT_PGTO"_s, u"C112.DT_PGTO"_s, TFiltroTipo::TpFltr_DataPeriodo);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

int TPN_Consulta::CFOP()
{
    return TCatalogoGeral::CFOP();
}
QString TPN_Consulta::CFOP_Codigo(const QString &pWhere)
{
    return TCatalogoGeral::CFOP_Codigo(pWhere);
}

int TPN_Consulta::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    return TCatalogoGeral::Operacao_ST(pWhere, pInnerBaseLegal);
}

int TPN_Consulta::OperacaoBaseLegal(const QString &pWhere)
{
    return TCatalogoGeral::OperacaoBaseLegal(pWhere);
}
int TPN_Consulta::BaseLegal(const QString &pWhere)
{
    return TCatalogoGeral::BaseLegal(pWhere);
}
int TPN_Consulta::BaseLegalDescricao(const QString &pWhere)
{
    return TCatalogoGeral::BaseLegalDescricao(pWhere);
}
int TPN_Consulta::SituacaoTributaria(const QString &pWhere)
{
    return TCatalogoGeral::SituacaoTributaria(pWhere);
}

int TPN_Consulta::ICMS(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::ICMS(pWhere, pTransaction);
}

int TPN_Consulta::EnquadramentoIPI(const QString &pWhere)
{
    return TCatalogoGeral::EnquadramentoIPI(pWhere);
}

int TPN_Consulta::ClassificacaoFiscalIpi(int pClassificacaoFiscalId)
{
    return TCatalogoGeral::ClassificacaoFiscalIpi(pClassificacaoFiscalId);
}

QString TPN_Consulta::CEST(int pClassFiscal, const QString &pTitulo)
{
    return TCatalogoGeral::CEST(TEdicao::Principal, pClassFiscal, pTitulo);
}

int TPN_Consulta::NotaFiscalItem(int pNotaID)
{
    return TCatalogoGeral::NotaFiscalItem(pNotaID);
}
