#include "development/requests/TGradeAcompanhamento.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"

#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The read row a table row shows; group rows have none.
constexpr int kLinhaRole = Qt::UserRole + 1;

struct TCampoCartao {
    QString Titulo;
    QString Campo;
};

const QList<TCampoCartao> &CamposTarefa()
{
    static const QList<TCampoCartao> campos { { u"CÓD TAREFA"_s, u"ID"_s },
        { u"DESCRIÇÃO TAREFA"_s, u"DESCRICAO_SOLICITACAO"_s }, { u"CLIENTE"_s, u"Cliente"_s },
        { u"VERSÃO"_s, u"Versao"_s }, { u"SISTEMA"_s, u"Sistema_Geral"_s }, { u"TIPO"_s, u"Tipo"_s },
        { u"USUÁRIO - SOLICITAÇÃO"_s, u"UsuarioSolicitador"_s },
        { u"DATA SOLICITAÇÃO"_s, u"DataSolicitacao"_s }, { u"STATUS"_s, u"STATUS"_s } };
    return campos;
}

const QList<TCampoCartao> &CamposRequisicao()
{
    static const QList<TCampoCartao> campos { { u"CÓD. REQUISIÇÃO"_s, u"ID"_s },
        { u"PROBLEMA"_s, u"OBSERVACAO"_s }, { u"DESENVOLVEDOR"_s, u"LKP_PROGRAMADOR"_s },
        { u"VERSÃO"_s, u"LKP_DESCRICAO_VERSAO"_s }, { u"DATA INÍCIO"_s, u"DATA_INICIO"_s },
        { u"STATUS"_s, u"STATUS"_s }, { u"TIPO"_s, u"TIPO"_s } };
    return campos;
}

const QList<TCampoCartao> &CamposHistorico()
{
    static const QList<TCampoCartao> campos { { u"STATUS"_s, u"STATUS"_s },
        { u"DATA INÍCIO"_s, u"DATA_HORA"_s } };
    return campos;
}

// A card: the caption of each row on the left in bold, the text wrapped beside it, the row as
// tall as the text needs at the width of the card.
class TCartaoDelegate : public QStyledItemDelegate {
public:
    static constexpr int kLarguraBase = 600;
    static constexpr int kLarguraTitulo = 190;
    static constexpr int kMargem = 4;

    explicit TCartaoDelegate(QListView *pCartao)
        : QStyledItemDelegate(pCartao)
        , FCartao(pCartao)
    {
    }

    void paint(
        QPainter *pPintor, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        pPintor->save();
        const QRect area = pOpcao.rect;
        pPintor->fillRect(area, pOpcao.palette.base());
        pPintor->setPen(pOpcao.palette.mid().color());
        pPintor->drawLine(area.bottomLeft(), area.bottomRight());
        pPintor->setPen(pOpcao.palette.text().color());
        QFont negrito = pOpcao.font;
        negrito.setBold(true);
        pPintor->setFont(negrito);
        pPintor->drawText(Titulo(area), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Cabecalho(pIndice));
        pPintor->setFont(pOpcao.font);
        pPintor->drawText(Texto(area), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            pIndice.data(Qt::DisplayRole).toString());
        pPintor->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice) const override
    {
        const int largura = std::max(kLarguraBase, FCartao->viewport()->width());
        const QRect area(0, 0, largura, 1 << 20);
        QFont negrito = pOpcao.font;
        negrito.setBold(true);
        const int titulo
            = QFontMetrics(negrito).boundingRect(Titulo(area), Qt::TextWordWrap, Cabecalho(pIndice)).height();
        const int texto
            = QFontMetrics(pOpcao.font)
                  .boundingRect(Texto(area), Qt::TextWordWrap, pIndice.data(Qt::DisplayRole).toString())
                  .height();
        return { largura, std::max(titulo, texto) + 2 * kMargem + 1 };
    }

private:
    static QString Cabecalho(const QModelIndex &pIndice)
    {
        return pIndice.model()->headerData(pIndice.row(), Qt::Vertical).toString();
    }
    static QRect Titulo(const QRect &pArea)
    {
        return { pArea.left() + kMargem, pArea.top() + kMargem, kLarguraTitulo - 2 * kMargem,
            pArea.height() - 2 * kMargem };
    }
    static QRect Texto(const QRect &pArea)
    {
        return { pArea.left() + kLarguraTitulo, pArea.top() + kMargem,
            std::max(1, pArea.width() - kLarguraTitulo - kMargem), pArea.height() - 2 * kMargem };
    }

