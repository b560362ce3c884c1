// The options menu of multiple-document screens: closing other screens, duplicating the
// screen, the layout editor's item, and the screen image saved, shared and printed.

#include "AmbienteToolkit.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/IMainForm.h"
#include "core/TPN_Sistema.h"
#include "core/TPN_String.h"
#include "widgets/TPNMainForm.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "ui_vcl/layout/T_ManipulaLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QBoxLayout>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window as the options menu sees it: MDI children, a tab bar reached by name and the
// main-window contract.
class TfMainTeste : public TPNMainForm, public IMainForm {
    Q_OBJECT
public:
    TfMainTeste() { Abas = new QTabBar(this); }
    Q_INVOKABLE QTabBar *getTbCtrl() { return Abas; }

    void ShowModuloChines(QObject *) override { }
    void ShowForm(const QString &) override { }
    void AddFormLista(TPNForm *pForm) override { Adicionadas << pForm->Caption(); }
    void SetActiveClose(TPNForm *pForm) override { Ligadas << pForm; }
    void FecharTelaAtiva() override { }
    void MostrarTelaPorTitulo(const QString &) override { }
    void MenuDinamico() override { }

    QTabBar *Abas;
    QStringList Adicionadas;
    QList<TPNForm *> Ligadas;
};

class TfCns_Consulta : public TPNForm {
    Q_OBJECT
public:
    explicit TfCns_Consulta(QWidget *pParent = nullptr)
        : TPNForm(pParent)
    {
        SetFormStyle(TFormStyle::fsMDIChild);
        SetCaption(QStringLiteral("Consulta"));
        resize(500, 300);
        Ed_Pesquisa = Criar<TPNEdit>(QStringLiteral("Ed_Pesquisa"));
        Ed_Pesquisa->setGeometry(10, 10, 200, 22);
    }
    TPNEdit *Ed_Pesquisa;
};

class TfRel_Precos : public TfCns_Consulta {
    Q_OBJECT
};

// A screen laid out by its layout, its search field in the top right corner where the links go.
class TfCns_Disposta : public TPNForm {
    Q_OBJECT
public:
    TfCns_Disposta()
    {
        SetFormStyle(TFormStyle::fsMDIChild);
        SetCaption(QStringLiteral("Disposta"));
        resize(500, 300);
        auto *colunas = new QVBoxLayout(this);
        Ed_Pesquisa = Criar<TPNEdit>(QStringLiteral("Ed_Pesquisa"));
        colunas->addWidget(Ed_Pesquisa);
        colunas->addStretch();
    }
    TPNEdit *Ed_Pesquisa;
};

namespace {

class TOptionsFormLinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool iniciado = false;
        if (!iniciado)
            TestToolkit::Iniciar();
        iniciado = true;
        FMain = new TfMainTeste;
        FMain->resize(1000, 700);
        FMain->show();
    }
    static void TearDownTestSuite() { delete FMain; }
    void SetUp() override
    {
        TSysCfgGlobals::INICIALIZAR();
        FServicosAntes = ServicosOpcoesForm();
    }
    void TearDown() override
    {
        ServicosOpcoesForm() = FServicosAntes;
        TDialogoArquivo::Instalar({});
        qDeleteAll(FTelas);
        FTelas.clear();
        FMain->Abas->deleteLater();
        FMain->Abas = new QTabBar(FMain);
        FMain->Adicionadas.clear();
        FMain->Ligadas.clear();
    }

    TfCns_Consulta *Abrir(const QString &pCaption)
    {
        auto *tela = new TfCns_Consulta;
        tela->SetCaption(pCaption);
        tela->MdiSubWindow()->show();
        tela->show();
        FTelas << tela;
        FMain->Abas->addTab(pCaption);
        return tela;
    }
    static bool Aberta(const TPNForm *pTela) { return !pTela->isHidden(); }
    QStringList ImagensTemporarias(const QString &pCaption) const
    {
        return QDir(TPN_Sistema::GetTempDir())
            .entryList(
                { TPN_String::SemCaracteresEspeciais(pCaption) + QStringLiteral("_*.jpg") }, QDir::Files);
    }

    static inline TfMainTeste *FMain = nullptr;
    QList<QPointer<TPNForm>> FTelas;
    TServicosOpcoesForm FServicosAntes;
    TestToolkit::TDialogosGravados FDialogos;
};

