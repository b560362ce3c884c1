// The request, test and task reports through the program itself on the demonstration
// database: each user logs in, opens the report from "Relatórios" in the main menu, chooses as a
// person does and clicks "Gerar"; the preview is read against the chains the database holds.
// The tester, who lacks the right to choose another tester, finds the box locked on himself and
// sees only his own runs; the programmer, who has it, may clear it.

#include "../reports/LayoutTelaTeste.h"
#include "RelatoriosDemonstracaoTeste.h"

#include "fixedreports/TfRel_RequisicaoSintetico.h"
#include "fixedreports/TfRel_Tarefa.h"
#include "fixedreports/TfRel_Teste.h"
#include "reportengine/TRptPage.h"
#include "widgets/TPNControles.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

// The request of two tasks, and the study no task asked for (demo 130).
const QString kDuasTarefas = u"a nota fiscal do pedido da loja inclui o frete"_s;
const QString kSemTarefa = u"troca do componente de impressão"_s;

class RelatoriosDesenvolvimentoDemonstracao : public TRelatoriosDemonstracaoTeste {
protected:
    int Requisicao(const QString &pParte)
    {
        return Valor(
            u"select ID from REQUISICAO where coalesce(ENTENDIMENTO, PROBLEMA) containing '%1'"_s.arg(pParte))
            .AsInteger();
    }
};

TEST_F(RelatoriosDesenvolvimentoDemonstracao, EachRequestKindListsARequestOncePerTaskAndNoneWithoutOne)
{
    const int duasTarefas = Requisicao(kDuasTarefas);
    const int semTarefa = Requisicao(kSemTarefa);
    ASSERT_NE(duasTarefas, 0);
    ASSERT_NE(semTarefa, 0);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO where FK_REQUISICAO = %1"_s.arg(duasTarefas))
                  .AsInteger(),
        2);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO where FK_REQUISICAO = %1"_s.arg(semTarefa))
                  .AsInteger(),
        0);

    const std::pair<TLayout, const char *> layouts[]
        = { { TLayout::Classico, "classic" }, { TLayout::Dashboard, "dashboard" } };
    for (const auto &[layout, nome] : layouts) {
        SCOPED_TRACE(nome);
        ASSERT_NE(Entrar(u"PROGRAMADOR"_s, layout), 0);
        TfRel_RequisicaoSintetico *tela = Abrir(u"Requisição"_s, fRel_RequisicaoSintetico);
        ASSERT_TRUE(tela);
        Escolher(tela->CmbBx_TipoReq, u"Requisição Sintético"_s);
        const QString sintetico = Gerar(tela->Btn_Gerar);
        EXPECT_EQ(sintetico.count(kDuasTarefas), 2) << sintetico.toStdString();
        EXPECT_FALSE(sintetico.contains(kSemTarefa));

        Escolher(tela->CmbBx_TipoReq, u"Requisição Empresa"_s);
        EXPECT_EQ(tela->RzLabel1->text(), u"ID Requisição"_s);
        const QString empresa = Gerar(tela->Btn_Gerar);
        EXPECT_EQ(empresa.count(kDuasTarefas), 2);
        EXPECT_FALSE(empresa.contains(kSemTarefa));

        // Two tasks of two items each, one run: four test blocks.
        Escolher(tela->CmbBx_TipoReq, u"Requisição Analítico"_s);
        Preencher(tela->Ed_ID, QString::number(duasTarefas));
        const QString analitico = Gerar(tela->Btn_Gerar);
        EXPECT_EQ(analitico.count(u"com cupom de desconto o frete sai negativo"_s), 4)
            << analitico.toStdString();
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        tela->Close();
    }
}

