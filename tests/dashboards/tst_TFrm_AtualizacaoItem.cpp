// The home-panel card frame on a real database: the size classes, the stored arrangement read
// back (defaults, "Visible" texts, colours of any case) and written when the card goes, the
// drag by the frame and by its labels, the close icon, the colour icon with the picker
// (intensity "900" and "Azul", Escape, an unexpected result), and the no-rows picture that
// follows the rows the queue delivers.

#include "tst_CartaoMeuSistemaTeste.h"

#include "dashboards/home/TfOtr_AtualizacaoItemCores.h"
#include "support/TRespostasModais.h"

#include <QMouseEvent>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

const QString kUUID = u"{6B0E7D5A-2C1F-4E8B-9A3D-1F2E3D4C5B6A}"_s;

class CartaoMeuSistema : public TDashboardTeste {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(FilaOciosa());
        FPainel.reset();
        TDashboardTeste::TearDown();
    }

    // A card in a panel of its own, as the home form places it.
    TCartaoTeste *CartaoNoPainel(TDefCartao pDef = {})
    {
        if (pDef.UUID.isEmpty())
            pDef.UUID = kUUID;
        FPainel = std::make_unique<QWidget>();
        FPainel->resize(1200, 800);
        auto *painel = new QWidget(FPainel.get());
        auto *cartao = CriarCartao<TCartaoTeste>(painel, pDef);
        painel->resize(cartao->size());
        painel->move(40, 30);
        FPainel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FPainel.get()));
        return cartao;
    }

    void Gravar(const QString &pParametro, const QString &pValor, int pUsuario = 1)
    {
        Executar(u"insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values "
                 "(next value for GEN_SYS_ATUALIZACAO, %1, '%2', '%3', '%4')"_s.arg(pUsuario)
                     .arg(kUUID, pParametro.toUpper(), pValor));
    }

    QString Gravado(const QString &pParametro)
    {
        return Valor(u"select VALOR from SYS_ATUALIZACAO where FK_SYS_USUARIO = 1 and UUID = '%1' and "
                     "PARAMETRO = '%2'"_s.arg(kUUID, pParametro))
            .AsString();
    }

    // A card freed without a panel (nothing stored) to read settings.
    std::unique_ptr<TCartaoTeste> CartaoSolto(bool pVisivelPadrao = true)
    {
        return std::unique_ptr<TCartaoTeste>(CriarCartao<TCartaoTeste>(
            nullptr, TDefCartao { u"Solto"_s, kUUID, TTamanho::Tm_M, 12, 34, pVisivelPadrao }));
    }

    std::unique_ptr<QWidget> FPainel;
};

TEST_F(CartaoMeuSistema, SizeClassesFixTheCardAndItsNoRowsPicture)
{
    struct TCaso {
        TTamanho Tamanho;
        QSize Cartao;
        QSize Imagem;
    };
    for (const TCaso &caso : {
             TCaso { TTamanho::Tm_P, { 280, 180 }, { 280, 100 } },
             TCaso { TTamanho::Tm_M, { 350, 300 }, { 350, 230 } },
             TCaso { TTamanho::Tm_G, { 560, 480 }, { 560, 410 } },
             TCaso { TTamanho::Tm_Custom, { 516, 267 }, { 516, 167 } },
             TCaso { TTamanho::Tm_GG, { 860, 580 }, { 860, 510 } },
         }) {
        std::unique_ptr<TCartaoTeste> cartao(
            CriarCartao<TCartaoTeste>(nullptr, TDefCartao { u"T"_s, kUUID, caso.Tamanho }));
        EXPECT_EQ(cartao->size(), caso.Cartao) << int(caso.Tamanho);
        EXPECT_EQ(QSize(cartao->TamanhoComprimento(), cartao->TamanhoAltura()), caso.Cartao);
        EXPECT_EQ(cartao->Img_SemRegistro->size(), caso.Imagem);
        // Below the title, down to the bottom edge.
        EXPECT_EQ(cartao->Img_SemRegistro->geometry().bottom(), caso.Cartao.height() - 1);
        // The icons sit in the bottom-right corner; the colour icon takes the hidden icon's place.
        EXPECT_EQ(cartao->Img_Fechar->geometry().bottomRight(),
            QPoint(caso.Cartao.width() - 1, caso.Cartao.height() - 1));
        EXPECT_TRUE(cartao->Image1->isHidden());
        EXPECT_EQ(cartao->Img_Cores->pos(), cartao->Image1->pos());
        EXPECT_EQ(cartao->Img_Cores->geometry().right() + 1, cartao->Img_Fechar->x());
    }
}

