#pragma once
// The one list of development requests behind every request grid: each request with its
// customer, system, version, developer, task (through its hand-over row), project, team,
// newest test run, analysis row and urgency (RISCO, errors of tasks not yet waiting for a
// version or available).
//
// The columns keep their positions: the grouping and the orderings name them by number.
// Rows are grouped by everything but the tester of the run (LKP_TESTE_ID, LKP_TESTE), so a
// request is listed once per distinct analysis row joined.
//
// Filters serve one opening: Abrir clears them all (Status only counts with StatusFiltrar).
// Modo is the lasting choice of the screen that owns the query.

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "development/tasks/TTarefaCampos.h"

#include <QList>
#include <QString>

// Which screen the list serves. The test screen joins the user's own newest run and every
// analysis row not refused (one row per assignment) and lists the hardest tasks first; the
// import-test screen keeps the general joins with the test screen's order.
enum class TModoRequisicao : quint8 { Geral, MeusTestes, ImportacaoTeste };

// Which tasks' requests: all, only imports, all but imports.
enum class TTipoCns : quint8 { TTpCns_All, TTpCns_Imp, TTpCns_DifImp };

class TCns_Requisicao : public TBasePesquisa {
    Q_OBJECT

public:
    // The list is read as the grid scrolls.
    explicit TCns_Requisicao(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    static constexpr int kSemFiltro = TTarefaCampos::kSemEnumerado;

    TModoRequisicao Modo = TModoRequisicao::Geral;

    int ID = 0;
    int Versao = 0;
    // The task's project.
    int Projeto = 0;
    int Status = 0;
    bool StatusFiltrar = false;
    // Set and cleared by the test screens; no condition reads it.
    bool FiltraStatusTeste = false;
    // Waiting for test, in test, or back from it.
    bool FiltraStatus = false;
    // With FiltraStatus, finished ones too: a request asked for by its id can still be printed.
    bool IncluiFinalizadas = false;
    // The logged-in developer's requests.
    bool FiltraUsuarioLogado = false;
    // Approved for the logged-in tester, or free ones with TesteLivre; never refused ones.
    bool FiltraAnalise = false;
    bool TesteLivre = false;
    int Programador = 0;
    // The tester of the newest run joined.
    int Tester = 0;
    // The tester of the analysis row joined.
    int TesterAnalise = 0;
    // The customer.
    int Empresa = 0;
    // Words of the solution text.
    QString Analise;
    TDateTime DataIni = 0;
    TDateTime DataFim = 0;
    // The two dates bound a period of the start; with one alone, no date counts.
    bool Periodo = false;
    // The request's kind (TIPO).
    int Tipo = kSemFiltro;
    // 0 also keeps the requests without any analysis row; 2 filters nothing.
    int StatusAnalise = kSemFiltro;
    int Sistema = 0;
    int TarefaId = 0;
    TTipoCns TipoCns = TTipoCns::TTpCns_All;
    // Teams of the task.
    QList<int> Equipe;
    QList<int> MultVersao;
    int TipoTarefa = kSemFiltro;
    // The customer's company group.
    int Grupo = 0;
    int ReuniaoVersao = kSemFiltro;
    // Words of the task's subject.
    QString Assunto;

    // The ID of the current row; 0 when the list is closed or empty.
    int RequisicaoAtual() const;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // Request status and kind, analysis status and test status shown as their texts; the
    // analysis row's tester as every tester of the request.
    void AfterOpenDtSet() override;

private:
    bool JuncoesDeTeste() const { return Modo == TModoRequisicao::MeusTestes; }
    bool OrdemDeTeste() const { return Modo != TModoRequisicao::Geral; }
};
