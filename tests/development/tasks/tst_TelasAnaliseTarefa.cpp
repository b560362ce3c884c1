// The analysis queue and the hand-over screen offscreen on an embedded database, driven as the
// analyst drives them: the queue's rows (the analyst's teams and tasks without team, waiting
// for analysis or re-analysis, with a solicitation, oldest first, painted by status and by a
// blocked customer), the refusals of the decisions, a cancelled hand-over dialog leaving the
// approval to "Gravar [F10]", a failed second save leaving the task as it was; and on the
// hand-over screen "Iniciar" refused for a task handed over, the save with its one alert and
// the empty queue after it, and "Excluir" returning the task to approved; a decision or a
// hand-over overtaken by another analyst's workstation told who did it and never written twice.

#include "../ListaAgrupadaTeste.h"
#include "../requests/OutraEstacaoTeste.h"
#include "AnaliseTarefaTeste.h"
#include "TarefaNaTelaTeste.h"

#include "core/TColorTypes.h"
#include "data/TAbsDtSet.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "development/tasks/TCns_Tarefa.h"
#include "development/tasks/TFrm_TarefaFiltro.h"
#include "development/tasks/TFrm_TarefaReferenciada.h"
#include "development/tasks/TfCad_TarefaAnalise.h"
#include "development/tasks/TfCad_TarefaRequisicao.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;
using namespace ListaAgrupadaTeste;

namespace {

template <class T = QAbstractButton> T *Filho(QWidget &pJanela, const char *pNome)
{
    return pJanela.findChild<T *>(QString::fromLatin1(pNome));
}

class TelasAnaliseTarefa : public TAnaliseTarefaTeste {
protected:
    void SetUp() override
    {
        TAnaliseTarefaTeste::SetUp();
        Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (10, 1, 3)"_s);
    }
    void TearDown() override
    {
        FAnalise.reset();
        FRepasse.reset();
        TAnaliseTarefaTeste::TearDown();
    }

    // A task of pCliente and pEquipe (null: none) registered pDias days ago, with one item in
    // pItem (-1: none).
    int Nova(const QString &pAssunto, int pStatus, int pDias, const QString &pEquipe = u"1"_s, int pItem = 0,
        int pCliente = 500)
    {
        const int id = Valor(u"select gen_id(GEN_TAREFA, 1) from RDB$DATABASE"_s).AsInteger();
        Executar(u"insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, "
                 u"STATUS, TIPO, "
                 "ASSUNTO, DIFICULDADE_ESTIMADA, IMPACTO, INCIDENCIA, DATA_SOLICITACAO) values (%1, %6, 3, "
                 "10, 20, "
                 "%2, %3, 0, '%4', 1, 2, 2, dateadd(-%5 day to current_timestamp))"_s.arg(id)
                     .arg(pEquipe)
                     .arg(pStatus)
                     .arg(pAssunto)
                     .arg(pDias)
                     .arg(pCliente));
        if (pItem >= 0)
            Executar(
                u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
                "FK_USUARIO_SOLICITACAO) values (gen_id(GEN_TAREFA_ITEM, 1), %1, %2, 'PEDIDO', "
                "dateadd(-%3 day to current_timestamp), 3)"_s.arg(id)
                    .arg(pItem)
                    .arg(pDias));
        return id;
    }

    // A task handed over (status 4) to pDesenvolvedor by pAnalista in hand-over row pRepasse.
    int Repassada(const QString &pAssunto, int pRepasse, int pDesenvolvedor, int pAnalista)
    {
        const int id = Nova(pAssunto, 4, 4, u"1"_s, 1);
        Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA) values (%1, "
                 u"%2, %3, "
                 "%4)"_s.arg(pRepasse)
                     .arg(id)
                     .arg(pDesenvolvedor)
                     .arg(pAnalista));
        return id;
    }
    // The handed-over tasks searched and pAssunto's row clicked.
    static void EscolherRepassada(TfCad_TarefaRequisicao &pTela, const QString &pAssunto)
    {
        TelaTeste::Escolher(pTela.Filtro()->Cmb_Status, u"Aguardando Desenvolvimento"_s);
        Clicar(pTela.Filtro()->Btn_Pesquisar);
        EscolherTarefa(pTela, u"Assunto "_s, pAssunto);
    }

