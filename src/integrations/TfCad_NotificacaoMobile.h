#pragma once
// The mobile push notifications screen ("Cadastro" > "Notificações - Mobile"): find
// notifications ("Consulta"), write one (title, text, the app's topic from the installation's
// list) and send the shown one with "Enviar". The send runs in the background; its outcome
// (the time, the user and the service's message name, or why it failed) is written to the row
// and shown. Without the push settings the send says it is not configured and sends nothing.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_NotificacaoMobile;
class TCns_NotificacaoMobile;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfCad_NotificacaoMobile : public TfCadastroPadrao {
    Q_OBJECT

public:
    explicit TfCad_NotificacaoMobile(QWidget *pParent = nullptr);
    ~TfCad_NotificacaoMobile() override;

    void Btn_EnviarClick();
    // True while a send is under way.
    bool Enviando() const { return FEnviando; }

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Titulo = nullptr;
    TPNComboBox *CmbBox_Situacao = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Titulo = nullptr;
    TPNMemo *DBMemo_Texto = nullptr;
    TPNComboBox *DBCmbBox_Topico = nullptr;
    TPNLabel *DBLbl_DataHoraEnvio = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_Resultado = nullptr;
    TPNButton *Btn_Enviar = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void ValidarGravacao() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void AposEnvio(int pId);

    TCns_NotificacaoMobile *FCns = nullptr;
    TCad_NotificacaoMobile *FCad = nullptr;
    bool FEnviando = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_NotificacaoMobile> fCad_NotificacaoMobile;
