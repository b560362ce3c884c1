// "Análise de Testes" offscreen on an embedded database, driven as the supervisor does: the
// search that needs a team and the request id that overrides every other filter (never the
// status set or the import exclusion), the mode table, a request analysed with a tester and
// approved, a request loaded after an analysis forgets its testers, one closed without tests
// through the observation dialog, the screen that does not close while a row is in edit, and the
// list grouped by a column dropped on its prompt.

#include "../ListaAgrupadaTeste.h"
#include "RequisicaoTeste.h"

#include "core/TRequisicaoStatus.h"
#include "core/TTarefaStatus.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TOtr_RequisicaoTesteAnalise.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "ui_vcl/dialogs/Tf_Memo.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace ListaAgrupadaTeste;
using TModo = TfCad_RequisicaoTesteAnalise::TModo;

namespace {

class TelaAnalise : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        Executar(
            u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, %1)"_s.arg(kUsuario));
        std::tie(FTarefa, FReq) = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoTeste, 1);
        std::tie(FTarefaOutra, FReqOutra) = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoTeste, 3);
        // Another team's request, a finished one and an import task's one.
        const auto [tarefaEquipe, reqEquipe] = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoTeste, 1);
        Executar(u"update TAREFA set FK_EQUIPE = 2 where ID = %1"_s.arg(tarefaEquipe));
        FReqOutraEquipe = reqEquipe;
        FReqFinalizada = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoVersao, 4).second;
        const auto [tarefaImportacao, reqImportacao]
            = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoTeste, 1);
        Executar(u"update TAREFA set TIPO = 2 where ID = %1"_s.arg(tarefaImportacao));
        FReqImportacao = reqImportacao;
    }
    void TearDown() override
    {
        if (FTela) {
            if (FTela->Analise()->EmItem())
                FTela->Analise()->CancelarAnalise();
            if (FTela->Analise()->EmAnalise())
                FTela->Analise()->FCadastroRequisicao->Cancelar();
        }
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }

    void AbrirTela() { FTela = TelaAberta<TfCad_RequisicaoTesteAnalise>(); }
    QList<int> Listadas() const { return TRequisicaoTeste::Listadas(*FTela->Consulta()); }
    // The request typed in "Requisição ID", listed and its row clicked.
    void Escolher(int pRequisicao)
    {
        Digitar(FTela->BtnEd_Requisicao, QString::number(pRequisicao));
        Clicar(FTela->Btn_Pesquisar);
        ASSERT_EQ(Listadas(), QList<int> { pRequisicao }) << Dialogos.join(u'\n').toStdString();
        ClicarLinha(FTela->Grd_Consulta, 0);
    }
    // A new row for pTester typed ("" free) with pObservacao, saved with Ctrl+G.
    void NovaLinha(const QString &pTester, const QString &pObservacao)
    {
        Clicar(FTela->Btn_NovoAnalise);
        ASSERT_EQ(FTela->Modo(), TModo::Item);
        Digitar(FTela->DBEd_Tester, pTester);
        FTela->DBm_Observacao->setFocus();
        QTest::keyClicks(FTela->DBm_Observacao, pObservacao);
        QTest::keyClick(FTela->DBm_Observacao, Qt::Key_G, Qt::ControlModifier);
    }

    std::unique_ptr<TfCad_RequisicaoTesteAnalise> FTela;
    int FTarefa = 0, FReq = 0, FTarefaOutra = 0, FReqOutra = 0, FReqOutraEquipe = 0, FReqFinalizada = 0;
    int FReqImportacao = 0;
};

