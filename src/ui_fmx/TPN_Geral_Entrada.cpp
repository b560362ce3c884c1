// The input dialogs of the general toolbox: each builds a plain stay-on-top form in code,
// runs the toolkit's set-up on it, shows it modally and frees it before returning.

#include "core/TDadosGerais.h"
#include "core/TPN_Geral.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"
#include "widgets/TPNToolkitHook.h"
#include "ui_fmx/touch/TPN_InterfaceTouch.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kLetras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// The average character width and the character height of the dialog's font.
struct TMedida {
    int X;
    int Y;
};

TMedida Medir(const QWidget &pForm)
{
    const QFontMetrics metricas(pForm.font());
    return { metricas.horizontalAdvance(kLetras) / 52, metricas.height() };
}

// a × b ÷ c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const qint64 produto = qint64(a) * b;
    return int((2 * produto + c) / (2 * c));
}

// Enter presses the default button and Escape the cancel button, as a dialog's keys do.
void UsarBotoesDoDialogo(TPNForm &pForm, TPNButton *pPadrao, TPNButton *pCancelar)
{
    pForm.SetKeyPreview(true);
    pForm.OnKeyDown = [pPadrao, pCancelar](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_RETURN && pPadrao) {
            Key = 0;
            pPadrao->click();
        } else if (Key == TPNTeclado::VK_ESCAPE && pCancelar) {
            Key = 0;
            pCancelar->click();
        }
    };
}

std::unique_ptr<TPNForm> NovoDialogo(const QString &ACaption)
{
    auto form = std::make_unique<TPNForm>();
    form->SetCaption(ACaption);
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetPosition(TPosition::poScreenCenter);
    form->setWindowFlag(Qt::WindowStaysOnTopHint);
    return form;
}

TPNButton *Botao(TPNForm &pForm, const QString &pNome, const QString &pCaption, TModalResult pResultado,
    QWidget *pParent = nullptr)
{
    auto *botao = pForm.Criar<TPNButton>(pNome, pParent);
    botao->setText(pCaption);
    botao->OnClick = [&pForm, pResultado](QObject *) { pForm.SetModalResult(pResultado); };
    return botao;
}

void ModoTouchGrande(TPNForm &pForm)
{
    const TDadosGerais &dados = TDadosGerais::getInstance();
    if (dados.SistemaTouch() && dados.TecladoTouch())
        pForm.setFixedSize(800, 600);
}

// The label keeps its computed width and takes the height its wrapped text needs.
void PosicionarRotulo(QLabel &pRotulo, int pLeft, int pTop, int pLargura)
{
    pRotulo.setWordWrap(true);
    pRotulo.setGeometry(pLeft, pTop, pLargura, pRotulo.heightForWidth(pLargura));
}

bool Executar(TPNForm &pForm, const QLineEdit &pEdit, QString &Value, bool pTextoMascarado = false)
{
    if (pForm.ShowModal() != mrOk)
        return false;
    Value = pTextoMascarado ? pEdit.displayText() : pEdit.text();
    return true;
}

bool DialogoData(const QString &ACaption, const QString &APrompt, QString &Value, TNotifyEvent pValidacao,
    const QString &pMascara, const QString &pMascaraQt, bool pComNome, int pMargemInferior)
{
    auto form = NovoDialogo(ACaption);
    const TMedida m = Medir(*form);
    const int largura = MulDiv(164, m.X, 4);
    auto *rotulo = form->Criar<TPNLabel>(QStringLiteral("Lbl_Prompt"));
    rotulo->setText(APrompt);
    PosicionarRotulo(*rotulo, MulDiv(8, m.X, 4), MulDiv(8, m.Y, 8), largura);
    auto *edit
        = form->Criar<TPNMaskEdit>(pComNome ? QStringLiteral("Edt_Data") : QStringLiteral("Edt_DataHora"));
    edit->SetEditMask(pMascara);
    edit->setInputMask(pMascaraQt);
    edit->setMaxLength(255);
    edit->setGeometry(rotulo->x(), rotulo->y() + rotulo->height() + 5, largura, edit->sizeHint().height());
    edit->setText(Value);
    edit->selectAll();
    edit->OnExit = std::move(pValidacao);
    const int topo = edit->y() + edit->height() + 15;
    const QSize tamanho(MulDiv(50, m.X, 4), MulDiv(14, m.Y, 8));
    auto *ok = Botao(*form, QStringLiteral("Btn_OK"), QStringLiteral("OK"), mrOk);
    ok->setGeometry(QRect(QPoint(MulDiv(38, m.X, 4), topo), tamanho));
    auto *cancelar = Botao(*form, QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), mrCancel);
    cancelar->setGeometry(QRect(QPoint(MulDiv(92, m.X, 4), topo), tamanho));
    form->setFixedSize(MulDiv(180, m.X, 4), cancelar->y() + cancelar->height() + pMargemInferior);
    UsarBotoesDoDialogo(*form, ok, cancelar);
    TPNToolkitHook::SetupInterface(form.get());
    edit->setFocus();
    return Executar(*form, *edit, Value, true);
}

} // namespace

