#include "ui_vcl/toolkit/TPN_Interface.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TOtr_ScrollBar.h"
#include "ui_vcl/toolkit/TPN_InterfaceSetup.h"

#include <QAction>
#include <QHash>

namespace {

constexpr int kFaseSetupCompleto = 3;
constexpr int kPrimeiraFaseRecurso = 10;
constexpr int kTeclaAposSetup = 252;

TSetupContext *&Atual()
{
    static TSetupContext *atual = nullptr;
    return atual;
}

// Makes a context current for the length of a walk; the previous one comes back on every exit.
class TContextoCorrente {
public:
    explicit TContextoCorrente(TSetupContext *pContexto)
        : FAnterior(Atual())
    {
        Atual() = pContexto;
    }
    ~TContextoCorrente() { Atual() = FAnterior; }

private:
    TSetupContext *FAnterior;
};

struct TSetupDispatchInfo {
    bool ExecutarPadrao = false;
    bool ExecutarAdicionais = true;
    bool ExecutarDashboard2 = true;
};

QHash<const QMetaObject *, TSetupDispatchInfo> &CacheDispatch()
{
    static QHash<const QMetaObject *, TSetupDispatchInfo> cache;
    return cache;
}

TSetupDispatchInfo Dispatch(const QObject *pComponent)
{
    auto &cache = CacheDispatch();
    const QMetaObject *classe = pComponent->metaObject();
    auto encontrado = cache.constFind(classe);
    if (encontrado != cache.constEnd())
        return *encontrado;
    TSetupDispatchInfo info;
    info.ExecutarPadrao = pComponent->isWidgetType() || qobject_cast<const QAction *>(pComponent);
    cache.insert(classe, info);
    return info;
}

QList<const QMetaObject *> &ClassesDecoradoras()
{
    static QList<const QMetaObject *> classes;
    return classes;
}

bool SessaoExiste()
{
    try {
        TDadosGerais::getInstance();
        return true;
    } catch (const Exception &) {
        return false;
    }
}

// The marker among the object's own components (its children when it owns none).
TPNInterfaceSetupMarker *MarcadorProprio(QObject *pObjeto)
{
    if (auto *dono = dynamic_cast<TPNComponentOwner *>(pObjeto)) {
        for (QObject *componente : dono->Components())
            if (auto *marcador = qobject_cast<TPNInterfaceSetupMarker *>(componente))
                return marcador;
        return nullptr;
    }
    return pObjeto->findChild<TPNInterfaceSetupMarker *>(QString(), Qt::FindDirectChildrenOnly);
}

template <class TCondicao> TPNInterfaceSetupMarker *PrimeiroMarcador(QObject *pComponent, TCondicao pCondicao)
{
    for (QObject *objeto = pComponent; objeto; objeto = ComponentOwnerObject(objeto))
        if (TPNInterfaceSetupMarker *marcador = MarcadorProprio(objeto); marcador && pCondicao(marcador))
            return marcador;
    return nullptr;
}

TPNInterfaceSetupMarker *PrimeiroMarcador(QObject *pComponent)
{
    return PrimeiroMarcador(pComponent, [](TPNInterfaceSetupMarker *) { return true; });
}

TPNInterfaceSetupMarker *NovoMarcador(QObject *pDono)
{
    auto *marcador = new TPNInterfaceSetupMarker(pDono, nullptr);
    if (auto *dono = dynamic_cast<TPNComponentOwner *>(pDono))
        dono->InsertComponent(marcador);
    return marcador;
}

QObject *DonoMaisAlto(QObject *pComponent)
{
    QObject *topo = pComponent;
    while (QObject *dono = ComponentOwnerObject(topo))
        topo = dono;
    return topo;
}

bool EhFormOuFrame(const QObject *pComponent)
{
    return qobject_cast<const TPNForm *>(pComponent) || qobject_cast<const TPNFrame *>(pComponent);
}

// Layout and painting stay off while a walk changes a form or frame; CreateForm holds its own.
class TTravaSetup {
public:
    explicit TTravaSetup(QObject *pComponent)
    {
        if (TPN_Interface::CriandoForm())
            return;
        if (auto *form = qobject_cast<TPNForm *>(pComponent)) {
            FForm = form;
            form->DisableAlign();
        } else if (auto *frame = qobject_cast<TPNFrame *>(pComponent); frame && frame->updatesEnabled()) {
            FFrame = frame;
            frame->setUpdatesEnabled(false);
        }
    }
    ~TTravaSetup()
    {
        if (FForm)
            FForm->EnableAlign();
        if (FFrame) {
            FFrame->setUpdatesEnabled(true);
            FFrame->update();
        }
    }

private:
    QPointer<TPNForm> FForm;
    QPointer<TPNFrame> FFrame;
};

void PassoComponente(TSetupContext &pContexto, QObject *pComponent, bool pAdicionais)
{
    if (qobject_cast<TPNInterfaceSetupMarker *>(pComponent))
        return;
    const TSetupDispatchInfo info = Dispatch(pComponent);
    TPN_Interface::RegistrarAuxiliar(pComponent, &pContexto);
    const TEtapasSetup &etapas = EtapasSetup();
    if (info.ExecutarPadrao && !TPN_Interface::FaseJaExecutada(pComponent, &pContexto, 0)) {
        if (etapas.TemaPadrao)
            etapas.TemaPadrao(pComponent, pContexto.Cores);
        if (etapas.Decoracoes)
            etapas.Decoracoes(pComponent, pContexto);
        TPN_Interface::MarcarFase(pComponent, &pContexto, 0);
    }
    if (pAdicionais && info.ExecutarAdicionais && etapas.Adicionais)
        etapas.Adicionais(pComponent, pContexto);
    if (pContexto.Dashboard2 && info.ExecutarDashboard2
        && !TPN_Interface::FaseJaExecutada(pComponent, &pContexto, 2)) {
        if (etapas.TemaDashboard2)
            etapas.TemaDashboard2(pComponent, pContexto.Cores);
        TPN_Interface::MarcarFase(pComponent, &pContexto, 2);
    }
}

void Visitar(TSetupContext &pContexto, QObject *pContainer)
{
    pContexto.RegistrarComponente(pContainer);
    PassoComponente(pContexto, pContainer, false);
    auto *dono = dynamic_cast<TPNComponentOwner *>(pContainer);
    if (!dono)
        return;
    // A snapshot: decorators created during the visit must not disturb it.
    const QList<QObject *> componentes = dono->Components();
    for (QObject *componente : componentes) {
        if (qobject_cast<TPNInterfaceSetupMarker *>(componente))
            continue;
        if (qobject_cast<TPNFrame *>(componente)) {
            Visitar(pContexto, componente);
        } else {
            pContexto.RegistrarComponente(componente);
            PassoComponente(pContexto, componente, true);
        }
    }
}

void PrepararForm(TPNForm *pForm)
{
    switch (pForm->Position()) {
    case TPosition::poScreenCenter:
    case TPosition::poDesktopCenter:
    case TPosition::poOwnerFormCenter:
        if (!pForm->isVisible())
            pForm->SetPosition(TPosition::poMainFormCenter);
        break;
    default:
        break;
    }
    if (!pForm->FindComponent(QStringLiteral("FScrollMouse")))
        pForm->Criar<TOtr_ScrollBar>(QStringLiteral("FScrollMouse"));
}

void AplicarTemaAvancado(TSetupContext &pContexto, QObject *pRaiz)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pRaiz);
    if (!dono || !EtapasSetup().Adicionais)
        return;
    for (QObject *componente : dono->Components())
        if (qobject_cast<TPNGrid *>(componente))
            EtapasSetup().Adicionais(componente, pContexto);
}

