#pragma once
// "Orçamento de Requisições" ("Análise de Requisitos" > "Orçamento"): quotes found by code,
// company, customer, user, system, project, subject, status and issue dates ("Consulta", rows
// painted by status), written with their attached files ("Principal"), copied, finished
// ("Finalização", a partial approval keeping what it replaced), printed and, once the account
// billing attached is paid, turned into a development task ("Gerar Tarefa"). The account, the
// creation, the refused part of a partial approval and the tasks made from the quote are on
// "Outras Info". Only a quote still being typed is edited or deleted.

#include "core/IMainForm.h"
#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Orcamento;
class TCad_OrcamentoAnexo;
class TCns_Orcamento;
class TCns_Tarefa;
class TPNButtonEdit;
class TPNComboBox;
class TPNGroupBox;
class TPNImage;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;

class TfCad_Orcamento : public TfCadastroPadrao, public IRegisterForm, public IObtemOrcamento {
    Q_OBJECT

public:
    enum : int { PgOutrasInfo = 2 };
    // The status combo's two last entries.
    static constexpr int kTodosAtivos = 5;
    static constexpr int kTodos = 6;

    explicit TfCad_Orcamento(QWidget *pParent = nullptr);
    ~TfCad_Orcamento() override;

    // The list on quote pID alone and "Principal" shown (the paid-account alert).
    void GetOrcamento(int pID) override;
    // The same from a record link; refused while a quote is being inserted or edited.
    void getRegistro(int pID, const Variant &pTipo) override;

    TCad_Orcamento *Cadastro() const { return FCadastro; }
    TCad_OrcamentoAnexo *Anexos() const { return FCad_Anexo; }
    TCns_Orcamento *Pesquisa() const { return FConsulta; }

    // "Consulta"
    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNMaskEdit *MskEd_Inicial = nullptr;
    TPNMaskEdit *MskEd_Final = nullptr;
    // "Principal"
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_DataEmissao = nullptr;
    TPNLabel *DBLbl_DataAprovacao = nullptr;
    TPNButtonEdit *DBBtnEd_Empresa = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Projeto = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNEdit *DBEd_DataValidade = nullptr;
    TPNEdit *DBEd_PrazoDias = nullptr;
    TPNEdit *DBEd_Valor = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_ContatoEmail = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNMemo *DBMm_Solicitacao = nullptr;
    TPNMemo *DBMm_Observacao = nullptr;
    TPNMemo *DBMm_CondicaoPgto = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNButtonEdit *BtnEd_AnexoArquivo = nullptr;
    TPNButton *Btn_AnexoNovo = nullptr;
    TPNButton *Btn_AnexoEditar = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNButton *Btn_AnexoGravar = nullptr;
    TPNButton *Btn_AnexoCancelar = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    // "Outras Info"
    TPNTabSheet *TbSht_OutrasInfo = nullptr;
    TPNLabel *DBLbl_ContaCodigo = nullptr;
    TPNLabel *DBLbl_ContaDocumento = nullptr;
    TPNLabel *DBLbl_DataPagamento = nullptr;
    TPNLabel *DBLbl_DataHora = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNMemo *DBMm_SolicitacaoReprovada = nullptr;
    TPNEdit *DBEd_ValorReprovado = nullptr;
    TPNEdit *DBEd_PrazoReprovado = nullptr;
    TPNEdit *DBEd_ValidadeReprovado = nullptr;
    TPNGroupBox *GrpBx_Imagem = nullptr;
    TPNImage *Img_Logo = nullptr;
    TPNLabel *Lbl_SemImagem = nullptr;
    TPNButton *Btn_Img = nullptr;
    TPNButton *Btn_ImgExcluir = nullptr;
    TPNGrid *Grd_Consulta = nullptr;
    // The bar's own buttons.
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *Btn_Imprimir = nullptr;
    TPNButton *Btn_GerarTarefa = nullptr;
    TPNButton *Btn_Copiar = nullptr;

    void Btn_FinalizarClick();
    void Btn_ImprimirClick();
    void Btn_GerarTarefaClick();
    void Btn_CopiarClick();
    void Btn_AnexoNovoClick();
    void Btn_AnexoEditarClick();
    void Btn_AnexoExcluirClick();
    void Btn_AnexoGravarClick();
    void Btn_AnexoCancelarClick();
    void Btn_AnexoAbrirClick();
    void Btn_AnexoDownloadClick();
    void BtnEd_AnexoArquivoButtonClick();
    void Btn_ImgClick();
    void Btn_ImgExcluirClick();

protected:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;
    void AposIncluir() override;
    void AposGravar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;
    void FalhaExclusao(const std::exception &E) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem OutrasInfo();
    void LigarCampos();
    void LigarAcoes();
    void Pesquisar(TPNButtonEdit *pCampo);
    void EmpresaPadrao();
    void CarregaOrcamento(int pID);
    void HabilitaAnexo(bool pEditando);
    void ExibeImagem();
    void PaginaMudou();
    // The status of the list's current row; -1 without one.
    int StatusDaLista() const;

    TCns_Orcamento *FConsulta = nullptr;
    TCns_Tarefa *FConsulta_Tarefa = nullptr;
    TCad_Orcamento *FCadastro = nullptr;
    TCad_OrcamentoAnexo *FCad_Anexo = nullptr;
    bool FEditandoAnexo = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Orcamento> fCad_Orcamento;
