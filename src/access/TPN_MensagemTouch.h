#pragma once
// The dialogs that work with a finger: the classic forms in touch mode and the FMX touch
// interface. The FMX forms are widgets too; they cover the screen like the originals.

#include "access/TPN_MensagemDashboard2.h"
#include "access/Tf_ExceptionDashboard2FMX.h"
#include "access/Tf_MessageBoxFMX.h"
#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QString>

#include <exception>

class QObject;
class TPNButton;
class TPNLabel;
class TPNMemo;

class Tf_ExceptionFormTouch : public TPNForm {
    Q_OBJECT
public:
    explicit Tf_ExceptionFormTouch(QWidget *AOwner = nullptr);
    static Tf_ExceptionFormTouch &GetInstance();

    void SetException(const std::exception &E);
    void SetAviso(const QString &pAviso, const QString &pTitulo);

    QString Subtitulo() const;
    QString Mensagem() const { return FMensagem; }

private:
    void Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);

    TPNLabel *FLbl_Subtitulo;
    TPNMemo *FMm_Mensagem;
    TPNButton *FBtn_Fechar;
    QString FMensagem;
};

class Tf_MessageBoxTouch : public TPNForm {
    Q_OBJECT
public:
    explicit Tf_MessageBoxTouch(QWidget *AOwner = nullptr);
    // Made once and kept for the life of the program.
    static Tf_MessageBoxTouch &GetInstance();
    // 6 (Sim) or 7 (Não).
    int SetMessageBox(const QString &pText, const QString &pCaption);

protected:
    TPNLabel *FLbl_Mensagem;
    TPNButton *FBtn_Nao;
    TPNButton *FBtn_Sim;
};

class TPN_MensagemTouch {
public:
    TPN_MensagemTouch() = delete;
    // Shows E in the touch window; saves it unless it is a validation error.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Shows E in the FMX window; saves it unless it is a validation error.
    static void ExceptionShowNew(QObject *Sender, const std::exception &E);
    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static void AvisoNew(const QString &Text, QObject *pForm, const QString &pTitulo);
    static bool Confirmacao(const QString &Text);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento);
    static bool ConfirmacaoFmt(const QString &Text, const QList<Variant> &pArgumento);
    // 6 (Sim) or 7 (Não), whatever buttons the caller asked for.
    static int MessageBox(const QString &Text, const QString &pCaption);
};
