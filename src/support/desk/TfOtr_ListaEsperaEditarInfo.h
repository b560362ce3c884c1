#pragma once
// The information of a waiting or paused ticket ("Editar Suporte em Espera"): contact,
// remote access, subject, problem, tags ("Principal") and attachments ("Anexos"). Nothing is
// saved until "Confirmar", which writes the ticket with its attachments in one write; Escape
// drops every change. With no tag left, the ticket's tags are kept as they were.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TCad_NovoSuporte;
class TCad_NovoSuporteAnexo;
class TMultiSelect;
class TPNButton;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNTabSheet;

class TfOtr_ListaEsperaEditarInfo : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfOtr_ListaEsperaEditarInfo(QWidget *pOwner = nullptr);
    ~TfOtr_ListaEsperaEditarInfo() override;

    // Loads ticket pID with its attachments and puts it in edit.
    void CarregarInformacao(int pID);
    // Loads, shows modally and frees the editor.
    static TModalResult Editar(QWidget *pOwner, int pID, bool pHabilitado);

    TCad_NovoSuporte *Cadastro() const { return FCadastro; }
    TCad_NovoSuporteAnexo *CadastroAnexo() const { return FCadastroAnexo; }
    bool Habilitado = true;

    TPNPageControl *PgCtrl_Editar = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNLabel *DBLbl_EmpresaNome = nullptr;
    TPNLabel *DBLbl_Grupo = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_AcessoRemoto = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TPNMemo *DBMmo_Problema = nullptr;
    TMultiSelect *Mult_Tags = nullptr;
    TPNButton *Btn_Anexar = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNButton *Btn_AnexoExcluir = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNButton *Btn_Confirmar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void Habilitar();
    void AtualizaCaptionAnexo();
    void Btn_ConfirmarClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    TCad_NovoSuporte *FCadastro = nullptr;
    TCad_NovoSuporteAnexo *FCadastroAnexo = nullptr;
};
