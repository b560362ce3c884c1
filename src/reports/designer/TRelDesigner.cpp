#include "reports/designer/TRelDesigner.h"

#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "reportengine/TRptLayout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "reports/TRel_Visualisador.h"
#include "reports/TfRel_VisualizadorDinamico.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString NomeDaBanda(const TRptBand &pBanda)
{
    if (TRptGroup *grupo = pBanda.Group())
        return (pBanda.Kind() == TRptBandKind::GroupHeader ? u"Cabeçalho do grupo "_s : u"Rodapé do grupo "_s)
            + grupo->objectName();
    switch (pBanda.Kind()) {
    case TRptBandKind::Title:
        return u"Título"_s;
    case TRptBandKind::PageHeader:
        return u"Cabeçalho"_s;
    case TRptBandKind::Detail:
        return u"Detalhe"_s;
    case TRptBandKind::Summary:
        return u"Sumário"_s;
    case TRptBandKind::PageFooter:
        return u"Rodapé"_s;
    default:
        return QString();
    }
}

// The text a component shows on the canvas.
QString TextoDesenhado(const TRptComponent &pComponente)
{
    if (const auto *rotulo = qobject_cast<const TRptLabel *>(&pComponente))
        return rotulo->Caption;
    if (const auto *campo = qobject_cast<const TRptDBText *>(&pComponente))
        return u"[%1]"_s.arg(campo->FieldName);
    if (const auto *memo = qobject_cast<const TRptMemo *>(&pComponente))
        return memo->FieldName.isEmpty() ? memo->Lines : u"[%1]"_s.arg(memo->FieldName);
    if (const auto *calculo = qobject_cast<const TRptDBCalc *>(&pComponente))
        return u"Σ[%1]"_s.arg(calculo->FieldName);
    return pComponente.objectName();
}

double Numero(const QString &pTexto)
{
    bool ok = false;
    const double valor = QString(pTexto).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok || valor < -10000 || valor > 10000)
        throw TExceptionValidacao(u"Valor inválido: %1"_s.arg(pTexto));
    return valor;
}

QString Medida(double pValor)
{
    return QString::number(pValor, 'f', 1);
}

bool SimNao(const QString &pTexto)
{
    const QString texto = pTexto.trimmed().toUpper();
    if (texto == u"S"_s || texto == u"SIM"_s)
        return true;
    if (texto == u"N"_s || texto == u"NÃO"_s || texto == u"NAO"_s)
        return false;
    throw TExceptionValidacao(u"Informe S ou N: %1"_s.arg(pTexto));
}

QString SimNao(bool pValor)
{
    return pValor ? u"S"_s : u"N"_s;
}

const QStringList kTiposParametro { u"string"_s, u"integer"_s, u"float"_s, u"date"_s, u"datetime"_s,
    u"boolean"_s };

// Runs pAcao from a widget's signal, its failure shown as a button's would be.
template <typename F> void Protegido(QObject *pSender, F &&pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &E) {
        TPN_Interface::ExceptionShow(pSender, E);
    }
}

} // namespace

// ---- canvas

TRelDesignerCanvas::TRelDesignerCanvas(QWidget *pParent)
    : QWidget(pParent)
{
    setObjectName(u"Pnl_Canvas"_s);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void TRelDesignerCanvas::SetLayout(TRptLayout *pLayout)
{
    FLayout = pLayout;
    FSelecionado = nullptr;
    FArrastado = nullptr;
    Atualizar();
}

std::vector<TRptBand *> TRelDesignerCanvas::Bandas() const
{
    std::vector<TRptBand *> bandas;
    if (!FLayout)
        return bandas;
    TRptReport &relatorio = FLayout->Report();
    for (TRptBandKind tipo : { TRptBandKind::Title, TRptBandKind::PageHeader })
        if (TRptBand *banda = relatorio.FindBand(tipo))
            bandas.push_back(banda);
    for (TRptGroup *grupo : relatorio.Groups())
        bandas.push_back(grupo->Header());
    if (TRptBand *detalhe = relatorio.FindBand(TRptBandKind::Detail))
        bandas.push_back(detalhe);
    for (auto grupo = relatorio.Groups().rbegin(); grupo != relatorio.Groups().rend(); ++grupo)
        bandas.push_back((*grupo)->Footer());
    for (TRptBandKind tipo : { TRptBandKind::Summary, TRptBandKind::PageFooter })
        if (TRptBand *banda = relatorio.FindBand(tipo))
            bandas.push_back(banda);
    return bandas;
}

int TRelDesignerCanvas::TopoDe(const TRptBand &pBanda) const
{
    int topo = 0;
    for (const TRptBand *banda : Bandas()) {
        topo += kFaixaTitulo;
        if (banda == &pBanda)
            return topo;
        topo += qRound(banda->HeightMm * kPxPorMm);
    }
    return topo;
}

QRect TRelDesignerCanvas::RetanguloDe(const TRptBand &pBanda) const
{
    const int largura = FLayout ? qRound(FLayout->Report().PageSetup.PageSizeMm().width() * kPxPorMm) : 0;
    return QRect(0, TopoDe(pBanda), largura, qRound(pBanda.HeightMm * kPxPorMm));
}

QRect TRelDesignerCanvas::RetanguloDe(const TRptComponent &pComponente) const
{
    const QRectF mm = pComponente.GeometryMm();
    return QRect(qRound(mm.left() * kPxPorMm), TopoDe(*pComponente.Band()) + qRound(mm.top() * kPxPorMm),
        qRound(mm.width() * kPxPorMm), qRound(mm.height() * kPxPorMm));
}

void TRelDesignerCanvas::Atualizar()
{
    int altura = 0;
    for (const TRptBand *banda : Bandas())
        altura += kFaixaTitulo + qRound(banda->HeightMm * kPxPorMm);
    const int largura = FLayout ? qRound(FLayout->Report().PageSetup.PageSizeMm().width() * kPxPorMm) : 0;
    setMinimumSize(largura + 1, altura + 1);
    resize(largura + 1, altura + 1);
    update();
}

void TRelDesignerCanvas::Selecionar(QObject *pObjeto)
{
    FSelecionado = pObjeto;
    update();
}

void TRelDesignerCanvas::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().window());
    for (const TRptBand *banda : Bandas()) {
        const QRect area = RetanguloDe(*banda);
        const QRect faixa(area.left(), area.top() - kFaixaTitulo, area.width(), kFaixaTitulo);
        pintor.fillRect(faixa, banda == FSelecionado ? QColor(0x99, 0xc2, 0xff) : QColor(0xdd, 0xdd, 0xdd));
        pintor.drawText(faixa.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, NomeDaBanda(*banda));
        pintor.fillRect(area, Qt::white);
        for (const TRptComponent *componente : banda->Components()) {
            const QRect caixa = RetanguloDe(*componente);
            pintor.setPen(componente == FSelecionado ? QPen(Qt::blue, 2) : QPen(Qt::gray, 1, Qt::DotLine));
            pintor.drawRect(caixa);
            pintor.setPen(Qt::black);
            pintor.drawText(
                caixa.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TextoDesenhado(*componente));
            if (componente == FSelecionado)
                pintor.fillRect(
                    QRect(caixa.bottomRight() - QPoint(kCanto, kCanto), QSize(kCanto, kCanto)), Qt::blue);
        }
    }
}

