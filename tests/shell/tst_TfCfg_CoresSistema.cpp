// The theme dialog against a real database: which theme it opens on, what "Salvar" stores for
// a built-in theme, a dashboard theme and custom colours, "Excluir", the system mode and the
// permission of the menu button.

#include "tst_TelaConfiguracao.h"

#include "access/CoresSistemaPadrao.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "shell/TFrm_PreVisualizarTema.h"
#include "shell/TfCfg_CoresSistema.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/dialogs/Tf_SeletorCorPadrao.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const TCoresSistema &Tema(int pIndice)
{
    return CoresSistemaPadrao()[pIndice];
}

class TelaCoresSistema : public TestSupport::TTelaConfiguracao {
protected:
    void TearDown() override
    {
        FTela.reset();
        TDialogoArquivo::InstalarAbertura({});
        TTelaConfiguracao::TearDown();
    }

    void Abrir(bool pUsuario = true)
    {
        FTela = std::make_unique<TfCfg_CoresSistema>(nullptr, pUsuario);
        FTela->show();
        QCoreApplication::processEvents();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    TPNComboBox *ComboTema() const { return Controle<TPNComboBox>("RzCmb_Tema"); }

    void EscolherTema(int pCatalogo)
    {
        ComboTema()->setCurrentIndex(ComboTema()->findText(Tema(pCatalogo).Descricao));
    }

    void GravarLinha(const QString &pColunas, const QString &pValores)
    {
        Executar(u"insert into SYS_CORES (ID, FK_USUARIO, "_s + pColunas + u") values (7, 1, "_s + pValores + u')');
    }

    int Coluna(const QString &pColuna, const QString &pTabela = u"SYS_CORES"_s)
    {
        return Valor(u"select "_s + pColuna + u" from "_s + pTabela).AsInteger();
    }

    std::unique_ptr<TfCfg_CoresSistema> FTela;
};

TEST_F(TelaCoresSistema, UserWithoutARowOpensOnTheClassicThemeAndSavesThemeZero)
{
    Abrir();
    EXPECT_EQ(ComboTema()->currentIndex(), 1);
    EXPECT_EQ(ComboTema()->currentText(), Tema(0).Descricao);
    EXPECT_EQ(ComboTema()->itemText(0), u"Customizado"_s);
    // Classic themes first, then the dashboard themes of the generic edition.
    EXPECT_EQ(ComboTema()->count(), 27);
    EXPECT_EQ(Controle<TPNShape>("Shp_CorFundo")->BrushColor(), Tema(0).CorFundo);
    EXPECT_FALSE(FTela->close()); // the colour row is being edited
    FTela->BtnSalvarClick();
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES where FK_USUARIO = 1"_s).AsInteger(), 1);
    EXPECT_EQ(Coluna(u"TEMA"_s), 0);
    EXPECT_EQ(Coluna(u"TIPO"_s), 0);
    EXPECT_EQ(Coluna(u"COR_FUNDO"_s), Tema(0).CorFundo);
    EXPECT_EQ(Valor(u"select ESTILO_FONT from SYS_CORES"_s).AsString(), u"Tahoma"_s);
    EXPECT_TRUE(Mostrou(u"Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"_s));
    EXPECT_FALSE(FTela->isVisible());
}

TEST_F(TelaCoresSistema, DashboardThemeStoresTipoThreeAndLeavesTheColourColumns)
{
    struct TCaso {
        const char *Nome;
        bool LinhaExistente;
        int CorFundoEsperada;
    };
    const TCaso casos[] = {
        { "new row takes the classic theme's colours", false, Tema(0).CorFundo },
        { "stored row keeps the colours it was read with", true, 12345 },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar(u"delete from SYS_CORES"_s);
        if (caso.LinhaExistente)
            GravarLinha(u"TEMA, TIPO, COR_FUNDO, COR_TITULO"_s, u"-1, 0, 12345, 777"_s);
        Abrir();
        EXPECT_EQ(ComboTema()->currentIndex(), caso.LinhaExistente ? 0 : 1);
        EscolherTema(20);
        EXPECT_TRUE(Controle<TPNPanel>("Pnl_PreVisualizacao")->isVisible());
        EXPECT_FALSE(Controle<TPNPanel>("Pnl_Customizado")->isVisible());
        EXPECT_FALSE(Controle<TPNButton>("BtnExcluirEstilo")->isVisible());
        ASSERT_NE(FTela->PreVisualizacao(), nullptr);
        EXPECT_EQ(FTela->PreVisualizacao()->Pnl_FundoTema->palette().color(QPalette::Window).rgb(),
            ColorToQColor(Tema(20).CorFundo).rgb());
        FTela->BtnSalvarClick();
        EXPECT_EQ(Coluna(u"TEMA"_s), 20);
        EXPECT_EQ(Coluna(u"TIPO"_s), 3);
        EXPECT_EQ(Coluna(u"COR_FUNDO"_s), caso.CorFundoEsperada);
        FTela.reset();
    }
}

TEST_F(TelaCoresSistema, ClassicThemeCopiesItsColoursAndAPickedColourMakesItCustom)
{
    Abrir();
    EscolherTema(3);
    EXPECT_EQ(Controle<TPNShape>("Shp_Titulo")->BrushColor(), Tema(3).CorTitulo);
    const TColor escolhida = Tf_SeletorCorPadrao::Paleta().at(5);
    QTimer::singleShot(0, FTela.get(), [this, escolhida] {
        ASSERT_NE(FTela->CorSelecao(), nullptr);
        FTela->CorSelecao()->SetCorInicial(escolhida);
        FTela->CorSelecao()->Btn_Confirmar->click();
    });
    FTela->ShowDialogs(Controle<TPNShape>("Shp_CorFundo"));
    EXPECT_EQ(FTela->CorSelecao(), nullptr);
    EXPECT_EQ(ComboTema()->currentIndex(), 0);
    EXPECT_EQ(Controle<TPNShape>("Shp_CorFundo")->BrushColor(), escolhida);
    FTela->BtnSalvarClick();
    EXPECT_EQ(Coluna(u"TEMA"_s), -1);
    EXPECT_EQ(Coluna(u"TIPO"_s), 0);
    EXPECT_EQ(Coluna(u"COR_FUNDO"_s), escolhida);
    EXPECT_EQ(Coluna(u"COR_TITULO"_s), Tema(3).CorTitulo);
}

TEST_F(TelaCoresSistema, BackgroundImageMakesItCustomAndABuiltInThemeEmptiesItAgain)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"fundo.jpg"_s);
    QImage imagem(64, 48, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    ASSERT_TRUE(imagem.save(arquivo, "JPEG"));
    TDialogoArquivo::InstalarAbertura([&](const QString &, const QString &, const QString &, const QString &pFiltro) {
        EXPECT_EQ(pFiltro, u"Imagens|*.jpg;*.jpeg"_s);
        return arquivo;
    });
    Abrir();
    EscolherTema(2);
    FTela->RzBtnCarregaImgClick();
    EXPECT_EQ(ComboTema()->currentIndex(), 0);
    EXPECT_FALSE(Controle<TPNImage>("Img_Fundo")->pixmap().isNull());
    EXPECT_FALSE(FTela->CadCores()->Campo(u"IMAGEM_FUNDO"_s)->IsNull());
    EscolherTema(4);
    EXPECT_TRUE(FTela->CadCores()->Campo(u"IMAGEM_FUNDO"_s)->IsNull());
    EXPECT_TRUE(Controle<TPNImage>("Img_Fundo")->pixmap().isNull());
}

