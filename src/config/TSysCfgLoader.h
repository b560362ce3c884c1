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

    // Runs the statement, replacing each column the database reports unknown by null; any
    // failure is retried, and the 21st is raised.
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