TRptComponent *TRelDesignerCanvas::ComponenteEm(const QPoint &pPonto) const
{
    for (const TRptBand *banda : Bandas())
        for (auto componente = banda->Components().rbegin(); componente != banda->Components().rend();
             ++componente)
            if (RetanguloDe(**componente).adjusted(0, 0, 1, 1).contains(pPonto))
                return *componente;
    return nullptr;
}

TRptBand *TRelDesignerCanvas::BandaEm(const QPoint &pPonto) const
{
    for (TRptBand *banda : Bandas())
        if (RetanguloDe(*banda).adjusted(0, -kFaixaTitulo, 0, 0).contains(pPonto))
            return banda;
    return nullptr;
}

void TRelDesignerCanvas::mousePressEvent(QMouseEvent *pEvento)
{
    const QPoint ponto = pEvento->position().toPoint();
    FArrastado = ComponenteEm(ponto);
    QObject *escolhido = FArrastado ? static_cast<QObject *>(FArrastado) : BandaEm(ponto);
    if (FArrastado) {
        const QRect caixa = RetanguloDe(*FArrastado);
        FRedimensionando = (caixa.bottomRight() - ponto).manhattanLength() <= kCanto * 2;
        FInicio = ponto;
        FGeometriaInicial = FArrastado->GeometryMm();
    }
    Selecionar(escolhido);
    if (OnSelecionar)
        OnSelecionar(escolhido);
}

void TRelDesignerCanvas::mouseMoveEvent(QMouseEvent *pEvento)
{
    if (!FArrastado || !(pEvento->buttons() & Qt::LeftButton))
        return;
    const QPointF deslocamento = QPointF(pEvento->position().toPoint() - FInicio) / kPxPorMm;
    QRectF geometria = FGeometriaInicial;
    if (FRedimensionando) {
        geometria.setWidth(qMax(1.0, FGeometriaInicial.width() + deslocamento.x()));
        geometria.setHeight(qMax(1.0, FGeometriaInicial.height() + deslocamento.y()));
    } else
        geometria.moveTopLeft(QPointF(qMax(0.0, FGeometriaInicial.left() + deslocamento.x()),
            qMax(0.0, FGeometriaInicial.top() + deslocamento.y())));
    FArrastado->SetGeometryMm(geometria);
    update();
}

void TRelDesignerCanvas::mouseReleaseEvent(QMouseEvent *)
{
    if (FArrastado && FArrastado->GeometryMm() != FGeometriaInicial && OnAlterar)
        OnAlterar();
    FArrastado = nullptr;
}

// ---- designer

