#pragma once
// The options of a multiple-document screen: two icons in its top right corner, the options
// link (a menu of screen-wide actions: close other screens, edit the layout, save, share or
// print an image of the screen, open the online manual) and the duplicate link (opens a
// further copy of the screen). A holder owned by the screen keeps both.
//
// Sending, printing, opening pages and creating further screens belong to higher areas, which
// install them in ServicosOpcoesForm() at start-up; an action whose service is missing says so.
// Both links sit on the screen; the holder frees them with itself.
// Images written for sending or printing are removed once the service returns.

#include "widgets/TPNControles.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class TPNForm;
class T_ManipulaLayout;

struct TServicosOpcoesForm {
    // Opens the e-mail sending dialog modally with that single attachment.
    std::function<void(const QString &pAnexo)> EnviarEmail;
    // Opens the WhatsApp sending dialog modally with the message and the attachments.
    std::function<void(const QString &pMensagem, const QStringList &pAnexos)> EnviarWhatsApp;
    // Shows the screen-print report of the image, titled with the caption, headed by the company.
    std::function<void(const QString &pCaption, const QString &pEmpresa, const QString &pArquivo)>
        ImprimirTela;
    // Opens a page for the user; false or an exception when it could not be opened. Default:
    // the system's one opener (TPN_Sistema::LinkTo).
    std::function<bool(const QString &pCaption, const QString &pEndereco)> AbrirNavegador;
    // A further instance of the screen of that class, not yet set up; nullptr when there is none.
    std::function<TPNForm *(const QString &pFormClass)> CriarTela;
};

TServicosOpcoesForm &ServicosOpcoesForm();

// Gives every multiple-document screen that the set-up selects its options (the set-up walk's
// step); once.
void InstalarOpcoesForm();

class TOptionsFormLink : public TPNLabel {
    Q_OBJECT
public:
    enum class TFechar : quint8 { Todas, Direita, Esquerda };

    TOptionsFormLink(TPNForm *pForm, bool pHabilitarManipulaLayout);
    ~TOptionsFormLink() override;

    void setPosicao();
    T_ManipulaLayout *ManipulaLayout() const;
    QMenu *PopupMenu() const { return FPopupMenu; }

    // The image of the screen: to a new file in the temporary folder, or to a file the user
    // chooses (empty when the user cancels).
    QString GerarImagemTela(bool pTemporario);
    void FecharTelas(TFechar pModo);
    static void FecharTela(TPNForm *pForm);
    // Every open screen whose caption equals one of pCaptions exactly, in that order; a screen
    // that refuses stays open.
    static void FecharTelasPorCaption(const QStringList &pCaptions);

    // The same commands for any screen, as the main windows' tab menu gives them. pNome names
    // the temporary image (its special characters left out).
    static QString GerarImagemTela(TPNForm *pForm, const QString &pNome, bool pTemporario);
    static void SalvarImagem(TPNForm *pForm);
    static void CompartilharEmail(TPNForm *pForm, const QString &pNome);
    static void CompartilharWhats(TPNForm *pForm, const QString &pNome);
    static void Imprimir(TPNForm *pForm, const QString &pNome);
    // The online manual; TExceptionErroInterno when it cannot be opened.
    static void AbrirManual();

    QAction *FMnItFecharTodas;
    QAction *FMnItFecharTodasDireita;
    QAction *FMnItFecharTodasEsquerda;
    QAction *FMnItSeparador1;
    QAction *FMnItEditar;
    QAction *FMnItSeparador2;
    QAction *FMnItSalvar;
    QAction *FMnItCompartilharEmail;
    QAction *FMnItCompartilharWhats;
    QAction *FMnItSeparador3;
    QAction *FMnItImprimir;
    QAction *FMnItSeparador4;
    QAction *FMnItInformacoes;

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;

private:
    QAction *CriarItem(const QString &pNome, const QString &pCaption, std::function<void()> pAcao);
    QAction *CriarSeparador(const QString &pNome);
    QStringList NomesParaFechar(TFechar pModo) const;
    void Salvar();
    void CompartilharEmail();
    void CompartilharWhats();
    void Imprimir();
    void Informacoes();

    QPointer<TPNForm> FForm;
    QPointer<T_ManipulaLayout> FManipulaLayout;
    QMenu *FPopupMenu;
};

class T_CloneFormLink : public TPNLabel {
    Q_OBJECT
public:
    T_CloneFormLink(TPNForm *pForm);

    void setPosicao();
    // Opens another screen of the same class, its caption marked " #c" and a free number.
    void DuplicarTelaClick(QObject *Sender);
    static void Duplicar(TPNForm *pForm);
    // The caption for the copy: the first number from 1 to 100 that no open screen has.
    static QString CaptionDuplicada(const QString &pCaption, const QStringList &pCaptionsAbertas);

private:
    QPointer<TPNForm> FForm;
};

class T_ControlOptionsFormLink : public QObject {
    Q_OBJECT
public:
    T_ControlOptionsFormLink(TPNForm *pForm, bool pHabilitarManipulaLayout);
    ~T_ControlOptionsFormLink() override;

    TOptionsFormLink *OptionsLink() const { return FOptionsLink; }
    T_CloneFormLink *CloneLink() const { return FCloneLink; }
    // Brings the links of every holder pForm owns to the front.
    static void BringToFront(TPNForm *pForm);

private:
    QPointer<TPNForm> FForm;
    QPointer<T_CloneFormLink> FCloneLink;
    QPointer<TOptionsFormLink> FOptionsLink;
};