TEST_F(CartaoMeuSistema, WithoutStoredSettingsTheDefaultsApply)
{
    auto cartao = CartaoSolto(false);
    EXPECT_EQ(cartao->GetLeft(), 12);
    EXPECT_EQ(cartao->GetTop(), 34);
    EXPECT_FALSE(cartao->GetVisible());
    EXPECT_EQ(cartao->Cor(), -1);
    EXPECT_EQ(cartao->CorPadrao(), 0x8000) << "the colour of the card's design";
    EXPECT_TRUE(CartaoSolto(true)->GetVisible());
}

TEST_F(CartaoMeuSistema, StoredSettingsAreReadRegardlessOfCaseAndBlanks)
{
    Gravar(u"Left"_s, u" 250 "_s);
    Gravar(u"Top"_s, u"-5"_s);
    Gravar(u"Cor"_s, u"CLGREEN"_s);
    Gravar(u"Cor"_s, u"x"_s, 2); // another user's
    auto cartao = CartaoSolto();
    EXPECT_EQ(cartao->GetLeft(), 250);
    EXPECT_EQ(cartao->GetTop(), -5);
    EXPECT_EQ(cartao->Cor(), 0x008000);
}

TEST_F(CartaoMeuSistema, OnlyFalseHidesAStoredCard)
{
    struct TCaso {
        const char *Valor;
        bool VisivelPadrao;
        bool Visivel;
    };
    for (const TCaso &caso : {
             TCaso { "FALSE", true, false },
             TCaso { " false ", true, false },
             TCaso { "TRUE", false, true },
             TCaso { "NAO", false, true },
             TCaso { "0", true, true },
             TCaso { "   ", false, false },
         }) {
        Executar(u"delete from SYS_ATUALIZACAO"_s);
        Gravar(u"Visible"_s, QString::fromLatin1(caso.Valor));
        EXPECT_EQ(CartaoSolto(caso.VisivelPadrao)->GetVisible(), caso.Visivel) << caso.Valor;
    }
}

TEST_F(CartaoMeuSistema, StoredColoursOfEveryFormAndGarbledValues)
{
    struct TCaso {
        const char *Valor;
        TColor Cor;
    };
    for (const TCaso &caso : {
             TCaso { "$00A79700", 0x00A79700 },
             TCaso { "CLBTNFACE", static_cast<TColor>(0xFF00000F) },
             TCaso { "clwhite", 0xFFFFFF },
             TCaso { "12345", 12345 },
         }) {
        Executar(u"delete from SYS_ATUALIZACAO"_s);
        Gravar(u"Cor"_s, QString::fromLatin1(caso.Valor));
        EXPECT_EQ(CartaoSolto()->Cor(), caso.Cor) << caso.Valor;
    }
    Executar(u"delete from SYS_ATUALIZACAO"_s);
    Gravar(u"Cor"_s, u"Azulado"_s);
    Gravar(u"Left"_s, u"dez"_s);
    auto cartao = CartaoSolto();
    EXPECT_THROW(cartao->Cor(), EConvertError);
    EXPECT_THROW(cartao->GetLeft(), EConvertError);
}

TEST_F(CartaoMeuSistema, TheArrangementIsStoredWhenTheCardGoesOutOfItsPanel)
{
    TCartaoTeste *cartao = CartaoNoPainel();
    QWidget *painel = cartao->parentWidget();
    painel->move(123, 45);
    cartao->SetColor(0x00A79700);
    painel->hide();
    delete cartao;
    EXPECT_EQ(Gravado(u"LEFT"_s), u"123"_s);
    EXPECT_EQ(Gravado(u"TOP"_s), u"45"_s);
    EXPECT_EQ(Gravado(u"VISIBLE"_s), u"FALSE"_s);
    EXPECT_EQ(Gravado(u"COR"_s), u"$00A79700"_s);

    // A named colour is stored by its name, in capitals, and read back.
    cartao = CriarCartao<TCartaoTeste>(painel, TDefCartao { u"T"_s, kUUID });
    painel->show();
    cartao->SetColor(0x008000);
    delete cartao;
    EXPECT_EQ(Gravado(u"VISIBLE"_s), u"TRUE"_s);
    EXPECT_EQ(Gravado(u"COR"_s), u"CLGREEN"_s);
    EXPECT_EQ(CartaoSolto()->Cor(), 0x008000);
    EXPECT_EQ(Valor(u"select count(*) from SYS_ATUALIZACAO"_s).AsInteger(), 4) << "one row per setting";
}

