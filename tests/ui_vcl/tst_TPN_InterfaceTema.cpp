#include "ui_vcl/toolkit/TPN_Interface.h"

#include "AmbienteToolkit.h"
#include "access/CoresSistemaPadrao.h"
#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Colours that tell every field apart.
TCoresSistema Cores(TSysTheme pTipo)
{
    TCoresSistema c;
    c.Tipo = pTipo;
    c.FontName = QStringLiteral("DejaVu Sans");
    c.Flat = true;
    int valor = 0x101010;
    for (int *cor : { &c.CorTitulo, &c.CorFundo, &c.CorBotaoPrincipal, &c.CorBotaoSecundario,
             &c.CorBotaoOutros, &c.CorBotaoPadrao, &c.CorFont, &c.CorFontTitulo, &c.CorFontSecundaria,
             &c.CorCard, &c.CorReadOnly, &c.CorFontInvertida, &c.CorFontLabelDestaque,
             &c.CorFonteBotaoPrincipal, &c.CorFonteBotaoSecundario, &c.CorFonteBotaoOutros,
             &c.CorFonteBotaoPadrao, &c.CorFonteBotaoPrincipalDesabilitado,
             &c.CorFonteBotaoSecundarioDesabilitado, &c.CorFonteBotaoOutrosDesabilitado,
             &c.CorFonteBotaoPadraoDesabilitado, &c.CorFundoEdit, &c.CorDestaque })
        *cor = (valor += 0x030507);
    return c;
}

QColor Q(int pCor)
{
    return ColorToQColor(pCor);
}

QColor Fundo(const QWidget &w)
{
    return w.palette().color(QPalette::Window);
}

QColor Texto(const QWidget &w)
{
    return w.palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

class TPN_InterfaceTemaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    const TCoresSistema Classico = Cores(TSysTheme::TSysTheme_Padrao);
    const TCoresSistema Dashboard = Cores(TSysTheme::TSysTheme_Dashboard2);
};

TEST_F(TPN_InterfaceTemaTest, LabelTagsSetSizeWeightAlignmentFrameAndHeight)
{
    struct TCaso {
        int Tag;
        int Tamanho;
        bool Negrito;
        Qt::Alignment Horizontal;
        bool Moldura;
        int Altura;
    };
    const TCaso casos[] = {
        { 11, 8, false, Qt::AlignRight, true, 21 },
        { 13, 8, true, Qt::AlignRight, true, 21 },
        { 14, 8, true, Qt::AlignLeft, true, 21 },
        { 18, 12, true, Qt::AlignLeft, true, 21 },
        { 21, 14, true, Qt::AlignRight, true, 21 },
        { 26, 8, false, Qt::AlignLeft, false, 21 },
        { 28, 12, false, Qt::AlignLeft, true, 27 },
        { 30, 8, false, Qt::AlignLeft, true, 110 },
    };
    for (const TCaso &caso : casos) {
        TPNLabel rotulo;
        rotulo.SetTag(caso.Tag);
        TPN_Interface::SetarInterfaceIndividual(&rotulo, Classico);
        SCOPED_TRACE(caso.Tag);
        EXPECT_EQ(rotulo.font().pointSize(), caso.Tamanho);
        EXPECT_EQ(rotulo.font().bold(), caso.Negrito);
        EXPECT_EQ(rotulo.alignment() & Qt::AlignHorizontal_Mask, caso.Horizontal);
        EXPECT_EQ(rotulo.frameShape() != QFrame::NoFrame, caso.Moldura);
        EXPECT_EQ(rotulo.height(), caso.Altura);
        EXPECT_EQ(rotulo.font().family(), Classico.FontName);
        EXPECT_EQ(Texto(rotulo), Q(Classico.CorFont));
        EXPECT_FALSE(rotulo.autoFillBackground()) << "transparent";
    }
}

