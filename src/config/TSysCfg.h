#pragma once
// The configuration tree of one thread: the business settings read after login. The loader
// fills the core fields at once and attaches a load procedure to every lazy section, which
// runs on the section's first read. A tree is used by its own thread alone, so reads and
// lazy loads take no lock.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class TSysCfgAncestral;
class TSysCfgAncestralLista;

using TLoadProcedure = std::function<void(TSysCfgAncestral *pClass)>;
using TLoadProcedureLista = std::function<void(TSysCfgAncestralLista *pClass, int pIndex)>;

// Base of the sections that exist once per tree.
class TSysCfgAncestral {
public:
    TSysCfgAncestral() = default;
    TSysCfgAncestral(const TSysCfgAncestral &) = delete;
    TSysCfgAncestral &operator=(const TSysCfgAncestral &) = delete;
    virtual ~TSysCfgAncestral() = default;

    bool Loaded = false;
    TLoadProcedure onLoad;

    QMutex &Critical() { return FCritical; }

protected:
    // A section without a loader stays unloaded, so a read after the loader is attached
    // loads it; a loader that raises leaves it unloaded for the next read to retry.
    template <typename TSecao> static TSecao &Carregar(TSecao &pSecao)
    {
        if (!pSecao.Loaded && pSecao.onLoad) {
            pSecao.onLoad(&pSecao);
            pSecao.Loaded = true;
        }
        return pSecao;
    }

private:
    QMutex FCritical;
};

// Base of the keyed sections and entries: per company, order type, price rule and user.
class TSysCfgAncestralLista {
public:
    TSysCfgAncestralLista() = default;
    TSysCfgAncestralLista(const TSysCfgAncestralLista &) = delete;
    TSysCfgAncestralLista &operator=(const TSysCfgAncestralLista &) = delete;
    virtual ~TSysCfgAncestralLista() = default;

    bool Loaded = false;
    // The key handed to the loader.
    int FIdentificador = 0;
    TLoadProcedureLista onLoad;

protected:
    // The owner's key is recorded before any loader is attached: the loader relies on it.
    template <typename TSecao> static TSecao &Carregar(TSecao &pSecao, int pIdentificadorDono)
    {
        if (!pSecao.Loaded) {
            pSecao.FIdentificador = pIdentificadorDono;
            if (pSecao.onLoad) {
                pSecao.onLoad(&pSecao, pSecao.FIdentificador);
                pSecao.Loaded = true;
            }
        }
        return pSecao;
    }
};

// ---------------------------------------------------------------------------------------------
// The general part.

class TSysCfgGeralDefault : public TSysCfgAncestral {
public:
    int EmpresaId = 0;
    int ClienteId = 0;
    int TransportadorId = 0;
    bool LogotipoImprimir = false;
    TConsultaSaldoEstoque EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldo;
    TModuloConsulta ModoConsulta = TModuloConsulta::TMdCns_Simplificada;
    TConfiguraGrid ParametroConfiguraGrid = TConfiguraGrid::TSimConfiguraGrid;
    TDataPadrao PesquisaDataPadrao = TDataPadrao::TSessenta;
    TModeloConferenciaPedido ModeloConferenciaPedido = TModeloConferenciaPedido::TModConfPedido_Resumido;
    // An id, or Null; unassigned when not read.
    Variant ConferenciaPedidoStatusInicio;
    Variant ConferenciaPedidoStatusSucesso;
    Variant ConferenciaPedidoStatusErro;
    bool UtilizaProdutoSubstituto = false;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoNorviaServer
        = TProdutoSubstitutoStatus::TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce = TProdutoSubstitutoStatus::TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile = TProdutoSubstitutoStatus::TPrSbSt_PorProduto;
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;
    bool CacheEstoque = false;
};

class TSysCfgGeralFiscalNFE : public TSysCfgAncestral {
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail {};
};

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscalNFE &NFE() { return Carregar(FNFE); }

private:
    TSysCfgGeralFiscalNFE FNFE;

public:
    bool NotaFiscalModeloA1 = false;
    bool NotaFiscalModelo55 = false;
    bool NotaFiscalConsumidor65 = false;
    TNFEServico ServicoUtiliza {};
    TPreencheXPED PreencheXPED {};
    TConsultaManifestacaoSEFAZ CnsManifestacaoSEFAZ {};
    TDataDuplicataNFCompra DataDuplicataNFCmp {};
    bool CalculaIPIPessoaFisica = false;
    bool UtilizaPautaFiscal = false;
};

class TSysCfgGeralVendaPDV : public TSysCfgAncestral {
public:
    bool ControlaTerminalEmpresa = false;
    bool UtilizaMesaNaComanda = false;
    TPermiteDevolucaoEmpresa PermiteDevolucaoOutraEmpresa {};
    TPDVCrediarioRecebimento RecebimentoCrediario {};
    bool DigitaHistorico = false;
    TCampoChavePDV CampoChavePDV {};
    int ModeloConsultaProduto = 0;
};

