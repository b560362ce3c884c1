// The analysis queue and the hand-over to development through the program itself on the
// demonstration database, as the analyst (ADMIN) works: "Tarefa" > "Análise de Tarefas" from the
// main menu, a task analysed, approved and handed to PROGRAMADOR in the dialog, gone from the
// queue and listed on "Tarefa" > "Desenvolvimento"; the blocked customer's task refused for
// approval and rejected; a priority changed with F2; an approved task handed over on the
// hand-over screen. The tester, who may only look, changes nothing by click or key.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "access/TPN_MensagemDashboard2.h"
#include "access/T_ExceptionForm.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/tasks/TfCad_TarefaAnalise.h"
#include "development/tasks/TfCad_TarefaRequisicao.h"
#include "support/TRespostasModais.h"
#include "widgets/TPNControles.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class AnaliseTarefasDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_TarefaAnalise);
        FecharTela(fCad_TarefaRequisicao);
        TDemonstracaoTeste::TearDown();
    }

    template <class TTela> TTela *Abrir(const QString &pEntrada, QPointer<TTela> &pTela)
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, pEntrada }));
        EXPECT_TRUE(TestSupport::AguardarTela([&pTela] { return pTela && pTela->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return pTela.data();
    }
    static QAbstractButton *Botao(QWidget &pTela, const char *pNome)
    {
        return pTela.findChild<QAbstractButton *>(QString::fromLatin1(pNome));
    }
    static TPNGrid *Lista(QWidget &pTela) { return pTela.findChild<TPNGrid *>(u"Grd_Grade"_s); }
    // The queue's row of the task with subject pAssunto, clicked; -1 when it is not listed.
    static int EscolherTarefa(QWidget &pTela, const QString &pAssunto)
    {
        TPNGrid *lista = Lista(pTela);
        for (int linha = 0; linha < Linhas(lista); ++linha)
            for (int coluna = 0; coluna < lista->model()->columnCount(); ++coluna)
                if (lista->model()->index(linha, coluna).data().toString() == pAssunto) {
                    ClicarLinha(lista, linha);
                    return linha;
                }
        return -1;
    }
    // The list is read as the grid asks for its rows.
    void Pesquisar(QWidget &pTela, TFrm_TarefaFiltro &pFiltro)
    {
        Clicar(pFiltro.Btn_Pesquisar);
        TPNGrid *lista = Lista(pTela);
        TestSupport::AguardarTela([lista] { return Linhas(lista) > 0; });
    }
    int Tarefa(const QString &pAssunto)
    {
        return Valor(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(pAssunto)).AsInteger();
    }
    QString Situacao(int pTarefa)
    {
        return Valor(
            u"select T.STATUS || '|' || (select list(L.STATUS, ',') from (select STATUS from "
            "TAREFA_STATUS_LOG where FK_TAREFA = T.ID order by ID) L) from TAREFA T where T.ID = %1"_s.arg(
                pTarefa))
            .AsString();
    }
    int Programador()
    {
        return Valor(u"select ID from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s).AsInteger();
    }
    void ResponderSim()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
                sim->click();
        });
    }

    TestSupport::TRespostasModais FModais;
};

