#include "lookup/TfCns_GenericaTouchFMX.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsTransaction.h"
#include "lookup/TCnsGenericaFMXAdapter.h"
#include "lookup/TCns_ConsultaGenerica.h"
#include "lookup/TConsultaMemoria.h"
#include "lookup/TFiltroPadrao.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"
#include "ui_fmx/toolkit/TPN_FMXBindContext.h"
#include "ui_fmx/toolkit/TPN_InterfaceFMX.h"
#include "ui_fmx/touch/TFrm_TecladoTouch.h"
#include "ui_fmx/touch/TNorviaTouchComboBox.h"
#include "ui_vcl/toolkit/TLarguraColunas.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNTeclado.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using enum TFiltroTipo;

namespace {

constexpr int kAlturaCabecalho = 34;
constexpr int kLarguraValor = 410;
constexpr int kLarguraData = 200;
constexpr int kAlturaEdit = 38;
constexpr int kLarguraSemColuna = 140;
constexpr int kAlturaTopo = 52;
// The rows whose texts size the columns: more than a list shows at once.
constexpr int kLinhasMedidas = 40;
const QString kDataInvalida = u"Data invalida!"_s;
const QString kFormatoData = u"dd/mm/yyyy"_s;

bool De(TFiltroTipo pTipo, std::initializer_list<TFiltroTipo> pTipos)
{
    return std::find(pTipos.begin(), pTipos.end(), pTipo) != pTipos.end();
}

TTextView *Legenda(TPNForm &pForm, const QString &pNome, const QString &pTexto, QWidget *pPai)
{
    auto *legenda = pForm.Criar<TTextView>(pNome, pPai);
    legenda->setText(pTexto);
    legenda->setFont(FonteFmx(u"Segoe UI Semibold"_s, 15));
    legenda->SetTextColor(0xFF333333);
    return legenda;
}

// A caption over its editor, the pair shown and hidden together.
QWidget *Par(QWidget *pPai, QWidget *pLegenda, QWidget *pEditor)
{
    auto *par = new QWidget(pPai);
    auto *coluna = new QVBoxLayout(par);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(pLegenda);
    coluna->addWidget(pEditor);
    return par;
}

} // namespace

TfCns_GenericaTouchFMX::TfCns_GenericaTouchFMX(
    QWidget *AOwner, bool pPaginada, const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico)
    : TModalTecladoTouchRetratilFMX(AOwner)
{
    setObjectName(u"fCns_GenericaTouchFMX"_s);
    ScaledLayout1 = Criar<TView>(u"ScaledLayout1"_s);
    auto *coluna = new QVBoxLayout(ScaledLayout1);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    CriarTopo();
    CriarConteudo();
    CriarRodape();
    auto *faixa = Criar<TViewGroup>(u"LinearLayout2"_s, ScaledLayout1);
    faixa->SetStyleName(u"CorTituloEscuro"_s);
    faixa->SetBackgroundColor(0xFF214C89);
    faixa->setFixedHeight(15);
    coluna->addWidget(Vw_Top);
    coluna->addWidget(Vw_Content, 1);
    coluna->addWidget(Vw_Bottom);
    coluna->addWidget(faixa);
    Loaded();
    FormCreate();

    CriarConsulta(this, pPaginada, pPaginadaOnFiltroDinamico);
    AtualizarAdapter();
    AjustarLarguraConsulta();
}

// The list lets go of the adapter before the query object it reads goes.
TfCns_GenericaTouchFMX::~TfCns_GenericaTouchFMX()
{
    LsVw_Consulta->SetAdapter(nullptr);
    delete FAdapter;
    FAdapter = nullptr;
    delete FCnsConsulta;
}

