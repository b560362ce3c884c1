#pragma once
// What the technical-call screens ("Meus Chamados", "Meus Chamados - Sugestão" and the
// read-only "Consulta") have alike: the page control with the list of calls and its filters,
// the call's data with its attachments, the conversation drawn as panels and the linked
// development task; loading one call with everything it shows; the list's colours by state.
// Each screen adds its own buttons and rules.
//
// The "Tarefa" page belongs to the development area, which sits above support: it installs
// the page's content at start-up (TPaginaTarefaChamado::Instalar); until then the page shows
// the task's number and that the task screen is not available.

#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QColor>

#include <functional>

class QModelIndex;
class QStyleOptionViewItem;
class TCad_ChamadoTecnico;
class TCad_ChamadoTecnicoInteracao;
class TCad_ChamadoTecnicoResponsavel;
class TCns_ChamadoTecnico;
class TCns_ChamadoTecnicoInteracao;
class TDataSet;
class TFrm_Anexo;
class TGridDinamicoDataSet;
class TLyt_ChamadoTecnicoInteracao;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNPanel;
class TPNScrollBox;
class TPNTabSheet;

namespace TPaginaTarefaChamado {

// Shows task pTarefa (0: none) on the page it was built on.
using TCarregar = std::function<void(int pTarefa)>;
// Builds the page's content into pPagina's layout and answers its loader.
using TMontar = std::function<TCarregar(QWidget &pPagina)>;

void Instalar(TMontar pMontar);
TCarregar Montar(QWidget &pPagina);

} // namespace TPaginaTarefaChamado

// The request memo of a call: both scroll bars, lines never wrapped.
void MemoSolicitacao(TPNMemo &pMemo);

class TTelaChamadoTecnico : public TPNForm {
    Q_OBJECT

public:
    // The list's legend colours.
    static const QColor kCorAguardandoSolicitante;
    static const QColor kCorAguardandoDepartamento;
    static const QColor kCorFechado;

    TCad_ChamadoTecnico *Cadastro() const { return FCadastro; }
    TCns_ChamadoTecnico *Consulta() const { return FConsulta; }
    // The task number the "Tarefa" page shows last.
    int TarefaMostrada() const { return FTarefaMostrada; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNTabSheet *TbSht_Interacao = nullptr;
    TPNTabSheet *TbSht_Tarefa = nullptr;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Tarefa = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNButtonEdit *BtnEd_UsuarioAd = nullptr;
    TPNLabel *Lbl_UsuarioAd = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNEdit *Ed_Descricao = nullptr;
    TPNComboBox *CmbBox_Periodo = nullptr;
    TPNMaskEdit *MskEd_Inicial = nullptr;
    TPNMaskEdit *MskEd_Final = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_Conclusao = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *DBGrd_Consulta = nullptr;

    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_DeptoResponsavel = nullptr;
    TPNLabel *DBLbl_FkUsuario = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_ContatoEmail = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNMemo *DBMm_Solicitacao = nullptr;
    TPNLabel *DBLbl_Situacao = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_Origem = nullptr;
    TPNLabel *DBLbl_DataInicio = nullptr;
    TPNLabel *DBLbl_DataFim = nullptr;
    TPNLabel *DBLbl_Tarefa = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNLabel *DBLbl_TipoConclusao = nullptr;
    TPNButton *Btn_Template = nullptr;
    TFrm_Anexo *Frm_Anexo = nullptr;

    TPNScrollBox *ScrBox_Interacao = nullptr;

protected:
    // What sets the screens apart where they are built.
    struct TMontagem {
        bool FiltroUsuarioAdicionado = false;
        bool FiltroDepartamento = false;
        bool PaginaTarefa = false;
        // Contact, contact e-mail and kind on "Principal".
        bool DadosContato = false;
        // "Usuários Adicionados" as the list's last column.
        bool ColunaUsuariosAdicionados = false;
        int LarguraSituacao = 250;
    };

    TTelaChamadoTecnico(QWidget *pParent, const TMontagem &pMontagem);

    // Builds the screen: pBotoes above the page control, pRodapeInteracao under the
    // conversation. Called once by the screen's constructor.
    void Construir(const TPN_Layout::TItem &pBotoes, const TPN_Layout::TItem &pRodapeInteracao);

    bool ListaTemLinha() const;
    int IdDaLinha() const;
    const TDataSet &LinhaAtual() const;
    bool EmEdicao() const;
    bool ChamadoCarregado() const;
    int StatusDoChamado() const;

    // The call, its responsibles, messages, attachments and task; the conversation redrawn
    // when it is on screen. 0 empties everything.
    void CarregaChamado(int pId);
    // The call with its responsibles and messages only.
    void CarregarParaAlterar(int pId);
    void RolarConversaAoFim();
    void RedesenharConversa(int pId);

    // The filters on screen into the list; the caller opens it.
    void LerFiltros();
    void LimparFiltros();

    // The editable controls of the call and its attachments follow pEditavel.
    void HabilitaCamposChamado(bool pEditavel);

    virtual void PgCtrl_CadastroChange();
    virtual void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    // F4 and Ctrl+Enter: clear the filters. True when the key was used.
    bool TeclaLimpar(quint16 &Key, Qt::KeyboardModifiers Shift);
    // F5 on a code edit runs its lookup. True when the key was used.
    bool TeclaPesquisa(quint16 &Key);

    virtual void Btn_PesquisarClick() = 0;
    void Btn_LimparPesquisaClick();

    TCns_ChamadoTecnico *FConsulta = nullptr;
    TCns_ChamadoTecnicoInteracao *FConsultaInt = nullptr;
    TCad_ChamadoTecnico *FCadastro = nullptr;
    TCad_ChamadoTecnicoInteracao *FInteracao = nullptr;
    TCad_ChamadoTecnicoResponsavel *FResponsavel = nullptr;
    TLyt_ChamadoTecnicoInteracao *FLayoutInteracao = nullptr;
    TGridDinamicoDataSet *FGridInteracao = nullptr;

private:
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PaginaPrincipal();
    void LigarLista();
    void LigarPrincipal();
    void LigarConversa();
    void LigarAcoes();
    void ShowPesquisa(TPNButtonEdit *pEdit);
    void ExitShowPesquisa(TPNButtonEdit *pEdit);
    void DBGrd_ConsultaDrawColumnCell(QStyleOptionViewItem &Option, const QModelIndex &Index);
    void CarregarTarefa(int pTarefa);

    TMontagem FMontagem;
    TPaginaTarefaChamado::TCarregar FCarregarTarefa;
    int FTarefaMostrada = 0;
};
