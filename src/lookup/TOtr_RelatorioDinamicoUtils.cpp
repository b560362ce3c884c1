#include "lookup/TOtr_RelatorioDinamicoUtils.h"

#include "core/TCadastroTipo.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TProdutoTipos.h"
#include "core/TRelDinamicoTipoLkpTexto.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include <vector>

using namespace Qt::StringLiterals;

// ---- filter model ---------------------------------------------------------------------------

TConfig::TConfig(QObject *AOwner)
    : QObject(AOwner)
{
    setObjectName(u"ConfigRelatorioDinamico"_s);
}

TFiltroHolder::TFiltroHolder(QObject *AOwner)
    : QObject(AOwner)
{
}

TFiltro *TFiltroHolder::FiltroDoControle(const QObject *pTela, const QObject *pControle)
{
    if (!pTela || !pControle)
        return nullptr;
    for (const TFiltroHolder *holder : pTela->findChildren<TFiltroHolder *>(Qt::FindDirectChildrenOnly))
        for (const QPointer<QObject> &componente : holder->FComponents)
            if (componente == pControle)
                return holder->FFiltro;
    return nullptr;
}

// ---- lookup definitions ---------------------------------------------------------------------

namespace {

using K = TRelDinamicoTipoLkp;

struct TDefinicao {
    K Tipo;
    TTipoLookupRecord Registro;
};

// The description of a party: its trade name, or its name where the trade name is missing or
// empty.
const QString kFantasiaOuRazao
    = u"(case when (coalesce(FANTASIA, RAZAO_SOCIAL) = '') then RAZAO_SOCIAL else coalesce(FANTASIA, RAZAO_SOCIAL) end) as FANTASIA "_s;
const QString kFantasia = u"coalesce(FANTASIA, RAZAO_SOCIAL) as FANTASIA"_s;
const QString kDescricao200 = u"CAST(SUBSTRING(DESCRICAO FROM 1 FOR 200) AS VARCHAR(200))"_s;
const QString kDescricao80 = u"CAST(SUBSTRING(DESCRICAO FROM 1 FOR 80) AS VARCHAR(80))"_s;

QString Status(int pStatus)
{
    return u"(STATUS = %1)"_s.arg(pStatus);
}

QString ProdutoDoTipo(int pTipo)
{
    return Status(0) + u" AND (TIPO = %1)"_s.arg(pTipo);
}

QString Parte(const QString &pFlag)
{
    return u"(%1 = 'S') AND "_s.arg(pFlag) + Status(1);
}

QString Vendedor()
{
    return Parte(u"CHK_VENDEDOR"_s);
}

QString VendedorDoTipo(TVendedorTipo pTipo)
{
    return Vendedor() + u" AND (TIPO_VENDEDOR = %1)"_s.arg(int(pTipo));
}

QString Origem(TContaOrigem pOrigem)
{
    return u"(ORIGEM = %1)"_s.arg(int(pOrigem));
}

TDefinicao Simples(K pTipo, const QString &pTabela, const QString &pResult = u"DESCRICAO"_s,
    const QString &pCondicao = QString())
{
    return { pTipo, { pTabela, u"ID"_s, pResult, pCondicao } };
}

TDefinicao PorChave(K pTipo, const QString &pTabela, const QString &pKey, const QString &pResult)
{
    return { pTipo, { pTabela, pKey, pResult, QString() } };
}

// In the order they have always been registered in; the order has no effect on lookups.
std::vector<TDefinicao> Definicoes()
{
    return {
        Simples(K::RelDinTpLkp_Apuracao, u"REPN_APURACAO"_s, u"DATA_INI"_s),
        Simples(K::RelDinTpLkp_Bancos, u"BANCO"_s),
        Simples(K::RelDinTpLkp_BaseLegal, u"BASE_LEGAL"_s),
        Simples(K::RelDinTpLkp_BaseLegalDescricao, u"BASE_LEGAL_DESCRICAO"_s, kDescricao200),
        Simples(K::RelDinTpLkp_CFOP, u"CFOP"_s, u"CFOP"_s),
        PorChave(K::RelDinTpLkp_CFOP_Codigo, u"CFOP"_s, u"CFOP"_s, u"CFOP"_s),
        Simples(K::RelDinTpLkp_Cartao, u"CARTAO"_s),
        Simples(K::RelDinTpLkp_CentroCusto, u"CAD_CONTAS_ITEM"_s, u"NOME"_s, Status(0)),
        PorChave(K::RelDinTpLkp_Cidade, u"UF_MUNICIPIO_IBGE"_s, u"CODIGO_MUNICIPIO"_s, u"MUNICIPIO"_s),
        Simples(K::RelDinTpLkp_ClasseTerapeuta, u"MED_CLASSE_TERAPEUTA"_s),
        Simples(K::RelDinTpLkp_ClassificacaoFiscal, u"CLASSIFICACAO_FISCAL"_s, kDescricao80),
        Simples(K::RelDinTpLkp_Cliente, u"CADASTRO"_s, kFantasiaOuRazao, Parte(u"CHK_CLIENTE"_s)),
        Simples(K::RelDinTpLkp_ClienteFornecedor, u"CADASTRO"_s, kFantasiaOuRazao,
            u"(CHK_FORNECEDOR = 'S' or CHK_CLIENTE = 'S') and "_s + Status(1)),
        PorChave(
            K::RelDinTpLkp_CodigoCredenciadora, u"CARTAO_CREDENCIADORA"_s, u"CODIGO"_s, u"RAZAO_SOCIAL"_s),
        Simples(K::RelDinTpLkp_ContaReceber, u"CONTA"_s, u"DOCUMENTO"_s, Origem(CtaOr_CtaReceber)),
        Simples(K::RelDinTpLkp_ContaPagar, u"CONTA"_s, u"DOCUMENTO"_s, Origem(CtaOr_CtaPagar)),
        Simples(K::RelDinTpLkp_ContaCorrente, u"CONTA_CORRENTE"_s),
        Simples(K::RelDinTpLkp_Credenciadora, u"CARTAO_CREDENCIADORA"_s, u"RAZAO_SOCIAL"_s),
        Simples(K::RelDinTpLkp_Departamento, u"CADASTRO_DEPARTAMENTO"_s),
        Simples(K::RelDinTpLkp_Empresa, u"CADASTRO"_s, kFantasia, Parte(u"CHK_EMPRESA"_s)),
        Simples(K::RelDinTpLkp_EmpresaGrupo, u"CADASTRO_GRUPO"_s),
        PorChave(K::RelDinTpLkp_EnquadramentoIPI, u"CODIGO_ENQUADRAMENTO_IPI"_s, u"CODIGO"_s, kDescricao200),
        PorChave(K::RelDinTpLkp_Estado, u"UF_MUNICIPIO_IBGE"_s, u"UF"_s, u"UF"_s),
        Simples(K::RelDinTpLkp_FCP, u"FCP"_s),
        Simples(K::RelDinTpLkp_FaturaPrazo, u"FATURA_PRAZO"_s, u"DESCRICAO"_s, Status(0)),
        Simples(K::RelDinTpLkp_Fornecedor, u"CADASTRO"_s, kFantasia, Parte(u"CHK_FORNECEDOR"_s)),
        Simples(K::RelDinTpLkp_Funcao, u"CADASTRO_FUNCAO"_s),
        Simples(K::RelDinTpLkp_Funcionario, u"CADASTRO"_s, kFantasia, Parte(u"CHK_FUNCIONARIO"_s)),
        PorChave(K::RelDinTpLkp_HorarioREP, u"REPN_HORARIO"_s, u"CODIGO"_s, u"DESCRICAO"_s),
        Simples(K::RelDinTpLkp_ICMS, u"ICMS"_s),
        Simples(K::RelDinTpLkp_Laboratorio, u"MED_LABORATORIO"_s),
        Simples(K::RelDinTpLkp_ListaServicoMunicipal, u"LISTA_SERVICO_MUNICIPAL"_s, kDescricao80),
        Simples(K::RelDinTpLkp_ListaServicoNacional, u"LISTA_SERVICO_NACIONAL"_s, kDescricao80),
        Simples(K::RelDinTpLkp_Moeda, u"MOEDA"_s),
        Simples(K::RelDinTpLkp_NotaFiscal, u"NOTA_FISCAL"_s, u"NRO_NOTA"_s),
        Simples(K::RelDinTpLkp_OperacaoBaseLegal, u"OPERACAO_ST"_s),
        Simples(K::RelDinTpLkp_OperacaoFinanceira, u"OPERACAO"_s),
        Simples(K::RelDinTpLkp_Operacao_ST, u"OPERACAO_ST"_s),
        Simples(K::RelDinTpLkp_PedidoSituacao, u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, Status(0)),
        Simples(K::RelDinTpLkp_PrincipioAtivo, u"MED_PRINCIPIO_ATIVO"_s),
        Simples(K::RelDinTpLkp_Produto, u"PRODUTO"_s),
        Simples(K::RelDinTpLkp_ProdutoColecao, u"PRODUTO_COLECAO"_s),
        Simples(K::RelDinTpLkp_ProdutoCor, u"PRODUTO_COR"_s),
        Simples(K::RelDinTpLkp_ProdutoDepartamento, u"PRODUTO_DEPARTAMENTO"_s),
        Simples(K::RelDinTpLkp_GrupoVenda, u"CADASTRO_GRUPO_VENDA"_s),
        Simples(K::RelDinTpLkp_ProdutoEspecificacao, u"PRODUTO_ESPECIFICACAO"_s),
        Simples(K::RelDinTpLkp_ProdutoFiscalGrupo, u"PRODUTO_FISCAL_GRUPO"_s),
        Simples(K::RelDinTpLkp_ProdutoGrade, u"PRODUTO_GRADE"_s, u"DESCRICAO"_s, Status(0)),
        Simples(K::RelDinTpLkp_ProdutoGrupo, u"PRODUTO_GRUPO"_s),
        Simples(K::RelDinTpLkp_ProdutoIngrediente, u"PRODUTO"_s, u"DESCRICAO"_s,
            ProdutoDoTipo(TProdutoTipo::PrTp_RefeicaoIngredientes)),
        Simples(K::RelDinTpLkp_ProdutoKit, u"PRODUTO_KIT"_s),
        PorChave(K::RelDinTpLkp_ProdutoLaboratorio, u"PRODUTO_MARCA"_s, u"CODIGO"_s, u"DESCRICAO"_s),
        Simples(K::RelDinTpLkp_ProdutoListaImpressao, u"PRODUTO_LISTA"_s),
        Simples(K::RelDinTpLkp_ProdutoMarca, u"PRODUTO_MARCA"_s),
        Simples(K::RelDinTpLkp_ProdutoRefeicao, u"PRODUTO"_s, u"DESCRICAO"_s,
            ProdutoDoTipo(TProdutoTipo::PrTp_RevendaRefeicao)),
        Simples(K::RelDinTpLkp_ProdutoSubgrupo, u"PRODUTO_SUBGRUPO"_s),
        Simples(K::RelDinTpLkp_ProdutoTamanho, u"PRODUTO_TAMANHO"_s, u"TAMANHO"_s),
        Simples(K::RelDinTpLkp_ProdutoUnidade, u"PRODUTO_UNIDADE"_s),
        PorChave(K::RelDinTpLkp_ProdutoUnidadeSigla, u"PRODUTO_UNIDADE"_s, u"SIGLA"_s, u"DESCRICAO"_s),
        Simples(K::RelDinTpLkp_RamoAtividade, u"CADASTRO_RAMO_ATIVIDADE"_s),
        Simples(K::RelDinTpLkp_Regiao, u"REGIAO"_s),
        Simples(
            K::RelDinTpLkp_Servico, u"PRODUTO"_s, u"DESCRICAO"_s, ProdutoDoTipo(TProdutoTipo::PrTp_Servico)),
        Simples(K::RelDinTpLkp_SituacaoTributaria, u"SITUACAO_TRIB"_s),
        Simples(K::RelDinTpLkp_TabelaPreco, u"TABELA_PRECO"_s, u"DESCRICAO"_s, Status(0)),
        Simples(K::RelDinTpLkp_Terminal, u"TERMINAL"_s, u"COD_TERMINAL"_s, Status(0)),
        Simples(K::RelDinTpLkp_TerminalNumero, u"TERMINAL"_s, u"COD_TERMINAL"_s),
        Simples(K::RelDinTpLkp_TipoPagamento, u"TIPO_PAGAMENTO"_s),
        Simples(K::RelDinTpLkp_TipoPedido, u"TIPO_PEDIDO"_s),
        Simples(
            K::RelDinTpLkp_Transportadora, u"CADASTRO"_s, kFantasiaOuRazao, Parte(u"CHK_TRANSPORTADORA"_s)),
        Simples(K::RelDinTpLkp_TransportadoraPlaca, u"CADASTRO_VEICULO"_s),
        Simples(K::RelDinTpLkp_Usuario, u"SYS_USUARIO"_s, u"NOME"_s, Status(0)),
        Simples(K::RelDinTpLkp_VendedorExterno, u"CADASTRO"_s, kFantasiaOuRazao,
            VendedorDoTipo(TVendedorTipo::VendTp_Externo)),
        Simples(K::RelDinTpLkp_VendedorInterno, u"CADASTRO"_s, kFantasiaOuRazao,
            VendedorDoTipo(TVendedorTipo::VendTp_Interno)),
        Simples(K::RelDinTpLkp_Vendedor, u"CADASTRO"_s, kFantasiaOuRazao, Vendedor()),
        Simples(K::RelDinTpLkp_Promocao, u"PEDIDO_PROMOCAO"_s),
        Simples(K::RelDinTpLkp_ModuloEcommerce, u"ECM_MODULO"_s, u"NOME_MODULO"_s),
        Simples(K::RelDinTpLkp_Versao, u"VERSAO"_s),
        Simples(K::RelDinTpLkp_OSSituacao, u"OS_SITUACAO"_s),
        Simples(K::RelDinTpLkp_Sistema, u"SISTEMA"_s),
    };
}

QString Numero(int pValor)
{
    return QString::number(pValor);
}

[[noreturn]] void FiltroNaoPrevisto(K pTipo)
{
    throw TExceptionErroInterno(
        u"Filtro nao previsto.\rContate a Norvia Sistemas para a atualizacao do sistema.\rCodigo do erro: "_s
        + QString::number(int(pTipo)));
}

// The lookup of each served kind, with the definition's condition as its where argument.
QString Abrir(K pTipo, const QString &C)
{
    using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
    using Comum = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;
    switch (pTipo) {
    case K::RelDinTpLkp_Apuracao:
        return Numero(R::Apuracao(C));
    case K::RelDinTpLkp_Bancos:
        return Numero(R::Bancos());
    case K::RelDinTpLkp_BaseLegal:
        return Numero(R::BaseLegal(C));
    case K::RelDinTpLkp_BaseLegalDescricao:
        return Numero(R::BaseLegalDescricao(C));
    case K::RelDinTpLkp_CFOP:
        return Numero(R::CFOP());
    case K::RelDinTpLkp_CFOP_Codigo:
        return R::CFOP_Codigo();
    case K::RelDinTpLkp_Cartao:
        return Numero(R::Cartao(false, C));
    case K::RelDinTpLkp_CentroCusto:
        return Numero(R::CentroCusto());
    case K::RelDinTpLkp_Cidade:
        return Numero(R::Cidade(C, u"Consulta de Cidade"_s));
    case K::RelDinTpLkp_ClasseTerapeuta:
        return Numero(R::ClasseTerapeuta());
    case K::RelDinTpLkp_ClassificacaoFiscal:
        return Numero(R::ClassificacaoFiscal(C));
    case K::RelDinTpLkp_Cliente:
        return Numero(R::Cliente(C, true));
    case K::RelDinTpLkp_ClienteFornecedor:
        return Numero(R::ClienteFornecedor(C));
    case K::RelDinTpLkp_CodigoCredenciadora:
        return R::CodigoCredenciadora();
    case K::RelDinTpLkp_ContaReceber:
        return Numero(R::Conta(CtaOr_CtaReceber, C));
    case K::RelDinTpLkp_ContaPagar:
        return Numero(R::Conta(CtaOr_CtaPagar, C));
    case K::RelDinTpLkp_ContaCorrente:
        return Numero(R::ContaCorrente(C));
    case K::RelDinTpLkp_Credenciadora:
        return Numero(R::Credenciadora(C));
    case K::RelDinTpLkp_Departamento:
        return Numero(R::Departamento());
    case K::RelDinTpLkp_Empresa:
        return Numero(R::Empresa(C, true));
    case K::RelDinTpLkp_EmpresaGrupo:
        return Numero(R::EmpresaGrupo(C, true));
    case K::RelDinTpLkp_EnquadramentoIPI:
        return Numero(R::EnquadramentoIPI(C));
    case K::RelDinTpLkp_Estado:
        return R::Estado(C);
    case K::RelDinTpLkp_FCP:
        return Numero(R::FCP(C));
    case K::RelDinTpLkp_FaturaPrazo:
        return Numero(R::FaturaPrazo(false, C));
    case K::RelDinTpLkp_Fornecedor:
        return Numero(R::Fornecedor(C, true));
    case K::RelDinTpLkp_Funcao:
        return Numero(R::Funcao());
    case K::RelDinTpLkp_Funcionario:
        return Numero(R::Funcionario(C));
    case K::RelDinTpLkp_HorarioREP:
        return Numero(R::HorarioREP());
    case K::RelDinTpLkp_ICMS:
        return Numero(R::ICMS(C));
    case K::RelDinTpLkp_Laboratorio:
        return Numero(R::Laboratorio());
    case K::RelDinTpLkp_ListaServicoMunicipal:
        return Numero(R::ListaServicoMunicipal());
    case K::RelDinTpLkp_ListaServicoNacional:
        return Numero(R::ListaServicoNacional());
    case K::RelDinTpLkp_Moeda:
        return Numero(R::Moeda());
    case K::RelDinTpLkp_NotaFiscal:
        return Numero(Comum::NotaFiscal(C, u"ID"_s));
    case K::RelDinTpLkp_OperacaoBaseLegal:
        return Numero(R::OperacaoBaseLegal(C));
    case K::RelDinTpLkp_OperacaoFinanceira:
        return Numero(R::OperacaoFinanceira(C));
    case K::RelDinTpLkp_Operacao_ST:
        return Numero(R::Operacao_ST(C, false));
    case K::RelDinTpLkp_PedidoSituacao:
        return Numero(R::PedidoSituacao(C));
    case K::RelDinTpLkp_PrincipioAtivo:
        return Numero(R::PrincipioAtivo());
    case K::RelDinTpLkp_Produto:
        return Numero(R::Produto(C));
    case K::RelDinTpLkp_ProdutoColecao:
        return Numero(R::ProdutoColecao());
    case K::RelDinTpLkp_ProdutoCor:
        return Numero(R::ProdutoCor(QString(), C));
    case K::RelDinTpLkp_ProdutoEspecificacao:
        return Numero(R::Especificacoes(QString(), C));
    case K::RelDinTpLkp_ProdutoFiscalGrupo:
        return Numero(R::ProdutoFiscalGrupo());
    case K::RelDinTpLkp_ProdutoGrade:
        return Numero(R::ProdutoGrade(C));
    case K::RelDinTpLkp_ProdutoGrupo:
        return Numero(R::ProdutoGrupo());
    case K::RelDinTpLkp_ProdutoIngrediente:
        return Numero(R::ProdutoIngrediente(C));
    case K::RelDinTpLkp_ProdutoKit:
        return Numero(R::ProdutoKit(QString()));
    case K::RelDinTpLkp_ProdutoLaboratorio:
        return Numero(R::ProdutoLaboratorio(QString()));
    case K::RelDinTpLkp_ProdutoListaImpressao:
        return Numero(R::ProdutoListaImpressao(C));
    case K::RelDinTpLkp_ProdutoMarca:
        return Numero(R::ProdutoMarca(QString()));
    case K::RelDinTpLkp_ProdutoRefeicao:
        return Numero(R::ProdutoRefeicao(C));
    case K::RelDinTpLkp_ProdutoSubgrupo:
        return Numero(R::ProdutoSubgrupo(C));
    case K::RelDinTpLkp_ProdutoTamanho:
        return Numero(R::ProdutoTamanho(QString()));
    case K::RelDinTpLkp_ProdutoUnidade:
        return Numero(R::ProdutoUnidade());
    case K::RelDinTpLkp_ProdutoUnidadeSigla:
        return R::ProdutoUnidadeSigla();
    case K::RelDinTpLkp_RamoAtividade:
        return Numero(R::RamoAtividade());
    case K::RelDinTpLkp_Regiao:
        return Numero(R::Regiao());
    case K::RelDinTpLkp_Servico:
        return Numero(R::Servico(C));
    case K::RelDinTpLkp_SituacaoTributaria:
        return Numero(R::SituacaoTributaria(C));
    case K::RelDinTpLkp_TabelaPreco:
        return Numero(R::TabelaPreco(C, nullptr));
    case K::RelDinTpLkp_Terminal:
        return Numero(R::Terminal(C));
    case K::RelDinTpLkp_TerminalNumero:
        return Numero(R::TerminalNumero(C));
    case K::RelDinTpLkp_TipoPagamento:
        return Numero(R::TipoPagamento(C, true));
    case K::RelDinTpLkp_TipoPedido:
        return Numero(R::TipoPedido(C, true, false));
    case K::RelDinTpLkp_Transportadora:
        return Numero(R::Transportadora(C, true, false));
    case K::RelDinTpLkp_TransportadoraPlaca:
        return Numero(R::TransportadoraPlaca(C));
    case K::RelDinTpLkp_Usuario:
        return Numero(R::Usuario(C));
    case K::RelDinTpLkp_VendedorExterno:
        return Numero(R::VendedorExterno());
    case K::RelDinTpLkp_VendedorInterno:
        return Numero(R::VendedorInterno());
    // The ordinal 255 (-1 as a byte) sets no seller kind; company 0 is every company.
    case K::RelDinTpLkp_Vendedor:
        return Numero(R::Vendedor(TVendedorTipo(255), 0));
    case K::RelDinTpLkp_Promocao:
        return Numero(R::PedidoPromocao(QString()));
    case K::RelDinTpLkp_ModuloEcommerce:
        return Numero(R::ModuloEcommerce());
    case K::RelDinTpLkp_Versao:
        return Numero(R::Versao(QString(), QString()));
    case K::RelDinTpLkp_OSSituacao:
        return Numero(R::OsSituacao(QString(), true));
    case K::RelDinTpLkp_Sistema:
        return Numero(R::Sistema());
    case K::RelDinTpLkp_ProdutoDepartamento:
        return Numero(R::ProdutoDepartamento());
    case K::RelDinTpLkp_GrupoVenda:
        return Numero(R::GrupoVendas());
    default:
        FiltroNaoPrevisto(pTipo);
    }
}

} // namespace