void TfCns_GenericaTouchFMX::CriarTopo()
{
    Vw_Top = Criar<TViewGroup>(u"Vw_Top"_s, ScaledLayout1);
    Vw_Top->SetStyleName(u"CorTitulo"_s);
    Vw_Top->SetBackgroundColor(0xFF3066A9);
    auto *titulos = new QVBoxLayout(Vw_Top);
    titulos->setContentsMargins(15, 0, 15, 0);
    titulos->setSpacing(0);
    TxtVw_Titulo = Criar<TTextView>(u"TxtVw_Titulo"_s, Vw_Top);
    TxtVw_Titulo->setFont(FonteFmx(u"Segoe UI Semibold"_s, 24));
    TxtVw_Titulo->SetTextColor(0xFFFFFFFF);
    TxtVw_SubTitulo = Criar<TTextView>(u"TxtVw_SubTitulo"_s, Vw_Top);
    TxtVw_SubTitulo->setFont(FonteFmx(TxtVw_SubTitulo->font().family(), 13));
    TxtVw_SubTitulo->SetTextColor(0xFFE7EEF4);
    titulos->addWidget(TxtVw_Titulo);
    titulos->addWidget(TxtVw_SubTitulo);
    // As high as designed, or as both lines need in a title font taller than designed.
    Vw_Top->setMinimumHeight(kAlturaTopo);
    Vw_Top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TfCns_GenericaTouchFMX::CriarConteudo()
{
    Vw_Content = Criar<TViewGroup>(u"Vw_Content"_s, ScaledLayout1);
    Vw_Content->SetStyleName(u"CorFundo"_s);
    Vw_Content->SetBackgroundColor(0xFFF3F3F3);
    auto *linha = new QHBoxLayout(Vw_Content);
    linha->setContentsMargins(0, 15, 0, 15);
    Vw_Editor = Criar<TViewGroup>(u"Vw_Editor"_s, Vw_Content);
    Vw_Editor->SetBackgroundColor(0xFFFFFFFF);
    Vw_Editor->SetBorderColor(0xFFE7EEF4);
    linha->addWidget(Vw_Editor, 1);
    auto *card = new QVBoxLayout(Vw_Editor);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);
    CriarFiltros();
    card->addWidget(Vw_Filtros);

    HorzScrl_Consulta = new QScrollArea(Vw_Editor);
    HorzScrl_Consulta->setObjectName(u"HorzScrl_Consulta"_s);
    HorzScrl_Consulta->setFrameShape(QFrame::NoFrame);
    HorzScrl_Consulta->setWidgetResizable(false);
    HorzScrl_Consulta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HorzScrl_Consulta->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    HorzScrl_Consulta->viewport()->installEventFilter(this);
    card->addWidget(HorzScrl_Consulta, 1);
    card->setContentsMargins(5, 5, 5, 5);

    Lyt_Consulta = new QWidget;
    Lyt_Consulta->setObjectName(u"Lyt_Consulta"_s);
    auto *lista = new QVBoxLayout(Lyt_Consulta);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->setSpacing(0);
    Vw_ColunasCabecalho = Criar<TViewGroup>(u"Vw_ColunasCabecalho"_s, Lyt_Consulta);
    Vw_ColunasCabecalho->setFixedHeight(kAlturaCabecalho);
    Vw_ColunasCabecalho->SetBackgroundColor(0xFFFFFFFF);
    Vw_ColunasCabecalho->SetBorderColor(0xFFE7EEF4);
    LsVw_Consulta = Criar<TNorviaFMXListView>(u"LsVw_Consulta"_s, Lyt_Consulta);
    LsVw_Consulta->SetDragScroll(true);
    LsVw_Consulta->SetMouseDragThreshold(8);
    LsVw_Consulta->setFocusPolicy(Qt::NoFocus);
    LsVw_Consulta->OnItemClick = [this](QObject *, int AIndex, QWidget *) {
        ExecutarProtegido(this, [this, AIndex] { LsVw_ConsultaItemClick(AIndex); });
    };
    lista->addWidget(Vw_ColunasCabecalho);
    lista->addWidget(LsVw_Consulta, 1);
    HorzScrl_Consulta->setWidget(Lyt_Consulta);
}

