#pragma once
// The ticket history browser ("Histórico de Atendimentos"): every ticket of one customer, of
// every kind, newest finished or started first, a search by consultation protocol (F5) and a
// free-text search over protocol, subject, tag names and solutions (Enter), and the
// read-only "Dados" page of a ticket. It opens only through TCns_HistoricoNovoSuporteShowModal:
// Execute asks for the customer first; ExecuteByID shows one ticket without the tabs.

#include "widgets/TPNForm.h"

class TCns_NovoSuporteHistorico;
class TDadosSuporte;
class TPNButton;
class TPNEdit;
class TPNGrid;
class TPNPageControl;
class TPNTabSheet;

class TFCns_HistoricoNovoSuporte : public TPNForm {
    Q_OBJECT

public:
    // The history of customer pEmpresa, or ticket pSuporte alone when it is not 0.
    TFCns_HistoricoNovoSuporte(int pEmpresa, int pSuporte, QWidget *pParent = nullptr);
    ~TFCns_HistoricoNovoSuporte() override;

    TPNPageControl *PgCtrl_Consulta = nullptr;
    TPNTabSheet *TabSht_Pesquisa = nullptr;
    TPNTabSheet *TabSht_Dados = nullptr;
    TPNEdit *Ed_Search = nullptr;
    TPNButton *Btn_Localizar = nullptr;
    TPNGrid *DBGrd_Historico = nullptr;
    TDadosSuporte *Dados = nullptr;

    // Free text when pDinamico, else the protocol asked for in a box.
    void PesquisarHistorico(bool pDinamico);

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void PgCtrl_ConsultaChange();
    void AbrirHistorico(const QString &pProtocolo, const QString &pDinamico);
    bool TemLinha() const;

    TCns_NovoSuporteHistorico *FConsultaHistorico = nullptr;
    int FEmpresa;
    int FSuporte;
};

class TCns_HistoricoNovoSuporteShowModal {
public:
    TCns_HistoricoNovoSuporteShowModal() = delete;

    // The customer lookup, then that customer's history; nothing when it is cancelled.
    static void Execute();
    // Ticket pSuporteID alone; nothing below 1.
    static void ExecuteByID(int pSuporteID);
};
