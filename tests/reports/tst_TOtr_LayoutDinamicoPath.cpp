// The layout folder dialogs offscreen on the embedded database: company and kind folders made
// once and found again (the company trimmed, the kind exactly), a blank company, the layouts the
// layout edit accepts, the starting templates and the connection dialog left with Escape.

#include "tst_RelatorioDinamicoTeste.h"

#include "../support/TRespostasModais.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "core/TInstallSettings.h"
#include "data/TAbsDataBase.h"
#include "widgets/TPNControles.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "reports/designer/TRelDesigner.h"
#include "shell/TfCfg_ConexaoLayoutDinamico.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

class PastasLayout : public TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
        TInstallSettings::Set(TOtr_LayoutDinamicoPath::kChavePastaLayouts, FTemplates.path());
    }
    void TearDown() override
    {
        FDialogos.reset();
        TInstallSettings::Remove(TOtr_LayoutDinamicoPath::kChavePastaLayouts);
        TRelatorioTeste::TearDown();
    }
    static void Executar(const QString &pSql) { TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, pSql, {}); }
    static QStringList Pastas()
    {
        QStringList pastas;
        const Variant texto = TBaseDadosPadrao::BD()->GetLookup(Variant(1), u"1"_s,
            u"(select list(ID || ':' || coalesce(DESCRICAO, '') || ':' || PARENT_ID, '|') V from "
            "(select * from SYS_RELATORIO_PASTA order by ID)) X"_s,
            u"X.V"_s, QString(), nullptr, false);
        return texto.IsNullOrEmpty() ? QStringList() : texto.AsString().split(u'|');
    }
    template <typename T> static T *Controle(QWidget &pJanela, const QString &pNome)
    {
        T *controle = pJanela.findChild<T *>(pNome);
        EXPECT_NE(controle, nullptr) << pNome.toStdString();
        return controle;
    }
    // Types the company (and the customer) and presses "Gerar Layout".
    static void Gerar(QWidget &pJanela, const QString &pEmpresa, const QString &pModelo = QString())
    {
        auto *empresa = Controle<TPNComboBox>(pJanela, u"CmbBox_Empresa"_s);
        empresa->lineEdit()->selectAll();
        QTest::keyClick(empresa->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(empresa->lineEdit(), pEmpresa);
        if (!pModelo.isEmpty()) {
            auto *modelo = Controle<TPNComboBox>(pJanela, u"CmbBox_Modelo"_s);
            modelo->setCurrentIndex(modelo->findText(pModelo));
        }
        if (auto *cliente = pJanela.findChild<TPNButtonEdit *>(u"BtnEd_Cliente"_s);
            cliente && cliente->isVisible())
            QTest::keyClicks(cliente, u"1"_s);
        QTest::mouseClick(Controle<TPNButton>(pJanela, u"Btn_GeraLayout"_s), Qt::LeftButton);
    }
    // A new-mode dialog, shown, confirmed by "Gerar Layout"; the folder it gives.
    int Confirmar(const QString &pEmpresa, const QString &pModelo = QString())
    {
        TFOtr_LayoutDinamicoPath dialogo;
        dialogo.show();
        Gerar(dialogo, pEmpresa, pModelo);
        EXPECT_EQ(dialogo.ModalResult(), mrOk) << FDialogos->Dialogos.join(u'\n').toStdString();
        return dialogo.FFolderID;
    }

    QTemporaryDir FTemplates;
    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
    TRespostasModais FRespostas;
};

TEST_F(PastasLayout, CompanyAndKindFoldersAreMadeOnceAndFoundAgain)
{
    const int primeira = Confirmar(u"ACME"_s, u"Pedido de Venda"_s);
    EXPECT_EQ(Pastas(), (QStringList { u"1:ACME:0"_s, u"2:Pedido de Venda:1"_s }));
    EXPECT_EQ(primeira, 2);
    EXPECT_EQ(Confirmar(u"  ACME "_s, u"Pedido de Venda"_s), 2);
    // The kind folder must carry the kind's text exactly.
    Executar(u"update SYS_RELATORIO_PASTA set DESCRICAO = 'pedido de venda' where ID = 2"_s);
    EXPECT_EQ(Confirmar(u"ACME"_s, u"Pedido de Venda"_s), 3);
    EXPECT_EQ(Pastas().size(), 3);
}

TEST_F(PastasLayout, ABlankCompanyMakesANewUnnamedTopLevelFolderEachTime)
{
    Confirmar(u"  "_s, u"Pedido de Venda"_s);
    Confirmar(QString(), u"Pedido de Venda"_s);
    EXPECT_EQ(Pastas(),
        (QStringList { u"1:  :0"_s, u"2:Pedido de Venda:1"_s, u"3::0"_s, u"4:Pedido de Venda:3"_s }));
}

TEST_F(PastasLayout, ANewLayoutNeedsACustomer)
{
    TFOtr_LayoutDinamicoPath dialogo;
    dialogo.show();
    auto *empresa = Controle<TPNComboBox>(dialogo, u"CmbBox_Empresa"_s);
    QTest::keyClicks(empresa->lineEdit(), u"ACME"_s);
    QTest::mouseClick(Controle<TPNButton>(dialogo, u"Btn_GeraLayout"_s), Qt::LeftButton);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Selecione o cliente!"_s));
    EXPECT_TRUE(Pastas().isEmpty());
}

