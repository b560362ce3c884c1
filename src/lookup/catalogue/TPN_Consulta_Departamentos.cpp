// The department, grade, group, priced-product and freight lookups of the shared catalogue.

#include "lookup/catalogue/TPN_Consulta.h"

#include "core/TExceptions.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TCatalogoProduto;

namespace {

const QString kTituloPrecos = u"Consulta de produtos"_s;
const QString kSemCaixa = u"(CB.COD_BAR_CAIXA <> 'S')"_s;
const QString kAtivo = u"(PR.STATUS = 0)"_s;

// The joins of the priced-product lookups: bar codes, the price in table pTabelaPrecoId,
// manufacturer codes and brands.
QStringList JuncoesPreco(int pTabelaPrecoId)
{
    return { u"from PRODUTO Pr"_s, u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)"_s,
        u"inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID) and (PP.FK_TABELA_PRECO = %1)"_s.arg(
            pTabelaPrecoId),
        u"left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)"_s,
        u"left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)"_s };
}

// Every product with its balance in company pEmpresaSaldo as ESTOQUE.
QString JuncaoSaldo(int pEmpresaSaldo)
{
    return u"left join (select Pro.ID ProdutoID, (select SALDO from SP_GET_PRODUTO_SALDO(%1, Pro.ID)) ESTOQUE from PRODUTO Pro) Saldo on (Saldo.ProdutoID = Pr.ID)"_s
        .arg(pEmpresaSaldo);
}

// pWhere, then the fixed conditions, then pEstoque when the installation lists only
// products in stock.
QString CondicaoPreco(const QString &pWhere, std::initializer_list<QString> pFixas, const QString &pEstoque)
{
    QString condicao = JuntarFixas(pWhere, pFixas);
    if (ApenasComEstoque())
        TPN_DataBase::Filtro(condicao, pEstoque, true);
    return condicao;
}

void FiltrosPreco(TConsultaGenerica &pConsulta, bool pComUnidade)
{
    FiltrosPrecoPadrao(pConsulta);
    if (pComUnidade)
        FiltroTexto(pConsulta, u"Unidade"_s, u"UNIDADE"_s, u"PU.DESCRICAO"_s);
    FiltroTexto(pConsulta, u"Observação"_s, u"OBSERVACAO"_s, u"Pr.OBSERVACAO"_s);
}

} // namespace

QString TPN_Consulta::DCB()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}

int TPN_Consulta::Departamento(const QString &pWhere)
{
    return TCatalogoGeral::Departamento(pWhere);
}

