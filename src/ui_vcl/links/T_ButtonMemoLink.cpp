#include "ui_vcl/links/T_ButtonMemoLink.h"

#include "core/TFimDeLinha.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseSistema.h"
#include "data/TMemoLookup.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNMainForm.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"
#include "ui_vcl/dialogs/Tf_ShowMemoContent.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const QString kNomeEstado = QStringLiteral("PNMemoLinkState");
const QString kSufixoPanel = QStringLiteral("_MEMOLINK_PANEL");
const QString kShow = QStringLiteral("_SHOW");
const QString kSearch = QStringLiteral("_SEARCH");
const QString kList = QStringLiteral("_LIST");
constexpr int kTagIsento = -1;
constexpr int kTagSemPesquisa = 77;
constexpr int kTagMultiValor = 13;
constexpr int kTagLink = -703;
constexpr int kAtrasoMs = 100;
constexpr quint16 kTeclaF5 = 116;
constexpr int kLarguraLink = 19;
constexpr int kAlturaLink = 17;
constexpr int kEspacoLinks = 2;

// From the bottom up: expand at the corner, search above it, the multi-value hint on top.
int OrdemNaColuna(const QString &pSufixo)
{
    return pSufixo == kShow ? 0 : pSufixo == kSearch ? 1 : 2;
}

T_LinkSearchMemoDB::TPesquisaMemo &PesquisaMemo()
{
    static T_LinkSearchMemoDB::TPesquisaMemo pesquisa;
    return pesquisa;
}

TPNFieldDataLink *LinkDeDados(TPNMemo *pMemo)
{
    TPNFieldDataLink *link = TPNFieldDataLink::De(pMemo);
    return link && link->DataSource() ? link : nullptr;
}

QObject *RegistroDoMemo(TPNMemo *pMemo)
{
    TPNFieldDataLink *link = LinkDeDados(pMemo);
    return link ? link->DataSource()->parent() : pMemo;
}

bool PodeEscrever(const TPNMemo *pMemo)
{
    return pMemo->isEnabled() && !pMemo->isReadOnly();
}

void PassoAdiado(const QPointer<QObject> &pForm)
{
    if (!pForm)
        return;
    TMemoLinkFormState *estado = EstadoMemoLink(pForm);
    auto *dono = dynamic_cast<TPNComponentOwner *>(pForm.data());
    try {
        if (estado && dono && dono->ComponentCount() > 0 && !estado->FConcluido) {
            QPointer<QWidget> ativo = QApplication::focusWidget();
            T_ButtonMemoLink::CreateComponents(pForm);
            estado->FConcluido = true;
            // Re-parenting memos into their panels may have moved the focus.
            if (ativo && ativo->window() == pForm.data() && ativo->isEnabled()
                && ativo->focusPolicy() != Qt::NoFocus)
                ativo->setFocus();
        }
    } catch (...) {
    }
    if (pForm && estado)
        estado->FPendente = false;
}

} // namespace

// ---- panel and state ------------------------------------------------------------------------

T_PanelParent::T_PanelParent(QWidget *pParent)
    : TPNPanel(pParent)
    , FLinhas(new QHBoxLayout(this))
    , FColuna(new QVBoxLayout)
{
    setFrameShape(QFrame::NoFrame);
    FLinhas->setContentsMargins(QMargins());
    FLinhas->setSpacing(kEspacoLinks);
    FColuna->setContentsMargins(QMargins());
    FColuna->setSpacing(kEspacoLinks);
    FColuna->addStretch(1);
    FLinhas->addLayout(FColuna);
}

void T_PanelParent::Conter(TPNMemo *pMemo)
{
    FLinhas->insertWidget(0, pMemo, 1);
}

void T_PanelParent::AdicionarLink(QWidget *pLink, int pOrdem)
{
    FLinks.append({ pOrdem, pLink });
    std::stable_sort(FLinks.begin(), FLinks.end(), [](const auto &pUm, const auto &pOutro) {
        return pUm.first > pOutro.first;
    });
    FLinks.removeIf([](const auto &pLink) { return pLink.second.isNull(); });
    for (const auto &[ordem, link] : std::as_const(FLinks))
        FColuna->removeWidget(link);
    for (const auto &[ordem, link] : std::as_const(FLinks))
        FColuna->addWidget(link, 0, Qt::AlignRight);
    // Placed at once, also on a screen not shown yet.
    FLinhas->activate();
}

TMemoLinkFormState::TMemoLinkFormState(QObject *pOwner)
    : QObject(pOwner)
{
}

TMemoLinkFormState *EstadoMemoLink(QObject *pOwner)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pOwner);
    return dono ? dono->ObterOuCriar<TMemoLinkFormState>(kNomeEstado) : nullptr;
}

// ---- the family -----------------------------------------------------------------------------

