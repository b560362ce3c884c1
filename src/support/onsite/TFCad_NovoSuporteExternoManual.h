#pragma once
// "Suporte Externo Manual": the service orders a technician records for support given at a
// customer's premises ("Suporte" > "Suporte Externo" > "Ordem de Servico"). The list tab
// shows the orders by period, protocol, customer and technician, refreshed every 5 minutes
// while it is shown; the data tab shows one order at a time.
//
// "Novo [F2]" stores an order at once (no customer yet, its service row and an open interval)
// and leaves it in edit; "Editar [F3]" reopens an order of the user's own in a new interval.
// While an order is in edit the list tab is locked and the screen cannot be closed: the order
// ends by "Finalizar [F10]", finished or paused, which checks what must be filled, gives the
// order to the interval's technician, saves and empties the screen. An order made by "Novo"
// by mistake is taken back whole by "Cancelar", after a confirmation.

#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

#include <memory>

class QMenu;
class QTimer;
class TBaseSistema;
class TCad_NovoSuporte;
class TCad_NovoSuporteAnexo;
class TCad_NovoSuporteAtendimento;
class TCad_NovoSuporteExternoManualInfo;
class TCns_NovoSuporteUsuarioExternoManual;
class TContextoClienteSuporte;
class TMultiSelect;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TFCad_NovoSuporteExternoManual : public TPNForm {
    Q_OBJECT

public:
    explicit TFCad_NovoSuporteExternoManual(QWidget *pParent = nullptr);
    ~TFCad_NovoSuporteExternoManual() override;

    virtual void HabilitaForm(bool pEnabled);
    void HabilitaItem(bool pEnabled);
    // True while an attachment row is being edited.
    void HabilitaAnexos(bool pEnabled);
    // Resume a ticket waiting ("Atendimento Pausado") or queued ("Em Espera") in a new interval.
    void IniciarSuporteAguardando(int pSuporteID);
    void IniciarSuporteEmEspera(int pSuporteID);
    // The list's search (the 5-minute refresh runs it while the list tab is shown).
    void PesquisasContinuas();

    TCad_NovoSuporte *Cadastro() const { return FCadastro; }
    TCad_NovoSuporteAtendimento *CadastroAtendimento() const { return FCadastroAtendimento; }
    TCad_NovoSuporteAnexo *CadastroAnexo() const { return FCadastroAnexo; }
    TCad_NovoSuporteExternoManualInfo *CadastroExternoManual() const { return FCadastroExternoManual; }
    TCns_NovoSuporteUsuarioExternoManual *ConsultaAtendimentoUsuario() const
    {
        return FConsultaAtendimentoUsuario;
    }
    QTimer *Timer() const { return FTimer; }
    // The ticket and its interval are in edit.
    bool EmEdicao() const;