int TPN_Geral::DivisorLarguraPrompt(int pTamanhoPrompt)
{
    if (pTamanhoPrompt <= 50)
        return 4;
    if (pTamanhoPrompt <= 150)
        return 3;
    if (pTamanhoPrompt <= 500)
        return 2;
    return 1;
}

bool TPN_Geral::InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
    bool pUpperCase, bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
    int AMaxInputLength)
{
    auto form = NovoDialogo(ACaption);
    const TMedida m = Medir(*form);
    const int d = DivisorLarguraPrompt(int(APrompt.size()));
    auto *rotulo = form->Criar<TPNLabel>(QStringLiteral("Lbl_Prompt"));
    rotulo->setText(APrompt);
    PosicionarRotulo(*rotulo, MulDiv(8, m.X, 4), MulDiv(8, m.Y, 8), MulDiv(175, m.X, d));
    auto *edit = form->Criar<TPNEdit>(QStringLiteral("Edt_Valor"));
    edit->setGeometry(
        rotulo->x(), rotulo->y() + rotulo->height() + 7, MulDiv(175, m.X, d), edit->sizeHint().height());
    edit->setMaxLength(AMaxInputLength >= 1 ? AMaxInputLength : 255);
    if (pUpperCase)
        MaiusculasAoDigitar(*edit);
    if (pNumeric) {
        edit->OnKeyPress = &TPN_Geral::OnKeyPressNumeric;
        edit->OnExit = &TPN_Geral::OnExitNumeric;
    }
    edit->setText(Value);
    edit->selectAll();
    const int topo = edit->y() + edit->height() + 17;
    const QSize tamanho(MulDiv(54, m.X, d), MulDiv(16, m.Y, 8));
    auto *ok = Botao(
        *form, QStringLiteral("Btn_OK"), pButtonOK.isEmpty() ? QStringLiteral("Gravar") : pButtonOK, mrOk);
    ok->setGeometry(QRect(QPoint(MulDiv(40, m.X, d), topo), tamanho));
    auto *cancelar = Botao(*form, QStringLiteral("Btn_Cancelar"),
        pButtonCancel.isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel, mrCancel);
    cancelar->setGeometry(QRect(QPoint(MulDiv(94, m.X, d), topo), tamanho));
    form->setFixedSize(MulDiv(180, m.X, d), cancelar->y() + cancelar->height() + 13);
    UsarBotoesDoDialogo(*form, ok, cancelar);
    TPNToolkitHook::SetupInterface(form.get());
    ModoTouchGrande(*form);
    edit->setFocus();
    return Executar(*form, *edit, Value);
}

QString TPN_Geral::InputBoxStayOnTop(
    const QString &ACaption, const QString &APrompt, const QString &ADefault, bool pUpperCase)
{
    QString valor = ADefault;
    InputQueryStayOnTop(ACaption, APrompt, valor, pUpperCase, false, QString(), QString(), 0);
    return valor;
}

QString TPN_Geral::InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt,
    const QString &ADefault, bool pUpperCase, bool pNumeric, const QString &pOk, const QString &pCancel)
{
    QString valor = ADefault;
    InputQueryStayOnTop(ACaption, APrompt, valor, pUpperCase, pNumeric, pOk, pCancel, 0);
    return valor;
}

bool TPN_Geral::InputQueryDataStayOnTop(
    const QString &ACaption, const QString &APrompt, QString &Value, TNotifyEvent pValidacao)
{
    return DialogoData(ACaption, APrompt, Value, std::move(pValidacao), QStringLiteral("99/99/9999;1; "),
        QStringLiteral("00/00/0000; "), true, 100);
}

QString TPN_Geral::InputBoxDataStayOnTop(
    const QString &ACaption, const QString &APrompt, const QString &ADefault, TNotifyEvent pValidacao)
{
    QString valor = ADefault;
    InputQueryDataStayOnTop(ACaption, APrompt, valor, std::move(pValidacao));
    return valor;
}

bool TPN_Geral::InputQueryDataHoraStayOnTop(
    const QString &ACaption, const QString &APrompt, QString &Value, TNotifyEvent pValidacao)
{
    return DialogoData(ACaption, APrompt, Value, std::move(pValidacao),
        QStringLiteral("99/99/9999 99:99:99;1; "), QStringLiteral("00/00/0000 00:00:00; "), false, 13);
}

