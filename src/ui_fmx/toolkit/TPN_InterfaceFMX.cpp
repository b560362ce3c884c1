#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_Login.h"
#include "core/Rtl_Ansi.h"
#include "core/TPN_Geral.h"
#include "data/TBaseSistema.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/TValueRefConverterFactory.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"
#include "ui_fmx/touch/TNorviaTouchComboBox.h"

#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace {

const QString kUnidade = QStringLiteral("bPN_InterfaceFMX");

QVariant BlobParaTexto(const QVariant &pValor)
{
    return Rtl::FromAnsi(pValor.toByteArray());
}

QVariant TextoParaBlob(const QVariant &pValor)
{
    return Rtl::ToAnsi(pValor.toString());
}

void Registrar(const QString &pID, const QString &pDescricao,
    const std::function<QVariant(const QVariant &)> &pConversor)
{
    if (!TValueRefConverterFactory::HasConverter(pID))
        TValueRefConverterFactory::RegisterConversion({ pID, pDescricao, kUnidade, pConversor });
}

} // namespace

void TPN_InterfaceFMX::INICIALIZAR()
{
    Registrar(QStringLiteral("NorviaBlobFieldToString"),
        QStringLiteral("Converte campos TBlobField para string no LiveBindings FMX."), BlobParaTexto);
    Registrar(QStringLiteral("NorviaStringToBlobField"),
        QStringLiteral("Converte string para campos TBlobField no LiveBindings FMX."), TextoParaBlob);
    T_Login::InstalarRecargaCores(&TPN_InterfaceFMX::RecarregarCores);
}

// ---- palette ----------------------------------------------------------------------------------

namespace {

struct TPaleta {
    std::vector<TCores> Cores;
    bool Construida = false;
};

TPaleta &PaletaGlobal()
{
    static TPaleta paleta;
    return paleta;
}

void ConstruirPaleta()
{
    const TCoresSistema &sistema = CoresSistema();
    const bool dashboard = sistema.Tipo == TSysTheme::TSysTheme_Dashboard2;
    const TAlphaColor titulo
        = TPN_Geral::ColorToAlphaColor(dashboard ? sistema.CorTitulo : sistema.CorDestaque);
    const TAlphaColor fundo = dashboard ? TPN_Geral::ColorToAlphaColor(sistema.CorFundo)
                                        : TPN_Geral::ClareiaAlphaColor(titulo, 95);
    PaletaGlobal().Cores = {
        { QStringLiteral("CorTitulo"), titulo },
        { QStringLiteral("CorFonteTitulo"), 0xFFFFFFFF },
        { QStringLiteral("CorTituloEscuro"), TPN_Geral::EscureceAlphaColor(titulo, 30) },
        { QStringLiteral("CorBotaoPrincipal"), titulo },
        { QStringLiteral("CorBotaoInvertido"), 0xFFFFFFFF },
        { QStringLiteral("CorBotaoSecundario"), 0xFFF3F3F3 },
        { QStringLiteral("CorFundo"), fundo },
        { QStringLiteral("CorFrente"), 0xFFFFFFFF },
        { QStringLiteral("CorFonte"), 0xFF353535 },
        { QStringLiteral("CorFonteDestaque"), titulo },
        { QStringLiteral("CorBorda"), TPN_Geral::EscureceAlphaColor(fundo, 5) },
    };
    PaletaGlobal().Construida = true;
}

TAlphaColor Cor(const char *pNome)
{
    return TPN_InterfaceFMX::GetCor(QString::fromLatin1(pNome));
}

} // namespace

TAlphaColor TPN_InterfaceFMX::GetCor(const QString &pStyleName)
{
    if (!PaletaGlobal().Construida)
        ConstruirPaleta();
    for (const TCores &cor : PaletaGlobal().Cores)
        if (cor.StyleName == pStyleName)
            return cor.StyleColor;
    return 0;
}

void TPN_InterfaceFMX::RecarregarCores()
{
    PaletaGlobal().Construida = false;
    ConstruirPaleta();
}

std::vector<TCores> TPN_InterfaceFMX::Paleta()
{
    if (!PaletaGlobal().Construida)
        ConstruirPaleta();
    return PaletaGlobal().Cores;
}

// ---- set-up walks -----------------------------------------------------------------------------

