#pragma once
// "Copia Relatório" ("Análise de Requisitos" > "Copiar Relatorio"): a dynamic report, shown with
// its definition, filters and menu path, or a document layout of a company's kind folder, copied
// for the customer chosen. After a report copy, failed or not, the tab is empty again; a layout
// copy keeps its tab as it was.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class QTreeWidget;
class TCad_RelatorioDinamico;
class TCad_RelatorioDinamicoFiltro;
class TCaixasConsulta;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNGrid;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_CopiaRelatorioSistema : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_CopiaRelatorioSistema(QWidget *pParent = nullptr);
    ~TfOtr_CopiaRelatorioSistema() override;

    TCad_RelatorioDinamico *CadRelatorioDinamico() const { return FCadRelatorioDinamico; }
    TRelatorioDinamicoModelo Modelo() const { return FModelo; }

    TPNPageControl *PgCtrl_Copia = nullptr;
    TPNTabSheet *TbSht_RelatorioDinamico = nullptr;
    TPNTabSheet *TbSht_LayoutParametrizado = nullptr;

    TPNButtonEdit *BtnEd_RelatorioDinamico = nullptr;
    TPNLabel *Lbl_RelatorioDinamico = nullptr;
    TPNLabel *DBLbl_Tarefa = nullptr;
    TPNLabel *DBLbl_TarefaAssunto = nullptr;
    TPNLabel *DBLbl_Situacao = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_PermissaoModulo = nullptr;
    TPNLabel *DBLbl_PermissaoDescricao = nullptr;
    TPNLabel *DBLbl_PermissaoTipo = nullptr;
    TPNLabel *DBLbl_PermissaoGrupo = nullptr;
    TPNLabel *DBLbl_PermissaoSubGrupo = nullptr;
    TPNLabel *DBLbl_PermissaoSistema = nullptr;
    TPNGrid *Grd_Filtros = nullptr;
    QTreeWidget *TreView_Menu = nullptr;
    TPNButtonEdit *BtnEd_ClienteDestino = nullptr;
    TPNLabel *Lbl_ClienteDestino = nullptr;
    TPNButton *Btn_Copiar = nullptr;

    TPNComboBox *CmbBox_Modelo = nullptr;
    TPNComboBox *CmbBox_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Layout = nullptr;
    TPNLabel *Lbl_Layout = nullptr;
    TPNButtonEdit *BtnEd_ClienteDestinoLayout = nullptr;
    TPNLabel *Lbl_ClienteDestinoLayout = nullptr;
    TPNButton *Btn_CopiarLayout = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarCampos();
    void LigarAcoes();
    void PreencherEmpresas();
    void CarregarRelatorio();
    void EsvaziarRelatorio();
    void MontarMenu(const QString &pNavegacao);
    int PesquisarLayout();
    QString CondicaoLayout() const;
    void Btn_CopiarClick();
    void Btn_CopiarLayoutClick();

    TCad_RelatorioDinamico *FCadRelatorioDinamico = nullptr;
    TCad_RelatorioDinamicoFiltro *FCadRelatorioDinamicoFiltro = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    TRelatorioDinamicoModelo FModelo = TRelatorioDinamicoModelo::TRDinTp_Todos;
};

// The instance the menu opens.
extern QPointer<TfOtr_CopiaRelatorioSistema> fOtr_CopiaRelatorioSistema;