T_PanelParent *T_ButtonMemoLink::Envolver(TPNMemo *pMemo)
{
    TPNComponentOwner *dono = ComponentOwner(pMemo);
    const QString nome = pMemo->objectName() + kSufixoPanel;
    if (auto *existente = dono ? qobject_cast<T_PanelParent *>(dono->FindComponent(nome)) : nullptr)
        return existente;
    QWidget *pai = pMemo->parentWidget();
    auto *painel = dono ? dono->Criar<T_PanelParent>(nome, pai) : new T_PanelParent(pai);
    painel->setObjectName(nome);
    painel->setGeometry(pMemo->geometry());
    painel->setSizePolicy(pMemo->sizePolicy());
    // Its minimum comes from its layout: the memo's and the links' column.
    painel->setMaximumSize(pMemo->maximumSize());
    if (pai && pai->layout())
        delete pai->layout()->replaceWidget(pMemo, painel);
    const bool visivel = pMemo->isVisibleTo(pai);
    painel->Conter(pMemo);
    pMemo->setVisible(visivel);
    painel->setVisible(visivel);
    painel->setEnabled(true);
    return painel;
}

T_ButtonMemoLink::T_ButtonMemoLink(TPNMemo *pMemo, const QString &pSufixo, TPNIcone pIcone, const QString &pHint)
    : TPNLabel(Envolver(pMemo))
    , FContentMemo(pMemo)
{
    FPanel = static_cast<T_PanelParent *>(parentWidget());
    setObjectName(pMemo->objectName() + pSufixo);
    if (TPNComponentOwner *dono = ComponentOwner(FPanel))
        dono->InsertComponent(this);
    const TPNGlifo glifo = TPNIcones::Glifo(pIcone);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(15);
    setFont(fonte);
    setText(QString(glifo.Codigo));
    setAlignment(Qt::AlignCenter);
    setToolTip(pHint);
    SetTag(kTagLink);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kLarguraLink, kAlturaLink);
    FPanel->AdicionarLink(this, OrdemNaColuna(pSufixo));
    show();
    if (TMemoLinkFormState *estado = EstadoMemoLink(ComponentOwnerObject(pMemo)))
        estado->Registrar(objectName(), this);
}

T_ButtonMemoLink *T_ButtonMemoLink::getInstanceNativo(TPNMemo *pMemo, const QString &pSufixo)
{
    return InstanciaDecorador<T_ButtonMemoLink>(pMemo, pSufixo, &EstadoMemoLink);
}

TObservacaoTipo T_ButtonMemoLink::GetType(QObject *pComponent)
{
    if (!pComponent)
        return TObservacaoTipo::ObsTp_Geral;
    auto *registro = qobject_cast<TBaseSistema *>(pComponent);
    if (!registro) {
        TMemoLookup *companheiro = TMemoLookup::De(pComponent);
        return companheiro ? companheiro->GetTipo() : TObservacaoTipo::ObsTp_Geral;
    }
    const QString tabela = registro->DefTabela().TableName.trimmed().toUpper();
    TDataSet *dados = registro->DtSet();
    auto campoVale = [dados](const QString &pCampo, int pValor) {
        TField *campo = dados ? dados->FindField(pCampo) : nullptr;
        return campo && !campo->IsNull() && campo->AsInteger() == pValor;
    };
    if (tabela == QLatin1String("NOTA_FISCAL"))
        return TObservacaoTipo::ObsTp_NotaFiscal;
    if (tabela == QLatin1String("PEDIDO"))
        return campoVale(QStringLiteral("Lkp_Tipo_Pedido_Tipo"), 1) ? TObservacaoTipo::ObsTp_PedidoCompra
                                                                    : TObservacaoTipo::ObsTp_PedidoVenda;
    if (tabela == QLatin1String("PEDIDO_ITEM"))
        return TObservacaoTipo::ObsTp_PedidoVendaClassItem;
    if (tabela == QLatin1String("CONTA"))
        return campoVale(QStringLiteral("ORIGEM"), 1) ? TObservacaoTipo::ObsTp_ContasPagar
                                                      : TObservacaoTipo::ObsTp_ContasReceber;
    return TObservacaoTipo::ObsTp_Geral;
}

void T_ButtonMemoLink::CreateComponents(QObject *pComponent)
{
    auto *dono = dynamic_cast<TPNComponentOwner *>(pComponent);
    if (!dono)
        return;
    for (QObject *componente : dono->Components()) {
        if (auto *frame = qobject_cast<TPNFrame *>(componente)) {
            CreateComponents(frame);
            continue;
        }
        auto *memo = qobject_cast<TPNMemo *>(componente);
        if (!memo || memo->Tag() == kTagIsento)
            continue;
        if (!T_LinkShowMemoDB::getInstance(memo))
            new T_LinkShowMemoDB(memo);
        if (!T_LinkSearchMemoDB::getInstance(memo) && memo->Tag() != kTagSemPesquisa)
            new T_LinkSearchMemoDB(memo);
        if (memo->Tag() == kTagMultiValor && !T_LinkListMemoDB::getInstance(memo))
            new T_LinkListMemoDB(memo);
    }
}

void T_ButtonMemoLink::CreateComponentsTask(QObject *pForm)
{
    TMemoLinkFormState *estado = pForm ? EstadoMemoLink(pForm) : nullptr;
    if (!estado || estado->FPendente || estado->FConcluido)
        return;
    estado->FPendente = true;
    QTimer::singleShot(kAtrasoMs, pForm, [alvo = QPointer<QObject>(pForm)] { PassoAdiado(alvo); });
}

