#pragma once
// "Meus Chamados Técnicos" ("Chamado Técnico" > "Meus Chamados"): a member of staff works on the
// bug calls that concern him: finds them, opens a new one, edits or deletes his own open calls,
// holds the conversation (messages, files, forwarding to another department, adding users),
// finishes a call with a conclusion and sees the development task linked to it.
//
// "Meus Chamados Técnicos Sugestão" is the same screen for suggestion calls; what sets the two
// apart is the TPerfil the screen is built with.
//
// An action that fails after the call was put in edit (sending, forwarding, adding a user,
// attaching, finishing) cancels what it left pending and returns the screen to browsing, so the
// screen is never stuck in an edit it cannot close.

#include "config/TSysCfgNorvia.h"
#include "core/TTipoComumEnums.h"
#include "services/IAlertTelas.h"
#include "support/calls/TTelaChamadoTecnico.h"

#include <QPointer>

class QMenu;
class QAction;

class TfCad_MeuChamadoTecnico : public TTelaChamadoTecnico, public ICarregaChamado {
    Q_OBJECT

public:
    explicit TfCad_MeuChamadoTecnico(QWidget *pParent = nullptr);
    ~TfCad_MeuChamadoTecnico() override;

    // The list holding only call pCodigo; the call on "Interação" unless another call is in
    // edit, which is then kept as it is with a notice.
    void LoadChamado(int pCodigo) override;

    // The lines a new bug call's request starts with.
    static const QStringList &ModeloSolicitacao();
    static const QString kAvisoEmEdicao;

    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Excluir = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNPanel *Pnl_Interacao = nullptr;
    TPNMemo *Mm_Interacao = nullptr;
    TPNButton *Btn_Enviar = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_Atualizar = nullptr;
    TPNButton *Btn_MaisOpcoes = nullptr;
    QAction *AdicionarDepartamento1 = nullptr;
    QAction *AdicionarUsurio1 = nullptr;

    // A long word of a message cut into pieces of 119 characters joined by carriage returns.
    static QString QuebrarPalavras(const QString &pTexto);

protected:
    // What the suggestion screen does differently.
    struct TPerfil {
        TChamadoTecnicoTipo Tipo = TChamadoTecnicoTipo::TChTcnTp_Bug;
        TCargoTipo Departamento = TCargoTipo::CarTp_Suporte3;
        QString Caption;
        QString Nome;
        bool PaginaTarefa = true;
        bool FiltroUsuarioAdicionado = true;
        bool PreencheModelo = true;
        QString TituloInstrucoes;
        QString TextoInstrucoes;
        bool ConclusoesSugestao = false;
        bool LimpaMensagemAoCancelarConclusao = true;
        bool RepasseDiretoAoTeste = true;
        bool CarregaVazioSemLinha = true;
        bool AnexarCarregaEEdita = false;
        bool ColarComCtrlV = true;
    };
    static TPerfil PerfilBug();

    TfCad_MeuChamadoTecnico(QWidget *pParent, const TPerfil &pPerfil);

    // The list holding only call pId and, unless another call is in edit (kept as it is, with
    // the notice), that call loaded on pPagina.
    void MostrarChamado(int pId, QWidget *pPagina);

    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem Botoes();
    TPN_Layout::TItem RodapeInteracao();
    void LigarAcoes();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void PgCtrl_CadastroChange() override;
    void HabilitaControles(int pModo);
    void HabilitaInteracao(bool pHabilitar);

    void Btn_PesquisarClick() override;
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_FinalizarClick();
    void Btn_TemplateClick();
    void Btn_EnviarClick();
    void Btn_AnexarClick();
    void Btn_AtualizarClick();
    void AdicionarDepartamento1Click();
    void AdicionarUsurio1Click();
    void Mm_InteracaoChange();

    bool SolicitacaoVazia() const;
    void PreencheModeloSolicitacao();
    void AdicionaResponsavel(int pUsuario, bool pInteracao);

    // STATUS of call pId as the database holds it now.
    static int StatusGravado(int pId);
    void ExigirAlteravel(const QString &pFinalizado, const QString &pOutroUsuario);
    // The current user answers for the call from his first message or file on.
    void IncluirComoResponsavel();
    // Runs pPasso on the call put in edit; on failure drops what it left pending, reloads call
    // pId and goes back to browsing before the error goes on.
    void Alterar(int pId, const std::function<void()> &pPasso);
    void AnexarArquivos(const QStringList &pArquivos);
    void DescartarPendentes(int pId);
    QStringList EscolherAnexos();

    TPerfil FPerfil;
    quint8 FTeclaAtalho = 0;
    QMenu *FMenuOpcoes = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_MeuChamadoTecnico> fCad_MeuChamadoTecnico;

// "Meus Chamados Técnicos Sugestão" ("Chamado Técnico" > "Meus Chamados - Sugestão"): the same
// work on suggestion calls addressed to the requirements department.
class TfCad_MeuChamadoTecnicoSugestao : public TfCad_MeuChamadoTecnico, public IObtemTarefa {
    Q_OBJECT

public:
    explicit TfCad_MeuChamadoTecnicoSugestao(QWidget *pParent = nullptr);

    // The list holding only call pID and that call on "Principal"; as LoadChamado, a call in
    // edit is kept with the notice.
    void GetTarefa(int pID) override;

private:
    static TPerfil PerfilSugestao();
};

extern QPointer<TfCad_MeuChamadoTecnicoSugestao> fCad_MeuChamadoTecnicoSugestao;
