#include "lookup/TCnsGenericaFMXAdapter.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TDataSetModel.h"
#include "lookup/TCns_ConsultaGenerica.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

constexpr TAlphaColor kCorBordaLinha = 0xFFE7EEF4;
constexpr int kLarguraBarraSelecao = 5;
constexpr int kRecuoTexto = 8;

// The side a field's text keeps, as the grids align it.
Qt::Alignment AlinhamentoDoCampo(const TField *pCampo)
{
    return pCampo ? TDataSetModel::Alinhamento(pCampo->Alignment()) : Qt::AlignLeft;
}

int LarguraDaColuna(const TConsultaColuna &pColuna)
{
    return pColuna.Width <= 0 ? TCnsGenericaFMXAdapter::kLarguraPadrao : pColuna.Width;
}

TAlphaColor CorSelecao()
{
    const TAlphaColor cor = TPN_InterfaceFMX::GetCor(u"CorTitulo"_s);
    return cor ? cor : TCnsGenericaFMXAdapter::kCorSelecaoPadrao;
}

bool ComRegistros(const TDataSet *pDataSet)
{
    return pDataSet && pDataSet->Active() && !pDataSet->IsEmpty();
}

} // namespace

// ---- item view and data link ------------------------------------------------------------------

TCnsGenericaFMXItemView::TCnsGenericaFMXItemView(QWidget *pParent)
    : TViewGroup(pParent)
{
}

TCnsGenericaFMXDataLink::TCnsGenericaFMXDataLink(TCnsGenericaFMXAdapter *pAdapter, TDataSet *pDataSet)
    : FAdapter(pAdapter)
{
    if (!pDataSet)
        return;
    FLigacoes << connect(pDataSet, &TDataSet::Reset, this, &TCnsGenericaFMXDataLink::ActiveChanged)
              << connect(pDataSet, &TDataSet::RowInserted, this, &TCnsGenericaFMXDataLink::DataSetChanged)
              << connect(pDataSet, &TDataSet::RowRemoved, this, &TCnsGenericaFMXDataLink::DataSetChanged)
              << connect(pDataSet, &TDataSet::RowChanged, this, &TCnsGenericaFMXDataLink::RecordChanged);
}

void TCnsGenericaFMXDataLink::Detach()
{
    for (const QMetaObject::Connection &ligacao : std::as_const(FLigacoes))
        disconnect(ligacao);
    FLigacoes.clear();
    FAdapter = nullptr;
}

void TCnsGenericaFMXDataLink::ActiveChanged()
{
    if (FAdapter)
        FAdapter->InvalidateRows();
}

void TCnsGenericaFMXDataLink::DataSetChanged()
{
    if (FAdapter)
        FAdapter->InvalidateRows();
}

void TCnsGenericaFMXDataLink::RecordChanged()
{
    if (FAdapter)
        FAdapter->InvalidateRows();
}

// ---- the table of texts -----------------------------------------------------------------------

int TCnsGenericaFMXLinhas::rowCount(const QModelIndex &pPai) const
{
    return pPai.isValid() ? 0 : int(FLinhas.size());
}

int TCnsGenericaFMXLinhas::columnCount(const QModelIndex &pPai) const
{
    return pPai.isValid() ? 0 : FColunas;
}

QVariant TCnsGenericaFMXLinhas::data(const QModelIndex &pIndice, int pPapel) const
{
    if (!pIndice.isValid() || pIndice.row() >= FLinhas.size())
        return {};
    if (pPapel == Qt::TextAlignmentRole)
        return int(Alinhamento(pIndice.column()) | Qt::AlignVCenter);
    if (pPapel != Qt::DisplayRole)
        return {};
    const QStringList &linha = FLinhas[pIndice.row()];
    return pIndice.column() < linha.size() ? linha[pIndice.column()] : QString();
}

Qt::Alignment TCnsGenericaFMXLinhas::Alinhamento(int pColuna) const
{
    return pColuna >= 0 && pColuna < FAlinhamentos.size() ? FAlinhamentos[pColuna] : Qt::AlignLeft;
}

void TCnsGenericaFMXLinhas::Substituir(
    QList<QStringList> pLinhas, QList<Qt::Alignment> pAlinhamentos, int pColunas)
{
    beginResetModel();
    FLinhas = std::move(pLinhas);
    FAlinhamentos = std::move(pAlinhamentos);
    FColunas = pColunas;
    endResetModel();
}

// ---- adapter ----------------------------------------------------------------------------------

