#pragma once
// Fills a configuration tree from the database, once per tree: the parameter row, the own
// companies, the order types and the price-update rules, the default company and the
// terminal files, and the load procedures of the lazy sections. It tolerates older database
// layouts: a statement naming a column the database lacks is retried with that column
// replaced by null, and the readers give their defaults for absent columns.
//
// A loader belongs to one tree and one connection, and is used by the thread that owns them.
// The parameter rows are read once and kept for the loader's life.

#include "config/TSysCfgLoaderDefault.h"

#include <functional>
#include <map>
#include <memory>

class TAbsMemDataSet;
class TAbsSQL;
class TSysCfg;
class TSysCfgAncestral;
class TSysCfgAncestralLista;
class TSysCfgEmpresa;
class TSysCfgGeral;
class TSysCfgGeralDefault;
class TSysCfgGeralVenda;
class TSysCfgEmpresaVenda;
class TSysCfgEmpresaProcessoVenda;

class TSysCfgLoader : public TSysCfgLoaderDefault {
    Q_OBJECT

public:
    // Receives the notices of a load (the message facade installs it at start-up).
    using TAviso = std::function<void(const QString &pMensagem)>;

    explicit TSysCfgLoader(QObject *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TSysCfgLoader() override;

    TAbsDataBase *Base() const;
    // The installation's customer number; 0 when none is configured.
    int EmpresaID() const { return FEmpresaID; }

    // Works once per tree. A failure rolls back and raises with "Erro ao carregar
    // configurações" in front; the tree stays marked as loaded.
    void Load(TSysCfg &pSysCfg);
    void LoadModulos(TSysCfgAncestral *pClass);
    // Always rolls its read back, also on error.
    void LoadUsuario(TSysCfgAncestralLista *pClass, int pIndex);

    // Loaders of the business sections, run on each section's first read.
    void LoadVenda(TSysCfgAncestral *pClass);
    void LoadVendaPDV(TSysCfgAncestral *pClass);
    // Two configurations for the company raise a validation error.
    void LoadAutoAtendimento(TSysCfgAncestral *pClass);
    void LoadFiscal(TSysCfgAncestral *pClass);
    void LoadNfe(TSysCfgAncestral *pClass);
    void LoadCompra(TSysCfgAncestral *pClass);
    void LoadConsignacao(TSysCfgAncestral *pClass);
    void LoadEncomenda(TSysCfgAncestral *pClass);
    void LoadCtaReceber(TSysCfgAncestral *pClass);
    void LoadCtaPagar(TSysCfgAncestral *pClass);
    void LoadOS(TSysCfgAncestral *pClass);
    // The night-shift times are read directly: a database without them fails the load.
    void LoadPonto(TSysCfgAncestral *pClass);
    void LoadModeloCB(TSysCfgAncestral *pClass);
    void LoadENorvia(TSysCfgAncestral *pClass);
    void LoadMobile(TSysCfgAncestral *pClass);
    void LoadOrdemProducao(TSysCfgAncestral *pClass);
    void LoadSistemaFlex(TSysCfgAncestral *pClass);

    // Loaders of the company sections; pIndex is the company id.
    void LoadVendaEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadProcessoVendaEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadFiscalEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadNotaFiscalEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadNFeEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadNFCeEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadSATEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadMDFeEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadNFSEEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadSPEDEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadSPEDPCEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadAutXMLEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadImpressaoEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadEstoqueEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadMensalidadeEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadFrete(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadFreteSigep(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadFreteIntelipost(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadFreteDLog(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadIfoodEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadSiteMercadoEmpresa(TSysCfgAncestralLista *pClass, int pIndex);
    void LoadWhatsAppEmpresa(TSysCfgAncestralLista *pClass, int pIndex);

    // Runs the statement, replacing each column the database reports unknown by null; any
    // failure is retried, and the 21st is raised. An unknown column whose name cannot be
    // replaced in the text (none given, or not in it) is raised at once.
    void ExecQueryTolerante(TAbsSQL &pSQL);
    // The first row of PARAMETROS; without rows a dataset without fields, so every read
    // gives its default. A failed load is tried again on the next request.
    TAbsMemDataSet *ParametrosDataSet();
    // The company's row of PARAMETROS_IMPRESSO; without one an empty dataset with all fields.
    TAbsMemDataSet *ParametrosEmpresaDataSet(int pEmpresaId);

    static void InstalarAviso(TAviso pAviso);
    // The columns of PARAMETROS_IMPRESSO kept per company, in order.
    static const QStringList &ColunasParametrosEmpresa();

private:
    using TLoadGeral = void (TSysCfgLoader::*)(TSysCfgAncestral *);
    using TLoadEmpresa = void (TSysCfgLoader::*)(TSysCfgAncestralLista *, int);

    void Anexar(TSysCfgAncestral &pSecao, TLoadGeral pLoad);
    void Anexar(TSysCfgAncestralLista &pSecao, TLoadEmpresa pLoad);
    void AnexarSecoesGerais(TSysCfgGeral &pGeral);
    void AnexarSecoesEmpresa(TSysCfgEmpresa &pEmpresa);
    // Runs pLeitura in the loader's transaction and always rolls it back: loaders only read.
    void EmLeitura(const std::function<void()> &pLeitura);
    // The first row of the statement run tolerantly in the loader's transaction; false
    // without rows.
    bool LerPrimeiraLinha(const QString &pSQL, int pEmpresaId, const std::function<void(TAbsSQL &)> &pLer);
    void LerVenda(TSysCfgGeralVenda &s);
    int TabelaPrecoAtiva(int pTabelaPrecoId);
    void CarregarDescontosGerais(TSysCfgGeralVenda &pVenda);
    void CarregarDescontosEmpresa(TSysCfgEmpresaVenda &pVenda, int pEmpresaId);
    void LerImpressaoProcessoVenda(TAbsSQL &p, TSysCfgEmpresaProcessoVenda &s);
    void CarregarTransportadora(TSysCfgAncestralLista *pClass, int pEmpresaId, int pTipo,
        const QString &pColunas, const std::function<void(TAbsSQL &)> &pLer);
    void CarregarArvore(TSysCfg &pSysCfg);
    void PreencherGeral(TSysCfgGeral &pGeral);
    void PreencherCfgDefault(TSysCfgGeralDefault &pCfgDefault);
    void AplicarClienteConsumidor(TSysCfgGeralDefault &pCfgDefault);
    void ResolverEmpresaPadrao(TSysCfgGeral &pGeral);
    void PreencherEmpresas(TSysCfg &pSysCfg);
    void PreencherEmpresa(TSysCfgEmpresa &pEmpresa);
    void PreencherTiposPedido(TSysCfg &pSysCfg);
    void PreencherValoresVenda(TSysCfg &pSysCfg);
    static void ResolverArquivosTerminal(const TSysCfgGeralDefault &pCfgDefault);

    int FEmpresaID = 0;
    std::unique_ptr<TAbsMemDataSet> FDataSetCache;
    std::map<int, std::unique_ptr<TAbsMemDataSet>> FCacheParametrosEmpresa;
    std::unique_ptr<TAbsSQL> FSQLEmpresas;
    std::unique_ptr<TAbsSQL> FSQLTipoPedidos;
    std::unique_ptr<TAbsSQL> FSQLValorVenda;
};
