// "Meus Testes" through the program itself on the demonstration database: the tester opens
// "Teste" > "Meus Testes" from the main menu of each layout and lists his team's requests; in
// the classic layout he starts the test of the request assigned to him, pastes a screenshot,
// ends the run with "Erro" and a kind (the request goes to test error and the developer is
// alerted), and prints "Teste - Requisição" to the preview; "Transferir" brings up the layout
// transfer on the layout of the task's dynamic report. The database is checked after each
// step. The list is grouped by a column dropped on its prompt, a row clicked in a group is the
// list's current one, and a click on the prompt ungroups it. A cancelled run still writes what
// the tester did on the task.

#include "../development/ListaAgrupadaTeste.h"
#include "../reports/LayoutTelaTeste.h"
#include "RelatoriosDemonstracaoTeste.h"

#include "access/TPN_Mensagem.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCad_Requisicao.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_TesteRequisicao.h"
#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "reports/TfExp_LayoutDinamico.h"
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TGradeLista.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class MeusTestesDemonstracao : public TRelatoriosDemonstracaoTeste {
protected:
    void TearDown() override
    {
        if (fCad_RequisicaoTeste) {
            if (fCad_RequisicaoTeste->Teste()->EmTeste())
                fCad_RequisicaoTeste->Teste()->FCadastroRequisicao->Cancelar();
            delete fCad_RequisicaoTeste.data();
        }
        TRelatoriosDemonstracaoTeste::TearDown();
    }

    TfCad_RequisicaoTeste *AbrirMeusTestes()
    {
        EXPECT_TRUE(AbrirMenu({ u"Teste"_s, u"Meus Testes"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] {
            return fCad_RequisicaoTeste && fCad_RequisicaoTeste->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        return fCad_RequisicaoTeste.data();
    }
    int Requisicao(const QString &pAssunto)
    {
        return Valor(
            u"select TR.FK_REQUISICAO from TAREFA_REQUISICAO TR join TAREFA T on T.ID = TR.FK_TAREFA "
            "where T.ASSUNTO = '%1'"_s.arg(pAssunto))
            .AsInteger();
    }
    // The request typed in "Requisição ID", listed alone and chosen.
    static void Escolher(TfCad_RequisicaoTeste &pTela, int pRequisicao)
    {
        pTela.BtnEd_Requisicao->clear();
        Digitar(pTela.BtnEd_Requisicao, QString::number(pRequisicao));
        Clicar(pTela.Btn_Refresh);
        ASSERT_EQ(Listadas(pTela), QList<int> { pRequisicao });
        ClicarLinha(pTela.Grd_Consulta, 0);
    }
    int Tarefa(const QString &pAssunto)
    {
        return Valor(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(pAssunto)).AsInteger();
    }
    // The list's requests by id.
    static QList<int> Listadas(TfCad_RequisicaoTeste &pTela)
    {
        QList<int> ids;
        TDataSet &linhas = *pTela.Consulta()->DtSet();
        if (!linhas.Active())
            return ids;
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        linhas.First();
        return ids;
    }
};

TEST_F(MeusTestesDemonstracao, TheTesterListsHisTeamsRequestsFromTheMenuOfEachLayout)
{
    for (TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"TESTADOR"_s, layout), 0);
        TfCad_RequisicaoTeste *tela = AbrirMeusTestes();
        ASSERT_TRUE(tela);
        Clicar(tela->Btn_Refresh);
        const QList<int> listadas = Listadas(*tela);
        EXPECT_TRUE(listadas.contains(Requisicao(u"CUPOM DE TROCA SEM O VENDEDOR"_s)))
            << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(listadas.contains(Requisicao(u"BOLETO COM JUROS EM DOBRO"_s)));
        EXPECT_FALSE(listadas.contains(Requisicao(u"NFC-E SEM O CSOSN DO SIMPLES"_s)))
            << "free rows are apart";

        // Grouped by the test status, every listed row under a group; the one clicked is current.
        TAreaAgrupamento *area = tela->Agrupamento()->Area();
        QTreeView *grupos = tela->Agrupamento()->Arvore();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela->Grd_Consulta) == listadas.size(); }));
        const TPNGridDataLink *link = TPNGridDataLink::De(tela->Grd_Consulta);
        ListaAgrupadaTeste::SoltarColuna(area, link->ColunaDoCampo(u"LKP_STATUS_ANALISE_TESTE"_s));
        ASSERT_TRUE(grupos->isVisible());
        int agrupadas = 0;
        for (int grupo = 0; grupo < grupos->model()->rowCount(); ++grupo) {
            const QModelIndex cabeca = grupos->model()->index(grupo, 0);
            EXPECT_TRUE(cabeca.data().toString().startsWith(u"Status: "_s))
                << cabeca.data().toString().toStdString();
            agrupadas += grupos->model()->rowCount(cabeca);
        }
        EXPECT_EQ(agrupadas, listadas.size());
        const QString boleto = QString::number(Tarefa(u"BOLETO COM JUROS EM DOBRO"_s));
        const QModelIndex celula = ListaAgrupadaTeste::CelulaAgrupada(grupos, u"ID"_s, boleto, u"ID"_s);
        ASSERT_TRUE(celula.isValid());
        grupos->scrollTo(celula);
        QTest::mouseClick(grupos->viewport(), Qt::LeftButton, {}, grupos->visualRect(celula).center());
        EXPECT_EQ(tela->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(),
            Requisicao(u"BOLETO COM JUROS EM DOBRO"_s));
        QTest::mouseClick(area, Qt::LeftButton);
        EXPECT_TRUE(tela->Grd_Consulta->isVisible());

        Clicar(tela->Rb_TestesLivres);
        Clicar(tela->Btn_Refresh);
        EXPECT_TRUE(Listadas(*tela).contains(Requisicao(u"NFC-E SEM O CSOSN DO SIMPLES"_s)));
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        delete tela;
    }
}

