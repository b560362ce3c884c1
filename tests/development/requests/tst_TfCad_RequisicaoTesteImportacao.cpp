// "Meus Testes - Importação" offscreen on an embedded database: F1 and "Recusar Teste" only
// say that they are disabled, the list holds import tasks' requests without asking for an
// analysis row and narrowed to the chosen teams unless an id is typed, "Imprimir" only without
// a run and on an empty list nothing, and "Meus Testes" keeps its own open screen.

#include "RequisicaoTeste.h"

#include "core/TDadosGerais.h"
#include "core/TTarefaTipo.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_RequisicaoTesteImportacao.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "widgets/TPNControles.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

// The run-under-way state the screen itself never reaches, set as a run would set it.
class TImportacaoEmTeste : public TfCad_RequisicaoTesteImportacao {
public:
    using TfCad_RequisicaoTesteImportacao::HabilitaBotoesTeste;
};

class TelaImportacao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kPaulo;
        logado.Nome = u"PAULO"_s;
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kPaulo));
        // An import request without any analysis row, one with OTAVIO's row at "Erro no Teste",
        // a finished one, another team's one, and a request of an ordinary task.
        FReq = Importacao(1);
        FReqAnalisada = Importacao(1);
        Executar(
            u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
            "STATUS, STATUS_TESTE) values (1, %1, %2, 3, 1, 2)"_s.arg(FReqAnalisada)
                .arg(kOtavio));
        FReqFinalizada = Importacao(4);
        FReqOutraEquipe = Importacao(1, 2);
        FReqComum = TarefaComRequisicao(6, 1).second;
    }
    void TearDown() override
    {
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }
    int Importacao(int pStatus, int pEquipe = 1)
    {
        const auto [tarefa, requisicao] = TarefaComRequisicao(6, pStatus);
        Executar(
            u"update TAREFA set TIPO = %1, FK_EQUIPE = %2 where ID = %3"_s.arg(TTarefaTipo::TrfTp_Importacao)
                .arg(pEquipe)
                .arg(tarefa));
        return requisicao;
    }

    void AbrirTela() { FTela = TelaAberta<TImportacaoEmTeste>(); }
    QList<int> Listadas() const { return TRequisicaoTeste::Listadas(*FTela->Consulta()); }
    void Pesquisar(const QString &pRequisicao = QString())
    {
        FTela->BtnEd_Requisicao->clear();
        if (!pRequisicao.isEmpty())
            Digitar(FTela->BtnEd_Requisicao, pRequisicao);
        Clicar(FTela->Btn_Refresh);
    }

    std::unique_ptr<TImportacaoEmTeste> FTela;
    int FReq = 0, FReqAnalisada = 0, FReqFinalizada = 0, FReqOutraEquipe = 0, FReqComum = 0;
};

TEST_F(TelaImportacao, TheListHoldsImportRequestsOfTheChosenTeamsWithoutAnAnalysisFilter)
{
    AbrirTela();
    EXPECT_EQ(FTela->windowTitle(), u"Meus Testes - Importação"_s);
    EXPECT_FALSE(FTela->CmbBox_Tipo->isVisible());
    EXPECT_FALSE(FTela->RDG_Tipo->isVisible());
    for (QLabel *rotulo : FTela->TabSht_Consulta->findChildren<QLabel *>())
        if (rotulo->text() == u"Tipo"_s)
            EXPECT_FALSE(rotulo->isVisible());
    EXPECT_TRUE(FTela->CmbBox_TipoSistema->isVisible());

    Pesquisar();
    EXPECT_EQ(Listadas(), (QList<int> { FReq, FReqAnalisada })) << Dialogos.join(u'\n').toStdString();

    // The newest analysis row's test status, whoever its tester.
    TDataSet &linhas = *FTela->Consulta()->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (linhas.FieldByName(u"ID"_s).AsInteger() == FReqAnalisada)
            EXPECT_EQ(linhas.FieldByName(u"LKP_STATUS_ANALISE_TESTE"_s).AsInteger(), 2);

    // An id typed: whatever its status and team, provided its task is an import.
    for (int requisicao : { FReqFinalizada, FReqOutraEquipe }) {
        Pesquisar(QString::number(requisicao));
        EXPECT_EQ(Listadas(), QList<int> { requisicao });
    }
    Pesquisar(QString::number(FReqComum));
    EXPECT_TRUE(Listadas().isEmpty());

    // Without a team chip nothing is listed, even by id.
    FTela->Mult_Equipe->Clear();
    Dialogos.clear();
    Pesquisar(QString::number(FReq));
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Listadas().isEmpty());
}