void TfCns_GenericaTouchFMX::CriarFiltros()
{
    Vw_Filtros = Criar<TViewGroup>(u"Vw_Filtros"_s, Vw_Editor);
    auto *linha = new QHBoxLayout(Vw_Filtros);
    linha->setContentsMargins(16, 14, 16, 0);
    linha->setSpacing(7);
    const auto combo = [this](const QString &pNome) {
        auto *cmb = Criar<TNorviaTouchComboBox>(pNome, Vw_Filtros);
        cmb->setFixedSize(183, kAlturaEdit);
        cmb->SetBorderColor(0xFFD7D7D7);
        return cmb;
    };
    const auto edit = [this](const QString &pNome, int pLargura) {
        auto *ed = Criar<TFmxEdit>(pNome, Vw_Filtros);
        ed->setFixedHeight(kAlturaEdit);
        ed->setMinimumWidth(pLargura);
        return ed;
    };
    TxtVw_FiltrarPorLabel = Legenda(*this, u"TxtVw_FiltrarPorLabel"_s, u"Filtrar por"_s, Vw_Filtros);
    CmbBox_FiltrarPor = combo(u"CmbBox_FiltrarPor"_s);
    TxtVw_TextTipoFiltro = Legenda(*this, u"TxtVw_TextTipoFiltro"_s, u"Tipo de Filtro"_s, Vw_Filtros);
    CmbBox_TextTipo = combo(u"CmbBox_TextTipo"_s);
    TxtVw_ValorCampo = Legenda(*this, u"TxtVw_ValorCampo"_s, u"Valor do Campo"_s, Vw_Filtros);
    Ed_TextValorCampo = edit(u"Ed_TextValorCampo"_s, kLarguraValor);
    Ed_NumValorCampo = edit(u"Ed_NumValorCampo"_s, kLarguraValor);
    Ed_FiltroComMascara = edit(u"Ed_FiltroComMascara"_s, kLarguraValor);
    TxtVw_DtInicial = Legenda(*this, u"TxtVw_DtInicial"_s, u"Período Inicial"_s, Vw_Filtros);
    Ed_DtIni = edit(u"Ed_DtIni"_s, kLarguraData);
    TxtVw_DtFinal = Legenda(*this, u"TxtVw_DtFinal"_s, u"Período Final"_s, Vw_Filtros);
    Ed_DtFim = edit(u"Ed_DtFim"_s, kLarguraData);

    linha->addWidget(Par(Vw_Filtros, TxtVw_FiltrarPorLabel, CmbBox_FiltrarPor));
    linha->addWidget(Par(Vw_Filtros, TxtVw_TextTipoFiltro, CmbBox_TextTipo));
    auto *valor = new QWidget(Vw_Filtros);
    auto *valorColuna = new QVBoxLayout(valor);
    valorColuna->setContentsMargins(0, 0, 0, 0);
    valorColuna->setSpacing(2);
    valorColuna->addWidget(TxtVw_ValorCampo);
    for (TFmxEdit *ed : { Ed_TextValorCampo, Ed_NumValorCampo, Ed_FiltroComMascara })
        valorColuna->addWidget(ed);
    linha->addWidget(valor, 1);
    linha->addWidget(Par(Vw_Filtros, TxtVw_DtInicial, Ed_DtIni));
    linha->addWidget(Par(Vw_Filtros, TxtVw_DtFinal, Ed_DtFim));
    linha->addStretch();

    CmbBox_FiltrarPor->OnTextChanged
        = [this](QObject *) { ExecutarProtegido(this, [this] { CmbBox_FiltrarPorChange(); }); };
    CmbBox_TextTipo->OnTextChanged
        = [this](QObject *) { ExecutarProtegido(this, [this] { CmbBox_TextTipoChange(); }); };
    for (TFmxEdit *data : { Ed_DtIni, Ed_DtFim })
        data->OnExit = [this, data](QObject *) { EditDateExit(data); };
    Ed_NumValorCampo->OnChangeTracking = [this](QObject *) { EditNumberChangeTracking(); };
}

