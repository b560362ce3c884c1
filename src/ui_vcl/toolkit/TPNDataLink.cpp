#include "ui_vcl/toolkit/TPNDataLink.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TFimDeLinha.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsDtSrc.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TDataSetModel.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNLimiteTexto.h"
#include "widgets/TPNMascara.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPixmap>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>
#include <QTimer>

namespace {

const QString kNomeFieldLink = QStringLiteral("PNFieldDataLink");
const QString kNomeGridLink = QStringLiteral("PNGridDataLink");
// A column sized by its values grows no wider than this, so one long text (a problem, a
// description) does not push the other columns out of view.
constexpr int kLarguraMaximaPeloConteudo = 400;
// The rows measured for a column's width when the grid shows none yet.
constexpr int kLinhasMedidas = 30;

} // namespace

int LarguraDosValores(const QTableView &pGrade, int pColuna)
{
    int largura = static_cast<const QAbstractItemView &>(pGrade).sizeHintForColumn(pColuna);
    const QAbstractItemModel *modelo = pGrade.model();
    if (!modelo || modelo->rowCount() == 0)
        return largura;
    QStyleOptionViewItem opcao;
    opcao.initFrom(&pGrade);
    opcao.font = pGrade.font();
    opcao.fontMetrics = pGrade.fontMetrics();
    opcao.state |= QStyle::State_Selected;
    const int primeira = std::max(pGrade.rowAt(0), 0);
    // A grid not shown yet has no height of its own: its first rows are those it will show.
    int ultima = pGrade.isVisible() ? pGrade.rowAt(pGrade.viewport()->height() - 1) : -1;
    if (ultima < 0)
        ultima = std::min(modelo->rowCount(), primeira + kLinhasMedidas) - 1;
    const int grade = pGrade.showGrid() ? 1 : 0;
    for (int linha = primeira; linha <= ultima; ++linha) {
        const QModelIndex indice = modelo->index(linha, pColuna);
        largura
            = std::max(largura, pGrade.itemDelegateForIndex(indice)->sizeHint(opcao, indice).width() + grade);
    }
    return largura;
}

namespace {

// The layout entry of the field under a column; nullptr when the layout does not name it.
const TPNGridColuna *ColunaDefinida(
    const TPNGridTitleModel &pModelo, const QList<TPNGridColuna> &pColunas, int pColunaLogica)
{
    const TField *campo = pModelo.FieldOfColumn(pColunaLogica);
    if (!campo)
        return nullptr;
    for (const TPNGridColuna &coluna : pColunas)
        if (campo->FieldName().compare(coluna.FieldName.trimmed(), Qt::CaseInsensitive) == 0)
            return &coluna;
    return nullptr;
}

// The column a title shows first, left to right.
int PrimeiraColunaVisivel(const QHeaderView &pTitulos)
{
    for (int visual = 0; visual < pTitulos.count(); ++visual)
        if (const int logica = pTitulos.logicalIndex(visual); !pTitulos.isSectionHidden(logica))
            return logica;
    return 0;
}

} // namespace

QString MascaraQt(const QString &pMascara)
{
    return TPNMascara::ParaQt(pMascara);
}