void LigarTecladoTouch(const TSetupContext &pContexto, QObject *pRaiz)
{
    if (pContexto.SistemaTouch && EtapasSetup().TecladoTouch
        && (qobject_cast<TPNForm *>(pRaiz) || ComponentOwnerObject(pRaiz)))
        EtapasSetup().TecladoTouch(pRaiz);
}

void FecharPelaLegendaEmTouch(const TSetupContext &pContexto, QObject *pRaiz)
{
    auto *form = qobject_cast<TPNForm *>(pRaiz);
    if (!pContexto.SistemaTouch || !form || form->Tag() != 1)
        return;
    const QString nome = form->objectName();
    if (nome == QLatin1String("ifMain") || nome == QLatin1String("fMain"))
        return;
    static const QStringList botoesFechar
        = { QStringLiteral("BTN_FECHAR"), QStringLiteral("BTN_FECHARSISTEMA"), QStringLiteral("BTNFECHAR"),
              QStringLiteral("BTNFECHARSISTEMA") };
    for (QObject *componente : form->Components())
        if (botoesFechar.contains(componente->objectName().toUpper()))
            return;
    form->SetBorderIcons(biSystemMenu);
}

void Percorrer(TSetupContext &pContexto, QObject *pRaiz)
{
    TContextoCorrente corrente(&pContexto);
    if (auto *form = qobject_cast<TPNForm *>(pRaiz))
        PrepararForm(form);
    switch (pContexto.Cores.Tipo) {
    case TSysTheme::TSysTheme_Padrao:
    case TSysTheme::TSysTheme_Dashboard2:
        Visitar(pContexto, pRaiz);
        break;
    case TSysTheme::TSysTheme_Avancado:
        try {
            AplicarTemaAvancado(pContexto, pRaiz);
        } catch (...) {
            TCoresSistema classicas = pContexto.Cores;
            classicas.Tipo = TSysTheme::TSysTheme_Padrao;
            TSetupContext alternativo(classicas);
            Percorrer(alternativo, pRaiz);
        }
        break;
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tema não disponivel!"));
    }
    LigarTecladoTouch(pContexto, pRaiz);
    FecharPelaLegendaEmTouch(pContexto, pRaiz);
}

