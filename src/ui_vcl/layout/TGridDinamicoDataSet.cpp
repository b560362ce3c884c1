#include "ui_vcl/layout/TGridDinamicoDataSet.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// The margins of a panel that an alignment places.
constexpr int kMargem = 3;
// A panel without a size of its own still moves the placement cursor by this much.
constexpr int kPassoSemTamanho = 200;
// Tiles fitted to the container leave this much of its width free.
constexpr int kFolgaDosBlocos = 60;
// The "+" button stops loading once the next panels would pass this height.
constexpr int kLimiteAltura = 31000;

void FormatarPainel(TPNPanel *pPainel)
{
    TPN_Tema::Pintar(pPainel, CoresSistema().CorFundo);
    pPainel->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

} // namespace

QObject *TGridDinamicoDataSet::FormObrigatorio(QObject *AOwner)
{
    if (!qobject_cast<TPNForm *>(AOwner))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Owner tem que ser o form"));
    return AOwner;
}

TGridDinamicoDataSet::TGridDinamicoDataSet(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(FormObrigatorio(AOwner), pBase)
{
}

TGridDinamicoDataSet::~TGridDinamicoDataSet()
{
    try {
        Limpar();
    } catch (...) {
    }
    delete FPanelPaginacao;
}

TPNForm *TGridDinamicoDataSet::Form() const
{
    return qobject_cast<TPNForm *>(parent());
}

TDataSet *TGridDinamicoDataSet::DataSetObrigatorio() const
{
    TDataSet *dataSet = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!dataSet || !FMainParent)
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Norvia Sistemas.\r")
            + QStringLiteral("DataSource e MainParent devem ser informados em TGridDinamicoDataSet!"));
    return dataSet;
}

QWidget *TGridDinamicoDataSet::Area() const
{
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    if (!rolagem)
        return FMainParent;
    if (!rolagem->widget())
        rolagem->setWidget(new QWidget);
    return rolagem->widget();
}

QScrollBar *TGridDinamicoDataSet::BarraVertical() const
{
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    return rolagem ? rolagem->verticalScrollBar() : nullptr;
}

int TGridDinamicoDataSet::LarguraContainer() const
{
    return FMainParent ? FMainParent->width() : 0;
}

QString TGridDinamicoDataSet::NomeContainer() const
{
    return FMainParent ? FMainParent->objectName() : QString();
}

QString TGridDinamicoDataSet::GetCompName(const QString &pTag, const QString &pCompName) const
{
    return NomeContainer() + QStringLiteral("_panel") + pTag + pCompName;
}

TField *TGridDinamicoDataSet::Campo(const QString &pFieldName)
{
    return &DataSetObrigatorio()->FieldByName(pFieldName);
}

QList<TPNPanel *> TGridDinamicoDataSet::ObjectList() const
{
    QList<TPNPanel *> paineis;
    for (const QPointer<TPNPanel> &painel : FPaineis)
        if (painel)
            paineis.append(painel);
    return paineis;
}