    QListView *FCartao;
};

QListView *NovoCartao(QStandardItemModel *pModelo, const QString &pNome, QWidget *pPai)
{
    auto *cartao = new QListView(pPai);
    cartao->setObjectName(pNome);
    cartao->setModel(pModelo);
    cartao->setItemDelegate(new TCartaoDelegate(cartao));
    cartao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cartao->setSelectionMode(QAbstractItemView::NoSelection);
    cartao->setResizeMode(QListView::Adjust);
    cartao->setUniformItemSizes(false);
    cartao->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    cartao->setMinimumWidth(TCartaoDelegate::kLarguraBase);
    return cartao;
}

// pCampos of pLinha as the rows of card pModelo; a card without a row is left empty.
void PreencherCartao(QStandardItemModel *pModelo, const QList<TCampoCartao> &pCampos,
    const TGradeAcompanhamento::TLinha *pLinha)
{
    pModelo->clear();
    if (!pLinha)
        return;
    pModelo->setColumnCount(1);
    for (const TCampoCartao &campo : pCampos) {
        auto *item = new QStandardItem(pLinha->Texto(campo.Campo));
        item->setEditable(false);
        pModelo->appendRow(item);
        pModelo->setVerticalHeaderItem(pModelo->rowCount() - 1, new QStandardItem(campo.Titulo));
    }
}

bool Iguais(const Variant &pMestre, const Variant &pDetalhe)
{
    return !pMestre.IsNullOrEmpty() && !pDetalhe.IsNullOrEmpty() && pMestre.AsString() == pDetalhe.AsString();
}

} // namespace

Variant TGradeAcompanhamento::TLinha::Valor(const QString &pCampo) const
{
    return FValores.value(pCampo.toUpper(), Variant::Null());
}

QString TGradeAcompanhamento::TLinha::Texto(const QString &pCampo) const
{
    return FTextos.value(pCampo.toUpper());
}

TGradeAcompanhamento::TGradeAcompanhamento(TDefinicao pDefinicao, QWidget *pParent)
    : QWidget(pParent)
    , FDefinicao(std::move(pDefinicao))
{
    setObjectName(u"Grd_TarefasDesenvolvimento"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    if (FDefinicao.Agrupamento) {
        FAgrupar = new TAreaAgrupamento(this);
        connect(FAgrupar, &TAreaAgrupamento::Pedido, this, &TGradeAcompanhamento::Agrupar);
        layout->addWidget(FAgrupar);
    }

    auto *divisao = new QSplitter(Qt::Vertical, this);
    layout->addWidget(divisao, 1);

    FModeloTarefas = new QStandardItemModel(this);
    FGrade = new QTreeView(divisao);
    FGrade->setObjectName(u"Grd_Tarefas"_s);
    FGrade->setModel(FModeloTarefas);
    FGrade->setRootIsDecorated(false);
    FGrade->setItemsExpandable(true);
    FGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrade->setAllColumnsShowFocus(true);
    FGrade->header()->setSectionsMovable(false);
    if (FAgrupar)
        FAgrupar->Ouvir(FGrade->header());
    connect(FGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &pAtual) {
            const QVariant linha = pAtual.siblingAtColumn(0).data(kLinhaRole);
            FLinhaAtual = linha.isValid() ? linha.toInt() : -1;
            MostrarDetalhes();
        });

    FNiveis = new QTabWidget(divisao);
    FNiveis->setObjectName(u"PgCtrl_Niveis"_s);
    FModeloTarefa = new QStandardItemModel(this);
    FModeloRequisicao = new QStandardItemModel(this);
    FModeloHistorico = new QStandardItemModel(this);
    FCartaoTarefa = NovoCartao(FModeloTarefa, u"Crt_Tarefa"_s, FNiveis);
    FCartaoRequisicao = NovoCartao(FModeloRequisicao, u"Crt_Requisicao"_s, FNiveis);
    FGradeHistorico = new QTableView(FNiveis);
    FGradeHistorico->setObjectName(u"Grd_HistoricoTarefa"_s);
    FGradeHistorico->setModel(FModeloHistorico);
    FGradeHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGradeHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGradeHistorico->verticalHeader()->hide();
    FGradeHistorico->horizontalHeader()->setStretchLastSection(true);
    FNiveis->addTab(FCartaoTarefa, u"Tarefa"_s);
    FNiveis->addTab(FCartaoRequisicao, u"Requisição"_s);
    FNiveis->addTab(FGradeHistorico, u"Histórico Tarefa"_s);
    divisao->setStretchFactor(0, 3);
    divisao->setStretchFactor(1, 2);

    FMenuTarefa = new QMenu(this);
    FMenuTarefa->setObjectName(u"PopMn_Tarefa"_s);
    FCartaoTarefa->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        FCartaoTarefa, &QWidget::customContextMenuRequested, this, &TGradeAcompanhamento::MostrarMenuTarefa);

    MontarTarefas();
    MostrarDetalhes();
}

