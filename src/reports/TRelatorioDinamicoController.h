#pragma once
// A stored layout's report with its pipelines, a connection to the database of the layouts and
// one to the database its data views query, both its own. The runner operations of
// TRel_VisualizadorDinamico make a read-only one per call and free it before they return: the
// layout is loaded by its ID; the data views and their executar_antes blocks run in a read-only
// transaction, whatever the layout holds. The designer makes one in designer mode, which also
// reads and writes the folders and layout rows of the layout database, in one transaction of
// that database that stays open until Commit.

#include "core/Rtl_Variant.h"
#include "data/TConexao.h"

#include <QList>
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

// A row of SYS_RELATORIO_PASTA; a null ID for a folder not stored yet.
struct TRelatorioPasta {
    Variant ID;
    QString DESCRICAO;
    int PARENT_ID = 0;
};

// A row of SYS_RELATORIO_ITEM as the designer writes it. ID is null for a layout not stored
// yet; OldID is the key of the stored row (0 for none), which a write never changes.
// ModificadoLido is the row's MODIFICADO as it was read: a write finding another there was
// preceded by another workstation's and is refused.
struct TRelatorioItem {
    Variant ID;
    int OldID = 0;
    Variant ModificadoLido;
    Variant FK_SYS_RELATORIO_PASTA;
    QString DESCRICAO;
    Variant TAMANHO;
    Variant TIPO;
    Variant MODIFICADO;
    Variant DELETADO; // day number of its move to the recycle bin; null for a live layout
    QByteArray LAYOUT;
    Variant MODELO;
    Variant FK_CLIENTE;
    bool Novo() const { return OldID == 0; }
};

using TBeforePostPasta = std::function<void(TRelatorioPasta &pPasta)>;
using TBeforePostItem = std::function<void(TRelatorioItem &pItem)>;

class TRelatorioDinamicoController : public QObject {
    Q_OBJECT

public:
    // Without an explicit layout connection, the default connection's last one; without an
    // explicit data connection, the layout connection's parameters again.
    explicit TRelatorioDinamicoController(
        QObject *AOwner = nullptr, const TConexaoTextos &pLayout = {}, const TConexaoTextos &pDados = {});
    // The same in designer mode when pReadOnly is false.
    TRelatorioDinamicoController(
        QObject *AOwner, bool pReadOnly, const TConexaoTextos &pLayout, const TConexaoTextos &pDados);
    // Both databases on pConexao (a caller's transaction's last connection).
    TRelatorioDinamicoController(QObject *AOwner, const TConexao &pConexao);

    // The installation setting naming the customer this installation belongs to (1 for the
    // house itself); only then do the layout writes carry FK_CLIENTE.
    static const QString kChaveIdCliente;
    ~TRelatorioDinamicoController() override;

    // TExceptionValidacao "Relatorio não encontrado" for an ID no layout has.
    void CarregarLayout(int pRelatorioItemID);
    // A template not stored yet, under pDescricao.
    void CarregarLayout(const QByteArray &pLayout, const QString &pDescricao);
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

    // Designer mode (TExceptionErroInterno otherwise). Reads see the writes not committed yet.
    bool ReadOnly() const { return FReadOnly; }
    int IdCliente() const { return FIdCliente; }
    QList<TRelatorioPasta> Pastas();
    // Every layout row without its template, by name.
    QList<TRelatorioItem> Itens();
    // The row with its template, which becomes the current row; TExceptionValidacao without it.
    TRelatorioItem Item(int pID);
    // The current row's ID: the last one read by Item or written by PostItem; 0 for none.
    int ItemAtualID() const { return FItemAtualID; }
    // OnBeforePostPasta / OnBeforePostItem first (which may refuse by raising), then the insert
    // or the update of the row. The item's ID comes back in pItem, OldID following it. Every
    // write of a layout stamps MODIFICADO anew; an update whose row another workstation changed,
    // removed or is still writing since it was read raises TExceptionRegistroAlterado
    // (MensagemLayoutAlterado) and writes nothing; pItem.MODIFICADO comes back as stored.
    void PostPasta(TRelatorioPasta &pPasta);
    void PostItem(TRelatorioItem &pItem);
    void DeletePasta(int pID);
    void DeleteItem(int pID);
    static QString MensagemLayoutAlterado(const QString &pDescricao);
    TBeforePostPasta OnBeforePostPasta;
    TBeforePostItem OnBeforePostItem;
    // The designer's transaction on the layout database, started on first use.
    TAbsTransaction &TransacaoLayout();
    // Commits the designer's transaction until it is no longer active.
    void Commit();

private:
    void ExigirDesigner() const;
    void Executar(const QString &pSql, const QList<Variant> &pValores);
    // Locks the stored row of pItem and refuses when its MODIFICADO is not the one read.
    void ExigirSemAlteracao(const TRelatorioItem &pItem);
    Variant ModificadoGravado(int pID);
    static std::unique_ptr<TAbsDataBase> Conectar(const TConexao &pConexao, bool pExplicita);
    static TConexao ConexaoExplicita(const TConexaoTextos &pTextos);
    void CriarTransacoes();

    std::unique_ptr<TAbsDataBase> FDatabase;
    std::unique_ptr<TAbsDataBase> FDataBasePadrao;
    TAbsTransaction *FTransaction = nullptr;
    TAbsTransaction *FTransactionLeitura = nullptr;
    bool FReadOnly = true;
    int FIdCliente = 0;
    int FItemAtualID = 0;
    TAbsTransaction *FTransacaoLayout = nullptr;
    std::unique_ptr<TRelDinamicoExecucao> FExecucao;
};
