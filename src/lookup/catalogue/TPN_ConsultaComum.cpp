#include "lookup/catalogue/TPN_ConsultaComum.h"

#include "data/TBaseDadosCEP.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoComum.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace {

constexpr int kTipoVendedorQualquer = 255;
constexpr int kStatusAtivo = 1;
constexpr int kStatusInativo = 2;

void Coluna(TConsultaGenerica &pConsulta, const QString &pCaption, const QString &pCampo, int pLargura)
{
    pConsulta.AddColuna(pCaption, pCampo, pLargura);
}

QString ExecutarTexto(TConsultaGenerica &pConsulta, TAbsTransaction *pTransacao = nullptr)
{
    return ResultadoTexto(TExecutorConsulta::Executar(pConsulta, pTransacao));
}

QString ExecutarTextoOuZero(TConsultaGenerica &pConsulta)
{
    return ResultadoTextoOuZero(TExecutorConsulta::Executar(pConsulta));
}

// A one-table lookup with the standard code and description pair.
int Padrao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

// A lookup of ID and a description column, without filters.
int SemFiltros(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pOrdem,
    const std::initializer_list<std::tuple<QString, QString, int>> &pColunas)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pFiltro, pOrdem);
    for (const auto &[caption, campo, largura] : pColunas)
        Coluna(consulta, caption, campo, largura);
    return ExecutarInteiro(consulta);
}

// The seller condition: kind (unless any kind), then the company or none.
QString CondicaoVendedor(int pTipoVendedor, int pEmpresa)
{
    QString condicao;
    if (pTipoVendedor != kTipoVendedorQualquer)
        TPN_DataBase::FiltraNro(condicao, u"TIPO_VENDEDOR"_s, pTipoVendedor, TNumericoFiltro::Igual, true);
    if (pEmpresa != 0)
        TPN_DataBase::Filtro(condicao, u"(FK_EMPRESA is null or FK_Empresa = %1)"_s.arg(pEmpresa), true);
    return condicao;
}

int VendedorComTitulo(TEdicao pEdicao, const QString &pTitulo, const QString &pCondicaoVendedor)
{
    QString condicao = CondicaoTipos({ CadTp_Representante }, true);
    if (!pCondicaoVendedor.isEmpty())
        TPN_DataBase::Filtro(condicao, pCondicaoVendedor, true);
    return TCatalogoComum::Cadastro(pEdicao, pTitulo, condicao, true, false, true, nullptr, false, false);
}

// "CC.STATUS =0" before whatever else the account lookup asks.
QString CondicaoContaCorrente(int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pStatus, bool pPix)
{
    QString condicao;
    for (const TCtaCorrenteTipo tipo : { CCTp_Banco, CCTp_Caixa, CCTp_Cheque })
        if (pTipos.contains(tipo))
            TPN_DataBase::FiltraNro(condicao, u"TIPO_CONTA"_s, int(tipo), TNumericoFiltro::Igual, false);
    if (pStatus)
        TPN_DataBase::FiltraNro(condicao, u"STATUS"_s, 0, TNumericoFiltro::Igual, true);
    if (!condicao.isEmpty())
        condicao = u'(' + condicao + u')';
    if (pPix)
        TPN_DataBase::Filtro(condicao,
            u"(exists(select p.id from SYS_CONFIG_PIX p where p.fk_conta_corrente = CC.ID AND "
            u"P.UTILIZA_PIX_COBRANCA = 'S' AND P.status = 0))"_s,
            true);
    if (pEmpresaID != 0)
        TPN_DataBase::Filtro(condicao, u"(FK_EMPRESA = %1) or (FK_EMPRESA Is Null)"_s.arg(pEmpresaID), true);
    return condicao.trimmed().isEmpty() ? u"CC.STATUS =0"_s : u"CC.STATUS =0 and "_s + condicao;
}

QString SelectNotaFiscal(bool pComCnpjCpf, bool pComChaveAcesso, bool pComModeloSerie = true)
{
    QString select
        = u"select NT.ID, NT.NRO_NOTA NRO_NOTA, NT.DATA_EMISSAO DATA_EMISSAO, NT.TOTAL_NOTA TOTAL_NOTA,"_s
          u" Emp.ID LKP_EMPRESA_ID, Emp.FANTASIA LKP_EMPRESA, Cad.ID LKP_CADASTRO_ID,"_s
          u" Cad.RAZAO_SOCIAL LKP_CADASTRO_NOME,"_s;
    if (pComCnpjCpf)
        select += u" Cad.CNPJ_CPF LKP_CADASTRO_CNPJ_CPF,"_s;
    select += u" Cfop.CFOP LKP_CFOP, TP.ID LKP_TP_ID, TP.DESCRICAO LKP_TP_DESCRICAO,"_s;
    select += pComModeloSerie
        ? u" Ped.NRO_PEDIDO NRO_PEDIDO, NT.MODELO_DOC_FISCAL LKP_MODELO, NT.SERIE LKP_SERIE"_s
        : u"  Ped.NRO_PEDIDO   NRO_PEDIDO"_s;
    if (pComChaveAcesso)
        select += u", nfe.CHAVE_ACESSO CHAVE_ACESSO"_s;
    select += Linhas(
        { QString(), u"from NOTA_FISCAL NT"_s, u"inner join TIPO_PEDIDO Tp on (NT.FK_TIPO_PEDIDO = TP.ID)"_s,
            u"inner join CFOP Cfop on (NT.FK_CFOP = Cfop.ID)"_s,
            u"inner join CADASTRO Emp on (NT.FK_EMPRESA = Emp.ID)"_s,
            u"inner join CADASTRO Cad on (NT.FK_CADASTRO = Cad.ID)"_s,
            u"left join Pedido Ped on (NT.FK_PEDIDO = Ped.ID)"_s });
    if (pComChaveAcesso)
        select += Linhas({ QString(), u" left  join NOTA_FISCAL_NFE nfe on (nfe.FK_NOTA_FISCAL = NT.ID "_s,
            u"          and nfe.XML_TIPO in (0,12,14,3)    )"_s });
    return select;
}

// The invoice lookups: what the three share, with the columns of NotaFiscal and
// NotaFiscalVariant (pSerie is the series caption).
void DefinirNotaFiscal(
    TConsultaGenerica &pConsulta, const QString &pSelect, const QString &pWhere, const QString &pCampoRetorno)
{
    Definir(pConsulta, u"Consulta de Nota Fiscal"_s, pSelect, pWhere, u"NRO_NOTA DESC"_s, pCampoRetorno);
}

void FiltrosNotaFiscal(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Forn./Cliente"_s, u"LKP_CADASTRO_NOME"_s, u"CAD.RAZAO_SOCIAL"_s);
    FiltroInteiro(pConsulta, u"Nro Nota"_s, u"NRO_NOTA"_s, u"NT.NRO_NOTA"_s);
}

