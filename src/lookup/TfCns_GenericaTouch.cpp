#include "lookup/TfCns_GenericaTouch.h"

#include "core/Rtl_Format.h"
#include "data/TAbsTransaction.h"
#include "lookup/TCns_ConsultaGenerica.h"
#include "lookup/TConsultaMemoria.h"
#include "ui_fmx/controls/TLyt_ConsultaGenericaTouch.h"
#include "ui_vcl/layout/TEscalaFormulario.h"
#include "ui_vcl/layout/TGridDinamicoDataSet.h"
#include "ui_vcl/toolkit/TMudaCor.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;
using enum TFiltroTipo;

namespace {

constexpr int kTagSemSetup = -999;
constexpr int kTopoEditores = 44;
constexpr int kAlturaLinhaPorColuna = 31;
constexpr int kAlturaColunaUnica = 37;
constexpr int kLarguraCartao = 500;
const QString kMascaraData = u"99/99/9999;1; "_s;
const QString kMascaraMaiuscula = u"!AA.AAA.AAA/AAAA-AA;1; "_s;

bool De(TFiltroTipo pTipo, std::initializer_list<TFiltroTipo> pTipos)
{
    return std::find(pTipos.begin(), pTipos.end(), pTipo) != pTipos.end();
}

QFont FonteTouch()
{
    QFont fonte(u"Tahoma"_s);
    fonte.setPixelSize(21);
    return fonte;
}

} // namespace

TfCns_GenericaTouch::TfCns_GenericaTouch(
    QWidget *AOwner, bool pPaginada, const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico)
    : TModal(AOwner)
{
    setObjectName(u"fCns_GenericaTouch"_s);
    SetPosition(TPosition::poMainFormCenter);
    SetBorderStyle(TFormBorderStyle::bsNone);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetKeyPreview(true);
    CriarConsulta(this, pPaginada, pPaginadaOnFiltroDinamico);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CriarBarraFiltro();
    ScrBox_ConsultaGenerica = Criar<TPNScrollBox>(u"ScrBox_ConsultaGenerica"_s);
    ScrBox_ConsultaGenerica->setFrameShape(QFrame::NoFrame);
    ScrBox_ConsultaGenerica->setWidgetResizable(false);
    ScrBox_ConsultaGenerica->setWidget(new QWidget);
    CriarRodape();
    layout->addWidget(Panel);
    layout->addWidget(ScrBox_ConsultaGenerica, 1);
    layout->addWidget(sPanel2);
    resize(kLarguraDesenho, kAlturaDesenho);
    TEscalaFormulario::Aplicar(this, QSize(kLarguraDesenho, kAlturaDesenho));
    FormCreate();
}

// The panels of the grid read the query object's dataset: they go first.
TfCns_GenericaTouch::~TfCns_GenericaTouch()
{
    delete FGridConsulta;
    delete FCnsConsulta;
}