class TSysCfgGeralVenda : public TSysCfgAncestral {
public:
    TSysCfgGeralVendaPDV &PDV() { return Carregar(FPDV); }

private:
    TSysCfgGeralVendaPDV FPDV;

public:
    bool PedidoSubstituicaoTributaria = false;
    int TabelaPrecoId = 0;
    bool VendedorExterno = false;
    bool VendedorObrigatorio = false;
    bool VendedorExternoObrigatorio = false;
    bool ExibeEstoqueDigitacao = false;
    int ModeloDigitacao = 0;
    int ModeloDigitacaoCompra = 0;
    bool AgrupamentoItens = false;
    bool UtilizaVasilhame = false;
    bool PedidoRepresentacao = false;
    TInterfaceOS OrdemServico {};
    bool ProdutoImagemExibir = false;
    bool DescontoGlobalQuantidadeAtivo = false;
    bool CalculaVolumes = false;
    TVisualizacaoVendCliente VisualizacaoVendCliente {};
    TVisualizacaoVendVenda VisualizacaoVendVenda {};
    TVisualizacaoVendedor VisualizacaoVendedor {};
    TModuloVendedor ModuloVendedor {};
    TUtlzIPIEmbutidoValUnitario DigitaValorUnitarioComIpi {};
    bool FaturaPrazoObrigatorio = false;
    bool ControlaEntrega = false;
    bool PermiteMeiaCaixa = false;
    int ControlaDescontoMaximo = 0;
    bool TravaItemRepetido = false;
    bool ValidaVendedor = false;
    bool UtilizarEtiquetaCodigoBarra = false;
    int UtilizaTaxaServico = 0;
    int TaxaServico = 0;
    double TaxaServicoPercentual = 0;
    int UtilizaTaxaServicoCover = 0;
    int TaxaServicoCover = 0;
    double TaxaServicoCoverValor = 0;
    bool UtilizaTaxaServicoEntrega = false;
    int TaxaServicoEntrega = 0;
    double TaxaServicoEntregaValor = 0;
    int TipoTaxaServicoEntrega = 0;
    TPizzaValor PizzaValor {};
    TGeracaoSenha GeracaoSenha {};
    TVendaDescontoTipo VendaDesconto {};
    TControleEntregaTipo ControleEntrega {};
    TControleEntregaFiltro ControleEntregaFiltro {};
    TPedidoJuntarTipo JuntarPedido {};
    TControlaCreditoCheque ControlaCreditoCheque {};
    TControlaCreditoLocal ControlaCreditoLocal {};
    TSimNao ControlaComanda {};
    bool ControlaEstoqueIngrediente = false;
    TRevisaCadastro RevisaCliente {};
    int RevisaClienteDias = 0;
    TCopiaPedidoVenda CopiaPedidoVenda {};
    TTravaValorMinVenda TravaValorMinVenda {};
    TTravaQtdeMinVenda TravaQtdeMinVenda {};
    TTravaQtdeMaxVenda TravaQtdeMaxVenda {};
    bool TravaMinimoVenda = false;
    bool VerificaPedidoAbertoCliente = false;
    bool UtilizaCodigoPacote = false;
    TTipoLista TipoLista {};
    TOrdemLista OrdemLista {};
    bool UtilizaCalculoPesoAutomatico = false;
    bool LancarItensKitVenda = false;
    TNroFichaComanda UtilizaNroFica {};
    QList<TRecordPedidoDesconto> DescontoAcumulativoAcimaX;
    QList<TRecordPedidoDesconto> DescontoGlobalQuantidade;
    QList<TRecordPedidoDesconto> DescontoGlobalAcimaXValor;
    // Created empty; no loader fills them.
    QHash<QString, int> ListaSemDesconto;
    QHash<QString, TRecordPedidoDesconto> ListaDesconto;
};

class TSysCfgGeralCompra : public TSysCfgAncestral {
public:
    bool PedidoAutomaticoNaImportacaoXML = false;
    TAtualizaUltCompra AtualizaPrecoUltCompra {};
    int QtdeCasasDecimaisNoCalculoAutomatico = 0;
    bool EditaQualquerStatus = false;
    bool AvisaItemRepetido = false;
    bool AgrupaItemRepetido = false;
    TPedidoCompraJuntarTipo JuntarPedidoCompra {};
    TPedidoCompraAlteraFornecedor AlterarFornecedorPrincipal {};
};
class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral {
public:
    TCtaReceberSubstituicaoTributaria SubstituicaoTributaria {};
    TCtaReceberInclusoFrete CtaReceberInclusoFrete {};
    TCtaReceberIpi CtaReceberIpi {};
    TCtaReceberRTC CtaReceberRTC {};
    bool GeraDuplicataTotal = false;
    bool GeraCreditoDevolucao = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    TDescontoContaReceber ControlaDescontoConta {};
    TTEFCartaoDocumento TEFCartaoDocumento {};
    TNumeroDocumento TipoNumeroDocumento {};
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig {};
};
class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral {
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade {};
    TCtaPagarSubstituicaoTributaria SubstituicaoTributaria {};
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento {};
    int BonificacaoCertificadora = 0;
    int BonificacaoCentroCusto = 0;
    int BonificacaoFaturaPrazo = 0;
    int BonificacaoContaCorrente = 0;
};
class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral { };

class TSysCfgGeralFinanceiro : public TSysCfgAncestral {
public:
    TSysCfgGeralFinanceiroCtaReceber &CtaReceber() { return Carregar(FCtaReceber); }
    TSysCfgGeralFinanceiroCtaPagar &CtaPagar() { return Carregar(FCtaPagar); }
    TSysCfgGeralFinanceiroCtaPagarComissao &CtaPagarComissao() { return FCtaPagarComissao; }

private:
    TSysCfgGeralFinanceiroCtaReceber FCtaReceber;
    TSysCfgGeralFinanceiroCtaPagar FCtaPagar;
    TSysCfgGeralFinanceiroCtaPagarComissao FCtaPagarComissao;
};