// One walk of the adapter over the dataset: the link's notices are ignored and the controls
// disabled meanwhile, and the current record is put back, also when the walk fails.
class TCnsGenericaFMXAdapter::TCaminhada {
public:
    TCaminhada(TCnsGenericaFMXAdapter &pAdapter, TDataSet &pDataSet)
        : FAdapter(pAdapter)
        , FDataSet(pDataSet)
    {
        if (!FDataSet.Eof())
            FBookmark = FDataSet.GetBookmark();
        ++FAdapter.FInternalNavigationCount;
        FDataSet.DisableControls();
    }
    ~TCaminhada()
    {
        try {
            if (!FBookmark.IsEmpty() && FDataSet.BookmarkValid(FBookmark))
                FDataSet.GotoBookmark(FBookmark);
        } catch (const std::exception &) {
            // The walk's own error, when there is one, is the caller's.
        }
        FDataSet.EnableControls();
        --FAdapter.FInternalNavigationCount;
    }
    // Keeps the record the walk reached instead of going back.
    void Ficar() { FBookmark = {}; }

private:
    TCnsGenericaFMXAdapter &FAdapter;
    TDataSet &FDataSet;
    TBookmark FBookmark;
};

TCnsGenericaFMXAdapter::TCnsGenericaFMXAdapter(IConsultaGenerica *ACnsConsulta, QObject *pParent)
    : TListAdapterBase(pParent)
    , FCnsConsulta(ACnsConsulta)
    , FDataLink(std::make_unique<TCnsGenericaFMXDataLink>(this, ConsultaDataSet()))
{
}

TCnsGenericaFMXAdapter::~TCnsGenericaFMXAdapter()
{
    FDataLink->Detach();
}

TDataSet *TCnsGenericaFMXAdapter::ConsultaDataSet() const
{
    return FCnsConsulta ? FCnsConsulta->ConsultaDataSet() : nullptr;
}

TAbsTransaction *TCnsGenericaFMXAdapter::GetConsultaTransaction() const
{
    return FCnsConsulta ? FCnsConsulta->ConsultaTransaction() : nullptr;
}

void TCnsGenericaFMXAdapter::NovaGeracao()
{
    ++FLayoutGeneration;
    NotifyDataChanged();
}

void TCnsGenericaFMXAdapter::SetColunas(const TArrayOfConsultaColuna &pColunas)
{
    FColunas = pColunas;
    FRowsValid = false;
    FRows.Substituir({}, {}, 0);
    NovaGeracao();
}

void TCnsGenericaFMXAdapter::SetItemHeight(float AValue)
{
    FItemHeight = AValue <= 0 ? kItemHeightPadrao : AValue;
    NovaGeracao();
}

void TCnsGenericaFMXAdapter::SetSelectedIndex(int AIndex)
{
    FSelectedIndex = AIndex >= 0 && AIndex < GetCount() ? AIndex : -1;
    NotifyDataChanged();
}

void TCnsGenericaFMXAdapter::Clear()
{
    FSelectedIndex = -1;
    NotifyDataChanged();
}

bool TCnsGenericaFMXAdapter::SelectItem(int AIndex)
{
    TDataSet *dados = ConsultaDataSet();
    if (!ComRegistros(dados) || AIndex < 0 || AIndex >= GetCount())
        return false;
    TCaminhada caminhada(*this, *dados);
    dados->First();
    dados->MoveBy(AIndex);
    if (dados->Eof() && dados->RecNo() != AIndex + 1)
        return false;
    caminhada.Ficar();
    return true;
}

void TCnsGenericaFMXAdapter::InvalidateRows()
{
    if (FInternalNavigationCount > 0)
        return;
    FRowsValid = false;
    FRows.Substituir({}, {}, 0);
    NovaGeracao();
}

TCnsGenericaFMXLinhas *TCnsGenericaFMXAdapter::Linhas()
{
    if (!FRowsValid)
        LoadRows();
    return &FRows;
}

QList<int> TCnsGenericaFMXAdapter::LargurasDosTextos(int pLinhas)
{
    const QFontMetrics medidas(FonteFmx(u"Segoe UI"_s, 12));
    const QList<QStringList> &linhas = Linhas()->Linhas();
    QList<int> larguras(FColunas.size(), 0);
    for (qsizetype l = 0; l < std::min<qsizetype>(linhas.size(), pLinhas); ++l)
        for (qsizetype c = 0; c < std::min(linhas[l].size(), larguras.size()); ++c)
            if (!linhas[l][c].isEmpty())
                larguras[c]
                    = std::max(larguras[c], medidas.horizontalAdvance(linhas[l][c]) + 2 * kRecuoTexto);
    return larguras;
}

int TCnsGenericaFMXAdapter::GetCount()
{
    return Linhas()->rowCount();
}

