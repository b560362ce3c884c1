#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/dataset/TAbsMemDataSet.h"

using namespace SysCfgLeitura;

namespace {

// In force: today lies in the campaign's period, or it has no period at all.
const QString kEmVigor
    = QStringLiteral("((current_date between cast(DATA_INICIO as date) and cast(DATA_FINAL as date))"
                     " or (DATA_INICIO is null and DATA_FINAL is null)) and (STATUS = 0)");

const QString kSqlDescontoGlobalQuantidade = Linhas({
    QStringLiteral("select ID, FK_EMPRESA, TIPO, QUANTIDADE_VARIEDADE, FK_TABELA_ORIGEM_VARIEDADE,"),
    QStringLiteral("  FK_TABELA_PRECO_VARIEDADE"),
    QStringLiteral("from PEDIDO_DESCONTO"),
    QStringLiteral("where ") + kEmVigor + QStringLiteral(" and (TIPO in (5, 6)) and (FK_PRODUTO is null)"),
    QStringLiteral("order by TIPO, QUANTIDADE_VARIEDADE desc"),
});

const QString kSqlDescontoAcumulativo = Linhas({
    QStringLiteral(
        "select ID, FK_EMPRESA, TIPO, FK_PRODUTO, ACIMAX_QUANTIDADE, ACIMAX_DESCONTO, TRTB_QUANTIDADE,"),
    QStringLiteral("  TRTB_FK_TABELA_ORIGEM, TRTB_FK_TABELA_DESTINO"),
    QStringLiteral("from PEDIDO_DESCONTO"),
    QStringLiteral("where ") + kEmVigor + QStringLiteral(" and (TIPO in (1, 2))"),
    QStringLiteral("order by TIPO, TRTB_QUANTIDADE desc, ACIMAX_QUANTIDADE desc"),
});

const QString kSqlDescontoAcimaXValor = Linhas({
    QStringLiteral("select ID, FK_EMPRESA, TIPO, VALOR_XVALOR, FK_TABELA_ORGM_XVALOR, FK_TABELA_DSTN_XVALOR"),
    QStringLiteral("from PEDIDO_DESCONTO"),
    QStringLiteral("where ") + kEmVigor + QStringLiteral(" and (TIPO = 8)"),
    QStringLiteral("order by VALOR_XVALOR desc"),
});

// The multi-product campaigns; the extra-gift and extra-discount ones come first.
const QString kSqlDescontoMultiProduto = Linhas({
    QStringLiteral("select case when TIPO in (14, 15) then 0 else 1 end ORDEM, ID, TIPO, LIMITE_POR_PEDIDO,"),
    QStringLiteral(
        "  DATA_INICIO, DATA_FINAL, MULTI_QUANTIDADE, MULTI_QUANTIDADE_PAGAR, MULTI_QUANTIDADE_BRINDE,"),
    QStringLiteral("  MULTI_VALOR_FIXO, MULTI_DESCONTO_FIXO, MULTI_DESCONTO_VARIAVEL, FK_PRODUTO_BRINDE"),
    QStringLiteral("from PEDIDO_DESCONTO"),
    QStringLiteral("where ") + kEmVigor
        + QStringLiteral(" and (FK_EMPRESA = :FK_EMPRESA) and (TIPO between 12 and 18)"),
    QStringLiteral("order by 1"),
});

const QString kSqlDescontoMultiProdutoItem = Linhas({
    QStringLiteral(
        "select I.TIPO, coalesce(P.ID, 0) PRODUTO_ID, coalesce(P.DESCRICAO, I.DESCRICAO) PRODUTO_DESC"),
    QStringLiteral("from PEDIDO_DESCONTO_ITEM I"),
    QStringLiteral("left join PRODUTO P on (P.ID = I.FK_PRODUTO)"),
    QStringLiteral("where I.FK_PEDIDO_DESCONTO = :FK_PEDIDO_DESCONTO"),
});

const QString kSqlAutoAtendimento = Linhas({
    QStringLiteral(
        "select first 2 ID, FK_EMPRESA, TEMA, FK_USUARIO, CONTROLA_CAIXA, ENVIA_EMAIL_DOC, FK_TIPOPAG_PIX,"),
    QStringLiteral("  FK_CONFIG_PIX, FK_TIPOPAG_DEBITO, FK_TIPOPAG_CREDITO, CANCELA_AUTO, UTILIZA_FICHA,"),
    QStringLiteral("  TIPO_PESQUISA_PRODUTOS, FK_TABELA_PRECO, FK_CONSUMIDOR"),
    QStringLiteral("from SYS_TERMINALAUTO"),
    QStringLiteral("where FK_EMPRESA = :FK_EMPRESA"),
});

// The process columns repeat on every item row.
const QString kSqlProcessoVenda = Linhas({
    QStringLiteral("select I.*, P.SEPARACAO_TIPOIMP, P.FK_SEPARACAO_LAYOUT, P.FK_SEPARACAO_DINAMICO,"),
    QStringLiteral("  P.CONFDEVOLUCAO_TIPOIMP, P.FK_CONFDEVOLUCAO_LAYOUT, P.FK_CONFDEVOLUCAO_DINAMICO,"),
    QStringLiteral("  P.FK_CONFERENCIA_DINAMICO, P.FK_CONFENTREGA_DINAMICO, P.CONFENTDEVOLUCAO_TIPOIMP,"),
    QStringLiteral(
        "  P.FK_CONFENTREGADEV_LAYOUT, P.FK_CONFENTREGADEV_DINAMICO, P.CHK_ERP, P.CHK_CAIXA, P.CHK_MOBILE,"),
    QStringLiteral("  P.CHK_ECOMMERCE"),
    QStringLiteral("from SYS_CONTROLE_PROCESSO_ITEM I"),
    QStringLiteral("inner join SYS_CONTROLE_PROCESSO P on (P.ID = I.FK_SYS_CONTROLE_PROCESSO)"),
    QStringLiteral("where P.FK_EMPRESA = :FK_EMPRESA"),
    QStringLiteral("order by I.ORDEM"),
});

int Inteiro(const TAbsSQL &pSQL, const char *pCampo)
{
    return pSQL.FieldByName(QLatin1String(pCampo)).AsInteger();
}

double Numero(const TAbsSQL &pSQL, const char *pCampo)
{
    return pSQL.FieldByName(QLatin1String(pCampo)).AsFloat();
}

TTempoCancelamentoPedidoOcioso TempoCancelamento(int pSegundos)
{
    switch (pSegundos) {
    case 120:
        return TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_120Segundos;
    case 180:
        return TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_180Segundos;
    default:
        return TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos;
    }
}

// Values outside the range keep the member the section already has.
template <typename TEnum> TEnum SeNaFaixa(int pValor, int pMaximo, TEnum pAtual)
{
    return pValor >= 0 && pValor <= pMaximo ? ComoEnum<TEnum>(pValor) : pAtual;
}

} // namespace