void T_ButtonMemoLink::FinalizarComponentes(QObject *pForm)
{
    TMemoLinkFormState *estado = pForm ? EstadoMemoLink(pForm) : nullptr;
    if (!estado || estado->FConcluido)
        return;
    try {
        CreateComponents(pForm);
        estado->FConcluido = true;
    } catch (...) {
        estado->FPendente = false;
        throw;
    }
    estado->FPendente = false;
}

// ---- expand ---------------------------------------------------------------------------------

T_LinkShowMemoDB::T_LinkShowMemoDB(TPNMemo *pMemo)
    : T_ButtonMemoLink(pMemo, kShow, TPNIcone::Olho, QStringLiteral("Expandir"))
{
    OnClick = [this](QObject *) { Expandir(); };
}

T_ButtonMemoLink *T_LinkShowMemoDB::getInstance(TPNMemo *pMemo)
{
    return getInstanceNativo(pMemo, kShow);
}

void T_LinkShowMemoDB::Expandir()
{
    TPNMemo *memo = ContentMemo();
    if (!memo)
        return;
    auto *dialogo = new Tf_ShowMemoContent(this);
    QScreen *tela = TPNMainForm::MainForm() ? TPNMainForm::MainForm()->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    dialogo->resize(int(area.width() * 0.85), int(area.height() * 0.85));
    TPNFieldDataLink *dados = LinkDeDados(memo);
    dialogo->memo_main->setReadOnly(memo->isReadOnly());
    dialogo->memo_main->setEnabled(memo->isEnabled());
    dialogo->memo_main->setPlainText(memo->toPlainText());
    dialogo->SetTipoObs(GetType(RegistroDoMemo(memo)));
    dialogo->memo_main->moveCursor(QTextCursor::End);
    try {
        dialogo->ShowModal();
    } catch (...) {
    }
    const QString texto = dialogo->memo_main->toPlainText();
    if (dados && PodeEscrever(memo)) {
        if (TDataSet *dataSet = dados->DataSet()) {
            if (dataSet->State() != dsInsert && dataSet->State() != dsEdit)
                dataSet->Edit();
            dataSet->FieldByName(dados->FieldName()).SetAsString(TFimDeLinha::Gravavel(texto));
        }
    } else if (!dados) {
        memo->setPlainText(texto);
    }
    dialogo->deleteLater();
}

// ---- search ---------------------------------------------------------------------------------

T_LinkSearchMemoDB::T_LinkSearchMemoDB(TPNMemo *pMemo)
    : T_ButtonMemoLink(pMemo, kSearch, TPNIcone::Pesquisa, QStringLiteral("Pesquisar por observação"))
{
    OnClick = [this](QObject *) { Pesquisar(); };
    pMemo->installEventFilter(this);
}

T_ButtonMemoLink *T_LinkSearchMemoDB::getInstance(TPNMemo *pMemo)
{
    return getInstanceNativo(pMemo, kSearch);
}

void T_LinkSearchMemoDB::SetOnPesquisarMemo(TPesquisaMemo pPesquisa)
{
    PesquisaMemo() = std::move(pPesquisa);
}

bool T_LinkSearchMemoDB::TemPesquisaMemo()
{
    return bool(PesquisaMemo());
}

void T_LinkSearchMemoDB::Pesquisar()
{
    TPNMemo *memo = ContentMemo();
    if (memo && PesquisaMemo() && PodeEscrever(memo))
        PesquisaMemo()(memo, RegistroDoMemo(memo));
}

bool T_LinkSearchMemoDB::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == ContentMemo() && pEvento->type() == QEvent::KeyPress
        && TPNTeclado::VirtualKey(static_cast<QKeyEvent *>(pEvento)->key()) == kTeclaF5) {
        Pesquisar();
        return true;
    }
    return T_ButtonMemoLink::eventFilter(pObjeto, pEvento);
}

// ---- multi-value hint -----------------------------------------------------------------------

T_LinkListMemoDB::T_LinkListMemoDB(TPNMemo *pMemo)
    : T_ButtonMemoLink(pMemo, kList, TPNIcone::Comentarios, QString())
    , FPopUp(new Tf_PopUpListEdit(this))
{
}

T_ButtonMemoLink *T_LinkListMemoDB::getInstance(TPNMemo *pMemo)
{
    return getInstanceNativo(pMemo, kList);
}

void T_LinkListMemoDB::enterEvent(QEnterEvent *pEvento)
{
    T_ButtonMemoLink::enterEvent(pEvento);
    TPNMemo *memo = ContentMemo();
    if (!memo)
        return;
    const QPoint canto(x() + width() + 3, memo->y() + FPopUp->height() - height());
    FPopUp->move(parentWidget()->mapToGlobal(canto));
    FPopUp->show();
}

void T_LinkListMemoDB::leaveEvent(QEvent *pEvento)
{
    T_ButtonMemoLink::leaveEvent(pEvento);
    FPopUp->hide();
}
