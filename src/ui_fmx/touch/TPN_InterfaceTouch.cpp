#include "ui_fmx/touch/TPN_InterfaceTouch.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"
#include "widgets/TPNTeclado.h"
#include "ui_fmx/touch/TEntradaSimulada.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"
#include "ui_fmx/touch/TfOtr_TecladoCalendario.h"
#include "ui_fmx/touch/TfOtr_TecladoComboBox.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

const char *const kEnganchado = "PN_TouchEnganchado";
const QString kPainelFechar = QStringLiteral("_Pn_Close");
const QString kPainelPesquisa = QStringLiteral("_Pn_Search");
constexpr int kLarguraPainel = 89;
constexpr int kAlturaPainel = 73;

bool SistemaTouch()
{
    return TDadosGerais::getInstance().SistemaTouch();
}

bool TecladoTouch()
{
    return TDadosGerais::getInstance().TecladoTouch();
}

int TipoEntrada(const QObject *pControle)
{
    return TagOf(pControle) & 0xFF;
}

bool SomenteLeitura(const QObject *pControle)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(pControle))
        return edit->isReadOnly();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(pControle))
        return memo->isReadOnly();
    if (const auto *data = qobject_cast<const QAbstractSpinBox *>(pControle))
        return data->isReadOnly();
    return false; // combo boxes have no read-only state
}

bool EhCombo(const QObject *pControle)
{
    return qobject_cast<const TPNComboBox *>(pControle) != nullptr;
}

// The kinds touch mode hooks: the kit's edits (masked, numeric and button edits among them),
// date edits, combo boxes and memos.
bool Enganchavel(const QObject *pControle)
{
    if (!qobject_cast<const TPNEdit *>(pControle) && !qobject_cast<const TPNDateEdit *>(pControle)
        && !EhCombo(pControle) && !qobject_cast<const TPNMemo *>(pControle))
        return false;
    return TagOf(pControle) >= 0 && !SomenteLeitura(pControle);
}

template <class T> T *UltimoDoTipo(TPNForm *pForm)
{
    const QList<QObject *> componentes = pForm->Components();
    for (auto it = componentes.crbegin(); it != componentes.crend(); ++it)
        if (auto *encontrado = qobject_cast<T *>(*it))
            return encontrado;
    return nullptr;
}

void Liberar(QObject *pSeletor)
{
    if (!pSeletor)
        return;
    if (auto *dono = ComponentOwner(pSeletor))
        dono->RemoveComponent(pSeletor);
    if (auto *janela = qobject_cast<QWidget *>(pSeletor))
        janela->hide();
    pSeletor->deleteLater(); // it may be the picker whose own click moved the focus
}

// Exceptions of queued work cannot reach the caller that moved the focus: they are shown.
void Executar(void (*pAcao)(QObject *), const QPointer<QObject> &pControle)
{
    try {
        pAcao(pControle.data());
    } catch (const std::exception &erro) {
        TPN_Interface::ExceptionShow(pControle.data(), erro);
    }
}

void Postar(QObject *pSender, void (*pAcao)(QObject *))
{
    if (!qobject_cast<QWidget *>(pSender))
        throw Exception(QStringLiteral("KeyBoard Virtual: A entrada deve ser TWinControl !"));
    TPNForm *form = TPN_InterfaceTouch::GetForm(pSender);
    QPointer<QObject> controle(pSender);
    QMetaObject::invokeMethod(form, [pAcao, controle] { Executar(pAcao, controle); }, Qt::QueuedConnection);
}

TPNPanel *PainelLateral(TPNForm *pForm, const QString &pNome, TPNIcone pIcone, std::function<void()> pClique)
{
    if (auto *existente = qobject_cast<TPNPanel *>(pForm->FindComponent(pNome)))
        return existente;
    auto *painel = pForm->Criar<TPNPanel>(pNome);
    painel->resize(kLarguraPainel, kAlturaPainel);
    auto *botao = new TPNButton(painel);
    botao->setObjectName(pNome + QStringLiteral("_Btn"));
    botao->setFlat(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setIcon(TPNIcones::Icone(pIcone, Qt::black, 48));
    botao->setIconSize(QSize(48, 48));
    botao->setGeometry(painel->rect());
    QObject::connect(botao, &QPushButton::clicked, painel, std::move(pClique));
    painel->hide();
    return painel;
}

QRect AreaDeTrabalho()
{
    QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1280, 720);
}