void TSysCfgLoader::LoadVenda(TSysCfgAncestral *pClass)
{
    EmLeitura([&] { LerVenda(static_cast<TSysCfgGeralVenda &>(*pClass)); });
}

void TSysCfgLoader::LerVenda(TSysCfgGeralVenda &s)
{
    TAbsMemDataSet *p = ParametrosDataSet();
    s.PedidoSubstituicaoTributaria = ReadBoolean(p, QStringLiteral("VENDA_PEDIDO_ST_CALCULA"), false);
    s.VendedorExterno = ReadBoolean(p, QStringLiteral("UTILIZA_VENDEDOR_EXTERNO"), false);
    s.VendedorObrigatorio = ReadBoolean(p, QStringLiteral("PDV_VENDEDOR_OBRIGATORIO"), false);
    s.VendedorExternoObrigatorio = ReadBoolean(p, QStringLiteral("PDV_VENDEDOR_EXT_OBRIGATORIO"), false);
    s.ExibeEstoqueDigitacao = ReadBoolean(p, QStringLiteral("MOSTRAR_ESTOQUE_DIG_PED_VENDA"), false);
    s.ModeloDigitacao = ReadInteger(p, QStringLiteral("MOD_DIGITACAO_PEDIDO_VENDA"));
    s.ModeloDigitacaoCompra = ReadInteger(p, QStringLiteral("MOD_DIGITACAO_PEDIDO_COMPRA"));
    s.AgrupamentoItens = ReadBoolean(p, QStringLiteral("PEDIDO_AGRUPAR_ITEMS"), false);
    s.UtilizaVasilhame = ReadBoolean(p, QStringLiteral("CONTROLA_VASILHAME"), false);
    s.PedidoRepresentacao = ReadBoolean(p, QStringLiteral("PEDIDO_VENDA_REPRESENTACAO"), false);
    s.OrdemServico = ComoEnum<TInterfaceOS>(ReadInteger(p, QStringLiteral("ORDEM_SERVICO_UTILIZA")));
    s.ProdutoImagemExibir = ReadBoolean(p, QStringLiteral("PEDIDO_VENDA_IMAGEM_EXIBIR"), false);
    s.CalculaVolumes = ReadBoolean(p, QStringLiteral("PEDIDO_VENDA_CALCULA_VOLUMES"), false);
    s.VisualizacaoVendCliente
        = ComoEnum<TVisualizacaoVendCliente>(ReadInteger(p, QStringLiteral("VENDEDOR_VISUALIZA_CLIENTE")));
    s.VisualizacaoVendVenda
        = ComoEnum<TVisualizacaoVendVenda>(ReadInteger(p, QStringLiteral("VENDEDOR_VISUALIZA_VENDA")));
    s.ModuloVendedor = ComoEnum<TModuloVendedor>(ReadInteger(p, QStringLiteral("VENDEDOR_MODULO_UTILIZA")));
    s.DigitaValorUnitarioComIpi = ComoEnum<TUtlzIPIEmbutidoValUnitario>(
        ReadInteger(p, QStringLiteral("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO")));
    s.FaturaPrazoObrigatorio = ReadBoolean(p, QStringLiteral("FATURA_PRAZO_OBRIGATORIO"), false);
    s.ControlaEntrega = ReadBoolean(p, QStringLiteral("PDV_CONTROLA_ENTREGA"), false);
    s.PermiteMeiaCaixa = ReadBoolean(p, QStringLiteral("PERMITE_MEIA_CAIXA"), false);
    s.ControlaDescontoMaximo = ReadInteger(p, QStringLiteral("CONTROLA_LIMITE_DESCONTO"));
    s.TravaItemRepetido = ReadBoolean(p, QStringLiteral("TRAVA_ITEM_REPETIDO"), false);
    s.ValidaVendedor = ReadBoolean(p, QStringLiteral("VALIDA_VENDEDOR"), false);
    s.UtilizarEtiquetaCodigoBarra = ReadBoolean(p, QStringLiteral("UTILIZA_CB_FORMATADO"), false);
    s.UtilizaTaxaServico = ReadInteger(p, QStringLiteral("UTILIZA_TAXA_SERVICO"));
    s.TaxaServico = ReadInteger(p, QStringLiteral("FK_SERVICO_PADRAO"));
    s.TaxaServicoPercentual = ReadFloat(p, QStringLiteral("TAXA_SERVICO"));
    s.UtilizaTaxaServicoCover = ReadInteger(p, QStringLiteral("UTILIZA_TAXA_SERVICO_COVER"));
    s.TaxaServicoCover = ReadInteger(p, QStringLiteral("FK_SERVICO_PADRAO_COVER"));
    s.TaxaServicoCoverValor = ReadFloat(p, QStringLiteral("TAXA_SERVICO_COVER"));
    s.UtilizaTaxaServicoEntrega = ReadBoolean(p, QStringLiteral("UTILIZA_TAXA_SERVICO_ENTREGA"), false);
    s.TaxaServicoEntrega = ReadInteger(p, QStringLiteral("FK_SERVICO_PADRAO_ENTREGA"));
    s.TaxaServicoEntregaValor = ReadFloat(p, QStringLiteral("TAXA_SERVICO_ENTREGA"));
    s.TipoTaxaServicoEntrega = ReadInteger(p, QStringLiteral("TIPO_TAXA_ENTREGA"));
    s.PizzaValor = ComoEnum<TPizzaValor>(ReadInteger(p, QStringLiteral("PIZZA_VALOR")));
    s.GeracaoSenha = ComoEnum<TGeracaoSenha>(ReadInteger(p, QStringLiteral("GERACAO_SENHA")));
    s.VendaDesconto = ComoEnum<TVendaDescontoTipo>(ReadInteger(p, QStringLiteral("TIPO_VENDA_DESCONTO")));
    s.ControleEntrega = ComoEnum<TControleEntregaTipo>(ReadInteger(p, QStringLiteral("CONTROLE_ENTREGA")));
    s.ControleEntregaFiltro
        = ComoEnum<TControleEntregaFiltro>(ReadInteger(p, QStringLiteral("CONTROLE_ENTREGA_FILTRO")));
    s.JuntarPedido = ComoEnum<TPedidoJuntarTipo>(ReadInteger(p, QStringLiteral("TIPO_JUNTAR_PEDIDO")));
    s.ControlaCreditoCheque
        = ComoEnum<TControlaCreditoCheque>(ReadInteger(p, QStringLiteral("CONTROLA_CREDITO_CHEQUE")));
    s.ControlaCreditoLocal
        = ComoEnum<TControlaCreditoLocal>(ReadInteger(p, QStringLiteral("CONTROLA_CREDITO_TIPO")));
    s.ControlaComanda = ComoEnum<TSimNao>(ReadInteger(p, QStringLiteral("CONTROLA_COMANDA")));
    s.ControlaEstoqueIngrediente = ReadBoolean(p, QStringLiteral("CONTROLA_ESTOQUE_INGREDIENTE"), false);
    s.RevisaCliente = ComoEnum<TRevisaCadastro>(ReadInteger(p, QStringLiteral("REVISAO_CADASTRO")));
    s.RevisaClienteDias = ReadInteger(p, QStringLiteral("REVISAO_DIAS"));
    s.CopiaPedidoVenda = ComoEnum<TCopiaPedidoVenda>(ReadInteger(p, QStringLiteral("COPIA_PEDIDO_VENDA")));
    s.TravaValorMinVenda
        = ComoEnum<TTravaValorMinVenda>(ReadInteger(p, QStringLiteral("TRAVA_VALOR_MINIMO_VENDA")));
    s.TravaQtdeMinVenda
        = ComoEnum<TTravaQtdeMinVenda>(ReadInteger(p, QStringLiteral("TRAVA_QTDE_MINIMA_VENDA")));
    s.TravaQtdeMaxVenda
        = ComoEnum<TTravaQtdeMaxVenda>(ReadInteger(p, QStringLiteral("TRAVA_QTDE_MAXIMA_VENDA")));
    s.VerificaPedidoAbertoCliente = ReadBoolean(p, QStringLiteral("VERIFICA_PEDIDO_ABERTO_CLIENTE"), false);
    s.UtilizaCodigoPacote = ReadBoolean(p, QStringLiteral("UTILIZA_CODIGO_CAIXA"), false);
    s.TipoLista = ComoEnum<TTipoLista>(ReadInteger(p, QStringLiteral("TIPO_LISTA")));
    s.OrdemLista = ComoEnum<TOrdemLista>(ReadInteger(p, QStringLiteral("ORDEM_LISTA")));
    s.TabelaPrecoId = TabelaPrecoAtiva(ReadInteger(p, QStringLiteral("FK_TABELA_PRECO")));
    s.TravaMinimoVenda = s.TravaValorMinVenda == TTravaValorMinVenda::TTrvVlrMnVnd_ValorTotal
        || s.TravaValorMinVenda == TTravaValorMinVenda::TTrvVlrMnVnd_ValorUnitario
        || s.TravaQtdeMinVenda == TTravaQtdeMinVenda::TTrvQtdMnVnd_Sim;
    CarregarDescontosGerais(s);
    s.UtilizaCalculoPesoAutomatico = ReadBoolean(p, QStringLiteral("CALCULA_PESO_AUTOMATICO"), true);
    s.LancarItensKitVenda = ReadBoolean(p, QStringLiteral("LANCAR_ITENS_KIT"), true);
    s.UtilizaNroFica = ComoEnum<TNroFichaComanda>(ReadInteger(p, QStringLiteral("UTILIZA_NRO_FICHA")));
}

