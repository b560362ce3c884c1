#include "../ui_vcl/GeometriaTela.h"
#include "access/TPN_Mensagem.h"
#include "access/TPN_MensagemDashboard2.h"
#include "access/TPN_TraducaoErro.h"
#include "access/T_ExceptionForm.h"
#include "access/Tf_Toast.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"

#include "core/TExceptions.h"
#include "data/fb/EFbError.h"
#include "support/DialogosDeFalha.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <stdexcept>

#include <cerrno>
#include <ibase.h>

#include <gtest/gtest.h>

namespace {

// Offscreen nobody presses a button: the hook records each dialog instead of running it.
struct TPN_MensagemTest : ::testing::Test {
    TPN_MensagemTest()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Legendas << pDialogo.Caption();
            if (auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
                Textos << excecao->Texto() + QLatin1Char('|') + excecao->Mensagem();
        });
        TPN_Mensagem::InstalarExceptionSaver(
            [this](QObject *, const std::exception &E) { Salvas << ExceptionClassName(E); });
    }
    ~TPN_MensagemTest() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TPN_Mensagem::InstalarExceptionSaver({});
    }
    QStringList Legendas;
    QStringList Textos;
    QStringList Salvas;
};

TEST_F(TPN_MensagemTest, ExceptionFormChoosesTitleAndTextByClass)
{
    const struct {
        std::function<void()> Lancar;
        const char *Titulo;
        const char *Texto;
    } casos[] = {
        { [] { throw TExceptionValidacao(QStringLiteral("Nome!")); }, "Validação",
            "Ocorreu um erro de validação|Nome!" },
        { [] { throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Sem estoque")); },
            "Validação", "Ocorreu um erro de validação|Sem estoque" },
        { [] { throw TExceptionErroInterno(QStringLiteral("x")); },
            "Erro Interno:", "Informe a Norvia Sistemas|x" },
        { [] { throw TExceptionRecursoNaoDisponivel(QStringLiteral("y")); },
            "Erro Interno:", "Informe a Norvia Sistemas - Recurso não disponivel!|y" },
        { [] { throw EConvertError(QStringLiteral("Invalid Date")); },
            "Erro não identificado:", "Ocorreu o seguinte erro: EConvertError|Data Inválida!" },
        { [] {
             throw Exception(
                 QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"));
         },
            "Validação",
            "Ocorreu um erro de validação|Não é permitido letras ou caracteres especiais nesse campo, "
            "por "
            "favor digite um valor válido!" },
        { [] { throw std::runtime_error("falhou"); },
            "Erro não identificado:", "Ocorreu o seguinte erro: std::runtime_error|falhou" },
    };
    for (const auto &caso : casos) {
        try {
            caso.Lancar();
        } catch (const std::exception &E) {
            T_ExceptionForm dialogo;
            dialogo.SetException(E);
            EXPECT_EQ(dialogo.Titulo(), QString::fromUtf8(caso.Titulo));
        }
    }
    ASSERT_EQ(Textos.size(), int(std::size(casos)));
    for (int i = 0; i < Textos.size(); ++i)
        EXPECT_EQ(Textos[i].toStdString(), casos[i].Texto);
}

// The classic box shows a long message whole in its width, and its memo ends above "Fechar".
TEST_F(TPN_MensagemTest, TheClassicBoxWrapsALongMessageAboveItsButton)
{
    T_ExceptionForm dialogo;
    dialogo.SetException(TExceptionValidacao(QStringLiteral("O cadastro não pode ser gravado porque ").repeated(6)));
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    const auto *memo = dialogo.findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"));
    const auto *fechar = dialogo.findChild<QWidget *>(QStringLiteral("Btn_Fechar"));
    ASSERT_TRUE(memo && fechar);
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_LE(memo->geometry().bottom(), fechar->geometry().top());
}

TEST_F(TPN_MensagemTest, DashboardAndTouchDialogsSaveAllButValidationErrors)
{
    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("v")));
    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("i")));
    TPN_MensagemTouch::ExceptionShowNew(nullptr, TExceptionValidacao(QStringLiteral("v")));
    TPN_MensagemTouch::ExceptionShowNew(nullptr, EConvertError(QStringLiteral("c")));
    EXPECT_EQ(Legendas.size(), 4);
    EXPECT_EQ(Salvas, (QStringList { "TExceptionErroInterno", "EConvertError" }));
}