TEST_F(TOptionsFormLinkTest, TheSetUpOfAMultipleDocumentScreenGivesItBothLinksInItsTopRightCorner)
{
    TfCns_Consulta *tela = Abrir(QStringLiteral("Consulta"));
    TPN_Interface::SetupInterface(tela);
    auto *holder = tela->findChild<T_ControlOptionsFormLink *>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(tela->findChildren<T_ControlOptionsFormLink *>().size(), 1);
    TOptionsFormLink *opcoes = holder->OptionsLink();
    T_CloneFormLink *duplicar = holder->CloneLink();
    EXPECT_EQ(opcoes->pos(), QPoint(tela->width() - 20, 3));
    EXPECT_EQ(duplicar->pos(), QPoint(tela->width() - 50, 3));
    EXPECT_EQ(opcoes->toolTip(), QStringLiteral("Mais Opções"));
    EXPECT_EQ(duplicar->toolTip(), QStringLiteral("Duplicar Tela"));
    EXPECT_EQ(opcoes->Tag(), -703);
    tela->MdiSubWindow()->resize(tela->MdiSubWindow()->width() + 100, 400);
    EXPECT_EQ(opcoes->pos(), QPoint(tela->width() - 20, 3)) << "the links follow the right edge";
    EXPECT_EQ(duplicar->pos(), QPoint(tela->width() - 50, 3));

    QStringList itens;
    for (QAction *item : opcoes->PopupMenu()->actions())
        itens << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(itens,
        (QStringList { QStringLiteral("Fechar todas"), QStringLiteral("Fechar todas à direita"),
            QStringLiteral("Fechar todas à esquerda"), QStringLiteral("-"), QStringLiteral("Editar"),
            QStringLiteral("-"), QStringLiteral("Salvar"), QStringLiteral("Compartilhar por E-mail"),
            QStringLiteral("Compartilhar por WhatsApp"), QStringLiteral("-"), QStringLiteral("Imprimir"),
            QStringLiteral("-"), QStringLiteral("Informações sobre a tela") }));
    EXPECT_FALSE(opcoes->FMnItEditar->isEnabled()) << "a screen that is no report gets the item greyed";
    EXPECT_NE(opcoes->ManipulaLayout(), nullptr);
}

// The links take a strip above the controls of a laid-out screen rather than lying over its
// top right field, also after the screen grows.
TEST_F(TOptionsFormLinkTest, OnALaidOutScreenTheLinksStandAboveItsControlsNotOverThem)
{
    auto *tela = new TfCns_Disposta;
    tela->MdiSubWindow()->show();
    tela->show();
    FTelas << tela;
    TPN_Interface::SetupInterface(tela);
    auto *holder = tela->findChild<T_ControlOptionsFormLink *>();
    ASSERT_NE(holder, nullptr);
    for (int largura : { 0, 200 }) {
        tela->MdiSubWindow()->resize(tela->MdiSubWindow()->width() + largura, 400);
        tela->layout()->activate();
        const QRect campo = tela->Ed_Pesquisa->geometry();
        for (const QWidget *link : { static_cast<QWidget *>(holder->OptionsLink()), static_cast<QWidget *>(holder->CloneLink()) })
            EXPECT_FALSE(link->geometry().intersects(campo))
                << link->objectName().toStdString() << " at " << link->y() << "-" << link->geometry().bottom()
                << ", field from " << campo.y();
    }
}

TEST_F(TOptionsFormLinkTest, WithoutTheEditorTheEditItemAndItsSeparatorAreHidden)
{
    TfCns_Consulta *tela = Abrir(QStringLiteral("Consulta"));
    TOptionsFormLink semEditor(tela, false);
    EXPECT_FALSE(semEditor.FMnItEditar->isVisible());
    EXPECT_FALSE(semEditor.FMnItSeparador2->isVisible());
    EXPECT_TRUE(semEditor.FMnItSeparador1->isVisible());
    EXPECT_EQ(semEditor.ManipulaLayout(), nullptr);

    auto *relatorio = new TfRel_Precos;
    FTelas << relatorio;
    TOptionsFormLink comEditor(relatorio, true);
    EXPECT_TRUE(comEditor.FMnItEditar->isEnabled());
    EXPECT_EQ(comEditor.ManipulaLayout()->FileName(), QStringLiteral("FS_TfRel_Precos"));
}

TEST_F(TOptionsFormLinkTest, DuplicatesGetTheFirstFreeNumberAndTheOriginalKeepsItsCaption)
{
    ServicosOpcoesForm().CriarTela = [this](const QString &pClasse) -> TPNForm * {
        EXPECT_EQ(pClasse, QStringLiteral("TfCns_Consulta"));
        auto *tela = new TfCns_Consulta;
        FTelas << tela;
        return tela;
    };
    TfCns_Consulta *tela = Abrir(QStringLiteral("Consulta"));
    T_CloneFormLink duplicar(tela);
    duplicar.DuplicarTelaClick(nullptr);
    duplicar.DuplicarTelaClick(nullptr);
    EXPECT_EQ(tela->Caption(), QStringLiteral("Consulta"));
    EXPECT_EQ(
        FMain->Adicionadas, (QStringList { QStringLiteral("Consulta #c1"), QStringLiteral("Consulta #c2") }));
    ASSERT_EQ(FMain->Ligadas.size(), 2);
    EXPECT_TRUE(FMain->Ligadas.at(0)->isVisible());
    EXPECT_NE(TPN_Interface::ContextoDe(FMain->Ligadas.at(0)), nullptr) << "the copy is set up as any screen";
}