void ColunasNotaFiscal(
    TConsultaGenerica &pConsulta, const QString &pSerie, bool pExibeTipo, bool pConsultaAutomatica)
{
    Coluna(pConsulta, u"Nro Nota"_s, u"NRO_NOTA"_s, 53);
    Coluna(pConsulta, u"Modelo Doc"_s, u"LKP_MODELO"_s, 80);
    Coluna(pConsulta, pSerie, u"LKP_SERIE"_s, 53);
    if (pExibeTipo)
        Coluna(pConsulta, u"Tipo"_s, u"LKP_TP_DESCRICAO"_s, 80);
    Coluna(pConsulta, u"Pedido"_s, u"NRO_PEDIDO"_s, 53);
    Coluna(pConsulta, u"Empresa"_s, u"LKP_EMPRESA"_s, 100);
    Coluna(pConsulta, u"Forn./Cliente"_s, u"LKP_CADASTRO_NOME"_s, 180);
    Coluna(pConsulta, u"Emissão"_s, u"DATA_EMISSAO"_s, 80);
    Coluna(pConsulta, u"Total"_s, u"TOTAL_NOTA"_s, 60);
    FiltrosNotaFiscal(pConsulta);
    pConsulta.AddGetText(
        u"LKP_MODELO"_s, Gancho([](const QString &, const Variant &pValor, const QString &pTexto) {
            return TextoModeloDocFiscal(pValor, pTexto);
        }));
    pConsulta.ConsultaAutomatico = pConsultaAutomatica;
}

// The report filters' older grid: no model, series or kind, and no display text.
void ColunasNotaFiscalRelatorio(TConsultaGenerica &pConsulta)
{
    Colunas(pConsulta,
        { { u"Nro Nota"_s, u"NRO_NOTA"_s, 53 }, { u"Pedido"_s, u"NRO_PEDIDO"_s, 53 },
            { u"Empresa"_s, u"LKP_EMPRESA"_s, 100 }, { u"Forn./Cliente"_s, u"LKP_CADASTRO_NOME"_s, 180 },
            { u"Emissão"_s, u"DATA_EMISSAO"_s, 80 }, { u"Total"_s, u"TOTAL_NOTA"_s, 53 } });
    FiltrosNotaFiscal(pConsulta);
}

QString SelectClassificacaoFiscal()
{
    return Linhas({ u"select ClsFsc.*, "_s,
        u"  Cast(SUBSTRING(DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao_String"_s,
        u"from CLASSIFICACAO_FISCAL ClsFsc"_s });
}