TEST_F(TPN_MensagemTest, AvisoIsTitledAvisoAndToastReturnsAtOnce)
{
    TPN_Mensagem::Aviso(QStringLiteral("Gravado"));
    EXPECT_EQ(Legendas, QStringList { "Aviso" });
    TPN_Mensagem::Toast(QStringLiteral("Copiado"), 10);
    EXPECT_EQ(Legendas.size(), 1);
}

} // namespace

namespace {

// The interface mode of one case, restored afterwards.
struct TModo {
    TModo(bool pTouch, bool pDashboard)
    {
        if (!FSessao)
            TDadosGerais::INICIALIZAR();
        FSessao = true;
        TDadosGerais::getInstance().SetSistemaTouch(pTouch);
        CoresSistema().Tipo = pDashboard ? TSysTheme::TSysTheme_Dashboard2 : TSysTheme::TSysTheme_Padrao;
    }
    ~TModo()
    {
        TDadosGerais::getInstance().SetSistemaTouch(false);
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
    }
    static inline bool FSessao = false;
};

// Records which dialog each call opened and presses the named button, when there is one.
struct TFamilias : ::testing::Test {
    TFamilias()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Dialogos << pDialogo.objectName();
            Formas << &pDialogo;
            if (auto *botao = pDialogo.findChild<TPNButton *>(Pressionar))
                botao->click();
        });
    }
    ~TFamilias() override { TPN_Mensagem::InstalarExibicao({}); }
    QStringList Dialogos;
    QList<TPNForm *> Formas;
    QString Pressionar;
};

