#pragma once
// "Cadastro de Relatório Dinâmico": the developers' screen for dynamic-report definitions. It
// searches the reports ("Consulta") and edits one ("Principal"): its row, the menu path as a
// chain of tree nodes (NAVEGACAO_MENU joined with ">"), its filters with the options grid of
// the enumerated kinds, and it starts the report's layout in the designer.
//
// A report whose filters include a composite period needs the minimum version 8201 or later,
// one with a month/year filter 8301 or later. The filters reach the database with the report;
// cancelling the report discards them too. The screen cannot be closed while a report is being
// typed. "Histórico" opens the layout history screen on the report's layout.

#include "core/IMainForm.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class QMenu;
class TCad_RelatorioDinamico;
class TCad_RelatorioDinamicoFiltro;
class TCns_RelatorioDinamico;
class TPNButtonEdit;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;
class TPNGroupBox;
class TPNLabel;

class TfCad_RelatorioDinamico : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_RelatorioDinamico(QWidget *pParent = nullptr);
    ~TfCad_RelatorioDinamico() override;

    // Searches the report pID and shows it on "Principal", unless a report is being typed.
    void getRegistro(int pID, const Variant &pTipo) override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void Btn_GerarLayoutClick();
    void Btn_HistoricoLayoutClick();
    void Btn_FiltroNovoClick();
    void Btn_FiltroEditarClick();
    void Btn_FiltroExcluirClick();
    void Btn_FiltroGravarClick();
    void Btn_FiltroCancelarClick();
    void ppmnu_AddClick();
    void ppMnu_RemClick();
    void clearMnuClick();
    void AtualizarCampos();
    void DBChk_CampoAdicionalExit();
    void ValorInicialExit();
    void ShowPesquisa(QWidget *pControle);
    void ExitShowPesquisa();

    TCad_RelatorioDinamico *Cad_RelatorioDinamico() const { return FRelatorio; }

    // The menu path of the tree and the tree of a menu path.
    static QString CaminhoDaArvore(const QTreeWidget &pArvore);
    static void ArvoreDoCaminho(QTreeWidget &pArvore, const QString &pCaminho);
    // "{[key:value,...]}" of the options and the options of that text; a blank text has none.
    static QString TextoEnumerado(const QList<std::pair<QString, QString>> &pOpcoes);
    static QList<std::pair<QString, QString>> OpcoesEnumerado(const QString &pTexto);

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void ValidarGravacao() override;
    void GravarRegistro() override;
    void AposGravar(const Variant &pId) override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem PaginaFiltros();
    TPN_Layout::TItem PainelMenu();
    void NomearComoATela();
    void LigarCampos();
    void LigarAcoes();
    void LigarMenuDaArvore();
    void HabilitarFiltro(bool pEditando);
    bool EditandoFiltro() const;
    int TipoDadoDoFiltro() const;
    void CarregarEnumerado();
    void LimparEnumerado();
    QList<std::pair<QString, QString>> OpcoesDaGrade() const;
    void AdicionarOpcao(const QString &pChave, const QString &pValor);
    void ExigirVersaoMinima(int pTipoDado, int pVersao, const QString &pMensagem) const;
    bool FiltroComTipo(int pTipoDado) const;
    void ConferirVersaoMinima();
    int LayoutDoRelatorio() const;

    TCns_RelatorioDinamico *FConsulta = nullptr;
    TCad_RelatorioDinamico *FRelatorio = nullptr;
    TCad_RelatorioDinamicoFiltro *FFiltro = nullptr; // owned by the report record
    bool FOferecerLayout = false;

    TPNEdit *Ed_Codigo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNEdit *Ed_Descricao = nullptr;

    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Descricao = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_RelatorioItem = nullptr;
    TPNLabel *DBLbl_RelatorioItem = nullptr;
    TPNButtonEdit *DBBtnED_VersaoMinima = nullptr;
    TPNLabel *DBLbl_VersaoMinima = nullptr;
    TPNButtonEdit *DBBtnEd_Tarefa = nullptr;
    TPNLabel *DBLbl_Tarefa = nullptr;
    TPNComboBox *DBCmbBox_Padrao = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNLabel *DBLbl_Desenvolvimento = nullptr;
    TPNGroupBox *gpb_Permissoes = nullptr;
    TPNLabel *DBLbl_PermisaoModulo = nullptr;
    TPNEdit *DBEd_PermissaoDescricao = nullptr;
    TPNComboBox *DBCmbBox_TipoModulo = nullptr;
    TPNComboBox *DBCmbBox_GrupoModulo = nullptr;
    TPNComboBox *DBCmbBox_SubGrupoModulo = nullptr;
    TPNComboBox *DBCmbBox_SistemaModulo = nullptr;
    QTreeWidget *TreView_Menu = nullptr;
    QMenu *ppMnu_Menu = nullptr;
    QAction *ppmnu_Add = nullptr;
    QAction *ppMnu_Rem = nullptr;
    QAction *clearMnu = nullptr;
    TPNButton *Btn_GerarLayout = nullptr;
    TPNButton *Btn_HistoricoLayout = nullptr;

    TPNPageControl *PgCtrl_Filtros = nullptr;
    TPNTabSheet *TbSht_Filtros = nullptr;
    TPNGrid *DBGrid_Filtros = nullptr;
    TPNEdit *DBEd_FiltroDescricao = nullptr;
    TPNComboBox *DBCmbBox_FiltroTipoDado = nullptr;
    TPNEdit *DBEd_FiltroPosicao = nullptr;
    TPNComboBox *DBCmbBox_FiltroTipoLookup = nullptr;
    QTableWidget *ValueList_TipoEnumerado = nullptr;
    TPNComboBox *DBCmbBox_FiltroManual = nullptr;
    TPNEdit *DBEd_ParametroFiltro = nullptr;
    TPNEdit *DBEd_ParametroAtivaFiltro = nullptr;
    TPNEdit *DBEd_ParametroFiltro2 = nullptr;
    TPNEdit *DBEd_ValorInicial = nullptr;
    TPNEdit *DBEd_ValorInicial2 = nullptr;
    TPNCheckBox *DBChkBox_Obrigatorio = nullptr;
    TPNCheckBox *DBChk_CampoAdicional = nullptr;
    TPNButtonEdit *DBBtnEd_CampoAdicionalUUID = nullptr;
    TPNButton *Btn_FiltroNovo = nullptr;
    TPNButton *Btn_FiltroEditar = nullptr;
    TPNButton *Btn_FiltroExcluir = nullptr;
    TPNButton *Btn_FiltroGravar = nullptr;
    TPNButton *Btn_FiltroCancelar = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_RelatorioDinamico> fCad_RelatorioDinamico;