TEST_F(TelaCoresSistema, DeleteRemovesAStoredRowAndOnlyCancelsANewOne)
{
    Abrir();
    FTela->BtnExcluirEstiloClick();
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir as configurações do estilo?"_s));
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 0);
    FTela.reset();

    GravarLinha(u"TEMA, TIPO"_s, u"5, 0"_s);
    Abrir();
    EXPECT_EQ(ComboTema()->currentText(), Tema(5).Descricao);
    FTela->BtnExcluirEstiloClick();
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 0);
}

TEST_F(TelaCoresSistema, DecliningTheDeleteQuestionKeepsTheRowAndTheDialog)
{
    GravarLinha(u"TEMA, TIPO"_s, u"5, 0"_s);
    Abrir();
    FResposta = u"Btn_Cancelar"_s;
    FTela->BtnExcluirEstiloClick();
    EXPECT_TRUE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 1);
    FTela->BtnCancelarClick();
    EXPECT_FALSE(FTela->isVisible());
}

TEST_F(TelaCoresSistema, EscapeCancelsWithoutWriting)
{
    Abrir();
    EscolherTema(18);
    QTest::keyClick(FTela.get(), Qt::Key_Escape);
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 0);
}

TEST_F(TelaCoresSistema, StoredThemeAboveTheCatalogueOpensAsCustom)
{
    GravarLinha(u"TEMA, TIPO, COR_FUNDO"_s, u"40, 0, 4242"_s);
    Abrir();
    EXPECT_EQ(ComboTema()->currentIndex(), 0);
    EXPECT_EQ(Controle<TPNShape>("Shp_CorFundo")->BrushColor(), 4242);
    EXPECT_TRUE(Controle<TPNPanel>("Pnl_Customizado")->isVisible());
}

TEST_F(TelaCoresSistema, SystemModeEditsTheParameterRowWithoutTheUserStrip)
{
    Executar(u"insert into PARAMETROS (ID) values (1)"_s);
    Abrir(false);
    EXPECT_FALSE(Controle<TPNPanel>("Pnl_Topo")->isVisible());
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_MenuDinamico")->count(), 0);
    EscolherTema(16);
    FTela->BtnSalvarClick();
    EXPECT_EQ(Coluna(u"TEMA"_s, u"SYS_CORES_PARAMETROS"_s), 16);
    EXPECT_EQ(Coluna(u"TIPO"_s, u"SYS_CORES_PARAMETROS"_s), 3);
    EXPECT_EQ(Coluna(u"FK_PARAMETROS"_s, u"SYS_CORES_PARAMETROS"_s), 1);
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 0);
}

TEST_F(TelaCoresSistema, MenuButtonRefusesAUserWithoutThePermission)
{
    EXPECT_EQ(Falha([] { TfCfg_CoresSistema::AbrirTemaPorUsuario(nullptr); }), u"Acesso não permitido!"_s);
}

TEST_F(TelaCoresSistema, PicturesOfTheDialog)
{
    Abrir();
    TestSupport::TTelaConfiguracao::SalvarFigura(*FTela, u"TfCfg_CoresSistema_Classico"_s);
    EscolherTema(13);
    QCoreApplication::processEvents();
    TestSupport::TTelaConfiguracao::SalvarFigura(*FTela, u"TfCfg_CoresSistema_Dashboard"_s);
    EXPECT_FALSE(FTela->grab().isNull());
}

} // namespace