bool TPN_Geral::InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value)
{
    auto form = NovoDialogo(ACaption);
    form->SetPosition(TPosition::poMainFormCenter);
    form->SetBorderIcons(0);
    form->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *rotulo = form->Criar<TPNLabel>(QStringLiteral("Lbl_Prompt"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(29);
    rotulo->setFont(tahoma);
    rotulo->setText(APrompt);
    rotulo->setGeometry(15, 8, qMax(9, rotulo->sizeHint().width()), 35);
    auto *edit = form->Criar<TPNEdit>(QStringLiteral("Edt_Valor"));
    QFont segoe(QStringLiteral("Segoe UI Light"));
    segoe.setPixelSize(29);
    edit->setFont(segoe);
    edit->setGeometry(15, 49, 538, 50);
    edit->setMaxLength(20);
    MaiusculasAoDigitar(*edit);
    edit->SetTag(1);
    edit->setText(Value.toUpper());
    edit->selectAll();
    auto *painel = form->Criar<TPNPanel>(QStringLiteral("Pnl_Botoes"));
    painel->setFrameShape(QFrame::NoFrame);
    constexpr int kAlturaPainel = 92;
    const int alturaForm = edit->y() + edit->height() + 15 + kAlturaPainel;
    painel->setGeometry(0, alturaForm - kAlturaPainel, 350, kAlturaPainel);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(3, 3, 3, 3);
    QFont fonteBotao(QStringLiteral("Tahoma"));
    fonteBotao.setPixelSize(13);
    fonteBotao.setBold(true);
    auto botao = [&](const QString &pNome, const QString &pCaption, int pIcone, void (*pClick)(QObject *)) {
        auto *novo = form->Criar<TPNButton>(pNome, painel);
        novo->setText(pCaption);
        novo->setFlat(true);
        novo->setFixedSize(105, 86);
        novo->setFont(fonteBotao);
        novo->setIcon(TPN_InterfaceTouch::GetKeyBoardIcons(form.get(), pIcone));
        novo->setIconSize(QSize(32, 32));
        novo->OnClick = pClick;
        return novo;
    };
    auto *cancelar
        = botao(QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), 4, &TPN_Geral::CancelarClick);
    linha->addWidget(cancelar);
    linha->addStretch();
    linha->addWidget(
        botao(QStringLiteral("Btn_Confirmar"), QStringLiteral("Confirmar"), 3, &TPN_Geral::ConfirmarClick));
    form->setFixedSize(350, alturaForm);
    // Only "Cancelar" cancels: the window has no close box and Escape does nothing.
    form->OnCloseQuery = [&form](QObject *, bool &CanClose) { CanClose = form->ModalResult() != mrNone; };
    TPNToolkitHook::SetupInterface(form.get());
    ModoTouchGrande(*form);
    edit->setFocus();
    return Executar(*form, *edit, Value);
}

QString TPN_Geral::InputBoxStayOnTopTouch(
    const QString &ACaption, const QString &APrompt, const QString &ADefault)
{
    QString valor = ADefault;
    InputQueryStayOnTopTouch(ACaption, APrompt, valor);
    return valor;
}

bool TPN_Geral::InputQueryNumericStayOnTopTouch(
    const QString &ACaption, const QString &APrompt, QString &Value)
{
    auto form = NovoDialogo(ACaption);
    form->SetPosition(TPosition::poMainFormCenter);
    auto *layout = new QVBoxLayout(form.get());
    auto *topo = form->Criar<TPNPanel>(QStringLiteral("Pnl_Topo"));
    topo->setFrameShape(QFrame::NoFrame);
    topo->setFixedHeight(150);
    auto *coluna = new QVBoxLayout(topo);
    auto *rotulo = form->Criar<TPNLabel>(QStringLiteral("Lbl_Prompt"), topo);
    rotulo->setText(APrompt);
    auto *edit = form->Criar<TPNEdit>(QStringLiteral("Edt_Valor"), topo);
    MaiusculasAoDigitar(*edit);
    edit->SetTag(4);
    edit->setText(Value);
    edit->selectAll();
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    coluna->addWidget(rotulo);
    coluna->addWidget(edit, 1);
    layout->addWidget(topo);
    auto *painel = form->Criar<TPNPanel>(QStringLiteral("Pnl_Botoes"));
    painel->setFrameShape(QFrame::NoFrame);
    painel->setFixedHeight(94);
    auto *linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    auto *ok = Botao(*form, QStringLiteral("Btn_OK"), QStringLiteral("OK"), mrOk, painel);
    auto *cancelar
        = Botao(*form, QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar"), mrCancel, painel);
    for (TPNButton *b : { ok, cancelar })
        b->setFixedSize(105, 94);
    linha->addWidget(ok);
    linha->addStretch();
    linha->addWidget(cancelar);
    layout->addWidget(painel);
    form->setFixedWidth(350);
    UsarBotoesDoDialogo(*form, ok, cancelar);
    TPNToolkitHook::SetupInterface(form.get());
    ModoTouchGrande(*form);
    edit->setFocus();
    return Executar(*form, *edit, Value);
}

void TPN_Geral::OnKeyPressNumeric(QObject *, QChar &Key)
{
    if (Key != QChar(8) && (Key < QLatin1Char('0') || Key > QLatin1Char('9')))
        Key = QChar();
}

void TPN_Geral::OnExitNumeric(QObject *Sender)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit || edit->text().isEmpty())
        return;
    for (const QChar c : edit->text())
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            edit->clear();
            return;
        }
}

void TPN_Geral::ConfirmarClick(QObject *Sender)
{
    if (auto *form = qobject_cast<TPNForm *>(ComponentOwnerObject(Sender)))
        form->SetModalResult(mrOk);
}

void TPN_Geral::CancelarClick(QObject *Sender)
{
    if (auto *form = qobject_cast<TPNForm *>(ComponentOwnerObject(Sender)))
        form->SetModalResult(mrCancel);
}
