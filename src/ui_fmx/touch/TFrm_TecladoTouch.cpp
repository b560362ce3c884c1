#include "ui_fmx/touch/TFrm_TecladoTouch.h"

#include "core/TConstanteInitialization.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_fmx/touch/KeyboardPrediction.h"
#include "ui_fmx/touch/TEntradaSimulada.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVariant>

#include <memory>

namespace {

constexpr int kMaxSugestoes = 5;
constexpr double kLarguraPadrao = 400;
constexpr TAlphaColor kBordaTecla = 0xFFE4E9EF;
constexpr TAlphaColor kTextoDigito = 0xFF1F2733;
constexpr TAlphaColor kTextoCaractere = 0xFF26364D;
constexpr TAlphaColor kBranco = 0xFFFFFFFF;
constexpr TAlphaColor kBordaSugestao = 0xFFD1DCEB;

// The glyphs of the special keys; any font with these pictures serves.
const QString kGlifoBackspace = QStringLiteral("\u232B");
const QString kGlifoLimpar = QStringLiteral("\u2327");
const QString kGlifoTeclado = QStringLiteral("\u2328");
const QString kGlifoNumerico = QStringLiteral("123");

struct TPreditorCompartilhado {
    std::unique_ptr<TKeyboardPredictor> Preditor;
    int Teclados = 0;
};

TPreditorCompartilhado &Compartilhado()
{
    static TPreditorCompartilhado compartilhado;
    return compartilhado;
}

bool Branco(QChar c)
{
    return c.unicode() <= 32;
}

void CriarPreditor()
{
    TPreditorCompartilhado &c = Compartilhado();
    if (c.Preditor)
        return;
    const QString pasta = TConstanteInitialization::GetPastaInstalacao();
    c.Preditor = std::make_unique<TKeyboardPredictor>();
    c.Preditor->LoadFromFiles(pasta + QStringLiteral("icf.txt"), pasta + QStringLiteral("user_dictionary.json"));
}

void SalvarSemLancar(TKeyboardPredictor &pPreditor)
{
    try {
        pPreditor.SaveUserDictionary();
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
        TPN_Interface::ExceptionSave(nullptr, erro);
    }
}

// A secret field: an edit that hides what is typed, or any control saying it is one.
bool EhSenha(const QWidget *pControle)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(pControle))
        return edit->echoMode() != QLineEdit::Normal;
    const QVariant senha = pControle->property("Password");
    return senha.isValid() && senha.toBool();
}

QString TextoDe(const QWidget *pControle, bool &pTem)
{
    pTem = true;
    if (const auto *edit = qobject_cast<const QLineEdit *>(pControle))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(pControle))
        return memo->toPlainText();
    if (const auto *memo = qobject_cast<const QTextEdit *>(pControle))
        return memo->toPlainText();
    const QVariant texto = pControle->property("text");
    pTem = texto.isValid() && texto.canConvert<QString>();
    return pTem ? texto.toString() : QString();
}

void Estilizar(TButtonView *pTecla, TAlphaColor pFundo, TAlphaColor pTexto, const QString &pFonte, int pTamanho)
{
    pTecla->SetBackgroundColor(pFundo);
    pTecla->SetBorderColor(kBordaTecla);
    pTecla->SetTextColor(pTexto);
    pTecla->SetFontFamily(pFonte);
    QFont fonte = pTecla->font();
    fonte.setPointSize(pTamanho);
    pTecla->setFont(fonte);
}

TAlphaColor Cor(const char *pNome)
{
    return TPN_InterfaceFMX::GetCor(QString::fromLatin1(pNome));
}

void EstiloPorAcao(TButtonView *pTecla, TAcaoTecla pAcao)
{
    switch (pAcao) {
    case TAcaoTecla::Caractere:
        Estilizar(pTecla, kBranco, kTextoCaractere, QStringLiteral("Segoe UI"), 18);
        break;
    case TAcaoTecla::Tab:
        Estilizar(pTecla, kBranco, kTextoDigito, QStringLiteral("Segoe UI Semibold"), 15);
        break;
    case TAcaoTecla::Espaco:
        Estilizar(pTecla, kBranco, kTextoDigito, QStringLiteral("Segoe UI"), 17);
        break;
    case TAcaoTecla::Simbolos:
    case TAcaoTecla::Letras:
    case TAcaoTecla::Enter:
        Estilizar(pTecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QStringLiteral("Segoe UI Semibold"), 15);
        break;
    case TAcaoTecla::Numerico:
    case TAcaoTecla::Backspace:
        Estilizar(pTecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QString(), 21);
        break;
    }
}

