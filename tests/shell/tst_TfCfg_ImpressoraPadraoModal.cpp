#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TOtr_Consulta.h"
#include "core/TConstanteInitialization.h"
#include "core/TIniFile.h"
#include "widgets/TPNControles.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfCfg_ImpressoraPadraoModal.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const char *const kEdits[] = { "BtnEd_ImpPedido", "BtnEd_ImpNotaFiscal", "BtnEd_ImpEtiqueta",
    "BtnEd_ImpDeclaracaoConteudo", "BtnEd_ImpEtiquetaProduto", "BtnEd_ImpEtiquetaGondola", "BtnEd_ImpGeral" };
const char *const kSecoes[] = { "PEDIDO", "NOTA_FISCAL", "ETIQUETA", "DECLARACAO", "ETQ_PRODUTO", "MOSTRUARIO",
    "GERAL" };

// The machine's printers are the test's; the print dialog answers FEscolha and notes what it
// was opened on.
class ImpressoraPadrao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        TDialogoImpressora::InstalarLista([this] { return FImpressoras; });
        TDialogoImpressora::Instalar([this](const QString &pAtual, QWidget *) {
            Abertos << pAtual;
            return FEscolha;
        });
        Abrir();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfCfg_ImpressoraPadraoModal>();
        FTela->show();
    }

    void TearDown() override
    {
        FTela.reset();
        TDialogoImpressora::InstalarLista({});
        TDialogoImpressora::Instalar({});
    }

    TPNButtonEdit *Edit(const char *pNome)
    {
        return qobject_cast<TPNButtonEdit *>(FTela->FindComponent(QLatin1String(pNome)));
    }
    QList<TPNCheckBox *> Previas() { return FTela->findChildren<TPNCheckBox *>(); }
    void Clicar(const char *pBotao) { FTela->findChild<TPNButton *>(QLatin1String(pBotao))->click(); }
    void Tecla(QWidget *pFoco, quint16 pTecla)
    {
        FTela->activateWindow();
        pFoco->setFocus();
        FTela->FormKeyDown(FTela.get(), pTecla, Qt::NoModifier);
    }
    static QString NoArquivo(const char *pSecao, const char *pChave)
    {
        return TIniFile(ArquivoPesquisaIni).ReadString(QLatin1String(pSecao), QLatin1String(pChave), u"<nada>"_s);
    }

    QStringList FImpressoras { u"HP_Balcao"_s, u"Zebra_ZD220"_s };
    std::optional<QString> FEscolha = u"Zebra_ZD220"_s;
    QStringList Abertos;
    std::unique_ptr<TfCfg_ImpressoraPadraoModal> FTela;
};

TEST_F(ImpressoraPadrao, AFreshFileShowsNoPrintersAndEveryPreviewOn)
{
    for (const char *edit : kEdits) {
        EXPECT_EQ(Edit(edit)->text(), QString()) << edit;
        EXPECT_FALSE(Edit(edit)->isEnabled()) << edit;
    }
    ASSERT_EQ(Previas().size(), 6);
    for (TPNCheckBox *previa : Previas())
        EXPECT_TRUE(previa->isChecked() && !previa->isEnabled()) << previa->objectName().toStdString();
    EXPECT_TRUE(FTela->findChild<TPNButton *>(u"Btn_Editar"_s)->isEnabled());
    EXPECT_FALSE(FTela->findChild<TPNButton *>(u"Btn_Gravar"_s)->isEnabled());
}

TEST_F(ImpressoraPadrao, ChosenPrintersAndPreviewsAreStoredOnSave)
{
    Clicar("Btn_Editar");
    Edit("BtnEd_ImpPedido")->setText(u"HP_Balcao"_s);
    Edit("BtnEd_ImpGeral")->OnButtonClick(Edit("BtnEd_ImpGeral"));
    EXPECT_EQ(Edit("BtnEd_ImpGeral")->text(), u"Zebra_ZD220"_s);
    Tecla(Edit("BtnEd_ImpEtiqueta"), 116); // F5
    EXPECT_EQ(Edit("BtnEd_ImpEtiqueta")->text(), u"Zebra_ZD220"_s);
    FTela->findChild<TPNCheckBox *>(u"Chk_ImpNotaFiscal"_s)->setChecked(false);
    Clicar("Btn_Gravar");
    EXPECT_EQ(NoArquivo("PEDIDO", "IMPRESSORA"), u"HP_Balcao"_s);
    EXPECT_EQ(NoArquivo("GERAL", "IMPRESSORA"), u"Zebra_ZD220"_s);
    EXPECT_EQ(NoArquivo("ETIQUETA", "IMPRESSORA"), u"Zebra_ZD220"_s);
    EXPECT_EQ(NoArquivo("NOTA_FISCAL", "IMPRESSORA"), QString());
    EXPECT_EQ(NoArquivo("NOTA_FISCAL", "VISUALIZA"), u"0"_s);
    EXPECT_EQ(NoArquivo("PEDIDO", "VISUALIZA"), u"1"_s);
    EXPECT_EQ(NoArquivo("GERAL", "VISUALIZA"), u"<nada>"_s);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(u"GERAL"_s, u"IMPRESSORA"_s, QString()), u"Zebra_ZD220"_s);
    EXPECT_FALSE(Edit("BtnEd_ImpGeral")->isEnabled());

    // What was stored is shown again by a new dialog.
    Abrir();
    EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), u"HP_Balcao"_s);
    EXPECT_FALSE(FTela->findChild<TPNCheckBox *>(u"Chk_ImpNotaFiscal"_s)->isChecked());
    EXPECT_TRUE(FTela->findChild<TPNCheckBox *>(u"Chk_ImpPedido"_s)->isChecked());
}