class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral {
public:
    QString Codigo;
    QString Valor;
    QString Peso;
};
class TSysCfgENorvia : public TSysCfgAncestral {
public:
    bool SiteUtiliza = false;
    int SiteTipoPedido = 0;
    int SiteTabelaPreco = 0;
    int SiteEmpresa = 0;
    int SiteEcommerce = 0;
    int SiteCodigoLojaVirtual = 0;
};
class TSysCfgPonto : public TSysCfgAncestral {
public:
    int DiaFechamento = 0;
    TDateTime InicioAdicionalNoturno = 0;
    TDateTime FimAdicionalNoturno = 0;
    double FatorExtraNoturno = 0;
    TDominioRubricaTipo RubricaTempoTrabalhadoTipo {};
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    TDominioDataCompetencia DataCompetenciaTipo {};
};
class TSysCfgConsignacao : public TSysCfgAncestral {
public:
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    int FK_TipoPed_Dev_Real_EP = 0;
    int FK_TipoPed_Dev_Real_ET = 0;
    TConsignarAutomatico ConsignaAuto {};
    TConsignacaoGerarPedidoAberto GerarPedidoAberto {};
    TConsignacaoPerfil EmissaoPadrao {};
};
class TSysCfgGeralEncomenda : public TSysCfgAncestral {
public:
    int FK_Tipo_Pedido_Encomenda = 0;
    int FK_Tipo_Pedido_Encomenda_Venda = 0;
    int FK_Tipo_Pagamento_Encomenda = 0;
};
class TSysCfgMobile : public TSysCfgAncestral {
public:
    bool UtilizaMobile = false;
};
class TSysCfgOrdemProducao : public TSysCfgAncestral {
public:
    TOrdemProducaoCalculoPerda CalculoPerda {};
};
class TSysCfgSistemaFlex : public TSysCfgAncestral {
public:
    bool UtilizaSistemaFlex = false;
    int TabelaPrecoReferencia = 0;
    TLimiteDescontoFlex LimiteDesconto {};
    TDescFlexTipo TipoDescontoFlex {};
    bool PermiteDescNormal = false;
};
class TSysCfgOS : public TSysCfgAncestral {
public:
    TCategoriaOrdemServico CategoriaOrdemServico {};
    bool CalculaEstoque = false;
    int TipoPedido = 0;
    int Sit_Aberto = 0;
    int Sit_Finalizado = 0;
    int Sit_Cancelado = 0;
    int Sit_Abandonado = 0;
    int Sit_Analise_Realizada = 0;
    int Sit_ServicoRealizado = 0;
    int Sit_Aprovado = 0;
    TChecklistObrigatorio Checklist_Obrigatorio {};
    TOSTipoSistemaAbrirPedido AbrirOSNoSistema {};
    bool TecnicoRespItem = false;
};
class TSysCfgGeralAutoAtendimento : public TSysCfgAncestral {
public:
    int ID = 0;
    int FK_Empresa = 0;
    int FK_Usuario = 0;
    TTemaAutoAtendimento Tema {};
    bool ControlaCaixa = false;
    bool EnviaEmailDoc = false;
    int FK_TipoPag_PIX = 0;
    int FK_Config_PIX = 0;
    int FK_TipoPag_Debito = 0;
    int FK_TipoPag_Credito = 0;
    TTempoCancelamentoPedidoOcioso CancelaAuto {};
    bool UtilizaFicha = false;
    TPesquisaProduto TipoPesquisaProduto {};
    int FK_Tabela_Preco = 0;
    int FK_Consumidor = 0;
};

class TSysCfgModuloComodato : public TSysCfgAncestral {
public:
    bool Utiliza = false;
    // Order-type ids.
    int FK_TipoPed_Remessa_EP = 0;
    int FK_TipoPed_Dev_Simb_EP = 0;
    int FK_TipoPed_Dev_Simb_ET = 0;
    int FK_TipoPed_Venda_EP = 0;
    TComodatoGerarPedidoAberto GerarPedidoAberto = TComodatoGerarPedidoAberto::TCmdtGrPedAbrt_Nao;
};

class TSysCfgModuloWhatsApp : public TSysCfgAncestral {
public:
    bool Utiliza = false;
};

class TSysCfgModuloDashboard : public TSysCfgAncestral {
public:
    bool Utiliza = false;
};

class TSysCfgModulos : public TSysCfgAncestral {
public:
    TSysCfgModuloComodato &Comodato() { return FComodato; }
    TSysCfgModuloWhatsApp &WhatsApp() { return FWhatsApp; }
    TSysCfgModuloDashboard &Dashboard() { return FDashboard; }

private:
    TSysCfgModuloComodato FComodato;
    TSysCfgModuloWhatsApp FWhatsApp;
    TSysCfgModuloDashboard FDashboard;
};