void TfCns_GenericaTouch::CriarBarraFiltro()
{
    Panel = Criar<TPNPanel>(u"Panel"_s);
    Panel->setFixedHeight(113);
    const auto rotulo = [this](const QString &pNome, const QString &pTexto, int pEsquerda) {
        auto *lbl = Criar<TPNLabel>(pNome, Panel);
        lbl->setFont(FonteTouch());
        lbl->setText(pTexto);
        lbl->move(pEsquerda, 10);
        lbl->adjustSize();
        return lbl;
    };
    const auto editor = [this]<class T>(T *&pCampo, const QString &pNome, int pEsquerda, int pLargura) {
        pCampo = Criar<T>(pNome, Panel);
        pCampo->setFont(FonteTouch());
        pCampo->setGeometry(pEsquerda, kTopoEditores, pLargura, 40);
    };
    Lbl_FiltrarPor = rotulo(u"Lbl_FiltrarPor"_s, u"Filtrar por:"_s, 8);
    Lbl_TextTipoFiltro = rotulo(u"Lbl_TextTipoFiltro"_s, u"Tipo de Filtro:"_s, 220);
    Lbl_ValorCampo = rotulo(u"Lbl_ValorCampo"_s, u"Valor do Campo:"_s, 400);
    Lbl_DtInicial = rotulo(u"Lbl_DtInicial"_s, u"Período Inicial"_s, 220);
    Lbl_DtFinal = rotulo(u"Lbl_DtFinal"_s, u"Período Final"_s, 400);
    editor(CmbBox_FiltrarPor, u"CmbBox_FiltrarPor"_s, 8, 205);
    editor(CmbBox_TextTipo, u"CmbBox_TextTipo"_s, 220, 170);
    editor(Ed_TextValorCampo, u"Ed_TextValorCampo"_s, 400, 480);
    editor(NumEd_IntValorCampo, u"NumEd_IntValorCampo"_s, 220, 671);
    editor(MskEd_DtIni, u"MskEd_DtIni"_s, 220, 170);
    editor(MskEd_DtFim, u"MskEd_DtFim"_s, 400, 170);
    editor(MskEd_FiltroComMascara, u"MskEd_FiltroComMascara"_s, 400, 480);
    for (TPNMaskEdit *data : { MskEd_DtIni, MskEd_DtFim }) {
        data->AplicarMascara(kMascaraData);
        data->setMaxLength(10);
        data->SetTag(kTagSemSetup);
    }
    for (TPNEdit *campo : std::initializer_list<TPNEdit *> {
             NumEd_IntValorCampo, MskEd_DtIni, MskEd_DtFim, MskEd_FiltroComMascara })
        campo->OnKeyPress = [this](QObject *, QChar &Key) { Ed_TextValorCampoKeyPress(Key); };
    Btn_Pesquisar = Criar<TPNButton>(u"Btn_Pesquisar"_s, Panel);
    Btn_Pesquisar->setText(u"Pesquisar"_s);
    Btn_Pesquisar->setFont(FonteTouch());
    Btn_Pesquisar->setGeometry(kLarguraDesenho - 120, 8, 112, 97);
    Btn_Pesquisar->setFocusPolicy(Qt::NoFocus);
    connect(Btn_Pesquisar, &QPushButton::clicked, this,
        [this] { ExecutarProtegido(this, [this] { ExecutarConsulta(); }); });
    connect(CmbBox_FiltrarPor, &QComboBox::activated, this,
        [this] { ExecutarProtegido(this, [this] { CmbBox_FiltrarPorChange(); }); });
    connect(CmbBox_TextTipo, &QComboBox::activated, this,
        [this] { ExecutarProtegido(this, [this] { CmbBox_TextTipoChange(); }); });
}