// Layout 10 is of kind "Todos" in the company's order folder, 11 a sales order there, 12 sits in
// the top-level folder itself.
TEST_F(PastasLayout, TheLayoutEditAcceptsKindOrTodosUnderTheCompanyOnly)
{
    Executar(u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'ACME', 0)"_s);
    Executar(
        u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Pedido de Venda', 1)"_s);
    Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) values (10, 2, 'GERAL', 0)"_s);
    Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) values (11, 2, 'VENDA', 2)"_s);
    Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO) values (12, 1, 'SOLTO', 2)"_s);
    const struct {
        QString Modelo;
        QString Layout;
        QString Nome;
    } casos[] = {
        { u"Pedido de Venda"_s, u"10"_s, u"GERAL"_s },
        { u"Orçamento"_s, u"10"_s, u"GERAL"_s },
        { u"Pedido de Venda"_s, u"11"_s, u"VENDA"_s },
        { u"Orçamento"_s, u"11"_s, QString() },
        { u"Pedido de Venda"_s, u"12"_s, QString() },
    };
    for (const auto &caso : casos) {
        TFOtr_LayoutDinamicoPath dialogo;
        dialogo.SetModoEdicao(true);
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto *modelo = Controle<TPNComboBox>(dialogo, u"CmbBox_Modelo"_s);
        modelo->setCurrentIndex(modelo->findText(caso.Modelo));
        auto *layout = Controle<TPNButtonEdit>(dialogo, u"BtnEd_Layout"_s);
        layout->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([layout] { return layout->hasFocus(); }));
        QTest::keyClicks(layout, caso.Layout);
        QTest::keyClick(layout, Qt::Key_Tab);
        EXPECT_EQ(Controle<TPNLabel>(dialogo, u"Lbl_Layout"_s)->text(), caso.Nome)
            << caso.Layout.toStdString();
        QTest::mouseClick(Controle<TPNButton>(dialogo, u"Btn_SelecionarLayout"_s), Qt::LeftButton);
        if (caso.Nome.isEmpty())
            EXPECT_TRUE(FDialogos->Dialogos.last().contains(u"Não foi selecionado o Layout"_s));
        else
            EXPECT_EQ(dialogo.FFolderID, 2);
    }
}

TEST_F(PastasLayout, Kind13PrefersThe2024LabelTemplate)
{
    const QString pasta = FTemplates.path();
    const auto criar = [&](const QString &pNome) {
        QFile arquivo(pasta + u'/' + pNome);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    };
    const auto volume = [&] {
        return QFileInfo(TFOtr_LayoutDinamicoPathEtiquetaPadrao::TemplateEtiqueta(
                             TRelatorioDinamicoModelo::TRDinTp_Etiqueta_Volume_Pedido, pasta))
            .fileName();
    };
    EXPECT_EQ(volume(), u"EtiquetaVolumePedido.rtm"_s);
    criar(u"EtiquetaVolumePedido202407.rtm"_s);
    EXPECT_EQ(volume(), u"EtiquetaVolumePedido202407.rtm"_s);
}

TEST_F(PastasLayout, AMissingKitchenTemplateIsNamedAndNoDesignerOpens)
{
    FRespostas.Adicionar([](QWidget &pJanela) { Gerar(pJanela, u"ACME"_s, u"Impressão de Cozinha"_s); });
    try {
        TOtr_LayoutDinamicoPath::LayoutDinamicoPathCozinhaNovo();
        ADD_FAILURE() << "no error";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(
            E.Message(), u"Não localizado o arquivo padrão: "_s + FTemplates.path() + u"/Cozinha.rtm"_s);
    }
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(PastasLayout, TheKitchenTemplateStartsTheNewLayout)
{
    QFile::copy(
        QStringLiteral(CALDRIX_LAYOUTS_RTM) + u"/Cozinha.rtm"_s, FTemplates.path() + u"/Cozinha.rtm"_s);
    QString titulo;
    FRespostas.Adicionar([](QWidget &pJanela) { Gerar(pJanela, u"ACME"_s, u"Impressão de Cozinha"_s); });
    FRespostas.Adicionar([&titulo](QWidget &pJanela) {
        auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
        for (TRptComponent *componente : designer.Layout().Report().AllComponents())
            if (auto *rotulo = qobject_cast<TRptLabel *>(componente))
                titulo = rotulo->Caption;
        QTest::keyClick(&designer, Qt::Key_Escape);
    });
    TOtr_LayoutDinamicoPath::LayoutDinamicoPathCozinhaNovo();
    EXPECT_EQ(titulo, u"PEDIDO DE COZINHA"_s);
    EXPECT_EQ(Pastas(), (QStringList { u"1:ACME:0"_s, u"2:Impressão de Cozinha:1"_s }));
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(PastasLayout, LeavingTheConnectionDialogStillOpensTheDesigner)
{
    bool designer = false;
    FRespostas.Adicionar([](QWidget &pJanela) { Gerar(pJanela, u"ACME"_s); });
    FRespostas.Adicionar([](QWidget &pJanela) {
        ASSERT_NE(qobject_cast<TfCfg_ConexaoLayoutDinamico *>(&pJanela), nullptr);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    FRespostas.Adicionar([&designer](QWidget &pJanela) {
        designer = qobject_cast<TRelDesigner *>(&pJanela) != nullptr;
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    TOtr_LayoutDinamicoPath::LayoutDinamicoPathNovo();
    EXPECT_TRUE(designer);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