    // Top bar.
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *MnBtn_Opcoes = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Catalogo = nullptr;
    QMenu *PopMen_Opcoes = nullptr;
    TPNPageControl *PgCtrl_Suporte = nullptr;
    TPNTabSheet *TbSht_Atendimentos = nullptr;
    TPNTabSheet *TbSht_Dados = nullptr;
    // List tab.
    TPNMaskEdit *MskEd_DtIni = nullptr;
    TPNMaskEdit *MskEd_DtFim = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Suporte = nullptr;
    TPNLabel *Lbl_Suporte = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *DBGrd_Aberto = nullptr;
    // Data tab.
    TPNButtonEdit *DBEd_Empresa = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNLabel *DBLbl_GrupoEmpresa = nullptr;
    TPNLabel *DBLbl_Protocolo = nullptr;
    TPNLabel *DBLbl_Departamento = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_RepFranquia = nullptr;
    TPNLabel *DBLbl_Replicacao = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBED_Assunto = nullptr;
    TPNMemo *DBMmo_Problema = nullptr;
    TMultiSelect *Mult_Tags = nullptr;
    TPNEdit *DBEd_AcessoRemoto = nullptr;
    TPNComboBox *DBCmbBox_ServicoExecutado = nullptr;
    TPNMaskEdit *DBEd_DataHoraInicio = nullptr;
    TPNMaskEdit *DBEd_DataHoraFim = nullptr;
    TPNComboBox *DBCmbBox_Contatado = nullptr;
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TbSht_Atendimento = nullptr;
    TPNTabSheet *TbSht_Historico = nullptr;
    TPNTabSheet *TbSht_Sistemas = nullptr;
    TPNTabSheet *TbSht_Tarefas = nullptr;
    TPNTabSheet *TbSht_Equipamentos = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNButtonEdit *DBBtnEd_SuporteAtndMnt = nullptr;
    TPNLabel *DBLbl_SuporteAtndmnt = nullptr;
    TPNLabel *DBLbl_DtInicioAtndmnt = nullptr;
    TPNMemo *DBMm_AnaliseAtndmnt = nullptr;
    TPNGrid *DBCtrl_Historico = nullptr;
    TPNGrid *DBGrd_Historico = nullptr;
    TPNGrid *DBGrd_Sistemas = nullptr;
    TPNGrid *DBGrd_Tarefas = nullptr;
    TPNGrid *DBGrd_Equipamentos = nullptr;
    TPNButtonEdit *BtnEd_AnexoArquivo = nullptr;
    TPNButton *Btn_AnexoNovo = nullptr;
    TPNButton *Btn_AnexoEditar = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_AnexoGravar = nullptr;
    TPNButton *Btn_AnexoCancelar = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    // Footer.
    TPNLabel *DBLbl_DataInicial = nullptr;
    TPNLabel *DBLbl_DataFinal = nullptr;
    TPNLabel *DBLbl_TempoTotal = nullptr;
    TPNLabel *DBLbl_Resolucao = nullptr;
    TPNLabel *DBLbl_QtdAtendimento = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem PaginaAtendimentos();
    TPN_Layout::TItem PaginaDados();
    TPN_Layout::TItem PaginasInformacoes();
    void Ligar();
    void LigarCampos();
    void LigarPesquisas();
    void LigarAnexos();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_FinalizarClick();
    void Btn_CancelarClick();
    void Btn_AtualizarClick();
    void Btn_LimparPesquisaClick();
    void PgCtrl_SuporteChange();
    void DBGrd_AbertoDblClick();
    void MaisOpcoesClick(int pOpcao);

    // Shows a page without the change handler's loading.
    void MostrarPagina(TPNTabSheet *pPagina);
    void MostrarDados();
    void LoadAtendimento(int pID);
    // The checks and the status write of a reopening; then the opening sequence.
    void Reabrir(int pStatusEsperado);
    void ConferirReabertura();
    void AbrirIntervalo();
    void ValidarFinalizacao();
    void FecharEGravar(quint8 pOpcao);
    void Salvar();
    void Esvaziar();
    void AtualizaCaption();
    void CorTipoAtendimento();
    int ListaAtual() const;
    int StatusAtual() const;
    int Cliente() const;

    // Attachment editor.
    void Btn_AnexoNovoClick();
    void Btn_AnexoEditarClick();
    void Btn_AnexoExcluirClick();
    void Btn_AnexoGravarClick();
    void Btn_AnexoCancelarClick();
    void BtnEd_AnexoArquivoButtonClick();
    bool TemAnexo() const;
    void ExigirDonoDoAnexo(const QString &pMensagem) const;

    TCad_NovoSuporte *FCadastro = nullptr;
    TCad_NovoSuporteAtendimento *FCadastroAtendimento = nullptr;
    TCad_NovoSuporteAnexo *FCadastroAnexo = nullptr;
    TCad_NovoSuporteExternoManualInfo *FCadastroExternoManual = nullptr;
    std::unique_ptr<TContextoClienteSuporte> FContexto;
    TCns_NovoSuporteUsuarioExternoManual *FConsultaAtendimentoUsuario = nullptr;
    QTimer *FTimer = nullptr;
    bool FTrocandoPagina = false;
    // The order in edit was made by "Novo" and never finished: "Cancelar" may take it back.
    bool FOrdemNova = false;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TFCad_NovoSuporteExternoManual> fCad_NovoSuporteExternoManual;