class TSysCfgGeral : public TSysCfgAncestral {
public:
    TSysCfgGeralDefault &CfgDefault() { return FCfgDefault; }
    TSysCfgGeralFiscal &Fiscal() { return Carregar(FFiscal); }
    TSysCfgGeralVenda &Venda() { return Carregar(FVenda); }
    TSysCfgGeralCompra &Compra() { return Carregar(FCompra); }
    TSysCfgGeralFinanceiro &Financeiro() { return FFinanceiro; }
    TSysCfgGeralModeloCodigoBarra &ModeloCB() { return Carregar(FModeloCB); }
    TSysCfgENorvia &ENorvia() { return Carregar(FENorvia); }
    TSysCfgPonto &Ponto() { return Carregar(FPonto); }
    TSysCfgConsignacao &Consignacao() { return Carregar(FConsignacao); }
    TSysCfgGeralEncomenda &Encomenda() { return Carregar(FEncomenda); }
    TSysCfgMobile &Mobile() { return Carregar(FMobile); }
    TSysCfgOrdemProducao &OrdemProducao() { return Carregar(FOrdemProducao); }
    TSysCfgSistemaFlex &SistemaFlex() { return Carregar(FSistemaFlex); }
    TSysCfgOS &OS() { return Carregar(FOS); }
    TSysCfgGeralAutoAtendimento &AutoAtendimento() { return Carregar(FAutoAtendimento); }
    TSysCfgModulos &Modulos() { return Carregar(FModulos); }

private:
    TSysCfgGeralDefault FCfgDefault;
    TSysCfgGeralFiscal FFiscal;
    TSysCfgGeralVenda FVenda;
    TSysCfgGeralCompra FCompra;
    TSysCfgGeralFinanceiro FFinanceiro;
    TSysCfgGeralModeloCodigoBarra FModeloCB;
    TSysCfgENorvia FENorvia;
    TSysCfgPonto FPonto;
    TSysCfgConsignacao FConsignacao;
    TSysCfgGeralEncomenda FEncomenda;
    TSysCfgMobile FMobile;
    TSysCfgOrdemProducao FOrdemProducao;
    TSysCfgSistemaFlex FSistemaFlex;
    TSysCfgOS FOS;
    TSysCfgGeralAutoAtendimento FAutoAtendimento;
    TSysCfgModulos FModulos;

public:
    TControlaEmpresaPadrao ControleEmpresaPadrao = TControlaEmpresaPadrao::TCtlEmp_Parametros;
    bool MultiEmpresa = false;
    bool ChinesModulo = false;
    bool ProdutoReferenciaUtiliza = false;
    bool DepartamentoUtiliza = false;
    bool ProdutoSimilarUtiliza = false;
    bool UtilizaFarmacia = false;
    bool PermiteCnpjCpfDuplicado = false;
    bool CopiaAutomaticoEndNF = false;
    TDigitaCodigo DigitaCodigo = TDigitaCodigo::TCodigoBarra;
    TModeloEncomenda ModeloEncomenda = TModeloEncomenda::TMdEnc_Simplificado;
    bool DigitaCodigoDescricao = false;
    TPdv_CadCliente Pdv_CadCliente = TPdv_CadCliente::TPDVCdClnt_Completo;
    TTipoTrocaPDV TrocaCompleta = TTipoTrocaPDV::TTpTrcPDV_Completa;
    bool HorarioVerao = false;
    bool ControlaPagamentoCadastro = false;
    bool CalculaEstoqueOS = false;
    int CheckListObrigatorioOS = 0;
    TProdutoGradeTipo ProdutoGradeTipo = TProdutoGradeTipo::TPrgTp_Completo;
    TProdutoGradeImagem GradeInsereImagemPor = TProdutoGradeImagem::TPrgImg_Cor;
    TProdutoGradeENorvia GradeInsereeNorviaPor = TProdutoGradeENorvia::TPrgENv_Grade;
    TProdutoGradePeso GradeInserePesoPor = TProdutoGradePeso::TPrgPs_Grade;
    TProdutoGradeExibirEstoque GradeExibirEstoque = TProdutoGradeExibirEstoque::TPrgEE_Sim;
    TTypeDescontoAutomatico TipoDescontoAutomatico = TTypeDescontoAutomatico::TpDescAut_Grade;
    TControleUsuario LoginTipoPadrao = TControleUsuario::TCtrlUsu_LoginSenha;
    bool HabilitaQtde = false;
    bool AjusteAutomatico = false;
    int ConsultaAutomaticaCNPJ = 0;
    TControlaItens ControleItens = TControlaItens::TCI_Nenhum;
    bool FidelidadeUtiliza = false;
    bool CodigoMenuUtiliza = false;
    // This installation's customer number at the house; 0 when none is configured.
    int CIEmpresaID = 0;
    TUtilizaAprovacaoCliente UtilizaAprovacaoCliente = TUtilizaAprovacaoCliente::TUtlAprCl_Nao;
    TAprovacaoClienteAutomaticaPDV AprovacaoAutomaticaClientePDV
        = TAprovacaoClienteAutomaticaPDV::TAprvClntAtmtcPdv_Sim;
    bool UtilizaTraducao = false;
    TGtinProdutoPrioridade ValidaGtin = TGtinProdutoPrioridade::GtinPr_SomenteSefaz;
    TGtinProdutoIncluir InsereDadosCCG = TGtinProdutoIncluir::GtinPrInc_NaoIncluir;
    double PercentualDescontoAnual = 0;
    bool UtilizaRestaurante = false;
};

// ---------------------------------------------------------------------------------------------
// The company part: every section is keyed by its company.

class TSysCfgEmpresaVenda : public TSysCfgAncestralLista {
public:
    int PedidoQtdeMaxItens = 0;
    TTravaVendaEstoque VendaSemEstoque {};
    TControleProcessoVenda ControlaProcessoVenda {};
    bool PermiteImprPed = false;
    QList<TPedidoDesconto_MultiProd_Main> Descontos;
};
class TSysCfgEmpresaCompra : public TSysCfgAncestralLista { };

class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista {
public:
    QString Serie;
    int LayoutId = 0;
    int MercadoriaQtdeMax = 0;
    int ServicoQtdeMax = 0;
    TNfeEnderecoEntrega EnderecoEntrega {};
    TNFEParImpQuebraNotaAuto QuebraNotaAuto {};
};
class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista {
public:
    QString ChaveAutorizacao;
    TSatModeloLayout ModeloLayout {};
};