void TSysCfgLoader::LoadVendaPDV(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralVendaPDV &>(*pClass);
    TAbsMemDataSet *p = ParametrosDataSet();
    s.ControlaTerminalEmpresa = ReadBoolean(p, QStringLiteral("CONTROLA_TERMINAL_EMPRESA"), true);
    s.UtilizaMesaNaComanda = ReadBoolean(p, QStringLiteral("MESA_NA_COMANDA"), false);
    s.PermiteDevolucaoOutraEmpresa
        = ComoEnum<TPermiteDevolucaoEmpresa>(ReadInteger(p, QStringLiteral("DEV_VENDA_MULT_EMPRESA")));
    s.RecebimentoCrediario
        = ComoEnum<TPDVCrediarioRecebimento>(ReadInteger(p, QStringLiteral("PDV_RECEBIMENTO_CREDIARIO")));
    s.DigitaHistorico = ReadBoolean(p, QStringLiteral("DIGITA_HISTORICO"), false);
    s.CampoChavePDV = ComoEnum<TCampoChavePDV>(ReadInteger(p, QStringLiteral("CAMPO_CHAVE_PDV")));
    s.ModeloConsultaProduto = ReadInteger(p, QStringLiteral("MOD_CONSULTA_PRODUTO_PDV"));
}

