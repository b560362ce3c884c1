#include "ui/fmx/T_InputQueryFMX.h"

#include "platform/widgets/TPNControles.h"
#include "platform/widgets/TPNTeclado.h"
#include "platform/widgets/TPNToolkitHook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

TfOtr_InputQueryFMX::TfOtr_InputQueryFMX(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(QStringLiteral("fOtr_InputQueryFMX"));
    SetCaption(QStringLiteral("Entrada de dados"));
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    auto *topo = Criar<TPNPanel>(QStringLiteral("Vw_Top"));
    topo->setFixedHeight(52);
    auto *titulos = new QVBoxLayout(topo);
    TxtVw_Titulo = Criar<TPNLabel>(QStringLiteral("TxtVw_Titulo"), topo);
    TxtVw_Titulo->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 24));
    TxtVw_SubTitulo = Criar<TPNLabel>(QStringLiteral("TxtVw_SubTitulo"), topo);
    TxtVw_SubTitulo->setText(QStringLiteral("Informe o valor solicitado e confirme"));
    titulos->addWidget(TxtVw_Titulo);
    titulos->addWidget(TxtVw_SubTitulo);
    layout->addWidget(topo);
    auto *editor = Criar<TPNPanel>(QStringLiteral("Vw_Editor"));
    auto *conteudo = new QVBoxLayout(editor);
    conteudo->setContentsMargins(205, 15, 205, 15);
    TxtVw_Descricao = Criar<TPNLabel>(QStringLiteral("TxtVw_Descricao"), editor);
    TxtVw_Descricao->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 19));
    TxtVw_Prompt = Criar<TPNLabel>(QStringLiteral("TxtVw_Prompt"), editor);
    TxtVw_Prompt->setFont(QFont(QStringLiteral("Segoe UI Semibold"), 15));
    TxtVw_Prompt->setWordWrap(true);
    Ed_Valor = Criar<TPNEdit>(QStringLiteral("Ed_Valor"), editor);
    Ed_Valor->setFont(QFont(Ed_Valor->font().family(), 26));
    Ed_Valor->setFixedHeight(54);
    conteudo->addWidget(TxtVw_Descricao);
    conteudo->addWidget(TxtVw_Prompt);
    conteudo->addWidget(Ed_Valor);
    conteudo->addStretch();
    layout->addWidget(editor, 1);
    auto *rodape = Criar<TPNPanel>(QStringLiteral("Vw_Bottom"));
    rodape->setFixedHeight(75);
    auto *botoes = new QHBoxLayout(rodape);
    botoes->addStretch();
    Btn_Cancelar = Criar<TPNButton>(QStringLiteral("Btn_Cancelar"), rodape);
    Btn_Confirmar = Criar<TPNButton>(QStringLiteral("Btn_Confirmar"), rodape);
    for (TPNButton *botao : { Btn_Cancelar, Btn_Confirmar }) {
        botao->setFixedSize(200, 65);
        botao->setFont(QFont(botao->font().family(), 22));
        botoes->addWidget(botao);
    }
    layout->addWidget(rodape);
    Btn_Confirmar->OnClick = [this](QObject *) { SetModalResult(mrOk); };
    Btn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    Ed_Valor->OnKeyPress = [this](QObject *, QChar &Key) {
        if (FNumeric && Key != QChar(8) && !Key.isDigit() && !Key.isNull())
            Key = QChar();
    };
    connect(Ed_Valor, &QLineEdit::textChanged, this, [this] { NormalizarTexto(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfOtr_InputQueryFMX::NormalizarTexto()
{
    if (FAtualizandoTexto)
        return;
    const QString texto = Ed_Valor->text();
    const int cursor = Ed_Valor->cursorPosition();
    QString novo;
    int novoCursor = cursor;
    if (FNumeric) {
        novoCursor = 0;
        for (int i = 0; i < texto.size(); ++i)
            if (texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9')) {
                novo += texto[i];
                if (i < cursor)
                    ++novoCursor;
            }
    } else {
        novo = texto.toUpper();
    }
    if (novo == texto)
        return;
    FAtualizandoTexto = true;
    Ed_Valor->setText(novo);
    Ed_Valor->setCursorPosition(qMin(novoCursor, int(novo.size())));
    FAtualizandoTexto = false;
}

void TfOtr_InputQueryFMX::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        Btn_Cancelar->click();
    } else if (Key == TPNTeclado::VK_F10 || Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        Btn_Confirmar->click();
    }
}

bool T_InputQueryFMX::Execute(const QString &ACaption, const QString &APrompt, QString &Value,
    bool pUpperCase, bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel,
    int AMaxInputLength)
{
    auto dialogo = std::make_unique<TfOtr_InputQueryFMX>();
    TPNToolkitHook::SetupInterface(dialogo.get());
    dialogo->SetCaption(ACaption);
    dialogo->TxtVw_Titulo->setText(ACaption);
    dialogo->TxtVw_Descricao->setText(ACaption);
    dialogo->TxtVw_Prompt->setText(APrompt);
    dialogo->Btn_Confirmar->setText(pButtonOK.trimmed().isEmpty() ? QStringLiteral("Gravar") : pButtonOK);
    dialogo->Btn_Cancelar->setText(
        pButtonCancel.trimmed().isEmpty() ? QStringLiteral("Cancelar") : pButtonCancel);
    dialogo->FUpperCase = pUpperCase;
    dialogo->FNumeric = pNumeric;
    dialogo->Ed_Valor->setMaxLength(AMaxInputLength < 1 ? 255 : AMaxInputLength);
    dialogo->Ed_Valor->setInputMethodHints(pNumeric ? Qt::ImhDigitsOnly : Qt::ImhNone);
    dialogo->Ed_Valor->setText(Value);
    dialogo->NormalizarTexto();
    dialogo->Ed_Valor->selectAll();
    dialogo->Ed_Valor->setFocus();
    dialogo->SetWindowState(Qt::WindowMaximized);
    if (dialogo->ShowModal() != mrOk)
        return false;
    Value = dialogo->Ed_Valor->text();
    return true;
}
