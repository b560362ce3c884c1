#pragma once
// The attendance window of one ticket: the ticket and its customer's context (systems,
// equipment, tasks, earlier tickets, attachments), the attendance interval being worked,
// the clock against the technician's time limit, and "Finalizar [F10]" with its options.
// Reached only through T_NovoSuporteMultiplo.
//
// A window is read-only until a start succeeds (a new ticket, a taken, edited, resumed or
// follow-up ticket); each start opens an attendance interval, saved at once with the ticket,
// and leaves ticket and interval in edit. While they are in edit the window cannot be
// closed: an attendance ends only by finishing it, which saves and closes the window.
//
// The external, internal and task windows are subclasses with their own ticket record, kind,
// caption prefix and permission module, and their short list of finishing options.

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "widgets/TPNForm.h"
#include "support/tickets/TNovoSuporteTextos.h"

#include <functional>
#include <memory>

class QMenu;
class QTimer;
class TBaseSistema;
class TCad_NovoSuporte;
class TCad_NovoSuporteAnexo;
class TCad_NovoSuporteAtendimento;
class TContextoClienteSuporte;
class TMultiSelect;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfCad_NovoSuporteMultiplo : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_NovoSuporteMultiplo(QWidget *pParent = nullptr);
    ~TfCad_NovoSuporteMultiplo() override;

    // The starts (each opens an attendance interval).
    void NovoAtendimento(int pEmpresa);
    // pMitigado: the caller has already claimed the waiting ticket ("Em Atendimento").
    void Atender(int pID, bool pMitigado);
    void EditarAtendimento(int pID);
    void IniciarSuporteAguardando(int pSuporteID);
    void IniciarSuporteEmEspera(int pSuporteID);
    void IniciarAcompanhamento(int pCliente, int pAcompanhamentoItemID, const Variant &pTags);
    // Shows ticket pID (0: nothing) without changing the window's state.
    void LoadAtendimento(int pID);

    virtual void HabilitaForm(bool pEnabled);
    void HabilitaItem(bool pEnabled);
    // Enables the attachment buttons when false, disables them when true.
    void HabilitaAnexos(bool pEnabled);

    // The whole finishing sequence of "Finalizar [F10]".
    virtual void Btn_FinalizarClick();

    TCad_NovoSuporte *Cadastro() const { return FCadastro; }
    TCad_NovoSuporteAtendimento *CadastroAtendimento() const { return FCadastroAtendimento; }
    TCad_NovoSuporteAnexo *CadastroAnexo() const { return FCadastroAnexo; }
    TSuporteTipo SuporteTipo() const { return FSuporteTipo; }
    const QString &ProtocoloManual() const { return FProtocoloManual; }
    void SetProtocoloManual(const QString &pProtocolo) { FProtocoloManual = pProtocolo; }
    // The ticket is being attended (ticket and interval in edit).
    bool EmAtendimento() const;
    // A record in edit or insert.
    static bool EmEdicao(const TBaseSistema &pRegistro);

    // Header.
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNLabel *DBLbl_GrupoEmpresa = nullptr;
    TPNLabel *DBLbl_GrpComEcommerce = nullptr;
    TPNLabel *DBLbl_CNPJ = nullptr;
    TPNLabel *DBLbl_Protocolo = nullptr;
    TPNLabel *DBLbl_Departamento = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_Replicacao = nullptr;
    TPNLabel *DBLbl_Grau = nullptr;
    TPNLabel *DBLbl_TipoSistema = nullptr;
    TPNLabel *Lbl_Contatado = nullptr;
    TPNComboBox *DBCmbBox_Contatado = nullptr;
    TPNLabel *Lbl_AcessoRemoto = nullptr;
    TPNEdit *DBEd_AcessoRemoto = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_Email = nullptr;
    TPNLabel *Lbl_ProtocoloWpp = nullptr;
    TPNEdit *DBEd_ProtocoloWpp = nullptr;
    TPNEdit *DBED_Assunto = nullptr;
    TPNMemo *DBMmo_Problema = nullptr;
    TMultiSelect *Mult_Tags = nullptr;
    // The service order's service and arrival and departure: hidden and unbound here, only
    // enabled and disabled with the header.
    TPNLabel *Lbl_Servico = nullptr;
    TPNComboBox *DBCmbBox_ServicoExecutado = nullptr;
    TPNLabel *Lbl_DataHoraInicio = nullptr;
    TPNMaskEdit *DBEd_DataHoraInicio = nullptr;
    TPNLabel *Lbl_DataHoraFim = nullptr;
    TPNMaskEdit *DBEd_DataHoraFim = nullptr;
    // Buttons.
    TPNButton *Btn_Catalogo = nullptr;
    TPNButton *MnBtn_Opcoes = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *SpnBtn_FinalizarHelp = nullptr;
    QMenu *PopMen_Opcoes = nullptr;
    // Pages.
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TbSht_Atendimento = nullptr;
    TPNTabSheet *TbSht_Historico = nullptr;
    TPNTabSheet *TbSht_Sistemas = nullptr;
    TPNTabSheet *TbSht_Tarefas = nullptr;
    TPNTabSheet *TbSht_Equipamentos = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNLabel *DBLbl_SuporteAtndmnt = nullptr;
    TPNLabel *DBLbl_DepartamentoAtndmnt = nullptr;
    TPNLabel *DBLbl_GrauAtndmnt = nullptr;
    TPNLabel *DBLbl_DtInicioAtndmnt = nullptr;
    TPNMemo *DBMm_AnaliseAtndmnt = nullptr;
    TPNGrid *DBCtrl_Historico = nullptr;
    TPNGrid *DBGrd_Historico = nullptr;
    TPNGrid *DBGrd_Sistemas = nullptr;
    TPNGrid *DBGrd_Tarefas = nullptr;
    TPNGrid *DBGrd_Equipamentos = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_ColarAnexo = nullptr;
    // Footer.
    TPNLabel *DBLbl_DataInicial = nullptr;
    TPNLabel *DBLbl_DataFinal = nullptr;
    TPNLabel *DBLbl_TempoTotal = nullptr;
    TPNLabel *DBLbl_Resolucao = nullptr;
    TPNLabel *DBLbl_QtdAtendimento = nullptr;
    TPNLabel *Lbl_TempoSup = nullptr;

