#pragma once
// The data centres' update requests ("Suporte" > "Atualização"): for the customer typed, the
// requests of the centres it replicates under, by period of the request and status, with the
// request's date, protocol, status and the centre's group. Nothing here changes a request.

#include "widgets/TPNForm.h"

#include <QPointer>

class TCns_AtualizacaoDC;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;

class TfCns_AtualizacaoDC : public TPNForm {
    Q_OBJECT

public:
    explicit TfCns_AtualizacaoDC(QWidget *pParent = nullptr);
    ~TfCns_AtualizacaoDC() override;

    TCns_AtualizacaoDC *Consulta() const { return FCns; }

    TPNEdit *Ed_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNMaskEdit *Ed_DataInicio = nullptr;
    TPNMaskEdit *Ed_DataFim = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNGrid *Grd_Atualizacoes = nullptr;

    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TCns_AtualizacaoDC *FCns = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCns_AtualizacaoDC> fCns_AtualizacaoDC;
