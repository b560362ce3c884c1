#include "lookup/TfCns_Generica.h"

#include "access/TOtr_Consulta.h"
#include "access/TPN_Mensagem.h"
#include "core/Rtl_Format.h"
#include "core/TTipoComum.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSetModel.h"
#include "lookup/TCns_ConsultaGenerica.h"
#include "lookup/TConsultaMemoria.h"
#include "lookup/TFiltroPadrao.h"
#include "ui_vcl/toolkit/TLarguraColunas.h"
#include "ui_vcl/toolkit/TMudaCor.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

namespace {

constexpr int kTagSemSetup = -999;
constexpr int kLarguraColunaUnica = 1800;
// Room beside the columns for the grid's own frame and vertical scroll bar.
constexpr int kFolgaColunas = 20;
// Room beside the columns for the dialog's own margins and the scroll box's frame.
constexpr int kFolgaDialogo = 45;
// A column widened to its values grows no wider than this: one long text keeps the others in view.
constexpr int kLarguraMaximaPeloTexto = 400;
// The filter bar's lists as designed, and the room between one editor and the next.
constexpr int kLarguraFiltrarPor = 139;
constexpr int kLarguraTipoFiltro = 109;
constexpr int kEspacoEditores = 6;
// The filter bar's design width: the filter list, the comparison and a value field of 300.
constexpr int kLarguraBarraFiltro = 621;
constexpr int kTempoDica = 10000;
const QString kMascaraData = u"99/99/9999;1; "_s;
const QString kCaptionExcecoes = u"Exceções - Pressione ESC caso não se enquadre"_s;
const QStringList kMascarasMaiusculas = { u"!AA.AAA.AAA/AAAA-AA;1; "_s, u"!AA.AAA.AAA/AAAA-AA;0;"_s };

// A remembered index that is not a number reads as the default, so one bad value in the
// file never keeps a lookup from opening.
int IndiceLembrado(const QString &pSecao, const QString &pChave)
{
    return TConsultaMemoria::Inteiro(pSecao, pChave, 0);
}

QSize TamanhoDaTela()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().size() : QSize(1024, 768);
}

} // namespace

// The grid's columns are the definition's, in its order: each shows the first result field
// of its name, and a column whose field the result lacks shows empty cells.
class TModeloColunasConsulta : public QAbstractTableModel {
public:
    TModeloColunasConsulta(TDataSet *pDataSet, QObject *pParent)
        : QAbstractTableModel(pParent)
        , FFonte(new TDataSetModel(pDataSet, this))
    {
        connect(FFonte, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(FFonte, &QAbstractItemModel::modelReset, this, [this] {
            Mapear();
            endResetModel();
        });
        connect(FFonte, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int pInicio, int pFim) { beginInsertRows({}, pInicio, pFim); });
        connect(FFonte, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(FFonte, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int pInicio, int pFim) { beginRemoveRows({}, pInicio, pFim); });
        connect(FFonte, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(FFonte, &QAbstractItemModel::layoutChanged, this, [this] {
            Mapear();
            Q_EMIT layoutChanged();
        });
        connect(FFonte, &QAbstractItemModel::columnsInserted, this, [this] { Reiniciar(); });
        connect(FFonte, &QAbstractItemModel::columnsRemoved, this, [this] { Reiniciar(); });
        connect(FFonte, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &pInicio, const QModelIndex &pFim) {
                if (!FColunas.isEmpty())
                    Q_EMIT dataChanged(index(pInicio.row(), 0), index(pFim.row(), int(FColunas.size()) - 1));
            });
    }

    void SetColunas(const TArrayOfConsultaColuna &pColunas)
    {
        beginResetModel();
        FColunas = pColunas;
        Mapear();
        endResetModel();
    }

    const TArrayOfConsultaColuna &Colunas() const { return FColunas; }
    // The result field behind a column; empty when the result lacks it.
    QString CampoDaColuna(int pColuna) const
    {
        return pColuna >= 0 && pColuna < FMapa.size() && FMapa[pColuna] >= 0 ? FColunas[pColuna].Field
                                                                             : QString();
    }

    int rowCount(const QModelIndex &pPai = {}) const override
    {
        return pPai.isValid() ? 0 : FFonte->rowCount();
    }
    int columnCount(const QModelIndex &pPai = {}) const override
    {
        return pPai.isValid() ? 0 : int(FColunas.size());
    }

    QVariant data(const QModelIndex &pIndice, int pPapel) const override
    {
        if (!pIndice.isValid() || pIndice.column() >= FMapa.size() || FMapa[pIndice.column()] < 0)
            return {};
        return FFonte->index(pIndice.row(), FMapa[pIndice.column()]).data(pPapel);
    }