namespace {

bool SoLiterais(const QString &pTexto)
{
    for (QChar c : pTexto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

bool EmEdicao(const TDataSet &pDataSet)
{
    return pDataSet.State() == dsEdit || pDataSet.State() == dsInsert;
}

// A new row's key is 0 until the save draws it (or the user types it); its box shows nothing, so
// that what is typed there is the whole code ("77", not "077").
bool ChaveAindaSemValor(const TField &pCampo)
{
    const auto *dados = dynamic_cast<const TAbsDtSet *>(pCampo.DataSet());
    if (!dados || !TFieldKind::IsNumeric(pCampo.DataType()) || (!pCampo.IsNull() && pCampo.AsFloat() != 0))
        return false;
    const TAbsDefTabela &definicao = dados->DefTabela();
    const bool chave = pCampo.FieldName().compare(definicao.GeneratorField, Qt::CaseInsensitive) == 0
        || (definicao.PrimaryKeys.size() == 1
            && pCampo.FieldName().compare(definicao.PrimaryKeys.first(), Qt::CaseInsensitive) == 0);
    if (!chave)
        return false;
    const TField *estado = dados->FindField(TDtSetTemp::RegSt);
    return dados->State() == dsInsert || (estado && estado->AsInteger() == int(RegSt_Inserting));
}

QString TextoMostrado(const TField *pCampo, bool pEditando)
{
    if (!pCampo || ChaveAindaSemValor(*pCampo))
        return QString();
    return pEditando ? pCampo->Text() : pCampo->DisplayText();
}

} // namespace

// ---- field link -------------------------------------------------------------------------------

TPNFieldDataLink::TPNFieldDataLink(QWidget *pControle)
    : QObject(pControle)
    , FControle(pControle)
{
    setObjectName(kNomeFieldLink);
    pControle->installEventFilter(this);
    LigarEntradaDoUsuario();
}

TPNFieldDataLink *TPNFieldDataLink::De(const QObject *pControle)
{
    return pControle ? pControle->findChild<TPNFieldDataLink *>(kNomeFieldLink, Qt::FindDirectChildrenOnly)
                     : nullptr;
}

TPNFieldDataLink *TPNFieldDataLink::Ligar(
    QWidget *pControle, TAbsDtSrc *pDataSource, const QString &pFieldName)
{
    TPNFieldDataLink *link = De(pControle);
    if (!link)
        link = new TPNFieldDataLink(pControle);
    if (auto *campo = dynamic_cast<TPNCampoDados *>(pControle))
        campo->SetDataField(pFieldName);
    link->Vincular(pDataSource, pFieldName);
    return link;
}

void TPNFieldDataLink::Vincular(TAbsDtSrc *pDataSource, const QString &pFieldName)
{
    FFieldName = pFieldName;
    FPendente = false;
    if (FDataSource != pDataSource) {
        if (FDataSource)
            disconnect(FDataSource, nullptr, this, nullptr);
        FDataSource = pDataSource;
        if (pDataSource)
            connect(pDataSource, &TAbsDtSrc::DataSetChanged, this, [this] {
                OuvirDataSet();
                Refresh();
            });
    }
    OuvirDataSet();
    AplicarMascara();
    Refresh();
}

TDataSet *TPNFieldDataLink::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

TField *TPNFieldDataLink::Field() const
{
    TDataSet *dataSet = DataSet();
    return dataSet && dataSet->Active() && !FFieldName.isEmpty() ? dataSet->FindField(FFieldName) : nullptr;
}

void TPNFieldDataLink::OuvirDataSet()
{
    TDataSet *dataSet = DataSet();
    if (FDataSetOuvido == dataSet)
        return;
    for (const QMetaObject::Connection &conexao : std::as_const(FConexoesDataSet))
        disconnect(conexao);
    FConexoesDataSet.clear();
    FDataSetOuvido = dataSet;
    if (!dataSet)
        return;
    const auto mostrar = [this] { Refresh(); };
    FConexoesDataSet = {
        connect(dataSet, &TDataSet::Reset, this, mostrar),
        connect(dataSet, &TDataSet::CurrentChanged, this, mostrar),
        connect(dataSet, &TDataSet::RowChanged, this, mostrar),
        connect(dataSet, &TDataSet::StateChanged, this, mostrar),
        connect(dataSet, &TDataSet::FieldChanged, this,
            [this](TField *pField) {
                if (pField->FieldName().compare(FFieldName, Qt::CaseInsensitive) == 0)
                    Refresh();
            }),
    };
}

void TPNFieldDataLink::AplicarMascara()
{
    auto *edit = qobject_cast<QLineEdit *>(FControle);
    const TField *campo = Field();
    if (!edit || !campo || campo->EditMask().isEmpty())
        return;
    if (auto *mascarado = qobject_cast<TPNMaskEdit *>(FControle))
        mascarado->SetEditMask(campo->EditMask());
    edit->setInputMask(MascaraQt(campo->EditMask()));
}

namespace {

// The characters a text column holds; 0 for a field without that limit (a text blob has no
// size).
int TamanhoDoTexto(const TField *pCampo)
{
    return pCampo && TFieldKind::IsString(pCampo->DataType()) ? std::max(pCampo->Size(), 0) : 0;
}

// The person sees how much a box takes before typing past it; a box with a hint of its own keeps it.
void MostrarLimite(QWidget &pControle, int pLimite)
{
    if (pLimite > 0 && (pControle.toolTip().isEmpty() || pControle.property("PNLimiteMostrado").toBool())) {
        pControle.setToolTip(QStringLiteral("Até %1 caracteres.").arg(pLimite));
        pControle.setProperty("PNLimiteMostrado", true);
    }
}

void LimitarMemoAoTamanho(QPlainTextEdit &pMemo, const TField *pCampo)
{
    const int tamanho = TamanhoDoTexto(pCampo);
    const int atual = LimiteTexto(pMemo);
    if (tamanho > 0 && (atual == 0 || atual > tamanho))
        LimitarTexto(pMemo, tamanho);
    MostrarLimite(pMemo, LimiteTexto(pMemo));
}

} // namespace

// Text longer than its column would be cut by the field or refused by the server; a screen's
// own smaller limit stays.
void TPNFieldDataLink::LimitarAoTamanho(QLineEdit &pEdit, const TField *pCampo)
{
    const int tamanho = TamanhoDoTexto(pCampo);
    if (tamanho > 0 && pEdit.maxLength() > tamanho)
        pEdit.setMaxLength(tamanho);
    if (tamanho > 0)
        MostrarLimite(pEdit, pEdit.maxLength());
}

void TPNFieldDataLink::Refresh()
{
    if (FEscrevendo || FPendente)
        return;
    FMostrando = true;
    const auto fim = qScopeGuard([this] { FMostrando = false; });
    if (FDataSetOuvido != DataSet())
        OuvirDataSet();
    const TField *campo = Field();
    if (auto *edit = qobject_cast<QLineEdit *>(FControle)) {
        LimitarAoTamanho(*edit, campo);
        const bool editando = edit->hasFocus() && !edit->isReadOnly();
        const QString texto = TextoMostrado(campo, editando);
        if (edit->text() != texto || edit->displayText() != texto)
            edit->setText(texto);
        // An empty masked edit is typed into from its first position.
        if (!edit->inputMask().isEmpty() && SoLiterais(edit->text()))
            edit->setCursorPosition(0);
    } else if (auto *rotulo = qobject_cast<QLabel *>(FControle);
               rotulo && !qobject_cast<TPNImage *>(FControle)) {
        rotulo->setText(TFimDeLinha::ParaMostrar(TextoMostrado(campo, false)));
    } else if (auto *imagem = qobject_cast<TPNImage *>(FControle)) {
        QPixmap figura;
        if (campo && !campo->IsNull())
            figura.loadFromData(campo->AsBytes());
        imagem->setPixmap(figura);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(FControle)) {
        LimitarMemoAoTamanho(*memo, campo);
        const QString texto = campo ? TFimDeLinha::ParaMostrar(campo->AsString()) : QString();
        if (memo->toPlainText() != texto)
            memo->setPlainText(texto);
    } else if (auto *caixa = qobject_cast<QCheckBox *>(FControle)) {
        caixa->setChecked(campo && !campo->IsNull()
            && (TFieldKind::IsString(campo->DataType()) ? campo->AsString() == QLatin1String("S")
                                                        : campo->AsBoolean()));
    } else if (auto *combo = qobject_cast<QComboBox *>(FControle)) {
        const QString texto = campo ? campo->Text() : QString();
        int indice = -1;
        for (int i = 0; i < combo->count() && indice < 0; ++i)
            if (combo->itemData(i).isValid() ? combo->itemData(i).toString() == texto
                                             : combo->itemText(i) == texto)
                indice = i;
        combo->setCurrentIndex(indice);
        if (indice < 0 && combo->isEditable())
            combo->setEditText(texto);
    } else if (auto *data = qobject_cast<QDateEdit *>(FControle)) {
        data->setSpecialValueText(QStringLiteral(" "));
        data->setDate(campo && !campo->IsNull() ? Rtl::ToQDate(campo->AsDateTime()) : data->minimumDate());
    }
}

void TPNFieldDataLink::LigarEntradaDoUsuario()
{
    if (auto *edit = qobject_cast<QLineEdit *>(FControle)) {
        connect(edit, &QLineEdit::textEdited, this, [this] { EntradaDoUsuario(TextoDoControle(), false); });
        connect(edit, &QLineEdit::returnPressed, this, [this] { SairDoControle(); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(FControle)) {
        // The limit, set once the field is known, cuts what comes in before this link hears of
        // it: its handler is connected first.
        LimitarTexto(*memo, LimiteTexto(*memo));
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
            if (!FMostrando)
                EntradaDoUsuario(TFimDeLinha::Gravavel(memo->toPlainText()), false);
        });
    } else if (auto *caixa = qobject_cast<QCheckBox *>(FControle)) {
        connect(caixa, &QCheckBox::clicked, this,
            [this](bool pMarcado) { EntradaDoUsuario(QVariant(pMarcado)); });
    } else if (auto *combo = qobject_cast<QComboBox *>(FControle)) {
        connect(combo, &QComboBox::activated, this, [this, combo](int pIndice) {
            const QVariant valor = combo->itemData(pIndice);
            EntradaDoUsuario(valor.isValid() ? valor.toString() : combo->itemText(pIndice), true);
        });
    } else if (auto *data = qobject_cast<QDateEdit *>(FControle)) {
        connect(data, &QDateEdit::dateChanged, this, [this](QDate pData) {
            if (!FMostrando)
                EntradaDoUsuario(QVariant(pData));
        });
    }
}

QString TPNFieldDataLink::TextoDoControle() const
{
    const auto *edit = qobject_cast<const QLineEdit *>(FControle);
    if (!edit)
        return QString();
    if (edit->inputMask().isEmpty())
        return edit->text();
    return SoLiterais(edit->text()) ? QString() : edit->displayText();
}

void TPNFieldDataLink::ColocarEmEdicao()
{
    TDataSet *dataSet = DataSet();
    if (!dataSet || EmEdicao(*dataSet))
        return;
    if (auto *registro = qobject_cast<TBaseSistema *>(dataSet->parent());
        registro && registro->DtSet() == dataSet)
        registro->Editar();
    else
        dataSet->Edit();
}

// The control already shows what is being written: the row's notices do not redraw it.
void TPNFieldDataLink::Escrever(TField &pField, const QString &pTexto)
{
    FEscrevendo = true;
    const auto fim = qScopeGuard([this] { FEscrevendo = false; });
    ColocarEmEdicao();
    pField.SetText(pTexto);
}

// Text typed so far goes into the field when it converts; otherwise it waits for the exit.
void TPNFieldDataLink::EntradaDoUsuario(const QString &pTexto, bool pEstrito)
{
    TField *campo = Field();
    if (!campo || FMostrando)
        return;
    try {
        Escrever(*campo, pTexto);
        FPendente = false;
    } catch (const EConvertError &) {
        if (pEstrito)
            throw;
        FPendente = true;
    } catch (const std::exception &erro) {
        // A record rule refused the value (an inactive customer, say): shown here, since
        // nothing above a keystroke's signal can catch it.
        FPendente = false;
        MostrarErro(erro);
        Refresh();
    }
}

void TPNFieldDataLink::EntradaDoUsuario(const QVariant &pValor)
{
    TField *campo = Field();
    if (!campo)
        return;
    try {
        FEscrevendo = true;
        const auto fim = qScopeGuard([this] { FEscrevendo = false; });
        ColocarEmEdicao();
        if (pValor.typeId() == QMetaType::Bool && TFieldKind::IsString(campo->DataType()))
            campo->SetAsString(pValor.toBool() ? QStringLiteral("S") : QStringLiteral("N"));
        else if (pValor.typeId() == QMetaType::Bool)
            campo->SetAsBoolean(pValor.toBool());
        else if (const QDate data = pValor.toDate();
                 data.isValid() && data != qobject_cast<QDateEdit *>(FControle)->minimumDate())
            campo->SetAsDateTime(Rtl::FromQDate(data));
        else
            campo->Clear();
    } catch (const std::exception &erro) {
        MostrarErro(erro);
        Refresh();
    }
}

void TPNFieldDataLink::UpdateRecord()
{
    if (!FPendente)
        return;
    TField *campo = Field();
    if (!campo) {
        FPendente = false;
        return;
    }
    Escrever(*campo, TextoDoControle());
    FPendente = false;
}

void TPNFieldDataLink::SairDoControle()
{
    try {
        UpdateRecord();
    } catch (const std::exception &erro) {
        MostrarErro(erro);
        QTimer::singleShot(0, FControle, [controle = FControle] { controle->setFocus(); });
        return;
    }
    Refresh();
}

void TPNFieldDataLink::MostrarErro(const std::exception &pErro)
{
    TPN_Interface::ExceptionShow(FControle, pErro);
}

bool TPNFieldDataLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FControle) {
        if (pEvento->type() == QEvent::FocusOut)
            SairDoControle();
        else if (pEvento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Refresh(); });
    }
    return QObject::eventFilter(pObjeto, pEvento);
}

