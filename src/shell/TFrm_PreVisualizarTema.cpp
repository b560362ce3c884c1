#include "shell/TFrm_PreVisualizarTema.h"

#include "core/TColorTypes.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void Colorir(QWidget *pWidget, QPalette::ColorRole pPapel, TColor pCor)
{
    QPalette paleta = pWidget->palette();
    QColor cor = ColorToQColor(pCor);
    cor.setAlpha(255);
    paleta.setColor(pPapel, cor);
    pWidget->setPalette(paleta);
    if (pPapel == QPalette::Window)
        pWidget->setAutoFillBackground(true);
}

} // namespace

TFrm_PreVisualizarTema::TFrm_PreVisualizarTema(QWidget *pParent)
    : TPNFrame(pParent)
{
    setObjectName(u"Frm_PreVisualizarTema"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pnl_FundoTema = Criar<TPNPanel>(u"Pnl_FundoTema"_s);
    layout->addWidget(Pnl_FundoTema);
    auto *grade = new QGridLayout(Pnl_FundoTema);
    grade->setContentsMargins(6, 6, 6, 6);
    CriarBarraSuperior(Pnl_FundoTema);
    CriarBlocoEsquerdo(Pnl_FundoTema);
    CriarBotoes(Pnl_FundoTema);
    CriarPaginas(Pnl_FundoTema);
}

void TFrm_PreVisualizarTema::CriarBarraSuperior(QWidget *pFundo)
{
    auto *barra = Criar<TPNPanel>(u"Pnl_BarraSuperior"_s, pFundo);
    auto *linha = new QHBoxLayout(barra);
    linha->setContentsMargins(4, 2, 4, 2);
    auto *pesquisa = Criar<TPNEdit>(u"Ed_Pesquisa"_s, barra);
    pesquisa->setPlaceholderText(u"Digite aqui para pesquisar"_s);
    pesquisa->setToolTip(u"Digite aqui para pesquisar"_s);
    pesquisa->setStyleSheet(u"border-radius: 10px; padding: 2px 8px;"_s);
    auto *ajuda = Criar<TPNLabel>(u"Lbl_Ajuda"_s, barra);
    ajuda->setPixmap(TPNIcones::Icone(TPNIcone::Informacao, Qt::darkGray, 16).pixmap(16, 16));
    linha->addWidget(pesquisa, 1);
    linha->addWidget(ajuda);
    static_cast<QGridLayout *>(pFundo->layout())->addWidget(barra, 0, 0, 1, 2);
}

void TFrm_PreVisualizarTema::CriarBlocoEsquerdo(QWidget *pFundo)
{
    auto *bloco = Criar<TPNPanel>(u"Pnl_Esquerdo"_s, pFundo);
    auto *coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(2, 2, 2, 2);
    Lbl_DashBoard = Criar<TPNLabel>(u"Lbl_DashBoard"_s, bloco);
    const TPNGlifo glifo = TPNIcones::Glifo(TPNIcone::Grafico);
    QFont fonte(glifo.Familia);
    fonte.setPixelSize(22);
    Lbl_DashBoard->setFont(fonte);
    Lbl_DashBoard->setText(QString(glifo.Codigo));
    Lbl_DashBoard->setAlignment(Qt::AlignCenter);
    Pn_DashBoardBar = Criar<TPNPanel>(u"Pn_DashBoardBar"_s, bloco);
    Pn_DashBoardBar->setFixedHeight(3);
    coluna->addWidget(Lbl_DashBoard);
    coluna->addWidget(Pn_DashBoardBar);
    coluna->addStretch();
    bloco->setFixedWidth(40);
    static_cast<QGridLayout *>(pFundo->layout())->addWidget(bloco, 1, 0, 2, 1);
}

void TFrm_PreVisualizarTema::CriarBotoes(QWidget *pFundo)
{
    auto *painel = Criar<TPNPanel>(u"Pnl_Botoes"_s, pFundo);
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    for (int copia = 0; copia < 2; ++copia)
        for (int tipo = 0; tipo < 4; ++tipo) {
            const QString nome = copia == 0 ? u"Btn_Preview%1"_s.arg(tipo + 1) : u"Btn_PreviewDesab%1"_s.arg(tipo + 1);
            auto *botao = Criar<TPNButton>(nome, painel);
            botao->setText(u"Botão %1"_s.arg(tipo + 1));
            // The set-up picks the button kind by Tag: main, secondary, other, standard.
            botao->SetTag(tipo);
            botao->setEnabled(copia == 0);
            grade->addWidget(botao, copia, tipo);
            Botoes << botao;
        }
    static_cast<QGridLayout *>(pFundo->layout())->addWidget(painel, 1, 1);
}

void TFrm_PreVisualizarTema::CriarPaginas(QWidget *pFundo)
{
    auto *paginas = Criar<TPNPageControl>(u"PgCtrl_Preview"_s, pFundo);
    auto *opcao1 = Criar<TPNTabSheet>(u"TbSht_Opcao1"_s, paginas);
    paginas->AddPage(opcao1, u"Opçao 1"_s);
    paginas->AddPage(Criar<TPNTabSheet>(u"TbSht_Opcao2"_s, paginas), u"Opção 2"_s);
    auto *grade = new QGridLayout(opcao1);
    for (int i = 0; i < 3; ++i) {
        auto *rotulo = Criar<TPNLabel>(u"Lbl_Conteudo%1"_s.arg(i + 1), opcao1);
        rotulo->setText(u"Conteúdo %1"_s.arg(i + 1));
        grade->addWidget(rotulo, i, 0);
        Conteudos << rotulo;
    }
    auto *empresa = Criar<TPNLabel>(u"Lbl_EmpresaPadrao"_s, opcao1);
    empresa->setText(u"Empresa Padrão"_s);
    Ed_Preview = Criar<TPNEdit>(u"Ed_Preview"_s, opcao1);
    auto *combo = Criar<TPNComboBox>(u"CmbBox_Preview"_s, opcao1);
    combo->addItems({ u"Opção A"_s, u"Opção B"_s });
    auto *multi = Criar<TMultiSelect>(u"MultiSelect_Preview"_s, opcao1);
    grade->addWidget(empresa, 0, 1);
    grade->addWidget(Ed_Preview, 1, 1);
    grade->addWidget(combo, 2, 1);
    grade->addWidget(multi, 3, 0, 1, 2);
    static_cast<QGridLayout *>(pFundo->layout())->addWidget(paginas, 2, 1);
}

void TFrm_PreVisualizarTema::Pintar(const TCoresSistema &pTema)
{
    Colorir(Lbl_DashBoard, QPalette::WindowText, pTema.CorDestaque);
    Colorir(Pn_DashBoardBar, QPalette::Window, pTema.CorDestaque);
    Colorir(Pnl_FundoTema, QPalette::Window, pTema.CorFundo);
}

TFrm_PreVisualizarTema *TFrm_PreVisualizarTema::Mostrar(
    QWidget &pHost, const TCoresSistema &pTema, int pLarguraEdit, bool pRotulosPretos)
{
    if (!pHost.layout())
        new QVBoxLayout(&pHost);
    pHost.layout()->setContentsMargins(0, 0, 0, 0);
    const QList<TFrm_PreVisualizarTema *> anteriores
        = pHost.findChildren<TFrm_PreVisualizarTema *>(Qt::FindDirectChildrenOnly);
    for (TFrm_PreVisualizarTema *anterior : anteriores)
        delete anterior;
    auto *frame = new TFrm_PreVisualizarTema(&pHost);
    pHost.layout()->addWidget(frame);
    for (TPNButton *botao : frame->Botoes)
        Colorir(botao, QPalette::ButtonText, TColor(0));
    if (pRotulosPretos)
        for (TPNLabel *rotulo : frame->Conteudos)
            Colorir(rotulo, QPalette::WindowText, TColor(0));
    frame->Ed_Preview->setFixedSize(pLarguraEdit, 20);
    TPN_Interface::SetupInterface(frame, pTema);
    frame->Pintar(pTema);
    frame->show();
    return frame;
}