    QVariant headerData(int pSecao, Qt::Orientation pOrientacao, int pPapel) const override
    {
        if (pOrientacao != Qt::Horizontal || pSecao < 0 || pSecao >= FColunas.size())
            return QAbstractTableModel::headerData(pSecao, pOrientacao, pPapel);
        if (pPapel == Qt::DisplayRole)
            return FColunas[pSecao].Caption;
        if (pPapel == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &pIndice) const override
    {
        return pIndice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The rows the query has yet to read, as the grid scrolls to them.
    bool canFetchMore(const QModelIndex &pPai) const override { return FFonte->canFetchMore(pPai); }
    void fetchMore(const QModelIndex &pPai) override { FFonte->fetchMore(pPai); }

private:
    void Reiniciar()
    {
        beginResetModel();
        Mapear();
        endResetModel();
    }

    void Mapear()
    {
        FMapa.clear();
        for (const TConsultaColuna &coluna : std::as_const(FColunas)) {
            int fonte = -1;
            for (int c = 0; c < FFonte->columnCount() && fonte < 0; ++c)
                if (const TField *campo = FFonte->FieldOfColumn(c);
                    campo && campo->FieldName().compare(coluna.Field, Qt::CaseInsensitive) == 0)
                    fonte = c;
            FMapa << fonte;
        }
    }

    TDataSetModel *FFonte;
    TArrayOfConsultaColuna FColunas;
    QList<int> FMapa;
};

// ----------------------------------------------------------------------------------------------

TfCns_Generica::TfCns_Generica(
    QWidget *AOwner, bool pPaginada, const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico)
    : TModal(AOwner)
{
    setObjectName(u"fCns_Generica"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetBorderStyle(TFormBorderStyle::bsNone);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetKeyPreview(true);
    CriarConsulta(this, pPaginada, pPaginadaOnFiltroDinamico);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CriarTitulo();
    CriarBarraFiltro();
    ScrollBox1 = Criar<TPNScrollBox>(u"ScrollBox1"_s);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The box only scrolls: Tab goes from the value field straight to the grid.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The grid fills the box's height whatever the dialog's size; the box scrolls across
    // columns wider than the dialog.
    ScrollBox1->setWidgetResizable(true);
    DBGrid = Criar<TPNGrid>(u"DBGrid"_s, ScrollBox1);
    FModelo = new TModeloColunasConsulta(FCnsConsultaInterface->ConsultaDataSet(), this);
    DBGrid->setModel(FModelo);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->horizontalHeader()->setSectionsClickable(true);
    DBGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid->viewport()->installEventFilter(this);
    ScrollBox1->setWidget(DBGrid);
    CriarLegenda();
    layout->addWidget(Pnl_Titulo_Topo_Form);
    layout->addWidget(Panel);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(Pn_Legenda);

    connect(DBGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
        [this](int pColuna) { ExecutarProtegido(this, [this, pColuna] { DBGridTitleClick(pColuna); }); });
    connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &pAtual) { AcompanharLinhaAtual(pAtual); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };

    const QSize tela = TamanhoDaTela();
    resize(int(tela.width() * 0.7), int(tela.height() * 0.7));
    new TMudaCor(this, true);
}

// The query object goes first: the grid's model reads its dataset.
TfCns_Generica::~TfCns_Generica()
{
    DBGrid->setModel(nullptr);
    delete FModelo;
    delete FCnsConsulta;
}

// A borderless window shows no caption of its own, and the caption is the question the lookup
// asks: this strip shows it whenever the window has no title bar.
void TfCns_Generica::CriarTitulo()
{
    Pnl_Titulo_Topo_Form = Criar<TPNPanel>(u"Pnl_Titulo_Topo_Form"_s);
    auto *linha = new QHBoxLayout(Pnl_Titulo_Topo_Form);
    linha->setContentsMargins(8, 4, 8, 4);
    Lbl_Titulo = Criar<TPNLabel>(u"Lbl_Titulo"_s, Pnl_Titulo_Topo_Form);
    QFont fonte = Lbl_Titulo->font();
    fonte.setBold(true);
    Lbl_Titulo->setFont(fonte);
    linha->addWidget(Lbl_Titulo, 1);
    Pnl_Titulo_Topo_Form->setVisible(false);
}

void TfCns_Generica::MostrarTitulo()
{
    Lbl_Titulo->setText(Caption().trimmed());
    Pnl_Titulo_Topo_Form->setVisible(BorderStyle() == TFormBorderStyle::bsNone);
}

void TfCns_Generica::CriarBarraFiltro()
{
    Panel = Criar<TPNPanel>(u"Panel"_s);
    Panel->setFixedHeight(47);
    // The editors that stretch to the right edge follow the bar's own width.
    Panel->installEventFilter(this);
    const auto rotulo = [this](const char *pNome, const QString &pTexto, int pEsquerda) {
        auto *lbl = Criar<TPNLabel>(QString::fromLatin1(pNome), Panel);
        lbl->setText(pTexto);
        lbl->move(pEsquerda, 3);
        lbl->adjustSize();
        return lbl;
    };
    Lbl_FiltrarPor = rotulo("Lbl_FiltrarPor", u"Filtrar por:"_s, 6);
    Lbl_TextTipoFiltro = rotulo("Lbl_TextTipoFiltro", u"Tipo de Filtro:"_s, 150);
    Lbl_ValorCampo = rotulo("Lbl_ValorCampo", u"Valor do Campo:"_s, 265);
    Lbl_DtInicial = rotulo("Lbl_DtInicial", u"Periodo Inicial"_s, 150);
    Lbl_DtFinal = rotulo("Lbl_DtFinal", u"Periodo Final"_s, 250);

    CmbBox_FiltrarPor = Criar<TPNComboBox>(u"CmbBox_FiltrarPor"_s, Panel);
    CmbBox_FiltrarPor->setGeometry(5, 19, 139, 23);
    CmbBox_TextTipo = Criar<TPNComboBox>(u"CmbBox_TextTipo"_s, Panel);
    CmbBox_TextTipo->setGeometry(150, 19, 109, 23);
    Ed_TextValorCampo = Criar<TPNEdit>(u"Ed_TextValorCampo"_s, Panel);
    Ed_TextValorCampo->setGeometry(267, 19, 300, 23);
    Ed_TextValorCampo->OnKeyPress = [this](QObject *, QChar &Key) { Ed_TextValorCampoKeyPress(Key); };
    NumEd_IntValorCampo = Criar<TPNNumericEdit>(u"NumEd_IntValorCampo"_s, Panel);
    NumEd_IntValorCampo->setGeometry(150, 19, 300, 23);
    NumEd_IntValorCampo->OnKeyPress = [this](QObject *, QChar &Key) { NumEd_IntValorCampoKeyPress(Key); };
    MskEd_DtIni = Criar<TPNMaskEdit>(u"MskEd_DtIni"_s, Panel);
    MskEd_DtFim = Criar<TPNMaskEdit>(u"MskEd_DtFim"_s, Panel);
    MskEd_DtIni->setGeometry(150, 19, 95, 23);
    MskEd_DtFim->setGeometry(250, 19, 95, 23);
    for (TPNMaskEdit *data : { MskEd_DtIni, MskEd_DtFim }) {
        data->AplicarMascara(kMascaraData);
        data->SetTag(kTagSemSetup);
        data->OnExit = [](QObject *Sender) { TPN_Interface::ExitDateValid(Sender); };
    }
    MskEd_FiltroComMascara = Criar<TPNMaskEdit>(u"MskEd_FiltroComMascara"_s, Panel);
    MskEd_FiltroComMascara->setGeometry(150, 19, 451, 23);

    connect(CmbBox_FiltrarPor, &QComboBox::activated, this,
        [this] { ExecutarProtegido(this, [this] { CmbBox_FiltrarPorChange(); }); });
}

void TfCns_Generica::CriarLegenda()
{
    Pn_Legenda = Criar<TPNPanel>(u"Pn_Legenda"_s);
    Pn_Legenda->setFixedHeight(25);
    Pn_Legenda->setVisible(false);
    auto *linha = new QHBoxLayout(Pn_Legenda);
    linha->setContentsMargins(4, 2, 4, 2);
    const auto legenda = [this, linha](const char *pNome, const QString &pTexto, const QColor &pCor) {
        auto *painel = Criar<TPNPanel>(QString::fromLatin1(pNome), Pn_Legenda);
        auto *conteudo = new QHBoxLayout(painel);
        conteudo->setContentsMargins(0, 0, 0, 0);
        auto *amostra = new QLabel(painel);
        amostra->setFixedSize(16, 16);
        amostra->setStyleSheet(u"background-color: %1;"_s.arg(pCor.name()));
        conteudo->addWidget(amostra);
        conteudo->addWidget(new QLabel(pTexto, painel));
        conteudo->addStretch();
        painel->setVisible(false);
        linha->addWidget(painel);
        return painel;
    };
    Pn_Negativados = legenda("Pn_Negativados", u"  Negativados"_s, QColor(255, 149, 149));
    Pn_EstUnificado = legenda("Pn_EstUnificado", u"  Produto Principal"_s, QColor(255, 146, 9));
    Pnl_Mediator = legenda("Pnl_Mediator", u"  Mediator"_s, QColor(255, 149, 149));
    Pnl_EmailGoogle = legenda("Pnl_EmailGoogle", u"Contato do Google"_s, QColor(192, 220, 192));
}

void TfCns_Generica::SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao)
{
    FFiltroPadrao = pFiltroPadrao;
}

// ---- laying out ------------------------------------------------------------------------------

void TfCns_Generica::SetLayout()
{
    for (const TConsultaFiltro &filtro : std::as_const(FDados.Filtros))
        CmbBox_FiltrarPor->addItem(filtro.Descricao);
    if (CmbBox_FiltrarPor->currentIndex() < 0 && CmbBox_FiltrarPor->count() > 0)
        CmbBox_FiltrarPor->setCurrentIndex(0);
    CmbBox_FiltrarPorChange();
    SetCaption(u" "_s + FDados.Definicao.FormCaption);
    MostrarLegenda();
    DimensionarColunas();
    TPN_Interface::SetupInterface(this);
    SetBorderStyle(CoresSistema().Tipo == TSysTheme::TSysTheme_Padrao ? TFormBorderStyle::bsToolWindow
                                                                      : TFormBorderStyle::bsNone);
    MostrarTitulo();
    PosicionarGrade();
    ConsultaAutomatica();
}

void TfCns_Generica::SetLayoutLazyLoad()
{
    ConsultaAutomatica();
}

void TfCns_Generica::MostrarLegenda()
{
    const QList<std::pair<bool, TPNPanel *>> legendas = { { FDados.DestacarNegativado, Pn_Negativados },
        { FDados.DestacarProdutoPrincipal, Pn_EstUnificado }, { FDados.DestacarMediator, Pnl_Mediator },
        { FDados.DestacarEmailGoogle, Pnl_EmailGoogle } };
    TPNPanel *escolhido = nullptr;
    for (const auto &[ligado, painel] : legendas)
        if (ligado && !escolhido)
            escolhido = painel;
    for (const auto &legenda : legendas)
        legenda.second->setVisible(legenda.second == escolhido);
    Pn_Legenda->setVisible(escolhido != nullptr);
    Pn_Legenda->setFixedHeight(escolhido ? 25 : 0);
}

// Each column as wide as the definition says, or 1.3 times its title when that is wider;
// the form as wide as the columns, within 80 % of the screen.
void TfCns_Generica::DimensionarColunas()
{
    if (FModelo->columnCount() == 0
        || (FModelo->columnCount() == 1 && FModelo->Colunas().first().Caption.isEmpty()))
        FModelo->SetColunas(FDados.Colunas);
    const QFontMetrics medida(DBGrid->horizontalHeader()->font());
    FLargurasProjetadas.clear();
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        const int titulo = int(medida.horizontalAdvance(FModelo->Colunas()[c].Caption) * 1.3);
        FLargurasProjetadas << std::max(FModelo->Colunas()[c].Width, titulo);
    }
    AplicarLarguras(FLargurasProjetadas);
    resize(LarguraDoDialogo(), height());
}

