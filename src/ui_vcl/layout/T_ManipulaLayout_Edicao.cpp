// Edit mode of the layout editor: selecting, dragging and resizing controls with the mouse, the
// pop-up's actions, saving and cancelling.

#include "ui_vcl/layout/T_ManipulaLayout.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/layout/T_ManipulaLayout_Controles.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutBotoes.h"
#include "ui_vcl/layout/TfOtr_ManipulaLayoutRemovidos.h"
#include "ui_vcl/links/T_LinkPhoneLabel.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>

using namespace ManipulaLayout;

namespace {

constexpr int kTamanhoHandle = 4;
constexpr int kDistanciaHandle = 5;
constexpr int kTagForaDaEdicao = -888;

// Half a size, rounded to the nearest integer with an exact half going to the even neighbour.
int Metade(int pTamanho)
{
    const int metade = pTamanho / 2;
    return (pTamanho % 2 != 0 && metade % 2 != 0) ? metade + 1 : metade;
}

bool BotaoDeConfiguracao(const QObject *pComponente)
{
    const QString nome = pComponente->objectName();
    return nome == QLatin1String("Btn_ConfigAdicional") || nome == QLatin1String("Btn_NovoAdicional");
}

QString NovoNome(const char *pPrefixo)
{
    return QString::fromLatin1(pPrefixo) + TPN_Sistema::GetUID(false).remove(QLatin1Char('-')).left(10);
}

bool EventoDeMouse(QEvent::Type pTipo)
{
    return pTipo == QEvent::MouseButtonPress || pTipo == QEvent::MouseButtonRelease
        || pTipo == QEvent::MouseButtonDblClick || pTipo == QEvent::MouseMove;
}

bool EventoDeTecla(QEvent::Type pTipo)
{
    return pTipo == QEvent::KeyPress || pTipo == QEvent::KeyRelease;
}

} // namespace

void T_ManipulaLayout::CriarHandles()
{
    if (FShapeEsquerda)
        return;
    FShapeEsquerda = CriarHandle(QStringLiteral("Shp_ManipulaEsquerda"), Qt::SizeHorCursor);
    FShapeDireita = CriarHandle(QStringLiteral("Shp_ManipulaDireita"), Qt::SizeHorCursor);
    FShapeTop = CriarHandle(QStringLiteral("Shp_ManipulaTop"), Qt::SizeVerCursor);
    FShapeBottom = CriarHandle(QStringLiteral("Shp_ManipulaBottom"), Qt::SizeVerCursor);
}

TPNShape *T_ManipulaLayout::CriarHandle(const QString &pNome, Qt::CursorShape pCursor)
{
    // The handles move into the selected control's parent, so they are no component of the form.
    auto *handle = new TPNShape(FFormPai);
    handle->setObjectName(pNome);
    handle->SetBrushColor(0);
    handle->setGeometry(10, 10, kTamanhoHandle, kTamanhoHandle);
    handle->setCursor(pCursor);
    handle->hide();
    handle->installEventFilter(this);
    return handle;
}

void T_ManipulaLayout::InstalarHooks()
{
    for (QObject *componente : ComponentesDoForm())
        if (EhEditavel(componente))
            Vigiar(static_cast<QWidget *>(componente));
}

void T_ManipulaLayout::Vigiar(QWidget *pControle)
{
    if (FVigiados.contains(pControle))
        return;
    // Clicks inside a control (a picker's search edit, a combo's edit) belong to the control.
    QList<QWidget *> vigiados = pControle->findChildren<QWidget *>();
    vigiados.prepend(pControle);
    for (QWidget *vigiado : vigiados) {
        if (vigiado != pControle && (vigiado->isWindow() || FVigiados.contains(vigiado)))
            continue;
        FVigiados.insert(vigiado, pControle);
        vigiado->installEventFilter(this);
        connect(vigiado, &QObject::destroyed, this, [this, vigiado] { FVigiados.remove(vigiado); });
    }
}

void T_ManipulaLayout::NomearSemNome()
{
    for (QObject *componente : ComponentesDoForm()) {
        auto *controle = qobject_cast<QWidget *>(componente);
        if (!controle || !FVigiados.contains(controle))
            continue;
        if (controle->objectName().isEmpty()) {
            if (qobject_cast<TPNButton *>(controle))
                controle->setObjectName(NovoNome("TrB_"));
            else if (qobject_cast<TPNComboBox *>(controle))
                controle->setObjectName(NovoNome("TrC_"));
        }
        InstalarPortas(controle);
    }
}