TGradeAcompanhamento::~TGradeAcompanhamento() = default;

std::vector<TGradeAcompanhamento::TLinha> TGradeAcompanhamento::Ler(TDataSet *pDtSet)
{
    std::vector<TLinha> linhas;
    if (!pDtSet || !pDtSet->Active())
        return linhas;
    const int quantidade = pDtSet->RecordCount();
    linhas.reserve(size_t(quantidade));
    for (int linha = 0; linha < quantidade; ++linha) {
        TLinha lida;
        for (int campo = 0; campo < pDtSet->FieldCount(); ++campo) {
            const QString nome = pDtSet->Fields(campo)->FieldName().toUpper();
            lida.FValores.insert(nome, pDtSet->ValueAt(linha, campo));
            lida.FTextos.insert(nome, pDtSet->DisplayTextAt(linha, campo));
        }
        linhas.push_back(std::move(lida));
    }
    return linhas;
}

void TGradeAcompanhamento::Carregar()
{
    FTarefas = Ler(FDefinicao.Tarefas ? FDefinicao.Tarefas->DtSet() : nullptr);
    FRequisicoes = Ler(FDefinicao.Requisicoes ? FDefinicao.Requisicoes->DtSet() : nullptr);
    FHistorico = Ler(FDefinicao.Historico ? FDefinicao.Historico->DtSet() : nullptr);
    MontarTarefas();
    SelecionarTarefa(0);
    MostrarDetalhes();
}

void TGradeAcompanhamento::Limpar()
{
    FTarefas.clear();
    FRequisicoes.clear();
    FHistorico.clear();
    MontarTarefas();
    MostrarDetalhes();
}

void TGradeAcompanhamento::MontarTarefas()
{
    FLinhaAtual = -1;
    FModeloTarefas->clear();
    QStringList titulos;
    for (const TColuna &coluna : FDefinicao.Colunas)
        titulos << coluna.Titulo;
    FModeloTarefas->setColumnCount(int(titulos.size()));
    FModeloTarefas->setHorizontalHeaderLabels(titulos);

    const auto linhaDe = [this](int pIndice) {
        const TLinha &tarefa = FTarefas[size_t(pIndice)];
        const QColor fundo = FDefinicao.Pintura ? FDefinicao.Pintura(tarefa) : QColor();
        QList<QStandardItem *> itens;
        for (const TColuna &coluna : FDefinicao.Colunas) {
            auto *item = new QStandardItem(tarefa.Texto(coluna.Campo));
            item->setEditable(false);
            item->setData(pIndice, kLinhaRole);
            if (fundo.isValid()) {
                item->setBackground(fundo);
                item->setForeground(QColor(Qt::black));
            }
            itens << item;
        }
        return itens;
    };

    const bool agrupado = FColunaAgrupada >= 0 && FColunaAgrupada < FDefinicao.Colunas.size();
    FGrade->setRootIsDecorated(agrupado);
    if (!agrupado) {
        for (int indice = 0; indice < int(FTarefas.size()); ++indice)
            FModeloTarefas->appendRow(linhaDe(indice));
        return;
    }
    const TColuna &coluna = FDefinicao.Colunas[FColunaAgrupada];
    TAgrupamentoGrade::MontarGrupos(
        *FModeloTarefas, *FGrade, coluna.Titulo, int(FTarefas.size()),
        [this, &coluna](int pIndice) { return FTarefas[size_t(pIndice)].Texto(coluna.Campo); }, linhaDe);
}