int TfCns_Generica::LarguraMaximaDasColunas() const
{
    return int(TamanhoDaTela().width() * 0.8) - kFolgaDialogo;
}

int TfCns_Generica::LarguraDoDialogo() const
{
    const int larguraTela = TamanhoDaTela().width();
    int largura = FLarguraColunas > larguraTela ? int(larguraTela * 0.8) : FLarguraColunas + kFolgaDialogo;
    // Narrow columns never squeeze the filter bar: its value field keeps the room it was made with.
    if (!FDados.Filtros.isEmpty())
        largura = qMax(largura, qMin(kLarguraBarraFiltro, larguraTela));
    return largura;
}

void TfCns_Generica::AplicarLarguras(const QList<int> &pLarguras)
{
    FLarguraColunas = 0;
    for (int c = 0; c < pLarguras.size(); ++c) {
        DBGrid->setColumnWidth(c, pLarguras[c]);
        FLarguraColunas += pLarguras[c];
    }
}

// A single narrow column is widened so that the scroll box scrolls across it.
void TfCns_Generica::PosicionarGrade()
{
    if (FModelo->columnCount() == 1 && FLargurasProjetadas.value(0) < kLarguraColunaUnica) {
        FLargurasProjetadas[0] = kLarguraColunaUnica;
        AplicarLarguras(FLargurasProjetadas);
    }
    DBGrid->setMinimumWidth(FLarguraColunas + kFolgaColunas);
}