int TCatalogoGeral::Departamento(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Departamento"_s, u"SELECT * FROM CADASTRO_DEPARTAMENTO"_s, pWhere,
        u"DESCRICAO"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::DptoEstoqueCompra()
{
    return TCatalogoGeral::DptoEstoqueCompra();
}

int TCatalogoGeral::DptoEstoqueCompra()
{
    return TCatalogoProduto::LocalEstoque(
        u"Consulta de Dept Estoque"_s, u"select StqDpto.* from ESTOQUE_DEPARTAMENTO StqDpto"_s);
}

int TPN_Consulta::ProdutoGrade(const QString &pWhere)
{
    return TCatalogoGeral::ProdutoGrade(TEdicao::Principal, pWhere);
}

int TCatalogoGeral::ProdutoGrade(TEdicao pEdicao, const QString &pWhere)
{
    const bool principal = pEdicao == TEdicao::Principal;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta Grade de Produtos"_s, u"select * from produto_grade"_s, pWhere, u"ID"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (principal)
        Colunas(consulta, { { u"Referencia"_s, u"REFERENCIA"_s, 140 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    if (principal)
        FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"REFERENCIA"_s);
    return ExecutarInteiro(consulta);
}

// No grouping: a product is listed once per bar code, and not at all without one.
int TPN_Consulta::ProdutoGradeItem(const QString &pWhere, int pIdGrade, TProdutoStatus pProdutoStatus)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos da Grade"_s,
        Linhas(
            { u"select PR.ID, PR.REFERENCIA, PR.DESCRICAO, PT.TAMANHO LKP_TAMANHO, PC.DESCRICAO LKP_COR,"_s,
                u"  PE.DESCRICAO LKP_ESPECIFICACAO, PCB.CODIGO_BARRA LKP_CODIGO_BARRA"_s,
                u"from PRODUTO PR"_s, u"inner join PRODUTO_GRADE_ITEM PGI on (PR.ID = PGI.FK_PRODUTO)"_s,
                u"left join PRODUTO_TAMANHO PT on (PR.FK_PRODUTO_TAMANHO = PT.ID)"_s,
                u"left join PRODUTO_COR PC on (PR.FK_PRODUTO_COR = PC.ID)"_s,
                u"left join PRODUTO_ESPECIFICACAO PE on (PR.FK_PRODUTO_ESPECIFICACAO = PE.ID)"_s,
                u"left join PRODUTO_CODIGO_BARRA PCB on (PR.ID = PCB.FK_PRODUTO)"_s }),
        JuntarFixas(pWhere,
            { u"(PCB.COD_BAR_CAIXA <> 'S')"_s, Status(u"Pr.STATUS"_s, pProdutoStatus),
                u"PGI.FK_PRODUTO_GRADE = "_s + QString::number(pIdGrade) }),
        u"ID"_s);
    Colunas(consulta,
        { { u"Codigo"_s, u"ID"_s, 70 }, { u"Referencia"_s, u"REFERENCIA"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 250 }, { u"Tamanho"_s, u"LKP_TAMANHO"_s, 100 },
            { u"Cor"_s, u"LKP_COR"_s, 100 }, { u"Especificação"_s, u"LKP_ESPECIFICACAO"_s, 100 },
            { u"Código de Barras"_s, u"LKP_CODIGO_BARRA"_s, 100 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"PR.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Codigo"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"PR.REFERENCIA"_s);
    FiltroTexto(consulta, u"Tamanho"_s, u"TAMANHO"_s, u"PT.TAMANHO"_s);
    FiltroTexto(consulta, u"Cor"_s, u"DESCRICAO"_s, u"PC.DESCRICAO"_s);
    FiltroTexto(consulta, u"Especificação"_s, u"DESCRICAO"_s, u"PE.DESCRICAO"_s);
    FiltroTexto(consulta, u"Código de Barras"_s, u"CODIGO_BARRA"_s, u"PCB.CODIGO_BARRA"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoGradeTemplate()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Template de Grade"_s, u"select * from PRODUTO_GRADE_TEMPLATE"_s,
        QString(), u"ID"_s);
    ColunasEFiltrosPadrao(consulta);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoGrupo(const QString &pWhere)
{
    return TCatalogoGeral::ProdutoGrupo(pWhere);
}

int TCatalogoGeral::ProdutoGrupo(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Grupo"_s, u"select * from PRODUTO_GRUPO"_s, pWhere, u"ID"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoIngrediente(const QString &pWhere)
{
    return TCatalogoGeral::ProdutoIngrediente(pWhere);
}

int TCatalogoGeral::ProdutoIngrediente(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Ingredientes"_s,
        u"select OP.ID, OP.DESCRICAO, OP.REFERENCIA from PRODUTO OP"_s,
        JuntarFixas(pWhere,
            { u"OP.STATUS = 0 and OP.TIPO = "_s + QString::number(TProdutoTipo::PrTp_RefeicaoIngredientes) }),
        u"2"_s);
    Agrupar(consulta, u"1,2,3"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 50 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 450 } });
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"OP.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"OP.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referência"_s, u"REFERENCIA"_s, u"OP.REFERENCIA"_s);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo, bool)
{
    QStringList linhas {
        u"select Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA,"_s,
        u"  PP.VALOR, Max(PF.NRO_FABRICANTE) NRO_FABRICANTE, Pr.REFERENCIA, PU.DESCRICAO UNIDADE"_s
    };
    linhas << JuncoesPreco(pTabelaPrecoId)
           << u"left join PRODUTO_UNIDADE PU on (PU.ID = Pr.FK_PRODUTO_UNIDADE)"_s
           << JuncaoSaldo(pEmpresaSaldo);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos, linhas.join(u'\r'),
        CondicaoPreco(pWhere, { kSemCaixa, kAtivo }, u"(Saldo.ESTOQUE > 0)"_s), u"Pr.DESCRICAO,PP.VALOR"_s,
        u"CODIGO_BARRA"_s);
    Agrupar(consulta, u"1,2,4,5,6,8,9"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Preço"_s, u"VALOR"_s, 80 }, { u"Unid."_s, u"UNIDADE"_s, 80 },
            { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltrosPreco(consulta, true);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere)
{
    QString condicao = TCatalogoProduto::DoFornecedor(u"Pr"_s, pIDFornecedor);
    if (!pWhere.isEmpty())
        condicao += u' ' + pWhere;
    condicao += u" and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        Linhas(
            { u"select Pr.ID, PR.REFERENCIA, PR.DESCRICAO, Pr.OBSERVACAO, PM.DESCRICAO MARCA, Pr.ESTOQUE_MAXIMO,"_s,
                u"  Max(PrCb.CODIGO_BARRA) CODIGO_BARRA"_s, u"from PRODUTO Pr"_s,
                u"left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"_s,
                u"left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)"_s,
                u"left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)"_s }),
        condicao, u"Pr.DESCRICAO"_s, u"CODIGO_BARRA"_s);
    Agrupar(consulta, u"1,2,3,4,5,6"_s);
    ColunasFornecedor(consulta);
    FiltrosFornecedor(consulta, u"Pr"_s, u"PrCb"_s);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoPreco(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    QStringList linhas {
        u"select Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA,"_s,
        u"  PP.VALOR, Max(PF.NRO_FABRICANTE) NRO_FABRICANTE, Pr.REFERENCIA"_s
    };
    linhas << JuncoesPreco(pTabelaPrecoId);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos, linhas.join(u'\r'),
        CondicaoPreco(pWhere, { kSemCaixa, kAtivo },
            u"((select SALDO from SP_GET_PRODUTO_SALDO(%1, Pr.ID)) > 0)"_s.arg(pEmpresaSaldo)),
        u"Pr.DESCRICAO,PP.VALOR"_s);
    Agrupar(consulta, u"1,2,4,5,6,8"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Marca"_s, u"MARCA"_s, 200 }, { u"Preço"_s, u"VALOR"_s, 80 } });
    FiltrosPreco(consulta, false);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return TPN_ConsultaComum::ProdutoCodigoBarraSemPreco(pWhere);
}

QString TPN_Consulta::ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    QStringList linhas {
        u"select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR, PM.DESCRICAO MARCA,"_s,
        u"  Max(PF.NRO_FABRICANTE) NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA"_s
    };
    linhas << JuncoesPreco(pTabelaPrecoId) << JuncaoSaldo(pEmpresaSaldo);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos, linhas.join(u'\r'),
        CondicaoPreco(pWhere,
            { kSemCaixa, u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s },
            u"(Saldo.ESTOQUE > 0)"_s),
        u"Pr.DESCRICAO,PP.VALOR"_s, u"REFERENCIA"_s);
    Agrupar(consulta, u"1,2,3,4,5,6"_s);
    Colunas(consulta,
        { { u"Referência"_s, u"REFERENCIA"_s, 100 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Preço"_s, u"VALOR"_s, 80 }, { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"PR.REFERENCIA"_s);
    FiltroTexto(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    FiltroTexto(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"Pr.OBSERVACAO"_s);
    return Texto(consulta);
}

int TPN_Consulta::Servico(const QString &pWhere)
{
    const QString servicos = u"TIPO = "_s + QString::number(TProdutoTipo::PrTp_Servico);
    return Produto(pWhere.isEmpty() ? servicos : servicos + u" and "_s + pWhere);
}

int TPN_Consulta::ParametrosFreteServico(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Tipos de Envio (Frete)"_s, u"select PFS.* from PARAMETROS_FRETE_SERVICO PFS"_s,
        SeNaoVazio(pWhere), u"PFS.ID"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 100 }, { u"Descrição"_s, u"SERVICO"_s, 300 },
            { u"Cód. Serviço"_s, u"COD_SERVICO"_s, 100 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"PFS.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"SERVICO"_s, u"PFS.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Cód. Serviço"_s, u"COD_SERVICO"_s, u"PFS.COD_SERVICO"_s);
    return ExecutarInteiro(consulta);
}

// Only the columns the grid shows: the carrier settings rows also hold the carriers' logins,
// passwords and keys, which have no business in a lookup's dataset.
int TPN_Consulta::ParametrosFreteTransp(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Configurações de Frete"_s,
        Linhas({ u"select PFT.ID, PFT.DESCRICAO, PFT.FK_TRANSPORTADORA, TRP.FANTASIA LKP_TRANSPORTADORA"_s,
            u"from PARAMETROS_FRETE_TRANSP PFT"_s,
            u"left join CADASTRO TRP on (TRP.ID = PFT.FK_TRANSPORTADORA)"_s }),
        SeNaoVazio(pWhere), u"PFT.DESCRICAO"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 300 },
            { u"Transportadora"_s, u"LKP_TRANSPORTADORA"_s, 300 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"PFT.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"PFT.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}