void TfCns_GenericaTouchFMX::CriarRodape()
{
    Vw_Bottom = Criar<TViewGroup>(u"Vw_Bottom"_s, ScaledLayout1);
    Vw_Bottom->SetBackgroundColor(0xFFFFFFFF);
    Vw_Bottom->SetBorderColor(0xFFE7EEF4);
    Vw_Bottom->setFixedHeight(75);
    auto *botoes = new QHBoxLayout(Vw_Bottom);
    botoes->setContentsMargins(5, 5, 5, 5);
    botoes->addStretch();
    Btn_Fechar = Criar<TButtonView>(u"Btn_Fechar"_s, Vw_Bottom);
    Btn_Fechar->SetStyleName(u"CorBotaoInvertido"_s);
    Btn_Fechar->setText(u"Fechar"_s);
    Btn_Pesquisar = Criar<TButtonView>(u"Btn_Pesquisar"_s, Vw_Bottom);
    Btn_Pesquisar->SetStyleName(u"CorBotaoPrincipal"_s);
    Btn_Pesquisar->setText(u"Pesquisar"_s);
    for (TButtonView *botao : { Btn_Fechar, Btn_Pesquisar }) {
        botao->setFixedSize(200, 65);
        botao->setFont(FonteFmx(botao->font().family(), 22));
        botao->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(botao);
    }
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { FecharAnimado(mrCancel); });
    connect(Btn_Pesquisar, &QPushButton::clicked, this,
        [this] { ExecutarProtegido(this, [this] { ExecutarConsulta(); }); });
}

