#include "ui_vcl/links/T_LegendaConfigLink.h"

#include "widgets/TPNIcones.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

const QString kNomeLink = QStringLiteral("PNLegendaConfigLink");
const QString kNomeEstado = QStringLiteral("PNLegendaConfigState");
constexpr int kTagLegenda = -9999;
constexpr int kTagEngrenagem = -700;
constexpr int kMostrarMs = 180;
constexpr int kEsconderMs = 350;
constexpr int kAtrasoMs = 1000;
constexpr int kPorLote = 4;

T_LegendaConfig::THandlerLegenda &CorAlterada()
{
    static T_LegendaConfig::THandlerLegenda handler;
    return handler;
}

T_LegendaConfig::THandlerLegenda &LinkCriando()
{
    static T_LegendaConfig::THandlerLegenda handler;
    return handler;
}

void AgendarLote(QObject *pForm, int pAtraso)
{
    QTimer::singleShot(pAtraso, pForm, [alvo = QPointer<QObject>(pForm)] {
        if (alvo)
            T_LegendaConfig::ProcessarLote(alvo);
    });
}

} // namespace

// ---- link -----------------------------------------------------------------------------------

T_LegendaConfigLink::T_LegendaConfigLink(TPNShape *pShape)
    : QObject(pShape)
    , FShape(pShape)
    , FIcone(new TPNLabel(pShape->parentWidget()))
    , FTimer(new QTimer(this))
{
    FShapeOnClick = pShape->OnClick;
    FShapeOnMouseEnter = pShape->OnMouseEnter;
    FShapeOnMouseLeave = pShape->OnMouseLeave;
    pShape->OnClick = [this](QObject *) { Clicar(); };
    pShape->OnMouseEnter = [this](QObject *Sender) {
        AgendarExibicao(true);
        if (FShapeOnMouseEnter)
            FShapeOnMouseEnter(Sender);
    };
    pShape->OnMouseLeave = [this](QObject *Sender) {
        AgendarExibicao(false);
        if (FShapeOnMouseLeave)
            FShapeOnMouseLeave(Sender);
    };
    const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Engrenagem);
    FIcone->setObjectName(pShape->objectName() + QStringLiteral("_Engrenagem"));
    FIcone->setAlignment(Qt::AlignCenter);
    FIcone->setText(QString(glifo.Codigo));
    QFont fonte(glifo.Familia);
    fonte.setPointSize(6);
    FIcone->setFont(fonte);
    FIcone->setCursor(Qt::PointingHandCursor);
    FIcone->setToolTip(QStringLiteral("Configurar cor"));
    FIcone->SetTag(kTagEngrenagem);
    FIcone->setAttribute(Qt::WA_TranslucentBackground);
    FIcone->hide();
    FIcone->OnClick = [this](QObject *) { Clicar(); };
    FIcone->installEventFilter(this);
    // The icon sits on the shape's parent, so it goes with the link rather than with that parent.
    connect(this, &QObject::destroyed, FIcone, &QObject::deleteLater);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &T_LegendaConfigLink::PassoTimer);
    PosicionarIcone();
}

void T_LegendaConfigLink::PosicionarIcone()
{
    if (!FShape || !FShape->parentWidget())
        return;
    if (FIcone->parentWidget() != FShape->parentWidget())
        FIcone->setParent(FShape->parentWidget());
    const QRect r = FShape->geometry();
    FIcone->setGeometry(r.left() + 2, r.top() + 2, r.width() < 5 ? 1 : r.width() - 4,
        r.height() < 5 ? 1 : r.height() - 4);
    QPalette paleta = FIcone->palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    FIcone->setPalette(paleta);
    FIcone->raise();
}

void T_LegendaConfigLink::AgendarExibicao(bool pExibir)
{
    FExibir = pExibir;
    FTimer->start(pExibir ? kMostrarMs : kEsconderMs);
}

void T_LegendaConfigLink::PassoTimer()
{
    FTimer->stop();
    if (!FShape)
        return;
    if (!FExibir) {
        FIcone->hide();
        return;
    }
    PosicionarIcone();
    FIcone->setVisible(FShape->isVisible() && FShape->isEnabled());
}

void T_LegendaConfigLink::Clicar()
{
    if (!FShape)
        return;
    if (FShapeOnClick)
        FShapeOnClick(FShape);
    if (CorAlterada() && FShape)
        CorAlterada()(FShape);
}