void TSysCfgLoader::LoadVendaEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaVenda &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.PedidoQtdeMaxItens = ReadInteger(p, QStringLiteral("VENDA_PEDIDO_QTDE_ITEM"));
    s.VendaSemEstoque = ComoEnum<TTravaVendaEstoque>(ReadInteger(p, QStringLiteral("PDV_VENDA_SEM_ESTOQUE")));
    s.ControlaProcessoVenda
        = ComoEnum<TControleProcessoVenda>(ReadInteger(p, QStringLiteral("CONTROLA_PROCESSO_VENDA")));
    s.PermiteImprPed = ReadBoolean(p, QStringLiteral("PERMITE_IMPRESSAO_PEDIDO"), true);
    CarregarDescontosEmpresa(s, pIndex);
}

// Only an active price table counts; an inactive or absent one gives 0.
int TSysCfgLoader::TabelaPrecoAtiva(int pTabelaPrecoId)
{
    const Variant status = Base()->GetLookup(Variant(pTabelaPrecoId), QStringLiteral("ID"),
        QStringLiteral("TABELA_PRECO"), QStringLiteral("STATUS"), QString(), Transaction(), true);
    return !status.IsNullOrEmpty() && status.AsInteger() == 0 ? pTabelaPrecoId : 0;
}