TEST_F(MeusTestesDemonstracao, TheTesterFailsATestWithAScreenshotAndPrintsTheRequest)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    const int testador = Valor(u"select ID from SYS_USUARIO where NOME = 'TESTADOR'"_s).AsInteger();
    const int programador = Valor(u"select ID from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s).AsInteger();
    const int requisicao = Requisicao(u"CUPOM DE TROCA SEM O VENDEDOR"_s);
    TfCad_RequisicaoTeste *tela = AbrirMeusTestes();
    ASSERT_TRUE(tela);
    Escolher(*tela, requisicao);

    Clicar(tela->Btn_Novo);
    ASSERT_TRUE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    ASSERT_EQ(tela->Teste()->Requisicao(), requisicao) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from REQUISICAO_TESTE where FK_REQUISICAO = %1 and STATUS = 0 and "
                    "FK_USUARIO = %2"_s.arg(requisicao)
                        .arg(testador))
                  .AsInteger(),
        1);

    QImage tela_capturada(64, 48, QImage::Format_RGB32);
    tela_capturada.fill(Qt::red);
    QApplication::clipboard()->setImage(tela_capturada);
    ClicarAba(tela->PgCtrl_Informacoes, tela->PgCtrl_Informacoes->indexOf(tela->TabSht_Anexos));
    Clicar(tela->Frm_Anexo->Btn_ColarAnexo);
    EXPECT_EQ(
        Valor(u"select count(*) from TAREFA_ANEXO A join TAREFA_REQUISICAO TR on TR.FK_TAREFA = A.FK_TAREFA "
              "where TR.FK_REQUISICAO = %1 and A.MOMENTO_ORIGEM = 3 and A.DESCRICAO starting with "
              "'Anexo_Copia_'"_s.arg(requisicao))
            .AsInteger(),
        1)
        << Mensagens.join(u'|').toStdString();

    ClicarAba(tela->PgCtrl_Informacoes, tela->PgCtrl_Informacoes->indexOf(tela->TabSht_Testes));
    tela->DBm_Observacao->setFocus();
    QTest::keyClicks(tela->DBm_Observacao, u"O cupom sai sem o vendedor, print em anexo."_s);
    TestSupport::TRespostasModais modais;
    modais.Adicionar([](QWidget &pJanela) {
        auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(&pJanela);
        ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(dialogo->ListBox_Principal(), Qt::Key_Return);
    });
    Clicar(tela->Btn_Erro);
    ASSERT_FALSE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select STATUS from REQUISICAO where ID = %1"_s.arg(requisicao)).AsInteger(), 2);
    EXPECT_EQ(Valor(u"select STATUS || '/' || ERRO_TIPO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(
                        requisicao))
                  .AsString(),
        u"2/1"_s);
    EXPECT_EQ(
        Valor(u"select STATUS_TESTE from REQUISICAO_TESTE_ANALISE where FK_REQUISICAO = %1"_s.arg(requisicao))
            .AsInteger(),
        2);
    EXPECT_EQ(
        Valor(
            u"select count(*) from ALERTA A join ALRT_REGISTRO R on R.ID = A.FK_ALRT_REGISTRO where A.TIPO = "
            "24 and R.FK_SYS_USUARIO = %1 and A.METADATA = '{\"id\":%2}'"_s.arg(programador)
                .arg(requisicao))
            .AsInteger(),
        1)
        << "the developer is alerted";

    // The print-out of the request the tester has in the list.
    Escolher(*tela, Requisicao(u"BOLETO COM JUROS EM DOBRO"_s));
    const QString texto = Gerar(tela->Btn_Imprimir);
    EXPECT_TRUE(texto.contains(u"REQUISIÇÃO"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::number(Requisicao(u"BOLETO COM JUROS EM DOBRO"_s))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Os juros são calculados sobre o valor original."_s)) << texto.toStdString();
}

// The tester starts a run, pastes a screenshot and deletes it again, types a referenced task
// and cancels the run: the run goes, and what he did on the task stays written.
TEST_F(MeusTestesDemonstracao, ACancelledRunStillWritesTheTestersWorkOnTheTask)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
        Exibir(pDialogo);
        if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
            sim->click();
    });
    const int requisicao = Requisicao(u"BOLETO COM JUROS EM DOBRO"_s);
    const int tarefa = Tarefa(u"BOLETO COM JUROS EM DOBRO"_s);
    const int referenciada = Tarefa(u"CUPOM DE TROCA SEM O VENDEDOR"_s);
    const auto anexos = [&] {
        return Valor(u"select count(*) from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(tarefa)).AsInteger();
    };
    const int anexosAntes = anexos();
    TfCad_RequisicaoTeste *tela = AbrirMeusTestes();
    ASSERT_TRUE(tela);
    Escolher(*tela, requisicao);
    Clicar(tela->Btn_Novo);
    ASSERT_TRUE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();

    QImage captura(32, 24, QImage::Format_RGB32);
    captura.fill(Qt::blue);
    QApplication::clipboard()->setImage(captura);
    ClicarAba(tela->PgCtrl_Informacoes, tela->PgCtrl_Informacoes->indexOf(tela->TabSht_Anexos));
    Clicar(tela->Frm_Anexo->Btn_ColarAnexo);
    ASSERT_EQ(anexos(), anexosAntes + 1) << "an attachment is written at once";
    TPNGrid *grade = tela->Frm_Anexo->DBGrd_Anexos;
    int colada = -1;
    for (int linha = 0; linha < grade->model()->rowCount() && colada < 0; ++linha)
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            if (grade->model()->index(linha, coluna).data().toString().startsWith(u"Anexo_Copia_"_s))
                colada = linha;
    ASSERT_GE(colada, 0);
    ClicarLinha(grade, colada);
    Clicar(tela->Frm_Anexo->Btn_AnexoExcluir);
    EXPECT_EQ(anexos(), anexosAntes + 1) << "a deletion waits for the end of the run";

    ClicarAba(tela->PgCtrl_Informacoes, tela->PgCtrl_Informacoes->indexOf(tela->TabSht_TarefaReferenciada));
    Clicar(tela->Btn_TarefaReferenciadaIncluir);
    Digitar(tela->Frm_TarefaReferenciada->DBEd_TarefaReferenciada, QString::number(referenciada));
    Clicar(tela->Btn_TarefaReferenciadaGravar);

    Clicar(tela->Btn_Cancelar);
    EXPECT_FALSE(tela->Teste()->EmTeste()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TabSht_Consulta);
    EXPECT_EQ(Valor(u"select count(*) from REQUISICAO_TESTE where FK_REQUISICAO = %1 and STATUS = 0"_s.arg(
                        requisicao))
                  .AsInteger(),
        0)
        << "the run is gone";
    EXPECT_EQ(anexos(), anexosAntes) << "the deleted screenshot is gone";
    EXPECT_EQ(
        Valor(u"select count(*) from TAREFA_REFERENCIADA where FK_TAREFA = %1 and FK_TAREFA_REFERENCIADA = "
              "%2"_s.arg(tarefa)
                  .arg(referenciada))
            .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select QTDE_REFERENCIA from TAREFA where ID = %1"_s.arg(tarefa)).AsInteger(),
        Valor(u"select count(*) from TAREFA_REFERENCIADA where FK_TAREFA = %1"_s.arg(tarefa)).AsInteger());
}