void TfCns_GenericaTouch::CriarRodape()
{
    sPanel2 = Criar<TPNPanel>(u"sPanel2"_s);
    sPanel2->setFixedHeight(92);
    Btn_Fechar = Criar<TPNButton>(u"Btn_Fechar"_s, sPanel2);
    Btn_Fechar->setText(u"Fechar"_s);
    Btn_Fechar->setFont(FonteTouch());
    Btn_Fechar->setGeometry(8, 8, 180, 76);
    Btn_Fechar->setFocusPolicy(Qt::NoFocus);
    connect(Btn_Fechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfCns_GenericaTouch::FormCreate()
{
    FExecutadoSetup = false;
    FConsulAutomatica = false;
    new TMudaCor(this, true);
    FLayoutConsulta = new TLyt_ConsultaGenericaTouch(this);
    FLayoutConsulta->SetOnItemClick(
        [this](QObject *Sender) { ExecutarProtegido(this, [this, Sender] { PnGridClick(Sender); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// ---- the runner's side -----------------------------------------------------------------------

// ---- laying out ------------------------------------------------------------------------------

void TfCns_GenericaTouch::SetLayout()
{
    CmbBox_FiltrarPor->clear();
    for (const TConsultaFiltro &filtro : std::as_const(FDados.Filtros))
        CmbBox_FiltrarPor->addItem(filtro.Descricao);
    if (!FDados.Filtros.isEmpty())
        CmbBox_FiltrarPor->setCurrentIndex(
            TConsultaMemoria(FDados.Definicao).IndiceFiltro(int(FDados.Filtros.size())));
    CmbBox_FiltrarPorChange();
    SetCaption(u" "_s + FDados.Definicao.FormCaption);
    TPN_Interface::SetupInterface(this);
    CriarGrid();
    ConsultaAutomatica();
}

void TfCns_GenericaTouch::SetLayoutLazyLoad()
{
    CriarGrid();
    ConsultaAutomatica();
    FConsulAutomatica = true;
}

void TfCns_GenericaTouch::CriarGrid()
{
    delete FGridConsulta;
    auto *grid = new TGridDinamicoDataSet(this);
    grid->SetMainParent(ScrBox_ConsultaGenerica);
    grid->SetPanelHeight(0);
    grid->SetPanelWidth(kLarguraCartao);
    grid->SetPanelAlign(TAlign::alNone);
    grid->IncrementoObjeto
        = [this](QWidget *pControl, TDataSet *pDtSet) { FLayoutConsulta->PanelCreate(pControl, pDtSet); };
    grid->IncrementoDados = [this](QWidget *pControl, TDataSet *pDtSet, const QString &pTagField) {
        FLayoutConsulta->PanelSet(pControl, pDtSet, pTagField);
    };
    grid->SetDataSource(FCnsConsulta->DataSource());
    FGridConsulta = grid;
}

void TfCns_GenericaTouch::ConsultaAutomatica()
{
    if (FDados.Filtros.isEmpty())
        Panel->setVisible(false);
    if (!FDados.Filtros.isEmpty() && !FDados.ConsultaAutomatico)
        return;
    QCoreApplication::processEvents();
    ExecutarConsulta();
}

// ---- showing ---------------------------------------------------------------------------------

void TfCns_GenericaTouch::showEvent(QShowEvent *pEvento)
{
    TModal::showEvent(pEvento);
    if (!pEvento->spontaneous())
        FormShow();
}

void TfCns_GenericaTouch::FormShow()
{
    for (QLineEdit *campo : std::initializer_list<QLineEdit *> {
             Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni, MskEd_DtFim, MskEd_FiltroComMascara })
        campo->clear();
    if (!FDados.Filtros.isEmpty() && !FDados.ConsultaAutomatico && !FConsulAutomatica)
        CriarGrid();
    if (!FGridConsulta)
        CriarGrid();
    if (!FDados.ConsultaAutomatico)
        for (QWidget *campo : std::initializer_list<QWidget *> {
                 Ed_TextValorCampo, NumEd_IntValorCampo, MskEd_DtIni, MskEd_FiltroComMascara })
            if (campo->isVisibleTo(this) && campo->isEnabled()) {
                campo->setFocus();
                break;
            }
    FConsulAutomatica = false;
}

// ---- the filter bar ---------------------------------------------------------------------------

const TConsultaFiltro *TfCns_GenericaTouch::FiltroSelecionado() const
{
    return FiltroDoIndice(CmbBox_FiltrarPor->currentIndex());
}

void TfCns_GenericaTouch::CmbBox_FiltrarPorChange()
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro)
        return;
    OrganizarFiltros(filtro->TipoFiltro);
    ConfigurarDatasUmaVez();
    PopularTipoFiltro(filtro->TipoFiltro);
    CarregarFiltroIni(*filtro);
}

void TfCns_GenericaTouch::OrganizarFiltros(TFiltroTipo pTipo)
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    Lbl_TextTipoFiltro->setVisible(De(pTipo, { TpFltr_Texto, TpFltr_Dictionary }));
    CmbBox_TextTipo->setVisible(De(pTipo, { TpFltr_Texto, TpFltr_Dictionary }));
    Ed_TextValorCampo->setVisible(De(pTipo, { TpFltr_Texto, TpFltr_TextoComposto }));
    NumEd_IntValorCampo->setVisible(De(pTipo, { TpFltr_Inteiro, TpFltr_Numero }));
    Lbl_ValorCampo->setVisible(
        De(pTipo, { TpFltr_Texto, TpFltr_Inteiro, TpFltr_Numero, TpFltr_TextoComposto }));
    for (QWidget *data :
        std::initializer_list<QWidget *> { Lbl_DtInicial, Lbl_DtFinal, MskEd_DtIni, MskEd_DtFim })
        data->setVisible(pTipo == TpFltr_DataPeriodo);
    MskEd_FiltroComMascara->setVisible(pTipo == TpFltr_ComMascara);
    Lbl_TextTipoFiltro->setText(pTipo == TpFltr_Dictionary ? u"Opções:"_s : u"Tipo de Filtro:"_s);
    Lbl_TextTipoFiltro->adjustSize();
    if (De(pTipo, { TpFltr_Inteiro, TpFltr_Numero }))
        Lbl_ValorCampo->move(NumEd_IntValorCampo->x(), Lbl_ValorCampo->y());
    else if (De(pTipo, { TpFltr_Texto, TpFltr_TextoComposto }))
        Lbl_ValorCampo->move(Ed_TextValorCampo->x(), Lbl_ValorCampo->y());
    if (pTipo == TpFltr_ComMascara && filtro) {
        MskEd_FiltroComMascara->AplicarMascara(filtro->Mascara);
        if (filtro->Mascara == kMascaraMaiuscula)
            MskEd_FiltroComMascara->setInputMask(u">"_s + MskEd_FiltroComMascara->inputMask());
    }
}

// The calendar decorator of the toolkit's set-up, given to the two date fields once; the
// tag keeps the form-wide set-up away from them.
void TfCns_GenericaTouch::ConfigurarDatasUmaVez()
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

void TfCns_GenericaTouch::PopularTipoFiltro(TFiltroTipo pTipo)
{
    CmbBox_TextTipo->clear();
    if (pTipo == TpFltr_Texto) {
        CmbBox_TextTipo->addItems(ComparacoesTexto());
        CmbBox_TextTipo->setCurrentIndex(0);
        return;
    }
    if (pTipo != TpFltr_Dictionary)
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
    CmbBox_TextTipoChange();
}

void TfCns_GenericaTouch::CarregarFiltroIni(const TConsultaFiltro &pFiltro)
{
    const TConsultaMemoria memoria(FDados.Definicao);
    switch (pFiltro.TipoFiltro) {
    case TpFltr_Texto:
        if (FDados.FiltroPadraoIni)
            Ed_TextValorCampo->setText(memoria.Valor(pFiltro));
        CmbBox_TextTipo->setCurrentIndex(qMin(memoria.Comparacao(pFiltro), CmbBox_TextTipo->count() - 1));
        break;
    case TpFltr_Inteiro:
        if (FDados.FiltroPadraoIni)
            NumEd_IntValorCampo->setText(memoria.Valor(pFiltro));
        break;
    case TpFltr_TextoComposto:
        if (FDados.FiltroPadraoIni)
            Ed_TextValorCampo->setText(memoria.Valor(pFiltro));
        break;
    default:
        break;
    }
}

// An option picked while the user works in the filter bar searches at once; the options
// filled by code while laying out do not.
void TfCns_GenericaTouch::CmbBox_TextTipoChange()
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro || filtro->TipoFiltro != TpFltr_Dictionary)
        return;
    const QWidget *foco = focusWidget();
    for (const QWidget *editor : std::initializer_list<const QWidget *> { Ed_TextValorCampo,
             NumEd_IntValorCampo, MskEd_DtFim, MskEd_FiltroComMascara, CmbBox_TextTipo, CmbBox_FiltrarPor })
        if (foco && foco == editor) {
            ExecutarConsulta();
            return;
        }
}

void TfCns_GenericaTouch::Ed_TextValorCampoKeyPress(QChar &Key)
{
    const TConsultaFiltro *filtro = FiltroSelecionado();
    if (!filtro)
        return;
    if (filtro->TipoFiltro == TpFltr_Inteiro) {
        TPN_Interface::KeyPressNumeric(NumEd_IntValorCampo, Key);
    } else if (filtro->TipoFiltro == TpFltr_Numero) {
        TPN_Interface::KeyPressDecimal(NumEd_IntValorCampo, Key);
        if (Key != Rtl::FormatSettings().DecimalSeparator)
            TPN_Interface::KeyPressNumeric(NumEd_IntValorCampo, Key);
    }
}

// ---- searching -------------------------------------------------------------------------------

TValorFiltro TfCns_GenericaTouch::ValorDosEditores() const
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

void TfCns_GenericaTouch::ExecutarConsulta()
{
    const TRegrasCondicao regras = TRegrasCondicao::Touch();
    const TConsultaFiltro *filtro = FiltroSelecionado();
    const TValorFiltro valor = ValorDosEditores();
    const TCondicaoConsulta condicao
        = TConsultaCondicao::Montar(FDados.Definicao.SQLFiltro, filtro, valor, FDados.FiltroCmbBox, regras);
    vSQL = TConsultaBuscaTouch::Preparar(*FCnsConsultaInterface, FDados.Definicao, condicao, regras);
    FCnsConsulta->Abrir();
    TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    if (FAfterOpen)
        FAfterOpen(dados);
    if (dados->Active() && !dados->IsEmpty() && !FDados.Filtros.isEmpty())
        TConsultaMemoria(FDados.Definicao)
            .Salvar(CmbBox_FiltrarPor->currentIndex(), filtro, valor, FDados.FiltroPadraoIni, false);
    FLayoutConsulta->SetColunas(FDados.Colunas);
    if (!FGridConsulta)
        CriarGrid();
    const int colunas = int(FDados.Colunas.size());
    FGridConsulta->SetPanelHeight(
        std::max(colunas >= 2 ? kAlturaLinhaPorColuna * colunas : kAlturaColunaUnica,
            TLyt_ConsultaGenericaTouch::AlturaDoCartao(colunas)));
    FGridConsulta->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
}

// ---- choosing and keys -----------------------------------------------------------------------

void TfCns_GenericaTouch::PnGridClick(QObject *Sender)
{
    TDataSet *dados = FCnsConsultaInterface->ConsultaDataSet();
    const auto *componente = dynamic_cast<const TPNComponente *>(Sender);
    if (!dados->Active() || dados->IsEmpty() || !componente)
        return;
    dados->SetRecNo(componente->Tag());
    SetModalResult(mrOk);
}

void TfCns_GenericaTouch::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_RETURN) {
        const QWidget *foco = focusWidget();
        if (foco == Ed_TextValorCampo || foco == NumEd_IntValorCampo || foco == MskEd_DtFim
            || foco == MskEd_FiltroComMascara) {
            Key = 0;
            ExecutarProtegido(this, [this] { ExecutarConsulta(); });
        }
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
