// The shared development grid over the stage queries on an embedded database, offscreen: the
// four levels of one team read back from the grid's models as rows are clicked, a task without
// a request, a history entry repeated per approved item shown once, the row-paint hook, cards
// growing with their text, the pop-up of the "Tarefa" card, and grouping by a dropped header.

#include "../ListaAgrupadaTeste.h"
#include "AcompanhamentoTeste.h"

#include "development/requests/TCns_EtapasAcompanhamento.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "ui_vcl/grids/TAgrupamentoGrade.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

const QColor kErro(0xFF, 0x95, 0x95);

class GradeAcompanhamento : public TAcompanhamentoTeste {
protected:
    void SetUp() override
    {
        TAcompanhamentoTeste::SetUp();
        FTarefas = Consulta<TCns_TarefaDesenvolvimento>();
        FRequisicoes = Consulta<TCns_ReqDesenvolvimentoAcompanhamento>();
        FHistorico = Consulta<TCns_TarefaLogDesenvAcompanhamento>();
    }
    void TearDown() override
    {
        FGrade.reset();
        FTarefas.reset();
        FRequisicoes.reset();
        FHistorico.reset();
        TAcompanhamentoTeste::TearDown();
    }

    TGradeAcompanhamento &Grade(bool pAgrupamento = false)
    {
        FGrade = std::make_unique<TGradeAcompanhamento>(TGradeAcompanhamento::TDefinicao {
            .Tarefas = FTarefas.get(),
            .Requisicoes = FRequisicoes.get(),
            .Historico = FHistorico.get(),
            .Colunas = { { u"Assunto"_s, u"TarefaAssunto"_s }, { u"Sistema"_s, u"Sistema_Geral"_s },
                { u"Desenvolvedor"_s, u"DESENVOLVEDOR"_s }, { u"Status"_s, u"STATUS_REQUISICAO"_s } },
            .Agrupamento = pAgrupamento,
            .Pintura =
                [](const TGradeAcompanhamento::TLinha &pLinha) {
                    const Variant status = pLinha.Valor(u"STATUS_REQUISICAO"_s);
                    return !status.IsNullOrEmpty() && status.AsInteger() == 2 ? kErro : QColor();
                },
        });
        FGrade->resize(1000, 700);
        FGrade->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FGrade.get()));
        return *FGrade;
    }

    // The three queries opened for pEquipe (0: every team) and read by the grid.
    void Abrir(int pEquipe)
    {
        FTarefas->FEquipe = pEquipe;
        FTarefas->Abrir();
        FRequisicoes->FEquipe = pEquipe;
        FRequisicoes->Abrir();
        FHistorico->FEquipe = pEquipe;
        FHistorico->Abrir();
        FGrade->Carregar();
    }

    // The card's rows as "CAPTION=text".
    static QStringList Cartao(const QAbstractItemModel *pModelo)
    {
        QStringList linhas;
        for (int linha = 0; linha < pModelo->rowCount(); ++linha)
            linhas << pModelo->headerData(linha, Qt::Vertical).toString() + u'='
                    + pModelo->index(linha, 0).data().toString();
        return linhas;
    }
    static QString Valor(const QAbstractItemModel *pModelo, const QString &pTitulo)
    {
        for (int linha = 0; linha < pModelo->rowCount(); ++linha)
            if (pModelo->headerData(linha, Qt::Vertical).toString() == pTitulo)
                return pModelo->index(linha, 0).data().toString();
        return u"<none>"_s;
    }
    static QStringList Tabela(const QAbstractItemModel *pModelo, const QModelIndex &pPai = {})
    {
        QStringList linhas;
        for (int linha = 0; linha < pModelo->rowCount(pPai); ++linha) {
            QStringList celulas;
            for (int coluna = 0; coluna < pModelo->columnCount(pPai); ++coluna)
                celulas << pModelo->index(linha, coluna, pPai).data().toString();
            linhas << celulas.join(u'|');
        }
        return linhas;
    }

    // A click on the row of the task table whose subject is pAssunto.
    void Clicar(const QString &pAssunto)
    {
        QTreeView *grade = FGrade->GradeTarefas();
        const QModelIndexList achados = grade->model()->match(
            grade->model()->index(0, 0), Qt::DisplayRole, pAssunto, 1, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(achados.size(), 1) << pAssunto.toStdString();
        const QRect area = grade->visualRect(achados.first());
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, area.center());
    }

    // Task pID of team pEquipe moved from awaiting development to development (two history
    // entries), with its request handed to Pedro and one approved item.
    void EmDesenvolvimento(int pID, int pEquipe, const char *pAssunto, int pStatusRequisicao = 0)
    {
        Tarefa({ .ID = pID, .Status = 4, .Equipe = pEquipe, .Assunto = pAssunto });
        Executar(u"update TAREFA set STATUS = 5 where ID = %1"_s.arg(pID));
        Requisicao({ .ID = pID, .Status = pStatusRequisicao, .Problema = "ACERTAR O CALCULO DO FRETE" });
        Repasse(pID, pID, kPedro, pID);
        Item(pID * 10, pID, 1);
    }

    std::unique_ptr<TCns_TarefaDesenvolvimento> FTarefas;
    std::unique_ptr<TCns_ReqDesenvolvimentoAcompanhamento> FRequisicoes;
    std::unique_ptr<TCns_TarefaLogDesenvAcompanhamento> FHistorico;
    std::unique_ptr<TGradeAcompanhamento> FGrade;
};