void ChamarSalvo(QObject *pControle, bool pEntrada)
{
    const auto listener = TPN_InterfaceTouch::Listeners().value(TPN_InterfaceTouch::ChaveDe(pControle));
    if (!listener)
        return;
    const TNotifyEvent &salvo = pEntrada ? listener->OnEnter : listener->OnExit;
    if (salvo)
        salvo(pControle);
}

} // namespace

void TPN_InterfaceTouch::INICIALIZAR()
{
    Listeners().clear();
    EtapasSetup().TecladoTouch = &TPN_InterfaceTouch::SetTecladoTouch;
}

QHash<QString, std::shared_ptr<TOnEventListener>> &TPN_InterfaceTouch::Listeners()
{
    static QHash<QString, std::shared_ptr<TOnEventListener>> ouvintes;
    return ouvintes;
}

TPNForm *TPN_InterfaceTouch::GetForm(QObject *pSender)
{
    for (QObject *atual = pSender; atual; atual = ComponentOwnerObject(atual))
        if (auto *form = qobject_cast<TPNForm *>(atual))
            return form;
    if (auto *widget = qobject_cast<QWidget *>(pSender))
        if (TPNForm *form = FormOf(widget))
            return form;
    throw TExceptionErroInterno(QStringLiteral("Erro Interno: Não foi possivel encontrar o Form Principal"));
}

QString TPN_InterfaceTouch::ChaveDe(QObject *pControle)
{
    TPNForm *form = GetForm(pControle);
    QObject *dono = ComponentOwnerObject(form);
    if (!dono)
        dono = form->parent();
    const QString prefixo = dono ? dono->objectName() : QStringLiteral("Application");
    return prefixo + QLatin1Char('-') + form->objectName() + QLatin1Char('-') + pControle->objectName();
}

bool TPN_InterfaceTouch::Enganchado(const QObject *pControle)
{
    return pControle && pControle->property(kEnganchado).toBool();
}

void TPN_InterfaceTouch::SetTecladoTouch(QObject *pComponent)
{
    if (!SistemaTouch())
        return;
    auto *dono = dynamic_cast<TPNComponentOwner *>(pComponent);
    if (!dono)
        return;
    for (QObject *componente : dono->Components())
        Enganchar(componente);
}

void TPN_InterfaceTouch::SetEventoTouchComponent(QObject *pComponent)
{
    if (SistemaTouch())
        Enganchar(pComponent);
}

void TPN_InterfaceTouch::Enganchar(QObject *pComponent)
{
    auto *foco = dynamic_cast<TPNFoco *>(pComponent);
    if (!foco || !Enganchavel(pComponent) || Enganchado(pComponent))
        return;
    auto &listener = Listeners()[ChaveDe(pComponent)];
    if (!listener)
        listener = std::make_shared<TOnEventListener>();
    listener->OnEnter = foco->OnEnter;
    listener->OnExit = foco->OnExit;
    foco->OnEnter = [](QObject *Sender) { Postar(Sender, &TPN_InterfaceTouch::Mostrar); };
    foco->OnExit = [](QObject *Sender) { Postar(Sender, &TPN_InterfaceTouch::Remover); };
    pComponent->setProperty(kEnganchado, true);
}

TFrm_TecladoTouch *TPN_InterfaceTouch::GetKeyBoard(TPNForm *pSender)
{
    if (auto *teclado = UltimoDoTipo<TFrm_TecladoTouch>(pSender))
        return teclado;
    auto *teclado = new TFrm_TecladoTouch(pSender);
    pSender->InsertComponent(teclado);
    teclado->hide();
    return teclado;
}