TEST_F(TFamilias, EachEntryPointChoosesItsFamilyByInterfaceMode)
{
    const struct {
        bool Touch;
        bool Dashboard;
        const char *Aviso;
        const char *Confirmacao;
        const char *MessageBox;
        const char *ErroInterno;
    } casos[] = {
        { false, false, "fExceptionForm", "fMessageBox", "fMessageBox", "fMessageBox" },
        { false, true, "f_ExceptionDashboard2", "f_ConfirmacaoDashboard2", "fMessageBox",
            "f_ExceptionDashboard2" },
        { true, false, "f_ExceptionFormTouch", "f_MessageBoxTouch", "f_MessageBoxTouch",
            "f_MessageBoxTouch" },
        { true, true, "f_ExceptionDashboard2", "f_MessageBoxTouch", "f_MessageBoxTouch",
            "f_MessageBoxTouch" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(testing::Message() << "touch " << caso.Touch << " dashboard " << caso.Dashboard);
        TModo modo(caso.Touch, caso.Dashboard);
        Dialogos.clear();
        TPN_Mensagem::Aviso(QStringLiteral("a"));
        TPN_Mensagem::Confirmacao(QStringLiteral("b"));
        TPN_Mensagem::MessageBox(QStringLiteral("c"), QStringLiteral("C"), MB_OK);
        TPN_Mensagem::ErroInterno(QStringLiteral("d"), QStringLiteral("D"));
        EXPECT_EQ(
            Dialogos, (QStringList { caso.Aviso, caso.Confirmacao, caso.MessageBox, caso.ErroInterno }));
    }
}

TEST_F(TFamilias, ClassicMessageBoxAnswersWithWindowsCodes)
{
    const struct {
        int Flags;
        const char *Botao;
        int Resultado;
    } casos[] = {
        { MB_YESNO, "Btn_Sim", IDYES },
        { MB_YESNO, "Btn_Nao", IDNO },
        { MB_OKCANCEL, "Btn_Cancelar", IDCANCEL },
        { MB_ABORTRETRYIGNORE, "Btn_Ignorar", IDIGNORE },
        { MB_OK | MB_ICONHAND, "Btn_Ok", IDOK },
        { MB_YESNOCANCEL, "", IDCANCEL }, // closed without a button
        { MB_OK, "", IDOK },
    };
    TModo modo(false, false);
    for (const auto &caso : casos) {
        Pressionar = QString::fromLatin1(caso.Botao);
        EXPECT_EQ(
            TPN_Mensagem::MessageBox(QStringLiteral("x"), QStringLiteral("X"), caso.Flags), caso.Resultado)
            << caso.Flags << ' ' << caso.Botao;
    }
}

TEST_F(TFamilias, ClassicConfirmationDefaultButtonAnswersEnter)
{
    TModo modo(false, false);
    for (const bool padraoSim : { true, false }) {
        TPN_Mensagem::InstalarExibicao(
            [](TPNForm &pDialogo) { QTest::keyClick(pDialogo.focusProxy(), Qt::Key_Return); });
        EXPECT_EQ(TPN_Mensagem::Confirmacao(
                      TConfirmacaoMsg::CnfrmcMsgExcluir, QStringLiteral("o pedido"), padraoSim),
            padraoSim);
    }
    EXPECT_EQ(TextoConfirmacao(TConfirmacaoMsg::CnfrmcMsgExcluir, QStringLiteral("o pedido")),
        QStringLiteral("Deseja realmente excluir o pedido?"));
}

TEST_F(TFamilias, TouchMessageBoxOffersYesAndNoAndGrowsForLongTexts)
{
    TModo modo(true, false);
    Pressionar = QStringLiteral("Btn_Nao");
    EXPECT_EQ(TPN_Mensagem::MessageBox(QString(200, QLatin1Char('x')), QStringLiteral("X"), MB_OK), IDNO);
    EXPECT_EQ(Formas.last()->height(), 228);
    Pressionar = QStringLiteral("Btn_Sim");
    EXPECT_TRUE(TPN_Mensagem::Confirmacao(QStringLiteral("curta"), false));
    EXPECT_EQ(Formas.last()->height(), 228) << "the taller window stays";
    EXPECT_THROW(TPN_Mensagem::Aviso(QStringLiteral("x"), static_cast<QWidget *>(Formas.last())), Exception);
}

TEST_F(TFamilias, DashboardDialogsSizeByTextAndFocusTheDefaultAnswer)
{
    TModo modo(false, true);
    TPN_Mensagem::Aviso(QString(31, QLatin1Char('a')));
    EXPECT_EQ(Formas.last()->height(), 200);
    TPN_Mensagem::Aviso(QString(71, QLatin1Char('a')));
    EXPECT_EQ(Formas.last()->height(), 300);
    TPN_Mensagem::Aviso(QStringLiteral("1\r2\r3\r4\r5"));
    EXPECT_EQ(static_cast<TDialogoDashboard2 *>(Formas.last())->Mensagem(),
        QStringLiteral("1\r\n2\r\n3\r\n4\r\n5"));
    EXPECT_EQ(Formas.last()->height(), 300);

    Pressionar = QStringLiteral("Btn_Cancelar");
    EXPECT_FALSE(TPN_Mensagem::Confirmacao(QStringLiteral("?"), false));
    EXPECT_EQ(static_cast<TDialogoDashboard2 *>(Formas.last())->FocoInicial()->objectName(), "Btn_Cancelar");
    Pressionar = QStringLiteral("Btn_Fechar");
    EXPECT_TRUE(TPN_Mensagem::Confirmacao(QStringLiteral("?"), true));
    EXPECT_EQ(static_cast<TDialogoDashboard2 *>(Formas.last())->FocoInicial()->objectName(), "Btn_Fechar");
    EXPECT_TRUE(
        TPN_MensagemDashboard2::ConfirmacaoFmt(QStringLiteral("Excluir %d itens de %s?"), { 3, "Ana" }));
    EXPECT_EQ(static_cast<TDialogoDashboard2 *>(Formas.last())->Mensagem(),
        QStringLiteral("Excluir 3 itens de Ana?"));
    EXPECT_EQ(static_cast<TDialogoDashboard2 *>(Formas.last())->FocoInicial()->objectName(), "Btn_Fechar");

    for (const auto &[botao, resultado] :
        { std::pair { "Btn_Repetir", 4 }, { "Btn_Ignorar", 5 }, { "Btn_Cancelar", 2 } }) {
        Pressionar = QString::fromLatin1(botao);
        EXPECT_EQ(TPN_MensagemDashboard2::TriConfirmacao(QStringLiteral("?")), resultado);
    }
    Pressionar.clear();
    TPN_Mensagem::InstalarExibicao([](TPNForm &pDialogo) { QTest::keyClick(&pDialogo, Qt::Key_Escape); });
    EXPECT_EQ(TPN_MensagemDashboard2::TriConfirmacao(QStringLiteral("?")), 2);
}

// A translated message reads as a validation, as in the classic dialog: neither an unidentified
// error's heading nor its class name reaches the person, not even in what he copies.
TEST_F(TFamilias, DashboardExceptionTranslatesOnlyUnidentifiedClassesAndCopies)
{
    TModo modo(false, true);
    const QString violacao
        = QStringLiteral("violation of FOREIGN KEY constraint \"FK_TAREFA_5\" on table \"TAREFA\"");
    TPN_MensagemDashboard2::ExceptionShow(nullptr, Exception(violacao));
    auto *dialogo = static_cast<Tf_ExceptionDashboard2 *>(Formas.last());
    EXPECT_EQ(dialogo->Titulo(), QStringLiteral("Validação"));
    EXPECT_EQ(dialogo->Mensagem(), QStringLiteral("Não é possível excluir este Projeto!"));
    EXPECT_EQ(dialogo->CorIcone(), 104958);
    dialogo->Copiar();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("Validação\rNão é possível excluir este Projeto!\rOcorreu um erro de validação"));

    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionErroInterno(violacao));
    EXPECT_EQ(static_cast<Tf_ExceptionDashboard2 *>(Formas.last())->Mensagem(), violacao);
    TPN_Mensagem::InstalarExibicao({});
}

