// The task queues' filter bar typed into as a person does, offscreen on an embedded database:
// codes that name nothing erased on leaving, the teams each screen accepts, the system
// comparison only with a system, pasted letters kept out of the ID and codes, F4 emptying the grid.

#include "TarefaTeste.h"

#include "data/TAbsDtSet.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNForm.h"

#include <QClipboard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class BarraFiltro : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        for (const char *sql : {
                 "update CADASTRO set CHK_SISTEMAS = 'S', FANTASIA = 'MERCADO' where ID = 500",
                 "insert into SISTEMA (ID, DESCRICAO) values (11, 'FISCAL')",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 3)",
                 "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 2, 3)",
             })
            Executar(QString::fromLatin1(sql));
        FGestao = TarefaGravada();
        FFiscal = TarefaGravada();
        Executar(u"update TAREFA set FK_SISTEMA = 11 where ID = %1"_s.arg(FFiscal));
        Montar(TFrm_TarefaFiltro::TVariante::Analise);
    }
    void TearDown() override
    {
        FTela.reset();
        TTarefaTeste::TearDown();
    }

    void Montar(TFrm_TarefaFiltro::TVariante pVariante)
    {
        FTela.reset();
        FTela = std::make_unique<TPNForm>();
        auto *layout = new QVBoxLayout(FTela.get());
        FBarra = new TFrm_TarefaFiltro(pVariante, FTela.get(), FTela.get());
        FConsulta = TBasePesquisa::Create<TCns_Tarefa>(FTela.get());
        FBarra->SetConsulta(FConsulta);
        FBarra->OnPesquisar = [](TCns_Tarefa &pConsulta) { pConsulta.Abrir(); };
        FGrade = new TPNGrid(FTela.get());
        TPNGridDataLink::Ligar(FGrade, FConsulta->DataSource(), { u"ID"_s, u"ASSUNTO"_s });
        layout->addWidget(FBarra);
        layout->addWidget(FGrade);
        FTela->resize(900, 600);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    // Types pCodigo and leaves the edit with Tab.
    void Informar(QLineEdit *pEdit, const QString &pCodigo)
    {
        Digitar(pEdit, pCodigo);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }
    QList<int> Ids()
    {
        QList<int> ids;
        TDataSet &linhas = *FConsulta->DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    int FGestao = 0;
    int FFiscal = 0;
    std::unique_ptr<TPNForm> FTela;
    TFrm_TarefaFiltro *FBarra = nullptr;
    TCns_Tarefa *FConsulta = nullptr;
    TPNGrid *FGrade = nullptr;
};

TEST_F(BarraFiltro, ACodeThatNamesNothingIsErasedOnLeavingAndNeverSearched)
{
    Informar(FBarra->BtnEd_Cliente, u"500"_s);
    EXPECT_EQ(FBarra->Lbl_Cliente->text(), u"MERCADO"_s);
    Informar(FBarra->BtnEd_Cliente, u"999"_s);
    EXPECT_EQ(FBarra->BtnEd_Cliente->text(), QString());
    EXPECT_EQ(FBarra->Lbl_Cliente->text(), QString());
    // A customer without systems is no customer of this bar.
    Informar(FBarra->BtnEd_Cliente, u"504"_s);
    EXPECT_EQ(FBarra->BtnEd_Cliente->text(), QString());
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), (QList<int> { FGestao, FFiscal }));
}

