#pragma once
// The ticket search ("Consulta de Suportes"): a quick text search over tickets of one kind
// and over their attendances' solutions, and the read-only "Dados" page of the ticket chosen.
// The desk and the attendance windows open it modally for their own kind of ticket.
//
// TFCns_SuporteHistorico shows one ticket without the search (LoadHistorico) and can resume
// a paused ticket in a new attendance to write its analysis and finish it here
// (AbrirDadosSupPausado). Leaving by the close key instead ends that attendance at that
// moment, so that the idle time after it is not counted as work.

#include "widgets/TPNForm.h"
#include "support/tickets/TNovoSuporteTextos.h"

class TCns_SuporteConsulta;
class TDadosSuporte;
class TPNEdit;
class TPNGrid;
class TPNPageControl;
class TPNTabSheet;

class TFCns_SuporteConsulta : public TPNForm {
    Q_OBJECT

public:
    explicit TFCns_SuporteConsulta(QWidget *pParent = nullptr);
    ~TFCns_SuporteConsulta() override;

    // Shows the search modally over pDono for tickets of kind pTipo.
    static void Abrir(QWidget *pDono, TSuporteTipo pTipo);

    // The kind the search looks for.
    TSuporteTipo TipoSuporte = TSuporteTipo::SupTp_Suporte;

    TPNPageControl *PgCtrl_Consulta = nullptr;
    TPNTabSheet *TabSht_Pesquisa = nullptr;
    TPNTabSheet *TabSht_Dados = nullptr;
    TPNEdit *Edt_Consulta = nullptr;
    TPNGrid *DBCtrl_Consulta = nullptr;
    TDadosSuporte *Dados = nullptr;

    void Btn_PesquisarClick();

protected:
    virtual void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

private:
    void PgCtrl_ConsultaChange();

    TCns_SuporteConsulta *FConsultaPrincipal = nullptr;
};

class TFCns_SuporteHistorico : public TFCns_SuporteConsulta {
    Q_OBJECT

public:
    explicit TFCns_SuporteHistorico(QWidget *pParent = nullptr);

    void LoadHistorico(int FSuporteID);
    // "Este suporte ja foi finalizado!" unless the ticket is paused; nothing is stored then.
    void AbrirDadosSupPausado(int pSuporteID);
    bool FinalizandoPausado() const { return isFinalizandoPausado; }
    void Btn_FinalizarClick();

protected:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

private:
    void HabilitaFinalizacao();
    void ValidarFinalizacao();
    // The close key while finishing: the typed analysis is dropped and the attendance opened
    // here ends now.
    void AbandonarFinalizacao();

    bool isFinalizandoPausado = false;
};