void TSysCfgLoader::CarregarDescontosGerais(TSysCfgGeralVenda &pVenda)
{
    const auto carregar = [this](const QString &pSQL, QList<TRecordPedidoDesconto> &pLista,
                              const std::function<void(const TAbsSQL &, TRecordPedidoDesconto &)> &pLer) {
        std::unique_ptr<TAbsSQL> consulta = NovoComando(Transaction(), pSQL);
        consulta->ExecQuery();
        for (; !consulta->Eof(); consulta->Next()) {
            TRecordPedidoDesconto desconto;
            desconto.ID = Inteiro(*consulta, "ID");
            desconto.EMPRESA = Inteiro(*consulta, "FK_EMPRESA");
            desconto.TIPO = ComoEnum<TPedidoDesconto>(Inteiro(*consulta, "TIPO"));
            pLer(*consulta, desconto);
            pLista.append(desconto);
        }
        consulta->Close();
    };
    carregar(kSqlDescontoGlobalQuantidade, pVenda.DescontoGlobalQuantidade,
        [](const TAbsSQL &q, TRecordPedidoDesconto &d) {
            d.QTD_VARIEDADE = Inteiro(q, "QUANTIDADE_VARIEDADE");
            d.TB_ORGM_VARIEDADE = Inteiro(q, "FK_TABELA_ORIGEM_VARIEDADE");
            d.TB_VARIEDADE = Inteiro(q, "FK_TABELA_PRECO_VARIEDADE");
        });
    carregar(kSqlDescontoAcumulativo, pVenda.DescontoAcumulativoAcimaX,
        [](const TAbsSQL &q, TRecordPedidoDesconto &d) {
            d.PRODUTO = Inteiro(q, "FK_PRODUTO");
            d.QTD_ACIMA = Numero(q, "ACIMAX_QUANTIDADE");
            d.QTD_DESCONTO = Numero(q, "ACIMAX_DESCONTO");
            d.QTD_TRTB = Numero(q, "TRTB_QUANTIDADE");
            d.TB_ORIGEM = Inteiro(q, "TRTB_FK_TABELA_ORIGEM");
            d.TB_DESTINO = Inteiro(q, "TRTB_FK_TABELA_DESTINO");
        });
    carregar(kSqlDescontoAcimaXValor, pVenda.DescontoGlobalAcimaXValor,
        [](const TAbsSQL &q, TRecordPedidoDesconto &d) {
            d.XVALOR_VALOR = Numero(q, "VALOR_XVALOR");
            d.XVALOR_ORIGEM = Inteiro(q, "FK_TABELA_ORGM_XVALOR");
            d.XVALOR_DESTINO = Inteiro(q, "FK_TABELA_DSTN_XVALOR");
        });
    pVenda.DescontoGlobalQuantidadeAtivo
        = !pVenda.DescontoGlobalQuantidade.isEmpty() || !pVenda.DescontoGlobalAcimaXValor.isEmpty();
}

