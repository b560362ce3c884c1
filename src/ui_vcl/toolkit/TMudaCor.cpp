#include "ui_vcl/toolkit/TMudaCor.h"

#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QPointer>

namespace {

constexpr TColor kCorFocoClassica = 0xC0DCC0;

TPNFoco *Tratado(QObject *pComponente)
{
    if (auto *edit = qobject_cast<TPNEdit *>(pComponente))
        return edit;
    if (auto *combo = qobject_cast<TPNComboBox *>(pComponente))
        return combo;
    if (auto *memo = qobject_cast<TPNMemo *>(pComponente))
        return memo;
    return nullptr;
}

} // namespace

TMudaCor::TMudaCor(TPNForm *frm, bool pInicializarEventos)
    : QObject(frm)
    , FForm(frm)
    , FCorEntra(CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2 ? CoresSistema().CorFocoEdit
                                                                       : kCorFocoClassica)
{
    setObjectName(QStringLiteral("TMudarCor"));
    if (pInicializarEventos)
        RegistrarDe(FForm);
    FinalizarRegistro();
}

TMudaCor::~TMudaCor() = default;

void TMudaCor::RegistrarDe(QObject *pDono)
{
    const auto *dono = dynamic_cast<const TPNComponentOwner *>(pDono);
    if (!dono)
        return;
    for (QObject *componente : dono->Components()) {
        if (qobject_cast<TPNFrame *>(componente))
            RegistrarDe(componente);
        RegistrarControle(componente);
    }
}

void TMudaCor::RegistrarControle(QObject *pComponent)
{
    TPNFoco *foco = Tratado(pComponent);
    if (!foco)
        return;
    auto *controle = static_cast<QWidget *>(pComponent);
    auto container = std::make_shared<TEventContainer>();
    container->SetOnEnter(foco->OnEnter);
    container->SetOnExit(foco->OnExit);
    // A disabled control remembers its normal colour, not its disabled one.
    const bool habilitado = controle->isEnabled();
    controle->setEnabled(true);
    container->SetCorOriginal(TPN_Tema::CorFundoAtual(controle));
    controle->setEnabled(habilitado);
    if (!FlistaEvt.contains(pComponent->objectName()))
        FlistaEvt.insert(pComponent->objectName(), container);
    // The changer may go before its controls.
    const QPointer<TMudaCor> changer(this);
    foco->OnEnter = [changer](QObject *Sender) {
        if (changer)
            changer->DoEnter(Sender);
    };
    foco->OnExit = [changer](QObject *Sender) {
        if (changer)
            changer->DoExit(Sender);
    };
}

void TMudaCor::DoEnter(QObject *sender)
{
    if (Tratado(sender))
        TPN_Tema::CorFundo(static_cast<QWidget *>(sender), FCorEntra);
    const auto container = FlistaEvt.value(sender->objectName());
    if (container && container->OnEnter())
        container->OnEnter()(sender);
}

void TMudaCor::DoExit(QObject *sender)
{
    const auto container = FlistaEvt.value(sender->objectName());
    if (!container)
        return;
    if (Tratado(sender))
        TPN_Tema::CorFundo(static_cast<QWidget *>(sender), container->CorOriginal());
    if (container->OnExit())
        container->OnExit()(sender);
}