    TfCad_TarefaAnalise &Analise()
    {
        FAnalise = std::make_unique<TfCad_TarefaAnalise>();
        FAnalise->resize(1200, 800);
        FAnalise->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FAnalise.get()));
        return *FAnalise;
    }
    TfCad_TarefaRequisicao &Repasse()
    {
        FRepasse = std::make_unique<TfCad_TarefaRequisicao>();
        FRepasse->resize(1200, 800);
        FRepasse->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FRepasse.get()));
        return *FRepasse;
    }
    static TPNGrid *Lista(QWidget &pTela) { return Filho<TPNGrid>(pTela, "Grd_Grade"); }
    // The grid's column titled pTitulo.
    static int Coluna(QWidget &pTela, const QString &pTitulo)
    {
        const QAbstractItemModel *modelo = Lista(pTela)->model();
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            if (modelo->headerData(coluna, Qt::Horizontal).toString() == pTitulo)
                return coluna;
        return -1;
    }
    // The subjects of the queue, in its order.
    static QStringList Assuntos(QWidget &pTela, const QString &pTitulo)
    {
        QStringList assuntos;
        TPNGrid *lista = Lista(pTela);
        // The rows are read as the grid asks for them.
        QTest::qWaitFor([lista] { return Linhas(lista) > 0; }, 2000);
        for (int linha = 0; linha < Linhas(lista); ++linha)
            assuntos << lista->model()->index(linha, Coluna(pTela, pTitulo)).data().toString();
        return assuntos;
    }
    static void EscolherTarefa(QWidget &pTela, const QString &pTitulo, const QString &pAssunto)
    {
        const int linha = Assuntos(pTela, pTitulo).indexOf(pAssunto);
        ASSERT_GE(linha, 0) << pAssunto.toStdString();
        ClicarLinha(Lista(pTela), linha);
    }
    // The background painted in a cell of the queue.
    static QColor Fundo(QWidget &pTela, int pLinha)
    {
        TPNGrid *lista = Lista(pTela);
        const QRect celula = lista->visualRect(lista->model()->index(pLinha, Coluna(pTela, u"ID"_s)));
        return lista->viewport()->grab().toImage().pixelColor(celula.topLeft() + QPoint(2, 2));
    }
    QString Situacao(int pTarefa)
    {
        return Valor(
            u"select T.STATUS || '|' || (select count(*) from TAREFA_REQUISICAO R where R.FK_TAREFA = T.ID) "
            "from TAREFA T where T.ID = %1"_s.arg(pTarefa))
            .AsString();
    }

    std::unique_ptr<TfCad_TarefaAnalise> FAnalise;
    std::unique_ptr<TfCad_TarefaRequisicao> FRepasse;
};

const QString kAssuntoAnalise = u"Assunto"_s;
const QString kAssuntoRepasse = u"Assunto "_s;

TEST_F(TelasAnaliseTarefa, AFilaMostraAsTarefasDaEquipeOuSemEquipeEmAnaliseComSolicitacaoMaisAntigasPrimeiro)
{
    Nova(u"EQUIPE AGUARDANDO"_s, 0, 10);
    Nova(u"SEM EQUIPE REANALISE"_s, 3, 5, u"null"_s);
    Nova(u"CLIENTE BLOQUEADO"_s, 0, 3, u"1"_s, 0, 503);
    Nova(u"OUTRA EQUIPE"_s, 0, 20, u"2"_s);
    Nova(u"JA APROVADA"_s, 1, 20);
    Nova(u"SEM SOLICITACAO"_s, 0, 20, u"1"_s, -1);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EXPECT_EQ(Assuntos(tela, kAssuntoAnalise),
        (QStringList { u"EQUIPE AGUARDANDO"_s, u"SEM EQUIPE REANALISE"_s, u"CLIENTE BLOQUEADO"_s }));
    EXPECT_EQ(Fundo(tela, 0), QColor(Qt::white));
    EXPECT_EQ(Fundo(tela, 1), ColorToQColor(kCorAguardandoReanalise));
    EXPECT_EQ(Fundo(tela, 2), ColorToQColor(kCorClienteNegativado));
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();
}

TEST_F(TelasAnaliseTarefa, SemSolicitacaoPendenteNaoAnalisa)
{
    // Waiting for re-analysis, but its only item was already rejected.
    Nova(u"SEM PENDENTE"_s, 3, 4, u"1"_s, 2);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoAnalise, u"SEM PENDENTE"_s);
    Clicar(Filho(tela, "Btn_Analisar"));
    EXPECT_FALSE(tela.EmEdicao());
    EXPECT_TRUE(Mostrou(u"A Solicitação ainda não foi cadastrada!"_s)) << Dialogos.join(u'|').toStdString();
}