// Buttons do not act and combo boxes cannot be entered while their own editor edits; the
// screen's handlers stay in front of the gates, which pass everything on otherwise.
void T_ManipulaLayout::InstalarPortas(QWidget *pControle)
{
    const QString nome = pControle->objectName();
    if (FListaEvt.contains(nome))
        return;
    if (auto *botao = qobject_cast<TPNButton *>(pControle)) {
        FListaEvt[nome].OnClick = botao->OnClick;
        botao->OnClick = [this, nome](QObject *Sender) {
            if (FEditando)
                return;
            if (const TNotifyEvent proprio = FListaEvt.value(nome).OnClick)
                proprio(Sender);
        };
    } else if (auto *combo = qobject_cast<TPNComboBox *>(pControle)) {
        FListaEvt[nome].OnEnter = combo->OnEnter;
        combo->OnEnter = [this, nome, combo](QObject *Sender) {
            if (FEditando)
                combo->clearFocus();
            if (const TNotifyEvent proprio = FListaEvt.value(nome).OnEnter)
                proprio(Sender);
        };
    }
}

bool T_ManipulaLayout::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (FFormPai.Eh(pObjeto)) {
        if (pEvento->type() == QEvent::Show && !FTimerShow->isActive() && !FInicializado)
            FTimerShow->start();
        return false;
    }
    if (auto *handle = qobject_cast<TPNShape *>(pObjeto); handle
        && (handle == FShapeEsquerda || handle == FShapeDireita || handle == FShapeTop
            || handle == FShapeBottom))
        return EventoDeMouse(pEvento->type()) && TratarMouseHandle(handle, pEvento);
    const QPointer<QWidget> controle = FVigiados.value(pObjeto);
    if (!controle || !FEditando)
        return false;
    if (EventoDeTecla(pEvento->type()))
        return BloqueiaEntradaNaEdicao(controle);
    if (!EventoDeMouse(pEvento->type()))
        return false;
    if (BotaoDeConfiguracao(controle))
        return true;
    bool consumido = false;
    ExecutarProtegido(controle, [&] {
        auto *mouse = static_cast<QMouseEvent *>(pEvento);
        const QPoint posicao = static_cast<QWidget *>(pObjeto)->mapTo(controle, mouse->position().toPoint());
        consumido = TratarMouseControle(controle, pEvento->type(), posicao);
    });
    return consumido;
}

bool T_ManipulaLayout::TratarMouseControle(QWidget *pControle, QEvent::Type pTipo, const QPoint &pPosicao)
{
    const bool bloqueia = BloqueiaEntradaNaEdicao(pControle);
    if (!FListaComponents.contains(pControle))
        return bloqueia;
    switch (pTipo) {
    case QEvent::MouseButtonPress:
        MouseDownPos = pPosicao;
        DragEnabled = true;
        Selecionar(pControle);
        if (EhJanela(pControle)) {
            FEditModal->setTabOrder(TabOrder(pControle));
            FEditModal->setValorInicial(FListaComponents.value(pControle).ValorPadrao);
        } else {
            FEditModal->setValorInicial(QString());
            FEditModal->setTabOrder(0);
        }
        PosicionarHandles();
        MostrarHandles(true);
        break;
    case QEvent::MouseMove:
        if (DragEnabled && pControle == FSelectedComponent)
            Arrastar(pControle, pPosicao);
        break;
    case QEvent::MouseButtonRelease:
        DragEnabled = false;
        break;
    default:
        break;
    }
    return bloqueia;
}

void T_ManipulaLayout::Arrastar(QWidget *pControle, const QPoint &pPosicao)
{
    const QWidget *pai = pControle->parentWidget();
    int left = pPosicao.x() + pControle->x() - MouseDownPos.x();
    int top = pPosicao.y() + pControle->y() - MouseDownPos.y();
    // The control stays inside its parent: a step that would take its edge to the parent's edge
    // is undone, and it never goes above or left of the first pixel.
    if (pai && pai->width() < left + pControle->width() + 1)
        left = pControle->x();
    if (pai && pai->height() < top + pControle->height() + 1)
        top = pControle->y();
    pControle->move(qMax(left, 1), qMax(top, 1));
    PosicionarHandles();
    Modificar(pControle);
}