// No column cuts its title or the values of the rows in sight while the dialog has room: a
// column narrower than its texts widens (the dialog with it until it is shown, within its
// largest width), taking what passes the room from the columns wider than their texts; the
// definition's widths are the least a column gets while they fit.
void TfCns_Generica::AjustarColunasAosTextos()
{
    if (FLargurasProjetadas.size() != FModelo->columnCount())
        return;
    QList<int> necessarias;
    for (int c = 0; c < FModelo->columnCount(); ++c)
        necessarias << std::max(DBGrid->horizontalHeader()->sectionSizeHint(c),
            std::min(LarguraDosValores(*DBGrid, c), kLarguraMaximaPeloTexto));
    const int espaco
        = isVisible() ? ScrollBox1->viewport()->width() - kFolgaColunas : LarguraMaximaDasColunas();
    AplicarLarguras(TLarguraColunas::Distribuir(FLargurasProjetadas, necessarias, espaco));
    DBGrid->setMinimumWidth(FLarguraColunas + kFolgaColunas);
    if (!isVisible())
        resize(LarguraDoDialogo(), height());
}

// ---- showing ---------------------------------------------------------------------------------

void TfCns_Generica::showEvent(QShowEvent *pEvento)
{
    TModal::showEvent(pEvento);
    if (!pEvento->spontaneous())
        FormShow();
}

void TfCns_Generica::FormShow()
{
    MostrarTitulo();
    LimparFiltros();
    if (FDados.DBGridDrawColumnCell)
        TPN_Interface::SetDrawColumnCell(DBGrid, FDados.DBGridDrawColumnCell);
    const bool dica = FDados.Definicao.FormCaption.compare(kCaptionExcecoes, Qt::CaseInsensitive) == 0;
    DBGrid->viewport()->setMouseTracking(dica);
    DBGrid->setMouseTracking(dica);
    FUltimaDica.clear();
    DBGrid->setToolTip(QString());
    const int lembrado = IndiceLembrado(SecaoIni(),
        TOtr_Consulta::ChaveIndiceFiltro(
            TOtr_Consulta::ChaveConsulta(FDados.Definicao.SQLSelect, FDados.Definicao.FormCaption)));
    CmbBox_FiltrarPor->setCurrentIndex(
        lembrado >= 0 && lembrado < CmbBox_FiltrarPor->count() ? lembrado : -1);
    if (CmbBox_FiltrarPor->currentIndex() >= 0)
        CmbBox_FiltrarPorChange();
    const bool pesquisou = (!FDados.Filtros.isEmpty() && FFiltroPadrao) || FDados.ConsultaAutomatico;
    QWidget *foco = pesquisou ? DBGrid : nullptr;
    for (QWidget *campo : std::initializer_list<QWidget *> {
             Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni, MskEd_FiltroComMascara })
        if (!foco && campo->isVisibleTo(this) && campo->isEnabled())
            foco = campo;
    // Without a filter bar no value field can take the focus: the grid takes it.
    (foco ? foco : DBGrid)->setFocus();
    QMetaObject::invokeMethod(
        this, [this] { WmAfterShow(); }, Qt::QueuedConnection);
}