TEST_F(TelaAnalise, WithoutATeamTheSearchAsksForOneEvenWithARequestId)
{
    Executar(u"delete from PROG_EQUIPE_USUARIO"_s);
    AbrirTela();
    EXPECT_TRUE(FTela->Mult_Equipe->RetornarListaKey().isEmpty());
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReq));
    Dialogos.clear();
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"Selecione uma equipe!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Listadas().isEmpty());

    // Nothing listed, nothing to print: said so.
    Dialogos.clear();
    Clicar(FTela->Btn_Imprimir);
    EXPECT_TRUE(Mostrou(u"Selecione uma requisição para impressão!"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaAnalise, ARequestIdOverridesTheFiltersButNotTheStatusSetNorTheImportExclusion)
{
    AbrirTela();
    EXPECT_EQ(FTela->Mult_Equipe->RetornarListaKey(), QList<Variant> { Variant(1) }) << "the user's teams";
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_EQ(Listadas(), (QList<int> { FReq, FReqOutra })) << Dialogos.join(u'\n').toStdString();

    // A subject that matches nothing, and another team's request typed: the id alone counts.
    Digitar(FTela->Ed_Assunto, u"NADA DISSO"_s);
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_TRUE(Listadas().isEmpty());
    Digitar(FTela->BtnEd_Requisicao, QString::number(FReqOutraEquipe));
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutraEquipe });
    for (int fora : { FReqFinalizada, FReqImportacao }) {
        Digitar(FTela->BtnEd_Requisicao, QString::number(fora));
        Clicar(FTela->Btn_Pesquisar);
        EXPECT_TRUE(Listadas().isEmpty()) << fora;
    }
    FTela->BtnEd_Requisicao->clear();
    Digitar(FTela->Ed_IdTarefa, QString::number(FTarefaOutra));
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_EQ(Listadas(), QList<int> { FReqOutra });

    // "Limpar Filtro [F4]" empties the fields and brings the user's teams back.
    FTela->Mult_Equipe->Clear();
    FTela->Ed_IdTarefa->setFocus();
    QTest::keyClick(FTela->Ed_IdTarefa, Qt::Key_F4);
    EXPECT_TRUE(FTela->Ed_IdTarefa->text().isEmpty());
    EXPECT_TRUE(FTela->Ed_Assunto->text().isEmpty());
    EXPECT_EQ(FTela->Mult_Equipe->RetornarListaKey(), QList<Variant> { Variant(1) });
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
}

TEST_F(TelaAnalise, TheModesSetTheControls)
{
    AbrirTela();
    const auto conferir = [this](TModo pModo) {
        const bool analise = pModo != TModo::Consulta;
        const bool item = pModo == TModo::Item;
        const std::pair<QWidget *, bool> tabela[] = {
            { FTela->Btn_Analisar, !analise },
            { FTela->Btn_Aprovar, analise },
            { FTela->Btn_SemTestes, analise },
            { FTela->Btn_Cancelar, analise },
            { FTela->Frm_Anexo->Btn_Anexar, analise },
            { FTela->Frm_Anexo->Btn_AnexoExcluir, analise },
            { FTela->Frm_Anexo->Btn_ColarAnexo, analise },
            { FTela->Frm_Anexo->Btn_AnexoAbrir, true },
            { FTela->Frm_Anexo->Btn_AnexoDownload, true },
            { FTela->Btn_NovoAnalise, analise && !item },
            { FTela->Btn_GravarAnalise, item },
            { FTela->Btn_CancelarAnalise, item },
            { FTela->DBEd_Tester, item },
            { FTela->DBm_Observacao, item },
            { FTela->DBGrd_Analise, !item },
        };
        for (const auto &[controle, habilitado] : tabela)
            EXPECT_EQ(controle->isEnabled(), habilitado) << controle->objectName().toStdString();
    };
    SCOPED_TRACE("browse");
    conferir(TModo::Consulta);
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    ASSERT_EQ(FTela->Modo(), TModo::Analise) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    conferir(TModo::Analise);
    Clicar(FTela->Btn_NovoAnalise);
    ASSERT_EQ(FTela->Modo(), TModo::Item);
    conferir(TModo::Item);
    EXPECT_EQ(FTela->focusWidget(), FTela->DBEd_Tester);

    // A row in edit keeps the screen open.
    EXPECT_FALSE(FTela->close());
    EXPECT_TRUE(FTela->isVisible());
    QTest::keyClick(FTela->DBEd_Tester, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(FTela->Modo(), TModo::Analise);
    QTest::keyClick(FTela->Btn_NovoAnalise, Qt::Key_F9);
    EXPECT_EQ(FTela->Modo(), TModo::Consulta) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Consulta);
    conferir(TModo::Consulta);
}