void Linha(QList<TTeclaGerada> &pTeclas, const QString &pLegendas, double pEsquerda, double pTopo,
    double pLargura, double pAltura)
{
    double x = pEsquerda;
    for (const QChar legenda : pLegendas) {
        pTeclas.append({ QString(legenda), TAcaoTecla::Caractere, QRectF(x, pTopo, pLargura, pAltura) });
        x += pLargura + 5;
    }
}

} // namespace

TFrm_TecladoTouch::TFrm_TecladoTouch(QWidget *AOwner)
    : TPNFrame(AOwner)
{
    setObjectName(QStringLiteral("Frm_TecladoTouch"));
    resize(400, 400);
    CriarPreditor();
    ++Compartilhado().Teclados;
    FBackspaceRepeatTimer.setInterval(kRepeticaoInicialMs);
    connect(&FBackspaceRepeatTimer, &QTimer::timeout, this, [this] { TickRepeticao(); });
    CriarTeclado();
}

TFrm_TecladoTouch::~TFrm_TecladoTouch()
{
    FBackspaceRepeatTimer.stop();
    TPreditorCompartilhado &c = Compartilhado();
    if (c.Preditor)
        SalvarSemLancar(*c.Preditor);
    if (--c.Teclados <= 0) {
        c.Teclados = 0;
        c.Preditor.reset(); // saves once more; a failure is logged
    }
}

TKeyboardPredictor *TFrm_TecladoTouch::Predictor()
{
    return Compartilhado().Preditor.get();
}

TButtonView *TFrm_TecladoTouch::NovaTecla(QWidget *pPai, const QString &pLegenda, const QRectF &pArea)
{
    auto *tecla = new TButtonView(pPai);
    tecla->setText(pLegenda);
    tecla->setFocusPolicy(Qt::NoFocus);
    tecla->setCursor(Qt::PointingHandCursor);
    tecla->setGeometry(pArea.toRect());
    return tecla;
}

void TFrm_TecladoTouch::CriarTeclado()
{
    FTecladoNumerico = new QWidget(this);
    FTecladoNumerico->setObjectName(QStringLiteral("Ll_TecladoNumerico"));
    FTecladoNumerico->setGeometry(0, 0, 400, 400);
    struct TTeclaDesenhada {
        const char *Nome;
        QString Legenda;
        int Linha;
        int Coluna;
    };
    const QList<TTeclaDesenhada> teclas = { { "TextView1", QStringLiteral("7"), 0, 0 },
        { "TextView2", QStringLiteral("8"), 0, 1 }, { "TextView3", QStringLiteral("9"), 0, 2 },
        { "TextView11", kGlifoBackspace, 0, 3 }, { "TextView4", QStringLiteral("4"), 1, 0 },
        { "TextView5", QStringLiteral("5"), 1, 1 }, { "TextView6", QStringLiteral("6"), 1, 2 },
        { "Btn_Delete", kGlifoLimpar, 1, 3 }, { "TextView7", QStringLiteral("1"), 2, 0 },
        { "TextView8", QStringLiteral("2"), 2, 1 }, { "TextView9", QStringLiteral("3"), 2, 2 },
        { "Btn_Teclado", kGlifoTeclado, 2, 3 }, { "TextView13", QStringLiteral("0"), 3, 0 },
        { "TextView14", QStringLiteral(","), 3, 1 }, { "TextView15", QStringLiteral("TAB"), 3, 2 },
        { "TextView12", QStringLiteral("Enter"), 3, 3 } };
    for (const TTeclaDesenhada &t : teclas) {
        TButtonView *tecla = NovaTecla(
            FTecladoNumerico, t.Legenda, QRectF(6 + 100 * t.Coluna, 6 + 100 * t.Linha, 88, 88));
        tecla->setObjectName(QString::fromLatin1(t.Nome));
        InsertComponent(tecla);
        const QString nome = tecla->objectName();
        if (nome == QLatin1String("TextView11")) {
            Estilizar(tecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QString(), 23);
            PrepararRepeticao(tecla);
        } else if (nome == QLatin1String("Btn_Delete")) {
            Estilizar(tecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QString(), 23);
            connect(tecla, &QPushButton::clicked, this, [this] { Btn_DeleteClick(); });
        } else if (nome == QLatin1String("Btn_Teclado")) {
            Estilizar(tecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QString(), 25);
            connect(tecla, &QPushButton::clicked, this, [this] { Btn_TecladoClick(); });
        } else if (nome == QLatin1String("TextView12")) {
            Estilizar(tecla, Cor("CorFundo"), Cor("CorFonteDestaque"), QStringLiteral("Segoe UI Semibold"), 16);
            connect(tecla, &QPushButton::clicked, this, [this] { TextView12Click(); });
        } else if (nome == QLatin1String("TextView15")) {
            Estilizar(tecla, kBranco, kTextoDigito, QStringLiteral("Segoe UI Semibold"), 15);
            connect(tecla, &QPushButton::clicked, this, [this] { TextView15Click(); });
        } else {
            Estilizar(tecla, kBranco, kTextoDigito, QStringLiteral("Segoe UI"), 32);
            const QChar caractere = t.Legenda.at(0);
            connect(tecla, &QPushButton::clicked, this, [this, caractere] { Digitar(caractere); });
        }
    }
}