TRelDesigner::TRelDesigner(TfRel_VisualizadorDinamico &pHost)
    : TModalEscurecer(nullptr)
    , FHost(pHost)
    , FLayout(std::make_unique<TRptLayout>())
{
    setObjectName(u"ppDesigner"_s);
    SetCaption(u"Gerador de Relatórios"_s);
    resize(1100, 700);
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(u"Nome:"_s, this));
    Edt_Nome = Criar<TPNEdit>(u"Edt_Nome"_s);
    topo->addWidget(Edt_Nome, 1);
    for (const auto &[nome, texto, acao] : {
             std::tuple { "Btn_Gravar", "Gravar", &TRelDesigner::Gravar },
             std::tuple { "Btn_Visualizar", "Visualizar", &TRelDesigner::Visualizar },
         }) {
        auto *botao = Criar<TPNButton>(QString::fromLatin1(nome));
        botao->setText(QString::fromLatin1(texto));
        TPN_Botao::LigarClique(botao, this, [this, acao = acao] { (this->*acao)(); });
        topo->addWidget(botao);
    }
    auto *fechar = Criar<TPNButton>(u"Btn_Fechar"_s);
    fechar->setText(u"Fechar"_s);
    TPN_Botao::LigarClique(fechar, this, [this] { Close(); });
    topo->addWidget(fechar);
    layout->addLayout(topo);
    auto *paleta = new QHBoxLayout;
    MontarPaleta(paleta);
    layout->addLayout(paleta);

    auto *paginas = Criar<TPNPageControl>(u"Pgc_Designer"_s);
    auto *divisao = new QSplitter(Qt::Horizontal);
    auto *lateral = new QSplitter(Qt::Vertical, divisao);
    Tvw_Estrutura = new QTreeWidget(lateral);
    Tvw_Estrutura->setObjectName(u"Tvw_Estrutura"_s);
    Tvw_Estrutura->setHeaderLabel(u"Estrutura"_s);
    Grd_Propriedades = new QTableWidget(0, 2, lateral);
    Grd_Propriedades->setObjectName(u"Grd_Propriedades"_s);
    Grd_Propriedades->setHorizontalHeaderLabels({ u"Propriedade"_s, u"Valor"_s });
    Grd_Propriedades->horizontalHeader()->setStretchLastSection(true);
    Grd_Propriedades->verticalHeader()->hide();
    auto *rolagem = new QScrollArea(divisao);
    Pnl_Canvas = new TRelDesignerCanvas(rolagem);
    rolagem->setWidget(Pnl_Canvas);
    divisao->setStretchFactor(1, 3);
    paginas->addTab(divisao, u"Layout"_s);
    paginas->addTab(MontarPaginaDados(), u"Dados"_s);
    layout->addWidget(paginas, 1);

    Pnl_Canvas->OnSelecionar = [this](QObject *pObjeto) { Selecionar(pObjeto); };
    Pnl_Canvas->OnAlterar = [this] { RelerPropriedades(); };
    connect(Tvw_Estrutura, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *pNo) {
        if (!FMontando && pNo)
            Selecionar(pNo->data(0, Qt::UserRole).value<QObject *>());
    });
    connect(Grd_Propriedades, &QTableWidget::cellChanged, this, [this](int pLinha, int pColuna) {
        if (!FMontando && pColuna == 1)
            Protegido(this, [&] { PropriedadeAlterada(pLinha); });
    });
    // Escape closes, as in every dialog of the designer.
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, quint16 &Key, Qt::KeyboardModifiers) {
        if (Key == TPNTeclado::VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
    TPN_Interface::SetupInterface(this);
    Recomecar(std::make_unique<TRptLayout>());
}

TRelDesigner::~TRelDesigner() = default;

void TRelDesigner::MontarPaleta(QBoxLayout *pLayout)
{
    const struct {
        const char *Nome;
        const char *Texto;
        std::function<void()> Acao;
    } itens[] = {
        { "Btn_AddTitulo", "Título", [this] { Selecionar(FLayout->Report().Title()); } },
        { "Btn_AddCabecalho", "Cabeçalho", [this] { Selecionar(FLayout->Report().PageHeader()); } },
        { "Btn_AddDetalhe", "Detalhe", [this] { Selecionar(FLayout->Report().Detail()); } },
        { "Btn_AddSumario", "Sumário", [this] { Selecionar(FLayout->Report().Summary()); } },
        { "Btn_AddRodape", "Rodapé", [this] { Selecionar(FLayout->Report().PageFooter()); } },
        { "Btn_AddGrupo", "Grupo", [this] { AdicionarGrupo(); } },
        { "Btn_AddTexto", "Texto",
            [this] { AdicionarComponente<TRptLabel>(u"ppLabel"_s, 40, 5)->Caption = u"Texto"_s; } },
        { "Btn_AddCampo", "Campo", [this] { AdicionarComponente<TRptDBText>(u"ppDBText"_s, 40, 5); } },
        { "Btn_AddMemo", "Memo", [this] { AdicionarComponente<TRptMemo>(u"ppMemo"_s, 60, 10); } },
        { "Btn_AddCalculo", "Cálculo", [this] { AdicionarComponente<TRptDBCalc>(u"ppDBCalc"_s, 30, 5); } },
        { "Btn_AddVariavel", "Variável do Sistema",
            [this] { AdicionarComponente<TRptSystemVariable>(u"ppSystemVariable"_s, 30, 5); } },
        { "Btn_AddLinha", "Linha", [this] { AdicionarComponente<TRptLine>(u"ppLine"_s, 60, 1); } },
        { "Btn_AddForma", "Forma", [this] { AdicionarComponente<TRptShape>(u"ppShape"_s, 30, 10); } },
        { "Btn_Excluir", "Excluir", [this] { Excluir(); } },
    };
    for (const auto &item : itens) {
        auto *botao = Criar<TPNButton>(QString::fromLatin1(item.Nome));
        botao->setText(QString::fromUtf8(item.Texto));
        TPN_Botao::LigarClique(botao, this, [this, acao = item.Acao] {
            acao();
            MontarArvore();
            Pnl_Canvas->Atualizar();
        });
        pLayout->addWidget(botao);
    }
    pLayout->addStretch();
}

QWidget *TRelDesigner::MontarPaginaDados()
{
    auto *pagina = new QWidget;
    auto *layout = new QHBoxLayout(pagina);
    auto *esquerda = new QVBoxLayout;
    Lst_Visoes = new QListWidget(pagina);
    Lst_Visoes->setObjectName(u"Lst_Visoes"_s);
    esquerda->addWidget(Lst_Visoes);
    auto *nova = Criar<TPNButton>(u"Btn_NovaVisao"_s, pagina);
    nova->setText(u"Nova Visão"_s);
    TPN_Botao::LigarClique(nova, this, [this] { NovaVisao(); });
    esquerda->addWidget(nova);
    auto *excluir = Criar<TPNButton>(u"Btn_ExcluirVisao"_s, pagina);
    excluir->setText(u"Excluir Visão"_s);
    TPN_Botao::LigarClique(excluir, this, [this] { ExcluirVisao(); });
    esquerda->addWidget(excluir);
    esquerda->addWidget(new QLabel(u"Visão do relatório:"_s, pagina));
    Cmb_VisaoRelatorio = Criar<TPNComboBox>(u"Cmb_VisaoRelatorio"_s, pagina);
    esquerda->addWidget(Cmb_VisaoRelatorio);
    layout->addLayout(esquerda);
    auto *direita = new QVBoxLayout;
    direita->addWidget(new QLabel(u"SQL:"_s, pagina));
    Memo_Sql = Criar<TPNMemo>(u"Memo_Sql"_s, pagina);
    direita->addWidget(Memo_Sql, 2);
    direita->addWidget(new QLabel(u"Parâmetros:"_s, pagina));
    Grd_Parametros = new QTableWidget(0, 2, pagina);
    Grd_Parametros->setObjectName(u"Grd_Parametros"_s);
    Grd_Parametros->setHorizontalHeaderLabels({ u"Nome"_s, u"Tipo"_s });
    Grd_Parametros->horizontalHeader()->setStretchLastSection(true);
    direita->addWidget(Grd_Parametros, 1);
    auto *botoes = new QHBoxLayout;
    const struct {
        const char *Nome;
        const char *Texto;
        std::function<void()> Acao;
    } acoes[] = {
        { "Btn_AddParametro", "Adicionar Parâmetro",
            [this] {
                const int linha = Grd_Parametros->rowCount();
                Grd_Parametros->insertRow(linha);
                Grd_Parametros->setItem(linha, 0, new QTableWidgetItem(u"PARAM%1"_s.arg(linha + 1)));
                Grd_Parametros->setItem(linha, 1, new QTableWidgetItem(kTiposParametro.first()));
            } },
        { "Btn_RemParametro", "Remover Parâmetro",
            [this] {
                if (Grd_Parametros->currentRow() >= 0)
                    Grd_Parametros->removeRow(Grd_Parametros->currentRow());
            } },
        { "Btn_SobeParametro", "Subir", [this] { MoverParametro(-1); } },
        { "Btn_DesceParametro", "Descer", [this] { MoverParametro(1); } },
    };
    for (const auto &acao : acoes) {
        auto *botao = Criar<TPNButton>(QString::fromLatin1(acao.Nome), pagina);
        botao->setText(QString::fromUtf8(acao.Texto));
        TPN_Botao::LigarClique(botao, this, [this, f = acao.Acao] {
            f();
            GravarVisao();
        });
        botoes->addWidget(botao);
    }
    direita->addLayout(botoes);
    auto *mestre = new QHBoxLayout;
    mestre->addWidget(new QLabel(u"Mestre:"_s, pagina));
    Cmb_Mestre = Criar<TPNComboBox>(u"Cmb_Mestre"_s, pagina);
    mestre->addWidget(Cmb_Mestre);
    mestre->addWidget(new QLabel(u"Campos da visão:"_s, pagina));
    Edt_CamposDetalhe = Criar<TPNEdit>(u"Edt_CamposDetalhe"_s, pagina);
    mestre->addWidget(Edt_CamposDetalhe);
    mestre->addWidget(new QLabel(u"Campos do mestre:"_s, pagina));
    Edt_CamposMestre = Criar<TPNEdit>(u"Edt_CamposMestre"_s, pagina);
    mestre->addWidget(Edt_CamposMestre);
    direita->addLayout(mestre);
    layout->addLayout(direita, 3);

    connect(Lst_Visoes, &QListWidget::currentRowChanged, this, [this] { VisaoEscolhida(); });
    connect(Memo_Sql, &QPlainTextEdit::textChanged, this, [this] { GravarVisao(); });
    connect(Grd_Parametros, &QTableWidget::cellChanged, this, [this] { GravarVisao(); });
    connect(Cmb_Mestre, &QComboBox::currentIndexChanged, this, [this] { GravarVisao(); });
    connect(Edt_CamposDetalhe, &QLineEdit::textChanged, this, [this] { GravarVisao(); });
    connect(Edt_CamposMestre, &QLineEdit::textChanged, this, [this] { GravarVisao(); });
    connect(Cmb_VisaoRelatorio, &QComboBox::currentIndexChanged, this, [this] {
        if (!FMontando)
            FLayout->Report().SetDataPipeline(Visao(Cmb_VisaoRelatorio->currentText()));
    });
    return pagina;
}

void TRelDesigner::Abrir(const TRelatorioItem &pItem)
{
    std::unique_ptr<TRptLayout> layout;
    try {
        layout = pItem.LAYOUT.isEmpty() ? std::make_unique<TRptLayout>() : TRptLayout::Load(pItem.LAYOUT);
    } catch (const ERptError &E) {
        throw TExceptionValidacao(E.Message());
    }
    FItem = pItem;
    Edt_Nome->setText(pItem.DESCRICAO);
    Recomecar(std::move(layout));
}

void TRelDesigner::CarregarTemplate(const QByteArray &pTemplate)
{
    try {
        Recomecar(TRptLayout::Load(pTemplate));
    } catch (const ERptError &E) {
        throw TExceptionValidacao(E.Message());
    }
}

void TRelDesigner::Recomecar(std::unique_ptr<TRptLayout> pLayout)
{
    Pnl_Canvas->SetLayout(nullptr);
    FSelecionado = nullptr;
    FLayout = std::move(pLayout);
    Pnl_Canvas->SetLayout(FLayout.get());
    MontarArvore();
    MontarVisoes();
    MontarPropriedades();
}

void TRelDesigner::MontarArvore()
{
    const QScopedValueRollback<bool> montando(FMontando, true);
    Tvw_Estrutura->clear();
    auto *raiz = new QTreeWidgetItem({ FLayout->Report().objectName() });
    raiz->setData(0, Qt::UserRole, QVariant::fromValue<QObject *>(&FLayout->Report()));
    Tvw_Estrutura->addTopLevelItem(raiz);
    QTreeWidgetItem *atual = raiz;
    for (TRptGroup *grupo : FLayout->Report().Groups()) {
        auto *no = new QTreeWidgetItem(raiz, { u"Grupo "_s + grupo->objectName() });
        no->setData(0, Qt::UserRole, QVariant::fromValue<QObject *>(grupo));
        if (grupo == FSelecionado)
            atual = no;
    }
    for (TRptBand *banda : Pnl_Canvas->Bandas()) {
        auto *no = new QTreeWidgetItem(raiz, { NomeDaBanda(*banda) });
        no->setData(0, Qt::UserRole, QVariant::fromValue<QObject *>(banda));
        if (banda == FSelecionado)
            atual = no;
        for (TRptComponent *componente : banda->Components()) {
            auto *folha = new QTreeWidgetItem(no, { componente->objectName() });
            folha->setData(0, Qt::UserRole, QVariant::fromValue<QObject *>(componente));
            if (componente == FSelecionado)
                atual = folha;
        }
    }
    Tvw_Estrutura->expandAll();
    Tvw_Estrutura->setCurrentItem(atual);
}

void TRelDesigner::Selecionar(QObject *pObjeto)
{
    FSelecionado = pObjeto;
    Pnl_Canvas->Selecionar(pObjeto);
    MontarArvore();
    MontarPropriedades();
}

TRptBand *TRelDesigner::BandaAlvo()
{
    if (auto *banda = qobject_cast<TRptBand *>(FSelecionado))
        return banda;
    if (auto *componente = qobject_cast<TRptComponent *>(FSelecionado))
        return componente->Band();
    return FLayout->Report().Detail();
}

QString TRelDesigner::NomeLivre(const QString &pPrefixo) const
{
    const std::vector<TRptComponent *> todos = FLayout->Report().AllComponents();
    for (int n = 1;; ++n) {
        const QString nome = pPrefixo + QString::number(n);
        if (std::none_of(
                todos.cbegin(), todos.cend(), [&](const TRptComponent *c) { return c->objectName() == nome; })
            && !FLayout->Report().findChild<QObject *>(nome))
            return nome;
    }
}

template <typename T>
T *TRelDesigner::AdicionarComponente(const QString &pPrefixo, double pLargura, double pAltura)
{
    TRptBand *banda = BandaAlvo();
    auto *componente
        = banda->Add<T>(NomeLivre(pPrefixo), 2, 0, pLargura, qMin(pAltura, qMax(1.0, banda->HeightMm)));
    Selecionar(componente);
    return componente;
}

void TRelDesigner::AdicionarGrupo()
{
    TRptGroup *grupo = FLayout->Report().AddGroup(NomeLivre(u"ppGroup"_s));
    Selecionar(grupo);
}

// A component, or a group (chosen itself or by one of its bands) with its bands.
void TRelDesigner::Excluir()
{
    if (auto *componente = qobject_cast<TRptComponent *>(FSelecionado)) {
        TRptBand *banda = componente->Band();
        Selecionar(banda);
        banda->Remove(componente);
        return;
    }
    auto *grupo = qobject_cast<TRptGroup *>(FSelecionado);
    if (auto *banda = qobject_cast<TRptBand *>(FSelecionado))
        grupo = banda->Group();
    if (!grupo)
        throw TExceptionValidacao(u"Selecione um componente ou um grupo!"_s);
    Selecionar(&FLayout->Report());
    FLayout->RemoveGroup(grupo);
}

TRptPipeline *TRelDesigner::Visao(const QString &pNome) const
{
    if (pNome.trimmed().isEmpty())
        return nullptr;
    TRptPipeline *visao = FLayout->FindPipeline(pNome.trimmed());
    if (!visao)
        throw TExceptionValidacao(u"Visão de dados não encontrada: %1"_s.arg(pNome));
    return visao;
}

void TRelDesigner::MontarPropriedades()
{
    const QScopedValueRollback<bool> montando(FMontando, true);
    FPropriedades = PropriedadesDe(FSelecionado);
    Grd_Propriedades->setRowCount(FPropriedades.size());
    for (int linha = 0; linha < FPropriedades.size(); ++linha) {
        auto *nome = new QTableWidgetItem(FPropriedades[linha].Nome);
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        Grd_Propriedades->setItem(linha, 0, nome);
        Grd_Propriedades->setItem(linha, 1, new QTableWidgetItem(FPropriedades[linha].Ler()));
    }
}

// The grid's rows stay as they are while a value is written: only their texts are read again,
// so that an editor open on another row (or a refresh arriving later) finds them unchanged.
void TRelDesigner::PropriedadeAlterada(int pLinha)
{
    if (pLinha >= FPropriedades.size())
        return;
    const auto reler = qScopeGuard([this] {
        MontarArvore();
        RelerPropriedades();
        Pnl_Canvas->Atualizar();
    });
    FPropriedades[pLinha].Gravar(Grd_Propriedades->item(pLinha, 1)->text());
}

void TRelDesigner::RelerPropriedades()
{
    const QScopedValueRollback<bool> montando(FMontando, true);
    for (int linha = 0; linha < FPropriedades.size() && linha < Grd_Propriedades->rowCount(); ++linha)
        if (QTableWidgetItem *valor = Grd_Propriedades->item(linha, 1))
            valor->setText(FPropriedades[linha].Ler());
}

QList<TRelDesigner::TPropriedade> TRelDesigner::PropriedadesDe(QObject *pObjeto)
{
    QList<TPropriedade> lista;
    if (auto *componente = qobject_cast<TRptComponent *>(pObjeto)) {
        const auto lado = [componente](auto ler, auto gravar) {
            return std::pair { [componente, ler] { return Medida(ler(componente->GeometryMm())); },
                [componente, gravar](const QString &pTexto) {
                    QRectF r = componente->GeometryMm();
                    gravar(r, Numero(pTexto));
                    componente->SetGeometryMm(r);
                } };
        };
        lista << TPropriedade { u"Nome"_s, [componente] { return componente->objectName(); },
            [componente](const QString &pTexto) {
                if (pTexto.trimmed().isEmpty())
                    throw TExceptionValidacao(u"Informe o nome!"_s);
                componente->setObjectName(pTexto.trimmed());
            } };
        const auto [lerE, gravarE]
            = lado([](const QRectF &r) { return r.left(); }, [](QRectF &r, double v) { r.moveLeft(v); });
        lista << TPropriedade { u"Esquerda"_s, lerE, gravarE };
        const auto [lerT, gravarT]
            = lado([](const QRectF &r) { return r.top(); }, [](QRectF &r, double v) { r.moveTop(v); });
        lista << TPropriedade { u"Topo"_s, lerT, gravarT };
        const auto [lerL, gravarL] = lado(
            [](const QRectF &r) { return r.width(); }, [](QRectF &r, double v) { r.setWidth(qMax(0.0, v)); });
        lista << TPropriedade { u"Largura"_s, lerL, gravarL };
        const auto [lerA, gravarA] = lado([](const QRectF &r) { return r.height(); },
            [](QRectF &r, double v) { r.setHeight(qMax(0.0, v)); });
        lista << TPropriedade { u"Altura"_s, lerA, gravarA };
        lista << TPropriedade { u"Visível"_s, [componente] { return SimNao(componente->Visible); },
            [componente](const QString &pTexto) { componente->Visible = SimNao(pTexto); } };
        if (auto *texto = qobject_cast<TRptText *>(componente)) {
            lista << TPropriedade { u"Fonte"_s, [texto] { return texto->Font.Family; },
                [texto](const QString &pTexto) { texto->Font.Family = pTexto.trimmed(); } };
            lista << TPropriedade { u"Tamanho da fonte"_s, [texto] { return Medida(texto->Font.SizePt); },
                [texto](const QString &pTexto) { texto->Font.SizePt = qMax(1.0, Numero(pTexto)); } };
            lista << TPropriedade { u"Negrito"_s, [texto] { return SimNao(texto->Font.Bold); },
                [texto](const QString &pTexto) { texto->Font.Bold = SimNao(pTexto); } };
        }
        if (auto *rotulo = qobject_cast<TRptLabel *>(componente))
            lista << TPropriedade { u"Texto"_s, [rotulo] { return rotulo->Caption; },
                [rotulo](const QString &pTexto) { rotulo->Caption = pTexto; } };
        const auto campo = [this, &lista](QPointer<TRptPipeline> *pVisao, QString *pCampo) {
            lista << TPropriedade { u"Visão"_s,
                [pVisao] { return *pVisao ? (*pVisao)->objectName() : QString(); },
                [this, pVisao](const QString &pTexto) { *pVisao = Visao(pTexto); } };
            lista << TPropriedade { u"Campo"_s, [pCampo] { return *pCampo; },
                [pCampo](const QString &pTexto) { *pCampo = pTexto.trimmed(); } };
        };
        if (auto *dado = qobject_cast<TRptDBText *>(componente)) {
            campo(&dado->Pipeline, &dado->FieldName);
            lista << TPropriedade { u"Formato"_s, [dado] { return dado->DisplayFormat; },
                [dado](const QString &pTexto) { dado->DisplayFormat = pTexto; } };
        }
        if (auto *memo = qobject_cast<TRptMemo *>(componente)) {
            lista << TPropriedade { u"Linhas"_s, [memo] { return memo->Lines; },
                [memo](const QString &pTexto) { memo->Lines = pTexto; } };
            campo(&memo->Pipeline, &memo->FieldName);
        }
        if (auto *calculo = qobject_cast<TRptDBCalc *>(componente))
            campo(&calculo->Pipeline, &calculo->FieldName);
        return lista;
    }
    if (auto *banda = qobject_cast<TRptBand *>(pObjeto)) {
        lista << TPropriedade { u"Altura"_s, [banda] { return Medida(banda->HeightMm); },
            [banda](const QString &pTexto) { banda->HeightMm = qMax(0.0, Numero(pTexto)); } };
        lista << TPropriedade { u"Visível"_s, [banda] { return SimNao(banda->Visible); },
            [banda](const QString &pTexto) { banda->Visible = SimNao(pTexto); } };
        lista << TPropriedade { u"Estica"_s, [banda] { return SimNao(banda->Stretch); },
            [banda](const QString &pTexto) { banda->Stretch = SimNao(pTexto); } };
        return lista;
    }
    if (auto *grupo = qobject_cast<TRptGroup *>(pObjeto)) {
        lista << TPropriedade { u"Campo de quebra"_s, [grupo] { return grupo->BreakField; },
            [grupo](const QString &pTexto) { grupo->BreakField = pTexto.trimmed(); } };
        lista << TPropriedade { u"Nova página"_s, [grupo] { return SimNao(grupo->NewPage); },
            [grupo](const QString &pTexto) { grupo->NewPage = SimNao(pTexto); } };
        lista << TPropriedade { u"Manter junto"_s, [grupo] { return SimNao(grupo->KeepTogether); },
            [grupo](const QString &pTexto) { grupo->KeepTogether = SimNao(pTexto); } };
        return lista;
    }
    if (auto *relatorio = qobject_cast<TRptReport *>(pObjeto)) {
        lista << TPropriedade { u"Largura do papel"_s,
            [relatorio] { return Medida(relatorio->PageSetup.PaperMm.width()); },
            [relatorio](const QString &pTexto) {
                relatorio->PageSetup.PaperMm.setWidth(qMax(10.0, Numero(pTexto)));
            } };
        lista << TPropriedade { u"Altura do papel"_s,
            [relatorio] { return Medida(relatorio->PageSetup.PaperMm.height()); },
            [relatorio](const QString &pTexto) {
                relatorio->PageSetup.PaperMm.setHeight(qMax(10.0, Numero(pTexto)));
            } };
    }
    return lista;
}

// ---- data views

void TRelDesigner::MontarVisoes()
{
    {
        const QScopedValueRollback<bool> montando(FMontando, true);
        Lst_Visoes->clear();
        Cmb_VisaoRelatorio->clear();
        Cmb_Mestre->clear();
        Cmb_VisaoRelatorio->addItem(QString());
        Cmb_Mestre->addItem(QString());
        for (TRptPipeline *visao : FLayout->Pipelines()) {
            Lst_Visoes->addItem(visao->objectName());
            Cmb_VisaoRelatorio->addItem(visao->objectName());
            Cmb_Mestre->addItem(visao->objectName());
        }
        TRptPipeline *principal = FLayout->Report().DataPipeline();
        Cmb_VisaoRelatorio->setCurrentIndex(
            principal ? Cmb_VisaoRelatorio->findText(principal->objectName()) : 0);
    }
    Lst_Visoes->setCurrentRow(FLayout->Pipelines().empty() ? -1 : 0);
    VisaoEscolhida();
}

void TRelDesigner::VisaoEscolhida()
{
    const int linha = Lst_Visoes->currentRow();
    const bool tem = linha >= 0 && linha < static_cast<int>(FLayout->Pipelines().size());
    for (QWidget *controle : std::initializer_list<QWidget *> {
             Memo_Sql, Grd_Parametros, Cmb_Mestre, Edt_CamposDetalhe, Edt_CamposMestre })
        controle->setEnabled(tem);
    const QScopedValueRollback<bool> montando(FMontando, true);
    Memo_Sql->clear();
    Grd_Parametros->setRowCount(0);
    Cmb_Mestre->setCurrentIndex(0);
    Edt_CamposDetalhe->clear();
    Edt_CamposMestre->clear();
    if (tem) {
        TRptPipeline *visao = FLayout->Pipelines()[linha];
        const TRptDataView &dados = FLayout->DataView(*visao);
        Memo_Sql->setPlainText(dados.Sql);
        for (const TRptDataViewParameter &parametro : dados.Parameters) {
            const int n = Grd_Parametros->rowCount();
            Grd_Parametros->insertRow(n);
            Grd_Parametros->setItem(n, 0, new QTableWidgetItem(parametro.Name));
            Grd_Parametros->setItem(n, 1, new QTableWidgetItem(parametro.Type));
        }
        if (visao->Master())
            Cmb_Mestre->setCurrentIndex(Cmb_Mestre->findText(visao->Master()->objectName()));
        Edt_CamposDetalhe->setText(visao->DetailFields().join(u';'));
        Edt_CamposMestre->setText(visao->MasterFields().join(u';'));
    }
}

// The view on screen into the layout; a parameter of an unknown type is refused.
void TRelDesigner::GravarVisao()
{
    const int linha = Lst_Visoes->currentRow();
    if (FMontando || linha < 0 || linha >= static_cast<int>(FLayout->Pipelines().size()))
        return;
    TRptPipeline *visao = FLayout->Pipelines()[linha];
    TRptDataView &dados = FLayout->DataView(*visao);
    dados.Sql = Memo_Sql->toPlainText();
    dados.Parameters.clear();
    for (int n = 0; n < Grd_Parametros->rowCount(); ++n) {
        const QString nome
            = Grd_Parametros->item(n, 0) ? Grd_Parametros->item(n, 0)->text().trimmed() : QString();
        const QString tipo
            = Grd_Parametros->item(n, 1) ? Grd_Parametros->item(n, 1)->text().trimmed() : QString();
        if (!nome.isEmpty())
            dados.Parameters.push_back(
                { nome, kTiposParametro.contains(tipo) ? tipo : kTiposParametro.first() });
    }
    TRptPipeline *mestre
        = Cmb_Mestre->currentIndex() > 0 ? FLayout->FindPipeline(Cmb_Mestre->currentText()) : nullptr;
    if (mestre == visao)
        mestre = nullptr;
    visao->SetMaster(mestre, Edt_CamposDetalhe->text().trimmed(), Edt_CamposMestre->text().trimmed());
}

void TRelDesigner::NovaVisao()
{
    int n = static_cast<int>(FLayout->Pipelines().size()) + 1;
    QString nome = u"ppDBPipeline"_s;
    while (FLayout->FindPipeline(nome))
        nome = u"ppDBPipeline%1"_s.arg(n++);
    TRptPipeline *visao = FLayout->AddPipeline(nome);
    if (!FLayout->Report().DataPipeline())
        FLayout->Report().SetDataPipeline(visao);
    MontarVisoes();
    Lst_Visoes->setCurrentRow(static_cast<int>(FLayout->Pipelines().size()) - 1);
}

// A view that components or other views read is kept, and what reads it is named.
void TRelDesigner::ExcluirVisao()
{
    const int linha = Lst_Visoes->currentRow();
    if (linha < 0 || linha >= static_cast<int>(FLayout->Pipelines().size()))
        throw TExceptionValidacao(u"Selecione uma visão de dados!"_s);
    TRptPipeline *visao = FLayout->Pipelines()[linha];
    QStringList usuarios;
    for (TRptComponent *componente : FLayout->Report().AllComponents()) {
        const std::vector<TRptPipeline *> lidas = componente->Pipelines();
        if (std::find(lidas.cbegin(), lidas.cend(), visao) != lidas.cend())
            usuarios << componente->objectName();
    }
    for (TRptPipeline *outra : FLayout->Pipelines())
        if (outra->Master() == visao)
            usuarios << outra->objectName();
    if (!usuarios.isEmpty())
        throw TExceptionValidacao(u"A visão %1 não pode ser excluída: é usada por %2."_s.arg(
            visao->objectName(), usuarios.join(u", "_s)));
    FLayout->RemovePipeline(visao);
    MontarVisoes();
}

void TRelDesigner::MoverParametro(int pDelta)
{
    const int linha = Grd_Parametros->currentRow();
    const int destino = linha + pDelta;
    if (linha < 0 || destino < 0 || destino >= Grd_Parametros->rowCount())
        return;
    {
        const QScopedValueRollback<bool> montando(FMontando, true);
        for (int coluna = 0; coluna < 2; ++coluna) {
            QTableWidgetItem *a = Grd_Parametros->takeItem(linha, coluna);
            QTableWidgetItem *b = Grd_Parametros->takeItem(destino, coluna);
            Grd_Parametros->setItem(linha, coluna, b);
            Grd_Parametros->setItem(destino, coluna, a);
        }
    }
    Grd_Parametros->setCurrentCell(destino, 0);
}

// ---- saving and preview

void TRelDesigner::Gravar()
{
    const QString nome = Edt_Nome->text().trimmed();
    if (nome.isEmpty())
        throw TExceptionValidacao(u"Informe o nome do layout!"_s);
    TRelatorioItem item = FItem;
    item.DESCRICAO = nome;
    item.LAYOUT = FLayout->Save();
    item.TAMANHO = Variant(static_cast<int>(item.LAYOUT.size()));
    item.MODIFICADO = Variant(Rtl::Now());
    FHost.Controller().PostItem(item);
    FItem = item;
    FItem.LAYOUT.clear();
}

void TRelDesigner::Visualizar()
{
    TRelatorioDinamicoController &controlador = FHost.Controller();
    controlador.CarregarLayout(FLayout->Save(), Edt_Nome->text());
    controlador.AbrirDados();
    TRel_Visualisador::SetReportFormShowModal(
        controlador.Report(), nullptr, u"Relatório: "_s + Edt_Nome->text());
}
