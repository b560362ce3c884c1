#include "../ui_vcl/GeometriaTela.h"
#include "access/TPN_Mensagem.h"
#include "access/TPN_MensagemTouch.h"
#include "core/TExceptions.h"
#include "data/fb/EFbError.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>
#include <ibase.h>

namespace {

// This program never runs the FMX interface (SistemaTouchNew stays off), so the cases call
// the FMX forms directly. Each dialog is shown offscreen and handed to Agir, which plays the
// user, instead of running modally.
struct TDialogosFMX : ::testing::Test {
    TDialogosFMX()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            auto *dialogo = qobject_cast<TDialogoFMX *>(&pDialogo);
            ASSERT_NE(dialogo, nullptr) << pDialogo.objectName().toStdString();
            Dialogos << pDialogo.objectName();
            Ultimo = dialogo;
            dialogo->show();
            if (Agir)
                Agir(*dialogo);
        });
        TPN_Mensagem::InstalarExceptionSaver({});
    }
    ~TDialogosFMX() override { TPN_Mensagem::InstalarExibicao({}); }

    // Waits until the shade's fade-out has ended the dialog.
    static void EsperarFechamento(TDialogoFMX &pDialogo)
    {
        QSignalSpy fim(pDialogo.SaidaSombra(), &QAbstractAnimation::finished);
        ASSERT_TRUE(pDialogo.Fechando());
        ASSERT_TRUE(fim.wait(2000));
    }

    static int MessageBox(const QString &pText, const QString &pCaption = QStringLiteral("X"))
    {
        return Tf_MessageBoxFMX::GetInstance().SetMessageBox(pText, pCaption);
    }

    QStringList Dialogos;
    TDialogoFMX *Ultimo = nullptr;
    std::function<void(TDialogoFMX &)> Agir;
};

TEST_F(TDialogosFMX, MessageBoxFadesInAndAnswersOnlyWhenTheShadeHasFadedOut)
{
    Agir = [](TDialogoFMX &pDialogo) {
        EXPECT_EQ(pDialogo.EntradaSombra()->duration(), 180);
        EXPECT_EQ(pDialogo.SaidaSombra()->duration(), 160);
        QSignalSpy entrada(pDialogo.EntradaSombra(), &QAbstractAnimation::finished);
        ASSERT_TRUE(entrada.wait(2000));
        EXPECT_DOUBLE_EQ(pDialogo.OpacidadeSombra(), TDialogoFMX::kOpacidadeSombra);
        EXPECT_DOUBLE_EQ(pDialogo.OpacidadeCard(), 1.0);
        pDialogo.findChild<TPNButton *>(QStringLiteral("Btn_Sim"))->click();
        EXPECT_EQ(pDialogo.ModalResult(), mrNone) << "the answer waits for the fade";
        EXPECT_TRUE(pDialogo.isVisible());
        EsperarFechamento(pDialogo);
        EXPECT_EQ(pDialogo.ModalResult(), IDYES);
        EXPECT_DOUBLE_EQ(pDialogo.OpacidadeSombra(), 0.0);
    };
    EXPECT_EQ(MessageBox(QStringLiteral("Continuar?"), QStringLiteral("Pergunta")), IDYES);
    EXPECT_EQ(Dialogos, QStringList { QStringLiteral("f_MessageBoxFMX") });
    EXPECT_EQ(Ultimo->Caption(), QStringLiteral("Pergunta"));
    EXPECT_EQ(Ultimo->geometry(), QGuiApplication::primaryScreen()->geometry());
}