TEST_F(CartaoMeuSistema, ACardWithoutPanelStoresNothing)
{
    CartaoSolto().reset();
    EXPECT_EQ(Valor(u"select count(*) from SYS_ATUALIZACAO"_s).AsInteger(), 0);
}

TEST_F(CartaoMeuSistema, PressingTheFrameOrItsLabelDragsThePanel)
{
    TCartaoTeste *cartao = CartaoNoPainel();
    QWidget *painel = cartao->parentWidget();
    auto *outro = new QWidget(FPainel.get());
    outro->setGeometry(0, 0, 500, 500);
    outro->show();
    ASSERT_EQ(FPainel->children().last(), outro);

    struct TCaso {
        QWidget *Alca;
        QPoint Ponto;
    };
    for (const TCaso &caso :
        { TCaso { cartao, QPoint(300, 150) }, TCaso { cartao->Lbl_Titulo, QPoint(5, 5) } }) {
        const QPoint antes = painel->pos();
        // The pointer moves on the screen; the handle moves with the panel under it.
        const QPoint inicio = caso.Alca->mapToGlobal(caso.Ponto);
        const auto local = [&](QPoint pDesvio) { return caso.Alca->mapFromGlobal(inicio + pDesvio); };
        QTest::mousePress(caso.Alca, Qt::LeftButton, {}, caso.Ponto);
        EXPECT_EQ(FPainel->children().last(), painel) << "brought to the front";
        QTest::mouseMove(caso.Alca, local(QPoint(30, 20)));
        QTest::mouseMove(caso.Alca, local(QPoint(70, 40)));
        QTest::mouseRelease(caso.Alca, Qt::LeftButton, {}, local(QPoint(70, 40)));
        EXPECT_EQ(painel->pos(), antes + QPoint(70, 40)) << caso.Alca->objectName().toStdString();
        // After the release the panel no longer follows.
        QTest::mouseMove(caso.Alca, local(QPoint(90, 90)));
        EXPECT_EQ(painel->pos(), antes + QPoint(70, 40));
        outro->raise();
    }
}

TEST_F(CartaoMeuSistema, TheCloseIconHidesThePanelAndKeepsTheCard)
{
    TCartaoTeste *cartao = CartaoNoPainel();
    QPointer<TCartaoTeste> vivo(cartao);
    QTest::mouseClick(cartao->Img_Fechar, Qt::LeftButton);
    EXPECT_TRUE(cartao->parentWidget()->isHidden());
    EXPECT_TRUE(vivo);
}

TEST_F(CartaoMeuSistema, TheColourIconTakesThePickedColourAndEscapeChangesNothing)
{
    TCartaoTeste *cartao = CartaoNoPainel();
    QWidget *painel = cartao->parentWidget();
    const QColor corPainel = painel->palette().color(QPalette::Window);
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([](QWidget &pJanela) {
        auto &seletor = dynamic_cast<TfOtr_AtualizacaoItemCores &>(pJanela);
        TPNComboBox *intensidade = seletor.CmbBox_Intensidade;
        // Down twice from "700" in the list, as the keyboard does.
        intensidade->setFocus();
        QTest::keyClick(intensidade, Qt::Key_Down);
        QTest::keyClick(intensidade, Qt::Key_Down);
        ASSERT_EQ(intensidade->currentText(), u"900"_s);
        // For a person to look at.
        seletor.grab().save(u"SeletorCoresCartao.png"_s);
        auto *azul = qobject_cast<QWidget *>(seletor.FindComponent(u"Lbl_Azul"_s));
        ASSERT_TRUE(azul);
        QTest::mouseClick(azul, Qt::LeftButton);
    });
    QTest::mouseClick(cartao->Img_Cores, Qt::LeftButton);
    ASSERT_TRUE(respostas.Esgotadas());
    // 0D47A1: red 13, green 71, blue 161.
    EXPECT_EQ(cartao->Color(), 13 + 71 * 256 + 161 * 65536);
    EXPECT_EQ(painel->palette().color(QPalette::Window), corPainel) << "the panel keeps its colour";

    respostas.Adicionar([](QWidget &pJanela) { QTest::keyClick(&pJanela, Qt::Key_Escape); });
    QTest::mouseClick(cartao->Img_Cores, Qt::LeftButton);
    ASSERT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(cartao->Color(), 13 + 71 * 256 + 161 * 65536);
    EXPECT_EQ(respostas.Inesperados, 0);
}

