#pragma once
// The runner side of a stored layout: its report with its pipelines, a connection to the
// database of the layouts and one to the database its data views query, both its own. The
// runner operations of TRel_VisualizadorDinamico make one per call and free it before they
// return. The layout is loaded by its ID; the data views and their executar_antes blocks run
// in a read-only transaction, whatever the layout holds.

#include "data/TConexao.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TRelDinamicoExecucao;
class TRptDevice;
class TRptReport;

// A caller's statements in the controller's transaction before the report runs.
using TOnBeforeExecute = std::function<void(TAbsTransaction &pTransaction)>;

// An explicit connection: used only when all four texts are filled.
struct TConexaoTextos {
    QString IP;
    QString Alias;
    QString User;
    QString Senha;
    bool Completa() const;
};

class TRelatorioDinamicoController : public QObject {
    Q_OBJECT

public:
    // Without an explicit layout connection, the default connection's last one; without an
    // explicit data connection, the layout connection's parameters again.
    explicit TRelatorioDinamicoController(
        QObject *AOwner = nullptr, const TConexaoTextos &pLayout = {}, const TConexaoTextos &pDados = {});
    // Both databases on pConexao (a caller's transaction's last connection).
    TRelatorioDinamicoController(QObject *AOwner, const TConexao &pConexao);
    ~TRelatorioDinamicoController() override;

    // TExceptionValidacao "Relatorio não encontrado" for an ID no layout has.
    void CarregarLayout(int pRelatorioItemID);
    TRelDinamicoExecucao &Execucao() const;
    TRptReport &Report() const;
    TAbsDataBase &DataBase() const { return *FDatabase; }
    TAbsDataBase &DataBasePadrao() const { return *FDataBasePadrao; }
    // The read-write transaction a caller's statements run in.
    TAbsTransaction &Transacao() const { return *FTransaction; }

    // pOnBeforeExecute in the controller's transaction (committed afterwards), then the blocks
    // and the data views in a read-only transaction of the data connection.
    void AbrirDados(const TOnBeforeExecute &pOnBeforeExecute = {});
    // AbrirDados, then the report into pDevice.
    void Imprimir(TRptDevice &pDevice, const TOnBeforeExecute &pOnBeforeExecute = {});

private:
    static std::unique_ptr<TAbsDataBase> Conectar(const TConexao &pConexao, bool pExplicita);
    static TConexao ConexaoExplicita(const TConexaoTextos &pTextos);
    void CriarTransacoes();

    std::unique_ptr<TAbsDataBase> FDatabase;
    std::unique_ptr<TAbsDataBase> FDataBasePadrao;
    TAbsTransaction *FTransaction = nullptr;
    TAbsTransaction *FTransactionLeitura = nullptr;
    std::unique_ptr<TRelDinamicoExecucao> FExecucao;
};