TEST_F(TelasAnaliseTarefa, ClienteBloqueadoOuInativoNaoEAprovadoMasEReprovado)
{
    struct TCaso {
        int Cliente;
        const char *Aprovar;
        const char *Repassar;
    };
    for (const TCaso &caso : { TCaso { 503, "Cliente Negativado!", "Cliente Negativado!" },
             TCaso { 501, "Cliente Inativo", "Cliente Inativo!" } }) {
        const QString assunto = u"CLIENTE %1"_s.arg(caso.Cliente);
        const int id = Nova(assunto, 0, 2, u"1"_s, 0, caso.Cliente);
        TfCad_TarefaAnalise &tela = Analise();
        Clicar(tela.Filtro()->Btn_Pesquisar);
        EscolherTarefa(tela, kAssuntoAnalise, assunto);
        Clicar(Filho(tela, "Btn_Analisar"));
        ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
        Dialogos.clear();
        Clicar(Filho(tela, "Btn_Aprovar"));
        Clicar(Filho(tela, "Btn_AprovarRepassar"));
        EXPECT_EQ(Dialogos.size(), 2);
        EXPECT_TRUE(Dialogos.value(0).startsWith(QString::fromUtf8(caso.Aprovar) + u'|'))
            << Dialogos.value(0).toStdString();
        EXPECT_TRUE(Dialogos.value(1).startsWith(QString::fromUtf8(caso.Repassar) + u'|'))
            << Dialogos.value(1).toStdString();
        EXPECT_EQ(Situacao(id), u"0|0"_s);
        EXPECT_EQ(FModais.Inesperados, 0) << "no hand-over dialog";
        Clicar(Filho(tela, "Btn_Reprovar"));
        EXPECT_FALSE(tela.EmEdicao());
        EXPECT_EQ(Situacao(id), u"2|0"_s);
    }
}

TEST_F(TelasAnaliseTarefa, DialogoCanceladoDeixaAAprovacaoParaOGravar)
{
    const int id = Nova(u"APROVAR SEM REPASSE"_s, 0, 2);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoAnalise, u"APROVAR SEM REPASSE"_s);
    Clicar(Filho(tela, "Btn_Analisar"));
    FModais.Adicionar([](QWidget &pJanela) { Clicar(Filho(pJanela, "Btn_Cancelar")); });
    Clicar(Filho(tela, "Btn_AprovarRepassar"));
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(tela.EmEdicao()) << "still analysing";
    EXPECT_EQ(Situacao(id), u"0|0"_s);
    QTest::keyClick(&tela, Qt::Key_F10);
    EXPECT_FALSE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(Situacao(id), u"1|0"_s) << "approved, not handed over";
    EXPECT_EQ(Valor(u"select STATUS from TAREFA_ITEM where FK_TAREFA = %1"_s.arg(id)).AsInteger(), 1);
}

TEST_F(TelasAnaliseTarefa, FalhaNaSegundaGravacaoDeixaATarefaComoEstava)
{
    const int id = Nova(u"REPASSE QUE FALHA"_s, 0, 2);
    RecusarStatus(4);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoAnalise, u"REPASSE QUE FALHA"_s);
    Clicar(Filho(tela, "Btn_Analisar"));
    FModais.Adicionar([](QWidget &pJanela) {
        TelaTeste::Escolher(Filho<QComboBox>(pJanela, "Cmb_Desenvolvedor"), u"PEDRO"_s);
        TelaTeste::Escolher(Filho<QComboBox>(pJanela, "Cmb_ReuniaoVersao"), u"Sim"_s);
        Clicar(Filho(pJanela, "Btn_Confirmar"));
    });
    Clicar(Filho(tela, "Btn_AprovarRepassar"));
    EXPECT_TRUE(FModais.Esgotadas());
    // The trigger's own words are the engine's, which reach only the log.
    EXPECT_TRUE(Mostrou(u"O banco de dados recusou a operação, que não foi concluída."_s))
        << Dialogos.join(u'|').toStdString();
    EXPECT_FALSE(Mostrou(u"falha provocada"_s)) << Dialogos.join(u'|').toStdString();
    EXPECT_TRUE(tela.EmEdicao());
    EXPECT_EQ(Situacao(id), u"0|0"_s);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_STATUS_LOG where FK_TAREFA = %1"_s.arg(id)).AsInteger(), 1);
    EXPECT_TRUE(Alertas().isEmpty());
}