TEST_F(CartaoMeuSistema, TheNoRowsPictureFollowsTheRowsTheQueueDelivers)
{
    TCartaoTeste *cartao = CartaoNoPainel();
    cartao->Dados.Limite = 100;
    cartao->Atualizar();
    ASSERT_TRUE(FilaOciosa());
    EXPECT_TRUE(cartao->Lista->isHidden());
    EXPECT_FALSE(cartao->Img_SemRegistro->isHidden());
    EXPECT_FALSE(cartao->Img_SemRegistro->pixmap().isNull());

    cartao->Dados.Limite = 0;
    cartao->Atualizar();
    ASSERT_TRUE(FilaOciosa());
    EXPECT_FALSE(cartao->Lista->isHidden());
    EXPECT_TRUE(cartao->Img_SemRegistro->isHidden());
}

// ---- the picker ---------------------------------------------------------------------------------

class SeletorCores : public TDashboardTeste { };

TEST_F(SeletorCores, BarsTakeTheirIntensity)
{
    TfOtr_AtualizacaoItemCores seletor;
    EXPECT_EQ(seletor.Caption(), u"Escolha uma Cor [Pressione ESC para Cancelar]"_s);
    EXPECT_EQ(seletor.size(), QSize(539, 443));
    ASSERT_EQ(seletor.CmbBox_Intensidade->count(), 3);
    EXPECT_EQ(seletor.CmbBox_Intensidade->currentText(), u"700"_s);
    ASSERT_EQ(seletor.Barras().size(), 20);
    struct TCaso {
        int Intensidade;
        int Barra;
        const char *Nome;
        const char *Codigo;
    };
    for (const TCaso &caso : {
             TCaso { 0, 0, "Vermelho", "D32F2F" },
             TCaso { 1, 5, "Azul", "1565C0" },
             TCaso { 2, 5, "Azul", "0D47A1" },
             TCaso { 2, 11, "Limao", "827717" },
             TCaso { 0, 19, "Preto", "000000" },
             TCaso { 1, 16, "Marron", "4E342E" },
         }) {
        seletor.CmbBox_Intensidade->setCurrentIndex(caso.Intensidade);
        TPNLabel *barra = seletor.Barras()[caso.Barra];
        EXPECT_EQ(barra->text(), QString::fromLatin1(caso.Nome));
        EXPECT_EQ(barra->height(), 33);
        const QColor fundo = barra->palette().color(QPalette::Window);
        EXPECT_EQ(fundo.name().toUpper(), u"#"_s + QString::fromLatin1(caso.Codigo)) << caso.Nome;
        EXPECT_EQ(barra->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

TEST_F(SeletorCores, ColourCodesAreRedGreenBlue)
{
    EXPECT_EQ(TfOtr_AtualizacaoItemCores::CorDoCodigo(u"0D47A1"_s), 13 + 71 * 256 + 161 * 65536);
    EXPECT_EQ(TfOtr_AtualizacaoItemCores::CorDoCodigo(u"FF0000"_s), 0xFF);
    EXPECT_THROW(TfOtr_AtualizacaoItemCores::CorDoCodigo(u"12345"_s), EConvertError);
}

TEST_F(SeletorCores, AnUnexpectedResultIsAnInternalError)
{
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([](QWidget &pJanela) { dynamic_cast<TPNForm &>(pJanela).SetModalResult(5); });
    try {
        TCorSelecao::SelecionarCor();
        ADD_FAILURE() << "no error";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), u"Retorno não esperado!"_s);
    }
}

} // namespace