TEST_F(TDialogosFMX, CloseAnimationRunsOnceAndTheFirstAnswerWins)
{
    const struct {
        std::function<void(TDialogoFMX &)> Fechar;
        int Resposta;
    } casos[] = {
        { [](TDialogoFMX &d) { QTest::keyClick(&d, Qt::Key_Escape), QTest::keyClick(&d, Qt::Key_Escape); },
            IDNO },
        { [](TDialogoFMX &d) { QTest::keyClick(&d, Qt::Key_Return), QTest::keyClick(&d, Qt::Key_Escape); },
            IDYES },
        { [](TDialogoFMX &d) {
             d.findChild<TPNButton *>(QStringLiteral("Btn_Nao"))->click();
             d.findChild<TPNButton *>(QStringLiteral("Btn_Sim"))->click();
         },
            IDNO },
        // The window's own close starts a close with "Não" and keeps the window meanwhile.
        { [](TDialogoFMX &d) {
             d.close();
             EXPECT_TRUE(d.isVisible());
         },
            IDNO },
    };
    for (const auto &caso : casos) {
        int fins = 0;
        Agir = [&](TDialogoFMX &pDialogo) {
            QObject::connect(pDialogo.SaidaSombra(), &QAbstractAnimation::finished, [&] { ++fins; });
            caso.Fechar(pDialogo);
            EsperarFechamento(pDialogo);
            QTest::qWait(0);
        };
        EXPECT_EQ(MessageBox(QStringLiteral("?")), caso.Resposta);
        EXPECT_EQ(fins, 1);
    }
}

TEST_F(TDialogosFMX, MessageBoxTextHeightGrowsWithLengthUpToTheScrollLimit)
{
    const struct {
        int Comprimento;
        int Texto;
        int Rolagem;
    } casos[] = { { 0, 86, 86 }, { 125, 86, 86 }, { 126, 108, 108 }, { 300, 196, 196 }, { 1000, 548, 430 } };
    for (const auto &caso : casos) {
        Agir = [&](TDialogoFMX &pDialogo) {
            EXPECT_EQ(pDialogo.findChild<TPNLabel *>(QStringLiteral("TxtVw_Conteudo"))->height(), caso.Texto)
                << caso.Comprimento;
            EXPECT_EQ(pDialogo.findChild<TPNScrollBox *>()->height(), caso.Rolagem) << caso.Comprimento;
            pDialogo.FecharCom(IDNO);
            EsperarFechamento(pDialogo);
        };
        MessageBox(QString(caso.Comprimento, QLatin1Char('x')));
    }
}

// On screen: the message runs across the card in whole lines and both answers read whole.
TEST_F(TDialogosFMX, MessageBoxTextUsesTheCardWidthAndNoAnswerIsCut)
{
    Agir = [](TDialogoFMX &pDialogo) {
        QSignalSpy entrada(pDialogo.EntradaSombra(), &QAbstractAnimation::finished);
        ASSERT_TRUE(entrada.wait(2000)) << "the card is photographed once it has faded in";
        const auto *texto = pDialogo.findChild<TPNLabel *>(QStringLiteral("TxtVw_Conteudo"));
        const auto *rolagem = pDialogo.findChild<TPNScrollBox *>();
        ASSERT_TRUE(texto && rolagem);
        TestToolkit::FotografarTela(pDialogo, QStringLiteral("f_MessageBoxFMX_duas_linhas"));
        EXPECT_GE(texto->width(), rolagem->viewport()->width() - 2);
        EXPECT_GT(texto->width(), 300);
        EXPECT_LE(texto->heightForWidth(texto->width()), texto->height()) << "no line is cut";
        EXPECT_EQ(TestToolkit::TextosCortados(pDialogo), QStringList());
        pDialogo.FecharCom(IDNO);
        EsperarFechamento(pDialogo);
    };
    MessageBox(QStringLiteral("O campo Nome deve ser informado antes de gravar o usuário.\n"
                              "Informe também o e-mail, usado na recuperação da senha."),
        QStringLiteral("Validação"));
}