TEST_F(RelatoriosDesenvolvimentoDemonstracao, ATesterWithoutTheRightSeesOnlyHisOwnRuns)
{
    const QStringList outros
        = Valor(u"select list(distinct U.NOME, '|') from REQUISICAO_TESTE T join SYS_USUARIO U "
                "on U.ID = T.FK_USUARIO where U.NOME <> 'TESTADOR'"_s)
              .AsString()
              .split(u'|', Qt::SkipEmptyParts);
    ASSERT_FALSE(outros.isEmpty()) << "other testers ran tests too";
    const int testador = Entrar(u"TESTADOR"_s);
    ASSERT_NE(testador, 0);
    TfRel_Teste *tela = Abrir(u"Testes"_s, fRel_Teste);
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->BtnEd_Tester->text(), QString::number(testador));
    EXPECT_FALSE(tela->BtnEd_Tester->isEnabled());
    Clicar(tela->Btn_Limpar);
    EXPECT_EQ(tela->BtnEd_Tester->text(), QString::number(testador));
    const QString texto = Gerar(tela->Btn_Gerar);
    EXPECT_TRUE(texto.contains(u"TESTADOR"_s)) << texto.toStdString();
    for (const QString &outro : outros)
        EXPECT_FALSE(texto.contains(QRegularExpression(u"\\b"_s + outro + u"\\b"_s))) << outro.toStdString();
    // His error in the function of the lot's validity and the open run of the sellers' filter.
    EXPECT_TRUE(texto.contains(u"Erro na Função Desenvolvida"_s));
    EXPECT_TRUE(texto.contains(u"Sem Erro"_s));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(RelatoriosDesenvolvimentoDemonstracao, TheProgrammerMayListEveryTester)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s), 0);
    TfRel_Teste *tela = Abrir(u"Testes"_s, fRel_Teste);
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->BtnEd_Tester->isEnabled());
    Clicar(tela->Btn_Limpar);
    EXPECT_TRUE(tela->BtnEd_Tester->text().isEmpty());
    Escolher(tela->CmbBox_Periodo, u"Fim Teste"_s);
    const QDate hoje = QDate::currentDate();
    Preencher(tela->MskEd_Ini, hoje.addDays(-60).toString(u"ddMMyyyy"_s));
    Preencher(tela->MskEd_Fin, hoje.toString(u"ddMMyyyy"_s));
    const QString texto = Gerar(tela->Btn_Gerar);
    EXPECT_TRUE(texto.contains(u"Testes finalizados entre"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Com cupom de"_s)) << texto.toStdString();
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

TEST_F(RelatoriosDesenvolvimentoDemonstracao, TheTaskReportsByTypeListOnlyTheTypeChosen)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Dashboard), 0);
    TfRel_Tarefa *tela = Abrir(u"Tarefas"_s, fRel_Tarefa);
    ASSERT_TRUE(tela);
    Escolher(tela->CmbBox_Relatorio, u"Por Tipo"_s);
    ASSERT_TRUE(tela->CmbBox_Tipo->isEnabled());
    Escolher(tela->CmbBox_Tipo, u"Nova Função"_s);
    const QString porTipo = Gerar(tela->btnGerar);
    EXPECT_TRUE(porTipo.contains(u"Nova Função"_s)) << porTipo.toStdString();
    EXPECT_TRUE(porTipo.contains(u"Emitir a nota fiscal do pedido pago"_s));
    EXPECT_FALSE(porTipo.contains(u"O frete do pedido não entra"_s)) << "an error, not a new function";
    EXPECT_EQ(
        Valor(u"select TIPO from TAREFA where ASSUNTO = 'FRETE FORA DA NOTA DA LOJA'"_s).AsInteger(), 0);

    Escolher(tela->CmbBox_Relatorio, u"Histórico"_s);
    EXPECT_FALSE(tela->CmbBox_Tipo->isEnabled());
    const QString historico = Gerar(tela->btnGerar);
    EXPECT_TRUE(historico.contains(u"O frete do pedido não entra"_s)) << historico.toStdString();
    EXPECT_TRUE(historico.contains(u"Entra junto com o primeiro item."_s));
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
}

} // namespace