TEST_F(ImpressoraPadrao, CancelRestoresWhatIsStored)
{
    TOtr_Consulta::SetIniStr(u"PEDIDO"_s, u"IMPRESSORA"_s, u"HP_Balcao"_s);
    Abrir();
    Clicar("Btn_Editar");
    Edit("BtnEd_ImpPedido")->OnButtonClick(Edit("BtnEd_ImpPedido"));
    EXPECT_EQ(Abertos, (QStringList { u"HP_Balcao"_s }));
    EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), u"Zebra_ZD220"_s);
    Clicar("Btn_Cancelar");
    EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), u"HP_Balcao"_s);
    EXPECT_EQ(NoArquivo("PEDIDO", "IMPRESSORA"), u"HP_Balcao"_s);
}

TEST_F(ImpressoraPadrao, NoChoiceLeavesTheEditAsItWas)
{
    Clicar("Btn_Editar");
    Edit("BtnEd_ImpPedido")->setText(u"HP_Balcao"_s);
    const struct {
        std::optional<QString> Escolha;
        const char *Caso;
    } casos[] = { { std::nullopt, "cancelled" }, { u"Arquivo PDF"_s, "not a printer of the list" } };
    for (const auto &caso : casos) {
        FEscolha = caso.Escolha;
        Edit("BtnEd_ImpPedido")->OnButtonClick(Edit("BtnEd_ImpPedido"));
        EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), u"HP_Balcao"_s) << caso.Caso;
    }
}

TEST_F(ImpressoraPadrao, WithoutPrintersTheUserIsToldAndNoDialogOpens)
{
    TestToolkit::TDialogosGravados avisos;
    FImpressoras.clear();
    Clicar("Btn_Editar");
    Edit("BtnEd_ImpPedido")->OnButtonClick(Edit("BtnEd_ImpPedido"));
    EXPECT_TRUE(Abertos.isEmpty());
    ASSERT_EQ(avisos.Dialogos.size(), 1);
    EXPECT_TRUE(avisos.Dialogos.first().contains(u"Nenhuma impressora instalada neste computador!"_s))
        << avisos.Dialogos.first().toStdString();
    EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), QString());
}

TEST_F(ImpressoraPadrao, WhileViewingPrintersCannotBeChosen)
{
    Tecla(Edit("BtnEd_ImpPedido"), 116); // F5
    Edit("BtnEd_ImpGeral")->OnButtonClick(Edit("BtnEd_ImpGeral"));
    EXPECT_TRUE(Abertos.isEmpty());
    EXPECT_EQ(Edit("BtnEd_ImpPedido")->text(), QString());
}

TEST_F(ImpressoraPadrao, TheDialogStaysOpenWhileEditing)
{
    Clicar("Btn_Editar");
    QTest::keyClick(FTela.get(), Qt::Key_Escape);
    EXPECT_TRUE(FTela->isVisible());
    FTela->Close();
    EXPECT_TRUE(FTela->isVisible());
    Clicar("Btn_Gravar");
    for (const char *secao : kSecoes)
        EXPECT_EQ(NoArquivo(secao, "IMPRESSORA"), QString()) << secao;
    FTela->Close();
    EXPECT_FALSE(FTela->isVisible());
}

TEST_F(ImpressoraPadrao, FunctionKeysPressTheButtons)
{
    Tecla(Edit("BtnEd_ImpPedido"), 114); // F3
    EXPECT_TRUE(Edit("BtnEd_ImpPedido")->isEnabled());
    Tecla(Edit("BtnEd_ImpPedido"), 120); // F9
    EXPECT_FALSE(Edit("BtnEd_ImpPedido")->isEnabled());
}

TEST_F(ImpressoraPadrao, TheControllerShowsTheDialogModallyAndFreesIt)
{
    FTela.reset();
    QString aberto;
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([&aberto](QWidget &pJanela) {
        aberto = pJanela.objectName();
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    TOtr_MainController().OpenPatternPrinters();
    EXPECT_EQ(aberto, u"fCfg_ImpressoraPadraoModal"_s);
    EXPECT_TRUE(fCfg_ImpressoraPadraoModal.isNull());
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