void TGradeAcompanhamento::MostrarDetalhes()
{
    const TLinha *tarefa
        = FLinhaAtual >= 0 && FLinhaAtual < int(FTarefas.size()) ? &FTarefas[size_t(FLinhaAtual)] : nullptr;
    PreencherCartao(FModeloTarefa, CamposTarefa(), tarefa);

    const TLinha *requisicao = nullptr;
    if (tarefa) {
        const Variant chave = tarefa->Valor(u"FK_REQUISICAO"_s);
        for (const TLinha &linha : FRequisicoes)
            if (Iguais(chave, linha.Valor(u"ID"_s))) {
                requisicao = &linha;
                break;
            }
    }
    PreencherCartao(FModeloRequisicao, CamposRequisicao(), requisicao);

    FModeloHistorico->clear();
    QStringList titulos;
    for (const TCampoCartao &campo : CamposHistorico())
        titulos << campo.Titulo;
    FModeloHistorico->setColumnCount(int(titulos.size()));
    FModeloHistorico->setHorizontalHeaderLabels(titulos);
    if (tarefa) {
        // The log query lists a task's entry once per approved item of the task; the history
        // shows each entry once.
        const Variant chave = tarefa->Valor(u"ID"_s);
        QSet<QString> vistos;
        for (const TLinha &linha : FHistorico) {
            if (!Iguais(chave, linha.Valor(u"FK_TAREFA"_s)))
                continue;
            const Variant id = linha.Valor(u"ID"_s);
            if (!id.IsNullOrEmpty()) {
                if (vistos.contains(id.AsString()))
                    continue;
                vistos.insert(id.AsString());
            }
            QList<QStandardItem *> itens;
            for (const TCampoCartao &campo : CamposHistorico()) {
                auto *item = new QStandardItem(linha.Texto(campo.Campo));
                item->setEditable(false);
                itens << item;
            }
            FModeloHistorico->appendRow(itens);
        }
    }
    Q_EMIT TarefaMudou();
}

QAbstractItemModel *TGradeAcompanhamento::ModeloTarefas() const
{
    return FModeloTarefas;
}
QAbstractItemModel *TGradeAcompanhamento::ModeloTarefa() const
{
    return FModeloTarefa;
}
QAbstractItemModel *TGradeAcompanhamento::ModeloRequisicao() const
{
    return FModeloRequisicao;
}
QAbstractItemModel *TGradeAcompanhamento::ModeloHistorico() const
{
    return FModeloHistorico;
}

int TGradeAcompanhamento::LinhaAtual() const
{
    return FLinhaAtual >= 0 && FLinhaAtual < int(FTarefas.size()) ? FLinhaAtual : -1;
}

int TGradeAcompanhamento::TarefaAtual() const
{
    const Variant id = ValorTarefaAtual(u"ID"_s);
    return id.IsNullOrEmpty() ? 0 : id.AsInteger();
}

Variant TGradeAcompanhamento::ValorTarefaAtual(const QString &pCampo) const
{
    const int linha = LinhaAtual();
    return linha < 0 ? Variant::Null() : FTarefas[size_t(linha)].Valor(pCampo);
}

bool TGradeAcompanhamento::SelecionarTarefa(int pLinha)
{
    const std::function<QModelIndex(const QModelIndex &)> procurar = [&](const QModelIndex &pPai) {
        for (int linha = 0; linha < FModeloTarefas->rowCount(pPai); ++linha) {
            const QModelIndex indice = FModeloTarefas->index(linha, 0, pPai);
            const QVariant lida = indice.data(kLinhaRole);
            if (lida.isValid() && lida.toInt() == pLinha)
                return indice;
            if (const QModelIndex achado = procurar(indice); achado.isValid())
                return achado;
        }
        return QModelIndex();
    };
    const QModelIndex indice = procurar(QModelIndex());
    if (!indice.isValid())
        return false;
    FGrade->selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void TGradeAcompanhamento::Agrupar(int pColuna)
{
    if (!FDefinicao.Agrupamento)
        return;
    const int atual = LinhaAtual();
    FColunaAgrupada = pColuna >= 0 && pColuna < FDefinicao.Colunas.size() ? pColuna : -1;
    FAgrupar->Mostrar(
        FColunaAgrupada, FColunaAgrupada < 0 ? QString() : FDefinicao.Colunas[FColunaAgrupada].Titulo);
    MontarTarefas();
    if (!SelecionarTarefa(atual < 0 ? 0 : atual))
        MostrarDetalhes();
}

void TGradeAcompanhamento::MostrarMenuTarefa(const QPoint &pPonto)
{
    if (FMenuTarefa->actions().isEmpty() || TarefaAtual() == 0)
        return;
    FMenuTarefa->popup(FCartaoTarefa->viewport()->mapToGlobal(pPonto));
}