bool RecebeOpcoesForm(TPNForm *pForm)
{
    if (pForm->FormStyle() != TFormStyle::fsMDIChild || dynamic_cast<IFormSemOpcoes *>(pForm))
        return false;
    static const QStringList excluidas = { QStringLiteral("TFREL_VISUALIZADOR"),
        QStringLiteral("TF_NAVEGADOR"), QStringLiteral("TFOTR_DASHBOARDFMX"),
        QStringLiteral("TFOTR_DASHBOARD"), QStringLiteral("TFOTR_FATURAMENSALBACKGROUND") };
    const QString classe = QString::fromLatin1(pForm->metaObject()->className()).toUpper();
    for (const QString &excluida : excluidas)
        if (classe.contains(excluida))
            return false;
    const TSetupContext *contexto = TPN_Interface::ContextoDe(pForm);
    return contexto && !SistemasSemOpcoesForm().contains(contexto->SistemaAtual);
}

void ConcluirSetupForm(TPNForm *pForm)
{
    pForm->PostKeyDown(kTeclaAposSetup);
    const TEtapasSetup &etapas = EtapasSetup();
    if (etapas.CriarOpcoesForm && RecebeOpcoesForm(pForm))
        etapas.CriarOpcoesForm(pForm, true);
    if (etapas.IniciarLinksAdiados)
        etapas.IniciarLinksAdiados(pForm);
}

void SetupFormOuFrame(QObject *pComponent)
{
    TPNInterfaceSetupMarker *marcador = MarcadorProprio(pComponent);
    if (marcador && marcador->Contexto())
        return;
    const bool criado = !marcador;
    if (criado)
        marcador = NovoMarcador(pComponent);
    std::unique_ptr<TSetupContext> contexto;
    try {
        contexto = std::make_unique<TSetupContext>(CoresSistema());
        contexto->AssociarMarcador(marcador);
        TTravaSetup trava(pComponent);
        Percorrer(*contexto, pComponent);
        TPN_Interface::MarcarFase(pComponent, contexto.get(), kFaseSetupCompleto);
    } catch (...) {
        // Without a context the next call sets the screen up again from the start.
        marcador->LimparEstados();
        if (criado)
            delete marcador;
        throw;
    }
    marcador->MapearComponentesAuxiliares(contexto->ComponentesVisitados());
    marcador->AssumirContexto(std::move(contexto));
    if (auto *form = qobject_cast<TPNForm *>(pComponent))
        ConcluirSetupForm(form);
}

} // namespace

TCacheDespacho CacheDespachoSetup()
{
    return { [] { return CacheDispatch().size(); }, [] { CacheDispatch().clear(); } };
}

TEtapasSetup &EtapasSetup()
{
    static TEtapasSetup etapas;
    return etapas;
}

QList<int> &SistemasSemOpcoesForm()
{
    static QList<int> sistemas = { 9999 };
    return sistemas;
}

void TPN_Interface::SetupInterface(QObject *pComponent)
{
    if (!pComponent)
        return;
    if (EhFormOuFrame(pComponent))
        SetupFormOuFrame(pComponent);
    else
        SetupInterface(pComponent, CoresSistema());
}