bool T_LegendaConfigLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FIcone) {
        if (pEvento->type() == QEvent::Enter)
            AgendarExibicao(true);
        else if (pEvento->type() == QEvent::Leave)
            AgendarExibicao(false);
    }
    return QObject::eventFilter(pObjeto, pEvento);
}

// ---- form state -----------------------------------------------------------------------------

TLegendaConfigFormState::TLegendaConfigFormState(QObject *pOwner)
    : QObject(pOwner)
{
}

void TLegendaConfigFormState::AdicionarShapePendente(TPNShape *pShape)
{
    if (pShape)
        FShapesPendentes.append(pShape);
}

void TLegendaConfigFormState::LimparShapesPendentes()
{
    FShapesPendentes.clear();
    FIndiceShapePendente = 0;
}

TPNShape *TLegendaConfigFormState::ProximoShapePendente()
{
    if (!TemShapesPendentes())
        return nullptr;
    return FShapesPendentes.at(FIndiceShapePendente++);
}

TLegendaConfigFormState *EstadoLegenda(QObject *pForm)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pForm);
    return dono ? dono->ObterOuCriar<TLegendaConfigFormState>(kNomeEstado) : nullptr;
}

// ---- creation -------------------------------------------------------------------------------

void T_LegendaConfig::CriarLinkLegenda(TPNShape *pShape)
{
    if (!pShape || !pShape->parentWidget() || pShape->findChild<QObject *>(kNomeLink, Qt::FindDirectChildrenOnly))
        return;
    if (LinkCriando())
        LinkCriando()(pShape);
    auto *link = new T_LegendaConfigLink(pShape);
    link->setObjectName(kNomeLink);
}

void T_LegendaConfig::ColetarShapes(QObject *pComponent, TLegendaConfigFormState &pEstado)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pComponent);
    if (!dono)
        return;
    for (QObject *componente : dono->Components()) {
        auto *shape = qobject_cast<TPNShape *>(componente);
        if (shape && shape->Tag() == kTagLegenda)
            pEstado.AdicionarShapePendente(shape);
        else if (dynamic_cast<TPNComponentOwner *>(componente))
            ColetarShapes(componente, pEstado);
    }
}

void T_LegendaConfig::CreateComponentsTask(QObject *pForm)
{
    TLegendaConfigFormState *estado = pForm ? EstadoLegenda(pForm) : nullptr;
    if (!estado || estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QTimer::singleShot(kAtrasoMs, pForm, [alvo = QPointer<QObject>(pForm)] {
        TLegendaConfigFormState *estado = alvo ? EstadoLegenda(alvo) : nullptr;
        if (!estado)
            return;
        if (estado->FConcluido) {
            estado->FPendente = false;
            return;
        }
        estado->LimparShapesPendentes();
        try {
            ColetarShapes(alvo, *estado);
        } catch (...) {
        }
        ProcessarLote(alvo);
    });
}

void T_LegendaConfig::ProcessarLote(QObject *pForm)
{
    TLegendaConfigFormState *estado = pForm ? EstadoLegenda(pForm) : nullptr;
    if (!estado)
        return;
    try {
        for (int i = 0; i < kPorLote; ++i)
            if (TPNShape *shape = estado->ProximoShapePendente())
                CriarLinkLegenda(shape);
        if (estado->TemShapesPendentes()) {
            AgendarLote(pForm, 0);
            return;
        }
        estado->FConcluido = true;
    } catch (...) {
    }
    if (!estado->TemShapesPendentes())
        estado->FPendente = false;
}

void T_LegendaConfig::FinalizarLegendas(QObject *pForm)
{
    TLegendaConfigFormState *estado = pForm ? EstadoLegenda(pForm) : nullptr;
    if (!estado || estado->FConcluido)
        return;
    try {
        estado->LimparShapesPendentes();
        ColetarShapes(pForm, *estado);
        while (estado->TemShapesPendentes())
            if (TPNShape *shape = estado->ProximoShapePendente())
                CriarLinkLegenda(shape);
        estado->FConcluido = true;
    } catch (...) {
        estado->FPendente = false;
        throw;
    }
    estado->FPendente = false;
}

void T_LegendaConfig::SetOnLegendaCorAlterada(THandlerLegenda pHandler)
{
    CorAlterada() = std::move(pHandler);
}

void T_LegendaConfig::SetOnLegendaLinkCriando(THandlerLegenda pHandler)
{
    LinkCriando() = std::move(pHandler);
}

const T_LegendaConfig::THandlerLegenda &T_LegendaConfig::OnLegendaCorAlterada()
{
    return CorAlterada();
}