TEST_F(TelaImportacao, StartAndRefuseOnlySayTheyAreDisabled)
{
    AbrirTela();
    Pesquisar(QString::number(FReqAnalisada));
    ClicarLinha(FTela->Grd_Consulta, 0);
    const QString aviso = TfCad_RequisicaoTesteImportacao::TextoDesativada();
    for (QAbstractButton *botao : { static_cast<QAbstractButton *>(FTela->Btn_Novo),
             static_cast<QAbstractButton *>(FTela->Btn_Recusar) }) {
        Dialogos.clear();
        Clicar(botao);
        EXPECT_EQ(Dialogos.size(), 1) << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(Mostrou(aviso)) << botao->objectName().toStdString();
    }
    for (QWidget *pagina :
        { static_cast<QWidget *>(FTela->TabSht_Consulta), static_cast<QWidget *>(FTela->TabSht_Principal) }) {
        FTela->PgCtrl_Cadastro->setCurrentWidget(pagina);
        Dialogos.clear();
        QTest::keyClick(FTela->PgCtrl_Cadastro->currentWidget(), Qt::Key_F1);
        EXPECT_TRUE(Mostrou(aviso)) << Dialogos.join(u'\n').toStdString();
    }
    EXPECT_FALSE(FTela->Teste()->EmTeste());
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE"_s, u"1 = 1"_s), 0);
    EXPECT_EQ(Coluna("REQUISICAO_TESTE_ANALISE", "STATUS_TESTE", 1).AsInteger(), 2) << "nothing refused";
    EXPECT_FALSE(FTela->Btn_Sucesso->isEnabled());
}

TEST_F(TelaImportacao, PrintOnlyWithoutARunAndNothingOnAnEmptyList)
{
    AbrirTela();
    EXPECT_TRUE(FTela->Btn_Imprimir->isEnabled());
    const qsizetype janelas = QApplication::topLevelWidgets().size();
    Dialogos.clear();
    Clicar(FTela->Btn_Imprimir);
    QApplication::processEvents();
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), janelas) << "no preview";
    FTela->HabilitaBotoesTeste(true);
    EXPECT_FALSE(FTela->Btn_Imprimir->isEnabled());
    FTela->HabilitaBotoesTeste(false);
    EXPECT_TRUE(FTela->Btn_Imprimir->isEnabled());
}

TEST_F(TelaImportacao, MeusTestesKeepsItsOwnOpenScreen)
{
    auto meusTestes = std::make_unique<TfCad_RequisicaoTeste>();
    AbrirTela();
    EXPECT_EQ(fCad_RequisicaoTeste.data(), meusTestes.get());
    EXPECT_EQ(fCad_RequisicaoTesteImportacao.data(), FTela.get());
    meusTestes.reset();
    EXPECT_EQ(fCad_RequisicaoTeste.data(), nullptr);
    auto outra = std::make_unique<TfCad_RequisicaoTesteImportacao>();
    EXPECT_EQ(fCad_RequisicaoTeste.data(), nullptr) << "no \"Meus Testes\" open";
    outra.reset();
    FTela.reset();
    EXPECT_EQ(fCad_RequisicaoTesteImportacao.data(), nullptr);
}

} // namespace