TEST_F(TelaAnalise, ASupervisorAssignsATesterAndApproves)
{
    AbrirTela();
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    ASSERT_EQ(FTela->Modo(), TModo::Analise);
    NovaLinha(QString::number(kPaulo), u"Testar a emissao"_s);
    ASSERT_EQ(FTela->Modo(), TModo::Analise) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->Analise()->FTesters, QStringList { QString::number(kPaulo) });

    // The same tester again is refused and the row stays in edit.
    Dialogos.clear();
    NovaLinha(QString::number(kPaulo), u"De novo"_s);
    EXPECT_TRUE(Mostrou(u"Já possui um teste para este Tester!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->Modo(), TModo::Item);
    Clicar(FTela->Btn_CancelarAnalise);

    Clicar(FTela->Btn_Aprovar);
    EXPECT_EQ(FTela->Modo(), TModo::Consulta) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Consulta);
    EXPECT_EQ(Listadas(), QList<int> { FReq }) << "only the approved request";
    EXPECT_EQ(
        Valor(u"select FK_USUARIO_TESTE || '/' || STATUS || '/' || OBSERVACAO from REQUISICAO_TESTE_ANALISE "
              "where FK_REQUISICAO = %1"_s.arg(FReq))
            .AsString(),
        u"%1/1/Testar a emissao"_s.arg(kPaulo));
    EXPECT_EQ(Alertas().filter(u"%1:23:"_s.arg(kPaulo)).size(), 1);
    // The approved row is painted as "Analisado" on the list.
    FTela->Grd_Consulta->clearSelection();
    FTela->Grd_Consulta->setCurrentIndex(QModelIndex());
    QAbstractItemModel &modelo = *FTela->Grd_Consulta->model();
    // The grid takes the reopened list's rows as the event loop runs.
    ASSERT_TRUE(
        QTest::qWaitFor([&modelo] { return modelo.columnCount() > 0 && modelo.rowCount() > 0; }, 5000));
    int colunaAssunto = -1;
    for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
        if (!FTela->Grd_Consulta->isColumnHidden(coluna)
            && modelo.headerData(coluna, Qt::Horizontal).toString() == u"Assunto"_s)
            colunaAssunto = coluna;
    ASSERT_GE(colunaAssunto, 0);
    const QModelIndex assunto = FTela->Grd_Consulta->model()->index(0, colunaAssunto);
    FTela->Grd_Consulta->scrollTo(assunto);
    const QImage lista = FTela->Grd_Consulta->viewport()->grab().toImage();
    const QRect celula = FTela->Grd_Consulta->visualRect(assunto);
    ASSERT_FALSE(celula.isEmpty());
    EXPECT_EQ(
        lista.pixelColor(QPoint(celula.right() - 3, celula.center().y()) * lista.devicePixelRatio()).rgb(),
        QColor(154, 235, 252).rgb());
    const TField &status = FTela->Consulta()->DtSet()->FieldByName(u"STATUS_ANALISE"_s);
    EXPECT_EQ(
        TfCad_RequisicaoTesteAnalise::CorAnalise(QString::number(status.AsInteger())), QColor(154, 235, 252));
    EXPECT_EQ(TfCad_RequisicaoTesteAnalise::CorAnalise(u"0"_s), QColor(Qt::white));
    EXPECT_EQ(TfCad_RequisicaoTesteAnalise::CorAnalise(QString()), QColor(Qt::white));
}