TPNPanel *TPN_InterfaceTouch::GetPanelCloseButton(TPNForm *pSender)
{
    QPointer<TPNForm> form(pSender);
    return PainelLateral(pSender, kPainelFechar, TPNIcone::Fechar, [form] {
        if (form && TecladoTouch())
            EsconderTeclado(form);
    });
}

TPNPanel *TPN_InterfaceTouch::GetPanelSearchButton(TPNForm *pSender)
{
    return PainelLateral(pSender, kPainelPesquisa, TPNIcone::Pesquisa, [] { SimulaDigitarTecla(TPNTeclado::VK_F5); });
}

QPixmap TPN_InterfaceTouch::GetKeyBoardIcons(TPNForm *, int pIndex)
{
    TPNIcone icone = TPNIcone::Pesquisa;
    switch (pIndex) {
    case 2: icone = TPNIcone::Fechar; break;
    case 3: icone = TPNIcone::Confirmar; break;
    case 4: icone = TPNIcone::Erro; break;
    default: break;
    }
    return TPNIcones::Icone(icone, Qt::black, 48).pixmap(48, 48);
}

void TPN_InterfaceTouch::AtivarTecladoTouch(bool pAtivar)
{
    TDadosGerais::getInstance().SetTecladoTouch(pAtivar);
    if (pAtivar)
        return;
    for (TPNForm *form : TPNForm::Forms()) {
        EsconderTeclado(form);
        Liberar(UltimoDoTipo<TfOtr_TecladoComboBox>(form));
        Liberar(UltimoDoTipo<TfOtr_TecladoCalendario>(form));
    }
}

void TPN_InterfaceTouch::SimulaDigitarTecla(int pTeclaCodigo)
{
    TEntradaSimulada::EnviarTeclaVirtual(quint16(pTeclaCodigo));
}

void TPN_InterfaceTouch::SetSizeForm(QWidget *pForm)
{
    const QRect area = AreaDeTrabalho();
    pForm->resize(area.width() - 50, area.height() - 50);
}

void TPN_InterfaceTouch::Mostrar(QObject *pControle)
{
    auto *controle = qobject_cast<QWidget *>(pControle);
    if (!controle)
        return;
    TPNForm *form = GetForm(controle);
    if (TecladoTouch()) {
        const double razao = TPN_Interface::GetSizeRatio();
        if (form->isWindow()) {
            if (int(kLarguraMinimaForm * razao) > form->width())
                form->resize(int(kLarguraMinimaForm * razao), form->height());
            if (form->height() < kAlturaMinimaForm)
                form->resize(form->width(), kAlturaMinimaForm);
        }
        const int tipo = TipoEntrada(controle);
        TfOtr_TecladoSeletor *seletor = nullptr;
        if (EhCombo(controle))
            seletor = new TfOtr_TecladoComboBox(form, controle);
        else if (tipo == kData)
            seletor = new TfOtr_TecladoCalendario(form, controle);
        if (seletor) {
            PosicionarSeletor(form, controle, seletor);
            seletor->show();
            seletor->raise();
            form->activateWindow(); // the screen's control keeps the keyboard focus
        } else {
            // A time field types its digits on the numeric keypad.
            MostrarTeclado(form, controle, tipo == kHora ? int(kNumero) : tipo,
                qobject_cast<TPNButtonEdit *>(controle) != nullptr);
        }
        if (form->isWindow()
            && (form->FormStyle() == TFormStyle::fsNormal || form->FormStyle() == TFormStyle::fsStayOnTop))
            Centralizar(form);
    }
    ChamarSalvo(controle, true);
}