TEST_F(TOptionsFormLinkTest, WithEveryNumberTakenTheCopyIsMarkedAtRandom)
{
    QStringList abertas;
    for (int n = 1; n <= 100; ++n)
        abertas << QStringLiteral("Consulta #c%1").arg(n);
    EXPECT_EQ(T_CloneFormLink::CaptionDuplicada(QStringLiteral("Consulta"), abertas.mid(1)),
        QStringLiteral("Consulta #c1"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Consulta#c[A-W]#E\\d{1,8} #c101$"))
                    .match(T_CloneFormLink::CaptionDuplicada(QStringLiteral("Consulta"), abertas))
                    .hasMatch());
}

TEST_F(TOptionsFormLinkTest, DuplicatingAScreenWithoutAWayToCreateItSaysSo)
{
    ServicosOpcoesForm().CriarTela = {};
    TfCns_Consulta *tela = Abrir(QStringLiteral("Consulta"));
    T_CloneFormLink duplicar(tela);
    duplicar.OnClick(&duplicar);
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.at(0).contains(QStringLiteral("não está disponível")));
    EXPECT_TRUE(FMain->Adicionadas.isEmpty());
}

TEST_F(TOptionsFormLinkTest, CloseAllLeavesThisScreenItsNamesakesAndThoseThatRefuse)
{
    TfCns_Consulta *atual = Abrir(QStringLiteral("Atual"));
    TfCns_Consulta *outra = Abrir(QStringLiteral("Outra"));
    TfCns_Consulta *recusa = Abrir(QStringLiteral("Recusa"));
    recusa->OnCloseQuery = [](QObject *, bool &CanClose) { CanClose = false; };
    TfCns_Consulta *homonima = Abrir(QStringLiteral("Atual"));
    TOptionsFormLink opcoes(atual, false);
    opcoes.FMnItFecharTodas->trigger();
    EXPECT_TRUE(Aberta(atual));
    EXPECT_FALSE(Aberta(outra));
    EXPECT_TRUE(Aberta(recusa));
    EXPECT_TRUE(Aberta(homonima));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty());
}

struct TCasoFechar {
    TOptionsFormLink::TFechar Modo;
    int Atual;
    QList<bool> Abertas;
};

class TFecharAbas : public TOptionsFormLinkTest, public ::testing::WithParamInterface<TCasoFechar> { };

TEST_P(TFecharAbas, TabsAfterOrBeforeTheCurrentOneAreClosed)
{
    const TCasoFechar caso = GetParam();
    QList<TfCns_Consulta *> telas;
    for (const char *nome : { "A", "B", "C", "D" })
        telas << Abrir(QString::fromLatin1(nome));
    FMain->Abas->setCurrentIndex(caso.Atual);
    TOptionsFormLink opcoes(telas.at(caso.Atual), false);
    opcoes.FecharTelas(caso.Modo);
    QList<bool> abertas;
    for (TfCns_Consulta *tela : telas)
        abertas << Aberta(tela);
    EXPECT_EQ(abertas, caso.Abertas);
}

INSTANTIATE_TEST_SUITE_P(Modos, TFecharAbas,
    ::testing::Values(TCasoFechar { TOptionsFormLink::TFechar::Direita, 1, { true, true, false, false } },
        TCasoFechar { TOptionsFormLink::TFechar::Direita, 3, { true, true, true, true } },
        TCasoFechar { TOptionsFormLink::TFechar::Esquerda, 2, { false, false, true, true } },
        TCasoFechar { TOptionsFormLink::TFechar::Esquerda, 0, { true, true, true, true } }));

TEST_F(TOptionsFormLinkTest, SharingByEmailSendsATemporaryImageAndRemovesItAfterwards)
{
    TfCns_Consulta *tela = Abrir(QStringLiteral("Relação de Preços/Ações"));
    QString enviado;
    QSize tamanho;
    ServicosOpcoesForm().EnviarEmail = [&](const QString &pAnexo) {
        enviado = pAnexo;
        tamanho = QImage(pAnexo).size();
    };
    TOptionsFormLink opcoes(tela, false);
    opcoes.FMnItCompartilharEmail->trigger();
    ASSERT_FALSE(enviado.isEmpty());
    const QString esperado = TPN_Sistema::GetTempDir() + TPN_String::SemCaracteresEspeciais(tela->Caption());
    EXPECT_TRUE(enviado.startsWith(esperado + QLatin1Char('_'))) << enviado.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("/Relacao de Precos Acoes_\\d+\\.jpg$")).match(enviado).hasMatch())
        << enviado.toStdString();
    EXPECT_EQ(tamanho, tela->size());
    EXPECT_FALSE(QFile::exists(enviado));
}