// The rows in sight are known once the dialog has its size.
void TfCns_Generica::WmAfterShow()
{
    ExecutarProtegido(this, [this] { CmbBox_FiltrarPorChange(); });
    AjustarColunasAosTextos();
}

void TfCns_Generica::LimparFiltros()
{
    for (QLineEdit *campo : std::initializer_list<QLineEdit *> {
             Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni, MskEd_DtFim, MskEd_FiltroComMascara })
        campo->clear();
    if (CmbBox_FiltrarPor->count() > 0)
        CmbBox_FiltrarPor->setCurrentIndex(0);
    Ed_TextValorCampo->setVisible(true);
    if (CmbBox_FiltrarPor->count() > 0 && CmbBox_FiltrarPor->count() != FDados.Filtros.size()) {
        CmbBox_FiltrarPor->clear();
        SetLayout();
    }
}

// ---- the filter bar ---------------------------------------------------------------------------

const TConsultaFiltro *TfCns_Generica::FiltroSelecionado() const
{
    return FiltroDoIndice(CmbBox_FiltrarPor->currentIndex());
}

QString TfCns_Generica::SecaoIni() const
{
    return TOtr_Consulta::SecaoConsulta(FDados.Definicao.SQLSelect, FDados.Definicao.FormCaption);
}

void TfCns_Generica::CmbBox_FiltrarPorChange()
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro)
        return;
    const TFiltroTipo tipo = filtro->TipoFiltro;
    const auto de = [tipo](std::initializer_list<TFiltroTipo> pTipos) {
        return std::find(pTipos.begin(), pTipos.end(), tipo) != pTipos.end();
    };
    using enum TFiltroTipo;
    Lbl_TextTipoFiltro->setVisible(de({ TpFltr_Texto, TpFltr_Dictionary }));
    CmbBox_TextTipo->setVisible(de({ TpFltr_Texto, TpFltr_Dictionary }));
    Ed_TextValorCampo->setVisible(de({ TpFltr_Texto, TpFltr_TextoComposto }));
    NumEd_IntValorCampo->setVisible(de({ TpFltr_Inteiro, TpFltr_Numero }));
    Lbl_ValorCampo->setVisible(de({ TpFltr_Texto, TpFltr_Inteiro, TpFltr_Numero, TpFltr_TextoComposto }));
    for (QWidget *data :
        std::initializer_list<QWidget *> { Lbl_DtInicial, Lbl_DtFinal, MskEd_DtIni, MskEd_DtFim })
        data->setVisible(tipo == TpFltr_DataPeriodo);
    MskEd_FiltroComMascara->setVisible(de({ TpFltr_ComMascara, TpFltr_ComMascaraComposto }));
    Lbl_TextTipoFiltro->setText(tipo == TpFltr_Dictionary ? u"Opções:"_s : u"Tipo de Filtro:"_s);
    Lbl_TextTipoFiltro->adjustSize();
    ConfigurarDatasUmaVez();
    if (MskEd_FiltroComMascara->isVisibleTo(this)) {
        MskEd_FiltroComMascara->AplicarMascara(filtro->Mascara);
        if (kMascarasMaiusculas.contains(filtro->Mascara))
            MskEd_FiltroComMascara->setInputMask(u">"_s + MskEd_FiltroComMascara->inputMask());
    }
    PopularTipoFiltro(tipo);
    PosicionarEditores(tipo);
    CarregarFiltroIni(*filtro);
}

