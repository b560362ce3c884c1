#pragma once
// "Painel de Avisos": sends a notice (a subject and a message, optionally with an image or a
// link) to chosen users of a chosen product line as one generic alert (type 29) through the
// alert service; no user chosen reaches every subscribed registration of that line. The
// checks run in a fixed order and a refusal sends nothing; the success message comes only
// after the alert was committed, and the form keeps its contents.

#include "widgets/TPNForm.h"

#include <QList>
#include <QPointer>
#include <QString>

class TMultiSelect;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNImage;
class TPNLabel;
class TPNMemo;
class TPNPanel;

class TfOtr_PainelAviso : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_PainelAviso(QWidget *pParent = nullptr);
    ~TfOtr_PainelAviso() override;

    QString CaminhoImagem() const { return FCaminhoImagem; }
    // The users' condition of the lookup and of a typed id, by the chosen function and department.
    QString CondicaoUsuarios() const;

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TMultiSelect *Multi_Usuarios = nullptr;
    TPNComboBox *CmbBox_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Funcao = nullptr;
    TPNLabel *Lbl_Funcao = nullptr;
    TPNButtonEdit *BtnEd_Depto = nullptr;
    TPNLabel *Lbl_Depto = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNMemo *Mm_Mensagem = nullptr;
    TPNPanel *Pn_Link = nullptr;
    TPNEdit *Ed_Link = nullptr;
    TPNPanel *Pn_Imagem = nullptr;
    TPNImage *Img_Imagem = nullptr;
    TPNButton *Btn_Carregar = nullptr;
    TPNButton *Btn_Enviar = nullptr;
    TPNButton *Btn_Limpar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    void LigarEventos();
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CmbBox_TipoChange();
    bool Consultar(TPNButtonEdit *pEdit);
    void ProcurarNome(TPNButtonEdit *pEdit);
    void EmpresaPadrao();
    void ConsultarUsuario();
    void AdicionarUsuarioDigitado();
    void AdicionarUsuario(int pId);
    void AbrirUsuario(QObject *pLink);
    void Btn_CarregarClick();
    void Img_ImagemDblClick();
    void Btn_EnviarClick();
    void Btn_LimparClick();
    void Validar() const;
    QList<int> Receptores() const;

    QString FCaminhoImagem;
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfOtr_PainelAviso> fOtr_PainelAviso;