TEST_F(TelasAnaliseTarefa, RepasseIniciaGravaEExclui)
{
    const int aprovada = Nova(u"APROVADA"_s, 1, 3, u"1"_s, 1);
    const int repassada = Repassada(u"REPASSADA"_s, 50, 20, 3);
    TfCad_TarefaRequisicao &tela = Repasse();
    EscolherRepassada(tela, u"REPASSADA"_s);
    Clicar(Filho(tela, "Btn_Iniciar"));
    EXPECT_FALSE(tela.EmEdicao());
    EXPECT_TRUE(Mostrou(u"Tarefa em Desenvolvimento"_s)) << Dialogos.join(u'|').toStdString();

    tela.Filtro()->Btn_LimparClick();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoRepasse, u"APROVADA"_s);
    Clicar(Filho(tela, "Btn_Iniciar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    // The new hand-over row's analyst is the user who started it.
    EXPECT_EQ(tela.DBLbl_CodAnalista->text(), u"3"_s);
    EXPECT_EQ(tela.DBLbl_Analista->text(), u"ADMIN"_s);
    // The team's programmers only.
    QStringList equipe;
    for (int i = 0; i < tela.Cmb_Desenvolvedor->count(); ++i)
        equipe << tela.Cmb_Desenvolvedor->itemText(i);
    EXPECT_EQ(equipe, (QStringList { u"BRUNA"_s, u"PEDRO"_s }));
    TelaTeste::Escolher(tela.Cmb_Desenvolvedor, u"PEDRO"_s);
    QTest::keyClick(&tela, Qt::Key_F10);
    EXPECT_FALSE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(Situacao(aprovada), u"4|1"_s);
    ASSERT_EQ(Alertas().size(), 1);
    EXPECT_TRUE(Alertas().constFirst().startsWith(u"20:22:"_s));
    EXPECT_EQ(Linhas(Lista(tela)), 0) << "the queue is empty after a save";
    EXPECT_EQ(tela.Cmb_Desenvolvedor->count(), 3) << "every programmer after a save";

    EscolherRepassada(tela, u"REPASSADA"_s);
    Clicar(Filho(tela, "Btn_Excluir"));
    EXPECT_EQ(Situacao(repassada), u"1|0"_s) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(Linhas(Lista(tela)), 0);
    EXPECT_EQ(Alertas().size(), 1) << "a delete alerts nobody";
}

// Another analyst's workstation approves and hands the task over, as OTAVIO, while this screen
// holds it.
void RepassarNaOutraEstacao(const QString &pBanco, int pTarefa, bool pAprovar, int pDesenvolvedor)
{
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    const TUsuarioVO eu = logado;
    logado.ID = 23;
    logado.Nome = u"OTAVIO"_s;
    TOutraEstacao(pBanco).Fazer([&] {
        TTarefaNaTela tarefa(pTarefa);
        if (pAprovar)
            tarefa.Aprovar();
        tarefa.NovoRepasse(pDesenvolvedor);
        if (pAprovar) {
            tarefa.Tarefa->Gravar();
            TOtr_AnaliseTarefa::GravarAprovadaERepassada(*tarefa.Tarefa);
        } else
            TOtr_AnaliseTarefa::GravarRepasse(*tarefa.Tarefa, *tarefa.Repasse);
    });
    logado = eu;
}

// The task was approved and handed over on another workstation while this analyst analysed it:
// his decision is told who did it, the screen leaves the edit, and "Gravar [F10]" writes nothing.
TEST_F(TelasAnaliseTarefa, UmaDecisaoUltrapassadaPorOutroAnalistaDizQuemENaoGravaDeNovo)
{
    for (const char *botao : { "Btn_Aprovar", "Btn_AprovarRepassar" }) {
        SCOPED_TRACE(botao);
        const QString assunto = u"DISPUTADA "_s + QString::fromLatin1(botao);
        const int id = Nova(assunto, 0, 2);
        TfCad_TarefaAnalise &tela = Analise();
        Clicar(tela.Filtro()->Btn_Pesquisar);
        EscolherTarefa(tela, kAssuntoAnalise, assunto);
        Clicar(Filho(tela, "Btn_Analisar"));
        ASSERT_TRUE(tela.EmEdicao());
        RepassarNaOutraEstacao(FPath, id, true, kPedro);
        if (QByteArray(botao) == "Btn_AprovarRepassar")
            FModais.Adicionar([](QWidget &pJanela) {
                TelaTeste::Escolher(Filho<QComboBox>(pJanela, "Cmb_Desenvolvedor"), u"BRUNA"_s);
                TelaTeste::Escolher(Filho<QComboBox>(pJanela, "Cmb_ReuniaoVersao"), u"Sim"_s);
                Clicar(Filho(pJanela, "Btn_Confirmar"));
            });
        Dialogos.clear();
        Clicar(Filho(tela, botao));
        EXPECT_TRUE(Mostrou(u"A tarefa %1 já foi repassada por OTAVIO."_s.arg(id)))
            << Dialogos.join(u'|').toStdString();
        EXPECT_FALSE(tela.EmEdicao());
        QTest::keyClick(&tela, Qt::Key_F10);
        EXPECT_EQ(Situacao(id), u"4|1"_s);
        EXPECT_EQ(Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id))
                      .AsInteger(),
            kPedro);
        EXPECT_TRUE(FModais.Esgotadas());
    }
}