void TFrm_TecladoTouch::PrepararRepeticao(TButtonView *pTecla)
{
    // Pressed and released by hand: pressing does one backspace and starts the repeat.
    connect(pTecla, &QPushButton::pressed, this, [this] { IniciarRepeticao(); });
    connect(pTecla, &QPushButton::released, this, [this] { PararRepeticao(); });
}

void TFrm_TecladoTouch::IniciarRepeticao()
{
    Backspace();
    FBackspaceRepeatStarted = false;
    FBackspaceRepeatTimer.setInterval(kRepeticaoInicialMs);
    FBackspaceRepeatTimer.start();
}

void TFrm_TecladoTouch::PararRepeticao()
{
    FBackspaceRepeatTimer.stop();
    FBackspaceRepeatStarted = false;
}

void TFrm_TecladoTouch::TickRepeticao()
{
    if (!FBackspaceRepeatStarted) {
        FBackspaceRepeatStarted = true;
        FBackspaceRepeatTimer.setInterval(kRepeticaoMs);
    }
    Backspace();
}

QList<TTeclaGerada> TFrm_TecladoTouch::LayoutTeclas(TKeyboardFrameMode AMode, double W)
{
    if (W <= 0)
        W = kLarguraPadrao;
    const double b = (W - 57) / 10;
    const double c = std::clamp(b + 14, 48.0, 72.0);
    const double l = (W - 2 * c - 52) / 7;
    const double recuo = (b + 5) / 2 + 6;
    QList<TTeclaGerada> teclas;
    if (AMode == kfmSymbols) {
        Linha(teclas, QStringLiteral("1234567890"), 6, 50, b, 65);
        Linha(teclas, QStringLiteral("@#$%&*-+/"), recuo, 120, b, 65);
        Linha(teclas, QStringLiteral("?!.,:;_()"), recuo, 190, b, 65);
        teclas.append({ QStringLiteral("ABC"), TAcaoTecla::Letras, QRectF(6, 260, 52, 82) });
        teclas.append({ kGlifoNumerico, TAcaoTecla::Numerico, QRectF(63, 260, 50, 82) });
        teclas.append({ QStringLiteral("TAB"), TAcaoTecla::Tab, QRectF(118, 260, 52, 82) });
        teclas.append({ QStringLiteral("Espaço"), TAcaoTecla::Espaco, QRectF(175, 260, W - 315, 82) });
        teclas.append({ kGlifoBackspace, TAcaoTecla::Backspace, QRectF(W - 135, 260, 60, 82) });
        teclas.append({ QStringLiteral("Enter"), TAcaoTecla::Enter, QRectF(W - 70, 260, 64, 82) });
        return teclas;
    }
    Linha(teclas, QStringLiteral("QWERTYUIOP"), 6, 50, b, 65);
    Linha(teclas, QStringLiteral("ASDFGHJKL"), recuo, 120, b, 65);
    teclas.append({ kGlifoNumerico, TAcaoTecla::Numerico, QRectF(6, 190, c, 65) });
    Linha(teclas, QStringLiteral("ZXCVBNM"), c + 11, 190, l, 65);
    teclas.append({ kGlifoBackspace, TAcaoTecla::Backspace, QRectF(W - c - 6, 190, c, 65) });
    teclas.append({ QStringLiteral("?123"), TAcaoTecla::Simbolos, QRectF(6, 260, 58, 82) });
    teclas.append({ QStringLiteral("TAB"), TAcaoTecla::Tab, QRectF(69, 260, 58, 82) });
    teclas.append({ QStringLiteral("Espaço"), TAcaoTecla::Espaco, QRectF(132, 260, W - 217, 82) });
    teclas.append({ QStringLiteral("Enter"), TAcaoTecla::Enter, QRectF(W - 80, 260, 74, 82) });
    return teclas;
}

