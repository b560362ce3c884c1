#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include "core/TDadosGerais.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QStringList>

namespace {

constexpr int kPrimeiraFaseRecurso = 10;

QString Texto(bool pValor)
{
    return pValor ? QStringLiteral("1") : QStringLiteral("0");
}

template <class TEnum> QString Ordinal(TEnum pValor)
{
    return QString::number(static_cast<int>(pValor));
}

QStringList CamposCores(const TCoresSistema &c)
{
    QStringList campos
        = { Ordinal(c.Tipo), c.ThemaAvancado, QString::number(c.ThemaAvancadoOpcao), c.Descricao };
    for (int cor : { c.CorTitulo, c.CorFundo, c.CorBotaoPrincipal, c.CorBotaoSecundario, c.CorBotaoOutros,
             c.CorBotaoPadrao, c.CorFont, c.CorFontTitulo, c.CorFontSecundaria, c.CorNotificacao })
        campos << QString::number(cor);
    // The picture is kept as bytes here, so its identity is the hash of its content.
    campos << c.FontName << QString::number(qHash(c.ImagemInicial)) << Ordinal(c.ModeloNavegacao)
           << QString::number(c.KeyboardSize) << Texto(c.Flat);
    for (int cor :
        { c.CorFonteBotaoPrincipal, c.CorFonteBotaoSecundario, c.CorFonteBotaoOutros, c.CorFonteBotaoPadrao,
            c.CorCard, c.CorFonteBotaoPrincipalDesabilitado, c.CorFonteBotaoSecundarioDesabilitado,
            c.CorFonteBotaoOutrosDesabilitado, c.CorFonteBotaoPadraoDesabilitado, c.CorReadOnly,
            c.CorFontInvertida, c.CorDestaque, c.CorFundoEdit, c.CorFonteTituloDesabilitado,
            c.CorFontMenuPrincipal, c.CorFontLabelDestaque, c.CorFocoEdit })
        campos << QString::number(cor);
    campos << Texto(c.ThemeActive) << c.ThemeBistroSkinName << QString::number(c.ThemeBistroChangeColor)
           << QString::number(c.ThemeBistroSaturation) << QString::number(c.ThemeBistroOption)
           << Texto(c.ThemeBistroAnimation);
    return campos;
}

} // namespace

TSetupContext::TSetupContext(const TCoresSistema &pCores)
    : Cores(pCores)
    , SistemaAtual(TPN_Interface::SistemaAtual())
    , CopyrightAtual(TPN_Interface::CopyrightAtual())
    , Dashboard2(pCores.Tipo == TSysTheme::TSysTheme_Dashboard2)
    , PermiteConfigurarGrid(T_DBGridConfig::PermiteConfigurar())
{
    try {
        const TDadosGerais &sessao = TDadosGerais::getInstance();
        SistemaTouch = sessao.SistemaTouch();
        SistemaTouchNew = sessao.SistemaTouchNew();
        SistemaTouchFontePadrao = sessao.SistemaTouchFontePadrao();
        EmpresaID = sessao.EmpresaID();
    } catch (const Exception &) {
        // Before the session exists (start-up dialogs) every flag keeps its default.
    }
    Chave = MontarChave(*this);
}

QString TSetupContext::MontarChave(const TSetupContext &pContexto)
{
    QStringList campos = CamposCores(pContexto.Cores);
    campos << QString::number(pContexto.SistemaAtual) << pContexto.CopyrightAtual
           << Texto(pContexto.SistemaTouch) << Texto(pContexto.SistemaTouchNew)
           << Texto(pContexto.SistemaTouchFontePadrao) << QString::number(pContexto.EmpresaID)
           << Texto(pContexto.LayoutPDVTouch) << Texto(pContexto.PermiteConfigurarGrid);
    return campos.join(QLatin1Char('|'));
}

void TSetupContext::RegistrarComponente(QObject *pComponent)
{
    FComponentesPercorridos.append(pComponent);
}