TEST_F(TPN_InterfaceTemaTest, LabelColourVariantsAndTheDefaultColourRule)
{
    struct TCaso {
        int Tag;
        TSysTheme Tipo;
        int TextoEsperado;
        bool Opaco;
        int FundoEsperado;
    };
    const TCoresSistema &c = Classico;
    const TCaso casos[] = {
        { -701, TSysTheme::TSysTheme_Padrao, c.CorFontInvertida, false, 0 },
        { -702, TSysTheme::TSysTheme_Padrao, c.CorFont, false, 0 },
        { -702, TSysTheme::TSysTheme_Dashboard2, c.CorFontLabelDestaque, false, 0 },
        { -703, TSysTheme::TSysTheme_Padrao, c.CorFont, true, c.CorFundo },
        { -703, TSysTheme::TSysTheme_Dashboard2, c.CorFontLabelDestaque, true, c.CorReadOnly },
        { -667, TSysTheme::TSysTheme_Padrao, c.CorFontSecundaria, true, c.CorTitulo },
        { 31, TSysTheme::TSysTheme_Padrao, c.CorFont, true, c.CorFundo },
    };
    for (const TCaso &caso : casos) {
        TCoresSistema cores = c;
        cores.Tipo = caso.Tipo;
        TPNLabel rotulo;
        rotulo.SetTag(caso.Tag);
        TPN_Interface::SetarInterfaceIndividual(&rotulo, cores);
        SCOPED_TRACE(caso.Tag);
        EXPECT_EQ(Texto(rotulo), Q(caso.TextoEsperado));
        EXPECT_EQ(rotulo.autoFillBackground(), caso.Opaco);
        if (caso.Opaco)
            EXPECT_EQ(Fundo(rotulo), Q(caso.FundoEsperado));
    }

    TPNLabel escolhida;
    escolhida.SetTag(-666);
    TPN_Tema::CorFonte(&escolhida, 0x0000FF);
    const QFont fonte = escolhida.font();
    TPN_Interface::SetarInterfaceIndividual(&escolhida, Classico);
    EXPECT_EQ(Texto(escolhida), Q(0x0000FF)) << "a colour chosen for the label stays";
    EXPECT_EQ(escolhida.font(), fonte) << "tag -666 keeps its font";
    TPNLabel preta;
    preta.SetTag(-666);
    TPN_Tema::CorFonte(&preta, TPN_Tema::clPreto);
    TPN_Interface::SetarInterfaceIndividual(&preta, Classico);
    EXPECT_EQ(Texto(preta), Q(Classico.CorFont));
}

TEST_F(TPN_InterfaceTemaTest, PanelTagsSetColourAndTransparency)
{
    struct TCaso {
        int Tag;
        bool Transparente;
        int Cor;
    };
    const TCoresSistema &c = Classico;
    const TCaso casos[] = { { 0, true, 0 }, { 1, false, c.CorCard }, { 5, false, c.CorTitulo },
        { -1, false, c.CorTitulo }, { -3, false, c.CorBotaoSecundario }, { -700, false, c.CorCard },
        { -702, false, c.CorTitulo }, { -705, false, 0xF9F4F1 }, { 666, true, 0 } };
    for (const TCaso &caso : casos) {
        TPNPanel painel;
        painel.SetTag(caso.Tag);
        TPN_Interface::SetarInterfaceIndividual(&painel, c);
        SCOPED_TRACE(caso.Tag);
        EXPECT_EQ(painel.autoFillBackground(), !caso.Transparente);
        if (!caso.Transparente)
            EXPECT_EQ(Fundo(painel), Q(caso.Cor));
        EXPECT_EQ(painel.font().family(), c.FontName);
    }
}

TEST_F(TPN_InterfaceTemaTest, ButtonTagsInBothLooks)
{
    struct TCaso {
        int Tag;
        int Cor;
        int TextoClassico;
        int TextoDashboard;
        int TextoDesabilitado; // -1: not set
    };
    const TCoresSistema &c = Classico;
    const TCaso casos[] = {
        { 0, c.CorBotaoSecundario, c.CorFont, c.CorFonteBotaoSecundario,
            c.CorFonteBotaoSecundarioDesabilitado },
        { 1, c.CorBotaoOutros, c.CorFont, c.CorFonteBotaoOutros, c.CorFonteBotaoOutrosDesabilitado },
        { 2, c.CorBotaoPrincipal, c.CorFont, c.CorFonteBotaoPrincipal, c.CorFonteBotaoPrincipalDesabilitado },
        { 3, c.CorBotaoPadrao, c.CorFont, c.CorFonteBotaoPadrao, c.CorFonteBotaoPadraoDesabilitado },
        { 4, c.CorTitulo, c.CorFont, c.CorFontInvertida, -1 },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Tag);
        TPNButton botao;
        botao.setText(QStringLiteral("Gravar"));
        botao.SetTag(caso.Tag);
        TPN_Interface::SetarInterfaceIndividual(&botao, c);
        EXPECT_EQ(botao.palette().color(QPalette::Button), Q(caso.Cor));
        EXPECT_EQ(botao.palette().color(QPalette::Active, QPalette::ButtonText), Q(caso.TextoClassico));
        EXPECT_TRUE(botao.isFlat());
        TPN_Interface::SetarInterfaceIndividualDashboard2(&botao, Dashboard);
        EXPECT_EQ(botao.palette().color(QPalette::Button), Q(caso.Cor));
        EXPECT_EQ(botao.palette().color(QPalette::Active, QPalette::ButtonText), Q(caso.TextoDashboard));
        if (caso.TextoDesabilitado >= 0)
            EXPECT_EQ(
                botao.palette().color(QPalette::Disabled, QPalette::ButtonText), Q(caso.TextoDesabilitado));
    }
    TPNButton semTexto;
    TPN_Interface::SetarInterfaceIndividual(&semTexto, c);
    EXPECT_FALSE(semTexto.isFlat()) << "a button without caption is never flat";
    TPNButton escolhido;
    escolhido.setText(QStringLiteral("Excluir"));
    escolhido.SetTag(2);
    TPN_Tema::CorFonte(&escolhido, 0x0000FF);
    TPN_Interface::SetarInterfaceIndividualDashboard2(&escolhido, Dashboard);
    EXPECT_EQ(escolhido.palette().color(QPalette::ButtonText), Q(0x0000FF))
        << "a chosen caption colour stays";
}

