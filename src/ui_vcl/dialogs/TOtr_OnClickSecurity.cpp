#include "ui_vcl/dialogs/TOtr_OnClickSecurity.h"

#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QPointer>
#include <QTimer>

namespace {

constexpr int kEsperaLiberacaoMs = 5;
const QString kNome = QStringLiteral("ClickSecurty");

// The screen a component belongs to: up the owner chain to a form or to a top-level component.
TPNForm *TelaDe(QObject *pComponente)
{
    QObject *atual = pComponente;
    while (atual && !qobject_cast<TPNForm *>(atual))
        atual = ComponentOwnerObject(atual);
    return qobject_cast<TPNForm *>(atual);
}

TPNClicavel *ClicavelComDuploClique(QObject *pControle)
{
    if (auto *rotulo = qobject_cast<TPNLabel *>(pControle))
        return rotulo;
    if (auto *painel = qobject_cast<TPNPanel *>(pControle))
        return painel;
    if (auto *imagem = qobject_cast<TPNImage *>(pControle))
        return imagem;
    return nullptr;
}

} // namespace

QStringList TOtr_OnClickSecurity::FLista;

TOtr_OnClickSecurity::TOtr_OnClickSecurity(QObject *AOwner)
    : QObject(AOwner)
{
    setObjectName(kNome);
    if (auto *botao = qobject_cast<TPNButton *>(AOwner)) {
        OnClick = std::move(botao->OnClick);
        botao->OnClick = [this](QObject *pSender) { OnClickSecurity(pSender); };
    } else if (TPNClicavel *clicavel = ClicavelComDuploClique(AOwner)) {
        OnClick = std::move(clicavel->OnClick);
        OnDblClick = std::move(clicavel->OnDblClick);
        clicavel->OnClick = [this](QObject *pSender) { OnClickSecurity(pSender); };
        clicavel->OnDblClick = [this](QObject *pSender) { OnDblClickSecurity(pSender); };
    }
}

void TOtr_OnClickSecurity::Proteger(QObject *pControle)
{
    if (!pControle || pControle->findChild<TOtr_OnClickSecurity *>(kNome, Qt::FindDirectChildrenOnly))
        return;
    const auto *clicavel = dynamic_cast<const TPNClicavel *>(pControle);
    const bool protegivel = qobject_cast<TPNButton *>(pControle) || ClicavelComDuploClique(pControle);
    if (protegivel && clicavel && (clicavel->OnClick || clicavel->OnDblClick))
        new TOtr_OnClickSecurity(pControle);
}

void TOtr_OnClickSecurity::OnClickSecurity(QObject *Sender)
{
    Executar(Sender, OnClick);
}

void TOtr_OnClickSecurity::OnDblClickSecurity(QObject *Sender)
{
    Executar(Sender, OnDblClick);
}

void TOtr_OnClickSecurity::Executar(QObject *Sender, const TNotifyEvent &pHandler)
{
    if (!FLista.isEmpty() && Sender) {
        const TPNForm *tela = TelaDe(Sender);
        if (tela && FLista.contains(tela->objectName()))
            return;
    }
    if (Flag)
        return;
    Flag = true;
    QPointer<TOtr_OnClickSecurity> vivo = this;
    const auto liberar = [vivo] {
        if (vivo)
            QTimer::singleShot(kEsperaLiberacaoMs, vivo, [vivo] { vivo->Flag = false; });
    };
    try {
        // A copy: the handler may replace the guard's handlers while it runs.
        const TNotifyEvent handler = pHandler;
        if (handler)
            handler(Sender);
    } catch (...) {
        liberar();
        throw;
    }
    liberar();
}

void TOtr_OnClickSecurity::INICIALIZAR()
{
    FLista = QStringList();
}

void TOtr_OnClickSecurity::AddFormBloqueado(TPNForm *pForm)
{
    if (pForm && !FLista.contains(pForm->objectName()))
        FLista.append(pForm->objectName());
}

void TOtr_OnClickSecurity::RmvFormBloqueado(TPNForm *pForm)
{
    if (pForm)
        FLista.removeAll(pForm->objectName());
}