void TFrm_TecladoTouch::CriarBarraSugestoes(double W)
{
    FSuggestionsBar = new TViewGroup(FKeyboardRoot);
    FSuggestionsBar->setObjectName(QStringLiteral("Vw_Sugestoes"));
    FSuggestionsBar->SetStyleName(QStringLiteral("CorFrente"));
    FSuggestionsBar->SetBackgroundColor(kBranco);
    FSuggestionsBar->setGeometry(QRectF(6, 5, W - 12, 34).toRect());
    FSuggestionsBar->hide();
    FSuggestionButtons.clear();
    const double largura = (W - 12 - 24) / kMaxSugestoes;
    for (int i = 0; i < kMaxSugestoes; ++i) {
        TButtonView *botao = NovaTecla(FSuggestionsBar, QString(), QRectF(i * (largura + 6), 0, largura, 32));
        botao->setObjectName(QStringLiteral("Btn_Sugestao%1").arg(i + 1));
        botao->SetStyleName(QStringLiteral("CorTitulo"));
        Estilizar(botao, kBranco, Cor("CorFonteDestaque"), QStringLiteral("Segoe UI Semibold"), 12);
        botao->SetBorderColor(kBordaSugestao);
        botao->hide();
        connect(botao, &QPushButton::clicked, this, [this, botao] { EscolherSugestao(botao->text()); });
        FSuggestionButtons.append(botao);
    }
}

void TFrm_TecladoTouch::CriarTecla(const TTeclaGerada &pTecla)
{
    TButtonView *tecla = NovaTecla(FKeyboardRoot, pTecla.Legenda, pTecla.Area);
    tecla->setObjectName(QStringLiteral("Tecla_") + pTecla.Legenda);
    EstiloPorAcao(tecla, pTecla.Acao);
    switch (pTecla.Acao) {
    case TAcaoTecla::Caractere: {
        const QChar caractere = pTecla.Legenda.at(0);
        connect(tecla, &QPushButton::clicked, this, [this, caractere] { Digitar(caractere); });
        break;
    }
    case TAcaoTecla::Espaco:
        connect(tecla, &QPushButton::clicked, this, [this] { Digitar(QLatin1Char(' ')); });
        break;
    case TAcaoTecla::Tab:
        connect(tecla, &QPushButton::clicked, this, [this] { EnterOuTab(false); });
        break;
    case TAcaoTecla::Enter:
        connect(tecla, &QPushButton::clicked, this, [this] { EnterOuTab(true); });
        break;
    case TAcaoTecla::Simbolos:
        connect(tecla, &QPushButton::clicked, this, [this] { ShowTextLayout(kfmSymbols); });
        break;
    case TAcaoTecla::Letras:
        connect(tecla, &QPushButton::clicked, this, [this] { ShowTextLayout(kfmLetters); });
        break;
    case TAcaoTecla::Numerico:
        connect(tecla, &QPushButton::clicked, this, [this] { ShowNumericLayout(); });
        break;
    case TAcaoTecla::Backspace:
        tecla->setObjectName(QStringLiteral("Tecla_Backspace"));
        PrepararRepeticao(tecla);
        break;
    }
}

