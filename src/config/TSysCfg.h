#pragma once
// The configuration tree of one thread: the business settings read after login. The loader
// fills the core fields at once and attaches a load procedure to every lazy section, which
// runs on the section's first read. A tree is used by its own thread alone, so reads and
// lazy loads take no lock.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_Variant.h"

#include <QHash>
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

class TSysCfgGeralFiscalNFE : public TSysCfgAncestral { };

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscalNFE &NFE() { return Carregar(FNFE); }

private:
    TSysCfgGeralFiscalNFE FNFE;
};

class TSysCfgGeralVendaPDV : public TSysCfgAncestral { };

class TSysCfgGeralVenda : public TSysCfgAncestral {
public:
    TSysCfgGeralVendaPDV &PDV() { return Carregar(FPDV); }

private:
    TSysCfgGeralVendaPDV FPDV;
};

class TSysCfgGeralCompra : public TSysCfgAncestral { };
class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral { };
class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral { };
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

class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral { };
class TSysCfgENorvia : public TSysCfgAncestral { };
class TSysCfgPonto : public TSysCfgAncestral { };
class TSysCfgConsignacao : public TSysCfgAncestral { };
class TSysCfgGeralEncomenda : public TSysCfgAncestral { };
class TSysCfgMobile : public TSysCfgAncestral { };
class TSysCfgOrdemProducao : public TSysCfgAncestral { };
class TSysCfgSistemaFlex : public TSysCfgAncestral { };
class TSysCfgOS : public TSysCfgAncestral { };
class TSysCfgGeralAutoAtendimento : public TSysCfgAncestral { };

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

class TSysCfgEmpresaVenda : public TSysCfgAncestralLista { };
class TSysCfgEmpresaCompra : public TSysCfgAncestralLista { };

class TSysCfgEmpresaFiscalNotaFiscal : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFiscalSAT : public TSysCfgAncestralLista { };

class TSysCfgEmpresaFiscalNFe : public TSysCfgAncestralLista {
public:
    TNFEParImpIndentAmbiente Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Producao;
};

class TSysCfgEmpresaFiscalNFCe : public TSysCfgAncestralLista {
public:
    TNFEParImpIndentAmbiente Ambiente = TNFEParImpIndentAmbiente::ParImpAmb_Producao;
};

class TSysCfgEmpresaFiscalServico : public TSysCfgAncestralLista { };
class TSysCfgEmpresaSPED : public TSysCfgAncestralLista { };
class TSysCfgEmpresaSPEDPC : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFiscalMDFe : public TSysCfgAncestralLista { };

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
};

class TSysCfgEmpresaImpressao : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFarmacia : public TSysCfgAncestralLista { };
class TSysCfgEmpresaEstoque : public TSysCfgAncestralLista { };
class TSysCfgEmpresaProcessoVenda : public TSysCfgAncestralLista { };
class TSysCfgEmpresaIFood : public TSysCfgAncestralLista { };
class TSysCfgEmpresaSiteMercado : public TSysCfgAncestralLista { };
class TSysCfgEmpresaWhatsApp : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFreteSigep : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFreteIntelipost : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFreteDLog : public TSysCfgAncestralLista { };
class TSysCfgEmpresaFrete : public TSysCfgAncestralLista { };
class TSysCfgEmpresaMensalidade : public TSysCfgAncestralLista { };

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