void TSysCfgLoader::CarregarDescontosEmpresa(TSysCfgEmpresaVenda &pVenda, int pEmpresaId)
{
    QList<TPedidoDesconto_MultiProd_Main> descontos;
    Transaction()->StartTransaction();
    try {
        std::unique_ptr<TAbsSQL> campanhas = NovoComando(Transaction(), kSqlDescontoMultiProduto);
        std::unique_ptr<TAbsSQL> itens = NovoComando(Transaction(), kSqlDescontoMultiProdutoItem);
        campanhas->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresaId);
        campanhas->ExecQuery();
        for (; !campanhas->Eof(); campanhas->Next()) {
            TPedidoDesconto_MultiProd_Main campanha;
            const TAbsSQL &c = *campanhas;
            campanha.ID = Inteiro(c, "ID");
            campanha.TIPO = ComoEnum<TPedidoDesconto>(Inteiro(c, "TIPO"));
            campanha.LIMITE_POR_PEDIDO = Inteiro(c, "LIMITE_POR_PEDIDO");
            campanha.DATA_INICIAL = c.FieldByName(QStringLiteral("DATA_INICIO")).AsDateTime();
            campanha.DATA_FINAL = c.FieldByName(QStringLiteral("DATA_FINAL")).AsDateTime();
            campanha.QUANTIDADE = Numero(c, "MULTI_QUANTIDADE");
            campanha.QUANTIDADE_PAGAR = Numero(c, "MULTI_QUANTIDADE_PAGAR");
            campanha.QUANTIDADE_BRINDE = Numero(c, "MULTI_QUANTIDADE_BRINDE");
            campanha.VALOR_FIXO = Numero(c, "MULTI_VALOR_FIXO");
            campanha.DESCONTO_FIXO = Numero(c, "MULTI_DESCONTO_FIXO");
            campanha.DESCONTO_VARIAVEL = Numero(c, "MULTI_DESCONTO_VARIAVEL");
            campanha.FK_PRODUTO_BRINDE = Inteiro(c, "FK_PRODUTO_BRINDE");
            itens->ParamByName(QStringLiteral("FK_PEDIDO_DESCONTO")).SetAsInteger(campanha.ID);
            itens->ExecQuery();
            for (; !itens->Eof(); itens->Next()) {
                const TPedidoDesconto_MultiProd_Produto produto { Inteiro(*itens, "PRODUTO_ID"),
                    itens->FieldByName(QStringLiteral("PRODUTO_DESC")).AsString() };
                const int tipo = Inteiro(*itens, "TIPO");
                if (tipo == 0)
                    campanha.PRODUTOS.append(produto);
                else if (tipo == 1)
                    campanha.BRINDES.append(produto);
            }
            itens->Close();
            descontos.append(campanha);
        }
        campanhas->Close();
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    pVenda.Descontos = std::move(descontos);
}