void TFrm_TecladoTouch::ConstruirTeclado()
{
    PararRepeticao();
    if (FKeyboardRoot) {
        // The key being tapped may sit in it: it goes once its click has been handled.
        FKeyboardRoot->hide();
        FKeyboardRoot->deleteLater();
    }
    const double W = width() > 0 ? width() : kLarguraPadrao;
    FKeyboardRoot = new TViewGroup(this);
    FKeyboardRoot->setObjectName(QStringLiteral("Vw_TecladoTexto"));
    FKeyboardRoot->SetBackgroundColor(kBranco);
    FKeyboardRoot->setGeometry(rect());
    FKeyboardRoot->hide();
    CriarBarraSugestoes(W);
    for (const TTeclaGerada &tecla : LayoutTeclas(FMode, W))
        CriarTecla(tecla);
    RefreshSuggestions();
}

void TFrm_TecladoTouch::ShowNumericLayout()
{
    FMode = kfmNumeric;
    if (FKeyboardRoot)
        FKeyboardRoot->hide();
}

void TFrm_TecladoTouch::ShowLettersLayout()
{
    ShowTextLayout(kfmLetters);
}

void TFrm_TecladoTouch::ShowTextLayout(TKeyboardFrameMode AMode)
{
    FMode = AMode == kfmNumeric ? kfmLetters : AMode;
    AssumirControleFocado();
    ConstruirTeclado();
    FKeyboardRoot->show();
    FKeyboardRoot->raise();
}

QWidget *TFrm_TecladoTouch::ControleFocado() const
{
    QWidget *focado = TEntradaSimulada::Destino();
    if (!focado || focado == this || isAncestorOf(focado))
        return nullptr;
    return focado;
}

bool TFrm_TecladoTouch::PredictionActive() const
{
    if (!FPredictionEnabled)
        return false;
    for (QWidget *controle = ControleFocado(); controle; controle = controle->parentWidget())
        if (EhSenha(controle))
            return false;
    return true;
}

QString TFrm_TecladoTouch::ActiveWord() const
{
    if (!PredictionActive() || FText.isEmpty() || Branco(FText.back()))
        return {};
    qsizetype inicio = FText.size();
    while (inicio > 0 && !Branco(FText.at(inicio - 1)))
        --inicio;
    return FText.mid(inicio);
}

void TFrm_TecladoTouch::LearnActive()
{
    if (!PredictionActive()) {
        FText.clear();
        return;
    }
    const QString palavra = ActiveWord();
    if (!palavra.isEmpty() && Predictor())
        Predictor()->LearnWord(palavra);
}