TEST_F(GradeAcompanhamento, TheFourLevelsOfOneTeamFollowTheClickedTask)
{
    EmDesenvolvimento(3001, 1, "FRETE");
    // Awaiting development, no request yet.
    Tarefa({ .ID = 3002, .Status = 4, .Equipe = 1, .Assunto = "BOLETO" });
    Item(30020, 3002, 1, "'2026-03-05 10:00:00'", "EMITIR BOLETO");
    EmDesenvolvimento(3003, 2, "OUTRA EQUIPE");
    TGradeAcompanhamento &grade = Grade();
    Abrir(1);

    EXPECT_EQ(grade.QuantidadeTarefas(), 2);
    QStringList assuntos;
    for (int linha = 0; linha < grade.ModeloTarefas()->rowCount(); ++linha)
        assuntos << grade.ModeloTarefas()->index(linha, 0).data().toString();
    assuntos.sort();
    EXPECT_EQ(assuntos, (QStringList { u"BOLETO"_s, u"FRETE"_s }));
    EXPECT_EQ(grade.ModeloTarefas()->headerData(3, Qt::Horizontal).toString(), u"Status"_s);

    Clicar(u"FRETE"_s);
    EXPECT_EQ(grade.TarefaAtual(), 3001);
    const QStringList tarefa = Cartao(grade.ModeloTarefa());
    ASSERT_EQ(tarefa.size(), 9);
    EXPECT_EQ(tarefa.first(), u"CÓD TAREFA=3001"_s);
    EXPECT_EQ(Valor(grade.ModeloTarefa(), u"DESCRIÇÃO TAREFA"_s), u"ITEM"_s);
    EXPECT_EQ(Valor(grade.ModeloTarefa(), u"CLIENTE"_s), u"MERCADO ATIVO"_s);
    EXPECT_EQ(Valor(grade.ModeloTarefa(), u"STATUS"_s), u"Em Desenvolvimento"_s);
    EXPECT_EQ(Valor(grade.ModeloRequisicao(), u"CÓD. REQUISIÇÃO"_s), u"3001"_s);
    EXPECT_EQ(Valor(grade.ModeloRequisicao(), u"PROBLEMA"_s), u"ACERTAR O CALCULO DO FRETE"_s);
    EXPECT_EQ(Valor(grade.ModeloRequisicao(), u"DESENVOLVEDOR"_s), u"PEDRO"_s);
    EXPECT_EQ(grade.ModeloHistorico()->headerData(1, Qt::Horizontal).toString(), u"DATA INÍCIO"_s);
    const QStringList historico = Tabela(grade.ModeloHistorico());
    ASSERT_EQ(historico.size(), 2);
    EXPECT_TRUE(historico[0].startsWith(u"Em Desenvolvimento|"_s)) << historico[0].toStdString();
    EXPECT_TRUE(historico[1].startsWith(u"Aguardando Desenvolvimento|"_s)) << historico[1].toStdString();

    grade.Niveis()->setCurrentIndex(1);
    const QString pasta
        = QDir(QCoreApplication::applicationDirPath()).filePath(u"TGradeAcompanhamento.png"_s);
    EXPECT_TRUE(grade.grab().save(pasta));

    // A task without a request shows an empty request card, and its own history only.
    Clicar(u"BOLETO"_s);
    EXPECT_EQ(grade.TarefaAtual(), 3002);
    EXPECT_EQ(Valor(grade.ModeloTarefa(), u"DESCRIÇÃO TAREFA"_s), u"EMITIR BOLETO"_s);
    EXPECT_EQ(grade.ModeloRequisicao()->rowCount(), 0);
    EXPECT_EQ(Tabela(grade.ModeloHistorico()).size(), 1);

    // A blank team covers every team; a closed query reads as empty.
    Abrir(0);
    EXPECT_EQ(grade.QuantidadeTarefas(), 3);
    FTarefas->Fechar(true);
    grade.Carregar();
    EXPECT_EQ(grade.QuantidadeTarefas(), 0);
    EXPECT_EQ(grade.TarefaAtual(), 0);
    EXPECT_EQ(grade.ModeloTarefa()->rowCount(), 0);
}