void TSysCfgLoader::LoadAutoAtendimento(TSysCfgAncestral *pClass)
{
    auto &s = static_cast<TSysCfgGeralAutoAtendimento &>(*pClass);
    s.ID = s.FK_Empresa = s.FK_Usuario = 0;
    s.Tema = TTemaAutoAtendimento::TTMT_Azul;
    s.ControlaCaixa = s.EnviaEmailDoc = s.UtilizaFicha = false;
    s.FK_TipoPag_PIX = s.FK_Config_PIX = s.FK_TipoPag_Debito = s.FK_TipoPag_Credito = 0;
    s.CancelaAuto = TTempoCancelamentoPedidoOcioso::TmpCnclPedOcs_60Segundos;
    s.TipoPesquisaProduto = TPesquisaProduto::PsqProd_CodigoBarraReferencia;
    s.FK_Tabela_Preco = s.FK_Consumidor = 0;
    const int empresa = TDadosGerais::getInstance().EmpresaID();
    if (empresa < 1)
        return;
    std::unique_ptr<TAbsTransaction> leitura(Base()->GetNewAbsTransactionReadOnly());
    leitura->StartTransaction();
    try {
        std::unique_ptr<TAbsSQL> consulta = NovoComando(leitura.get(), kSqlAutoAtendimento);
        consulta->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(empresa);
        consulta->ExecQuery();
        if (!consulta->Eof()) {
            const TAbsSQL &q = *consulta;
            s.ID = Inteiro(q, "ID");
            s.FK_Empresa = Inteiro(q, "FK_EMPRESA");
            s.FK_Usuario = Inteiro(q, "FK_USUARIO");
            s.Tema = SeNaFaixa(Inteiro(q, "TEMA"), 2, s.Tema);
            s.ControlaCaixa = Inteiro(q, "CONTROLA_CAIXA") == 1;
            s.EnviaEmailDoc = Inteiro(q, "ENVIA_EMAIL_DOC") == 1;
            s.FK_TipoPag_PIX = Inteiro(q, "FK_TIPOPAG_PIX");
            s.FK_Config_PIX = Inteiro(q, "FK_CONFIG_PIX");
            s.FK_TipoPag_Debito = Inteiro(q, "FK_TIPOPAG_DEBITO");
            s.FK_TipoPag_Credito = Inteiro(q, "FK_TIPOPAG_CREDITO");
            s.CancelaAuto = TempoCancelamento(Inteiro(q, "CANCELA_AUTO"));
            s.UtilizaFicha = Inteiro(q, "UTILIZA_FICHA") != 0;
            s.TipoPesquisaProduto = SeNaFaixa(Inteiro(q, "TIPO_PESQUISA_PRODUTOS"), 3, s.TipoPesquisaProduto);
            s.FK_Tabela_Preco = Inteiro(q, "FK_TABELA_PRECO");
            s.FK_Consumidor = Inteiro(q, "FK_CONSUMIDOR");
            consulta->Next();
        }
        const bool duas = !consulta->Eof();
        consulta->Close();
        if (duas)
            throw TExceptionValidacao(
                QStringLiteral("Existe mais de uma configuracao de autoatendimento para esta empresa."));
        leitura->Commit();
    } catch (...) {
        leitura->Rollback();
        throw;
    }
}