// ---- grid title model -------------------------------------------------------------------------

TDataSetModel *TPNGridTitleModel::Origem() const
{
    return qobject_cast<TDataSetModel *>(sourceModel());
}

TField *TPNGridTitleModel::FieldOfColumn(int pColumn) const
{
    const TDataSetModel *origem = Origem();
    return origem ? origem->FieldOfColumn(pColumn) : nullptr;
}

void TPNGridTitleModel::SetTitulosNegrito(const QStringList &pFieldNames)
{
    QSet<QString> negrito;
    for (const QString &nome : pFieldNames)
        negrito.insert(nome.toUpper());
    if (negrito == FNegrito)
        return;
    FNegrito = negrito;
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

bool TPNGridTitleModel::TituloNegrito(const QString &pFieldName) const
{
    return FNegrito.contains(pFieldName.toUpper());
}

void TPNGridTitleModel::SetColunas(const QList<TPNGridColuna> &pColunas)
{
    FColunas = pColunas;
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

const TPNGridColuna *TPNGridTitleModel::Coluna(int pSection) const
{
    const TField *campo = FieldOfColumn(pSection);
    if (!campo)
        return nullptr;
    for (const TPNGridColuna &coluna : FColunas)
        if (coluna.FieldName.compare(campo->FieldName(), Qt::CaseInsensitive) == 0)
            return &coluna;
    return nullptr;
}

namespace {

// A column's alignment code (0 left, 1 right, 2 centre) as Qt's; nothing for any other code.
QVariant Alinhamento(int pCodigo)
{
    static const Qt::Alignment alinhamentos[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    if (pCodigo < 0 || pCodigo > 2)
        return {};
    return QVariant::fromValue(alinhamentos[pCodigo] | Qt::AlignVCenter);
}

} // namespace

int TPNGridTitleModel::ColunasDaOrigem() const
{
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

void TPNGridTitleModel::SetTitulosAntesDosDados(const QStringList &pTitulos)
{
    const bool mostrados = ColunasDaOrigem() == 0;
    if (mostrados)
        beginResetModel();
    FTitulosAntesDosDados = pTitulos;
    if (mostrados)
        endResetModel();
}

bool TPNGridTitleModel::MostraTitulosAntesDosDados() const
{
    return ColunasDaOrigem() == 0 && !FTitulosAntesDosDados.isEmpty();
}

int TPNGridTitleModel::columnCount(const QModelIndex &pParent) const
{
    const int colunas = QIdentityProxyModel::columnCount(pParent);
    return colunas == 0 && !pParent.isValid() ? int(FTitulosAntesDosDados.size()) : colunas;
}

QVariant TPNGridTitleModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pOrientation == Qt::Horizontal && ColunasDaOrigem() == 0)
        return pRole == Qt::DisplayRole ? QVariant(FTitulosAntesDosDados.value(pSection)) : QVariant();
    if (pOrientation == Qt::Horizontal && (pRole == Qt::DisplayRole || pRole == Qt::TextAlignmentRole)) {
        if (const TPNGridColuna *coluna = Coluna(pSection)) {
            if (pRole == Qt::DisplayRole && !coluna->Titulo.isEmpty())
                return coluna->Titulo;
            if (pRole == Qt::TextAlignmentRole)
                if (const QVariant alinhamento = Alinhamento(coluna->AlinhamentoTitulo);
                    alinhamento.isValid())
                    return alinhamento;
        }
    }
    if (pOrientation == Qt::Horizontal && pRole == Qt::FontRole) {
        const TField *campo = FieldOfColumn(pSection);
        QFont fonte;
        fonte.setBold(campo && TituloNegrito(campo->FieldName()));
        return fonte;
    }
    return QIdentityProxyModel::headerData(pSection, pOrientation, pRole);
}

// A cell holds one line: a text of several shows them side by side, and whole in its hint.
QVariant TPNGridTitleModel::data(const QModelIndex &pIndex, int pRole) const
{
    if (pRole == Qt::TextAlignmentRole && !FColunas.isEmpty())
        if (const TPNGridColuna *coluna = Coluna(pIndex.column()))
            if (const QVariant alinhamento = Alinhamento(coluna->Alinhamento); alinhamento.isValid())
                return alinhamento;
    if (pRole == Qt::DisplayRole || pRole == Qt::ToolTipRole) {
        const QVariant valor = QIdentityProxyModel::data(pIndex, Qt::DisplayRole);
        if (valor.typeId() == QMetaType::QString && TFimDeLinha::TemQuebra(valor.toString()))
            return pRole == Qt::DisplayRole ? TFimDeLinha::NumaLinha(valor.toString())
                                            : TFimDeLinha::ParaMostrar(valor.toString());
    }
    return QIdentityProxyModel::data(pIndex, pRole);
}

// ---- grid link --------------------------------------------------------------------------------

TPNGridDataLink::TPNGridDataLink(TPNGrid *pGrid)
    : QObject(pGrid)
    , FGrid(pGrid)
    , FModelo(new TPNGridTitleModel(this))
{
    setObjectName(kNomeGridLink);
    pGrid->setModel(FModelo);
    connect(pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int pColuna) {
        if (TField *campo = CampoDaColuna(pColuna))
            Q_EMIT TituloClicado(campo);
    });
    connect(pGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &pAtual) {
            TDataSet *dataSet = FDataSource ? FDataSource->DataSet() : nullptr;
            if (dataSet && pAtual.isValid() && dataSet->CurrentRow() != pAtual.row())
                dataSet->SetRecNo(pAtual.row() + 1);
        });
    // A search's rows start at the first column shown, wherever the last rows were scrolled to.
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] {
        FGrid->setCurrentIndex({});
        DisporColunas();
        SeguirLinhaAtual();
        FGrid->horizontalScrollBar()->setValue(FGrid->horizontalScrollBar()->minimum());
    });
    connect(FModelo, &QAbstractItemModel::layoutChanged, this, [this] { DisporColunas(); });
}