namespace {

constexpr int kTagIntocado = -999;
constexpr int kTagMoldurado = 10;

// The components a form or frame owns; the children of any other component (a row
// container holds its frame as a child).
QList<QObject *> Possuidos(QObject *pComponent)
{
    if (auto *dono = dynamic_cast<TPNComponentOwner *>(pComponent))
        return dono->Components();
    return pComponent->children();
}

bool EhFrame(const QObject *pComponent)
{
    return qobject_cast<const TPNFrame *>(pComponent);
}

template <class T> bool Exatamente(const QObject *pComponent)
{
    return pComponent->metaObject() == &T::staticMetaObject;
}

void DashboardButton(TButtonView &pBotao, const TCoresSistema &pCores)
{
    if (pBotao.Tag() == kTagIntocado)
        return;
    pBotao.SetTextColor(TPN_Geral::ColorToAlphaColor(pCores.CorFont));
    if (pBotao.Tag() == 0)
        pBotao.SetFontFamily(pCores.FontName);
    else if (pBotao.Tag() == 1)
        pBotao.SetTextColor(TPN_Geral::ColorToAlphaColor(pCores.CorFontTitulo));
}

void DashboardText(TTextView &pTexto, const TCoresSistema &pCores)
{
    pTexto.SetBackgroundKind(TBrushKind::None);
    if (pTexto.Tag() == kTagIntocado)
        return;
    pTexto.SetTextColor(TPN_Geral::ColorToAlphaColor(pCores.CorFont));
    if (pTexto.Tag() == 0)
        pTexto.SetFontFamily(pCores.FontName);
}

void DashboardView(TView &pView, const TCoresSistema &pCores)
{
    if (pView.Tag() == 0 || pView.Tag() == 1) {
        pView.SetBackgroundKind(TBrushKind::Solid);
        pView.SetBackgroundColor(
            TPN_Geral::ColorToAlphaColor(pView.Tag() == 0 ? pCores.CorFundo : pCores.CorCard));
    }
}

// A touch combo box gets the choice dialog, its margin and theme colours, and moves the focus
// on after a choice.
void PrepararComboTouch(QObject *pComponent)
{
    auto *combo = qobject_cast<TNorviaTouchComboBase *>(pComponent);
    if (!combo || combo->Dialog())
        return;
    combo->SetDialog(std::make_unique<TPN_NorviaTouchComboDialog>(QStringLiteral("Selecione uma Opção")));
    combo->TextView()->setContentsMargins(5, 0, 0, 0);
    combo->TextView()->SetTextColor(TPN_InterfaceFMX::GetCor(QStringLiteral("CorFonte")));
    combo->SetBorderColor(TPN_InterfaceFMX::GetCor(QStringLiteral("CorBorda")));
    combo->OnAfterSelect = [](QObject *Sender) {
        if (auto *controle = qobject_cast<QWidget *>(Sender))
            for (QWidget *proximo = controle->nextInFocusChain(); proximo && proximo != controle;
                 proximo = proximo->nextInFocusChain())
                if (proximo->isVisible() && proximo->isEnabled() && (proximo->focusPolicy() & Qt::TabFocus)) {
                    proximo->setFocus(Qt::TabFocusReason);
                    return;
                }
    };
}

void DashboardComponent(QObject *pComponent, const TCoresSistema &pCores)
{
    PrepararComboTouch(pComponent);
    if (auto *botao = qobject_cast<TButtonView *>(pComponent))
        DashboardButton(*botao, pCores);
    else if (auto *texto = qobject_cast<TTextView *>(pComponent))
        DashboardText(*texto, pCores);
    else if (auto *view = qobject_cast<TView *>(pComponent))
        DashboardView(*view, pCores);
}

void PdvListView(TNorviaFMXListView &pLista, TAlphaColor pCor)
{
    if (pCor == 0)
        return;
    pLista.viewport()->setStyleSheet(
        QStringLiteral("background-color: #%1;").arg(pCor & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    pLista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pLista.setFocusPolicy(Qt::NoFocus);
    pLista.SetDragScroll(true);
}

void PdvTextView(TTextView &pTexto, TAlphaColor pCor)
{
    if (pCor == 0)
        return;
    if (pTexto.Tag() == kTagMoldurado) {
        pTexto.SetBorderColor(pCor);
        pTexto.SetBackgroundKind(TBrushKind::Solid);
        pTexto.setContentsMargins(5, 0, 0, 0);
    }
    pTexto.SetTextColor(pCor);
    pTexto.SetBackgroundColor(TPN_Geral::ClareiaAlphaColor(pCor, 90));
}

void PdvView(TView &pView, TAlphaColor pCor)
{
    if (pCor == 0)
        return;
    pView.SetBackgroundColor(pCor);
    pView.SetBorderColor(Cor("CorBorda"));
}

void PdvEditView(TEditView &pEdit, TAlphaColor pCor)
{
    if (pCor == 0)
        return;
    pEdit.SetBackgroundColor(pCor);
    pEdit.setAlignment(Qt::AlignVCenter | (pEdit.alignment() & Qt::AlignHorizontal_Mask));
    pEdit.SetTextColor(Cor("CorFonte"));
    pEdit.SetBorderColor(Cor("CorBorda"));
}

void PdvButtonView(TButtonView &pBotao)
{
    pBotao.setFocusPolicy(Qt::NoFocus);
    const QString &estilo = pBotao.StyleName();
    if (estilo == QLatin1String("CorBotaoPrincipal")) {
        pBotao.SetBackgroundColor(Cor("CorBotaoPrincipal"));
        pBotao.SetTextColor(Cor("CorFonteTitulo"));
    } else if (estilo == QLatin1String("CorBotaoInvertido")) {
        pBotao.SetBorderColor(Cor("CorBorda"));
        pBotao.SetBackgroundColor(Cor("CorBotaoInvertido"));
        pBotao.SetTextColor(Cor("CorFonte"));
    } else if (estilo == QLatin1String("CorBotaoSecundario")) {
        pBotao.SetBackgroundColor(Cor("CorBotaoSecundario"));
        pBotao.SetTextColor(Cor("CorFonte"));
    }
}

void PdvFonteEdit(QWidget &pEdit, bool pSomenteLeitura)
{
    QFont fonte = pEdit.font();
    fonte.setFamily(QStringLiteral("Segoe UI Semibold"));
    pEdit.setFont(fonte);
    if (pSomenteLeitura) {
        auto *opacidade = new QGraphicsOpacityEffect(&pEdit);
        opacidade->setOpacity(0.5);
        pEdit.setGraphicsEffect(opacidade);
    }
}

void PdvComponent(QObject *pComponent)
{
    PrepararComboTouch(pComponent);
    TPN_FMXUppercaseEditHook::Install(pComponent);
    auto *visual = dynamic_cast<TFmxVisual *>(pComponent);
    auto *lista = qobject_cast<TNorviaFMXListView *>(pComponent);
    const TAlphaColor cor = TPN_InterfaceFMX::GetCor(visual ? visual->StyleName()
            : lista                                         ? lista->StyleName()
                                                            : QString());
    if (lista && Exatamente<TNorviaFMXListView>(pComponent))
        PdvListView(*lista, cor);
    else if (Exatamente<TTextView>(pComponent))
        PdvTextView(*static_cast<TTextView *>(pComponent), cor);
    else if (Exatamente<TView>(pComponent) || Exatamente<TViewGroup>(pComponent)
        || Exatamente<TLinearLayout>(pComponent))
        PdvView(*static_cast<TView *>(pComponent), cor);
    else if (Exatamente<TEditView>(pComponent))
        PdvEditView(*static_cast<TEditView *>(pComponent), cor);
    else if (Exatamente<TButtonView>(pComponent))
        PdvButtonView(*static_cast<TButtonView *>(pComponent));
    else if (Exatamente<TPNComboBox>(pComponent))
        static_cast<TPNComboBox *>(pComponent)->setMaxVisibleItems(5);
    if (Exatamente<TFmxEdit>(pComponent))
        PdvFonteEdit(*static_cast<TFmxEdit *>(pComponent), static_cast<TFmxEdit *>(pComponent)->isReadOnly());
    else if (Exatamente<TFmxMemo>(pComponent))
        PdvFonteEdit(*static_cast<TFmxMemo *>(pComponent), static_cast<TFmxMemo *>(pComponent)->isReadOnly());
}

void AnexarGancho(QObject *pComponent)
{
    if (auto *form = qobject_cast<TPNForm *>(pComponent))
        TPN_FMXVCLModalOwnerHook::Attach(form);
}

void WalkDashboard(QObject *pComponent, const TCoresSistema &pCores)
{
    AnexarGancho(pComponent);
    for (QObject *componente : Possuidos(pComponent)) {
        if (EhFrame(componente))
            WalkDashboard(componente, pCores);
        else
            DashboardComponent(componente, pCores);
    }
}

void WalkPdv(QObject *pComponent)
{
    AnexarGancho(pComponent);
    PdvComponent(pComponent);
    for (QObject *componente : Possuidos(pComponent)) {
        if (EhFrame(componente))
            WalkPdv(componente);
        else
            PdvComponent(componente);
    }
}

} // namespace

void TPN_InterfaceFMX::SetupInterface(QObject *pComponent)
{
    SetupInterface(pComponent, CoresSistema());
}

void TPN_InterfaceFMX::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (pComponent)
        WalkDashboard(pComponent, pCores);
}

void TPN_InterfaceFMX::SetupInterfacePDV(QObject *pComponent)
{
    SetupInterfacePDV(pComponent, CoresSistema());
}

void TPN_InterfaceFMX::SetupInterfacePDV(QObject *pComponent, const TCoresSistema &)
{
    if (pComponent)
        WalkPdv(pComponent);
}

// ---- keyboard protocol ------------------------------------------------------------------------

namespace {

using namespace TPNTeclado;

QList<TBaseSistema *> RegistrosDe(QObject *pDono)
{
    QList<TBaseSistema *> registros;
    for (QObject *filho : pDono->children())
        if (auto *registro = qobject_cast<TBaseSistema *>(filho))
            registros.append(registro);
    return registros;
}

void EsvaziarRegistros(TPNForm *pForm)
{
    const QList<TBaseSistema *> registros = RegistrosDe(pForm);
    for (TBaseSistema *registro : registros) {
        registro->LoadFromDB({ Variant(0) });
        const QList<TBaseSistema *> detalhes = RegistrosDe(registro);
        for (auto detalhe = detalhes.crbegin(); detalhe != detalhes.crend(); ++detalhe)
            (*detalhe)->LoadFromDB({ Variant(0) });
    }
}

// The screen is closed directly: a close keystroke sent to the window system would reach
// whichever window is active next, the main window among them.
void FecharTela(TPNForm *pForm)
{
    if (!pForm->CloseQuery())
        return;
    try {
        VoltarPaginas(pForm);
        if (pForm->objectName() != QLatin1String("fCfg_Parametro"))
            EsvaziarRegistros(pForm);
        pForm->Close();
    } catch (const std::exception &e) {
        if (!QString::fromUtf8(e.what()).toLower().contains(QLatin1String("cannot hide an mdi child form")))
            throw;
    }
}

} // namespace

TPNForm *TPN_InterfaceFMX::RetornaFormParent(QObject *pFilho)
{
    for (QObject *pai = pFilho ? pFilho->parent() : nullptr; pai; pai = pai->parent())
        if (auto *form = qobject_cast<TPNForm *>(pai))
            return form;
    return nullptr;
}

void TPN_InterfaceFMX::KeyDown(
    QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == VK_TAB && Shift.testFlag(Qt::ControlModifier)) {
        Key = 0;
        return;
    }
    auto *form = qobject_cast<TPNForm *>(Sender);
    if (!form)
        return;
    if (Key == VK_F4 && Shift.testFlag(Qt::AltModifier))
        Key = Teclas().Fechar;
    QWidget *focado = form->focusWidget();
    const bool avancar = (Key == VK_RETURN && !(focado && EhMemo(focado))) || (Key == VK_TAB && !focado);
    if (avancar) {
        if (pInactiveReturn)
            Key = 0;
        TPNForm *alvo = RetornaFormParent(Sender);
        MoverFocoAdiante(alvo ? alvo : form);
    } else if (Key != 0 && Key == Teclas().Fechar) {
        FecharTela(form);
    }
}