TEST_F(AnaliseTarefasDemonstracao, TheAnalystApprovesAndHandsOverATaskFromTheQueueOfEachLayout)
{
    const std::pair<TLayout, const char *> casos[] = { { TLayout::Classico, "DESCONTO DUPLICADO NO PDV" },
        { TLayout::Dashboard, "DESCONTO DUPLICADO NO PDV" } };
    for (const auto &[layout, assunto] : casos) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"ADMIN"_s, layout), 0);
        ResponderSim();
        TfCad_TarefaAnalise *tela = Abrir(u"Análise de Tarefas"_s, fCad_TarefaAnalise);
        ASSERT_TRUE(tela);
        Pesquisar(*tela, *tela->Filtro());
        const QString tarefa = QString::fromLatin1(assunto);
        if (layout == TLayout::Dashboard) {
            // Handed over in the classic layout: it left the queue.
            EXPECT_EQ(EscolherTarefa(*tela, tarefa), -1);
            tela->Close();
            break;
        }
        ASSERT_GE(EscolherTarefa(*tela, tarefa), 0) << Linhas(Lista(*tela));
        Clicar(Botao(*tela, "Btn_Analisar"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        QTest::keyClicks(tela->DBMmo_Analise, u"Confere: o desconto entra duas vezes."_s);
        FModais.Adicionar([this](QWidget &pJanela) {
            pJanela.activateWindow();
            Escolher(pJanela.findChild<QComboBox *>(u"Cmb_Desenvolvedor"_s), u"PROGRAMADOR"_s);
            Escolher(pJanela.findChild<QComboBox *>(u"Cmb_ReuniaoVersao"_s), u"Não"_s);
            Clicar(Botao(pJanela, "Btn_Confirmar"));
        });
        Clicar(Botao(*tela, "Btn_AprovarRepassar"));
        EXPECT_TRUE(FModais.Esgotadas());
        EXPECT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        const int id = Tarefa(tarefa);
        EXPECT_EQ(Situacao(id), u"4|0,1,4"_s);
        EXPECT_EQ(
            Valor(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1 and FK_DESENVOLVEDOR = %2"_s
                      .arg(id)
                      .arg(Programador()))
                .AsInteger(),
            1);
        EXPECT_EQ(
            Valor(
                u"select STATUS || '|' || DESCRICAO_ANALISE from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(id))
                .AsString(),
            u"1|Confere: o desconto entra duas vezes."_s);
        EXPECT_EQ(EscolherTarefa(*tela, tarefa), -1) << "it left the queue";

        // Listed among the tasks waiting for development.
        TfCad_TarefaRequisicao *repasse = Abrir(u"Desenvolvimento"_s, fCad_TarefaRequisicao);
        ASSERT_TRUE(repasse);
        Escolher(repasse->Filtro()->Cmb_Status, u"Aguardando Desenvolvimento"_s);
        Pesquisar(*repasse, *repasse->Filtro());
        EXPECT_GE(EscolherTarefa(*repasse, tarefa), 0);
        repasse->Close();
        tela->Close();
    }
}

TEST_F(AnaliseTarefasDemonstracao, TheBlockedCustomersTaskIsRejectedNotApprovedAndF2ChangesAPriority)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    ResponderSim();
    TfCad_TarefaAnalise *tela = Abrir(u"Análise de Tarefas"_s, fCad_TarefaAnalise);
    ASSERT_TRUE(tela);
    Pesquisar(*tela, *tela->Filtro());
    const QString bloqueada = u"DUPLICATA NAO BAIXA NO RETORNO"_s;
    const int id = Tarefa(bloqueada);
    ASSERT_GE(EscolherTarefa(*tela, bloqueada), 0);
    Clicar(Botao(*tela, "Btn_Analisar"));
    ASSERT_TRUE(tela->EmEdicao());
    Mensagens.clear();
    Clicar(Botao(*tela, "Btn_Aprovar"));
    EXPECT_TRUE(Mensagens.contains(u"Cliente Negativado!"_s)) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(id), u"0|0"_s);
    Clicar(Botao(*tela, "Btn_Reprovar"));
    EXPECT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(id), u"2|0,2"_s);

    // F2 on the queue: the priority of the task with four references.
    const QString referencias = u"DESCONTO DUPLICADO NO PDV"_s;
    ASSERT_GE(EscolherTarefa(*tela, referencias), 0);
    FModais.Adicionar([](QWidget &pJanela) {
        pJanela.activateWindow();
        Digitar(pJanela.findChild<QLineEdit *>(u"Ed_Prioridade"_s), u"9"_s);
        QTest::keyClick(&pJanela, Qt::Key_F10);
    });
    Lista(*tela)->setFocus();
    QTest::keyClick(Lista(*tela), Qt::Key_F2);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Valor(u"select PRIORIDADE || '|' || QTDE_REFERENCIA from TAREFA where ID = %1"_s.arg(
                        Tarefa(referencias)))
                  .AsString(),
        u"9|4"_s);
    tela->Close();
}