TPNGridDataLink *TPNGridDataLink::De(const QObject *pGrid)
{
    return pGrid ? pGrid->findChild<TPNGridDataLink *>(kNomeGridLink, Qt::FindDirectChildrenOnly) : nullptr;
}

TPNGridDataLink *TPNGridDataLink::Ligar(TPNGrid *pGrid, TAbsDtSrc *pDataSource, const QStringList &pFields)
{
    TPNGridDataLink *link = De(pGrid);
    if (!link)
        link = new TPNGridDataLink(pGrid);
    link->Vincular(pDataSource, pFields);
    return link;
}

void TPNGridDataLink::Vincular(TAbsDtSrc *pDataSource, const QStringList &pFields)
{
    FCampos = pFields;
    if (FDataSource != pDataSource) {
        if (FDataSource)
            disconnect(FDataSource, nullptr, this, nullptr);
        FDataSource = pDataSource;
        if (pDataSource)
            connect(pDataSource, &TAbsDtSrc::DataSetChanged, this, [this] { TrocarModelo(); });
    }
    TrocarModelo();
}

void TPNGridDataLink::TrocarModelo()
{
    TDataSetModel *origem = FDataSource ? FDataSource->Model() : nullptr;
    if (FModelo->sourceModel() != origem)
        FModelo->setSourceModel(origem);
    disconnect(FConexaoDataSet);
    if (origem)
        FConexaoDataSet
            = connect(origem->DataSet(), &TDataSet::CurrentChanged, this, [this] { SeguirLinhaAtual(); });
    DisporColunas();
    SeguirLinhaAtual();
}