void TPN_InterfaceFMX::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
    QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    KeyDown(Sender, Key, Shift, true);
    // Guarded before the keys below press the buttons, as on the classic screens.
    TPermissaoPadrao::Garantir(qobject_cast<TPNForm *>(Sender), pBtn_Novo, pBtn_Editar, pBtn_Excluir);
    ClicarBotoesDoCadastro(Key, pBtn_Novo, pBtn_Editar, pBtn_Gravar, pBtn_Cancelar);
}

void TPN_InterfaceFMX::KeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
    QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
    QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    ClicarSeDisponivel(Key, Teclas().LimparPesquisa, pBtn_LimparPesquisa);
}

// ---- hooks ------------------------------------------------------------------------------------

namespace {

const QString kUppercaseHookName = QStringLiteral("PN_FMXUppercaseEditHook");
const QString kModalOwnerHookName = QStringLiteral("PN_FMXVCLModalOwnerHook");
constexpr int kTagSemMaiusculas = 457;

// Letter by letter, so that the text keeps its length and the caret its place.
QString Maiusculas(const QString &pTexto)
{
    QString resultado = pTexto;
    for (QChar &c : resultado)
        c = c.toUpper();
    return resultado;
}

} // namespace

TPN_FMXUppercaseEditHook::TPN_FMXUppercaseEditHook(QObject *AOwner, TFmxEdit *AEdit)
    : QObject(AOwner)
    , FEdit(AEdit)
{
    FOldOnChangeTracking = AEdit->OnChangeTracking;
    AEdit->OnChangeTracking = THandler { this };
}