QString SelectCodigoBarra(const QString &pPrimeiraLinha, const QString &pJuncaoCodigoBarra)
{
    return Linhas({ u"select"_s, pPrimeiraLinha, u"  PM.DESCRICAO MARCA, "_s,
        u"  max(CB.CODIGO_BARRA) CODIGO_BARRA, max(PF.NRO_FABRICANTE) NRO_FABRICANTE"_s, u"from PRODUTO Pr"_s,
        u"left  join PRODUTO_MARCA        PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s, pJuncaoCodigoBarra,
        u"left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s });
}

// The bar-code lookups' filters by description, internal code, bar code and maker's number.
void FiltrosCodigoBarra(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    FiltroTexto(pConsulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Parties

int TCatalogoComum::Cadastro(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
    bool pDestacarNegativado)
{
    const bool principal = pEdicao == TEdicao::Principal;
    pListarAtivoInativo = pListarAtivoInativo && principal;
    pDestacarNegativado = pDestacarNegativado && principal;
    QString condicao = pWhere;
    if (!pListarAtivoInativo)
        TPN_DataBase::FiltraNro(
            condicao, u"Cad.STATUS"_s, pAtivo ? kStatusAtivo : kStatusInativo, TNumericoFiltro::Igual, true);
    const QString negativado = u"(case when (select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg "_s
                               u"where Neg.FK_CADASTRO = Cad.ID order by Neg.DATA_HORA desc) = 0 "_s
                               u"then 'S' else 'N' end) NEGATIVADO, "_s;
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo,
        u"select "_s + (pDestacarNegativado ? negativado : QString()) + u"Cad.* from CADASTRO Cad"_s,
        condicao, u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    if (pAddFiltro)
        FiltrosCadastro(consulta, principal);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    if (pDestacarNegativado) {
        consulta.DestacarNegativado = true;
        consulta.FDBGridDrawColumnCell = PintorPorCampo(u"NEGATIVADO"_s, &CoresNegativado);
    }
    return ExecutarInteiro(consulta, pTransaction);
}

int TCatalogoComum::Cadastro(TEdicao pEdicao, const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return Cadastro(
        pEdicao, pTitulo, CondicaoTipos(pCadastroTipos, true), true, false, true, nullptr, false, false);
}

int TCatalogoComum::Empresa(TEdicao pEdicao)
{
    return Cadastro(pEdicao, u"Consulta de Empresa"_s, { CadTp_Empresa });
}

int TCatalogoComum::Cliente(TEdicao pEdicao)
{
    return Cadastro(pEdicao, u"Consulta de Cliente"_s, { CadTp_Cliente });
}

int TCatalogoComum::Vendedor(TEdicao pEdicao, TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return VendedorComTitulo(
        pEdicao, u"Consulta de Vendedores/Representantes"_s, CondicaoVendedor(int(pTipoVendedor), pEmpresa));
}

int TCatalogoComum::VendedorInterno(TEdicao pEdicao, int pTipoVendedor)
{
    return VendedorComTitulo(pEdicao, u"Consulta de Vendedores/Representantes Internos"_s,
        u"(TIPO_VENDEDOR = %1)"_s.arg(pTipoVendedor));
}

int TCatalogoComum::VendedorExterno(TEdicao pEdicao, int pTipoVendedor)
{
    return VendedorComTitulo(pEdicao, u"Consulta de Vendedores/Representantes Externos"_s,
        u"(TIPO_VENDEDOR = %1)"_s.arg(pTipoVendedor));
}

int TCatalogoComum::Contabilista(TEdicao pEdicao)
{
    QString condicao;
    TPN_DataBase::Filtro(condicao, u"Cad.CHK_CONTABILIDADE = 'S'"_s, true);
    return Cadastro(
        pEdicao, u"Consulta de Contabilista"_s, condicao, true, false, true, nullptr, false, false);
}

int TCatalogoComum::FuncionarioContabilidade(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, u"select Cad.* from CADASTRO Cad"_s, condicao, u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    Coluna(consulta, u"Contabilidade"_s, u"CHK_CONTABILIDADE"_s, 70);
    Coluna(consulta, u"Funcionário"_s, u"CHK_FUNCIONARIO"_s, 70);
    if (pAddFiltro)
        FiltrosCadastro(consulta, false);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

// A supplier kind adds no condition here: this lookup is about employees and accountants.
int TCatalogoComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return FuncionarioContabilidade(pTitulo, CondicaoTipos(pCadastroTipos, false), true, false);
}

int TPN_ConsultaComum::FuncionarioBancoHoras(const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(condicao, u"Cad.CHK_FUNCIONARIO = 'S' "_s, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Funcionários"_s,
        Linhas({ u"select Cad.* from CADASTRO Cad"_s,
            u"inner join CADASTRO_FUNCIONARIO Fun on Fun.FK_CADASTRO = Cad.ID"_s,
            u"left join REPN_HORARIO Hor on Fun.FK_REPN_HORARIO = Hor.ID"_s }),
        condicao, u"Cad.RAZAO_SOCIAL"_s);
    ColunasCadastro(consulta);
    FiltrosCadastro(consulta, false);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

QString TCatalogoComum::CadastroEMail(TEdicao pEdicao, const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::FiltraNro(condicao, u"Cad.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta"_s, u"select Cad.* from CADASTRO Cad"_s, condicao, u"Cad.RAZAO_SOCIAL"_s,
        u"E_MAIL"_s);
    Coluna(consulta, u"Código"_s, u"ID"_s, 60);
    Coluna(consulta, u"CNPJ/CPF"_s, u"CNPJ_CPF"_s, 110);
    Coluna(consulta, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, 260);
    Coluna(consulta, u"E-Mail"_s, u"E_MAIL"_s, 260);
    FiltroTexto(consulta, u"Razão Social"_s, u"RAZAO_SOCIAL"_s, u"Cad.RAZAO_SOCIAL"_s);
    FiltroTexto(consulta, u"E-Mail"_s, u"E_MAIL"_s, u"Cad.E_MAIL"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Cad.ID"_s);
    if (pEdicao == TEdicao::Principal)
        FiltrosCpfCnpjComposto(consulta);
    else
        FiltrosCpfCnpj(consulta);
    return ExecutarTexto(consulta);
}

int TCatalogoComum::ClienteCredito()
{
    const QString credito = u"sum(case when Ct.TIPO = 0 then Ct.VALOR else Ct.VALOR * -1 end)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"CREDITO DE CLIENTES"_s,
        Linhas(
            { u"select CAD.ID, CAD.RAZAO_SOCIAL, (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0)) LKP_VALOR"_s,
                u"from CADASTRO Cad"_s, u"left join (select Ped.FK_CADASTRO LKP_CLIENTE,"_s,
                u"    sum(case when Cx.ENTRADA_SAIDA = 1 then Cx.VALOR else Cx.VALOR * -1 end) VALOR"_s,
                u"  from CAIXA_ITEM Cx"_s, u"  inner join PEDIDO Ped on (Ped.ID = CX.FK_PEDIDO)"_s,
                u"  inner join TIPO_PAGAMENTO Tp on (Tp.ID = CX.FK_TIPO_PAGAMENTO)"_s,
                u"  where (Tp.TIPO = 8) and (Ped.STATUS in (2, 4))"_s,
                u"  group by Ped.FK_CADASTRO) Tr on (Tr.LKP_CLIENTE = Cad.ID)"_s,
                u"left join (select Cad2.ID LKP_CLIENTE2, "_s + credito + u" VALOR"_s,
                u"  from CONTA_CREDITO Ct"_s, u"  inner join CADASTRO Cad2 on (Cad2.ID = Ct.FK_CADASTRO)"_s,
                u"  where Ct.ORIGEM = 0"_s, u"  group by Cad2.ID"_s,
                u"  having "_s + credito + u" > 0) Cr on (Cr.LKP_CLIENTE2 = Cad.ID)"_s,
                u"where (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0)) > 0"_s,
                u"order by CAD.RAZAO_SOCIAL"_s }),
        QString(), QString());
    Coluna(consulta, u"Cod."_s, u"ID"_s, 60);
    Coluna(consulta, u"Nome"_s, u"RAZAO_SOCIAL"_s, 300);
    Coluna(consulta, u"Saldo Credito"_s, u"LKP_VALOR"_s, 150);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// One table

int TPN_ConsultaComum::VendaGrupo()
{
    return Padrao(u"Consulta de Grupo de Venda"_s, u"select CadGr.* from CADASTRO_GRUPO_VENDA CadGr"_s,
        QString(), u"DESCRICAO"_s);
}

int TCatalogoComum::EmpresasGrupo()
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"CadGr.STATUS"_s, kStatusAtivo, TNumericoFiltro::Igual, true);
    return Padrao(u"Consulta de Grupo de Empresas"_s, u"select CadGr.* from CADASTRO_GRUPO CadGr"_s, condicao,
        u"DESCRICAO"_s);
}

int TCatalogoComum::BaseOrigem()
{
    return Padrao(
        u"Consulta de Tipos de Base"_s, u"select * from REQUISICAO_BASEORIGEM"_s, QString(), u"DESCRICAO"_s);
}

int TPN_ConsultaComum::LayOut(TLayOutTipo pTipo)
{
    return LayOut(u"TIPO = %1"_s.arg(int(pTipo)));
}

int TPN_ConsultaComum::LayOut(const QString &pWhere)
{
    return Padrao(u"Consulta de LayOut"_s, u"select * from LAYOUT"_s, pWhere, u"DESCRICAO"_s);
}

int TCatalogoComum::EMail()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de E-Mails"_s, u"select * from EMAIL"_s, QString(), u"NOME"_s);
    Coluna(consulta, u"Código"_s, u"ID"_s, 50);
    Coluna(consulta, u"Nome"_s, u"NOME"_s, 200);
    Coluna(consulta, u"E-Mail"_s, u"EMAIL"_s, 260);
    FiltroTexto(consulta, u"Nome"_s, u"NOME"_s, u"NOME"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Município"_s, u"select * from UF_MUNICIPIO_IBGE"_s, pWhere,
        pOrder.isEmpty() ? u"MUNICIPIO"_s : pOrder, u"CODIGO_MUNICIPIO"_s);
    Coluna(consulta, u"Código"_s, u"CODIGO_MUNICIPIO"_s, 80);
    Coluna(consulta, u"Município"_s, u"MUNICIPIO"_s, 300);
    Coluna(consulta, u"UF"_s, u"UF"_s, 50);
    FiltroTexto(consulta, u"Município"_s, u"MUNICIPIO"_s, u"MUNICIPIO"_s);
    FiltroTexto(consulta, u"UF"_s, u"UF"_s, u"UF"_s);
    FiltroInteiro(consulta, u"Código"_s, u"CODIGO_MUNICIPIO"_s, u"CODIGO_MUNICIPIO"_s);
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::Paises(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(
        consulta, u"Consulta de Paises"_s, u"select * from PAISES"_s, pWhere, u"DESCRICAO"_s, u"CODIGO"_s);
    Coluna(consulta, u"Código"_s, u"CODIGO"_s, 80);
    Coluna(consulta, u"Nome"_s, u"DESCRICAO"_s, 300);
    FiltroTexto(consulta, u"Nome"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"CODIGO"_s, u"CODIGO"_s);
    return ExecutarInteiro(consulta);
}

// The report-filter catalogue opens the same lookup.
int TPN_ConsultaComum::PedidoPromocao(const QString &pWhere)
{
    return TCatalogoPedido::Promocoes(pWhere);
}

int TCatalogoComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return SemFiltros(u"Consulta de Grupo de Servico"_s, u"select * from PRODUTO_SERVICO_GRUPO"_s, pWhere,
        u"ID"_s, { { u"Cód."_s, u"ID"_s, 70 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TPN_ConsultaComum::ProdutoLote(const QString &pWhere)
{
    return SemFiltros(u"Consulta de Lote de Produto"_s, u"select * from PRODUTO_LOTE"_s, pWhere, u"ID"_s,
        { { u"Cód."_s, u"ID"_s, 70 }, { u"Descricao"_s, u"NRO_LOTE"_s, 300 } });
}

QString TCatalogoComum::CNAE(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de CNAE"_s, u"select * from CNAE"_s, pWhere, u"DESCRICAO"_s, u"CODIGO"_s);
    Coluna(consulta, u"Código"_s, u"CODIGO"_s, 80);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, pEdicao == TEdicao::Principal ? 700 : 300);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroTexto(consulta, u"Código"_s, u"CODIGO"_s, u"CODIGO"_s);
    return ExecutarTexto(consulta);
}

int TPN_ConsultaComum::TipoServico()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de tipos de serviço"_s,
        Linhas({ u"select L.* "_s, u"from TIPO_SERVICO L "_s }), QString(), u"L.ID"_s);
    consulta.vDefinicao.Tabela = u"TIPO_SERVICO"_s;
    Coluna(consulta, u"ID"_s, u"ID"_s, 53);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 400);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"L.DESCRICAO"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID "_s, u"L.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::ProdutoFiscalGrupo(TEdicao pEdicao)
{
    const QString select = u"select * from PRODUTO_FISCAL_GRUPO"_s;
    return SemFiltros(u"Consulta de Grupo Fiscal"_s,
        pEdicao == TEdicao::Principal ? select + u" where STATUS = 0"_s : select, QString(), u"ID"_s,
        { { u"Cód."_s, u"ID"_s, 70 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TCatalogoComum::ListaServico()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta da Lista de Serviços"_s,
        Linhas({ u"select L.* "_s, u"from LISTA_SERVICO_ITEM L "_s }), QString(), u"L.CODIGO"_s, u"CODIGO"_s);
    consulta.vDefinicao.Tabela = u"LISTA_SERVICO_ITEM"_s;
    Coluna(consulta, u"Código"_s, u"CODIGO"_s, 53);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 400);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"L.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"CODIGO "_s, u"L.CODIGO"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::HorarioREP()
{
    return SemFiltros(u"Consulta de Horário - REP"_s, u"SELECT * FROM REPN_HORARIO"_s, QString(), u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TCatalogoComum::RelogioREP()
{
    return SemFiltros(u"Consulta de REP"_s, u"SELECT * FROM REPN"_s, QString(), u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TCatalogoComum::UsuarioREP(const QString &pWhere)
{
    return SemFiltros(u"Consulta de USUARIOS REP"_s,
        u"SELECT REP.ID,CAD.RAZAO_SOCIAL FROM REPN_USUARIO REP INNER JOIN CADASTRO CAD ON CAD.ID = REP.FK_FUNCIONARIO "_s,
        pWhere, u"ID"_s, { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"RAZAO_SOCIAL"_s, 300 } });
}

int TCatalogoComum::HExtraREP()
{
    return SemFiltros(u"Consulta de TABELA DE HORAS EXTRAS"_s,
        u"SELECT ID,DESCRICAO FROM REPN_TABELA_HEXTRA "_s, QString(), u"ID"_s,
        { { u"ID"_s, u"ID"_s, 60 }, { u"Descricao"_s, u"DESCRICAO"_s, 300 } });
}

int TCatalogoComum::Departamento()
{
    return Padrao(
        u"Consulta de Departamentos"_s, u"select * from CADASTRO_DEPARTAMENTO"_s, QString(), u"DESCRICAO"_s);
}

int TCatalogoComum::Documento(const QString &pWhere)
{
    return Padrao(u"Consulta de Documentos"_s, u"select * from DOCUMENTO"_s, pWhere, u"ID"_s);
}

int TCatalogoComum::Funcao()
{
    return Padrao(u"Consulta de Funções"_s, u"select * from CADASTRO_FUNCAO"_s, QString(), u"DESCRICAO"_s);
}

QString TCatalogoComum::ObservacaoFiscal()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Observação Fiscal"_s,
        Linhas({ u"select ObsFsc.*"_s, u"from OBSERVACAO_FISCAL ObsFsc"_s }), QString(),
        u"ObsFsc.DESCRICAO "_s);
    consulta.vDefinicao.Tabela = u"OBSERVACAO_FISCAL"_s;
    Coluna(consulta, u"Código"_s, u"ID"_s, 53);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 400);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"ObsFsc.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"CODIGO "_s, u"ObsFsc.CODIGO"_s);
    return ExecutarTexto(consulta);
}

int TPN_ConsultaComum::ConfigPix(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Configuração PIX"_s,
        u"select pix.ID,pix.PIX_KEY, (bc.DESCRICAO) BANCO from SYS_CONFIG_PIX pix inner join banco bc on bc.id = pix.fk_banco"_s,
        pWhere.isEmpty() ? QString() : u'(' + pWhere + u')', u"PIX_KEY"_s);
    Coluna(consulta, u"Código"_s, u"ID"_s, 53);
    Coluna(consulta, u"Chave Pix"_s, u"PIX_KEY"_s, 260);
    Coluna(consulta, u"Banco"_s, u"BANCO"_s, 260);
    FiltroTexto(consulta, u"Chave"_s, u"PIX_KEY"_s, u"PIX_KEY"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"pix.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_ConsultaComum::ConfiguracaoPix(int pContaCorrente)
{
    QString condicao;
    if (pContaCorrente != 0)
        TPN_DataBase::FiltraNro(
            condicao, u"FK_CONTA_CORRENTE"_s, pContaCorrente, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Configuração PIX"_s,
        Linhas({ u"select scp.*, cc.DESCRICAO DESCRICAO_CC"_s, u" from SYS_CONFIG_PIX scp"_s,
            u" left join CONTA_CORRENTE cc"_s, u"  on cc.ID = scp.FK_CONTA_CORRENTE"_s, QString() }),
        condicao, u"scp.PIX_KEY"_s);
    Coluna(consulta, u"Código"_s, u"ID"_s, 53);
    Coluna(consulta, u"Conta Corrente"_s, u"DESCRICAO_CC"_s, 400);
    Coluna(consulta, u"Chave Pix"_s, u"PIX_KEY"_s, 400);
    FiltroTexto(consulta, u"Conta Corrente"_s, u"DESCRICAO_CC"_s, u"cc.DESCRICAO"_s);
    FiltroTexto(consulta, u"Chave Pix"_s, u"PIX_KEY"_s, u"scp.PIX_KEY"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"scp.ID"_s);
    return ExecutarInteiro(consulta);
}

int TPN_ConsultaComum::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Histórico de Atualização em Lote"_s),
        Linhas({ u"SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME"_s,
            u"FROM PRODUTO_PRECO_LOTE_ATU A"_s }),
        pWhere, u"DATA_HORA DESC"_s);
    Coluna(consulta, u"ID"_s, u"ID"_s, 80);
    Coluna(consulta, u"DATA/HORA"_s, u"DATA_HORA"_s, 200);
    Coluna(consulta, u"USUARIO"_s, u"NOME"_s, 100);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TPN_ConsultaComum::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Histórico de Atualização em Lote"_s),
        Linhas(
            { u"SELECT fk_tabela_preco, (SELECT DESCRICAO FROM TABELA_PRECO T WHERE T.ID=FK_TABELA_PRECO) TABELA"_s,
                u"FROM PRODUTO_PRECO_HISTORICO"_s }),
        pWhere, QString(), u"FK_TABELA_PRECO"_s);
    consulta.vDefinicao.SQLAgrupamento = u"FK_TABELA_PRECO"_s;
    Coluna(consulta, u"ID"_s, u"FK_TABELA_PRECO"_s, 80);
    Coluna(consulta, u"TABELA PRECO"_s, u"TABELA"_s, 200);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Products

QString TCatalogoComum::ProdutoCodigoBarraSemPreco(TEdicao pEdicao, const QString &pWhere)
{
    const QString juncao = u"inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)"_s;
    const QString fixas = u"(Pr.STATUS = 0) and (PR.TIPO <>1) "_s;
    const bool principal = pEdicao == TEdicao::Principal;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        SelectCodigoBarra(u"  Pr.ID,Pr.REFERENCIA, Pr.DESCRICAO, "_s,
            principal ? juncao + u" and (CB.COD_BAR_CAIXA <> 'S')"_s : juncao),
        principal
            ? JuntarFixas(pWhere, { u"CB.COD_BAR_CAIXA <> 'S'"_s, u"Pr.STATUS = 0"_s, u"PR.TIPO <> 1"_s })
            : (pWhere.trimmed().isEmpty() ? fixas : pWhere + u" and  "_s + fixas),
        principal ? u"3"_s : u"2"_s, u"CODIGO_BARRA"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2,3,4"_s;
    Coluna(consulta, u"ID"_s, u"ID"_s, 70);
    Coluna(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    Coluna(consulta, u"Ref."_s, u"REFERENCIA"_s, 100);
    Coluna(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 410);
    Coluna(consulta, u"Marca"_s, u"MARCA"_s, 200);
    FiltrosCodigoBarra(consulta);
    FiltroTexto(consulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    return ExecutarTextoOuZero(consulta);
}

QString TCatalogoComum::ProdutoReferenciaSemPreco(TEdicao pEdicao, const QString &pWhere)
{
    const bool principal = pEdicao == TEdicao::Principal;
    const QString fixas = principal
        ? u" (Pr.STATUS = 0) and (PR.TIPO <>1) "_s
        : u" referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) "_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        Linhas({ u"select"_s,
            principal ? u" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, pr.OBSERVACAO"_s
                      : u" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO"_s,
            u",PM.DESCRICAO MARCA"_s, u"from PRODUTO Pr"_s,
            u"left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        pWhere.trimmed().isEmpty() ? fixas : pWhere + (principal ? u" AND"_s : u" and"_s) + fixas, u"3"_s,
        u"REFERENCIA"_s);
    Coluna(consulta, u"Cód. Int."_s, u"ID"_s, 70);
    Coluna(consulta, u"Referencia"_s, u"REFERENCIA"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 410);
    Coluna(consulta, u"Marca"_s, u"MARCA"_s, 200);
    FiltroInteiro(consulta, u"Cód. Int."_s, u"ID"_s, u"Pr.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    if (principal)
        FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"Pr.OBSERVACAO"_s);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    return ExecutarTextoOuZero(consulta);
}

QString TCatalogoComum::ProdutoIDSemPreco(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        u"select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO from PRODUTO Pr"_s,
        pWhere.trimmed().isEmpty() ? u"(Pr.STATUS = 0) and (PR.TIPO <>1) "_s
                                   : pWhere + u" and  (Pr.STATUS = 0) and (PR.TIPO <>1) "_s,
        u"1"_s);
    Coluna(consulta, u"Cód. Int."_s, u"ID"_s, 70);
    Coluna(consulta, u"Referencia"_s, u"REFERENCIA"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 410);
    FiltroInteiro(consulta, u"Cód. Int."_s, u"ID"_s, u"Pr.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    return ExecutarTexto(consulta);
}

QString TCatalogoComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        Linhas({ u"select Pr.ID, Pr.DESCRICAO, Pm.DESCRICAO MARCA, Max(PF.NRO_FABRICANTE) NRO_FABRICANTE,"_s,
            u"(select first 1 cb.codigo_barra from produto_codigo_barra cb "_s,
            u" where cb.fk_produto = Pr.ID "_s, u" order by char_length(cb.codigo_barra) asc )CODIGO_BARRA"_s,
            u"from PRODUTO PR"_s, u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID)"_s,
            u"left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = PR.ID)"_s,
            u"left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        pWhere.trimmed().isEmpty() ? u"Pr.STATUS = 0"_s : pWhere + u" and  Pr.STATUS = 0"_s, u"2"_s,
        u"CODIGO_BARRA"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2,3"_s;
    Coluna(consulta, u"ID"_s, u"ID"_s, 70);
    Coluna(consulta, u"Referencia"_s, u"REFERENCIA"_s, 100);
    Coluna(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    Coluna(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 410);
    Coluna(consulta, u"Marca"_s, u"MARCA"_s, 200);
    FiltrosCodigoBarra(consulta);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    return ExecutarTexto(consulta);
}

QString TCatalogoComum::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor)
{
    QString condicao;
    if (!pFornecedor.trimmed().isEmpty())
        TPN_DataBase::Filtro(condicao,
            u"PF.FK_FORNECEDOR = %1"_s.arg(NumeroInteiro(pFornecedor, u"O código do fornecedor"_s)), true);
    TPN_DataBase::Filtro(condicao, u"Pr.STATUS = 0"_s, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        SelectCodigoBarra(u"  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA,"_s,
            u"inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)"_s),
        condicao, u"2"_s, u"CODIGO_BARRA"_s);
    consulta.vDefinicao.SQLAgrupamento = u"1,2,3,4"_s;
    Coluna(consulta, u"ID"_s, u"ID"_s, 70);
    Coluna(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    Coluna(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100);
    Coluna(consulta, u"Referência"_s, u"REFERENCIA"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 410);
    Coluna(consulta, u"Marca"_s, u"MARCA"_s, 200);
    FiltroTexto(consulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltrosCodigoBarra(consulta);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    return ExecutarTexto(consulta);
}

QString TPN_ConsultaComum::EstoqueUnificado(int pCod)
{
    const QString n = QString::number(pCod);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Estoque Unificado"_s,
        Linhas({ u"select (CTL.DESCRICAO)UNIFICADO,(PR.DESCRICAO)PRODUTO,('Não')MASTER from PRODUTO_CTL_EST CTL"_s,
            u"LEFT JOIN PRODUTO_CTL_EST_ITEM CTLI ON (CTL.ID = CTLI.FK_PRODUTO_CTL_EST)"_s,
            u"LEFT JOIN PRODUTO PR ON (CTLI.FK_PRODUTO = PR.ID)"_s, u"WHERE CTL.ID = "_s + n, u"UNION"_s,
            u"select (CTL.DESCRICAO)UNIFICADO,(PR.DESCRICAO)PRODUTO,('Sim')MASTER from PRODUTO_CTL_EST CTL"_s,
            u"LEFT JOIN PRODUTO PR ON (CTL.FK_PRODUTO_MASTER = PR.ID)"_s, u"WHERE CTL.ID = "_s + n }),
        QString(), u"1,2"_s, u"UNIFICADO"_s);
    Coluna(consulta, u"Descrição"_s, u"UNIFICADO"_s, 150);
    Coluna(consulta, u"Produto"_s, u"PRODUTO"_s, 200);
    Coluna(consulta, u"Principal"_s, u"MASTER"_s, 30);
    consulta.DestacarProdutoPrincipal = true;
    consulta.FDBGridDrawColumnCell = PintorPorCampo(u"MASTER"_s, &CoresProdutoPrincipal);
    return ExecutarTexto(consulta);
}

QString TPN_ConsultaComum::EmpresaUnificada(int pCod)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Grupo de Estoque"_s,
        Linhas(
            { u"select (GP.DESCRICAO)DESCRICAO,(CAD.RAZAO_SOCIAL)RAZAO from CADASTRO_GRUPO_ESTOQUE_ITEM GPI"_s,
                u"INNER JOIN CADASTRO_GRUPO_ESTOQUE GP ON (GP.ID = GPI.FK_CADASTRO_GRUPO_ESTOQUE)"_s,
                u"INNER JOIN CADASTRO CAD ON (GPI.FK_EMPRESA = CAD.ID)"_s }),
        pCod != 0 ? u"GP.ID = %1 AND CAD.STATUS = 1"_s.arg(pCod) : u"CAD.STATUS = 1"_s, u"1,2"_s,
        u"DESCRICAO"_s);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 250);
    Coluna(consulta, u"Produto"_s, u"RAZAO"_s, 250);
    return ExecutarTexto(consulta);
}

// ---------------------------------------------------------------------------------------------
// Fiscal classes and invoices

int TCatalogoComum::ClassificacaoFiscal(const QString &pWhere)
{
    QString condicao = pWhere;
    TPN_DataBase::Filtro(condicao, u"char_length(classificacao) = 8"_s, true);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Classificação Fiscal"_s, SelectClassificacaoFiscal(),
        u" (ClsFsc.status = 0)  and "_s + condicao, u"CODIGO"_s);
    Coluna(consulta, u"Cód Int."_s, u"ID"_s, 100);
    Coluna(consulta, u"Cód C.F."_s, u"CODIGO"_s, 100);
    Coluna(consulta, u"Descrição"_s, u"Descricao_String"_s, 400);
    Coluna(consulta, u"Clas. Fiscal"_s, u"CLASSIFICACAO"_s, 200);
    FiltroTexto(consulta, u"Clas. Fiscal"_s, u"CLASSIFICACAO"_s, u"CLASSIFICACAO"_s);
    FiltroInteiro(consulta, u"Cód Int."_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Cód C.F."_s, u"CODIGO"_s, u"CODIGO"_s);
    return ExecutarInteiro(consulta);
}

QString TCatalogoComum::ClassificacaoFiscalResultClass(TEdicao pEdicao, TNCM_Status pStatus)
{
    const int ordinal = int(pStatus);
    const bool principal = pEdicao == TEdicao::Principal;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Classificação Fiscal"_s, SelectClassificacaoFiscal(),
        principal ? u"(char_length(ClsFsc.CLASSIFICACAO) = 8) and "_s
                + (ordinal > 1 ? u"(1=1)"_s : u"( ClsFsc.STATUS = %1 )"_s.arg(ordinal))
                  : u"(char_length(classificacao) = 8) and (ClsFsc.status = 0) "_s,
        u"ClsFsc.CLASSIFICACAO "_s, u"CLASSIFICACAO"_s);
    consulta.vDefinicao.Tabela = u"CLASSIFICACAO_FISCAL"_s;
    Coluna(consulta, u"Código"_s, u"CODIGO"_s, 53);
    Coluna(consulta, u"Classificação"_s, u"CLASSIFICACAO"_s, 260);
    Coluna(consulta, u"Descrição"_s, u"Descricao_String"_s, principal ? 1000 : 400);
    FiltroTexto(consulta, u"Classificação"_s, u"CLASSIFICACAO"_s, u"ClsFsc.CLASSIFICACAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"CODIGO "_s, u"ClsFsc.CODIGO"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"ClsFsc.DESCRICAO"_s);
    const QString resultado = ExecutarTexto(consulta);
    return resultado.isEmpty() ? u"0"_s : resultado;
}

int TCatalogoComum::ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Exceções - Pressione ESC caso não se enquadre"_s,
        u"select ID, Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))Descricao from CLASSIFICACAO_SEM_SIMILAR"_s,
        FixaEDepois(u"(FK_CLASSIFICACAO =%1)"_s.arg(pClassFiscalID), pWhere), u"DESCRICAO"_s);
    consulta.vDefinicao.Tabela = u"CLASSIFICACAO_SEM_SIMILAR"_s;
    Coluna(consulta, u"Descrição"_s, u"Descricao"_s, 500);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::NotaFiscalItem(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Nota Fiscal Item"_s,
        Linhas({ u"select NtIt.*,"_s,
            u"  cast(NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE as d_monetario) TOTAL_ITEM,"_s,
            u"  cast(((cast(NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE as D_MONETARIO) + NtIt.ACRESCIMO_VALOR) * "
            u"NtIt.IPI_PERCENTUAL) as D_MONETARIO) / 100 IPI_VALOR,"_s,
            u"  coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO,"_s,
            u"  PrCb.CODIGO_BARRA LKP_CODIGO_BARRA,"_s, u"  StTr.CODIGO LKP_SITUACAO_TRIB,"_s,
            u"  CFOP.CFOP LKP_CFOP,"_s, u"  Pr.FK_CLASSIFICACAO_FISCAL,"_s,
            u"  CF.CLASSIFICACAO LKP_CLASSIFICACAO_FISCAL,"_s, u"  OBS.DESCRICAO LKP_OBSERVACAO"_s,
            u"from NOTA_FISCAL_ITEM NtIt"_s, u"left join PRODUTO Pr on (NtIt.FK_PRODUTO = Pr.ID)"_s,
            u"left join PRODUTO_CODIGO_BARRA PrCb on (NtIt.FK_CODIGO_BARRA = PrCb.ID) and (NtIt.FK_PRODUTO = PrCb.FK_PRODUTO)"_s,
            u"left join SITUACAO_TRIB StTr on (NtIt.FK_SITUACAO_TRIB = StTr.ID)"_s,
            u"left join CFOP on (NtIt.FK_CFOP = CFOP.ID)"_s,
            u"left join OBSERVACAO OBS on (NtIt.FK_OBSERVACAO = OBS.ID)"_s,
            u"left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = NtIt.FK_ITEM_DESCRICAO)"_s,
            u"left join CLASSIFICACAO_FISCAL CF on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL)"_s }),
        pWhere, u"NtIt.SEQUENCIA, NtIt.ID"_s);
    consulta.vDefinicao.Tabela = u"NOTA_FISCAL_ITEM"_s;
    Coluna(consulta, u"Sequencia"_s, u"SEQUENCIA"_s, 53);
    Coluna(consulta, u"Cod. Barra"_s, u"LKP_CODIGO_BARRA"_s, 100);
    Coluna(consulta, u"Produto"_s, u"LKP_PRODUTO"_s, 200);
    Coluna(consulta, u"Quant."_s, u"QUANTIDADE"_s, 70);
    Coluna(consulta, u"Valor Unit."_s, u"VALOR_UNITARIO"_s, 100);
    FiltroTexto(consulta, u"Cod. Barra"_s, u"LKP_CODIGO_BARRA"_s, u"PrCb.CODIGO_BARRA"_s);
    FiltroTexto(consulta, u"Produto"_s, u"LKP_PRODUTO"_s, u"coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO)"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::NotaFiscal(TEdicao pEdicao, const QString &pWhere, const QString &pCampoRetorno,
    bool pConsultaAutomatica, bool pExibeTipo)
{
    const bool principal = pEdicao == TEdicao::Principal;
    TConsultaGenerica consulta;
    DefinirNotaFiscal(consulta, SelectNotaFiscal(false, false, principal), pWhere, pCampoRetorno);
    if (principal)
        ColunasNotaFiscal(consulta, u"Serie"_s, pExibeTipo, pConsultaAutomatica);
    else
        ColunasNotaFiscalRelatorio(consulta);
    return ExecutarInteiro(consulta);
}

int TPN_ConsultaComum::NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno)
{
    TConsultaGenerica consulta;
    DefinirNotaFiscal(consulta, SelectNotaFiscal(true, false), pWhere, pCampoRetorno);
    Coluna(consulta, u"Emissão"_s, u"DATA_EMISSAO"_s, 77);
    Coluna(consulta, u"Nro Nota"_s, u"NRO_NOTA"_s, 55);
    Coluna(consulta, u"C.F.O.P"_s, u"LKP_CFOP"_s, 50);
    Coluna(consulta, u"Pedido"_s, u"NRO_PEDIDO"_s, 55);
    Coluna(consulta, u"Empresa"_s, u"LKP_EMPRESA_ID"_s, 55);
    Coluna(consulta, u"CNPJ do Forn./Cliente"_s, u"LKP_CADASTRO_CNPJ_CPF"_s, 120);
    Coluna(consulta, u"Forn./Cliente"_s, u"LKP_CADASTRO_NOME"_s, 200);
    Coluna(consulta, u"Total"_s, u"TOTAL_NOTA"_s, 65);
    FiltrosNotaFiscal(consulta);
    return ExecutarInteiro(consulta);
}

Variant TPN_ConsultaComum::NotaFiscalVariant(
    const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    TConsultaGenerica consulta;
    DefinirNotaFiscal(consulta, SelectNotaFiscal(false, true), pWhere, pCampoRetorno);
    ColunasNotaFiscal(consulta, u"Série"_s, pExibeTipo, pConsultaAutomatica);
    return TExecutorConsulta::Executar(consulta);
}

// ---------------------------------------------------------------------------------------------
// Bank accounts, cheques and postal codes

int TCatalogoComum::ContaCorrente(
    int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool, bool pStatus, bool pPix)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta da Conta Corrente"_s,
        u"select CC.*,CC.NUMERO||'-'||CC.DIGITO_NUMERO NUMERO_CONTA from CONTA_CORRENTE CC"_s,
        CondicaoContaCorrente(pEmpresaID, pTipos, pStatus, pPix), u"CC.DESCRICAO"_s);
    Coluna(consulta, u"Código"_s, u"ID"_s, 53);
    Coluna(consulta, u"Descrição"_s, u"DESCRICAO"_s, 260);
    Coluna(consulta, u"Número"_s, u"NUMERO_CONTA"_s, 100);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"CC.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"CC.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Cheque Emitido"_s,
        Linhas(
            { u"select C.*, (B.DESCRICAO)BANCO, (CC.NUMERO||'-'||CC.DIGITO_NUMERO)CONTA  from TALAO_CHEQUE C"_s,
                u"inner join TALAO T on (T.ID = C.FK_TALAO)"_s,
                u"inner join CONTA_CORRENTE CC on (CC.ID = T.FK_CONTA_CORRENTE)"_s,
                u"left join BANCO  B on (B.ID = CC.FK_BANCO)"_s }),
        pWhere, u"NUMERO"_s);
    Coluna(consulta, u"Banco"_s, u"BANCO"_s, 120);
    Coluna(consulta, u"C/C"_s, u"CONTA"_s, 80);
    Coluna(consulta, u"Nro."_s, u"NUMERO"_s, 70);
    Coluna(consulta, u"Nominal"_s, u"NOMINAL"_s, 250);
    Coluna(consulta, u"Dt. Venc."_s, u"DATA_VENCTO"_s, 100);
    Coluna(consulta, u"VALOR"_s, u"VALOR"_s, 100);
    if (pFiltro) {
        FiltroTexto(consulta, u"Nominal"_s, u"NOMINAL"_s, u"C.NOMINAL"_s);
        FiltroInteiro(consulta, u"Numero"_s, u"NUMERO"_s, u"C.NUMERO"_s);
    }
    consulta.ConsultaAutomatico = pConsultaAutomatica;
    return ExecutarInteiro(consulta);
}

QString TCatalogoComum::CEP(const QString &pWhere)
{
    TBaseDadosCEP *base = TBaseDadosCEP::BD();
    TConsultaGenerica consulta;
    if (base->BaseNova()) {
        Definir(consulta, u"Consulta CEP"_s,
            Linhas({ u"SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, "
                     u"a.LOGRADOURO_COMPLETO, a.CEP, "
                     u"a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA"_s,
                u"FROM CEPS a"_s }),
            pWhere, QString(), u"CEP"_s);
        Coluna(consulta, u"CEP"_s, u"CEP"_s, 100);
        Coluna(consulta, u"Logradouro"_s, u"LOGRADOURO_COMPLETO"_s, 300);
        Coluna(consulta, u"Bairro"_s, u"BAIRRO"_s, 250);
        Coluna(consulta, u"Cidade"_s, u"CIDADE"_s, 250);
        Coluna(consulta, u"UF"_s, u"UF"_s, 50);
        FiltroTexto(consulta, u"CEP"_s, u"CEP"_s, u"a.CEP"_s);
        FiltroTexto(consulta, u"Logradouro"_s, u"LOGRADOURO_COMPLETO"_s, u"a.LOGRADOURO_COMPLETO"_s);
        FiltroTexto(consulta, u"Cidade"_s, u"CIDADE"_s, u"a.CIDADE"_s);
    } else {
        Definir(consulta, u"Consulta CEP"_s,
            Linhas({ u"select MN.CEP as CEP, MN.NOME as NOME_RUA, loc.NOME as NOME_CIDADE, loc.UF as UF, "
                     u"BAI.NOME as BAIRRO"_s,
                u"from MAIN mn"_s, u"inner join localidades loc on (mn.localidade = loc.codigo)"_s,
                u"inner join bairros bai on (bai.codigo = (MN.codigo_bairro_ini + MN.codigo_bairro_fim ) "
                u"and bai.localidade = loc.codigo)"_s }),
            pWhere, u"MN.NOME"_s, u"CEP"_s);
        Coluna(consulta, u"CEP"_s, u"CEP"_s, 100);
        Coluna(consulta, u"Nome"_s, u"NOME_RUA"_s, 300);
        Coluna(consulta, u"Bairro"_s, u"BAIRRO"_s, 150);
        Coluna(consulta, u"Cidade"_s, u"NOME_CIDADE"_s, 300);
        Coluna(consulta, u"UF"_s, u"UF"_s, 50);
        FiltroTexto(consulta, u"CEP"_s, u"CEP"_s, u"MN.CEP"_s);
        FiltroTexto(consulta, u"Rua"_s, u"NOME_RUA"_s, u"MN.NOME"_s);
        FiltroTexto(consulta, u"Cidade"_s, u"NOME_CIDADE"_s, u"loc.NOME"_s);
    }
    return ExecutarTexto(consulta, base->GetNewAbsTransaction());
}

// ---------------------------------------------------------------------------------------------
// The members built by the builders the report filters' copy shares

namespace {
constexpr TEdicao kEdicao = TEdicao::Principal;
}

int TPN_ConsultaComum::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction, bool pListarAtivoInativo,
    bool pDestacarNegativado)
{
    return TCatalogoComum::Cadastro(kEdicao, pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo,
        pTransaction, pListarAtivoInativo, pDestacarNegativado);
}

int TPN_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return TCatalogoComum::Cadastro(kEdicao, pTitulo, pCadastroTipos);
}

