#pragma once
// A support ticket (NEW_SUPORTE) with its attendance intervals and attachments as details
// (TCad_NovoSuporteAtendimento, TCad_NovoSuporteAnexo, owned by the ticket object). Every
// desk, attendance, history and follow-up screen creates, loads and saves tickets through it.
//
// Saving a ticket reaches other tables: a finished ticket finishes the support task it came
// from and its on-site visits, and a finished or unsolved one answers the open customer
// follow-up contact. Those writes are made by SendToDB in the ticket's own write, so a failed
// save leaves them all as they were; the alert to the user who receives the ticket goes out
// only once the ticket's transaction is committed (a caller's transaction around the save
// included), and an alert that cannot be written is told apart from the save, which stands.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"
#include "data/TBaseSistema.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QStringList>

#include <optional>

class TAbsDataBase;
class TAbsTransaction;
class TDataSet;
class TField;

enum class TTarefaSuporte : quint8 { TaSp_Aguardando, TaSp_Executando, TaSp_Finalizado };

class TCad_NovoSuporte : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The next protocol of the tickets' series, ten digits.
    QString GerarProtocolo();
    // Sets one field of the current ticket: a ticket in browse state is edited, set and
    // posted; one already in edit or insert is only set; without a current row nothing.
    void AlteraCampo(const QString &pCampo, const Variant &pValue);

    bool GerarProtocoloAutomaticamente() const { return FGerarProtocoloAutomaticamente; }
    void SetGerarProtocoloAutomaticamente(bool pValue) { FGerarProtocoloAutomaticamente = pValue; }
    int TempoUsuario() const { return FTempoUsuario; }
    bool TempoEsgotadoAviso() const { return FTempoEsgotadoAviso; }
    void SetTempoEsgotadoAviso(bool pValue) { FTempoEsgotadoAviso = pValue; }

    // The logged-in user may start a ticket: he is a technician of a department, of grade 0
    // or 1 or with the right "INICIAR NOVO SUPORTE"; raises TExceptionErroInterno otherwise.
    void CadSuporteBloqueado();
    // Loads the time limit of the technician's grade into TempoUsuario.
    void InformacoesTecnico();
    // The technician is in his department's last grade, or is its administrator.
    bool PermiteRepassarParaADM();
    // Moves GRAU past the technician's grade; the administrator chooses it.
    void ProximoGrau();
    // Lets the user choose the grade in the support department of pSuporteID (a company
    // department).
    void SelecionarGrau(int pSuporteID);
    // The waiting-list order of the technician's department; queue order when unknown.
    TDepartamentoListaEspera TipoListaEspera();
    // TEMPO_TOTAL, RESOLUCAO and QTD_ATENDIMENTO from the intervals and the ticket's dates;
    // an interval left open ends where the next one began.
    void PreencherTempo();
    // Tells the customer by e-mail, in the background, that a contact attempt failed; the
    // third attempt closes the ticket.
    void SendEmailTentativa();

    // A claim of a ticket by a technician: won, or lost to the technician who holds it.
    struct TReivindicacao {
        bool Ganha = false;
        QString Tecnico; // who holds the ticket when the claim was lost; empty when nobody
        // Lost to another workstation's move not committed yet: who takes it is not known.
        bool EmAndamento = false;
    };
    // Moves ticket pID from state pDe to "Em Atendimento" held by technician pTecnico, in a
    // transaction of its own on pBase. Only the statement that changed the row wins: a ticket
    // no longer in pDe is lost, and so is one another workstation is moving at this moment once
    // that move has committed (or still holds the row after a short wait).
    static TReivindicacao Reivindicar(TAbsDataBase &pBase, int pID, int pTecnico,
        TNovoSuporteStatus pDe = TNovoSuporteStatus::NvSupSt_EmEspera);
    // Reivindicar for the loaded ticket on its own connection; a lost claim raises
    // TExceptionValidacao with MensagemReivindicacaoPerdida. The ticket is not reloaded.
    void ReivindicarCarregado(TNovoSuporteStatus pDe, int pTecnico);
    // Locks ticket pID in pTransacao until it ends, while its stored state is still pStatus
    // (waiting a moment for another workstation's move of it); a ticket another workstation
    // moved meanwhile raises TExceptionValidacao with MensagemReivindicacaoPerdida. A change
    // decided on the state the ticket was loaded in runs it before its write.
    static void TravarNoStatus(
        TAbsTransaction &pTransacao, int pID, const QString &pProtocolo, TNovoSuporteStatus pStatus);
    // What the technician who lost ticket pProtocolo to pTecnico is told.
    static QString MensagemReivindicacaoPerdida(const QString &pProtocolo, const QString &pTecnico);
    // The same for a lost claim: the holder is named only once his move is committed.
    static QString MensagemReivindicacaoPerdida(const QString &pProtocolo, const TReivindicacao &pPerdida);
    // The customer follow-up contact (ACOMPANHAMENTO_ITEM) the current ticket is opened for:
    // the next write links it to the ticket (its FK_SUPORTE) in the ticket's own transaction,
    // so that ticket and link are stored together or not at all. A contact already linked to
    // another ticket refuses that write with MensagemContatoJaIniciado, and so does every
    // repeated write until another ticket is loaded or started.
    void LigarContatoAcompanhamento(int pAcompanhamentoItemID)
    {
        FContatoAcompanhamento = pAcompanhamentoItemID;
    }
    // What the technician whose contact another workstation started first is told.
    static QString MensagemContatoJaIniciado();

    // A ticket loaded afresh owes no rules of an earlier row.
    void LoadFromDB(const QList<Variant> &pKeyValue) override;
    void SendToDB() override;

    // "hh:nn:ss", or "dd hh:nn:ss" from one day on.
    static QString TextoDuracao(qint64 pSegundos);
    // The body of the failed-contact e-mail for attempt pTentativa, lines split by CR alone.
    static QString CorpoEmailTentativa(int pTentativa, const QString &pProtocolo, const QString &pCnpjCpf,
        TDateTime pMomento, const QString &pFone1, const QString &pFone2);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void SetupFieldEvents(TField *Sender);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void CampoGetTexto(TField *Sender, QString &pText, bool pDisplayText);
    virtual void CampoSetTexto(TField *Sender, const QString &pText);

    // Not loading, sending or handled by the framework.
    bool EmEstadoNormal() const;

