#include "ui_vcl/links/TPN_Links.h"

#include "widgets/TPNComponente.h"
#include "ui_vcl/TPN_CorPadrao.h"
#include "ui_vcl/links/T_ButtonMemoLink.h"
#include "ui_vcl/links/T_EmptyComboboxLabel.h"
#include "ui_vcl/links/T_IconListEdit.h"
#include "ui_vcl/links/T_LegendaConfigLink.h"
#include "ui_vcl/links/T_LinkAnalyticsLabel.h"
#include "ui_vcl/links/T_LinkCalendarLabel.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

namespace {

constexpr int kFaseCalendario = 10;
constexpr int kFaseIconeLista = 11;
constexpr int kFaseBorracha = 12;
constexpr int kTagSemCalendario = -999;
constexpr int kTagIconeLista = 13;
constexpr int kTagBorracha = 2;
const QStringList kMascarasData = { QStringLiteral("99/99/9999;1; "), QStringLiteral("!99/99/9999;1; ") };

// Makes the companion once per component; it gets the screen's set-up and joins its auxiliaries.
void Decorar(QObject *pComponent, TSetupContext &pContexto, int pFase, QObject *(*pCriar)(QWidget *))
{
    if (TPN_Interface::FaseJaExecutada(pComponent, &pContexto, pFase))
        return;
    TPN_Interface::MarcarFase(pComponent, &pContexto, pFase);
    if (QObject *companheiro = pCriar(static_cast<QWidget *>(pComponent))) {
        TPN_Interface::SetupNovoDecorador(companheiro);
        TPN_Interface::RegistrarAuxiliar(companheiro, &pContexto);
    }
}

void DecorarComponente(QObject *pComponent, TSetupContext &pContexto)
{
    if (const auto *mascara = qobject_cast<TPNMaskEdit *>(pComponent)) {
        if (mascara->Tag() != kTagSemCalendario && kMascarasData.contains(mascara->EditMask()))
            Decorar(pComponent, pContexto, kFaseCalendario, &CriarLinkCalendario);
    } else if (const auto *edit = qobject_cast<TPNEdit *>(pComponent); edit && edit->Tag() == kTagIconeLista) {
        Decorar(pComponent, pContexto, kFaseIconeLista, &CriarIconeLista);
    } else if (const auto *combo = qobject_cast<TPNComboBox *>(pComponent); combo && combo->Tag() == kTagBorracha) {
        Decorar(pComponent, pContexto, kFaseBorracha, &CriarBorracha);
    }
}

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
             &T_LinkCopiaIcon::staticMetaObject, &T_LinkCalendarLabel::staticMetaObject,
             &T_LinkAnalyticsLabel::staticMetaObject, &T_LinkAnalyticsLabelDB::staticMetaObject,
             &T_LinkRastreioLabelDB::staticMetaObject })
        TPN_Interface::RegistrarClasseDecoradora(classe);
    TPN_Interface::TLinksSetField &links = TPN_Interface::LinksSetField();
    links.CriarRegistro = [](QWidget *pLabel, TDataSet *pDataSet, const TPN_Interface::TLookupCacheInfo &pLookup) {
        return CriarLinkRegistro(
            pLabel, pDataSet, pLookup.FieldKey, pLookup.LookupName, pLookup.TableLookup, pLookup.LookupType);
    };
    links.CriarTelefone = &CriarTelefone;
    links.CriarCalendario = &CriarLinkCalendario;
    links.CriarAnaliseCliente = &CriarLinkAnalise;
    links.CriarRastreio = &CriarLinkRastreio;
    EtapasSetup().Decoracoes = &DecorarComponente;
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