int TPN_ConsultaComum::Empresa()
{
    return TCatalogoComum::Empresa(kEdicao);
}
int TPN_ConsultaComum::Cliente()
{
    return TCatalogoComum::Cliente(kEdicao);
}

int TPN_ConsultaComum::Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return TCatalogoComum::Vendedor(kEdicao, pTipoVendedor, pEmpresa);
}

int TPN_ConsultaComum::VendedorInterno(int pTipoVendedor)
{
    return TCatalogoComum::VendedorInterno(kEdicao, pTipoVendedor);
}

int TPN_ConsultaComum::VendedorExterno(int pTipoVendedor)
{
    return TCatalogoComum::VendedorExterno(kEdicao, pTipoVendedor);
}

int TPN_ConsultaComum::Contabilista()
{
    return TCatalogoComum::Contabilista(kEdicao);
}

int TPN_ConsultaComum::FuncionarioContabilidade(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoComum::FuncionarioContabilidade(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return TCatalogoComum::FuncionarioContabilidade(pTitulo, pCadastroTipos);
}

QString TPN_ConsultaComum::CadastroEMail(const QString &pWhere)
{
    return TCatalogoComum::CadastroEMail(kEdicao, pWhere);
}

int TPN_ConsultaComum::ClienteCredito()
{
    return TCatalogoComum::ClienteCredito();
}
int TPN_ConsultaComum::EmpresasGrupo()
{
    return TCatalogoComum::EmpresasGrupo();
}
int TPN_ConsultaComum::BaseOrigem()
{
    return TCatalogoComum::BaseOrigem();
}
int TPN_ConsultaComum::EMail()
{
    return TCatalogoComum::EMail();
}

int TPN_ConsultaComum::Municipios(const QString &pWhere, bool pConsultaAutomatica, const QString &pOrder)
{
    return TCatalogoComum::Municipios(pWhere, pConsultaAutomatica, pOrder);
}

int TPN_ConsultaComum::Paises(const QString &pWhere)
{
    return TCatalogoComum::Paises(pWhere);
}

int TPN_ConsultaComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return TCatalogoComum::ProdutoServicoGrupo(pWhere);
}