private:
    struct TAlertaPendente {
        int Usuario = 0;
        int Tipo = 0; // alert type
        int TipoSuporte = 0;
    };

    void PreencherTempoConcat();
    void VerificarClienteAtivo();
    // The writes of the save rules, on the ticket's transaction inside its write.
    void AplicarRegras();
    void LigarContato(int pContato);
    void FinalizarTarefaEVisitas(const Variant &pSuporte);
    void ResponderAcompanhamento(const Variant &pSuporte);
    std::optional<TAlertaPendente> AlertaDevido();
    static void EnviarAlerta(TAbsTransaction &pTransacao, const TAlertaPendente &pAlerta);
    // The grade of the ticket chosen up to pGrauMaximo; pCancelado when the user cancels.
    void EscolherGrau(int pGrauMaximo, const QString &pCancelado);
    // Walks the interval details newest first, closing an open interval where the next began;
    // the seconds of all, and of those of the ticket's technician when he is the user.
    void SomarIntervalos(qint64 &pTotal, qint64 &pMeu);

    // Who holds ticket pID now, as committed; empty when nobody.
    static QString TecnicoQueDetem(TAbsDataBase &pBase, int pID);

    bool FGerarProtocoloAutomaticamente = true;
    int FTempoUsuario = 0;
    bool FTempoEsgotadoAviso = false;
    bool FRegrasPendentes = false;
    Variant FUsuarioGravado;
    int FContatoAcompanhamento = 0;
};

class TCad_NovoSuporteExterno : public TCad_NovoSuporte {
    Q_OBJECT

public:
    using TCad_NovoSuporte::TCad_NovoSuporte;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
};

class TCad_NovoSuporteInterno : public TCad_NovoSuporte {
    Q_OBJECT

public:
    using TCad_NovoSuporte::TCad_NovoSuporte;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
};

// The internal support tasks.
class TCad_NovoTarefaInterna : public TCad_NovoSuporte {
    Q_OBJECT

public:
    using TCad_NovoSuporte::TCad_NovoSuporte;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
};

// Manual external tickets start in grade 1.
class TCad_NovoSuporteExternoManual : public TCad_NovoSuporte {
    Q_OBJECT

public:
    using TCad_NovoSuporte::TCad_NovoSuporte;

protected:
    void DataSetNewRecord(TDataSet *pDataSet) override;
};
