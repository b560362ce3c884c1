// "Meus Testes" offscreen on an embedded database, driven as a tester does: the refresh by
// request id, by task id and by every field with the teams, "Selecione uma equipe!" without a
// team, the row colours, a run started from the list, ended with "Em Teste" and with "Erro",
// the screen that does not close during a run, and the alert entry that never replaces a run.

#include "RequisicaoTeste.h"

#include "core/TDadosGerais.h"
#include "core/TRequisicaoStatus.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "widgets/TPNControles.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaTeste_ : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPaulo;
        logado.Nome = u"PAULO"_s;
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kPaulo));
        std::tie(FTarefa, FReq) = TarefaComRequisicao(6, 1);
        FAnalise = Analise(FReq, Variant(kPaulo));
        std::tie(FTarefaOutra, FReqOutra) = TarefaComRequisicao(6, 1);
        Analise(FReqOutra, Variant(kPaulo), 2);
        // Another team's request, listed only by its id.
        const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
        Executar(u"update TAREFA set FK_EQUIPE = 2 where ID = %1"_s.arg(tarefa));
        FReqOutraEquipe = requisicao;
        Analise(requisicao, Variant(kPaulo));
    }
    void TearDown() override
    {
        if (FTela && FTela->Teste()->EmTeste())
            FTela->Teste()->FCadastroRequisicao->Cancelar();
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }

    int Analise(int pReq, const Variant &pTester, int pStatusTeste = 0)
    {
        const int id = ++FUltimaAnalise;
        Executar(
            u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
            "STATUS, STATUS_TESTE) values (%1, %2, %3, 3, 1, %4)"_s.arg(id)
                .arg(pReq)
                .arg(pTester.IsNullOrEmpty() ? u"null"_s : QString::number(pTester.AsInteger()))
                .arg(pStatusTeste));
        return id;
    }

    void AbrirTela()
    {
        FTela = std::make_unique<TfCad_RequisicaoTeste>();
        FTela->resize(1300, 900);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    QAbstractButton *Botao(const char *pNome) const { return Componente(*FTela, pNome); }
    TPNGrid *Lista() const { return FTela->Grd_Consulta; }
    // The requests listed, by their request id.
    QList<int> Listadas() const
    {
        QList<int> ids;
        TDataSet &linhas = *FTela->Consulta()->DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        linhas.First();
        return ids;
    }
    int Status(const char *pTabela, int pID) { return Coluna(pTabela, "STATUS", pID).AsInteger(); }

    std::unique_ptr<TfCad_RequisicaoTeste> FTela;
    int FTarefa = 0, FReq = 0, FAnalise = 0, FTarefaOutra = 0, FReqOutra = 0, FReqOutraEquipe = 0;
    int FUltimaAnalise = 0;
};

TEST_F(TelaTeste_, RefreshByRequestByTaskAndByTheFieldsWithTheTeams)
{
    AbrirTela();
    EXPECT_EQ(FTela->Mult_Equipe->RetornarListaKey(), QList<Variant> { Variant(1) }) << "the user's teams";
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), (QList<int> { FReq, FReqOutra }));

    // The request id alone counts: the version typed and the teams do not.
    Digitar(FTela->BtnEd_Versao, u"999"_s);
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReqOutraEquipe));
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutraEquipe });

    FTela->BtnEd_Requisicao->clear();
    Digitar(FTela->Ed_IdTarefa, QString::number(FTarefaOutra));
    Clicar(FTela->Btn_Refresh);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutra });

    // "Testes Livres": only rows without a tester.
    FTela->Ed_IdTarefa->clear();
    FTela->BtnEd_Versao->clear();
    Clicar(FTela->Rb_TestesLivres);
    Clicar(FTela->Btn_Refresh);
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(TelaTeste_, WithoutATeamTheRefreshAsksForOne)
{
    Executar(u"delete from PROG_EQUIPE_USUARIO"_s);
    AbrirTela();
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReq));
    Dialogos.clear();
    Clicar(FTela->Btn_Refresh);
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(TelaTeste_, RowColoursByTheAnalysisTestStatus)
{
    const std::pair<int, QColor> cores[]
        = { { 0, QColor(166, 202, 240) }, { 1, QColor(170, 255, 255) }, { 2, QColor(255, 149, 149) },
              { 3, QColor(255, 255, 128) }, { 4, QColor(192, 220, 192) }, { 5, QColor(255, 172, 89) } };
    for (const auto &[status, cor] : cores)
        EXPECT_EQ(TfCad_RequisicaoTeste::CorStatusTeste(status), cor) << status;
    EXPECT_FALSE(TfCad_RequisicaoTeste::CorStatusTeste(6).isValid()) << "a refused row stays white";
}

TEST_F(TelaTeste_, ARunFromTheListEndsInTestThenWithAnError)
{
    AbrirTela();
    Clicar(FTela->Btn_Refresh);
    ASSERT_EQ(Listadas().size(), 2);
    ClicarLinha(Lista(), 0);
    EXPECT_FALSE(FTela->Btn_Sucesso->isEnabled());
    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_FALSE(FTela->PgCtrl_Cadastro->isTabEnabled(0)) << "the list cannot be reached during a run";
    EXPECT_TRUE(FTela->Btn_Teste->isEnabled());
    EXPECT_FALSE(FTela->Btn_Recusar->isEnabled());

    // The screen does not close while the run is under way.
    EXPECT_FALSE(FTela->close());
    EXPECT_TRUE(FTela->isVisible());

    FTela->DBm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBm_Observacao, u"Conferindo a nota"_s);
    Clicar(FTela->Btn_Teste);
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Status("REQUISICAO", FReq), TRequisicaoStatus::ReqSt_TesteIniciado);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", FAnalise).AsInteger(), 1);
    EXPECT_EQ(
        Valor(u"select OBSERVACAO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(FReq)).AsString(),
        u"Conferindo a nota"_s);
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Consulta);

    // A second run on the same request, ended with an error of the kind chosen in the dialog.
    ClicarLinha(Lista(), Listadas().indexOf(FReq));
    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    FTela->DBm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBm_Observacao, u"Rejeitada pela SEFAZ"_s);
    FModais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
    });
    Clicar(FTela->Btn_Erro);
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Status("REQUISICAO", FReq), TRequisicaoStatus::ReqSt_ErroTeste);
    EXPECT_EQ(
        Valor(u"select ERRO_TIPO from REQUISICAO_TESTE where FK_REQUISICAO = %1 and STATUS = 2"_s.arg(FReq))
            .AsInteger(),
        1);
    EXPECT_EQ(Alertas().size(), 1);
}

TEST_F(TelaTeste_, TheAlertEntryOpensTheRequestButNeverReplacesARun)
{
    AbrirTela();
    FTela->GetRequisicao(FReqOutraEquipe, false);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutraEquipe });
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_EQ(FTela->Teste()->Requisicao(), FReqOutraEquipe);

    Clicar(FTela->Btn_Novo);
    ASSERT_TRUE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    FTela->GetRequisicao(FReq, false);
    EXPECT_EQ(FTela->Teste()->Requisicao(), FReqOutraEquipe);
    EXPECT_TRUE(FTela->Teste()->EmTeste());

    FSim = true;
    FTela->DBm_Observacao->setFocus();
    QTest::keyClick(FTela->DBm_Observacao, Qt::Key_F9);
    EXPECT_FALSE(FTela->Teste()->EmTeste()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"FK_REQUISICAO = %1"_s.arg(FReqOutraEquipe)), 0);
}

} // namespace