protected:
    // The subclasses' record and kind.
    using TCriarCadastro = std::function<TCad_NovoSuporte *(QObject *pDono)>;
    TfCad_NovoSuporteMultiplo(QWidget *pParent, const TCriarCadastro &pCriar, TSuporteTipo pTipo);

    // The short flow of the subclasses; the eight options of the basic window otherwise.
    virtual bool FluxoCurto() const { return false; }
    // The external window fills "Interno" where no contact channel was chosen.
    virtual bool Externo() const { return false; }

    TCad_NovoSuporte *FCadastro = nullptr;
    TCad_NovoSuporteAtendimento *FCadastroAtendimento = nullptr;
    TCad_NovoSuporteAnexo *FCadastroAnexo = nullptr;
    TSuporteTipo FSuporteTipo = TSuporteTipo::SupTp_Suporte;

private:
    // What a finishing may change before it saves, restored when it fails or is cancelled.
    struct TCamposFinalizacao {
        QList<std::pair<QString, Variant>> Ticket;
        Variant FimIntervalo;
    };

    void Montar();
    void Ligar();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_EditarClick();
    void TimerTempoSup();
    void PgCtrl_InformacoesChange();
    void MaisOpcoesClick(int pOpcao);
    void AtualizaCaptionAnexo();
    void CorTipoAtendimento();
    void MostrarAtendimento();
    // The opening sequence every start ends with.
    void AbrirIntervalo();
    // A new ticket for pEmpresa saved with its first interval.
    void IncluirComIntervalo(int pEmpresa, const std::function<void()> &pAntesDeGravar);
    void PreencherContato();
    void MostrarObservacoes();
    void FocarContato();
    int Tecnico() const;
    int StatusAtual() const;

    // Finishing (TfCad_NovoSuporteMultiplo_Finalizar.cpp).
    void ValidarFinalizacao();
    bool FinalizarOitoOpcoes(TDateTime pAgora);
    bool FinalizarFluxoCurto(TDateTime pAgora);
    void FecharIntervalo(TDateTime pAgora);
    void Salvar();
    void ConferirPontuacao();
    void RepassarTecnico();
    void RepassarDepartamento();
    bool TentativaSemContato(bool pListaEspera, TDateTime pAgora);
    void IniciarPesquisa();
    TCamposFinalizacao GuardarCampos() const;
    void RestaurarCampos(const TCamposFinalizacao &pCampos);
    void SpnBtn_FinalizarHelpClick();

    std::unique_ptr<TContextoClienteSuporte> FContexto;
    QString FProtocoloManual;
    int FSuporteID = 0;
    QTimer *FTimerContador = nullptr;
};

class TFCad_NovoSuporteExternoMultiplo : public TfCad_NovoSuporteMultiplo {
    Q_OBJECT
public:
    explicit TFCad_NovoSuporteExternoMultiplo(QWidget *pParent = nullptr);

protected:
    bool FluxoCurto() const override { return true; }
    bool Externo() const override { return true; }
};

class TFCad_NovoSuporteInternoMultiplo : public TfCad_NovoSuporteMultiplo {
    Q_OBJECT
public:
    explicit TFCad_NovoSuporteInternoMultiplo(QWidget *pParent = nullptr);

protected:
    bool FluxoCurto() const override { return true; }
};

class TFCad_NovoTarefaInternaMultiplo : public TfCad_NovoSuporteMultiplo {
    Q_OBJECT
public:
    explicit TFCad_NovoTarefaInternaMultiplo(QWidget *pParent = nullptr);

protected:
    bool FluxoCurto() const override { return true; }
};