void TFrm_TecladoTouch::LearnActiveWord()
{
    LearnActive();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::SetPredictionEnabled(bool pEnabled)
{
    FPredictionEnabled = pEnabled;
    if (!pEnabled)
        FText.clear();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::SetText(const QString &pText)
{
    if (PredictionActive()) {
        if (pText == FText)
            return;
        if (!pText.isEmpty() && Branco(pText.back()))
            LearnActive();
        FText = pText;
    } else {
        FText.clear();
    }
    RefreshSuggestions();
}

void TFrm_TecladoTouch::AvisarTexto()
{
    if (OnTextChanged)
        OnTextChanged(this, FText);
}

void TFrm_TecladoTouch::Digitar(QChar ch)
{
    if (PredictionActive()) {
        if (Branco(ch))
            LearnActive();
        FText += ch;
    } else {
        FText.clear();
    }
    if (FSendToFocusedControl)
        TEntradaSimulada::EnviarCaractere(ch);
    AvisarTexto();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::Backspace()
{
    if (!PredictionActive())
        FText.clear();
    else if (!FText.isEmpty())
        FText.chop(1);
    if (FSendToFocusedControl)
        TEntradaSimulada::EnviarTecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    AvisarTexto();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::Btn_DeleteClick()
{
    LearnActive();
    FText.clear();
    if (FSendToFocusedControl) {
        TEntradaSimulada::EnviarTecla(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        TEntradaSimulada::EnviarTecla(Qt::Key_Delete);
    }
    AvisarTexto();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::Btn_TecladoClick()
{
    if (FMode == kfmNumeric)
        ShowLettersLayout();
    else
        ShowNumericLayout();
}

void TFrm_TecladoTouch::EnterOuTab(bool pEnter)
{
    LearnActive();
    if (FSendToFocusedControl)
        TEntradaSimulada::EnviarTecla(pEnter ? Qt::Key_Return : Qt::Key_Tab, Qt::NoModifier,
            pEnter ? QStringLiteral("\r") : QStringLiteral("\t"));
    AvisarTexto();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::EscolherSugestao(const QString &pWord)
{
    if (!PredictionActive()) {
        FText.clear();
        RefreshSuggestions();
        return;
    }
    const QString ativa = ActiveWord();
    qsizetype corte = FText.size();
    while (corte > 0 && !Branco(FText.at(corte - 1)))
        --corte;
    FText = FText.left(corte) + pWord + QLatin1Char(' ');
    if (FSendToFocusedControl && !OnWordSelected && !OnTextChanged) {
        for (qsizetype i = 0; i < ativa.size(); ++i)
            TEntradaSimulada::EnviarTecla(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        for (const QChar caractere : pWord)
            TEntradaSimulada::EnviarCaractere(caractere);
        TEntradaSimulada::EnviarCaractere(QLatin1Char(' '));
    }
    if (Predictor())
        Predictor()->LearnWord(pWord);
    if (OnWordSelected)
        OnWordSelected(this, pWord);
    AvisarTexto();
    RefreshSuggestions();
}

void TFrm_TecladoTouch::RefreshSuggestions()
{
    if (FSuggestionsBar) {
        FSuggestionsBar->hide();
        for (const QPointer<TButtonView> &botao : FSuggestionButtons)
            if (botao)
                botao->hide();
    }
    if (!PredictionActive()) {
        FText.clear();
        return;
    }
    const QString palavra = ActiveWord();
    if (palavra.isEmpty() || !Predictor() || !FSuggestionsBar)
        return;
    const TPredictionSuggestions sugestoes = Predictor()->Suggest(palavra, kMaxSugestoes);
    if (sugestoes.isEmpty())
        return;
    FSuggestionsBar->show();
    for (int i = 0; i < sugestoes.size() && i < FSuggestionButtons.size(); ++i)
        if (TButtonView *botao = FSuggestionButtons[i]) {
            botao->setText(sugestoes[i].Word);
            botao->show();
        }
}

void TFrm_TecladoTouch::AssumirControleFocado()
{
    QWidget *focado = ControleFocado();
    if (!focado)
        return;
    bool senha = false;
    for (QWidget *controle = focado; controle; controle = controle->parentWidget())
        senha = senha || EhSenha(controle);
    if (senha) {
        FPredictionEnabled = false;
        FText.clear();
        RefreshSuggestions();
        return;
    }
    FPredictionEnabled = true;
    bool temTexto = false;
    const QString texto = TextoDe(focado, temTexto);
    if (temTexto)
        FText = texto;
}

QStringList TFrm_TecladoTouch::SugestoesVisiveis() const
{
    QStringList textos;
    if (!FSuggestionsBar || FSuggestionsBar->isHidden())
        return textos;
    for (const QPointer<TButtonView> &botao : FSuggestionButtons)
        if (botao && !botao->isHidden())
            textos << botao->text();
    return textos;
}

TButtonView *TFrm_TecladoTouch::TeclaGerada(const QString &pLegenda) const
{
    if (!FKeyboardRoot)
        return nullptr;
    return FKeyboardRoot->findChild<TButtonView *>(QStringLiteral("Tecla_") + pLegenda, Qt::FindDirectChildrenOnly);
}

TButtonView *TFrm_TecladoTouch::TeclaBackspace() const
{
    if (FMode == kfmNumeric)
        return findChild<TButtonView *>(QStringLiteral("TextView11"));
    return TeclaGerada(QStringLiteral("Backspace"));
}

void TFrm_TecladoTouch::OpenKeyBoard()
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("onboard"));
    if (!programa.isEmpty())
        QProcess::startDetached(programa, {});
}