TEST_F(TPN_InterfaceTemaTest, GridComboAndFormTreatments)
{
    TPNGrid grade;
    grade.resize(640, 200);
    TPN_Interface::SetarInterfaceIndividual(&grade, Classico);
    EXPECT_EQ(grade.toolTip(), QStringLiteral("640"));
    EXPECT_EQ(grade.horizontalHeader()->font().pointSize(), 8);
    EXPECT_EQ(grade.horizontalHeader()->palette().color(QPalette::WindowText), Q(Classico.CorFont));
    TPNGrid isenta;
    isenta.SetTag(-1);
    TPN_Interface::SetarInterfaceIndividual(&isenta, Classico);
    EXPECT_TRUE(isenta.toolTip().isEmpty());

    TPNComboBox combo;
    combo.resize(120, 18);
    TPN_Interface::SetarInterfaceIndividual(&combo, Classico);
    EXPECT_GE(combo.height(), 21);

    TPNForm form;
    TPN_Interface::SetarInterfaceIndividual(&form, Classico);
    EXPECT_EQ(Fundo(form), Q(Classico.CorFundo));
    TPNForm propria;
    propria.SetTag(99);
    const QColor antes = Fundo(propria);
    TPN_Interface::SetarInterfaceIndividual(&propria, Classico);
    EXPECT_EQ(Fundo(propria), antes);
}

