#include "lookup/T_InputQueryFMX.h"

#include "widgets/TPNTeclado.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kTamanhoMaximoPadrao = 255;

bool Digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TfOtr_InputQueryFMX::TfOtr_InputQueryFMX(QWidget *AOwner)
    : TModalTecladoTouchRetratilFMX(AOwner)
{
    setObjectName(QStringLiteral("fOtr_InputQueryFMX"));
    SetCaption(QStringLiteral("Entrada de dados"));
    ScaledLayout1 = Criar<TView>(QStringLiteral("ScaledLayout1"));
    auto *coluna = new QVBoxLayout(ScaledLayout1);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    CriarTopo(ScaledLayout1);
    CriarEditor(ScaledLayout1);
    CriarRodape(ScaledLayout1);
    coluna->addWidget(Vw_Top);
    coluna->addWidget(Vw_Content, 1);
    coluna->addWidget(Vw_Bottom);
    Loaded();
    FormCreate();
}

void TfOtr_InputQueryFMX::CriarTopo(QWidget *pPai)
{
    Vw_Top = Criar<TViewGroup>(QStringLiteral("Vw_Top"), pPai);
    Vw_Top->SetStyleName(QStringLiteral("CorTitulo"));
    Vw_Top->setFixedHeight(52);
    auto *titulos = new QVBoxLayout(Vw_Top);
    titulos->setContentsMargins(15, 0, 15, 0);
    titulos->setSpacing(0);
    TxtVw_Titulo = Criar<TTextView>(QStringLiteral("TxtVw_Titulo"), Vw_Top);
    TxtVw_Titulo->SetStyleName(QStringLiteral("CorFonteTitulo"));
    TxtVw_Titulo->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 24));
    TxtVw_Titulo->setText(QStringLiteral("Entrada de dados"));
    TxtVw_SubTitulo = Criar<TTextView>(QStringLiteral("TxtVw_SubTitulo"), Vw_Top);
    TxtVw_SubTitulo->SetStyleName(QStringLiteral("CorFonteTitulo"));
    TxtVw_SubTitulo->setFont(FonteFmx(TxtVw_SubTitulo->font().family(), 13));
    TxtVw_SubTitulo->setText(QStringLiteral("Informe o valor solicitado e confirme"));
    titulos->addWidget(TxtVw_Titulo);
    titulos->addWidget(TxtVw_SubTitulo);
}

void TfOtr_InputQueryFMX::CriarEditor(QWidget *pPai)
{
    Vw_Content = Criar<TViewGroup>(QStringLiteral("Vw_Content"), pPai);
    Vw_Content->SetStyleName(QStringLiteral("CorFundo"));
    auto *linha = new QHBoxLayout(Vw_Content);
    linha->setContentsMargins(0, 15, 0, 15);
    Vw_Editor = Criar<TViewGroup>(QStringLiteral("Vw_Editor"), Vw_Content);
    Vw_Editor->SetStyleName(QStringLiteral("CorFrente"));
    linha->addWidget(Vw_Editor, 1);
    auto *conteudo = new QVBoxLayout(Vw_Editor);
    conteudo->setContentsMargins(24, 20, 24, 20);
    TxtVw_Descricao = Criar<TTextView>(QStringLiteral("TxtVw_Descricao"), Vw_Editor);
    TxtVw_Descricao->SetStyleName(QStringLiteral("CorFonteDestaque"));
    TxtVw_Descricao->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 19));
    TxtVw_Descricao->setText(QStringLiteral("ENTRADA DE DADOS"));
    TxtVw_Prompt = Criar<TTextView>(QStringLiteral("TxtVw_Prompt"), Vw_Editor);
    TxtVw_Prompt->SetStyleName(QStringLiteral("CorFonteDestaque"));
    TxtVw_Prompt->setFont(FonteFmx(QStringLiteral("Segoe UI Semibold"), 15));
    TxtVw_Prompt->setWordWrap(true);
    TxtVw_Prompt->setText(QStringLiteral("Informe o valor"));
    Ed_Valor = Criar<TFmxEdit>(QStringLiteral("Ed_Valor"), Vw_Editor);
    Ed_Valor->setFont(FonteFmx(Ed_Valor->font().family(), 26));
    Ed_Valor->setFixedHeight(54);
    Ed_Valor->OnChangeTracking = [this](QObject *Sender) { Ed_ValorChangeTracking(Sender); };
    Ed_Valor->OnKeyDown = [this](QObject *Sender, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
        Ed_ValorKeyDown(Sender, Key, KeyChar, Shift);
    };
    conteudo->addWidget(TxtVw_Descricao);
    conteudo->addWidget(TxtVw_Prompt);
    conteudo->addWidget(Ed_Valor);
    conteudo->addStretch();
}