class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista {
public:
    TNFEParImpFormatoDanfe DanfeFormato {};
    QString RepositorioDiretorio;
    TNFEParImpIndentAmbiente Ambiente {};
    QString LogotipoPath;
    int EmailEnvioId = 0;
    TNFEFormaEmissao FormaEmissaoPadrao {};
    TNFEProdutoCodigo ProdutoCodigo {};
    bool PedidoNumeroImprimir = false;
    bool UtilizaGNREOnline = false;
    bool UtilizaGNREOnlineDifal = false;
    bool UtilizaGNREOnlineFCP = false;
    TGnreLayout GNRELayout {};
    TNfeLayoutVersao NFeVersao {};
    bool ImprimeDanfeImp = false;
    TModeloLayoutDanfe ModeloLayoutDanfe {};
    TFinalidadePadrao FinalidadePadrao {};
    TIndicaoPresencaPadrao PresencaPadrao {};
    QString CodigoCSRT;
    TDuimpAutenticarTipo DuimpTipo {};
    QString DuimpClientId;
    QString DuimpClientSecret;
};

class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista {
public:
    TNFCE_ModeloDanfe DanfeFormato {};
    QString IdentificacaoCSC;
    QString IdToken;
    TNFCeLayoutVersao NFCeVersao {};
    TIndicaoPresencaPadrao PresencaPadrao {};
    QString RepositorioDiretorio;
    TNFEParImpIndentAmbiente Ambiente {};
    int EmailEnvioId = 0;
    TNFEFormaEmissao FormaEmissaoPadrao {};
    QString ImprimeDescontoItem;
};

class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista {
public:
    int TipoPedidoID = 0;
    TNFSE_TipoEnvio TipoEnvioNFSE {};
};
class TSysCfgEmpresaSPED : public TSysCfgAncestralLista {
public:
    TIndSituacaoEspecial IndSituacaoEspecial {};
    TIndNaturezaPessJuridica IndNaturezaPessoaJuridica {};
    TCadFiscalTipoAtividade TipoAtividade {};
    TPeriodo_ApuracaoIPI PeriodoApuracaoIPI {};
    TCadFiscalPerfil Perfil {};
    TCodigoProdutoSPED TipoCodigoProduto {};
    QString GuiaCodigoReceita;
    QString ContaContabilInventario;
};
class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista {
public:
    TIncidencia_Tributaria IndIncidenciaTributaria {};
    TMetodo_Creditos IndMetodoApropriacaoCredito {};
    TTipo_Contrib IndTipoContribuicaoApurada {};
    TRegime_Escrit_Apuracao IndCriterioEscrituracaoApuracao {};
};
class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista {
public:
    QString RepositorioDiretorio;
    int EmailEnvioId = 0;
    TMDFEEmitentePadrao TipoEmitente {};
    TMDFETransportadorPadrao TipoTransportador {};
    TMDFEParImpIndentAmbiente Ambiente {};
    TMDFELayout MDFeVersao {};
    TMDFEParImpFormatoDAMDFE DAMDFEFormato {};
    TMDFEFormaEmissao FormaEmissaoPadrao {};
};

class TSysCfgEmpresaFiscal : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaFiscalNotaFiscal &NotaFiscal() { return Carregar(FNotaFiscal, FIdentificador); }
    TSysCfgEmpresaFiscalSAT &SAT() { return Carregar(FSAT, FIdentificador); }
    TSysCfgEmpresaFiscalNFe &NFe() { return Carregar(FNFe, FIdentificador); }
    TSysCfgEmpresaFiscalNFCe &NFCe() { return Carregar(FNFCe, FIdentificador); }
    TSysCfgEmpresaFiscalServico &NFSE() { return Carregar(FNFSE, FIdentificador); }
    TSysCfgEmpresaSPED &SPED() { return Carregar(FSPED, FIdentificador); }
    TSysCfgEmpresaSPEDPC &SPEDPC() { return Carregar(FSPEDPC, FIdentificador); }
    TSysCfgEmpresaFiscalMDFe &MDFe() { return Carregar(FMDFe, FIdentificador); }

private:
    TSysCfgEmpresaFiscalNotaFiscal FNotaFiscal;
    TSysCfgEmpresaFiscalSAT FSAT;
    TSysCfgEmpresaFiscalNFe FNFe;
    TSysCfgEmpresaFiscalNFCe FNFCe;
    TSysCfgEmpresaFiscalServico FNFSE;
    TSysCfgEmpresaSPED FSPED;
    TSysCfgEmpresaSPEDPC FSPEDPC;
    TSysCfgEmpresaFiscalMDFe FMDFe;

public:
    int ContabilistaId = 0;
    int ProdutoGrupoFiscal = 0;
    int EmpresaFatura = 0;
    bool IncentivadorCultural = false;
    // None when the company has no fiscal logo.
    std::unique_ptr<QImage> LogoFiscal;
    QString NFPUsername;
    QString NFPPassword;
    int NFPUserType = 0;
};