// Every condition of the server that the data layer words, in both layouts: the sentence under
// a heading that is not an unidentified error's, and no class name.
TEST(TDialogosDeFalha, EveryTranslatedServerConditionReadsAsItsSentenceInBothLayouts)
{
    const auto erro = [](const char *pTexto, QList<qint64> pCodigos, int pSistema = 0) {
        return EFbError(QString::fromUtf8(pTexto), std::move(pCodigos),
            { QStringLiteral("write"), QStringLiteral("/dados/norvia.fdb") }, pSistema);
    };
    EFbError incerta = erro("connection shutdown", { isc_att_shutdown });
    incerta.SetCommitOutcomeUnknown();
    EFbError parado = erro("O servidor do banco de dados não respondeu em 2 segundos.", { isc_conn_lost });
    parado.SetWaitLimitExceeded();
    const struct {
        EFbError Erro;
        const char *Frase;
    } casos[] = {
        { erro("lock conflict on no wait transaction", { isc_lock_conflict, isc_deadlock }),
            "O registro está sendo alterado por outro usuário neste momento." },
        { erro("attempt to store duplicate value", { isc_no_dup }),
            "Este registro já foi gravado por outro usuário" },
        { erro("connection shutdown", { isc_att_shutdown }), "A conexão com o banco de dados foi perdida." },
        { incerta, "O registro pode ter sido gravado ou não" },
        { parado, "O servidor do banco de dados não respondeu em 2 segundos." },
        { erro("I/O error during \"write\"", { isc_io_error, isc_io_write_err }, ENOSPC),
            "O disco onde fica o banco de dados está cheio: nada foi gravado." },
        { erro("database /dados/norvia.fdb shutdown", { isc_shutdown }),
            "O banco de dados foi desligado pelo seu administrador." },
        { erro("I/O error during \"open\"", { isc_io_error, isc_io_open_err }, ENOENT),
            "Não foi possível abrir o banco de dados \"/dados/norvia.fdb\"." },
    };
    for (const auto &caso : casos)
        EXPECT_TRUE(DialogosDeFalha::MostraAFrase(caso.Erro, QString::fromUtf8(caso.Frase))) << caso.Frase;
}

TEST(TToast, GeometryStacksUpwardsOnTheMonitor)
{
    const QRect monitor(0, 0, 1920, 1080);
    EXPECT_EQ(Tf_Toast::Geometria(monitor, 1), QRect(288, 918, 1344, 40));
    EXPECT_EQ(Tf_Toast::Geometria(monitor, 2).top(), 868);
    EXPECT_EQ(Tf_Toast::Geometria(monitor, 3).top(), 818);
    EXPECT_EQ(Tf_Toast::Geometria(QRect(1920, 0, 1280, 1024), 1), QRect(2112, 871, 896, 40));
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1280, 16), 8);
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1600, 16), 10);
    EXPECT_EQ(Tf_Toast::TamanhoFonte(1920, 16), 16);
}