void TCnsGenericaFMXAdapter::LoadRows()
{
    const int colunas = int(FColunas.size());
    TDataSet *dados = ConsultaDataSet();
    if (!ComRegistros(dados)) {
        FRows.Substituir({}, QList<Qt::Alignment>(colunas, Qt::AlignLeft), colunas);
        FRowsValid = true;
        return;
    }
    // A row being typed is not a row of the result yet.
    if (dados->State() == dsEdit || dados->State() == dsInsert)
        return;
    QList<TField *> campos;
    QList<Qt::Alignment> alinhamentos;
    for (const TConsultaColuna &coluna : std::as_const(FColunas)) {
        TField *campo = dados->FindField(coluna.Field);
        campos << campo;
        alinhamentos << AlinhamentoDoCampo(campo);
    }
    QList<QStringList> linhas;
    linhas.reserve(dados->RecordCount());
    {
        TCaminhada caminhada(*this, *dados);
        for (dados->First(); !dados->Eof(); dados->Next()) {
            QStringList linha;
            linha.reserve(colunas);
            for (const TField *campo : std::as_const(campos))
                linha << (campo ? campo->Text() : QString());
            linhas << linha;
        }
    }
    FRows.Substituir(std::move(linhas), std::move(alinhamentos), colunas);
    FRowsValid = true;
}

QWidget *TCnsGenericaFMXAdapter::GetView(int AIndex, QWidget *AConvertView, QWidget *AParent)
{
    auto *view = qobject_cast<TCnsGenericaFMXItemView *>(AConvertView);
    if (!view) {
        view = new TCnsGenericaFMXItemView(AParent);
        view->setFixedWidth(AParent ? AParent->width() : view->width());
        view->SetTag(1);
        view->SetBackgroundKind(TBrushKind::Solid);
        view->SetBackgroundColor(0xFFFFFFFF);
        view->SetBorderColor(kCorBordaLinha);
    }
    view->setFixedHeight(int(FItemHeight));
    BindItem(*view, AIndex);
    UpdateSelection(*view, AIndex);
    return view;
}

void TCnsGenericaFMXAdapter::EnsureItemLayout(TCnsGenericaFMXItemView &pView)
{
    if (pView.LayoutGeneration == FLayoutGeneration && pView.Values.size() == FColunas.size()
        && pView.SelectionBar)
        return;
    qDeleteAll(pView.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    pView.Values.clear();
    pView.SelectionBar = new TView(&pView);
    pView.SelectionBar->setObjectName(u"PN_CnsGenericaSelectionBar"_s);
    pView.SelectionBar->setGeometry(0, 0, kLarguraBarraSelecao, int(FItemHeight));
    pView.SelectionBar->SetBackgroundKind(TBrushKind::Solid);
    pView.SelectionBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    pView.SelectionBar->hide();
    int x = 0;
    for (int c = 0; c < FColunas.size(); ++c) {
        const int largura = LarguraDaColuna(FColunas[c]);
        auto *celula = new TTextView(&pView);
        celula->SetStyleName(u"CorFonte"_s);
        celula->setGeometry(x + kRecuoTexto, 0, qMax(1, largura - 2 * kRecuoTexto), int(FItemHeight));
        celula->setFont(FonteFmx(u"Segoe UI"_s, 12));
        celula->setWordWrap(false);
        celula->SetGravity(FRows.Alinhamento(c) | Qt::AlignVCenter);
        celula->setAttribute(Qt::WA_TransparentForMouseEvents);
        celula->setFocusPolicy(Qt::NoFocus);
        pView.Values << celula;
        x += largura;
    }
    pView.LayoutGeneration = FLayoutGeneration;
    TPN_InterfaceFMX::SetupInterfacePDV(&pView);
}

void TCnsGenericaFMXAdapter::BindItem(TCnsGenericaFMXItemView &pView, int AIndex)
{
    const TCnsGenericaFMXLinhas *linhas = Linhas();
    EnsureItemLayout(pView);
    if (AIndex < 0 || AIndex >= linhas->rowCount())
        return;
    const QStringList &linha = linhas->Linhas()[AIndex];
    for (int c = 0; c < pView.Values.size(); ++c) {
        QString texto = c < linha.size() ? linha[c] : QString();
        if (!texto.isEmpty() && linhas->Alinhamento(c).testFlag(Qt::AlignRight))
            texto += u' ';
        if (pView.Values[c]->text() != texto)
            pView.Values[c]->setText(texto);
    }
}

void TCnsGenericaFMXAdapter::UpdateSelection(TCnsGenericaFMXItemView &pView, int AIndex) const
{
    if (!pView.SelectionBar)
        return;
    pView.SelectionBar->SetBackgroundColor(CorSelecao());
    const bool selecionada = AIndex == FSelectedIndex;
    pView.SelectionBar->setVisible(selecionada);
    if (selecionada)
        pView.SelectionBar->raise();
}