class TSysCfgEmpresaImpressaoVenda {
public:
    TImpressaoModeloVenda TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoCompra {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoEntrega {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoMinuta {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoRepresentacao {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoDuplicata {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoValeTroca {
public:
    TImpressaoModeloTrocas TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrdemProducao {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoOrcamento {
public:
    TImpressaoOrcamentoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoConferencia {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoEncomenda {
public:
    TImpressaoModeloEncomendaTipo TipoImpressao {};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoDocumentoAuxiliar {
public:
    TImpressaoModeloDocumentoAuxiliarTipo TipoImpressao {};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoAjuste {
public:
    TImpressaoModeloAjusteTipo TipoImpressao {};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoCobrancaEletronica {
public:
    TImpressaoModeloCobrancaEletronicaTipo TipoImpressao {};
    TImpressaoModeloCobrancaEletronicaAgrupamento Agrupamento {};
    int LayoutCobrancaID = 0;
    int LayoutVencimentoID = 0;
    int LayoutAmbosID = 0;
    int LayoutCompraID = 0;
    int LayoutPagamentoID = 0;
    int LayoutHTMLCobrancaID = 0;
    int LayoutHTMLVencimentoID = 0;
    int LayoutHTMLAmbosID = 0;
    int LayoutHTMLCompraID = 0;
    int LayoutHTMLPagamentoID = 0;
};

class TSysCfgEmpresaImpressaoConfirmacaoPagamento {
public:
    int EMailID = 0;
    int LayoutHtmlID = 0;
};

class TSysCfgEmpresaImpressaoOrdemServico {
public:
    tOrdemServicoImpressao TipoImpressao {};
    int DinamicoID = 0;
    int LayoutID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoOrdemServicoAdicional {
public:
    tOrdemServicoAdicImpressao TipoImpressao {};
    int DinamicoID = 0;
    int LayoutMini = 0;
};

class TSysCfgEmpresaImpressaoRemessa {
public:
    TImpressaoModeloRemessaTipo TipoImpressao {};
    int LayoutMini = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
    int Fixo = 0;
};

class TSysCfgEmpresaImpressaoCarne {
public:
    TImpressaoModeloCarne TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoListaEscolar {
public:
    TImpressaoModeloLista TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoListaCasamento {
public:
    TImpressaoModeloLista TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoCompraDevolucao {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoDevolucaoVenda {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoCozinha {
public:
    TImpressaoModeloTipo TipoImpressao {};
    TSimNaoEnumerado UtilizaImpPrato {};
    int DinamicoID = 0;
    int DinamicoCancID = 0;
    int LayoutID = 0;
};

class TSysCfgEmpresaImpressaoConsignacaoMovimento {
public:
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoFrete {
public:
    int DinamicoSCID = 0;
};

class TSysCfgEmpresaImpressaoComodato {
public:
    int DinamicoPJID = 0;
    int DinamicoPFID = 0;
};

class TSysCfgEmpresaImpressaoEtiquetaDanfe {
public:
    TImpressaoModeloTipo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoCatalogo {
public:
    TImpressaoModeloCatalogo TipoImpressao {};
    int Modelo = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoConferenciaPedido {
public:
    int ModeloSimplificado = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaImpressaoTemplateEmail {
public:
    int NFe = 0;
    int NFe_Boleto = 0;
};

// How each document of the company is printed: one plain sub-object per document.
class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista {
public:
    TSysCfgEmpresaImpressaoVenda Venda;
    TSysCfgEmpresaImpressaoCompra Compra;
    TSysCfgEmpresaImpressaoEntrega Entrega;
    TSysCfgEmpresaImpressaoMinuta MinutaDespacho;
    TSysCfgEmpresaImpressaoRepresentacao RepresentacaoFornecedor;
    TSysCfgEmpresaImpressaoDuplicata Duplicata;
    TSysCfgEmpresaImpressaoValeTroca ValeTroca;
    TSysCfgEmpresaImpressaoOrdemProducao OrdemProducao;
    TSysCfgEmpresaImpressaoOrcamento Orcamento;
    TSysCfgEmpresaImpressaoConferencia Conferencia;
    TSysCfgEmpresaImpressaoEncomenda Encomenda;
    TSysCfgEmpresaImpressaoDocumentoAuxiliar DocumentoAuxiliar;
    TSysCfgEmpresaImpressaoAjuste Ajuste;
    TSysCfgEmpresaImpressaoCobrancaEletronica CobrancaEletronica;
    TSysCfgEmpresaImpressaoConfirmacaoPagamento ConfirmacaoPagamento;
    TSysCfgEmpresaImpressaoOrdemServico OrdemServico;
    TSysCfgEmpresaImpressaoOrdemServicoAdicional OrdemServicoAdicional;
    TSysCfgEmpresaImpressaoRemessa Remessa;
    TSysCfgEmpresaImpressaoCarne Carne;
    TSysCfgEmpresaImpressaoListaEscolar ListaEscolar;
    TSysCfgEmpresaImpressaoListaCasamento ListaCasamento;
    TSysCfgEmpresaImpressaoCompraDevolucao CompraDevolucao;
    TSysCfgEmpresaImpressaoDevolucaoVenda DevolucaoVenda;
    TSysCfgEmpresaImpressaoCozinha Cozinha;
    TSysCfgEmpresaImpressaoConsignacaoMovimento ConsignacaoMovimento;
    TSysCfgEmpresaImpressaoFrete Frete;
    TSysCfgEmpresaImpressaoComodato Comodato;
    TSysCfgEmpresaImpressaoEtiquetaDanfe EtiquetaDanfeSimpl;
    TSysCfgEmpresaImpressaoCatalogo Catalogo;
    TSysCfgEmpresaImpressaoConferenciaPedido ConferenciaPedido;
    TSysCfgEmpresaImpressaoTemplateEmail TemplateEmail;
};
class TSysCfgEmpresaFarmacia : public TSysCfgAncestralLista { };
class TSysCfgEmpresaEstoque : public TSysCfgAncestralLista {
public:
    int EntradaMontagemKit = 0;
    int SaidaMontagemKit = 0;
    int EntradaProdutoAcabado = 0;
    int SaidaMateriaPrima = 0;
};
class TSysCfgEmpresaProcessoVendaImpSeparacao {
public:
    TImpressaoProcessoVendaSeparacaoTipo TipoImpressao {};
    int LayoutID = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaProcessoVendaImpConfDevolucao {
public:
    TImpressaoProcessoVendaConfDevolTipo TipoImpressao {};
    int LayoutID = 0;
    int DinamicoID = 0;
};

class TSysCfgEmpresaProcessoVendaImpDinamico {
public:
    int DinamicoID = 0;
};

class TSysCfgEmpresaProcessoVendaImpressao {
public:
    TSysCfgEmpresaProcessoVendaImpSeparacao Separacao;
    TSysCfgEmpresaProcessoVendaImpConfDevolucao ConfDevolucao;
    TSysCfgEmpresaProcessoVendaImpDinamico Conferencia;
    TSysCfgEmpresaProcessoVendaImpDinamico ConfEntrega;
    TSysCfgEmpresaProcessoVendaImpConfDevolucao ConfEntregaDevolucao;
};

class TSysCfgEmpresaProcessoVenda : public TSysCfgAncestralLista {
public:
    std::vector<TProcessosVendaOrdem> ProcessosVendaOrdem;
    TSysCfgEmpresaProcessoVendaImpressao Impressao;
    bool ControlaERP = false;
    bool ControlaCaixa = false;
    bool ControlaMobile = false;
    bool ControlaECommerce = false;
};
class TSysCfgEmpresaIFood : public TSysCfgAncestralLista {
public:
    QString RestauranteUUID;
    int MaximoSaboresPizza = 0;
    int TipoPagamento = 0;
    TIFoodIntegracaoProdutoTipo ModoIntegracaoProd {};
    int ProdutoPadrao = 0;
    TIFoodCategoriaTipo TipoCategoria {};
    TIfoodTaxaIfood TaxaIfoodTipo {};
};
class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista {
public:
    bool Utiliza = false;
    QString LojaID;
    QString Usuario;
    QString Senha;
    int TabelaPreco = 0;
    int TabelaPrecoAtac = 0;
    int TipoPedido = 0;
    int UsuarioPadrao = 0;
    int Situacao = 0;
};
class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista {
public:
    int Configuracao = 0;
    int TemplateNFCe = 0;
    int TemplateSAT = 0;
    int TemplateMFE = 0;
    int TemplatePS = 0;
    int TemplateFatura = 0;
    int EmailConfig = 0;
};
// The fields every carrier row shares; Tipo is the carrier's type, not read.
class TSysCfgEmpresaFreteTransportadora : public TSysCfgAncestralLista {
public:
    int ID = 0;
    int FkEmpConfig = 0;
    TFreteTipo Tipo {};
    TFreteStatus Status {};
};

class TSysCfgEmpresaFreteSigep : public TSysCfgEmpresaFreteTransportadora {
public:
    QString Usuario;
    QString Senha;
    TImpressaoModeloFrete TipoImpressao {};
    int DinamicoID = 0;
    TFreteDeclaracaoConteudo DeclaraConteudo {};
};
class TSysCfgEmpresaFreteIntelipost : public TSysCfgEmpresaFreteTransportadora {
public:
    QString Usuario;
    QString Senha;
    QString API_KEY;
    double ValorAdicional = 0;
    int DiaAdicional = 0;
};
class TSysCfgEmpresaFreteDLog : public TSysCfgEmpresaFreteTransportadora {
public:
    QString Usuario;
    int CliCod = 0;
    QString Token;
    TFreteAmbiente Ambiente {};
};
class TSysCfgEmpresaFrete : public TSysCfgAncestralLista {
public:
    TFreteTipoConsulta TipoConsulta {};
    TFreteSimulacao Simulacao {};
    TFreteGeracao Geracao {};
    TFreteFinalizaComSimulacao FinalizaComSimulacao {};
    TFreteInsereTransportadora InserirTransportadora {};
};
class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista {
public:
    bool GerarNFSE = false;
    bool GerarBoleto = false;
    bool GerarPedido = false;
    bool EnviarEmail = false;
    int ConfigEmail = 0;
    bool EnviarFatura = false;
    int LayoutFatura = 0;
};

class TSysCfgEmpresaAutXML : public TSysCfgAncestralLista {
public:
    QStringList AutXmlList;
};

class TSysCfgEmpresa : public TSysCfgAncestralLista {
public:
    explicit TSysCfgEmpresa(int pEmpresaId);

    int EmpresaId = 0;
    std::set<TEmpresaRamoAtividade> RamoAtividade;
    QString CNPJ;
    QString RazaoSocial;
    QString Fantasia;
    QString UF;
    int CodigoMunicipio = 0;
    QString EMail;
    QString IE;
    QString SuframaInscricao;
    QString MunicipioInscricao;
    TNfseRegimeEspecial NfseRegimeEspecial = TNfseRegimeEspecial::NfseReNenhum;
    TSimNao IncentivadorCultural = TSimNao::tSim;
    TModeloLayoutPDV LayoutPDV = TModeloLayoutPDV::TML_PDV_Classico;
    TRegimeTributario_ISSQN RegimeISS = TRegimeTributario_ISSQN::ISS_NaoUtilizaISS;
    bool ForcarTemaParametros = false;
    TCadRegimeApuracaoICMS RegimeApuracaoICMS = TCadRegimeApuracaoICMS::CadRegICMS_Nenhum;
    TTrbtCRT CRT = TTrbtCRT::TrbtCRT_SimplesNacional;
    bool ValidarComanda = false;
    bool LayoutUsaTouch = false;

    TSysCfgEmpresaVenda &Venda() { return Carregar(FVenda, EmpresaId); }
    TSysCfgEmpresaCompra &Compra() { return FCompra; }
    TSysCfgEmpresaFiscal &Fiscal() { return Carregar(FFiscal, EmpresaId); }
    TSysCfgEmpresaImpressao &Impressao() { return Carregar(FImpressao, EmpresaId); }
    TSysCfgEmpresaEstoque &Estoque() { return Carregar(FEstoque, EmpresaId); }
    TSysCfgEmpresaProcessoVenda &ProcessoVenda() { return Carregar(FProcessoVenda, EmpresaId); }
    TSysCfgEmpresaIFood &IFood() { return Carregar(FIFood, EmpresaId); }
    TSysCfgEmpresaSiteMercado &SiteMercado() { return Carregar(FSiteMercado, EmpresaId); }
    TSysCfgEmpresaWhatsApp &WhatsApp() { return Carregar(FWhatsApp, EmpresaId); }
    TSysCfgEmpresaFreteSigep &FreteSigep() { return Carregar(FFreteSigep, EmpresaId); }
    TSysCfgEmpresaFreteIntelipost &FreteIntelipost() { return Carregar(FFreteIntelipost, EmpresaId); }
    TSysCfgEmpresaFreteDLog &FreteDLog() { return Carregar(FFreteDLog, EmpresaId); }
    TSysCfgEmpresaFrete &Frete() { return Carregar(FFrete, EmpresaId); }
    TSysCfgEmpresaMensalidade &Mensalidade() { return Carregar(FMensalidade, EmpresaId); }
    TSysCfgEmpresaAutXML &AutXML() { return Carregar(FAutXML, EmpresaId); }

    // Reached by its field only: no loader fills it.
    TSysCfgEmpresaFarmacia FFarmacia;

private:
    TSysCfgEmpresaVenda FVenda;
    TSysCfgEmpresaCompra FCompra;
    TSysCfgEmpresaFiscal FFiscal;
    TSysCfgEmpresaImpressao FImpressao;
    TSysCfgEmpresaEstoque FEstoque;
    TSysCfgEmpresaProcessoVenda FProcessoVenda;
    TSysCfgEmpresaIFood FIFood;
    TSysCfgEmpresaSiteMercado FSiteMercado;
    TSysCfgEmpresaWhatsApp FWhatsApp;
    TSysCfgEmpresaFreteSigep FFreteSigep;
    TSysCfgEmpresaFreteIntelipost FFreteIntelipost;
    TSysCfgEmpresaFreteDLog FFreteDLog;
    TSysCfgEmpresaFrete FFrete;
    TSysCfgEmpresaMensalidade FMensalidade;
    TSysCfgEmpresaAutXML FAutXML;
};

// ---------------------------------------------------------------------------------------------
// The other keyed entries.

class TSysCfgTipoPedido : public TSysCfgAncestralLista {
public:
    explicit TSysCfgTipoPedido(int pTipoPedidoId);

    int TipoPedidoId = 0;
    TTipoPedidoTipo Tipo = TTipoPedidoTipo::TpPedTp_Venda;
    QString Descricao;
    bool FiscalNotaFiscalEmitir = false;
    TStatusTpPedido StatusTpPedido = TStatusTpPedido::TtpPed_Finalizado;
    double PISAliquota = 0;
    QString PISCST;
    double COFINSAliquota = 0;
    QString COFINSCST;
    QString IPICST;
    QString EntradaSaida;
    TSimNao CbsIbsCalcula = TSimNao::tSim;
};

class TSysCfgValorVenda : public TSysCfgAncestralLista {
public:
    explicit TSysCfgValorVenda(int pParametroValorVendaID);

    int ParametroValorVendaID = 0;
    int TabelaOrigemID = 0;
    int TabelaDestinoID = 0;
    double Percentual = 0;
};

class TSysCfgUsuarios : public TSysCfgAncestralLista {
public:
    explicit TSysCfgUsuarios(int pUsuarioId);

    int UsuarioId = 0;
    TUsuarioTipo UsuarioTipo = TUsuarioTipo::UsTp_Usuario;
    // Keyed by the module name in upper case; empty for an administrator.
    QHash<QString, TRecPermissoes> PermissaoLista;
    // The user was told that a module is missing from PermissaoLista (once is enough).
    bool ModuloAusenteAvisado = false;
};

// ---------------------------------------------------------------------------------------------

class TSysCfg {
public:
    TSysCfg() = default;
    TSysCfg(const TSysCfg &) = delete;
    TSysCfg &operator=(const TSysCfg &) = delete;

    // The entry of that key; a key not seen yet gets a new entry with defaults and no
    // loaders. Never fail.
    TSysCfgEmpresa &Empresa(int pEmpresaId);
    TSysCfgTipoPedido &TipoPedido(int pTipoPedidoId);
    TSysCfgValorVenda &ValorVendaAtualiza(int pParametroValorVendaID);
    // The user's permissions, loaded on the first call for that user.
    TSysCfgUsuarios &Usuario(int pUsuarioId);

    const std::vector<std::unique_ptr<TSysCfgEmpresa>> &EmpresasList() const { return FEmpresas; }
    const std::vector<std::unique_ptr<TSysCfgValorVenda>> &ValorVendaList() const { return FValorVendaList; }
    const std::vector<std::unique_ptr<TSysCfgUsuarios>> &UsuarioList() const { return FUsuarioList; }

private:
    std::vector<std::unique_ptr<TSysCfgEmpresa>> FEmpresas;
    std::vector<std::unique_ptr<TSysCfgTipoPedido>> FTipoPedidos;
    std::vector<std::unique_ptr<TSysCfgValorVenda>> FValorVendaList;
    std::vector<std::unique_ptr<TSysCfgUsuarios>> FUsuarioList;

public:
    // Set when a load of this tree has started, so a load is never repeated.
    bool Carregado = false;
    TSysCfgGeral Geral;
    TLoadProcedureLista onLoadUsuario;
};