// The same on the hand-over screen: handed to another developer meanwhile, this hand-over is
// told by whom, and repeating it writes no second row.
TEST_F(TelasAnaliseTarefa, UmRepasseUltrapassadoDizQuemRepassouENaoGravaOutraLinha)
{
    const int id = Nova(u"APROVADA DISPUTADA"_s, 1, 3, u"1"_s, 1);
    TfCad_TarefaRequisicao &tela = Repasse();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoRepasse, u"APROVADA DISPUTADA"_s);
    Clicar(Filho(tela, "Btn_Iniciar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    TelaTeste::Escolher(tela.Cmb_Desenvolvedor, u"PEDRO"_s);
    RepassarNaOutraEstacao(FPath, id, false, kBruna);
    QTest::keyClick(&tela, Qt::Key_F10);
    EXPECT_TRUE(Mostrou(u"A tarefa %1 já foi repassada por OTAVIO."_s.arg(id)))
        << Dialogos.join(u'|').toStdString();
    EXPECT_FALSE(tela.EmEdicao());
    QTest::keyClick(&tela, Qt::Key_F10);
    EXPECT_EQ(Situacao(id), u"4|1"_s);
    EXPECT_EQ(
        Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger(),
        kBruna);
}

TEST_F(TelasAnaliseTarefa, UmaColunaSoltaAgrupaAFilaEUmCliqueDesagrupa)
{
    const int primeira = Nova(u"PRIMEIRA DO CLIENTE"_s, 0, 10);
    Nova(u"DO BLOQUEADO"_s, 0, 8, u"1"_s, 0, 503);
    const int segunda = Nova(u"SEGUNDA DO CLIENTE"_s, 0, 6);
    Executar(u"update TAREFA set QTDE_REFERENCIA = 4 where ID = %1"_s.arg(primeira));
    Executar(u"update TAREFA set PRIORIDADE = 9 where ID = %1"_s.arg(segunda));
    TfCad_TarefaAnalise &tela = Analise();
    TAreaAgrupamento *area = tela.Agrupamento()->Area();
    QTreeView *grupos = tela.Agrupamento()->Arvore();
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);
    Clicar(tela.Filtro()->Btn_Pesquisar);
    ASSERT_EQ(Assuntos(tela, kAssuntoAnalise).size(), 3);
    // The status and the customer's block are not columns the queue shows.
    const TPNGridDataLink *link = TPNGridDataLink::De(Lista(tela));
    EXPECT_TRUE(Lista(tela)->isColumnHidden(link->ColunaDoCampo(u"STATUS"_s)));
    EXPECT_TRUE(Lista(tela)->isColumnHidden(link->ColunaDoCampo(u"LKP_OPERACAO"_s)));
    // More than three referenced tasks mark that cell only.
    const auto celulaDaLista = [&](int pLinha, const QString &pTitulo) {
        TPNGrid *lista = Lista(tela);
        const QModelIndex indice = lista->model()->index(pLinha, Coluna(tela, pTitulo));
        lista->scrollTo(indice);
        const QRect celula = lista->visualRect(indice);
        return lista->viewport()->grab().toImage().pixelColor(celula.topLeft() + QPoint(2, 2));
    };
    EXPECT_EQ(celulaDaLista(0, u"Qtd. Referencia"_s), ColorToQColor(kCorClienteNegativado));
    EXPECT_EQ(celulaDaLista(0, u"ID"_s), QColor(Qt::white));

    const int empresa = Coluna(tela, u"Empresa Solicitante"_s);
    const QString cliente = Lista(tela)->model()->index(0, empresa).data().toString();
    const QString bloqueado = Lista(tela)->model()->index(1, empresa).data().toString();
    SoltarColuna(area, empresa);
    EXPECT_TRUE(grupos->isVisible());
    EXPECT_FALSE(Lista(tela)->isVisible());
    EXPECT_EQ(Grupos(grupos, kAssuntoAnalise),
        (QStringList { u"Empresa Solicitante: %1 (2) = PRIMEIRA DO CLIENTE,SEGUNDA DO CLIENTE"_s.arg(cliente),
            u"Empresa Solicitante: %1 (1) = DO BLOQUEADO"_s.arg(bloqueado) }));
    EXPECT_EQ(area->text(), u"Agrupado por \"Empresa Solicitante\" (clique aqui para desagrupar)"_s);
    // The grid's columns in its order, and the grid's colours.
    QStringList titulos;
    for (int coluna = 0; coluna < grupos->model()->columnCount(); ++coluna)
        titulos << grupos->model()->headerData(coluna, Qt::Horizontal).toString();
    EXPECT_EQ(titulos.mid(0, 4),
        (QStringList { u"Data Solicitação"_s, u"ID"_s, u"Empresa Solicitante"_s, u"Assunto"_s }));
    EXPECT_EQ(titulos.size(), 13);
    EXPECT_EQ(FundoAgrupado(grupos, CelulaAgrupada(grupos, kAssuntoAnalise, u"DO BLOQUEADO"_s, u"ID"_s)),
        ColorToQColor(kCorClienteNegativado));
    EXPECT_EQ(FundoAgrupado(grupos,
                  CelulaAgrupada(grupos, kAssuntoAnalise, u"PRIMEIRA DO CLIENTE"_s, u"Qtd. Referencia"_s)),
        ColorToQColor(kCorClienteNegativado));
    EXPECT_EQ(
        FundoAgrupado(grupos, CelulaAgrupada(grupos, kAssuntoAnalise, u"PRIMEIRA DO CLIENTE"_s, u"ID"_s)),
        QColor(Qt::white));

    // The task clicked in a group is the one F2 and "Analisar" act on.
    const QModelIndex celula = CelulaAgrupada(grupos, kAssuntoAnalise, u"SEGUNDA DO CLIENTE"_s, u"ID"_s);
    QTest::mouseClick(grupos->viewport(), Qt::LeftButton, {}, grupos->visualRect(celula).center());
    FModais.Adicionar([](QWidget &pJanela) {
        EXPECT_EQ(Filho<QLineEdit>(pJanela, "Ed_Prioridade")->text(), u"9"_s);
        Clicar(Filho(pJanela, "Btn_Cancelar"));
    });
    QTest::keyClick(grupos, Qt::Key_F2);
    EXPECT_TRUE(FModais.Esgotadas());
    Clicar(Filho(tela, "Btn_Analisar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    // The bound label shows the loaded task once the form's controls are redrawn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBLbl_ID->text() == QString::number(segunda); }, 10000))
        << tela.DBLbl_ID->text().toStdString();
    QTest::keyClick(&tela, Qt::Key_F9);
    ASSERT_FALSE(tela.EmEdicao());

    // A new search keeps the grouping; a click on the prompt ends it.
    TelaTeste::ClicarAba(Filho<QTabWidget>(tela, "PgCtrl_Cadastro"), TfCadastroPadrao::PgConsulta);
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EXPECT_EQ(Grupos(grupos, kAssuntoAnalise).size(), 2);
    QTest::mouseClick(area, Qt::LeftButton);
    EXPECT_EQ(area->text(), TAreaAgrupamento::TextoAgrupar());
    EXPECT_FALSE(grupos->isVisible());
    EXPECT_TRUE(Lista(tela)->isVisible());
    EXPECT_EQ(Assuntos(tela, kAssuntoAnalise).size(), 3);
}

TEST_F(TelasAnaliseTarefa, AFilaDeRepasseAgrupaEUmDuploCliqueAbreATarefa)
{
    const int primeira = Nova(u"APROVADA UM"_s, 1, 3, u"1"_s, 1);
    Nova(u"APROVADA DOIS"_s, 1, 4, u"null"_s, 1);
    TfCad_TarefaRequisicao &tela = Repasse();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    ASSERT_EQ(Assuntos(tela, kAssuntoRepasse).size(), 2);
    EXPECT_TRUE(Lista(tela)->isColumnHidden(TPNGridDataLink::De(Lista(tela))->ColunaDoCampo(u"STATUS"_s)));
    TAreaAgrupamento *area = tela.Agrupamento()->Area();
    QTreeView *grupos = tela.Agrupamento()->Arvore();
    EXPECT_EQ(area->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);
    SoltarColuna(area, Coluna(tela, kAssuntoRepasse));
    ASSERT_EQ(Grupos(grupos, kAssuntoRepasse),
        (QStringList { u"Assunto : APROVADA UM (1) = APROVADA UM"_s,
            u"Assunto : APROVADA DOIS (1) = APROVADA DOIS"_s }));
    // Read beside the ID: the list's current cell, in its first column, is drawn highlighted.
    EXPECT_EQ(
        FundoAgrupado(grupos, CelulaAgrupada(grupos, kAssuntoRepasse, u"APROVADA DOIS"_s, kAssuntoRepasse)),
        ColorToQColor(clMoneyGreen));
    const QPoint celula
        = grupos->visualRect(CelulaAgrupada(grupos, kAssuntoRepasse, u"APROVADA UM"_s, u"ID"_s)).center();
    QTest::mouseClick(grupos->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grupos->viewport(), Qt::LeftButton, {}, celula);
    EXPECT_EQ(Filho<QTabWidget>(tela, "PgCtrl_Cadastro")->currentIndex(), TfCadastroPadrao::PgPrincipal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBLbl_ID->text() == QString::number(primeira); }, 10000))
        << tela.DBLbl_ID->text().toStdString();
    TelaTeste::ClicarAba(Filho<QTabWidget>(tela, "PgCtrl_Cadastro"), TfCadastroPadrao::PgConsulta);
    QTest::mouseClick(area, Qt::LeftButton);
    EXPECT_EQ(tela.Agrupamento()->Coluna(), -1);
    EXPECT_TRUE(Lista(tela)->isVisible());
}