bool T_ManipulaLayout::TratarMouseHandle(TPNShape *pHandle, QEvent *pEvento)
{
    if (!FEditando || !FSelectedComponent)
        return true;
    const QPoint posicao = static_cast<QMouseEvent *>(pEvento)->position().toPoint();
    QWidget *controle = FSelectedComponent;
    switch (pEvento->type()) {
    case QEvent::MouseButtonPress:
        MouseDownPosAumento = posicao;
        FSelectedComponentWidthInitial = controle->width();
        FSelectedComponentLeftInitial = controle->x();
        FSelectedComponentHeigthInitial = controle->height();
        FSelectedComponentTopInitial = controle->y();
        FAumentandoEsqueda = pHandle == FShapeEsquerda;
        FAumentandoDireita = pHandle == FShapeDireita;
        FAumentandoTop = pHandle == FShapeTop;
        FAumentandoBottom = pHandle == FShapeBottom;
        break;
    case QEvent::MouseMove:
        Redimensionar(controle, posicao);
        break;
    case QEvent::MouseButtonRelease:
        if (FAumentandoEsqueda || FAumentandoDireita || FAumentandoTop || FAumentandoBottom)
            Modificar(controle);
        FAumentandoEsqueda = FAumentandoDireita = FAumentandoTop = FAumentandoBottom = false;
        PosicionarHandles();
        break;
    default:
        break;
    }
    return true;
}

// Sizes below one pixel are refused: the edge that moves stops where the control is one pixel
// wide or high, and the opposite edge stays put.
void T_ManipulaLayout::Redimensionar(QWidget *pControle, const QPoint &pPosicao)
{
    const int dx = pPosicao.x() - MouseDownPosAumento.x();
    const int dy = pPosicao.y() - MouseDownPosAumento.y();
    QRect area = pControle->geometry();
    if (FAumentandoDireita)
        area.setWidth(qMax(1, FSelectedComponentWidthInitial + dx));
    if (FAumentandoEsqueda) {
        const int largura = qMax(1, FSelectedComponentWidthInitial - dx);
        area.setRect(FSelectedComponentLeftInitial + FSelectedComponentWidthInitial - largura, area.y(),
            largura, area.height());
    }
    if (FAumentandoBottom)
        area.setHeight(qMax(1, FSelectedComponentHeigthInitial + dy));
    if (FAumentandoTop) {
        const int altura = qMax(1, FSelectedComponentHeigthInitial - dy);
        area.setRect(area.x(), FSelectedComponentTopInitial + FSelectedComponentHeigthInitial - altura,
            area.width(), altura);
    }
    pControle->setGeometry(area);
}

void T_ManipulaLayout::Selecionar(QWidget *pControle)
{
    FSelectedComponent = pControle;
    FEditModal->SetComponentName(pControle ? pControle->objectName() : QString());
    if (pControle)
        FEditModal->setChecked(FListaComponents.value(pControle).NewEnabled);
}

void T_ManipulaLayout::PosicionarHandles()
{
    QWidget *controle = FSelectedComponent;
    if (!controle || !FShapeEsquerda)
        return;
    for (TPNShape *handle :
        { FShapeEsquerda.data(), FShapeDireita.data(), FShapeTop.data(), FShapeBottom.data() })
        if (handle->parentWidget() != controle->parentWidget()) {
            const bool visivel = !handle->isHidden();
            handle->setParent(controle->parentWidget());
            handle->setVisible(visivel);
        }
    const QRect area = controle->geometry();
    const int meioY = area.y() + Metade(area.height());
    const int meioX = area.x() + Metade(area.width());
    FShapeEsquerda->move(area.x() - kTamanhoHandle - kDistanciaHandle, meioY);
    FShapeDireita->move(area.x() + area.width() + kDistanciaHandle, meioY);
    FShapeTop->move(meioX, area.y() - kTamanhoHandle - kDistanciaHandle);
    FShapeBottom->move(meioX, area.y() + area.height() + kDistanciaHandle);
}

void T_ManipulaLayout::MostrarHandles(bool pVisivel)
{
    for (TPNShape *handle :
        { FShapeEsquerda.data(), FShapeDireita.data(), FShapeTop.data(), FShapeBottom.data() }) {
        if (!handle)
            continue;
        handle->setVisible(pVisivel);
        if (pVisivel)
            handle->raise();
    }
}