TEST_F(AnaliseTarefasDemonstracao, AnApprovedTaskIsHandedOverOnTheDevelopmentScreen)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    ResponderSim();
    TfCad_TarefaRequisicao *tela = Abrir(u"Desenvolvimento"_s, fCad_TarefaRequisicao);
    ASSERT_TRUE(tela);
    Pesquisar(*tela, *tela->Filtro());
    const QString assunto = u"EXPORTAR PEDIDOS PARA O ERP"_s;
    const int id = Tarefa(assunto);
    ASSERT_GE(EscolherTarefa(*tela, assunto), 0) << Linhas(Lista(*tela));
    Clicar(Botao(*tela, "Btn_Iniciar"));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    Escolher(tela->Cmb_Desenvolvedor, u"PROGRAMADOR"_s);
    QTest::keyClick(tela, Qt::Key_F10);
    EXPECT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Situacao(id), u"4|1,4"_s);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1 and FK_DESENVOLVEDOR = %2"_s
                        .arg(id)
                        .arg(Programador()))
                  .AsInteger(),
        1);
    EXPECT_EQ(Linhas(Lista(*tela)), 0) << "the queue is empty after a save";

    // Undone: the row deleted and the task approved again.
    Escolher(tela->Filtro()->Cmb_Status, u"Aguardando Desenvolvimento"_s);
    Pesquisar(*tela, *tela->Filtro());
    ASSERT_GE(EscolherTarefa(*tela, assunto), 0);
    Clicar(Botao(*tela, "Btn_Excluir"));
    EXPECT_EQ(Situacao(id), u"1|1,4,1"_s) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger(), 0);
    tela->Close();
}

// The commit of the hand-over is cut off with the connection after its work reached the
// database, in each layout's real main window: the analyst reads, under a heading that is not an
// unidentified error's, that it may or may not be stored; his next F10 reads it back and tells him
// his own hand-over arrived (never that ADMIN, himself, handed it over), the edit ends, and the
// hand-over is stored once.
TEST_F(AnaliseTarefasDemonstracao, AHandOverWhoseCommitIsCutOffIsToldAsTheAnalystsOwnInEachLayout)
{
    const QString assunto = u"EXPORTAR PEDIDOS PARA O ERP"_s;
    // Each exception dialog's heading, besides what the fixture records and answers.
    QStringList titulos;
    const auto restaurar
        = qScopeGuard([this] { TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Exibir(pDialogo); }); });
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        Exibir(pDialogo);
        if (const auto *classico = qobject_cast<T_ExceptionForm *>(&pDialogo))
            titulos << classico->Titulo() + u'|' + classico->Texto();
        else if (const auto *painel = qobject_cast<Tf_ExceptionDashboard2 *>(&pDialogo))
            titulos << painel->Titulo() + u'|' + painel->Subtitulo();
        if (auto *sim = pDialogo.findChild<QAbstractButton *>(u"Btn_Sim"_s))
            sim->click();
    });
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Dashboard ? "dashboard" : "classic");
        const int analista = Entrar(u"ADMIN"_s, layout);
        ASSERT_NE(analista, 0);
        ASSERT_EQ(Layout(), layout);
        titulos.clear();
        TfCad_TarefaRequisicao *tela = Abrir(u"Desenvolvimento"_s, fCad_TarefaRequisicao);
        ASSERT_TRUE(tela);
        Pesquisar(*tela, *tela->Filtro());
        const int id = Tarefa(assunto);
        ASSERT_GE(EscolherTarefa(*tela, assunto), 0) << Linhas(Lista(*tela));
        Clicar(Botao(*tela, "Btn_Iniciar"));
        ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
        Escolher(tela->Cmb_Desenvolvedor, u"PROGRAMADOR"_s);
        auto *tarefa = tela->findChild<TCad_Tarefa *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(tarefa);
        auto *repasse = tarefa->findChild<TCad_TarefaRequisicao *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(repasse);
        tarefa->SetOnAfterSendDB([&](QObject *) {
            const int linha = repasse->Campo(u"ID"_s)->AsInteger();
            FObservador->Executar(u"delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1"_s.arg(
                TBaseDadosPadrao::BD()->DtBs()->Id()));
            FObservador->Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values "
                     "(%1, %2, %3, %4)"_s.arg(linha)
                         .arg(id)
                         .arg(Programador())
                         .arg(analista));
            FObservador->Executar(u"update TAREFA set STATUS = 4 where ID = %1"_s.arg(id));
        });
        QTest::keyClick(tela, Qt::Key_F10);
        tarefa->SetOnAfterSendDB({});
        ASSERT_FALSE(Mensagens.isEmpty());
        EXPECT_TRUE(Mensagens.last().contains(u"O registro pode ter sido gravado ou não"_s))
            << Mensagens.join(u'|').toStdString();
        ASSERT_FALSE(titulos.isEmpty());
        EXPECT_TRUE(titulos.last().startsWith(u"Validação|"_s)) << titulos.join(u'#').toStdString();

        QTest::keyClick(tela, Qt::Key_F10);
        EXPECT_EQ(Mensagens.last(),
            u"A gravação anterior chegou ao banco de dados: o registro está gravado. Nada foi enviado novamente."_s)
            << Mensagens.join(u'|').toStdString();
        EXPECT_FALSE(tela->EmEdicao());
        for (const QString &titulo : titulos)
            EXPECT_FALSE(titulo.contains(u"Erro não identificado"_s) || titulo.contains(u"EFbError"_s))
                << titulo.toStdString();
        EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger(), 1);
        EXPECT_EQ(Situacao(id).section(u'|', 0, 0), u"4"_s);
        tela->Close();
        // The task approved again for the other layout.
        FObservador->Executar(u"delete from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id));
        FObservador->Executar(u"update TAREFA set STATUS = 1 where ID = %1"_s.arg(id));
    }
}