TEST_F(TelasAnaliseTarefa, CtrlASelecionaTodoOTextoDasMemos)
{
    Nova(u"COM ANALISE"_s, 0, 2);
    const int aprovada = Nova(u"APROVADA"_s, 1, 3, u"1"_s, 1);
    const auto selecionarTudo = [](QPlainTextEdit *pMemo) {
        QTest::mouseClick(pMemo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(pMemo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(pMemo, Qt::Key_A, Qt::ControlModifier);
        return pMemo->textCursor().selectedText();
    };

    TfCad_TarefaAnalise &analise = Analise();
    Clicar(analise.Filtro()->Btn_Pesquisar);
    EscolherTarefa(analise, kAssuntoAnalise, u"COM ANALISE"_s);
    Clicar(Filho(analise, "Btn_Analisar"));
    ASSERT_TRUE(analise.EmEdicao()) << Dialogos.join(u'|').toStdString();
    QTest::keyClicks(analise.DBMmo_Analise, u"PRIMEIRA LINHA"_s);
    QTest::keyClick(analise.DBMmo_Analise, Qt::Key_Return);
    QTest::keyClicks(analise.DBMmo_Analise, u"SEGUNDA"_s);
    EXPECT_EQ(selecionarTudo(analise.DBMmo_Analise), u"PRIMEIRA LINHA\u2029SEGUNDA"_s);
    EXPECT_TRUE(analise.EmEdicao()) << "Ctrl+A is no key of the screen";
    QTest::keyClick(&analise, Qt::Key_F9);
    ASSERT_FALSE(analise.EmEdicao());

    FAnalise.reset();

    // The request of the hand-over screen is read-only, and still selected whole.
    TfCad_TarefaRequisicao &repasse = Repasse();
    Clicar(repasse.Filtro()->Btn_Pesquisar);
    EscolherTarefa(repasse, kAssuntoRepasse, u"APROVADA"_s);
    TelaTeste::ClicarAba(Filho<QTabWidget>(repasse, "PgCtrl_Cadastro"), TfCadastroPadrao::PgPrincipal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return repasse.DBLbl_ID->text() == QString::number(aprovada); }, 10000))
        << repasse.DBLbl_ID->text().toStdString();
    // The approved item is read apart from the task.
    ASSERT_TRUE(QTest::qWaitFor([&] { return repasse.Mmo_Solicitacao->toPlainText() == u"PEDIDO"_s; }, 3000))
        << repasse.Mmo_Solicitacao->toPlainText().toStdString();
    ASSERT_TRUE(repasse.Mmo_Solicitacao->isReadOnly());
    EXPECT_EQ(selecionarTudo(repasse.Mmo_Solicitacao), u"PEDIDO"_s);
}