QList<QObject *> TSetupContext::ComponentesVisitados() const
{
    QList<QObject *> vivos;
    for (const QPointer<QObject> &componente : FComponentesPercorridos)
        if (componente)
            vivos.append(componente.data());
    return vivos;
}

void TSetupContext::RemoverComponente(QObject *pComponent)
{
    FComponentesPercorridos.removeAll(pComponent);
}

bool TPNInterfaceSetupState::FaseJaExecutada(const QString &pChave, int pFase) const
{
    switch (pFase) {
    case 0:
        return FChavePadrao == pChave && !pChave.isEmpty();
    case 2:
        return FChaveDashboard2 == pChave && !pChave.isEmpty();
    case 3:
        return FChaveSetupCompleto == pChave && !pChave.isEmpty();
    default:
        return pFase >= kPrimeiraFaseRecurso && pFase < kPrimeiraFaseRecurso + 32
            && (FRecursosCriados & (1u << (pFase - kPrimeiraFaseRecurso)));
    }
}

void TPNInterfaceSetupState::MarcarFase(const QString &pChave, int pFase)
{
    switch (pFase) {
    case 0:
        FChavePadrao = pChave;
        break;
    case 2:
        FChaveDashboard2 = pChave;
        break;
    case 3:
        FChaveSetupCompleto = pChave;
        break;
    default:
        if (pFase >= kPrimeiraFaseRecurso && pFase < kPrimeiraFaseRecurso + 32)
            FRecursosCriados |= 1u << (pFase - kPrimeiraFaseRecurso);
        break;
    }
}

TPNInterfaceSetupMarker::TPNInterfaceSetupMarker(QObject *AOwner, TSetupContext *pContexto)
    : QObject(AOwner)
    , FContexto(pContexto)
{
    setObjectName(QStringLiteral("PNInterfaceSetupMarker"));
}

TPNInterfaceSetupMarker::~TPNInterfaceSetupMarker() = default;

bool TPNInterfaceSetupMarker::FaseJaExecutada(QObject *pComponent, const QString &pChave, int pFase) const
{
    auto estado = FEstados.constFind(pComponent);
    return estado != FEstados.constEnd() && estado->FaseJaExecutada(pChave, pFase);
}

void TPNInterfaceSetupMarker::MarcarFase(QObject *pComponent, const QString &pChave, int pFase)
{
    Vigiar(pComponent);
    FEstados[pComponent].MarcarFase(pChave, pFase);
}

void TPNInterfaceSetupMarker::AssumirContexto(std::unique_ptr<TSetupContext> pContexto)
{
    FContexto = std::move(pContexto);
    if (!FContexto)
        return;
    FContexto->AssociarMarcador(this);
    for (QObject *componente : FContexto->ComponentesVisitados())
        Vigiar(componente);
}

void TPNInterfaceSetupMarker::RegistrarComponenteAuxiliar(QObject *pComponent)
{
    if (!pComponent || FAuxiliares.contains(pComponent))
        return;
    FAuxiliares.append(pComponent);
    Vigiar(pComponent);
}

void TPNInterfaceSetupMarker::MapearComponentesAuxiliares(const QList<QObject *> &pComponentes)
{
    for (QObject *componente : pComponentes)
        if (TPN_Interface::EhDecorador(componente))
            RegistrarComponenteAuxiliar(componente);
}

QList<QObject *> TPNInterfaceSetupMarker::ComponentesAuxiliares() const
{
    return FAuxiliares;
}

void TPNInterfaceSetupMarker::Vigiar(QObject *pComponent)
{
    if (pComponent == this || FVigiados.contains(pComponent))
        return;
    FVigiados.append(pComponent);
    connect(pComponent, &QObject::destroyed, this, [this, pComponent] { ComponenteDestruido(pComponent); });
}

void TPNInterfaceSetupMarker::ComponenteDestruido(QObject *pComponent)
{
    FVigiados.removeAll(pComponent);
    FEstados.remove(pComponent);
    FAuxiliares.removeAll(pComponent);
    if (FContexto)
        FContexto->RemoverComponente(pComponent);
}