TEST_F(MeusTestesDemonstracao, TransferirOpensTheLayoutTransferOnTheLayoutOfTheTasksReportInEachLayout)
{
    const auto transferencia = [] {
        TfExp_LayoutDinamico *aberta = nullptr;
        for (QWidget *janela : QApplication::allWidgets())
            if (auto *tela = qobject_cast<TfExp_LayoutDinamico *>(janela))
                aberta = tela;
        return aberta;
    };
    const QString uuid = u"{4D7A1E52-6C3B-4F09-A8D2-5E1B7C9F0A44}"_s;
    for (TLayout janela : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(janela));
        ASSERT_NE(Entrar(u"TESTADOR"_s, janela), 0);
        TfCad_RequisicaoTeste *tela = AbrirMeusTestes();
        ASSERT_TRUE(tela);

        // A task without a linked report: nothing opens.
        Escolher(*tela, Requisicao(u"BOLETO COM JUROS EM DOBRO"_s));
        ClicarAba(tela->PgCtrl_Cadastro, tela->PgCtrl_Cadastro->indexOf(tela->TabSht_Principal));
        ASSERT_EQ(tela->PgCtrl_Cadastro->currentWidget(), tela->TabSht_Principal);
        Clicar(tela->Btn_Transferir);
        EXPECT_FALSE(transferencia());
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();

        const int relatorio
            = Valor(u"select ID from SYS_RELATORIO where UUID = '%1'"_s.arg(uuid)).AsInteger();
        ClicarAba(tela->PgCtrl_Cadastro, tela->PgCtrl_Cadastro->indexOf(tela->TabSht_Consulta));
        Escolher(*tela, Requisicao(u"CUPOM DE TROCA SEM O VENDEDOR"_s));
        ClicarAba(tela->PgCtrl_Cadastro, tela->PgCtrl_Cadastro->indexOf(tela->TabSht_Principal));
        auto *layout = Componente<TPNLabel>(*tela, "DBLbl_Rel");
        ASSERT_TRUE(layout);
        EXPECT_TRUE(QTest::qWaitFor([layout] { return layout->text() == u"VENDAS POR VENDEDOR"_s; }, 2000))
            << layout->text().toStdString();
        Clicar(tela->Btn_Transferir);
        TfExp_LayoutDinamico *exportacao = transferencia();
        ASSERT_TRUE(exportacao) << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(exportacao->isVisible());
        EXPECT_EQ(exportacao->BtnEd_Layout->text(), QString::number(relatorio));
        EXPECT_EQ(exportacao->Lbl_Layout->text(), u"Vendas por Vendedor"_s);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        delete exportacao;
        delete tela;
    }
}

} // namespace