TEST_F(TelasAnaliseTarefa, OSeletorDaTarefaReferenciadaAcrescentaALinhaEscolhida)
{
    const int tarefa = Nova(u"COM REFERENCIA"_s, 0, 2);
    const int referida = Nova(u"A REFERIDA"_s, 1, 5, u"1"_s, 1);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoAnalise, u"COM REFERENCIA"_s);
    Clicar(Filho(tela, "Btn_Analisar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    TelaTeste::ClicarAba(tela.PgCtrl_Tarefa, TfCad_TarefaAnalise::PgReferenciada);
    TFrm_TarefaReferenciada &referencias = *tela.Frm_TarefaReferenciada;

    // The picker searched and a row chosen; a picker still open at the end is closed so the
    // modal loop ends and the test reports.
    const auto escolher = [this](std::function<void(TfCns_TarefaRef &)> pAcoes) {
        FModais.Adicionar([pAcoes](QWidget &pJanela) {
            auto *seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela);
            QTimer::singleShot(0, &pJanela, [&pJanela, seletor, pAcoes] {
                if (seletor)
                    pAcoes(*seletor);
                if (pJanela.isVisible())
                    pJanela.close();
            });
        });
    };
    Clicar(referencias.Btn_Incluir);
    bool aberto = false;
    escolher([&](TfCns_TarefaRef &pSeletor) {
        aberto = true;
        Digitar(pSeletor.Ed_Codigo, QString::number(referida));
        QTest::mouseClick(pSeletor.Btn_Pesquisar, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(pSeletor.Grd_Consulta) == 1; }, 3000));
        ClicarLinha(pSeletor.Grd_Consulta, 0);
        QTest::mouseClick(pSeletor.btn_SelecionarTarefa, Qt::LeftButton);
    });
    QTest::keyClick(referencias.DBEd_TarefaReferenciada, Qt::Key_F5);
    EXPECT_TRUE(FModais.Esgotadas());
    ASSERT_TRUE(aberto) << "F5 opens the picker";
    EXPECT_EQ(referencias.DBEd_TarefaReferenciada->text(), QString::number(referida));
    TelaTeste::Escolher(referencias.DBCmb_TipoTarefaRef, u"Divergencia"_s);
    Digitar(referencias.DBEd_DescTarefaRef, u"mesmo erro"_s);
    Clicar(referencias.Btn_Gravar);
    ASSERT_EQ(Linhas(referencias.DBgrd_TarefaReferenciada), 1);
    const int codigo = TPNGridDataLink::De(referencias.DBgrd_TarefaReferenciada)
                           ->ColunaDoCampo(u"FK_TAREFA_REFERENCIADA"_s);
    EXPECT_EQ(referencias.DBgrd_TarefaReferenciada->model()->index(0, codigo).data().toString(),
        QString::number(referida));

    // Its button opens it too; closed without a choice it changes nothing.
    Clicar(referencias.Btn_Incluir);
    aberto = false;
    escolher([&](TfCns_TarefaRef &pSeletor) {
        aberto = true;
        QTest::keyClick(&pSeletor, Qt::Key_Escape);
    });
    referencias.DBEd_TarefaReferenciada->Botao()->trigger();
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_TRUE(aberto) << "the button opens the picker";
    EXPECT_TRUE(referencias.DBEd_TarefaReferenciada->text().isEmpty());
    Clicar(referencias.Btn_Cancelar);
    EXPECT_EQ(Linhas(referencias.DBgrd_TarefaReferenciada), 1);

    QTest::keyClick(&tela, Qt::Key_F10);
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(u"select FK_TAREFA_REFERENCIADA || '|' || TIPO || '|' || DESCRICAO from TAREFA_REFERENCIADA "
              "where FK_TAREFA = %1"_s.arg(tarefa))
            .AsString(),
        u"%1|2|MESMO ERRO"_s.arg(referida));
    EXPECT_EQ(Valor(u"select QTDE_REFERENCIA from TAREFA where ID = %1"_s.arg(tarefa)).AsInteger(), 1);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(TelasAnaliseTarefa, EditarMostraOAnalistaDoRepasse)
{
    Repassada(u"REPASSADA POR PEDRO"_s, 60, 24, 20);
    TfCad_TarefaRequisicao &tela = Repasse();
    EscolherRepassada(tela, u"REPASSADA POR PEDRO"_s);
    // Opened, the task's hand-over can be changed.
    TelaTeste::DuploClique(Lista(tela), Lista(tela)->currentIndex().row());
    ASSERT_TRUE(Filho(tela, "Btn_Editar")->isEnabled());
    QTest::keyClick(&tela, Qt::Key_F3);
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(tela.DBLbl_CodAnalista->text(), u"20"_s);
    EXPECT_EQ(tela.DBLbl_Analista->text(), u"PEDRO"_s);
}