// On screen, as a person sees it: the message runs across the dialog in whole lines, not one
// word per line down a narrow column, and every caption fits its button.
TEST_F(TFamilias, DashboardMessagesUseTheDialogWidthAndNoCaptionIsCut)
{
    TModo modo(false, true);
    const QString texto = QStringLiteral("O campo Nome deve ser informado antes de gravar o usuário.\r"
                                         "Informe também o e-mail, usado na recuperação da senha.");
    struct TMedida {
        int LarguraDialogo = 0;
        int LarguraTexto = 0;
        int AlturaTexto = 0;
        int AlturaLinha = 0;
        QStringList Cortados;
    };
    QList<TMedida> medidas;
    TPN_Mensagem::InstalarExibicao([&medidas](TPNForm &pDialogo) {
        pDialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pDialogo));
        auto *mensagem = pDialogo.findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"));
        EXPECT_TRUE(mensagem);
        if (!mensagem)
            return;
        TestToolkit::FotografarTela(pDialogo, pDialogo.objectName() + QStringLiteral("_duas_linhas"));
        QStringList cortados = TestToolkit::TextosCortados(pDialogo);
        for (const QAbstractButton *botao : pDialogo.findChildren<QAbstractButton *>())
            if (botao->isVisibleTo(&pDialogo)
                && !pDialogo.rect().contains(QRect(botao->mapTo(&pDialogo, QPoint(0, 0)), botao->size())))
                cortados << botao->objectName() + QStringLiteral(" lies partly outside the dialog");
        medidas << TMedida { pDialogo.width(), mensagem->width(), mensagem->heightForWidth(mensagem->width()),
            mensagem->fontMetrics().lineSpacing(), cortados };
        pDialogo.close();
    });

    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionValidacao(texto));
    TPN_MensagemDashboard2::Confirmacao(texto);
    TPN_MensagemDashboard2::TriConfirmacao(texto);
    ASSERT_EQ(medidas.size(), 3);
    for (const TMedida &medida : medidas) {
        // The text column takes most of the dialog: only the colour bar and margins are left.
        EXPECT_GT(medida.LarguraTexto, medida.LarguraDialogo * 3 / 4);
        // Two sentences wrap into a few lines, not into one line per word.
        EXPECT_LE(medida.AlturaTexto, medida.AlturaLinha * 6);
        EXPECT_TRUE(medida.Cortados.isEmpty()) << medida.Cortados.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(TToast, JoinsLinesAndKeepsTheStandardTimeForZero)
{
    const int antes = Tf_Toast::Contador();
    Tf_Toast *toast = Tf_Toast::GetInstance();
    EXPECT_EQ(Tf_Toast::Contador(), antes + 1);
    toast->SetAviso(QStringLiteral("linha 1\r\nlinha 2"), 0);
    EXPECT_EQ(toast->Mensagem(), QStringLiteral("linha 1 linha 2"));
    EXPECT_EQ(toast->Intervalo(), 6000);
    Tf_Toast *curto = Tf_Toast::GetInstance();
    curto->SetAviso(QStringLiteral("x"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return curto->isHidden(); }));
    EXPECT_TRUE(toast->isVisible());
    delete toast;
    delete curto;
}

TEST(TTraducaoErro, FirstMatchingRowWinsAndCaseMatters)
{
    const struct {
        const char *Mensagem;
        int Linha;
    } casos[] = {
        { "'abc' is not a valid floating point value for field 'X'", 73 },
        { "'abc' is not a valid floating point value", 89 },
        { "violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_2\" on table \"PARAMETROS_IMPRESSO\"",
            21 },
        { "violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_7\" on table \"PARAMETROS_IMPRESSO\"",
            28 },
        { "violation of PRIMARY or UNIQUE KEY constraint \"IND_SYS_USUARIO_3\" on table "
          "\"SYS_USUARIO\"\n-Problematic",
            24 },
        { "violation of FOREIGN KEY constraint \"FK_CONTA_PARCELA_FINANCEIRO_1\" on table "
          "\"CONTA_PARCELA_FINANCEIRO\"",
            179 },
        { "IS NOT A VALID DATE", -1 },
        { "URL: anything", -1 }, // the service rows stay off without the service address
        { "nada a ver", -1 },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TPN_TraducaoErro::Linha(QString::fromUtf8(caso.Mensagem)), caso.Linha) << caso.Mensagem;
    EXPECT_EQ(TPN_TraducaoErro::Linhas(), 217);
    EXPECT_EQ(TPN_TraducaoErro::Mensagem(24), QStringLiteral("Código de validação já cadastrado!"));
}

} // namespace