void TfOtr_InputQueryFMX::CriarRodape(QWidget *pPai)
{
    Vw_Bottom = Criar<TViewGroup>(QStringLiteral("Vw_Bottom"), pPai);
    Vw_Bottom->SetStyleName(QStringLiteral("CorFrente"));
    Vw_Bottom->setFixedHeight(75);
    auto *botoes = new QHBoxLayout(Vw_Bottom);
    botoes->setContentsMargins(5, 5, 5, 5);
    botoes->addStretch();
    Btn_Cancelar = Criar<TButtonView>(QStringLiteral("Btn_Cancelar"), Vw_Bottom);
    Btn_Cancelar->SetStyleName(QStringLiteral("CorBotaoInvertido"));
    Btn_Cancelar->setText(QStringLiteral("Cancelar"));
    Btn_Confirmar = Criar<TButtonView>(QStringLiteral("Btn_Confirmar"), Vw_Bottom);
    Btn_Confirmar->SetStyleName(QStringLiteral("CorBotaoPrincipal"));
    Btn_Confirmar->setText(QStringLiteral("Gravar"));
    for (TButtonView *botao : { Btn_Cancelar, Btn_Confirmar }) {
        botao->setFixedSize(200, 65);
        botao->setFont(FonteFmx(botao->font().family(), 22));
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QPushButton::clicked, this, [this, botao] { ButtonClick(botao); });
        botoes->addWidget(botao);
    }
}

void TfOtr_InputQueryFMX::FormCreate()
{
    FAtualizandoTexto = false;
    FNumeric = false;
    FUpperCase = false;
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnShow = [this](QObject *Sender) { FormShowHandler(Sender); };
    TPN_InterfaceFMX::SetupInterfacePDV(this);
}

void TfOtr_InputQueryFMX::NormalizarTexto()
{
    if (FAtualizandoTexto)
        return;
    const QString texto = Ed_Valor->text();
    const int cursor = Ed_Valor->cursorPosition();
    QString novo = texto;
    int novoCursor = cursor;
    if (FNumeric) {
        novo.clear();
        novoCursor = 0;
        for (int i = 0; i < texto.size(); ++i)
            if (Digito(texto[i])) {
                novo += texto[i];
                if (i < cursor)
                    ++novoCursor;
            }
    } else if (FUpperCase) {
        novo = texto.toUpper();
    }
    if (novo == texto)
        return;
    FAtualizandoTexto = true;
    Ed_Valor->setText(novo);
    Ed_Valor->setCursorPosition(qMin(novoCursor, int(novo.size())));
    FAtualizandoTexto = false;
}

void TfOtr_InputQueryFMX::Ed_ValorChangeTracking(QObject *)
{
    NormalizarTexto();
}

void TfOtr_InputQueryFMX::Ed_ValorKeyDown(
    QObject *, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (FNumeric && !KeyChar.isNull() && KeyChar != QChar(TPNTeclado::VK_BACK) && !Digito(KeyChar)
        && !Shift.testFlag(Qt::ControlModifier))
        KeyChar = QChar();
    if (Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        KeyChar = QChar();
        Btn_Confirmar->click();
    }
}

void TfOtr_InputQueryFMX::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        Btn_Cancelar->click();
    } else if (Key == TPNTeclado::VK_F10) {
        Key = 0;
        Btn_Confirmar->click();
    } else if (Key == TPNTeclado::VK_RETURN && focusWidget() == Ed_Valor) {
        // The form sees keys before its controls; the toolkit's Enter rule would move the
        // focus on and the edit's own Enter (confirm) would never run.
    } else {
        TPN_InterfaceFMX::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Confirmar, Btn_Cancelar);
    }
}

void TfOtr_InputQueryFMX::ButtonClick(QObject *Sender)
{
    FecharAnimado(Sender == Btn_Confirmar ? mrOk : mrCancel);
}

void TfOtr_InputQueryFMX::FormShowHandler(QObject *)
{
    if (Ed_Valor->isEnabled() && Ed_Valor->focusPolicy() != Qt::NoFocus) {
        Ed_Valor->setFocus();
        Ed_Valor->selectAll();
    }
    if (auto *teclado = dynamic_cast<IPN_FMXKeyboardFrame *>(FKeyboardFrame)) {
        if (FNumeric)
            teclado->ShowNumericLayout();
        else
            teclado->ShowLettersLayout();
    }
}

bool T_InputQueryFMX::Execute(const QString &ACaption, const QString &APrompt, QString &Value,
    bool pUpperCase, bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
    int AMaxInputLength)
{
    auto dialogo = std::make_unique<TfOtr_InputQueryFMX>();
    dialogo->SetCaption(ACaption);
    dialogo->TxtVw_Titulo->setText(ACaption);
    dialogo->TxtVw_Descricao->setText(ACaption);
    dialogo->TxtVw_Prompt->setText(APrompt);
    dialogo->Btn_Confirmar->setText(pButtonOK.trimmed().isEmpty() ? QStringLiteral("Gravar") : pButtonOK);
    dialogo->Btn_Cancelar->setText(
        pButtonCancel.trimmed().isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel);
    dialogo->FUpperCase = pUpperCase;
    dialogo->FNumeric = pNumeric;
    dialogo->Ed_Valor->setMaxLength(AMaxInputLength < 1 ? kTamanhoMaximoPadrao : AMaxInputLength);
    dialogo->Ed_Valor->SetKeyboardType(pNumeric ? Qt::ImhDigitsOnly : Qt::ImhNone);
    dialogo->Ed_Valor->setText(Value);
    dialogo->NormalizarTexto();
    if (dialogo->ShowModal() != mrOk)
        return false;
    Value = dialogo->Ed_Valor->text();
    return true;
}