QString TPN_ConsultaComum::CNAE(const QString &pWhere)
{
    return TCatalogoComum::CNAE(kEdicao, pWhere);
}
int TPN_ConsultaComum::ProdutoFiscalGrupo()
{
    return TCatalogoComum::ProdutoFiscalGrupo(kEdicao);
}
int TPN_ConsultaComum::ListaServico()
{
    return TCatalogoComum::ListaServico();
}
int TPN_ConsultaComum::HorarioREP()
{
    return TCatalogoComum::HorarioREP();
}
int TPN_ConsultaComum::RelogioREP()
{
    return TCatalogoComum::RelogioREP();
}
int TPN_ConsultaComum::UsuarioREP(const QString &pWhere)
{
    return TCatalogoComum::UsuarioREP(pWhere);
}
int TPN_ConsultaComum::HExtraREP()
{
    return TCatalogoComum::HExtraREP();
}
int TPN_ConsultaComum::Departamento()
{
    return TCatalogoComum::Departamento();
}
int TPN_ConsultaComum::Documento(const QString &pWhere)
{
    return TCatalogoComum::Documento(pWhere);
}
int TPN_ConsultaComum::Funcao()
{
    return TCatalogoComum::Funcao();
}
QString TPN_ConsultaComum::ObservacaoFiscal()
{
    return TCatalogoComum::ObservacaoFiscal();
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return TCatalogoComum::ProdutoCodigoBarraSemPreco(kEdicao, pWhere);
}

