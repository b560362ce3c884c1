#pragma once
// The flat dialogs of the dashboard look: notices, internal errors and exceptions with a copy
// link, a two-button confirmation and a three-button question.

#include "access/T_ExceptionCorrecaoAut.h"
#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QList>
#include <QString>

#include <exception>

class QObject;
class TPNButton;
class TPNLabel;
class TPNPanel;
class TPNScrollBox;

// What the three dashboard forms share: the coloured bar, the icon and title row, the message
// that wraps inside a scroll box and the bottom panel for the buttons.
class TDialogoDashboard2 : public TPNForm {
    Q_OBJECT
public:
    explicit TDialogoDashboard2(QWidget *AOwner = nullptr);

    QString Titulo() const;
    QString Mensagem() const { return FMensagem; }
    QChar Glifo() const;
    // Classic colour value of the icon and the bar.
    int CorIcone() const { return FCorIcone; }
    // The button that has the focus once the dialog is on screen.
    QWidget *FocoInicial() const { return FFocoInicial; }

protected:
    void Preencher(const QString &pTitulo, const QString &pTexto);
    void SetGlifo(char16_t pCodigo);
    void SetCorIcone(int pCor);
    void SetFocoInicial(QWidget *pBotao) { FFocoInicial = pBotao; }
    TPNButton *NovoBotao(const QString &pNome, const QString &pTexto, int pLargura, int pAltura);
    void showEvent(QShowEvent *pEvento) override;

    TPNPanel *FPnl_Cor;
    TPNLabel *FLbl_IconeTitulo;
    TPNLabel *FLbl_Titulo;
    TPNScrollBox *FScrollBox;
    TPNLabel *FLbl_Mensagem;
    TPNPanel *FPnl_Bottom;

private:
    QString FMensagem;
    int FCorIcone = 0;
    QWidget *FFocoInicial = nullptr;
};

class Tf_ExceptionDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_ExceptionDashboard2(QWidget *AOwner = nullptr);

    void SetAviso(const QString &pAviso, const QString &pTitulo);
    void SetError(const QString &pAviso, const QString &pTitulo);
    void SetException(const std::exception &pException);

    QString Subtitulo() const;
    // Title, message and (when there is one) subtitle, as the copy link puts them on the clipboard.
    QString TextoCopia() const;
    void Copiar();

private:
    TPNLabel *FLbl_SubTitulo;
    TPNLabel *FLbl_Copiar;
    TPNButton *FBtn_Fechar;
    TPNButton *FBtn_CorrecaoAut;
    TTpException FTipoException = TTpException::TTpExcpt_Generator;
    nlohmann::ordered_json FMetaData;
};

class Tf_ConfirmacaoDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_ConfirmacaoDashboard2(QWidget *AOwner = nullptr);
    bool Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

private:
    bool FDefaultYes = true;
    TPNButton *FBtn_Fechar;
    TPNButton *FBtn_Cancelar;
};

class Tf_TriConfirmacaoDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_TriConfirmacaoDashboard2(QWidget *AOwner = nullptr);
    int Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

private:
    bool FDefaultYes = true;
    int FResult = 2;
    TPNButton *FBtn_Repetir;
    TPNButton *FBtn_Ignorar;
    TPNButton *FBtn_Cancelar;
};

class TPN_MensagemDashboard2 {
public:
    TPN_MensagemDashboard2() = delete;
    // Shows E; saves it unless it is a validation error.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void Aviso(const QString &Text, QObject *pForm, const QString &pTitulo);
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento, bool pDefaultYes = true);
    // Confirmar is the focused button.
    static bool ConfirmacaoFmt(const QString &Text, const QList<Variant> &pArgumento);
    // The touch message box: 6 or 7.
    static int MessageBox(const QString &Text, const QString &pCaption);
    static void MessageError(const QString &Text, bool pDefaultYes = true);
    // 4 (Repetir), 5 (Ignorar) or 2 (Cancelar).
    static int TriConfirmacao(const QString &Text, bool pDefaultYes = true);
};