// Typed keys are digits only, but a paste (Shift+Insert) passes the key filter: the save names
// what was pasted and nothing reaches the database.
TEST_F(TelaAnalise, APastedTesterCodeIsRefusedNamingIt)
{
    AbrirTela();
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    Clicar(FTela->Btn_NovoAnalise);
    QTest::keyClicks(FTela->DBEd_Tester, u"2x1"_s);
    EXPECT_EQ(FTela->DBEd_Tester->text(), u"21"_s) << "letters typed are dropped";
    FTela->DBEd_Tester->clear();
    QApplication::clipboard()->setText(u"21 or 1=1"_s);
    FTela->DBEd_Tester->setFocus();
    QTest::keyClick(FTela->DBEd_Tester, Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(FTela->DBEd_Tester->text(), u"21 or 1=1"_s);
    FTela->DBm_Observacao->setFocus();
    QTest::keyClicks(FTela->DBm_Observacao, u"Testar"_s);
    Dialogos.clear();
    QTest::keyClick(FTela->DBm_Observacao, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(Mostrou(u"O código do Tester deve ser um número: 21 or 1=1"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FTela->Modo(), TModo::Item);
    EXPECT_TRUE(FTela->Analise()->FTesters.isEmpty());
    Clicar(FTela->Btn_CancelarAnalise);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"1 = 1"_s), 0);
}

// The attachments of the task: another user's cannot be deleted, even during an analysis; a
// picture pasted during one is written with the approval, marked as coming from the analysis,
// and one pasted before a cancel never reaches the database.
TEST_F(TelaAnalise, AttachmentsOfAnAnalysisGoWithItsApprovalOnly)
{
    Executar(
        u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, DESCRICAO, FK_USUARIO, DATE_TIME, MOMENTO_ORIGEM) "
        "values (gen_id(GEN_TAREFA_ANEXO, 1), %1, 'abc', 'dele.txt', %2, '2026-01-01 08:00:00', 0)"_s
            .arg(FTarefa)
            .arg(kOtavio));
    AbrirTela();
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    EXPECT_EQ(FTela->PgCtrl_Informacoes->tabText(FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Anexos)),
        u"Anexos(1)"_s);
    ClicarAba(FTela->PgCtrl_Informacoes, FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Anexos));
    ClicarLinha(FTela->Frm_Anexo->DBGrd_Anexos, 0);
    Dialogos.clear();
    Clicar(FTela->Frm_Anexo->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Não é possivel excluir um registo de outro usuario!"_s))
        << Dialogos.join(u'\n').toStdString();

    const auto colar = [this] {
        QImage imagem(32, 24, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QApplication::clipboard()->setImage(imagem);
        FTela->Frm_Anexo->DBGrd_Anexos->setFocus();
        QTest::keyClick(FTela->Frm_Anexo->DBGrd_Anexos, Qt::Key_V, Qt::ControlModifier);
    };
    colar();
    EXPECT_EQ(FTela->PgCtrl_Informacoes->tabText(FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Anexos)),
        u"Anexos(2)"_s)
        << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"1 = 1"_s), 1) << "nothing is written before the approval";
    FSim = true;
    QTest::keyClick(FTela->Frm_Anexo->DBGrd_Anexos, Qt::Key_F9);
    ASSERT_EQ(FTela->Modo(), TModo::Consulta);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"1 = 1"_s), 1);

    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Consulta));
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    EXPECT_EQ(FTela->PgCtrl_Informacoes->tabText(FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Anexos)),
        u"Anexos(1)"_s)
        << "the cancelled picture is gone";
    ClicarAba(FTela->PgCtrl_Informacoes, FTela->PgCtrl_Informacoes->indexOf(FTela->TabSht_Anexos));
    colar();
    NovaLinha(QString::number(kPaulo), u"Ver o print"_s);
    ASSERT_EQ(FTela->Modo(), TModo::Analise) << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(FTela->Analise()->EmAnalise());
    Dialogos.clear();
    Clicar(FTela->Btn_Aprovar);
    ASSERT_EQ(FTela->Modo(), TModo::Consulta) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s,
                  u"FK_TAREFA = %1 and MOMENTO_ORIGEM = 1 and FK_USUARIO = %2 and DESCRICAO "
                  "starting with 'Anexo_Copia_'"_s.arg(FTarefa)
                      .arg(kUsuario)),
        1);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"FK_REQUISICAO = %1"_s.arg(FReq)), 1);
}

TEST_F(TelaAnalise, LoadingARequestClearsTheTestersOfTheAnalysisBefore)
{
    AbrirTela();
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    NovaLinha(QString::number(kPaulo), u"Testar"_s);
    ASSERT_FALSE(FTela->Analise()->FTesters.isEmpty());
    FSim = true;
    Clicar(FTela->Btn_Cancelar);
    ASSERT_EQ(FTela->Modo(), TModo::Consulta);
    Escolher(FReqOutra);
    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Principal));
    EXPECT_EQ(FTela->Analise()->Requisicao(), FReqOutra);
    EXPECT_TRUE(FTela->Analise()->FTesters.isEmpty());
    EXPECT_EQ(FTela->PgCtrl_Informacoes->currentWidget(), FTela->TabSht_Analise);
    EXPECT_EQ(Contar(u"REQUISICAO_TESTE_ANALISE"_s, u"1 = 1"_s), 0) << "the cancelled row was never written";
}

TEST_F(TelaAnalise, WithoutTestsThroughTheObservationDialog)
{
    AbrirTela();
    Escolher(FReq);
    Clicar(FTela->Btn_Analisar);
    // Cancelled in the dialog: nothing changes and the analysis goes on.
    FModais.Adicionar([](QWidget &pJanela) {
        auto *memo = qobject_cast<Tf_Memo *>(&pJanela);
        ASSERT_TRUE(memo) << pJanela.metaObject()->className();
        QTest::mouseClick(memo->Btn_Cancelar, Qt::LeftButton);
    });
    Clicar(FTela->Btn_SemTestes);
    EXPECT_EQ(FTela->Modo(), TModo::Analise);
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), 1);

    FModais.Adicionar([](QWidget &pJanela) {
        auto *memo = qobject_cast<Tf_Memo *>(&pJanela);
        ASSERT_TRUE(memo) << pJanela.metaObject()->className();
        memo->Mm_Observacao->setFocus();
        QTest::keyClicks(memo->Mm_Observacao, u"So texto de tela"_s);
        QTest::mouseClick(memo->Btn_Gravar, Qt::LeftButton);
    });
    Clicar(FTela->Btn_SemTestes);
    EXPECT_EQ(FTela->Modo(), TModo::Consulta) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(Coluna("REQUISICAO", "STATUS", FReq).AsInteger(), TRequisicaoStatus::ReqSt_TesteFinalizado);
    EXPECT_EQ(StatusTarefa(FTarefa), TTarefaStatus::TrfSts_AguardandoVersao);
    EXPECT_EQ(
        Valor(u"select OBSERVACAO from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(FReq)).AsString(),
        u"So texto de tela"_s);
    EXPECT_TRUE(Listadas().isEmpty()) << "the search ran again with the request id typed";
}