// Each list as wide as its widest item (its design width at least), and what follows it after it.
void TfCns_Generica::PosicionarEditores(TFiltroTipo pTipo)
{
    const auto alargar = [](TPNComboBox *pLista, int pLargura) {
        pLista->resize(qMax(pLargura, pLista->minimumSizeHint().width()), pLista->height());
    };
    alargar(CmbBox_FiltrarPor, kLarguraFiltrarPor);
    alargar(CmbBox_TextTipo, kLarguraTipoFiltro);
    const int topo = CmbBox_FiltrarPor->y();
    const int direita = Panel->width() - 5;
    const int segunda = CmbBox_FiltrarPor->geometry().right() + 1 + kEspacoEditores;
    const int valor = segunda + CmbBox_TextTipo->width() + 8;
    CmbBox_TextTipo->move(segunda, topo);
    Lbl_TextTipoFiltro->move(segunda, Lbl_TextTipoFiltro->y());
    Lbl_DtInicial->move(segunda, Lbl_DtInicial->y());
    MskEd_DtIni->move(segunda, topo);
    Lbl_DtFinal->move(MskEd_DtIni->geometry().right() + 1 + 5, Lbl_DtFinal->y());
    MskEd_DtFim->move(Lbl_DtFinal->x(), topo);
    MskEd_FiltroComMascara->move(segunda, topo);
    switch (pTipo) {
    case TFiltroTipo::TpFltr_Texto:
        Ed_TextValorCampo->setGeometry(valor, topo, qMax(50, direita - valor), Ed_TextValorCampo->height());
        Lbl_ValorCampo->move(Ed_TextValorCampo->x(), Lbl_ValorCampo->y());
        break;
    case TFiltroTipo::TpFltr_Inteiro:
    case TFiltroTipo::TpFltr_Numero:
        NumEd_IntValorCampo->setGeometry(
            segunda, topo, qMax(50, direita - segunda), NumEd_IntValorCampo->height());
        Lbl_ValorCampo->move(NumEd_IntValorCampo->x(), Lbl_ValorCampo->y());
        break;
    case TFiltroTipo::TpFltr_TextoComposto: {
        const int esquerda = CmbBox_FiltrarPor->geometry().right() + 1 + 7;
        Lbl_ValorCampo->move(esquerda, Lbl_ValorCampo->y());
        Ed_TextValorCampo->setGeometry(
            esquerda, topo, qMax(50, Panel->width() - 10 - esquerda), Ed_TextValorCampo->height());
        break;
    }
    default:
        break;
    }
}

void TfCns_Generica::ConfigurarDatasUmaVez()
{
    if (FExecutadoSetup)
        return;
    FExecutadoSetup = true;
    for (TPNMaskEdit *data : { MskEd_DtIni, MskEd_DtFim }) {
        data->SetTag(0);
        TPN_Interface::SetupInterface(data);
        data->SetTag(kTagSemSetup);
    }
}

void TfCns_Generica::PopularTipoFiltro(TFiltroTipo pTipo)
{
    CmbBox_TextTipo->clear();
    if (pTipo == TFiltroTipo::TpFltr_Texto) {
        CmbBox_TextTipo->addItems(ComparacoesTexto());
        CmbBox_TextTipo->setCurrentIndex(0);
        return;
    }
    if (pTipo != TFiltroTipo::TpFltr_Dictionary)
        return;
    int padrao = 0;
    for (const TPopulaCmbBox &opcao : std::as_const(FDados.PopulaCmbBox)) {
        if (opcao.DescricaoCmbBoxPrincipal != CmbBox_FiltrarPor->currentText())
            continue;
        if (opcao.CampoDefaultCmbBox)
            padrao = CmbBox_TextTipo->count();
        CmbBox_TextTipo->addItem(opcao.DescricaoCmbBox);
    }
    CmbBox_TextTipo->setCurrentIndex(CmbBox_TextTipo->count() > 0 ? padrao : -1);
}

void TfCns_Generica::CarregarFiltroIni(const TConsultaFiltro &pFiltro)
{
    const QString secao = SecaoIni();
    const QString valor = TOtr_Consulta::GetIniStr(secao, pFiltro.Field, QString());
    switch (pFiltro.TipoFiltro) {
    case TFiltroTipo::TpFltr_Texto: {
        if (FDados.FiltroPadraoIni)
            Ed_TextValorCampo->setText(valor);
        const int comparacao = qMax(0, IndiceLembrado(secao, TOtr_Consulta::ChaveTipoFiltro(pFiltro.Field)));
        CmbBox_TextTipo->setCurrentIndex(comparacao < CmbBox_TextTipo->count() ? comparacao : -1);
        break;
    }
    case TFiltroTipo::TpFltr_Inteiro:
        if (FDados.FiltroPadraoIni)
            NumEd_IntValorCampo->setText(valor);
        break;
    case TFiltroTipo::TpFltr_TextoComposto:
        if (FDados.FiltroPadraoIni)
            Ed_TextValorCampo->setText(valor);
        break;
    default:
        break;
    }
}

void TfCns_Generica::Ed_TextValorCampoKeyPress(QChar &Key)
{
    if (Key >= u'a' && Key <= u'z')
        Key = Key.toUpper();
}

void TfCns_Generica::NumEd_IntValorCampoKeyPress(QChar &Key)
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro)
        return;
    if (filtro->TipoFiltro == TFiltroTipo::TpFltr_Inteiro) {
        TPN_Interface::KeyPressNumeric(NumEd_IntValorCampo, Key);
    } else if (filtro->TipoFiltro == TFiltroTipo::TpFltr_Numero) {
        TPN_Interface::KeyPressDecimal(NumEd_IntValorCampo, Key);
        if (!Key.isDigit() && Key != u'\b' && Key != Rtl::FormatSettings().DecimalSeparator)
            Key = QChar(0);
    }
}

// ---- searching -------------------------------------------------------------------------------

TValorFiltro TfCns_Generica::ValorDosEditores() const
{
    TValorFiltro valor;
    valor.Texto = Ed_TextValorCampo->text();
    valor.Comparacao = CmbBox_TextTipo->currentIndex();
    valor.Numero = NumEd_IntValorCampo->text();
    valor.DataIni = MskEd_DtIni->TextoMascarado();
    valor.DataFim = MskEd_DtFim->TextoMascarado();
    valor.Mascarado = MskEd_FiltroComMascara->TextoMascarado();
    valor.Principal = CmbBox_FiltrarPor->currentText();
    valor.Opcao = CmbBox_TextTipo->currentText();
    return valor;
}