QString TPN_ConsultaComum::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    return TCatalogoComum::ProdutoReferenciaSemPreco(kEdicao, pWhere);
}

QString TPN_ConsultaComum::ProdutoIDSemPreco(const QString &pWhere)
{
    return TCatalogoComum::ProdutoIDSemPreco(pWhere);
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return TCatalogoComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

QString TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pFornecedor)
{
    return TCatalogoComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pFornecedor);
}

int TPN_ConsultaComum::ClassificacaoFiscal(const QString &pWhere)
{
    return TCatalogoComum::ClassificacaoFiscal(pWhere);
}

QString TPN_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status pStatus)
{
    return TCatalogoComum::ClassificacaoFiscalResultClass(kEdicao, pStatus);
}

int TPN_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(int pClassFiscalID, const QString &pWhere)
{
    return TCatalogoComum::ClassificacaoFiscalSemSimilarNasc(pClassFiscalID, pWhere);
}

int TPN_ConsultaComum::NotaFiscalItem(const QString &pWhere)
{
    return TCatalogoComum::NotaFiscalItem(pWhere);
}

int TPN_ConsultaComum::NotaFiscal(
    const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica, bool pExibeTipo)
{
    return TCatalogoComum::NotaFiscal(kEdicao, pWhere, pCampoRetorno, pConsultaAutomatica, pExibeTipo);
}

int TPN_ConsultaComum::ContaCorrente(
    int pEmpresaID, const TCtaCorrenteTipos &pTipos, bool pImprimeBoleto, bool pStatus, bool pPix)
{
    return TCatalogoComum::ContaCorrente(pEmpresaID, pTipos, pImprimeBoleto, pStatus, pPix);
}

int TPN_ConsultaComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    return TCatalogoComum::TalaoCheque(pWhere, pFiltro, pConsultaAutomatica);
}

QString TPN_ConsultaComum::CEP(const QString &pWhere)
{
    return TCatalogoComum::CEP(pWhere);
}