void T_ManipulaLayout::Modificar(QWidget *pControle)
{
    if (FListaComponents.contains(pControle))
        FListaComponents[pControle].Modificado = true;
}

bool T_ManipulaLayout::Obrigatorio(const QWidget *pControle) const
{
    return FListaObrigatorios.contains(pControle->objectName());
}

void T_ManipulaLayout::EditarClick(QObject *)
{
    if (!TPN_ControleUsuario::Permissao(QStringLiteral("Func_ManipulaCampos"), T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(QStringLiteral("Usuário sem permissão!"));
    if (!FInicializado)
        Resetar();
    Selecionar(nullptr);
    SetEditando(true);
    FListaComponents.clear();
    FOrdemRegistro.clear();
    for (QObject *componente : ComponentesDoForm()) {
        auto *controle = qobject_cast<QWidget *>(componente);
        if (controle && EhEditavel(controle) && TagOf(controle) != kTagForaDaEdicao
            && (!controle->isHidden() || FListaInvisivel.contains(controle)))
            RegistrarParaEdicao(controle);
    }
    FEditModal->show();
}

void T_ManipulaLayout::RegistrarParaEdicao(QWidget *pControle)
{
    Vigiar(pControle);
    TRecord registro;
    registro.Enabled = pControle->isEnabled();
    registro.ReadOnly = SomenteLeitura(pControle);
    // Clickable without letting the user change its data.
    if (PossuiSomenteLeitura(pControle))
        SetSomenteLeitura(pControle, true);
    if (!qobject_cast<QLabel *>(pControle))
        pControle->setEnabled(true);
    registro.Left = pControle->x();
    registro.Width = pControle->width();
    registro.Heigth = pControle->height();
    registro.Top = pControle->y();
    registro.Visible = !pControle->isHidden();
    pControle->setCursor(Qt::SizeAllCursor);
    if (EhDecorador(pControle))
        pControle->hide();
    registro.NewEnabled = registro.Enabled;
    if (const TJson *elemento = ElementoDe(pControle->objectName())) {
        registro.ValorPadrao = Texto(*elemento, "DEFAULT_VALUE");
        if (elemento->contains("ENABLED"))
            registro.NewEnabled = Booleano(*elemento, "ENABLED");
    }
    if (!FListaComponents.contains(pControle)) {
        FOrdemRegistro << pControle;
        connect(
            pControle, &QObject::destroyed, this, [this, pControle] { FListaComponents.remove(pControle); });
    }
    FListaComponents.insert(pControle, registro);
}

T_ManipulaLayout::TJson *T_ManipulaLayout::ElementoDe(const QString &pNome)
{
    if (pNome.isEmpty())
        return nullptr;
    const std::string nome = pNome.toStdString();
    for (TJson &elemento : FJson)
        if (elemento.is_object() && Texto(elemento, "NOME").toStdString() == nome)
            return &elemento;
    return nullptr;
}

void T_ManipulaLayout::AtualizarListaRemovidos()
{
    QList<QObject *> lista;
    for (QWidget *controle : ListaInvisivel())
        lista << controle;
    FListaRemoveForm->SetListaComponentes(lista);
}

void T_ManipulaLayout::Remover()
{
    QWidget *controle = FSelectedComponent;
    if (!FEditando || !controle || Obrigatorio(controle))
        return;
    Modificar(controle);
    controle->hide();
    if (!FListaInvisivel.contains(controle))
        FListaInvisivel << controle;
    FSelectedComponent = nullptr;
    MostrarHandles(false);
    AtualizarListaRemovidos();
}

void T_ManipulaLayout::ListaRemove()
{
    if (!FEditando)
        return;
    AtualizarListaRemovidos();
    FListaRemoveForm->show();
}

void T_ManipulaLayout::Exibir(QObject *pComponent)
{
    auto *controle = qobject_cast<QWidget *>(pComponent);
    if (!controle)
        return;
    FListaInvisivel.removeAll(controle);
    controle->show();
    AtualizarListaRemovidos();
}

void T_ManipulaLayout::ExitTabOrder()
{
    QWidget *controle = FSelectedComponent;
    if (!FEditando || !controle || !EhJanela(controle))
        return;
    SetTabOrder(controle, FEditModal->getTabOrder());
    Modificar(controle);
}

void T_ManipulaLayout::ExitValorInicial()
{
    QWidget *controle = FSelectedComponent;
    if (!FEditando || !controle || !EhJanela(controle) || !FListaComponents.contains(controle))
        return;
    FListaComponents[controle].ValorPadrao = FEditModal->getValorInicial();
    Modificar(controle);
}

void T_ManipulaLayout::AlterarEnabled()
{
    QWidget *controle = FSelectedComponent;
    if (!FEditando || !controle || Obrigatorio(controle) || !FListaComponents.contains(controle))
        return;
    TRecord &registro = FListaComponents[controle];
    registro.Modificado = true;
    registro.NewEnabled = FEditModal->Chk_Enabled->isChecked();
}

void T_ManipulaLayout::DevolverEstado(QWidget *pControle, const TRecord &pRegistro)
{
    if (PossuiSomenteLeitura(pControle))
        SetSomenteLeitura(pControle, pRegistro.ReadOnly);
    if (EhDecorador(pControle))
        pControle->setVisible(pRegistro.Visible);
    pControle->setEnabled(pRegistro.Enabled);
    pControle->unsetCursor();
}

void T_ManipulaLayout::Gravar()
{
    SetEditando(false);
    DragEnabled = false;
    for (const QPointer<QWidget> &controle : FOrdemRegistro) {
        if (!controle || !FListaComponents.contains(controle))
            continue;
        const TRecord registro = FListaComponents.value(controle);
        DevolverEstado(controle, registro);
        GravarElemento(controle, registro);
    }
    SalvarSchema();
    FecharEdicao();
}

void T_ManipulaLayout::GravarElemento(QWidget *pControle, const TRecord &pRegistro)
{
    const QString nome = pControle->objectName();
    if (nome.isEmpty())
        return;
    TJson *elemento = ElementoDe(nome);
    if (!elemento) {
        if (!pRegistro.Modificado)
            return;
        FJson.push_back(TJson::object());
        elemento = &FJson.back();
    }
    // Members already there keep their place; the others follow in the order of the format.
    (*elemento)["NOME"] = nome.toStdString();
    (*elemento)["WIDTH"] = pControle->width();
    (*elemento)["HEIGHT"] = pControle->height();
    (*elemento)["TOP"] = pControle->y();
    (*elemento)["LEFT"] = pControle->x();
    (*elemento)["VISIBLE"] = !pControle->isHidden();
    (*elemento)["DEFAULT_VALUE"] = pRegistro.ValorPadrao.toStdString();
    (*elemento)["ENABLED"] = pRegistro.NewEnabled;
    if (EhJanela(pControle))
        (*elemento)["TABORDER"] = TabOrder(pControle);
}

void T_ManipulaLayout::Cancelar()
{
    SetEditando(false);
    for (const QPointer<QWidget> &controle : FOrdemRegistro) {
        if (!controle || !FListaComponents.contains(controle))
            continue;
        const TRecord registro = FListaComponents.value(controle);
        if (PossuiSomenteLeitura(controle))
            SetSomenteLeitura(controle, registro.ReadOnly);
        FFormPai->setUpdatesEnabled(false);
        auto *grupo = qobject_cast<TGroupBoxDinamico *>(controle->parentWidget());
        const bool grupoAberto = grupo && grupo->Aberto();
        if (grupo)
            grupo->SetAberto(true);
        controle->setEnabled(registro.Enabled);
        controle->setGeometry(registro.Left, registro.Top, registro.Width, registro.Heigth);
        controle->setVisible(registro.Visible);
        FListaInvisivel.removeAll(controle);
        if (!registro.Visible)
            FListaInvisivel << controle;
        controle->unsetCursor();
        if (grupo)
            grupo->SetAberto(grupoAberto);
        FFormPai->setUpdatesEnabled(true);
    }
    MostrarHandles(false);
    FEditModal->close();
}

void T_ManipulaLayout::Restaurar()
{
    if (!FEditando)
        return;
    ExcluirSchema();
    TPN_Mensagem::Aviso(
        QStringLiteral("É necessário reiniciar o sistema para que a configuração seja restaurada!"));
    Cancelar();
}

void T_ManipulaLayout::FecharEdicao()
{
    MostrarHandles(false);
    FEditModal->close();
    FixAllIconPosition(FFormPai);
}
