#pragma once
// The support event dialog ("Eventos"): a new event is begun as the dialog opens, so its
// protocol number and time show at once; the user picks the event type (F5 or the button
// finds it), types the person's name, document and phone and what was asked. "Confirmar
// [F10]" saves and closes with OK; "Cancelar [ESC]" or Escape abandons the event, whose
// protocol number stays used.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QPointer>

class TCad_SuporteEvento;
class TPNButton;
class TPNButtonEdit;
class TPNEdit;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;

class TfCad_SuporteEvento : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_SuporteEvento(QWidget *pOwner = nullptr);
    ~TfCad_SuporteEvento() override;

    // Creates the dialog over pOwner, shows it modally and frees it: OK after a saved event.
    static TModalResult Abrir(QWidget *pOwner);

    TCad_SuporteEvento *Cad_SuporteEvento() const { return FCad; }

    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Protocolo = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_DataHora = nullptr;
    TPNButtonEdit *DBBtnEd_Evento = nullptr;
    TPNLabel *DBLbl_Evento = nullptr;
    TPNEdit *DBEd_Nome = nullptr;
    TPNEdit *DBEd_Documento = nullptr;
    TPNMaskEdit *DBMskEd_Telefone = nullptr;
    TPNMemo *DBMemo_Descricao = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    void LigarCampos();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ConsultarEvento();

    TCad_SuporteEvento *FCad = nullptr;
};

// The open dialog, cleared when it is freed.
extern QPointer<TfCad_SuporteEvento> fCad_SuporteEvento;