void TfCns_GenericaTouchFMX::FormCreate()
{
    TPN_InterfaceFMX::SetupInterfacePDV(this);
    LsVw_Consulta->SetAllowItemClickEx(false);
    LsVw_Consulta->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FConsulAutomatica = false;
    FTemFiltroPadraoPeriodo = false;
    FBindContext = new TPN_FMXBindContext(this);
    FBindContext->SetKeyboardFrame(FKeyboardFrame);
    FBindContext->SetInputKind(Ed_TextValorCampo, fmxikText);
    FBindContext->SetInputKind(Ed_FiltroComMascara, fmxikText);
    for (TFmxEdit *numerico : { Ed_NumValorCampo, Ed_DtIni, Ed_DtFim })
        FBindContext->SetInputKind(numerico, fmxikNumeric);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// ---- the runner's side -----------------------------------------------------------------------

void TfCns_GenericaTouchFMX::SetFiltroPadrao(TFiltroPadrao *pFiltroPadrao)
{
    FFiltroPadraoPeriodo = pFiltroPadrao;
}

// ---- laying out ------------------------------------------------------------------------------

void TfCns_GenericaTouchFMX::SetLayout()
{
    FLoadingCombos = true;
    CmbBox_FiltrarPor->Clear();
    for (int i = 0; i < FDados.Filtros.size(); ++i)
        CmbBox_FiltrarPor->Add({ i, FDados.Filtros[i].Descricao });
    if (!FDados.Filtros.isEmpty())
        CmbBox_FiltrarPor->SetItemIndex(
            TConsultaMemoria(FDados.Definicao).IndiceFiltro(int(FDados.Filtros.size())));
    FLoadingCombos = false;
    if (!FDados.Filtros.isEmpty())
        CmbBox_FiltrarPorChange();
    AplicarFiltroPadraoPeriodo();
    SetCaption(u" "_s + FDados.Definicao.FormCaption);
    TxtVw_Titulo->setText(FDados.Definicao.FormCaption);
    TxtVw_SubTitulo->setText(u"Consulta Genérica"_s);
    TPN_InterfaceFMX::SetupInterfacePDV(this);
    SetLayoutLazyLoad();
}

// Steps shared by a new layout and a cached dialog that lists at once.
void TfCns_GenericaTouchFMX::SetLayoutLazyLoad()
{
    MostrarFiltros(!FDados.Filtros.isEmpty());
    CalcularLarguraColunas();
    AtualizarAdapter();
    MontarCabecalhoColunas();
    AjustarLarguraConsulta();
    HorzScrl_Consulta->horizontalScrollBar()->setValue(0);
    ConsultaAutomatica();
    FConsulAutomatica = FDados.Filtros.isEmpty() || FDados.ConsultaAutomatico;
}

void TfCns_GenericaTouchFMX::MostrarFiltros(bool pMostrar)
{
    Vw_Filtros->setVisible(pMostrar);
    DefinirTecladoDisponivel(pMostrar);
}

void TfCns_GenericaTouchFMX::AtualizarAdapter()
{
    if (!FAdapter) {
        FAdapter = new TCnsGenericaFMXAdapter(FCnsConsultaInterface, this);
        LsVw_Consulta->SetAdapter(FAdapter);
    }
    FAdapter->SetColunas(FColunasLayout);
}

// Each column as wide as its width with a fifth more, or as its caption when that is wider.
void TfCns_GenericaTouchFMX::CalcularLarguraColunas()
{
    const QFontMetricsF medida(FonteFmx(u"Segoe UI Semibold"_s, 11));
    FColunasLayout = FDados.Colunas;
    for (TConsultaColuna &coluna : FColunasLayout) {
        const double base = coluna.Width * 1.2 > 0 ? coluna.Width * 1.2 : kLarguraSemColuna;
        const double titulo = medida.horizontalAdvance(coluna.Caption) * 1.1 + 16;
        coluna.Width = int(std::ceil(qMax(base, titulo)));
    }
    FLargurasProjetadas.clear();
    for (const TConsultaColuna &coluna : std::as_const(FColunasLayout))
        FLargurasProjetadas << (coluna.Width <= 0 ? kLarguraSemColuna : coluna.Width);
}

// No column cuts the texts of the first rows while the list has room: a column narrower than
// its texts widens, what passes the room taken from the columns wider than theirs; the list
// scrolls sideways past it.
void TfCns_GenericaTouchFMX::AjustarColunasAosTextos()
{
    if (FLargurasProjetadas.size() != FColunasLayout.size())
        return;
    const int espaco = HorzScrl_Consulta->isVisible() ? HorzScrl_Consulta->viewport()->width() : 0;
    const QList<int> larguras = TLarguraColunas::Distribuir(
        FLargurasProjetadas, FAdapter->LargurasDosTextos(kLinhasMedidas), espaco);
    for (qsizetype c = 0; c < FColunasLayout.size(); ++c)
        FColunasLayout[c].Width = larguras[c];
    MontarCabecalhoColunas();
    AjustarLarguraConsulta();
}

void TfCns_GenericaTouchFMX::MontarCabecalhoColunas()
{
    qDeleteAll(Vw_ColunasCabecalho->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    int x = 0;
    for (const TConsultaColuna &coluna : std::as_const(FColunasLayout)) {
        const int largura = coluna.Width <= 0 ? kLarguraSemColuna : coluna.Width;
        auto *titulo = new TTextView(Vw_ColunasCabecalho);
        titulo->SetStyleName(u"CorFonteDestaque"_s);
        titulo->setGeometry(x + 8, 0, qMax(1, largura - 16), kAlturaCabecalho);
        titulo->setText(coluna.Caption);
        titulo->setFont(FonteFmx(u"Segoe UI Semibold"_s, 11));
        titulo->SetGravity(Qt::AlignLeft | Qt::AlignVCenter);
        titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
        titulo->show();
        x += largura;
    }
    TPN_InterfaceFMX::SetupInterfacePDV(Vw_ColunasCabecalho);
}

// Wide lookups scroll sideways, header and rows together.
void TfCns_GenericaTouchFMX::AjustarLarguraConsulta()
{
    int largura = 0;
    for (const TConsultaColuna &coluna : std::as_const(FColunasLayout))
        largura += coluna.Width <= 0 ? kLarguraSemColuna : coluna.Width;
    const QSize area = HorzScrl_Consulta->viewport()->size();
    Lyt_Consulta->setGeometry(0, 0, qMax(1, qMax(largura, area.width())), area.height());
}

bool TfCns_GenericaTouchFMX::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (HorzScrl_Consulta && pObjeto == HorzScrl_Consulta->viewport() && pEvento->type() == QEvent::Resize)
        AjustarLarguraConsulta();
    return TModalTecladoTouchRetratilFMX::eventFilter(pObjeto, pEvento);
}

void TfCns_GenericaTouchFMX::ConsultaAutomatica()
{
    if (FDados.Filtros.isEmpty())
        MostrarFiltros(false);
    if (!FDados.Filtros.isEmpty() && !FDados.ConsultaAutomatico)
        return;
    QCoreApplication::processEvents();
    ExecutarConsulta();
}

void TfCns_GenericaTouchFMX::AplicarFiltroPadraoPeriodo()
{
    const auto *periodo = qobject_cast<const TFiltroPadraoPeriodo *>(FFiltroPadraoPeriodo.data());
    if (!periodo)
        return;
    for (int i = 0; i < FDados.Filtros.size(); ++i) {
        if (FDados.Filtros[i].Field != periodo->Field())
            continue;
        CmbBox_FiltrarPor->SetItemIndex(i);
        CmbBox_FiltrarPorChange();
        if (FDados.Filtros[i].TipoFiltro != TpFltr_DataPeriodo)
            throw TExceptionErroInterno(
                u"O filtro padrao nao e um periodo de datas em TfCns_GenericaTouchFMX."_s);
        FDataIniFiltroPadrao = Rtl::FormatDateTime(kFormatoData, periodo->DataIni());
        FDataFimFiltroPadrao = Rtl::FormatDateTime(kFormatoData, periodo->DataFin());
        Ed_DtIni->setText(FDataIniFiltroPadrao);
        Ed_DtFim->setText(FDataFimFiltroPadrao);
        FTemFiltroPadraoPeriodo = true;
        return;
    }
    throw TExceptionErroInterno(u"Filtro padrao nao encontrado em TfCns_GenericaTouchFMX."_s);
}

// ---- the filter strip -------------------------------------------------------------------------

const TConsultaFiltro *TfCns_GenericaTouchFMX::FiltroSelecionado() const
{
    return FiltroDoIndice(CmbBox_FiltrarPor->ItemIndex());
}

void TfCns_GenericaTouchFMX::CmbBox_FiltrarPorChange()
{
    const TConsultaFiltro *filtro = FLoadingCombos ? nullptr : FiltroSelecionado();
    if (!filtro)
        return;
    OrganizarFiltros(filtro->TipoFiltro);
    PopularTipoFiltro(filtro->TipoFiltro);
    CarregarFiltroIni(*filtro);
}

void TfCns_GenericaTouchFMX::OrganizarFiltros(TFiltroTipo pTipo)
{
    const bool tipo = De(pTipo, { TpFltr_Texto, TpFltr_Dictionary });
    TxtVw_TextTipoFiltro->parentWidget()->setVisible(tipo);
    Ed_TextValorCampo->setVisible(De(pTipo, { TpFltr_Texto, TpFltr_TextoComposto }));
    Ed_NumValorCampo->setVisible(De(pTipo, { TpFltr_Inteiro, TpFltr_Numero }));
    Ed_FiltroComMascara->setVisible(De(pTipo, { TpFltr_ComMascara, TpFltr_ComMascaraComposto }));
    TxtVw_ValorCampo->parentWidget()->setVisible(!De(pTipo, { TpFltr_DataPeriodo, TpFltr_Dictionary }));
    TxtVw_DtInicial->parentWidget()->setVisible(pTipo == TpFltr_DataPeriodo);
    TxtVw_DtFinal->parentWidget()->setVisible(pTipo == TpFltr_DataPeriodo);
    TxtVw_TextTipoFiltro->setText(pTipo == TpFltr_Dictionary ? u"Opcoes"_s : u"Tipo de Filtro"_s);
}

void TfCns_GenericaTouchFMX::PopularTipoFiltro(TFiltroTipo pTipo)
{
    FLoadingCombos = true;
    const auto fim = qScopeGuard([this] { FLoadingCombos = false; });
    CmbBox_TextTipo->Clear();
    if (pTipo == TpFltr_Texto) {
        for (int i = 0; i < ComparacoesTexto().size(); ++i)
            CmbBox_TextTipo->Add({ i, ComparacoesTexto()[i] });
        CmbBox_TextTipo->SetItemIndex(0);
        return;
    }
    if (pTipo != TpFltr_Dictionary)
        return;
    const QString principal = CmbBox_FiltrarPor->TextView()->text();
    int padrao = -1;
    int valor = 0;
    for (const TPopulaCmbBox &opcao : std::as_const(FDados.PopulaCmbBox)) {
        if (opcao.DescricaoCmbBoxPrincipal != principal)
            continue;
        if (opcao.CampoDefaultCmbBox)
            padrao = valor;
        CmbBox_TextTipo->Add({ valor++, opcao.DescricaoCmbBox });
    }
    if (valor > 0)
        CmbBox_TextTipo->SetItemIndex(padrao >= 0 ? padrao : 0);
}

void TfCns_GenericaTouchFMX::CarregarFiltroIni(const TConsultaFiltro &pFiltro)
{
    const TConsultaMemoria memoria(FDados.Definicao);
    switch (pFiltro.TipoFiltro) {
    case TpFltr_Texto:
    case TpFltr_TextoComposto:
        if (FDados.FiltroPadraoIni)
            Ed_TextValorCampo->setText(memoria.Valor(pFiltro));
        break;
    case TpFltr_Inteiro:
    case TpFltr_Numero:
        if (FDados.FiltroPadraoIni)
            Ed_NumValorCampo->setText(memoria.Valor(pFiltro));
        break;
    default:
        break;
    }
    if (pFiltro.TipoFiltro == TpFltr_Texto) {
        FLoadingCombos = true;
        CmbBox_TextTipo->SetItemIndex(memoria.Comparacao(pFiltro));
        FLoadingCombos = false;
    }
}

bool TfCns_GenericaTouchFMX::EditorComFoco() const
{
    const QWidget *foco = focusWidget();
    for (const QWidget *editor : std::initializer_list<const QWidget *> { Ed_TextValorCampo, Ed_NumValorCampo,
             Ed_FiltroComMascara, Ed_DtIni, Ed_DtFim, CmbBox_FiltrarPor, CmbBox_TextTipo })
        if (foco && (foco == editor || editor->isAncestorOf(foco)))
            return true;
    return false;
}

void TfCns_GenericaTouchFMX::CmbBox_TextTipoChange()
{
    const TConsultaFiltro *filtro = FLoadingCombos ? nullptr : FiltroSelecionado();
    if (filtro && filtro->TipoFiltro == TpFltr_Dictionary && EditorComFoco())
        ExecutarConsulta();
}

QString TfCns_GenericaTouchFMX::NormalizarData(const QString &pTexto)
{
    QString texto = pTexto.trimmed();
    if (texto.isEmpty())
        return texto;
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
    if (digitos.size() == 8)
        texto = digitos.left(2) + u'/' + digitos.mid(2, 2) + u'/' + digitos.mid(4);
    TDateTime data = 0;
    if (!Rtl::TryStrToDate(texto, data))
        throw TExceptionValidacao(kDataInvalida);
    return texto;
}

QString TfCns_GenericaTouchFMX::ValidarData(TFmxEdit *pEdit)
{
    try {
        const QString texto = NormalizarData(pEdit->text());
        if (texto != pEdit->text())
            pEdit->setText(texto);
        return texto;
    } catch (const TExceptionValidacao &) {
        if (pEdit->isVisible() && pEdit->isEnabled())
            pEdit->setFocus();
        throw;
    }
}

void TfCns_GenericaTouchFMX::EditDateExit(TFmxEdit *pEdit)
{
    ValidarData(pEdit);
}

void TfCns_GenericaTouchFMX::EditNumberChangeTracking()
{
    if (FAjustandoNumero)
        return;
    const TConsultaFiltro *filtro = FiltroSelecionado();
    const QString numero = TConsultaCondicao::TextoNumerico(
        Ed_NumValorCampo->text(), filtro ? filtro->TipoFiltro : TpFltr_Inteiro);
    if (numero == Ed_NumValorCampo->text())
        return;
    FAjustandoNumero = true;
    Ed_NumValorCampo->setText(numero);
    FAjustandoNumero = false;
}

// ---- searching -------------------------------------------------------------------------------

TValorFiltro TfCns_GenericaTouchFMX::ValorDosEditores()
{
    TValorFiltro valor;
    valor.Texto = Ed_TextValorCampo->text();
    valor.Comparacao = CmbBox_TextTipo->ItemIndex();
    valor.Numero = Ed_NumValorCampo->text();
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (filtro && filtro->TipoFiltro == TpFltr_DataPeriodo) {
        valor.DataIni = ValidarData(Ed_DtIni);
        valor.DataFim = ValidarData(Ed_DtFim);
    }
    valor.Mascarado = Ed_FiltroComMascara->text();
    valor.Principal = CmbBox_FiltrarPor->TextView()->text();
    valor.Opcao = CmbBox_TextTipo->TextView()->text();
    return valor;
}

void TfCns_GenericaTouchFMX::ExecutarConsulta()
{
    if (!FAdapter || FAdapter->Colunas().size() != FColunasLayout.size())
        AtualizarAdapter();
    const TRegrasCondicao regras = TRegrasCondicao::TouchFMX();
    const TConsultaFiltro *filtro = FiltroSelecionado();
    const TValorFiltro valor = ValorDosEditores();
    const TCondicaoConsulta condicao
        = TConsultaCondicao::Montar(FDados.Definicao.SQLFiltro, filtro, valor, FDados.FiltroCmbBox, regras);
    TAbsTransaction *transacao = FCnsConsultaInterface->ConsultaTransaction();
    if (!transacao->InTransaction())
        transacao->StartTransaction();
    vSQL = TConsultaBuscaTouch::Preparar(*FCnsConsultaInterface, FDados.Definicao, condicao, regras);
    FCnsConsulta->Abrir();
    TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    if (FAfterOpen)
        FAfterOpen(dados);
    if (dados->Active() && !dados->IsEmpty() && !FDados.Filtros.isEmpty())
        TConsultaMemoria(FDados.Definicao)
            .Salvar(CmbBox_FiltrarPor->ItemIndex(), filtro, valor, FDados.FiltroPadraoIni, true);
    AjustarColunasAosTextos();
    FAdapter->SetColunas(FColunasLayout);
}

// ---- showing ---------------------------------------------------------------------------------

void TfCns_GenericaTouchFMX::FormShow(QObject *Sender)
{
    TModalTecladoTouchRetratilFMX::FormShow(Sender);
    ExecutarProtegido(this, [this] {
        MostrarFiltros(!FDados.Filtros.isEmpty());
        LimparFiltros();
        if (FTemFiltroPadraoPeriodo) {
            Ed_DtIni->setText(FDataIniFiltroPadrao);
            Ed_DtFim->setText(FDataFimFiltroPadrao);
        }
        AtualizarAdapter();
        AjustarLarguraConsulta();
        if (FDados.Filtros.isEmpty() || FDados.ConsultaAutomatico || FConsulAutomatica) {
            TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
            if (!dados->Active())
                ExecutarConsulta();
        }
        if (!FDados.ConsultaAutomatico)
            for (QWidget *campo : std::initializer_list<QWidget *> {
                     Ed_TextValorCampo, Ed_NumValorCampo, Ed_DtIni, Ed_FiltroComMascara })
                if (campo->isVisibleTo(this) && campo->isEnabled()) {
                    campo->setFocus();
                    break;
                }
    });
    FConsulAutomatica = false;
}

void TfCns_GenericaTouchFMX::LimparFiltros()
{
    if (!FDados.Filtros.isEmpty() && !FDados.ConsultaAutomatico && !FConsulAutomatica) {
        TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
        if (dados->Active())
            dados->Close();
        FAdapter->Clear();
    }
    for (TFmxEdit *campo : { Ed_TextValorCampo, Ed_NumValorCampo, Ed_DtIni, Ed_DtFim, Ed_FiltroComMascara })
        campo->clear();
}

// ---- choosing and keys -----------------------------------------------------------------------

void TfCns_GenericaTouchFMX::LsVw_ConsultaItemClick(int AIndex)
{
    FAdapter->SetSelectedIndex(AIndex);
    if (FAdapter->SelectItem(AIndex))
        FecharAnimado(mrOk);
}

void TfCns_GenericaTouchFMX::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_ESCAPE) {
        Key = 0;
        FecharAnimado(mrCancel);
        return;
    }
    if (Key == TPNTeclado::VK_RETURN && EditorComFoco()) {
        Key = 0;
        ExecutarProtegido(this, [this] { ExecutarConsulta(); });
        return;
    }
    TPN_InterfaceFMX::KeyDown(Sender, Key, Shift, true);
}