TEST_F(TelaAnalise, TheListGroupsByAColumnDroppedOnItsPrompt)
{
    // A third request waiting like the first, already analysed: it is painted as "Analisado".
    const auto [tarefaAnalisada, reqAnalisada]
        = TarefaComRequisicao(TTarefaStatus::TrfSts_AguardandoTeste, 1);
    Executar(
        u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, FK_USUARIO_ANALISE, "
        "STATUS, STATUS_TESTE) values (1, %1, %2, 3, 1, 0)"_s.arg(reqAnalisada)
            .arg(kPaulo));
    AbrirTela();
    TAreaAgrupamento *area = FTela->Agrupamento()->Area();
    QTreeView *grupos = FTela->Agrupamento()->Arvore();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);
    Clicar(FTela->Btn_Pesquisar);
    ASSERT_EQ(Listadas(), (QList<int> { FReq, FReqOutra, reqAnalisada }))
        << Dialogos.join(u'\n').toStdString();
    TPNGrid *lista = FTela->Grd_Consulta;
    ASSERT_TRUE(QTest::qWaitFor([lista] { return Linhas(lista) == 3; }));

    // By the request status: the two waiting ones together, in the list's order, the other apart.
    const TPNGridDataLink *link = TPNGridDataLink::De(lista);
    const int status = link->ColunaDoCampo(u"STATUS"_s);
    const int id = link->ColunaDoCampo(u"ID_TAREFA"_s);
    const auto texto = [lista](int pLinha, int pColuna) {
        return lista->model()->index(pLinha, pColuna).data().toString();
    };
    QStringList titulos;
    QHash<QString, QStringList> tarefas;
    for (int linha = 0; linha < Linhas(lista); ++linha) {
        if (!titulos.contains(texto(linha, status)))
            titulos << texto(linha, status);
        tarefas[texto(linha, status)] << texto(linha, id);
    }
    ASSERT_EQ(titulos.size(), 2) << titulos.join(u',').toStdString();
    QStringList esperados;
    for (const QString &titulo : std::as_const(titulos))
        esperados << u"Status: %1 (%2) = %3"_s.arg(titulo)
                         .arg(tarefas[titulo].size())
                         .arg(tarefas[titulo].join(u','));
    SoltarColuna(area, status);
    EXPECT_TRUE(grupos->isVisible());
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(Grupos(grupos, u"ID"_s), esperados);
    EXPECT_EQ(area->text(), u"Agrupado por \"Status\" (clique aqui para desagrupar)"_s);

    // The grouped rows keep the list's colours.
    const auto fundo = [&](int pTarefa) {
        return FundoAgrupado(grupos, CelulaAgrupada(grupos, u"ID"_s, QString::number(pTarefa), u"ID"_s));
    };
    EXPECT_EQ(fundo(tarefaAnalisada), QColor(154, 235, 252));
    EXPECT_EQ(fundo(FTarefa), QColor(Qt::white));
    EXPECT_EQ(fundo(FTarefaOutra), QColor(Qt::white));

    // The row clicked in a group is the list's current one, and a double click opens it.
    const QModelIndex outra = CelulaAgrupada(grupos, u"ID"_s, QString::number(FTarefaOutra), u"ID"_s);
    ASSERT_TRUE(outra.isValid());
    ClicarAgrupada(grupos, outra);
    EXPECT_EQ(FTela->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(), FReqOutra);
    ClicarAgrupada(grupos, outra, true);
    EXPECT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TabSht_Principal);
    EXPECT_EQ(FTela->Analise()->Requisicao(), FReqOutra);

    // A new search keeps the grouping; a click on the prompt ends it.
    ClicarAba(FTela->PgCtrl_Cadastro, FTela->PgCtrl_Cadastro->indexOf(FTela->TabSht_Consulta));
    Clicar(FTela->Btn_Pesquisar);
    EXPECT_EQ(Grupos(grupos, u"ID"_s).size(), 2);
    Desagrupar(area, grupos, lista);
    EXPECT_EQ(Linhas(lista), 3);
}

} // namespace