TEST_F(GradeAcompanhamento, TheHookPaintsAFailedTestAndTheHistoryShowsEachEntryOnce)
{
    EmDesenvolvimento(3011, 1, "EM DESENVOLVIMENTO");
    // A second approved item repeats every row of the log query.
    Item(30111, 3011, 1);
    // Back from a failed test.
    EmDesenvolvimento(3012, 1, "DEVOLVIDA", 2);
    Executar(u"update TAREFA set STATUS = 7 where ID = 3012"_s);
    TGradeAcompanhamento &grade = Grade();
    Abrir(1);

    const QAbstractItemModel *tarefas = grade.ModeloTarefas();
    ASSERT_EQ(tarefas->rowCount(), 2);
    for (int linha = 0; linha < tarefas->rowCount(); ++linha) {
        const bool devolvida = tarefas->index(linha, 0).data().toString() == u"DEVOLVIDA"_s;
        for (int coluna = 0; coluna < tarefas->columnCount(); ++coluna) {
            const QVariant fundo = tarefas->index(linha, coluna).data(Qt::BackgroundRole);
            if (devolvida)
                EXPECT_EQ(fundo.value<QBrush>().color(), kErro) << coluna;
            else
                EXPECT_FALSE(fundo.isValid()) << coluna;
        }
    }
    EXPECT_EQ(FHistorico->DtSet()->RecordCount(), 2 * 2);
    Clicar(u"EM DESENVOLVIMENTO"_s);
    EXPECT_EQ(Tabela(grade.ModeloHistorico()).size(), 2);
    // Only the task query brings the tasks back from a failed test; the request and history
    // levels stay with the tasks in development.
    Clicar(u"DEVOLVIDA"_s);
    EXPECT_EQ(Valor(grade.ModeloTarefa(), u"STATUS"_s), u"Em Teste"_s);
    EXPECT_EQ(grade.ModeloRequisicao()->rowCount(), 0);
    EXPECT_EQ(Tabela(grade.ModeloHistorico()).size(), 0);
}