TEST_F(AnaliseTarefasDemonstracao, TheTesterWithoutTheEditRightChangesNothingByClickOrKey)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s), 0);
    ResponderSim();
    TfCad_TarefaAnalise *analise = Abrir(u"Análise de Tarefas"_s, fCad_TarefaAnalise);
    ASSERT_TRUE(analise);
    Pesquisar(*analise, *analise->Filtro());
    ASSERT_GT(Linhas(Lista(*analise)), 0) << Mensagens.join(u'|').toStdString();
    ClicarLinha(Lista(*analise), 0);
    Mensagens.clear();
    Clicar(Botao(*analise, "Btn_Analisar"));
    EXPECT_FALSE(analise->EmEdicao());
    QTest::keyClick(analise, Qt::Key_F3);
    EXPECT_FALSE(analise->EmEdicao());
    EXPECT_EQ(Mensagens.count(u"ACESSO RESTRITO!"_s), 2) << Mensagens.join(u'|').toStdString();
    analise->Close();

    TfCad_TarefaRequisicao *repasse = Abrir(u"Desenvolvimento"_s, fCad_TarefaRequisicao);
    ASSERT_TRUE(repasse);
    Escolher(repasse->Filtro()->Cmb_Status, u"Aguardando Desenvolvimento"_s);
    Pesquisar(*repasse, *repasse->Filtro());
    const QString assunto = u"ETIQUETA DE GONDOLA CORTADA"_s;
    const QString antes = Valor(u"select count(*) from TAREFA_REQUISICAO"_s).AsString();
    ASSERT_GE(EscolherTarefa(*repasse, assunto), 0) << Linhas(Lista(*repasse));
    ClicarAba(repasse->findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s), TfCadastroPadrao::PgPrincipal);
    Mensagens.clear();
    Clicar(Botao(*repasse, "Btn_Editar"));
    EXPECT_FALSE(repasse->EmEdicao());
    QTest::keyClick(repasse, Qt::Key_F3);
    EXPECT_FALSE(repasse->EmEdicao());
    Clicar(Botao(*repasse, "Btn_Excluir"));
    EXPECT_EQ(Mensagens.count(u"ACESSO RESTRITO!"_s), 3) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_REQUISICAO"_s).AsString(), antes);
    repasse->Close();
}

} // namespace
