#pragma once
// The controller of the appointment book: the appointments of a search in one query and the
// employees they belong to in another (the scheduler's resources), written back through the
// query's update object on the controller's own transaction, which every post and delete
// commits at once. A new appointment gets its key (the next free one of GEN_AGENDA), status,
// author, creation time and company; every save stores zero keys as NULL and the category's
// colour; a new appointment for someone else tells that person (or everyone, for an
// appointment of no employee) with the new-appointment alert once it is committed.
//
// The search filters are typed by the user in the filter dialog; they reach the statement
// only through the filter builders, which quote them.
//
// A save or delete of an appointment that another workstation changed or removed since it was
// read is refused with TExceptionRegistroAlterado (kMensagemAlteradoOutraEstacao); the query
// keeps the user's edit, to be cancelled before searching again.

#include "core/Rtl_DateTime.h"

#include <QList>
#include <QObject>
#include <QString>

class TAbsDataBase;
class TAbsDtSrc;
class TAbsQuery;
class TAbsTransaction;
class TDataSet;
class TabsUpdateSQL;

class TOtr_Agenda : public QObject {
    Q_OBJECT

public:
    // pBanco: the connection the controller works on; the default connection when not given.
    explicit TOtr_Agenda(QObject *AOwner = nullptr, TAbsDataBase *pBanco = nullptr);
    // Closes both queries and commits what is still open.
    ~TOtr_Agenda() override;

    // False only when the filter dialog was opened and closed without searching.
    bool Pesquisar(int pEmpresa, int pFuncionario, int pCliente, bool pAbreFiltros);
    // The appointments of the listed employees (none: those of no employee).
    bool Pesquisar(int pEmpresa, const QList<int> *Lista, bool pAbreFiltros);
    // The filter dialog on the current values; the filter condition when it closed with OK,
    // else "fechou" and the values unchanged.
    QString AbreFiltros();
    void LimpaFiltros();
    void LimparPesquisa();
    void FecharPesquisa();

    // The filter condition of the current values, from "1=1"; fills DescricaoFiltros.
    QString MontaFiltros();

    TAbsQuery *Query() const { return FQuery; }
    TAbsQuery *QueryTecnico() const { return FQueryTecnico; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    TAbsDtSrc *DtSrcTecn() const { return FDtSrcTecn; }
    TAbsTransaction *Transaction() const { return FTransaction; }
    TabsUpdateSQL *UpdateObject() const { return FUpdate; }

    QString Assunto() const { return FAssunto; }
    void SetAssunto(const QString &pValue) { FAssunto = pValue; }
    int Cliente() const { return FCliente; }
    void SetCliente(int pValue) { FCliente = pValue; }
    QString Contato() const { return FContato; }
    void SetContato(const QString &pValue) { FContato = pValue; }
    int Categoria() const { return FCategoria; }
    void SetCategoria(int pValue) { FCategoria = pValue; }
    int Funcionario() const { return FFuncionario; }
    void SetFuncionario(int pValue) { FFuncionario = pValue; }
    TDateTime DataIni() const { return FDataIni; }
    void SetDataIni(TDateTime pValue) { FDataIni = pValue; }
    TDateTime DataFim() const { return FDataFim; }
    void SetDataFim(TDateTime pValue) { FDataFim = pValue; }
    int Pedido() const { return FPedido; }
    void SetPedido(int pValue) { FPedido = pValue; }
    int Nota() const { return FNota; }
    void SetNota(int pValue) { FNota = pValue; }
    int Conta() const { return FConta; }
    void SetConta(int pValue) { FConta = pValue; }
    QString Mensagem() const { return FMensagem; }
    void SetMensagem(const QString &pValue) { FMensagem = pValue; }
    QString DescricaoFiltros() const { return FDescricaoFiltros; }

    static const QString kFechou;
    static const QString kMensagemAlteradoOutraEstacao;

protected:
    virtual void QueryAfterInsert(TDataSet *DataSet);
    virtual void QueryNewRecord(TDataSet *DataSet);

private:
    void QueryBeforePost(TDataSet *DataSet);
    void QueryAfterPost(TDataSet *DataSet);
    void QueryAfterDelete(TDataSet *DataSet);
    void MontarInstrucoes();
    void IniciarTransacao();
    void ConfirmarTransacao();
    // Filters first: false when the dialog was cancelled.
    bool PrepararFiltros(bool pAbreFiltros, QString &pFiltro);
    void AbrirConsultas(const QString &pSQLEventos, const QString &pSQLTecnico, int pEmpresa);
    void NormalizarChaves(TDataSet &pDataSet);
    void CopiarCorCategoria(TDataSet &pDataSet);
    void ChaveLivre(TDataSet &pDataSet);
    void AlertarNovoAgendamento(TDataSet &pDataSet);

    TAbsDataBase *FBanco;
    TAbsQuery *FQuery = nullptr; // owned
    TAbsQuery *FQueryTecnico = nullptr; // owned
    TabsUpdateSQL *FUpdate = nullptr; // owned
    TAbsTransaction *FTransaction = nullptr; // owned
    TAbsDtSrc *FDataSource = nullptr;
    TAbsDtSrc *FDtSrcTecn = nullptr;
    int FEmpresa = 0;
    bool FInserindo = false; // the post under way is an insert
    QString FSQLEventos;
    QString FSQLTecnico;
    QString FAssunto;
    int FCliente = 0;
    QString FContato;
    int FCategoria = 0;
    int FFuncionario = 0;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FPedido = 0;
    int FNota = 0;
    int FConta = 0;
    QString FMensagem;
    QString FDescricaoFiltros;
};