TEST_F(TDialogosFMX, ExceptionWindowTakesItsAccentAndGlyphByKind)
{
    const struct {
        std::function<void()> Mostrar;
        const char *Titulo;
        char16_t Glifo;
        TAlphaColor Cor;
    } casos[] = {
        { [] { TPN_MensagemTouch::AvisoNew(QStringLiteral("Salvo."), nullptr, QStringLiteral("Aviso")); },
            "Aviso", 0xF129, 0xFF2F80ED },
        { [] {
             Tf_ExceptionDashboard2FMX::GetInstance().SetError(QStringLiteral("x"), QStringLiteral("Erro"));
         },
            "Erro", 0xF071, 0xFFFF5555 },
        { [] { TPN_MensagemTouch::ExceptionShowNew(nullptr, TExceptionValidacao(QStringLiteral("v"))); },
            "Validação", 0xF071, 0xFFFF9901 },
        { [] {
             TPN_MensagemTouch::ExceptionShowNew(
                 nullptr, TExceptionRecursoNaoDisponivel(QStringLiteral("r")));
         },
            "Erro Interno:", 0xF071, 0xFFFF9901 },
        { [] { TPN_MensagemTouch::ExceptionShowNew(nullptr, TExceptionErroInterno(QStringLiteral("i"))); },
            "Erro Interno:", 0xF071, 0xFFFF5555 },
        { [] { TPN_MensagemTouch::ExceptionShowNew(nullptr, Exception(QStringLiteral("q"))); },
            "Erro não identificado:", 0xF071, 0xFFC0C0C0 },
        // What the data layer translated is a message, not an unidentified error.
        { [] {
             TPN_MensagemTouch::ExceptionShowNew(
                 nullptr, EFbError(QStringLiteral("connection shutdown"), { isc_att_shutdown }));
         },
            "Validação", 0xF071, 0xFFFF9901 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Titulo);
        Agir = [&](TDialogoFMX &pDialogo) {
            auto &janela = static_cast<Tf_ExceptionDashboard2FMX &>(pDialogo);
            EXPECT_EQ(janela.Titulo(), QString::fromUtf8(caso.Titulo));
            EXPECT_EQ(janela.Glifo(), QChar(caso.Glifo));
            EXPECT_EQ(janela.CorDestaque(), caso.Cor);
            EXPECT_FALSE(janela.findChild<TPNButton *>(QStringLiteral("Btn_CorrecaoAut"))->isVisible());
            QTest::keyClick(&janela, Qt::Key_Return);
            EsperarFechamento(janela);
            EXPECT_EQ(janela.ModalResult(), mrOk);
        };
        caso.Mostrar();
    }
    EXPECT_EQ(Dialogos.count(QStringLiteral("f_ExceptionDashboard2FMX")), int(std::size(casos)));
}

TEST_F(TDialogosFMX, ExceptionWindowCopiesTitleMessageAndOnlyAShownSubtitle)
{
    Agir = [](TDialogoFMX &pDialogo) {
        auto &janela = static_cast<Tf_ExceptionDashboard2FMX &>(pDialogo);
        const bool comSubtitulo = !janela.Subtitulo().trimmed().isEmpty();
        EXPECT_EQ(janela.findChild<TPNLabel *>(QStringLiteral("TxtVw_SubTitulo"))->isVisible(), comSubtitulo);
        janela.findChild<TPNLabel *>(QStringLiteral("TxtVw_Copiar"))->OnClick(nullptr);
        EXPECT_EQ(
            janela.findChild<TPNLabel *>(QStringLiteral("TxtVw_Copiar"))->text(), QStringLiteral("Copiado!"));
        janela.FecharCom(mrOk);
        EsperarFechamento(janela);
    };
    TPN_MensagemTouch::AvisoNew(QStringLiteral("linha 1\rlinha 2"), nullptr, QStringLiteral("Aviso"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Aviso\r\nlinha 1\r\nlinha 2"));
    // The date text ending the message at its 16th character is shown as "Data Inválida!".
    TPN_MensagemTouch::ExceptionShowNew(
        nullptr, TExceptionErroInterno(QStringLiteral("'2024-02-31 x' is not a valid date")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("Erro Interno:\r\nData Inválida!\r\nInforme a Norvia Sistemas"));
}

TEST(TExceptionDashboard2FMX, MessageHeightCountsLinesOrWrappedRows)
{
    const struct {
        QString Texto;
        int Altura;
    } casos[] = {
        { QString(), 72 },
        { QStringLiteral("curta"), 72 },
        { QStringLiteral("1\r\n2\r\n3"), 102 },
        { QString(104, QLatin1Char('x')), 102 },
        { QString(1000, QLatin1Char('x')), 612 },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaMensagem(caso.Texto), caso.Altura) << caso.Texto.size();
}

} // namespace