TPN_FMXUppercaseEditHook::~TPN_FMXUppercaseEditHook()
{
    if (!FEdit)
        return;
    const THandler *atual = FEdit->OnChangeTracking.target<THandler>();
    if (atual && atual->Hook == this)
        FEdit->OnChangeTracking = FOldOnChangeTracking;
}

TPN_FMXUppercaseEditHook *TPN_FMXUppercaseEditHook::Find(QObject *AComponent)
{
    return AComponent
        ? AComponent->findChild<TPN_FMXUppercaseEditHook *>(kUppercaseHookName, Qt::FindDirectChildrenOnly)
        : nullptr;
}

void TPN_FMXUppercaseEditHook::Install(QObject *AComponent)
{
    auto *edit = qobject_cast<TFmxEdit *>(AComponent);
    if (!edit || Find(edit))
        return;
    auto *gancho = new TPN_FMXUppercaseEditHook(edit, edit);
    gancho->setObjectName(kUppercaseHookName);
}

void TPN_FMXUppercaseEditHook::SetUppercaseEnabled(QObject *AComponent, bool AEnabled)
{
    if (!qobject_cast<TFmxEdit *>(AComponent))
        return;
    Install(AComponent);
    Find(AComponent)->FUppercaseEnabled = AEnabled;
}