void TGridDinamicoDataSet::CriarPainelPaginacao()
{
    FPanelPaginacao = new TPNPanel(Area());
    FPanelPaginacao->hide();
    FPanelPaginacao->setObjectName(NomeContainer() + QStringLiteral("_panelPag"));
    FormatarPainel(FPanelPaginacao);
    FButtonPaginacao = new TPNButton(FPanelPaginacao);
    FButtonPaginacao->SetTag(-1);
    FButtonPaginacao->setText(QStringLiteral("+"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setBold(true);
    fonte.setPixelSize(24);
    FButtonPaginacao->setFont(fonte);
    Alinhar(FButtonPaginacao, TAlign::alClient, QMargins(kMargem, kMargem, kMargem, kMargem));
    FButtonPaginacao->OnClick = [this](QObject *) { ClicarPaginacao(); };
}

void TGridDinamicoDataSet::ClicarPaginacao()
{
    if (FTopPanel + (FPanelHeight + 1) * (FRange / 2.0) > kLimiteAltura)
        throw TExceptionValidacao(QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
    Consultar(TpCns_Adicionar);
}

// n whole tiles fill the container's width less the free margin. A container narrower than
// one tile gets one tile of that width, unless it has no room for one at all.
void TGridDinamicoDataSet::AjustarLarguraDosBlocos()
{
    if (FPanelWidth == 0)
        return;
    const int largura = LarguraContainer();
    const int blocos = largura / FPanelWidth;
    if (blocos > 0)
        FPanelWidth += (largura - blocos * FPanelWidth - kFolgaDosBlocos) / blocos;
    else if (largura > kFolgaDosBlocos)
        FPanelWidth = largura - kFolgaDosBlocos;
}

void TGridDinamicoDataSet::AvancarCursor()
{
    const bool novaLinha = FPanelAlign == TAlign::alTop || LarguraContainer() < 2 * FPanelWidth + FLeftPanel;
    if (novaLinha) {
        FTopPanel += FPanelHeight == 0 ? kPassoSemTamanho : FPanelHeight + 1;
        FLeftPanel = 0;
    } else {
        FLeftPanel += FPanelWidth == 0 ? kPassoSemTamanho : FPanelWidth;
    }
}

TPNPanel *TGridDinamicoDataSet::CriarPainel(int pRecNo, TDataSet *pDtSet)
{
    if (FPanelAlign != TAlign::alTop && FPanelAlign != TAlign::alNone)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    const int numero = pRecNo - 1;
    const QString sufixo = QString::number(FPanelPorRecNo ? pRecNo : numero);
    auto *painel = Form()->Criar<TPNPanel>(NomeContainer() + QStringLiteral("_panel") + sufixo, Area());
    painel->hide();
    FormatarPainel(painel);
    painel->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
    AvancarCursor();
    while (FPaineis.size() <= numero)
        FPaineis.append(nullptr);
    FPaineis[numero] = painel;
    FContador = std::max(FContador, pRecNo);
    if (IncrementoObjeto)
        IncrementoObjeto(painel, pDtSet);
    return painel;
}

TPNPanel *TGridDinamicoDataSet::PainelDoRegistro(int pRecNo) const
{
    const int numero = pRecNo - 1;
    return numero >= 0 && numero < FPaineis.size() ? FPaineis[numero].data() : nullptr;
}

// A dataset without the field counts every record as selected.
bool TGridDinamicoDataSet::RegistroSelecionado(TDataSet *pDtSet) const
{
    try {
        const TField *campo = pDtSet->FindField(QStringLiteral("SELECIONADO"));
        return !campo || campo->AsBoolean();
    } catch (const std::exception &) {
        return true;
    }
}

int TGridDinamicoDataSet::PreencherRegistros(TDataSet *pDtSet, int pInicio)
{
    const int total = pDtSet->RecordCount();
    const int tamanhoPagina = std::max(FRange, 1);
    int ultimo = pInicio - 1;
    for (int recNo = pInicio; recNo <= total; ++recNo) {
        if (FPaginacao && recNo - pInicio >= tamanhoPagina)
            break;
        pDtSet->SetRecNo(recNo);
        ultimo = recNo;
        if (FPanelPorRecNo && !RegistroSelecionado(pDtSet)) {
            FContador = std::max(FContador, recNo);
            continue;
        }
        TPNPanel *painel = PainelDoRegistro(recNo);
        FPanelAtual = painel ? painel : CriarPainel(recNo, pDtSet);
        if (IncrementoDados)
            IncrementoDados(FPanelAtual, pDtSet, FTagField);
    }
    return ultimo;
}

void TGridDinamicoDataSet::PosicionarPaginacao(int pUltimo)
{
    if (!FPaginacao || !FPanelPaginacao)
        return;
    const TPNPanel *seguinte = PainelDoRegistro(pUltimo + 1);
    const QPoint posicao = seguinte ? seguinte->pos() : QPoint(FLeftPanel, FTopPanel);
    FPanelPaginacao->setGeometry(posicao.x(), posicao.y(), FPanelWidth, FPanelHeight);
    FPanelPaginacao->show();
}

void TGridDinamicoDataSet::ExibirPaineis(int pUltimo, TDataSet *pDtSet)
{
    for (int numero = 0; numero < FPaineis.size(); ++numero) {
        TPNPanel *painel = FPaineis[numero];
        if (!painel)
            continue;
        bool exibir = numero < pUltimo;
        if (exibir && FPanelPorRecNo) {
            pDtSet->SetRecNo(numero + 1);
            exibir = RegistroSelecionado(pDtSet);
        }
        painel->setVisible(exibir);
    }
}

// The list look: the shown panels one under the other in number order, full width, and the
// "+" panel after them.
void TGridDinamicoDataSet::EmpilharNoTopo()
{
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    const int largura = (rolagem ? rolagem->viewport()->width() : FMainParent->width()) - 2 * kMargem;
    int topo = kMargem;
    QList<TPNPanel *> pilha = ObjectList();
    if (FPanelPaginacao)
        pilha.append(FPanelPaginacao);
    for (TPNPanel *painel : std::as_const(pilha)) {
        if (painel->isHidden())
            continue;
        painel->setGeometry(kMargem, topo, largura, painel->height());
        topo += painel->height() + 2 * kMargem;
    }
}

// The inner widget of a scroll area grows to hold every shown panel.
void TGridDinamicoDataSet::AjustarArea()
{
    auto *rolagem = qobject_cast<QScrollArea *>(FMainParent.data());
    if (!rolagem)
        return;
    QWidget *area = Area();
    int largura = rolagem->viewport()->width();
    int altura = 0;
    for (QWidget *filho : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!filho->isHidden()) {
            largura = std::max(largura, filho->geometry().right() + 1);
            altura = std::max(altura, filho->geometry().bottom() + 1 + kMargem);
        }
    area->setMinimumSize(largura, altura);
    area->resize(largura, std::max(altura, rolagem->viewport()->height()));
}

void TGridDinamicoDataSet::Consultar(TTipoConsulta pTipoConsulta)
{
    TDataSet *dataSet = DataSetObrigatorio();
    FCarregado = true;
    if (FPaginacao && !FPanelPaginacao)
        CriarPainelPaginacao();
    AjustarLarguraDosBlocos();
    QScrollBar *barra = BarraVertical();
    const int posicao = pTipoConsulta == TpCns_Limpar || !barra ? 0 : barra->value();
    // Also after the notice or an error.
    const auto restaurarRolagem = qScopeGuard([this, posicao] {
        AjustarArea();
        if (QScrollBar *barraAtual = BarraVertical())
            barraAtual->setValue(posicao);
    });

    if (pTipoConsulta == TpCns_Limpar)
        FRangeCount = 0;
    dataSet->Last();
    dataSet->First();
    const int total = dataSet->RecordCount();
    const int cobertos = FRange * FRangeCount;
    int inicio = 1;
    if (pTipoConsulta == TpCns_Adicionar) {
        if (FPaginacao && FRangeCount > 0 && cobertos >= total) {
            TPN_Mensagem::Aviso(QStringLiteral("Nenhum registro adicional encontrado!"));
            return;
        }
        inicio = cobertos + 1;
    }
    const int ultimo = PreencherRegistros(dataSet, inicio);
    PosicionarPaginacao(ultimo);
    ExibirPaineis(ultimo, dataSet);
    if (FPanelAlign == TAlign::alTop)
        EmpilharNoTopo();
    ++FRangeCount;
}

void TGridDinamicoDataSet::Limpar()
{
    QWidget *container = FMainParent;
    if (container)
        container->setUpdatesEnabled(false);
    const auto mostrar = qScopeGuard([container] {
        if (container)
            container->setUpdatesEnabled(true);
    });
    FRangeCount = 0;
    for (auto painel = FPaineis.crbegin(); painel != FPaineis.crend(); ++painel) {
        try {
            delete painel->data();
        } catch (...) {
        }
    }
    FPaineis.clear();
    FContador = 0;
    FTopPanel = 0;
    FLeftPanel = 0;
    if (FPanelPaginacao)
        FPanelPaginacao->hide();
}
