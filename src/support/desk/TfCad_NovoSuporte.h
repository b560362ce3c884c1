#pragma once
// The support desk, the technician's home screen for tickets of one kind ("Suporte" >
// "Suporte" > "Atendimentos"): his tickets of a period with their totals, "Atender [F6]"
// lit while tickets wait in his department and grade (the probe runs every minute), the
// next waiting ticket taken for him, new tickets for a customer, his own ticket reopened,
// and the ways into the customer's and the team's other screens. Every ticket is attended
// in its own window (T_NovoSuporteMultiplo).
//
// Taking the next ticket claims it first: its state goes from "Em Espera" to "Em
// Atendimento", held by the user, in a short transaction of its own, and only a claimed ticket
// gets a window. A ticket another technician took first gets no window: the user is told who
// took it and offered the next one.
//
// The external, internal and task desks are the same screen with their own kind, caption,
// attendance window and legend, and without "Atender [F6]".

#include "widgets/TPNForm.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <QPointer>

class QMenu;
class QTimer;
class TCns_NovoSuporteListaEspera;
class TCns_NovoSuporteUnico;
class TCns_NovoSuporteUsuario;
class TPNButton;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNPanel;
class TPNShape;

class TfCad_NovoSuporte : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_NovoSuporte(QWidget *pParent = nullptr);
    ~TfCad_NovoSuporte() override;

    // Reloads the user's list and the totals (Sender is not used).
    void PesquisasContinuas(QObject *Sender);
    // The first open desk of any kind; nullptr when none.
    static TfCad_NovoSuporte *PrimeiraAberta();

    TSuporteTipo SuporteTipo() const { return FSuporteTipo; }
    TCns_NovoSuporteUnico *ConsultaListaEspera() const { return FConsultaListaEspera; }
    TCns_NovoSuporteUsuario *Consulta() const { return FConsulta; }

    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Atender = nullptr;
    TPNButton *MnBtn_Opcoes = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Catalogo = nullptr;
    TPNMaskEdit *MskEd_DataIni = nullptr;
    TPNMaskEdit *MskEd_DataFim = nullptr;
    TPNLabel *Lbl_Departamento = nullptr;
    TPNLabel *Lbl_Grau = nullptr;
    TPNButton *Btn_AtualizarInfo = nullptr;
    TPNGrid *DBGrd_Suporte = nullptr;
    TPNPanel *Pn_Legenda = nullptr;
    TPNLabel *Lbl_TotSuporte = nullptr;
    TPNLabel *Lbl_TotMinutos = nullptr;
    TPNLabel *Lbl_MedMinutos = nullptr;
    QMenu *PopMen_Opcoes = nullptr;

protected:
    // What the variants change after the base creation.
    void Configurar(const QString &pCaption, TSuporteTipo pTipo, const QString &pJanela,
        const QStringList &pLegendasOcultas);

private:
    struct TLegenda {
        TPNShape *Cor = nullptr;
        TPNLabel *Texto = nullptr;
    };

    void Montar();
    void Ligar();
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void AtualizarInfo();
    void CalcularTotais();
    void VerificarEmEspera();
    void Btn_NovoClick();
    void Btn_AtenderClick();
    void Btn_EditarClick();
    void AbrirDaGrade();
    void MaisOpcoes(int pOpcao);
    // The next waiting ticket within its customer's opening hours that this user claims
    // (TCns_NovoSuporteUnico::ReivindicarProximo); 0 when he declines the next one after a
    // lost claim.
    int ProximoReivindicado(QString &pProtocolo);
    QColor CorDaLinha(int pLinha) const;
    int Campo(const char *pCampo) const;

    TSuporteTipo FSuporteTipo = TSuporteTipo::SupTp_Suporte;
    QString FSubFormTipo;
    TCns_NovoSuporteUsuario *FConsulta = nullptr;
    TCns_NovoSuporteUnico *FConsultaListaEspera = nullptr;
    TCns_NovoSuporteListaEspera *FEmEspera = nullptr;
    QTimer *FTimerListaEspera = nullptr;
    QList<std::pair<QString, TLegenda>> FLegendas;
    bool FMostrado = false;
};

class TFCad_NovoSuporteExterno : public TfCad_NovoSuporte {
    Q_OBJECT
public:
    explicit TFCad_NovoSuporteExterno(QWidget *pParent = nullptr);
};

class TFCad_NovoSuporteInterno : public TfCad_NovoSuporte {
    Q_OBJECT
public:
    explicit TFCad_NovoSuporteInterno(QWidget *pParent = nullptr);
};

class TFCad_NovoTarefaInterna : public TfCad_NovoSuporte {
    Q_OBJECT
public:
    explicit TFCad_NovoTarefaInterna(QWidget *pParent = nullptr);
};

// The open desks, cleared when they are freed.
extern QPointer<TfCad_NovoSuporte> fCad_NovoSuporte;
extern QPointer<TFCad_NovoSuporteExterno> fCad_NovoSuporteExterno;
extern QPointer<TFCad_NovoSuporteInterno> fCad_NovoSuporteInterno;
extern QPointer<TFCad_NovoTarefaInterna> fCad_NovoTarefaInterna;