TEST_F(TOptionsFormLinkTest, ImagesForWhatsAppAndPrintingAreRemovedAlsoWhenTheServiceFails)
{
    TfCns_Consulta *tela = Abrir(QStringLiteral("Agenda"));
    GSysCfg().Empresa(TDadosGerais::getInstance().EmpresaID()).Fantasia = QStringLiteral("NORVIA SISTEMAS");
    QString mensagem, impressa, empresa, titulo;
    ServicosOpcoesForm().EnviarWhatsApp = [&](const QString &pMensagem, const QStringList &pAnexos) {
        mensagem = pMensagem;
        ASSERT_EQ(pAnexos.size(), 1);
        EXPECT_TRUE(QFile::exists(pAnexos.at(0)));
        throw Exception(QStringLiteral("sem conexão"));
    };
    ServicosOpcoesForm().ImprimirTela
        = [&](const QString &pCaption, const QString &pEmpresa, const QString &pArquivo) {
              titulo = pCaption;
              empresa = pEmpresa;
              impressa = pArquivo;
              EXPECT_TRUE(QFile::exists(pArquivo));
          };
    TOptionsFormLink opcoes(tela, false);
    opcoes.FMnItCompartilharWhats->trigger();
    opcoes.FMnItImprimir->trigger();
    EXPECT_EQ(mensagem, QStringLiteral("Tela :Agenda"));
    EXPECT_EQ(titulo, QStringLiteral("Agenda"));
    EXPECT_EQ(empresa, QStringLiteral("NORVIA SISTEMAS"));
    EXPECT_FALSE(QFile::exists(impressa));
    EXPECT_TRUE(ImagensTemporarias(tela->Caption()).isEmpty());
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.at(0).contains(QStringLiteral("sem conexão")));
}

TEST_F(TOptionsFormLinkTest, AMissingServiceSaysSoAndWritesNoImage)
{
    ServicosOpcoesForm().EnviarWhatsApp = {};
    TfCns_Consulta *tela = Abrir(QStringLiteral("Sem Envio"));
    TOptionsFormLink opcoes(tela, false);
    opcoes.FMnItCompartilharWhats->trigger();
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(
        FDialogos.Dialogos.at(0).contains(QStringLiteral("O envio por WhatsApp não está disponível")));
    EXPECT_TRUE(ImagensTemporarias(tela->Caption()).isEmpty());
}

TEST_F(TOptionsFormLinkTest, SavingWritesTheImageWithAWhiteFrameWhereTheUserChoseAndCancellingDoesNothing)
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("tela.jpg"));
    TDialogoArquivo::Instalar([&](const QString &, const QString &, const QString &, const QString &pFiltro) {
        EXPECT_TRUE(pFiltro.contains(QStringLiteral("*.jpg")));
        return destino;
    });
    TfCns_Consulta *tela = Abrir(QStringLiteral("Consulta"));
    tela->setStyleSheet(QStringLiteral("background-color: black;"));
    TOptionsFormLink opcoes(tela, false);
    opcoes.FMnItSalvar->trigger();
    const QImage imagem(destino);
    ASSERT_FALSE(imagem.isNull());
    EXPECT_EQ(imagem.size(), tela->size());
    EXPECT_GT(qGray(imagem.pixel(0, imagem.height() / 2)), 200) << "the frame is white";
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.at(0).contains(QStringLiteral("Imagem salva em :") + destino));

    TDialogoArquivo::Instalar(
        [](const QString &, const QString &, const QString &, const QString &) { return QString(); });
    opcoes.FMnItSalvar->trigger();
    EXPECT_EQ(FDialogos.Dialogos.size(), 1);
}

TEST_F(TOptionsFormLinkTest, TheManualOpensOverHttpsAndAFailureIsAnInternalError)
{
    QString endereco, titulo;
    bool aberto = true;
    ServicosOpcoesForm().AbrirNavegador = [&](const QString &pCaption, const QString &pEndereco) {
        titulo = pCaption;
        endereco = pEndereco;
        return aberto;
    };
    TOptionsFormLink opcoes(Abrir(QStringLiteral("Consulta")), false);
    opcoes.FMnItInformacoes->trigger();
    EXPECT_EQ(endereco, QStringLiteral("https://www.norviasistemas.com.br/manual-do-sistema/"));
    EXPECT_EQ(titulo, QStringLiteral("Manuais de Ajuda Suporte Online"));
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty());
    aberto = false;
    opcoes.FMnItInformacoes->trigger();
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.at(0).contains(
        QStringLiteral("Não foi possível abrir os Manuais de Ajuda Suporte Online.")));
}

} // namespace

#include "tst_T_ControlOptionsFormLink.moc"