// Each showing of a lookup with filters and a default filter starts from it; a lookup
// without filters has no filter bar. Every lookup opens on its first rows, so that a person
// who pressed F5 sees what there is to choose before typing a filter.
void TfCns_Generica::ConsultaAutomatica()
{
    if (!FDados.Filtros.isEmpty() && FFiltroPadrao) {
        AplicarFiltroPadrao();
    } else if (FDados.Filtros.isEmpty()) {
        Panel->setVisible(false);
    }
    // The first page of a lookup that asked for no search at once is no choice of the user's:
    // it leaves the remembered filter alone.
    const bool pedida = FDados.Filtros.isEmpty() || FFiltroPadrao || FDados.ConsultaAutomatico;
    // The dialog paints before the rows are read.
    QCoreApplication::processEvents();
    ExecutarConsulta(pedida);
}

void TfCns_Generica::AplicarFiltroPadrao()
{
    const int indice = TConsultaCondicao::LocalizarFiltroPadrao(FDados.Filtros, *FFiltroPadrao);
    CmbBox_FiltrarPor->setCurrentIndex(indice);
    CmbBox_FiltrarPorChange();
    const TFiltroTipo tipo = FDados.Filtros[indice].TipoFiltro;
    PreencherEditores(TConsultaCondicao::ValorDoFiltroPadrao(*FFiltroPadrao, tipo), tipo);
}

void TfCns_Generica::PreencherEditores(const TValorFiltro &pValor, TFiltroTipo pTipo)
{
    switch (pTipo) {
    case TFiltroTipo::TpFltr_DataPeriodo:
        MskEd_DtIni->setText(pValor.DataIni);
        MskEd_DtFim->setText(pValor.DataFim);
        break;
    case TFiltroTipo::TpFltr_ComMascara:
    case TFiltroTipo::TpFltr_ComMascaraComposto:
        MskEd_FiltroComMascara->setText(pValor.Mascarado);
        break;
    case TFiltroTipo::TpFltr_Texto:
        CmbBox_TextTipo->setCurrentIndex(pValor.Comparacao);
        Ed_TextValorCampo->setText(pValor.Texto);
        break;
    case TFiltroTipo::TpFltr_TextoComposto:
        Ed_TextValorCampo->setText(pValor.Texto);
        break;
    case TFiltroTipo::TpFltr_Inteiro:
    case TFiltroTipo::TpFltr_Numero:
        NumEd_IntValorCampo->setText(pValor.Numero);
        break;
    case TFiltroTipo::TpFltr_Dictionary:
        break;
    }
}

void TfCns_Generica::ExecutarConsulta(bool pLembrarFiltro)
{
    const TRegrasCondicao regras = TRegrasCondicao::Classica();
    const TCondicaoConsulta condicao = TConsultaCondicao::Montar(
        FDados.Definicao.SQLFiltro, FiltroSelecionado(), ValorDosEditores(), FDados.FiltroCmbBox, regras);
    if (!condicao.Pesquisar)
        return;
    const IConsultaGenerica::TSelectSeparado separado
        = IConsultaGenerica::SepararExecutarAntes(FDados.Definicao.SQLSelect);
    TConsultaDef definicao = FDados.Definicao;
    definicao.SQLSelect = separado.Select;
    vSQL = TConsultaCondicao::MontarSQL(definicao, condicao.Filtro, regras);
    FCnsConsultaInterface->SetSQL(vSQL);
    FCnsConsultaInterface->SetExecutarAntes(separado.ExecutarAntes);
    TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    if (!FFiltroDataSet.trimmed().isEmpty()) {
        dados->SetFilter(FFiltroDataSet);
        dados->SetFiltered(true);
    }
    FCnsConsulta->Abrir();
    if (FAfterOpen)
        FAfterOpen(dados);
    AjustarColunasAosTextos();
    if (TemRegistros()) {
        DBGrid->selectRow(0);
        if (!FDados.Filtros.isEmpty() && pLembrarFiltro)
            SalvarFiltroIni();
    }
}

bool TfCns_Generica::TemRegistros() const
{
    const TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    return dados->Active() && !dados->IsEmpty();
}

void TfCns_Generica::SalvarFiltroIni()
{
    const QString secao = SecaoIni();
    const QString chave
        = TOtr_Consulta::ChaveConsulta(FDados.Definicao.SQLSelect, FDados.Definicao.FormCaption);
    TOtr_Consulta::SetIniStr(
        secao, TOtr_Consulta::ChaveIndiceFiltro(chave), QString::number(CmbBox_FiltrarPor->currentIndex()));
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro)
        return;
    switch (filtro->TipoFiltro) {
    case TFiltroTipo::TpFltr_Texto:
        if (FDados.FiltroPadraoIni)
            TOtr_Consulta::SetIniStr(secao, filtro->Field, Ed_TextValorCampo->text());
        TOtr_Consulta::SetIniStr(secao, TOtr_Consulta::ChaveTipoFiltro(filtro->Field),
            QString::number(CmbBox_TextTipo->currentIndex()));
        break;
    case TFiltroTipo::TpFltr_Inteiro:
        if (FDados.FiltroPadraoIni)
            TOtr_Consulta::SetIniStr(secao, filtro->Field, NumEd_IntValorCampo->text());
        break;
    case TFiltroTipo::TpFltr_TextoComposto:
        if (FDados.FiltroPadraoIni)
            TOtr_Consulta::SetIniStr(secao, filtro->Field, Ed_TextValorCampo->text());
        break;
    default:
        break;
    }
}