void TPN_Interface::SetupInterface(QObject *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    std::unique_ptr<TSetupContext> proprio;
    TSetupContext *contexto = Atual();
    if (!contexto) {
        proprio = std::make_unique<TSetupContext>(pCores);
        contexto = proprio.get();
    }
    if (FaseJaExecutada(pComponent, contexto, kFaseSetupCompleto))
        return;
    TTravaSetup trava(pComponent);
    Percorrer(*contexto, pComponent);
    MarcarFase(pComponent, contexto, kFaseSetupCompleto);
}

TSetupContext *TPN_Interface::ContextoAtual()
{
    return Atual();
}

TSetupContext *TPN_Interface::ContextoDe(QObject *pComponent)
{
    if (Atual())
        return Atual();
    if (!pComponent)
        return nullptr;
    TPNInterfaceSetupMarker *marcador = PrimeiroMarcador(
        pComponent, [](TPNInterfaceSetupMarker *pMarcador) { return pMarcador->Contexto(); });
    return marcador ? marcador->Contexto() : nullptr;
}

bool TPN_Interface::FaseJaExecutada(QObject *pComponent, TSetupContext *pContexto, int pFase)
{
    if (pFase == 1 || !pComponent)
        return false;
    if (pFase < kPrimeiraFaseRecurso && !pContexto)
        return false;
    const QString chave = pFase < kPrimeiraFaseRecurso ? pContexto->Chave : QString();
    TPNInterfaceSetupMarker *marcador
        = pContexto && pContexto->Marcador ? pContexto->Marcador : PrimeiroMarcador(pComponent);
    return marcador && marcador->FaseJaExecutada(pComponent, chave, pFase);
}

void TPN_Interface::MarcarFase(QObject *pComponent, TSetupContext *pContexto, int pFase)
{
    if (pFase == 1 || !pComponent || (pFase < kPrimeiraFaseRecurso && !pContexto))
        return;
    const QString chave = pFase < kPrimeiraFaseRecurso ? pContexto->Chave : QString();
    TPNInterfaceSetupMarker *marcador = pContexto && pContexto->Marcador ? pContexto->Marcador : nullptr;
    if (!marcador)
        marcador = PrimeiroMarcador(pComponent);
    if (!marcador)
        marcador = NovoMarcador(DonoMaisAlto(pComponent));
    marcador->MarcarFase(pComponent, chave, pFase);
}

void TPN_Interface::SetupNovoDecorador(QObject *pComponent)
{
    TSetupContext *contexto = ContextoDe(pComponent);
    if (!contexto) {
        SetupInterface(pComponent);
        return;
    }
    PassoComponente(*contexto, pComponent, false);
    MarcarFase(pComponent, contexto, kFaseSetupCompleto);
    RegistrarAuxiliar(pComponent, contexto);
}

void TPN_Interface::RegistrarAuxiliar(QObject *pComponent, TSetupContext *pContexto)
{
    if (!EhDecorador(pComponent))
        return;
    TSetupContext *contexto = pContexto ? pContexto : ContextoDe(pComponent);
    if (contexto && contexto->Marcador)
        contexto->Marcador->RegistrarComponenteAuxiliar(pComponent);
}

void TPN_Interface::RegistrarClasseDecoradora(const QMetaObject *pClasse)
{
    if (pClasse && !ClassesDecoradoras().contains(pClasse))
        ClassesDecoradoras().append(pClasse);
}

bool TPN_Interface::EhDecorador(const QObject *pComponent)
{
    if (!pComponent)
        return false;
    for (const QMetaObject *classe : ClassesDecoradoras())
        if (pComponent->metaObject()->inherits(classe))
            return true;
    return false;
}

bool TPN_Interface::ContextoSistemaTouch()
{
    if (Atual())
        return Atual()->SistemaTouch;
    return SessaoExiste() && TDadosGerais::getInstance().SistemaTouch();
}

bool TPN_Interface::ContextoSistemaTouchFontePadrao()
{
    if (Atual())
        return Atual()->SistemaTouchFontePadrao;
    return SessaoExiste() && TDadosGerais::getInstance().SistemaTouchFontePadrao();
}

bool TPN_Interface::ContextoPermiteConfigurarGrid()
{
    return Atual() ? Atual()->PermiteConfigurarGrid : true;
}

bool TPN_Interface::ContextoLayoutPDVTouch()
{
    return Atual() ? Atual()->LayoutPDVTouch : false;
}

int TPN_Interface::ContextoSistemaAtual()
{
    return Atual() ? Atual()->SistemaAtual : SistemaAtual();
}
