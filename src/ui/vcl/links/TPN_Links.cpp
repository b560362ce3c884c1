#include "ui/vcl/links/TPN_Links.h"

#include "platform/widgets/TPNComponente.h"
#include "ui/vcl/TPN_CorPadrao.h"
#include "ui/vcl/links/T_ButtonMemoLink.h"
#include "ui/vcl/links/T_LegendaConfigLink.h"
#include "ui/vcl/links/T_LinkDynamicLabel.h"
#include "ui/vcl/links/T_LinkPhoneLabel.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceSetup.h"

namespace {

QObject *CriarTelefone(QWidget *pEdit)
{
    auto *link = new T_LinkPhoneLabel(pEdit->parentWidget());
    link->setObjectName(pEdit->objectName() + QStringLiteral("_PHONE"));
    if (TPNComponentOwner *dono = ComponentOwner(pEdit))
        dono->InsertComponent(link);
    const QRect r = pEdit->geometry();
    link->setGeometry(r.right() - r.height() + 1, r.top(), r.height(), r.height());
    link->SetParentEdit(pEdit);
    link->setVisible(pEdit->isVisibleTo(pEdit->parentWidget()));
    return link;
}

void IniciarLinksAdiados(QObject *pForm)
{
    T_ButtonMemoLink::CreateComponentsTask(pForm);
    T_LegendaConfig::CreateComponentsTask(pForm);
}

} // namespace

void InstalarLinks()
{
    static bool instalado = false;
    if (instalado)
        return;
    instalado = true;
    for (const QMetaObject *classe : { &T_LinkDynamicLabel::staticMetaObject, &T_DynamicLabel::staticMetaObject,
             &T_ButtonMemoLink::staticMetaObject, &T_LinkPhoneLabel::staticMetaObject,
             &T_LinkCopiaIcon::staticMetaObject })
        TPN_Interface::RegistrarClasseDecoradora(classe);
    TPN_Interface::TLinksSetField &links = TPN_Interface::LinksSetField();
    links.CriarRegistro = [](QWidget *pLabel, TDataSet *pDataSet, const TPN_Interface::TLookupCacheInfo &pLookup) {
        return CriarLinkRegistro(
            pLabel, pDataSet, pLookup.FieldKey, pLookup.LookupName, pLookup.TableLookup, pLookup.LookupType);
    };
    links.CriarTelefone = &CriarTelefone;
    // Grid link buttons may chain their own deferred creation in front of these.
    auto anteriores = EtapasSetup().IniciarLinksAdiados;
    EtapasSetup().IniciarLinksAdiados = [anteriores](QObject *pForm) {
        if (anteriores)
            anteriores(pForm);
        IniciarLinksAdiados(pForm);
    };
    TPN_Interface::RegistrarConclusaoLinksPendentes([](TPNForm *pForm) {
        T_ButtonMemoLink::FinalizarComponentes(pForm);
        T_LegendaConfig::FinalizarLegendas(pForm);
        TResizeHook::Inject(pForm);
    });
    TPN_CorPadrao::INICIALIZAR();
}