void TPN_InterfaceTouch::MostrarTeclado(TPNForm *pForm, QWidget *pControle, int pTipo, bool pPesquisa)
{
    TFrm_TecladoTouch *teclado = GetKeyBoard(pForm);
    const double razao = TPN_Interface::GetSizeRatio();
    const int altura = int(250 * razao);
    switch (pTipo) {
    case kTexto:
    case kTextoConsulta:
        teclado->resize(int(780 * razao), altura);
        teclado->ShowLettersLayout();
        break;
    case kNumero:
    case kNumeroConsulta:
        teclado->resize(int(400 * razao), altura);
        teclado->ShowNumericLayout();
        break;
    default:
        teclado->resize(teclado->width(), altura);
        break;
    }
    PosicionarTeclado(pForm, pControle);
    teclado->show();
    teclado->raise();
    TPNPanel *fechar = GetPanelCloseButton(pForm);
    fechar->move(teclado->x() + teclado->width() + 2, teclado->y());
    fechar->show();
    fechar->raise();
    if (pPesquisa || pTipo == kTextoConsulta || pTipo == kNumeroConsulta) {
        TPNPanel *pesquisa = GetPanelSearchButton(pForm);
        pesquisa->move(teclado->x() + teclado->width() + 2, teclado->y() + 75);
        pesquisa->show();
        pesquisa->raise();
    }
}

void TPN_InterfaceTouch::PosicionarTeclado(TPNForm *pForm, QWidget *pFocado)
{
    TFrm_TecladoTouch *teclado = GetKeyBoard(pForm);
    const bool semBorda = pForm->BorderStyle() == TFormBorderStyle::bsNone;
    int limite = semBorda ? 350 : 300;
    if (pForm->FormStyle() == TFormStyle::fsMDIChild)
        limite = 385;
    int profundidade = 0;
    if (pFocado && pForm->isAncestorOf(pFocado)) {
        if (pFocado->parentWidget() == pForm) {
            profundidade = pFocado->y();
        } else {
            profundidade = pFocado->y() + pFocado->height();
            for (QWidget *pai = pFocado->parentWidget(); pai && pai != pForm; pai = pai->parentWidget())
                profundidade += pai->y();
        }
    }
    const int esquerda = (pForm->width() - teclado->width() - 100) / 2;
    const int topo = pForm->height() - profundidade < limite
        ? 0
        : pForm->height() - teclado->height() - (semBorda ? 10 : 50);
    teclado->move(esquerda, topo);
}

void TPN_InterfaceTouch::PosicionarSeletor(TPNForm *pForm, QWidget *pControle, TPNForm *pSeletor)
{
    pSeletor->resize(pSeletor->width(), int(280 * TPN_Interface::GetSizeRatio()));
    const bool semBorda = pForm->BorderStyle() == TFormBorderStyle::bsNone;
    const QPoint origem = pForm->isWindow() ? pForm->pos() : pForm->mapToGlobal(QPoint(0, 0));
    const int esquerda = origem.x() + (pForm->width() - pSeletor->width() - 20) / 2;
    const int limite = semBorda ? 400 : 350;
    int topo = pForm->height() - pControle->y() < limite
        ? origem.y()
        : origem.y() + pForm->height() - pSeletor->height() - (semBorda ? 80 : 20);
    if (!pForm->isWindow())
        topo += 115;
    pSeletor->move(esquerda, topo);
}

void TPN_InterfaceTouch::Centralizar(TPNForm *pForm)
{
    const QRect area = AreaDeTrabalho();
    const int topo = std::max(0, area.height() / 2 - pForm->height() / 2);
    pForm->move(area.width() / 2 - pForm->width() / 2, topo);
}

void TPN_InterfaceTouch::EsconderTeclado(TPNForm *pForm)
{
    if (auto *teclado = UltimoDoTipo<TFrm_TecladoTouch>(pForm))
        teclado->hide();
    for (const QString &nome : { kPainelPesquisa, kPainelFechar })
        if (auto *painel = qobject_cast<QWidget *>(pForm->FindComponent(nome)))
            painel->hide();
}

void TPN_InterfaceTouch::Remover(QObject *pControle)
{
    auto *controle = qobject_cast<QWidget *>(pControle);
    if (!controle)
        return;
    TPNForm *form = GetForm(controle);
    // Whatever is shown goes, also when the switch went off in between.
    if (EhCombo(controle))
        Liberar(UltimoDoTipo<TfOtr_TecladoComboBox>(form));
    else if (TipoEntrada(controle) == kData)
        Liberar(UltimoDoTipo<TfOtr_TecladoCalendario>(form));
    else
        EsconderTeclado(form);
    ChamarSalvo(controle, false);
}