TEST_F(TelasAnaliseTarefa, F5NosCodigosDaTarefaAbreSuasConsultas)
{
    Nova(u"SEM EQUIPE"_s, 0, 2, u"null"_s);
    TfCad_TarefaAnalise &tela = Analise();
    Clicar(tela.Filtro()->Btn_Pesquisar);
    EscolherTarefa(tela, kAssuntoAnalise, u"SEM EQUIPE"_s);
    Clicar(Filho(tela, "Btn_Analisar"));
    ASSERT_TRUE(tela.EmEdicao()) << Dialogos.join(u'|').toStdString();
    int consultas = 0;
    TExecutorConsulta::TSubstituto escolha([&](TConsultaGenerica &, TAbsTransaction *) {
        ++consultas;
        return Variant(1);
    });
    QTest::mouseClick(tela.DBBtnEd_Equipe, Qt::LeftButton);
    ASSERT_TRUE(tela.DBBtnEd_Equipe->hasFocus());
    QTest::keyClick(tela.DBBtnEd_Equipe, Qt::Key_F5);
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(tela.DBBtnEd_Equipe->text(), u"1"_s);
    EXPECT_EQ(tela.DBLbl_Equipe->text(), u"RETAGUARDA"_s);
    // F5 elsewhere opens nothing.
    QTest::mouseClick(tela.DBEd_Contato, Qt::LeftButton);
    QTest::keyClick(tela.DBEd_Contato, Qt::Key_F5);
    EXPECT_EQ(consultas, 1);
}

} // namespace