TEST_F(BarraFiltro, AnInactiveTeamIsAcceptedOnlyByTheHandOverBar)
{
    struct TCaso {
        TFrm_TarefaFiltro::TVariante Variante;
        QString Codigo;
        QString Descricao;
    };
    for (const TCaso &caso : { TCaso { TFrm_TarefaFiltro::TVariante::Analise, QString(), QString() },
             TCaso { TFrm_TarefaFiltro::TVariante::Repasse, u"2"_s, u"ANTIGA"_s } }) {
        Montar(caso.Variante);
        Informar(FBarra->BtnEd_Equipe, u"2"_s);
        EXPECT_EQ(FBarra->BtnEd_Equipe->text(), caso.Codigo);
        EXPECT_EQ(FBarra->Lbl_Equipe->text(), caso.Descricao);
        Informar(FBarra->BtnEd_Equipe, u"1"_s);
        EXPECT_EQ(FBarra->Lbl_Equipe->text(), u"RETAGUARDA"_s);
    }
    EXPECT_EQ(FBarra->Lbl_ID->text(), u"ID"_s);
    EXPECT_EQ(FBarra->Cmb_Comparacao, nullptr);
    EXPECT_EQ(FBarra->Cmb_Status->currentText(), u"Análise Aprovada"_s);
    EXPECT_EQ(FBarra->StatusEscolhido(), 1);
}

TEST_F(BarraFiltro, DifferentWithoutASystemCodeAddsNothingAndWithOneLeavesThatSystemOut)
{
    EXPECT_EQ(FBarra->Lbl_ID->text(), u"Cod. Tarefa"_s);
    Escolher(FBarra->Cmb_Comparacao, u"Diferente"_s);
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), (QList<int> { FGestao, FFiscal }));
    Informar(FBarra->BtnEd_Sistema, u"10"_s);
    EXPECT_EQ(FBarra->Lbl_Sistema->text(), u"GESTAO"_s);
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> { FFiscal });
    Escolher(FBarra->Cmb_Comparacao, u"Igual"_s);
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> { FGestao });
}

TEST_F(BarraFiltro, PastedTextOtherThanDigitsNeverReachesTheIdOrTheCodes)
{
    QApplication::clipboard()->setText(u"%1x"_s.arg(FFiscal));
    FBarra->Ed_ID->setFocus();
    QTest::keyClick(FBarra->Ed_ID, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FBarra->Ed_ID->text(), QString::number(FFiscal));
    // The lookup boxes refuse a paste that is not a number at all.
    QApplication::clipboard()->setText(u"1 or 1=1"_s);
    FBarra->BtnEd_Sistema->setFocus();
    QTest::keyClick(FBarra->BtnEd_Sistema, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FBarra->BtnEd_Sistema->text(), QString());
    QApplication::clipboard()->setText(u"10"_s);
    QTest::keyClick(FBarra->BtnEd_Sistema, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FBarra->BtnEd_Sistema->text(), u"10"_s);
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> {}) << "task " << FFiscal << " is of the other system";
}

TEST_F(BarraFiltro, F4EmptiesEveryFilterAndTheGridUntilTheNextSearch)
{
    Digitar(FBarra->Ed_Assunto, u"tarefa"_s);
    EXPECT_EQ(FBarra->Ed_Assunto->text(), u"TAREFA"_s);
    Informar(FBarra->BtnEd_Sistema, u"11"_s);
    Escolher(FBarra->Cmb_Comparacao, u"Diferente"_s);
    QTest::keyClicks(FBarra->MEd_DataSolicitacao, u"02032026"_s);
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> {}) << "registered on another day";
    FBarra->MEd_DataSolicitacao->clear();
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), QList<int> { FGestao });
    EXPECT_EQ(Linhas(FGrade), 1);
    QTest::keyClick(FBarra->Ed_Assunto, Qt::Key_F4);
    EXPECT_EQ(Linhas(FGrade), 0);
    EXPECT_TRUE(FBarra->Ed_Assunto->text().isEmpty());
    EXPECT_TRUE(FBarra->BtnEd_Sistema->text().isEmpty());
    EXPECT_TRUE(FBarra->Lbl_Sistema->text().isEmpty());
    EXPECT_EQ(FBarra->Cmb_Comparacao->currentText(), u"Igual"_s);
    EXPECT_TRUE(FBarra->Ed_ID->hasFocus());
    Clicar(FBarra->Btn_Pesquisar);
    EXPECT_EQ(Ids(), (QList<int> { FGestao, FFiscal }));
}

} // namespace