TEST_F(GradeAcompanhamento, CardsGrowWithTheirTextAndTheTaskCardOffersItsPopUp)
{
    EmDesenvolvimento(3021, 1, "LONGA");
    QString longa;
    for (int vez = 0; vez < 40; ++vez)
        longa += u"O CLIENTE PEDE QUE O FRETE SEJA CALCULADO PELA TABELA DA TRANSPORTADORA. "_s;
    Executar(u"update TAREFA_ITEM set DESCRICAO_SOLICITACAO = '%1' where ID = 30210"_s.arg(longa));
    TGradeAcompanhamento &grade = Grade();
    QAction *anexo = grade.MenuTarefa()->addAction(u"Anexo"_s);
    int acionado = 0;
    QObject::connect(anexo, &QAction::triggered, [&] { acionado = grade.TarefaAtual(); });

    // Without a task the pop-up does not open.
    QListView *cartao = grade.CartaoTarefa();
    grade.Niveis()->setCurrentIndex(0);
    const auto menuPedido = [&] {
        QContextMenuEvent evento(
            QContextMenuEvent::Mouse, QPoint(20, 10), cartao->viewport()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(cartao->viewport(), &evento);
    };
    menuPedido();
    EXPECT_FALSE(grade.MenuTarefa()->isVisible());

    Abrir(1);
    ASSERT_EQ(grade.ModeloTarefa()->rowCount(), 9);
    const int curta = cartao->visualRect(grade.ModeloTarefa()->index(0, 0)).height();
    const QRect descricao = cartao->visualRect(grade.ModeloTarefa()->index(1, 0));
    EXPECT_GT(descricao.height(), 4 * curta);
    EXPECT_GE(descricao.width(), 600);

    menuPedido();
    ASSERT_TRUE(grade.MenuTarefa()->isVisible());
    QTest::keyClick(grade.MenuTarefa(), Qt::Key_Down);
    QTest::keyClick(grade.MenuTarefa(), Qt::Key_Return);
    EXPECT_EQ(acionado, 3021);
}

TEST_F(GradeAcompanhamento, AHeaderDroppedOnThePromptGroupsAndAClickUngroups)
{
    EmDesenvolvimento(3031, 1, "A");
    EmDesenvolvimento(3032, 1, "B", 2);
    Executar(u"update TAREFA set STATUS = 7 where ID = 3032"_s);
    EmDesenvolvimento(3033, 1, "C");
    {
        TGradeAcompanhamento::TDefinicao definicao;
        definicao.Tarefas = FTarefas.get();
        TGradeAcompanhamento semGrupo(definicao);
        EXPECT_EQ(semGrupo.AreaAgrupamento(), nullptr);
    }
    TGradeAcompanhamento &grade = Grade(true);
    ASSERT_NE(grade.AreaAgrupamento(), nullptr);
    EXPECT_EQ(grade.AreaAgrupamento()->text(), u"Arraste uma coluna aqui para agrupar os dados"_s);
    Abrir(1);

    // The drop of the "Status" header (column 3).
    TAreaAgrupamento *area = grade.AreaAgrupamento();
    ListaAgrupadaTeste::SoltarColuna(area, 3);

    const QAbstractItemModel *tarefas = grade.ModeloTarefas();
    ASSERT_EQ(grade.ColunaAgrupada(), 3);
    QStringList grupos = Tabela(tarefas);
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(Ordenado({ int(tarefas->rowCount(tarefas->index(0, 0))),
                  int(tarefas->rowCount(tarefas->index(1, 0))) }),
        (QList<int> { 1, 2 }));
    EXPECT_TRUE(grupos.join(u' ').contains(u"Status: "_s));
    Clicar(u"B"_s);
    EXPECT_EQ(grade.TarefaAtual(), 3032);

    QTest::mouseClick(area, Qt::LeftButton);
    EXPECT_EQ(grade.ColunaAgrupada(), -1);
    EXPECT_EQ(tarefas->rowCount(), 3);
    EXPECT_EQ(area->text(), TAreaAgrupamento::TextoAgrupar());
    // The task stays current.
    EXPECT_EQ(grade.TarefaAtual(), 3032);
}

} // namespace
