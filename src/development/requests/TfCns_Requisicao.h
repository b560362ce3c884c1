#pragma once
// "Consulta Requisição": the read-only search over every development request, by code,
// programmer, customer, version, system, words of the problem, kind, start and end day and
// status, with the chosen request's data and test runs on the page "Dados". Nothing here
// changes a request.
//
// A start or end day that is no date stops the search with a message naming the field, before
// anything is read.

#include "widgets/TPNForm.h"

#include <QColor>
#include <QPointer>

class TCaixasConsulta;
class TCns_Requisicao;
class TCns_RequisicaoTeste;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNScrollBox;
class TPNTabSheet;

class TfCns_Requisicao : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_Requisicao(QWidget *pParent = nullptr);
    ~TfCns_Requisicao() override;

    // The row colour of a request STATUS; invalid for a value outside 0..7 (the grid's own).
    static QColor CorStatus(int pStatus);
    // The first 80 characters of a problem text without carriage returns and line feeds,
    // trimmed.
    static QString RotuloProblema(const QString &pProblema);

    void BtBtn_PesquisarClick();
    void Btn_LimparPesquisaClick();

    TCns_Requisicao *FConsulta = nullptr;
    TCns_RequisicaoTeste *FConsultaTeste = nullptr;

    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TbSht_Pesquisar = nullptr;
    TPNTabSheet *TbSht_Dados = nullptr;
    TPNButtonEdit *Ed_ID = nullptr;
    TPNLabel *Lbl_Rqt = nullptr;
    TPNButtonEdit *BtnEd_Programador = nullptr;
    TPNLabel *Lbl_Programador = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNEdit *Ed_Analise = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNMaskEdit *MaskEd_DataIni = nullptr;
    TPNMaskEdit *MaskEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNGrid *DBGrd_Consulta = nullptr;
    TPNMemo *DBMm_Problema = nullptr;
    TPNScrollBox *CtrlGd_Teste = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarCampos();
    void MostrarTestes();
    void Ed_IDExit();
    // The request lookup; a request chosen goes into "ID" and its label.
    void EscolherRequisicao();
    // The day typed in pData, 0 when empty; a message naming pCampo when it is no date.
    static double Data(const TPNMaskEdit *pData, const QString &pCampo);

    TCaixasConsulta *FCaixas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_Requisicao> fCns_Requisicao;
