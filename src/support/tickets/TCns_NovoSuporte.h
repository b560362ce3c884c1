#pragma once
// The read-only lists over tickets (NEW_SUPORTE): the desk's and the supervisors' lists with
// the priority score of the waiting queue (TCns_NovoSuporte), and the logged-in technician's
// own tickets, open ones first (TCns_NovoSuporteUsuario). Every criterion is a number or a
// date written by the filter builders; nothing typed enters the statements.
//
// The score of a ticket: its impact and urgency bands, plus 10, minus 3 points per failed
// contact attempt, plus 10000 for a customer whose company group is preferential, plus half
// a point per hour waited since the end of its last attendance (or since it was opened).

#include "core/Rtl_DateTime.h"
#include "data/TBasePesquisa.h"
#include "support/tickets/TNovoSuporteTextos.h"

class TCns_NovoSuporte : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr qint8 kQualquerGrau = -1;
    // SuporteTipo for tickets of every kind.
    static constexpr TSuporteTipo kTodosOsTipos = TSuporteTipo(255);

    // Open tickets (states 0, 1, 2).
    bool EmEspera = false;
    // Closed tickets (states 3, 4).
    bool Finalizados = false;
    // Only the tickets of the logged-in user's technician. With EmEspera and Finalizados:
    // the technician's desk list (his tickets in attendance or paused, and those he closed).
    bool FiltraUsuarioLogado = false;
    bool SomenteEmAtend = false;
    bool SomenteEmEspera = false;
    // Used only when both are set.
    TDate DataIni = 0;
    TDate DataFim = 0;
    int EmpresaID = 0;
    int GrupoEmpID = 0;
    int DepartamentoID = 0;
    qint8 Grau = kQualquerGrau;
    TSuporteTipo SuporteTipo = TSuporteTipo::SupTp_Suporte;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // The descriptions of the tags of S.TAG, comma-separated and cut at 200 characters: the
    // expression of TAG_LIST, for a column or a condition of another name.
    static QString NomesDasTags();

    // The joins every ticket list shares: customer, its company group, the typing user, the
    // department, and the technician (inner: a ticket without one is in no list).
    static QString Juncoes();
    // The names of the joined records and the problem excerpt (LKP_ columns).
    static QString ColunasDosJuntados();
    // PENALIDADE, BONIFICACAO, FAIXA_ESPERA and FAIXA_TOTAL over the joins.
    static QString ColunasDaPontuacao();

protected:
    // FAIXA_TOTAL of the Data model, as an expression over the joins.
    static QString Pontuacao();
    // TAG_LIST: the descriptions of the tags of S.TAG, cut at 200 characters.
    static QString ColunaTagList();
    // The technician of the logged-in user (SYS_USUARIO.FK_FUNCIONARIO), 0 without one.
    int Tecnico();

private:
    void FiltrarListaDoTecnico(QString &pFiltro);
    void FiltrarPropriedades(QString &pFiltro);
    void FiltrarClienteETipo(QString &pFiltro) const;
};

// The logged-in technician's tickets: every open one and the closed ones of the period,
// those he holds and those he worked on before (his id in CACHE_TECNICOS).
class TCns_NovoSuporteUsuario : public TCns_NovoSuporte {
    Q_OBJECT

public:
    using TCns_NovoSuporte::TCns_NovoSuporte;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
};