// ---- the grid --------------------------------------------------------------------------------

void TfCns_Generica::DBGridTitleClick(int pColuna)
{
    const QString campo = FModelo->CampoDaColuna(pColuna);
    if (campo.isEmpty())
        return;
    FOrderDesc = campo == FOrderField ? !FOrderDesc : false;
    FOrderField = campo;
    FDados.Definicao.SQLOrdem = campo + (FOrderDesc ? u" DESC"_s : u" ASC"_s);
    ExecutarConsulta();
}

// The paged rows load as the current row nears the last one loaded.
void TfCns_Generica::AcompanharLinhaAtual(const QModelIndex &pAtual)
{
    TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    if (pAtual.isValid() && dados->Active() && dados->RecNo() != pAtual.row() + 1)
        ExecutarProtegido(this, [dados, pAtual] { dados->SetRecNo(pAtual.row() + 1); });
}

QString TfCns_Generica::QuebrarLinhas(const QString &pTexto)
{
    QString texto = pTexto;
    for (qsizetype p = 1; p <= texto.size(); ++p) {
        if (p <= 1 || p % 90 != 0)
            continue;
        qsizetype branco = p;
        while (branco >= 2 && texto[branco - 1] != u' ')
            --branco;
        texto.insert((branco >= 2 ? branco : p) - 1, u"\r\n"_s);
        p += 2;
    }
    return texto;
}

void TfCns_Generica::DBGridMouseMove(const QPoint &pPosicao)
{
    const QModelIndex atual = DBGrid->currentIndex();
    const QString campo = atual.isValid() ? FModelo->CampoDaColuna(atual.column()) : QString();
    if (campo.compare(u"Descricao"_s, Qt::CaseInsensitive) != 0) {
        DBGrid->setToolTip(QString());
        FUltimaDica.clear();
        return;
    }
    const QString dica = QuebrarLinhas(atual.data().toString());
    DBGrid->setToolTip(dica);
    if (dica == FUltimaDica)
        return;
    FUltimaDica = dica;
    QToolTip::showText(
        DBGrid->viewport()->mapToGlobal(pPosicao + QPoint(0, 18)), dica, DBGrid, {}, kTempoDica);
}

bool TfCns_Generica::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == Panel && CmbBox_FiltrarPor && pEvento->type() == QEvent::Resize)
        if (const TConsultaFiltro *filtro = FiltroSelecionado())
            PosicionarEditores(filtro->TipoFiltro);
    if (DBGrid && pObjeto == DBGrid->viewport() && pEvento->type() == QEvent::MouseMove
        && DBGrid->hasMouseTracking())
        DBGridMouseMove(static_cast<QMouseEvent *>(pEvento)->position().toPoint());
    if (DBGrid && pObjeto == DBGrid->viewport() && pEvento->type() == QEvent::MouseButtonDblClick)
        return EscolherComDuploClique(*static_cast<QMouseEvent *>(pEvento));
    return TModal::eventFilter(pObjeto, pEvento);
}

// A double click on a row picks it as Enter on it does; elsewhere in the grid it does nothing.
bool TfCns_Generica::EscolherComDuploClique(const QMouseEvent &pClique)
{
    const QModelIndex linha = DBGrid->indexAt(pClique.position().toPoint());
    if (pClique.button() != Qt::LeftButton || !linha.isValid())
        return false;
    DBGrid->setCurrentIndex(linha);
    ExecutarProtegido(this, [this] { ConfirmarLinha(); });
    return true;
}

// ---- keyboard --------------------------------------------------------------------------------

void TfCns_Generica::ConfirmarLinha()
{
    if (!TemRegistros()) {
        TPN_Mensagem::Aviso(u"Não foi Selecionado nenhum registro!"_s, this);
        return;
    }
    if (const QModelIndex atual = DBGrid->currentIndex(); atual.isValid())
        FCnsConsultaInterface->ConsultaDataSet()->SetRecNo(atual.row() + 1);
    SetModalResult(mrOk);
}

void TfCns_Generica::PesquisarPeloTeclado()
{
    ExecutarProtegido(this, [this] {
        ExecutarConsulta();
        if (TemRegistros())
            DBGrid->setFocus();
    });
}

void TfCns_Generica::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_RETURN) {
        QWidget *foco = focusWidget();
        const TConsultaFiltro *filtro = FiltroSelecionado();
        if (foco == DBGrid) {
            Key = 0;
            ConfirmarLinha();
            return;
        }
        const bool campoDeValor = foco == Ed_TextValorCampo || foco == NumEd_IntValorCampo
            || foco == MskEd_DtFim || foco == MskEd_FiltroComMascara;
        const bool opcao
            = filtro && filtro->TipoFiltro == TFiltroTipo::TpFltr_Dictionary && foco == CmbBox_TextTipo;
        if (campoDeValor || opcao) {
            Key = 0;
            PesquisarPeloTeclado();
            return;
        }
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