bool TPN_FMXUppercaseEditHook::Aplica() const
{
    return FEdit && FUppercaseEnabled && FEdit->Tag() != kTagSemMaiusculas && !FEdit->Password();
}

void TPN_FMXUppercaseEditHook::ChangeTracking(QObject *Sender)
{
    if (FUpdating)
        return;
    {
        FUpdating = true;
        struct TFim {
            bool &Flag;
            ~TFim() { Flag = false; }
        } fim { FUpdating };
        if (Aplica()) {
            const QString texto = FEdit->text();
            const QString maiusculo = Maiusculas(texto);
            if (maiusculo != texto) {
                const int inicio
                    = FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
                const int tamanho = FEdit->selectionLength();
                FEdit->setText(maiusculo);
                const int novoInicio = std::clamp(inicio, 0, int(maiusculo.size()));
                const int novoTamanho = std::clamp(tamanho, 0, int(maiusculo.size()) - novoInicio);
                if (novoTamanho > 0)
                    FEdit->setSelection(novoInicio, novoTamanho);
                else
                    FEdit->setCursorPosition(novoInicio);
            }
        }
    }
    if (FOldOnChangeTracking)
        FOldOnChangeTracking(Sender);
}

TPN_FMXVCLModalOwnerHook::TPN_FMXVCLModalOwnerHook(QObject *AOwner)
    : QObject(AOwner)
{
}

void TPN_FMXVCLModalOwnerHook::Attach(TPNForm *AForm)
{
    if (!AForm
        || AForm->findChild<TPN_FMXVCLModalOwnerHook *>(kModalOwnerHookName, Qt::FindDirectChildrenOnly))
        return;
    auto *gancho = new TPN_FMXVCLModalOwnerHook(AForm);
    gancho->setObjectName(kModalOwnerHookName);
}