void TSysCfgLoader::LoadProcessoVendaEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaProcessoVenda &>(*pClass);
    EmLeitura([&] {
        std::unique_ptr<TAbsSQL> consulta = NovoComando(Transaction(), kSqlProcessoVenda);
        consulta->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pIndex);
        ExecQueryTolerante(*consulta);
        s.ProcessosVendaOrdem.clear();
        const bool semLinhas = consulta->Eof();
        for (; !consulta->Eof(); consulta->Next()) {
            const TAbsSQL &q = *consulta;
            TProcessosVendaOrdem etapa;
            etapa.Tipo = ComoEnum<TTipoControleProcessoVenda>(Inteiro(q, "TIPO"));
            etapa.Utiliza = ComoEnum<TUtilizaProcVenda>(Inteiro(q, "UTILIZA"));
            etapa.Ordem = Inteiro(q, "ORDEM");
            etapa.StatusPadraoInicio = q.FieldByName(QStringLiteral("FK_SITUACAO_PADRAO_INICIO")).AsVariant();
            etapa.StatusPadraoSucesso
                = q.FieldByName(QStringLiteral("FK_SITUACAO_PADRAO_SUCESSO")).AsVariant();
            etapa.StatusPadraoErro = q.FieldByName(QStringLiteral("FK_SITUACAO_PADRAO_ERRO")).AsVariant();
            etapa.TipoSeparacao = ComoEnum<TTipoSeparacaoProcVenda>(Inteiro(q, "TIPO_SEPARACAO"));
            etapa.TipoImprNFe = ComoEnum<TImpressaoNFeConferencia>(Inteiro(q, "CONF_IMPR_NOTA"));
            etapa.TipoImprETQ = ComoEnum<TImpressaoEtqConferencia>(Inteiro(q, "CONF_IMPR_ETQ_FRETE"));
            s.ProcessosVendaOrdem.push_back(etapa);
        }
        // Without rows the pipeline prints nothing and controls nothing.
        if (!semLinhas)
            LerImpressaoProcessoVenda(*consulta, s);
        consulta->Close();
    });
}

void TSysCfgLoader::LerImpressaoProcessoVenda(TAbsSQL &p, TSysCfgEmpresaProcessoVenda &s)
{
    TSysCfgEmpresaProcessoVendaImpressao &imp = s.Impressao;
    imp.Separacao.TipoImpressao
        = ComoEnum<TImpressaoProcessoVendaSeparacaoTipo>(Inteiro(p, "SEPARACAO_TIPOIMP"));
    imp.Separacao.LayoutID = ReadInteger(&p, QStringLiteral("FK_SEPARACAO_LAYOUT"));
    imp.Separacao.DinamicoID = ReadInteger(&p, QStringLiteral("FK_SEPARACAO_DINAMICO"));
    imp.ConfDevolucao.TipoImpressao
        = ComoEnum<TImpressaoProcessoVendaConfDevolTipo>(Inteiro(p, "CONFDEVOLUCAO_TIPOIMP"));
    imp.ConfDevolucao.LayoutID = ReadInteger(&p, QStringLiteral("FK_CONFDEVOLUCAO_LAYOUT"));
    imp.ConfDevolucao.DinamicoID = ReadInteger(&p, QStringLiteral("FK_CONFDEVOLUCAO_DINAMICO"));
    imp.Conferencia.DinamicoID = ReadInteger(&p, QStringLiteral("FK_CONFERENCIA_DINAMICO"));
    imp.ConfEntrega.DinamicoID = ReadInteger(&p, QStringLiteral("FK_CONFENTREGA_DINAMICO"));
    imp.ConfEntregaDevolucao.TipoImpressao
        = ComoEnum<TImpressaoProcessoVendaConfDevolTipo>(Inteiro(p, "CONFENTDEVOLUCAO_TIPOIMP"));
    imp.ConfEntregaDevolucao.LayoutID = ReadInteger(&p, QStringLiteral("FK_CONFENTREGADEV_LAYOUT"));
    imp.ConfEntregaDevolucao.DinamicoID = ReadInteger(&p, QStringLiteral("FK_CONFENTREGADEV_DINAMICO"));
    s.ControlaERP = ReadBoolean(&p, QStringLiteral("CHK_ERP"), true);
    s.ControlaCaixa = ReadBoolean(&p, QStringLiteral("CHK_CAIXA"), true);
    s.ControlaMobile = ReadBoolean(&p, QStringLiteral("CHK_MOBILE"), true);
    s.ControlaECommerce = ReadBoolean(&p, QStringLiteral("CHK_ECOMMERCE"), true);
}