TEST_F(TPN_InterfaceTemaTest, DashboardEditsShowABottomLineAndShrinkOnceOnly)
{
    TPNFrame quadro;
    auto *edicao = quadro.Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
    auto *valor = quadro.Criar<TPNLabel>(QStringLiteral("Lbl_Valor"));
    valor->SetTag(11); // framed: a value box in the dashboard look
    auto *simples = quadro.Criar<TPNLabel>(QStringLiteral("Lbl_Simples"));
    edicao->setGeometry(0, 0, 200, 21);
    TPN_Interface::SetupInterface(&quadro, Dashboard);
    EXPECT_EQ(edicao->height(), 20);
    EXPECT_EQ(edicao->width(), 199);
    EXPECT_EQ(edicao->property("FrameSides").toString(), QStringLiteral("Bottom"));
    EXPECT_EQ(edicao->palette().color(QPalette::Base), Q(Dashboard.CorFundoEdit));
    EXPECT_EQ(valor->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(valor->autoFillBackground());
    EXPECT_EQ(Fundo(*valor), Q(Dashboard.CorReadOnly));
    EXPECT_EQ(Texto(*valor), Q(Dashboard.CorFontLabelDestaque));
    EXPECT_FALSE(simples->autoFillBackground()) << "without a frame it stays transparent";

    // Themed again under another theme: recoloured, not shrunk again.
    TCoresSistema outro = Dashboard;
    outro.CorFundoEdit = 0x00FFEE;
    TPN_Interface::SetupInterface(&quadro, outro);
    EXPECT_EQ(edicao->palette().color(QPalette::Base), Q(0x00FFEE));
    EXPECT_EQ(edicao->height(), 20);
    EXPECT_EQ(edicao->width(), 199);
}

TEST_F(TPN_InterfaceTemaTest, DashboardPageControlsDrawOnCardOrBackground)
{
    for (int tag : { 0, -700 }) {
        TPNPageControl paginas;
        paginas.SetTag(tag);
        TPN_Interface::SetarInterfaceIndividual(&paginas, Dashboard);
        TPN_Interface::SetarInterfaceIndividualDashboard2(&paginas, Dashboard);
        EXPECT_EQ(paginas.tabBar()->property("FlatColor").toInt(),
            tag == -700 ? Dashboard.CorCard : Dashboard.CorFundo);
        EXPECT_EQ(paginas.font().pointSize(), 10);
        EXPECT_EQ(paginas.tabBar()->property("SelectedTextColor").toInt(), Dashboard.CorFontTitulo);
    }
}

// A sample screen in both looks, saved for a person to compare.
class TfCad_AmostraTema : public TPNForm {
    Q_OBJECT
public:
    TfCad_AmostraTema()
    {
        setObjectName(QStringLiteral("fCad_AmostraTema"));
        resize(520, 300);
        auto *leiaute = new QVBoxLayout(this);
        auto *topo = Criar<TPNPanel>(QStringLiteral("Pnl_Topo"));
        topo->SetTag(-1);
        auto *linhaTopo = new QHBoxLayout(topo);
        auto *titulo = Criar<TPNLabel>(QStringLiteral("Lbl_Titulo"), topo);
        titulo->setText(QStringLiteral("Cadastro de Exemplo"));
        titulo->SetTag(-701);
        linhaTopo->addWidget(titulo);
        leiaute->addWidget(topo);
        auto *linha = new QHBoxLayout;
        auto *rotulo = Criar<TPNLabel>(QStringLiteral("Lbl_Nome"));
        rotulo->setText(QStringLiteral("Nome"));
        linha->addWidget(rotulo);
        auto *nome = Criar<TPNEdit>(QStringLiteral("Edt_Nome"));
        nome->setText(QStringLiteral("Maria da Silva"));
        linha->addWidget(nome);
        auto *codigo = Criar<TPNLabel>(QStringLiteral("Lbl_Codigo"));
        codigo->setText(QStringLiteral("1024"));
        codigo->SetTag(11);
        linha->addWidget(codigo);
        leiaute->addLayout(linha);
        auto *tipo = Criar<TPNComboBox>(QStringLiteral("Cmb_Tipo"));
        tipo->addItems({ QStringLiteral("Cliente"), QStringLiteral("Fornecedor") });
        leiaute->addWidget(tipo);
        auto *paginas = Criar<TPNPageControl>(QStringLiteral("Pgc_Dados"));
        auto *geral = Criar<TPNTabSheet>(QStringLiteral("Tbs_Geral"), paginas);
        paginas->AddPage(geral, QStringLiteral("Geral"));
        paginas->AddPage(Criar<TPNTabSheet>(QStringLiteral("Tbs_Itens"), paginas), QStringLiteral("Itens"));
        auto *leiauteGeral = new QVBoxLayout(geral);
        leiauteGeral->addWidget(Criar<TPNMemo>(QStringLiteral("Mem_Obs"), geral));
        leiaute->addWidget(paginas);
        auto *botoes = new QHBoxLayout;
        int tag = 0;
        for (const char *texto : { "Novo", "Editar", "Gravar" }) {
            auto *botao = Criar<TPNButton>(QStringLiteral("Btn_") + QLatin1String(texto));
            botao->setText(QLatin1String(texto));
            botao->SetTag(tag++);
            botoes->addWidget(botao);
        }
        leiaute->addLayout(botoes);
    }
};

TEST_F(TPN_InterfaceTemaTest, SampleScreenPicturesOfBothLooks)
{
    const TCoresSistema temas[]
        = { CoresSistemaPadrao()[kTemaPadraoClassico], CoresSistemaPadrao()[kTemaPadraoDashboard] };
    for (const char *nome : { "Tema_Classico.png", "Tema_Dashboard.png" }) {
        const TCoresSistema &cores = temas[QByteArray(nome).contains("Dashboard") ? 1 : 0];
        TfCad_AmostraTema amostra;
        TPN_Interface::SetupInterface(&amostra, cores);
        amostra.show();
        const QImage imagem = amostra.grab().toImage();
        const QString arquivo = QDir::current().filePath(QLatin1String(nome));
        ASSERT_TRUE(imagem.save(arquivo)) << arquivo.toStdString();
        EXPECT_FALSE(imagem.isNull());
    }
}

#include "tst_TPN_InterfaceTema.moc"
