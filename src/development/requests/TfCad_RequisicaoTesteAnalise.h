#pragma once
// "Análise de Testes" ("Teste" > "Análise de Testes"): where the test supervisor decides how a
// request the developer has handed to test is tested. "Consulta" lists the requests of his
// teams waiting for test, in test or back from it (never of import tasks), painted by their
// analysis status; "Principal" shows one request with its task, solicitation items, analysis
// rows, earlier runs and attachments.
//
// Three modes: browse; analysis ("Analisar": the request held in edit, the rows and the
// attachments open to change), ended by "Aprovar", "Sem Testes" or "Cancelar [F9]"; and the
// edit of one analysis row inside it ("Novo [CTRL+N]" to "Gravar [CTRL+G]" or "Cancelar
// [CTRL+L]"), during which the screen does not close. TOtr_RequisicaoTesteAnalise holds what
// the actions check and write.

#include "widgets/TPNForm.h"

#include <QPointer>

class TAgrupamentoLista;
class TCaixasConsulta;
class TCns_Requisicao;
class TCns_TarefaItem;
class TFrm_RequisicaoTeste;
class TFrm_TarefaAnexo;
class TMultiSelect;
class TOtr_RequisicaoTesteAnalise;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfCad_RequisicaoTesteAnalise : public TPNForm {
    Q_OBJECT

public:
    enum class TModo : quint8 { Consulta, Analise, Item };

    explicit TfCad_RequisicaoTesteAnalise(QWidget *pParent = nullptr);
    ~TfCad_RequisicaoTesteAnalise() override;

    // The background of a list row by its analysis status code as stored; white but for an
    // approved one.
    static QColor CorAnalise(const QString &pStatusAnalise);

    TOtr_RequisicaoTesteAnalise *Analise() const { return FAnalise; }
    TCns_Requisicao *Consulta() const { return FConsulta; }
    TAgrupamentoLista *Agrupamento() const { return FAgrupamento; }
    TModo Modo() const { return FModo; }

    TPNButton *Btn_Analisar = nullptr;
    TPNButton *Btn_Aprovar = nullptr;
    TPNButton *Btn_SemTestes = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_Imprimir = nullptr;
    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;

    TPNButtonEdit *BtnEd_Requisicao = nullptr;
    TPNEdit *Ed_IdTarefa = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TPNButtonEdit *BtnEd_Programador = nullptr;
    TPNLabel *Lbl_Programador = nullptr;
    TPNButtonEdit *BtnEd_Tester = nullptr;
    TPNLabel *Lbl_Tester = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TMultiSelect *Mult_Equipe = nullptr;
    TMultiSelect *Mult_Versao = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_Limpar = nullptr;
    TPNGrid *Grd_Consulta = nullptr;

    TPNMemo *DBm_Problema = nullptr;
    TPNMemo *DBm_JustificativaWEB = nullptr;
    TPNMemo *DBm_JustificativaDOC = nullptr;
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TabSht_Analise = nullptr;
    TPNTabSheet *TabSht_Tarefa = nullptr;
    TPNTabSheet *TabSht_TesteAnteriores = nullptr;
    TPNTabSheet *TabSht_Anexos = nullptr;
    TPNGrid *DBGrd_Analise = nullptr;
    TPNButtonEdit *DBEd_Tester = nullptr;
    TPNLabel *DBLbl_Tester = nullptr;
    TPNMemo *DBm_Observacao = nullptr;
    TPNButton *Btn_NovoAnalise = nullptr;
    TPNButton *Btn_GravarAnalise = nullptr;
    TPNButton *Btn_CancelarAnalise = nullptr;
    TPNMemo *DBm_DescricaoSolicitacao = nullptr;
    TFrm_RequisicaoTeste *Frm_TesteAnterior = nullptr;
    TFrm_TarefaAnexo *Frm_Anexo = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    QWidget *PaginaPrincipal();
    void RegistrarCaixas();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void DefinirModo(TModo pModo);
    void PesquisarVersao();
    void AdicionarVersaoDigitada();
    void Pesquisar();
    void Btn_LimparClick();
    void CarregarRequisicao(int pRequisicaoID);
    void PgCtrl_CadastroChange();
    void Btn_AnalisarClick();
    void Btn_NovoAnaliseClick();
    void Btn_GravarAnaliseClick();
    void Btn_CancelarAnaliseClick();
    void Btn_AprovarClick();
    void Btn_SemTestesClick();
    void Btn_CancelarClick();
    void Btn_ImprimirClick();
    void PesquisarTester();

    TOtr_RequisicaoTesteAnalise *FAnalise = nullptr;
    TCns_Requisicao *FConsulta = nullptr;
    TAgrupamentoLista *FAgrupamento = nullptr;
    TCns_TarefaItem *FConsultaTarefaItem = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    TModo FModo = TModo::Consulta;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_RequisicaoTesteAnalise> fCad_RequisicaoTesteAnalise;