void TOtr_RelatorioDinamicoUtils::SetFieldLookupDef(TTipoLookupDefs &pLookupDefs)
{
    const std::vector<TDefinicao> definicoes = Definicoes();
    for (const TDefinicao &definicao : definicoes)
        if (pLookupDefs.contains(definicao.Tipo))
            throw TExceptionErroInterno(
                u"Definição de lookup repetida para o campo "_s + TextoTipoLookup(definicao.Tipo) + u'.');
    for (const TDefinicao &definicao : definicoes)
        pLookupDefs.emplace(definicao.Tipo, definicao.Registro);
}

TTipoLookupRecord TOtr_RelatorioDinamicoUtils::GetTipoLookupRecord(
    const TTipoLookupDefs &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup)
{
    const auto definicao = pLookupDefs.find(pTipoLookup);
    if (definicao == pLookupDefs.end())
        throw TExceptionErroInterno(u"Lookup nao implementado para o campo "_s + TextoTipoLookup(pTipoLookup)
            + u". Contate a Norvia Sistemas."_s);
    return definicao->second;
}

QString TOtr_RelatorioDinamicoUtils::Consultar(
    const TTipoLookupDefs &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup)
{
    return Abrir(pTipoLookup, GetTipoLookupRecord(pLookupDefs, pTipoLookup).Condicao);
}

QString TOtr_RelatorioDinamicoUtils::Consultar(const TTipoLookupDefs &pLookupDefs, const TFiltro &pFiltro)
{
    return Consultar(pLookupDefs, pFiltro.TipoLookup);
}