TField *TPNGridDataLink::CampoDaColuna(int pColunaLogica) const
{
    return FModelo->FieldOfColumn(pColunaLogica);
}

int TPNGridDataLink::ColunaDoCampo(const QString &pCampo) const
{
    for (int coluna = 0; coluna < FModelo->columnCount(); ++coluna)
        if (const TField *campo = CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

void TPNGridDataLink::DefinirColunas(const QList<TPNGridColuna> &pColunas)
{
    FColunas = pColunas;
    FModelo->SetColunas(pColunas);
    QStringList titulos;
    for (const TPNGridColuna &coluna : pColunas)
        titulos << coluna.Titulo;
    // A column titled by its field's label has no title until the data set opens.
    if (!titulos.contains(QString()))
        FModelo->SetTitulosAntesDosDados(titulos);
    DisporColunas();
}

void TPNGridDataLink::TitulosAntesDosDados(const QStringList &pTitulos)
{
    FModelo->SetTitulosAntesDosDados(pTitulos);
}

QStringList TPNGridDataLink::NomesDasColunas() const
{
    if (FColunas.isEmpty())
        return FCampos;
    QStringList nomes;
    for (const TPNGridColuna &coluna : FColunas)
        nomes << coluna.FieldName;
    return nomes;
}

// A column is as wide as its title and the values of its rows (up to a limit), so that neither
// is cut while the grid has room for them; a width of its own is the least it gets, since values
// such as a date and time are wider in some fonts than the width chosen for them. A width the
// user chose for the column stays, widened to its title only.
void TPNGridDataLink::AplicarLarguras()
{
    QHeaderView *titulos = FGrid->horizontalHeader();
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        if (FGrid->isColumnHidden(c))
            continue;
        const int titulo = titulos->sectionSizeHint(c);
        const TPNGridColuna *definida = ColunaDefinida(*FModelo, FColunas, c);
        const int minima = definida && definida->Largura >= 0 ? definida->Largura : 0;
        const int valores = definida && definida->LarguraDoUsuario
            ? 0
            : qMin(LarguraDosValores(*FGrid, c), kLarguraMaximaPeloConteudo);
        const int largura = std::max({ minima, titulo, valores });
        FGrid->setColumnWidth(c, largura);
    }
}

// The bound names (or the column layout) choose and order the columns; a name the dataset
// lacks is skipped. The titles shown before the data set opens are the listed columns already,
// in their order, and have no field to be matched by.
void TPNGridDataLink::DisporColunas()
{
    QHeaderView *titulos = FGrid->horizontalHeader();
    const int colunas = FModelo->columnCount();
    const QStringList nomes = NomesDasColunas();
    if (nomes.isEmpty() || FModelo->MostraTitulosAntesDosDados()) {
        for (int c = 0; c < colunas; ++c)
            FGrid->setColumnHidden(c, false);
        AplicarLarguras();
        return;
    }
    int posicao = 0;
    for (const QString &nome : nomes) {
        for (int c = 0; c < colunas; ++c) {
            const TField *campo = FModelo->FieldOfColumn(c);
            if (campo && campo->FieldName().compare(nome.trimmed(), Qt::CaseInsensitive) == 0) {
                titulos->moveSection(titulos->visualIndex(c), posicao++);
                break;
            }
        }
    }
    for (int c = 0; c < colunas; ++c) {
        const TField *campo = FModelo->FieldOfColumn(c);
        bool listado = false;
        for (const QString &nome : nomes)
            listado
                = listado || (campo && campo->FieldName().compare(nome.trimmed(), Qt::CaseInsensitive) == 0);
        FGrid->setColumnHidden(c, !listado);
    }
    AplicarLarguras();
}

// The current cell keeps its column while the row follows the data set; with no current cell
// (new rows) or one in a column no title shows, the row starts at the first column shown.
void TPNGridDataLink::SeguirLinhaAtual()
{
    TDataSet *dataSet = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!dataSet || !FGrid->selectionModel())
        return;
    const int linha = dataSet->CurrentRow();
    const QModelIndex atual = FGrid->currentIndex();
    if (linha < 0 || linha >= FModelo->rowCount() || atual.row() == linha)
        return;
    const bool manterColuna = atual.isValid() && !FGrid->isColumnHidden(atual.column());
    FGrid->setCurrentIndex(FModelo->index(
        linha, manterColuna ? atual.column() : PrimeiraColunaVisivel(*FGrid->horizontalHeader())));
}
