#pragma once
// The Pix registrations screen ("Suporte" > "Token" > "Pix" > "Cadastro de Token"): find the
// customers registered with the Pix service by customer, company group and status
// ("Consulta"), register one or change its status ("Principal"); registrations are never
// deleted here. Every three minutes the screen shows whether the service answers, and an
// orange banner while the service's test endpoint is in use.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class QTimer;
class TCad_TokenPix;
class TCns_TokenPix;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNImage;
class TPNLabel;
class TPNPanel;

class TfCad_TokenPix : public TfCadastroPadrao {
    Q_OBJECT

public:
    static constexpr int kIntervaloStatusMs = 180000;

    explicit TfCad_TokenPix(QWidget *pParent = nullptr);
    ~TfCad_TokenPix() override;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void Tm_ConsultaStatusServidorTimer();

    TCad_TokenPix *Cad_TokenPix() const { return FCadastro; }
    TCns_TokenPix *Cns_TokenPix() const { return FConsulta; }
    QTimer *Tm_ConsultaStatusServidor() const { return FTimer; }

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *Lbl_StatusServidor = nullptr;
    TPNImage *Img_Online = nullptr;
    TPNImage *Img_Offline = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNLabel *DBLbl_Cnpj = nullptr;
    TPNEdit *DBEd_Token = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNPanel *Pnl_Homologacao = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &) override { }
    // The list stays as it was.
    void AposGravar(const Variant &) override { }
    void AposCancelar() override;
    void LimparFiltros() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void Pesquisar(TPNButtonEdit *pEdit);
    void MostrarStatus(bool pOnline, const QString &pTexto);

    TCad_TokenPix *FCadastro = nullptr;
    TCns_TokenPix *FConsulta = nullptr;
    QTimer *FTimer = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TokenPix> fCad_TokenPix;
