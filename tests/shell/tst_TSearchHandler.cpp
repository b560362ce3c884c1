// The search icon of a memo, clicked as a person does, on a database with observations of two
// kinds.

#include "../data/tst_TAbsHelpers.h"
#include "../lookup/tst_ConsultaHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "data/TAbsDtSrc.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TMemoLookup.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "lookup/TConsultaGenerica.h"
#include "widgets/TPNForm.h"
#include "shell/TSearchHandler.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/links/T_ButtonMemoLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SearchHandler : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        const QString caminho = TestSupport::TestDatabase::NewDatabase();
        TestSupport::TObservador observador(caminho);
        // Both kinds have a text starting "Entregar": only the memo's kind may be offered.
        for (const QString &sql :
            {
                u"insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (1, 'Entregar pela manhã', 1)"_s,
                u"insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (2, 'Entregar a nota ao contador', 0)"_s,
                u"insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (3, 'Entregar em mãos', 12)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), caminho));
        TConsultaGenerica::INICIALIZAR();
        T_LinkSearchMemoDB::SetOnPesquisarMemo({});
        TSearchHandler::INICIALIZAR();

        FMemo = FTela->Criar<TPNMemo>(u"Mm_Observacao"_s);
        FMemo->setGeometry(10, 10, 300, 100);
        FMemo->setPlainText(u"Texto anterior"_s);
        new TMemoLookup(FMemo, TObservacaoTipo::ObsTp_PedidoVenda);
        T_ButtonMemoLink::FinalizarComponentes(FTela);
        FTela->resize(400, 200);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela));
    }

    void TearDown() override
    {
        delete FTela;
        T_LinkSearchMemoDB::SetOnPesquisarMemo({});
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // A click on the search icon of pMemo (the screen's memo for nullptr), with pResposta
    // answering the lookup dialog.
    void ClicarNoIcone(TestSupport::TRespostasModais::TResposta pResposta, TPNMemo *pMemo = nullptr)
    {
        FRespostas.Adicionar(std::move(pResposta));
        T_ButtonMemoLink *icone = T_LinkSearchMemoDB::getInstance(pMemo ? pMemo : FMemo);
        ASSERT_NE(icone, nullptr);
        QTest::mouseClick(icone, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FRespostas.Esgotadas(); }));
    }

    // Searches the descriptions starting with pTexto and gives the rows listed.
    static QStringList Pesquisar(TfCns_Generica &pDialogo, const QString &pTexto)
    {
        auto *valor = pDialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        if (!valor)
            return { u"no value field"_s };
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClicks(valor, pTexto);
        QTest::keyClick(valor, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return pDialogo.Grid()->model()->rowCount() > 0; }))
            return {};
        return TestConsulta::Linhas(pDialogo);
    }

    QPointer<TPNForm> FTela = new TPNForm;
    TPNMemo *FMemo = nullptr;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(SearchHandler, TheChosenObservationOfTheMemosKindFillsTheMemo)
{
    QStringList linhas;
    QString titulo;
    ClicarNoIcone([&](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        titulo = dialogo.windowTitle();
        linhas = Pesquisar(dialogo, u"Entregar"_s);
        TestConsulta::Confirmar(dialogo, linhas.isEmpty() ? -1 : 0);
    });
    EXPECT_EQ(linhas, QStringList { u"1|Entregar pela manhã"_s });
    EXPECT_TRUE(titulo.contains(u"Consulta de Observações"_s)) << titulo.toStdString();
    EXPECT_EQ(FMemo->toPlainText(), u"Entregar pela manhã"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(SearchHandler, LeavingTheLookupKeepsTheMemosText)
{
    ClicarNoIcone(
        [](QWidget &pJanela) { TestConsulta::Confirmar(dynamic_cast<TfCns_Generica &>(pJanela), -1); });
    EXPECT_EQ(FMemo->toPlainText(), u"Texto anterior"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(SearchHandler, AReadOnlyMemoOpensNoLookup)
{
    FMemo->setReadOnly(true);
    QTest::mouseClick(T_LinkSearchMemoDB::getInstance(FMemo), Qt::LeftButton);
    EXPECT_EQ(FRespostas.Inesperados, 0);
    EXPECT_EQ(FMemo->toPlainText(), u"Texto anterior"_s);
}

TEST_F(SearchHandler, AnotherInstalledSearchIsKept)
{
    QStringList pesquisados;
    T_LinkSearchMemoDB::SetOnPesquisarMemo(
        [&](TPNMemo *pMemo, QObject *) { pesquisados << pMemo->objectName(); });
    TSearchHandler::INICIALIZAR();
    QTest::mouseClick(T_LinkSearchMemoDB::getInstance(FMemo), Qt::LeftButton);
    EXPECT_EQ(pesquisados, QStringList { u"Mm_Observacao"_s });
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// A memo bound to a field without a record object holds general notes; the chosen text goes
// into the field, which the memo then shows.
TEST_F(SearchHandler, ABoundMemoTakesTheTextThroughItsField)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(u"OBS"_s, ftString, 400);
    dados.CreateDataSet();
    dados.Append();
    dados.Post();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNForm tela;
    auto *ligado = tela.Criar<TPNMemo>(u"DBMm_Obs"_s);
    ligado->setGeometry(10, 120, 300, 60);
    TPN_Interface::SetField(&fonte, { u"OBS"_s }, ligado);
    while (dados.ControlsDisabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    T_ButtonMemoLink::FinalizarComponentes(&tela);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));

    QStringList linhas;
    ClicarNoIcone(
        [&](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            linhas = Pesquisar(dialogo, u"Entregar"_s);
            TestConsulta::Confirmar(dialogo, linhas.isEmpty() ? -1 : 0);
        },
        ligado);
    EXPECT_EQ(linhas, QStringList { u"3|Entregar em mãos"_s });
    EXPECT_EQ(dados.FieldByName(u"OBS"_s).AsString(), u"Entregar em mãos"_s);
    EXPECT_EQ(ligado->toPlainText(), u"Entregar em mãos"_s);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
