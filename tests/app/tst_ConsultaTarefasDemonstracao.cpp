// "Consulta de Tarefas" through the program itself on the demonstration database: the
// programmer opens "Tarefa" > "Consulta" from the main menu of each layout, searches with his
// team's chips (the tasks of his fiscal team, as the database holds them), double-clicks the
// task in development into the detail viewer, and on "Acompanhamento" opens the file the
// customer sent from the "Tarefa" card. A screen that records a referenced task picks one in
// the picker, shown on 85 % of the screen. The entry is off for a user without the right.

#include "../lookup/tst_ConsultaHelpers.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "../support/setup/SuporteTeste.h"
#include "DemonstracaoTeste.h"

#include "core/TPN_Sistema.h"
#include "development/requests/TGradeAcompanhamento.h"
#include "development/requests/TfCns_Tarefa.h"
#include "development/requests/TfCns_TarefaRef.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/grids/TMultiSelect.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

const QString kDevolucao = u"CST DO ICMS NA NF-E DE DEVOLUCAO"_s;

class ConsultaTarefasDemonstracao : public TDemonstracaoTeste {
protected:
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        // The desktop's file opener is not started by a test: the opened paths are kept.
        TPN_Sistema::InstalarAbridor([this](const QUrl &pEndereco) {
            Abertos << pEndereco.toLocalFile();
            return true;
        });
    }
    void TearDown() override
    {
        FecharTela(fCns_Tarefa);
        TPN_Sistema::InstalarAbridor({});
        TDemonstracaoTeste::TearDown();
    }

    TfCns_Tarefa *AbrirConsulta()
    {
        EXPECT_TRUE(AbrirMenu({ u"Tarefa"_s, u"Consulta"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCns_Tarefa && fCns_Tarefa->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCns_Tarefa.data();
    }
    static QList<int> Ids(TfCns_Tarefa &pTela)
    {
        QList<int> ids;
        QAbstractItemModel *modelo = pTela.Grd_Consulta->model();
        // The grid reads its rows in batches as it is scrolled; the search's result is all of them.
        while (modelo && modelo->canFetchMore(QModelIndex()))
            modelo->fetchMore(QModelIndex());
        const int coluna = TPNGridDataLink::De(pTela.Grd_Consulta)->ColunaDoCampo(u"ID"_s);
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            ids << modelo->index(linha, coluna).data(Qt::EditRole).toInt();
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }
    // The ids the database holds for the customers' tasks of pUsuario's teams.
    QList<int> TarefasDasEquipes(int pUsuario)
    {
        const QStringList ids = Valor(u"select list(ID) from (select T.ID from TAREFA T where T.FK_EQUIPE in "
                                      "(select FK_EQUIPE from PROG_EQUIPE_USUARIO where FK_USUARIO = %1) "
                                      "and T.FK_CADASTRO is not null order by T.ID)"_s.arg(pUsuario))
                                    .AsString()
                                    .split(u',', Qt::SkipEmptyParts);
        QList<int> numeros;
        for (const QString &id : ids)
            numeros << id.trimmed().toInt();
        std::sort(numeros.begin(), numeros.end());
        return numeros;
    }
    // The row whose subject is pAssunto, its cell scrolled into view.
    static QRect CelulaDoAssunto(QAbstractItemView *pGrade, const QString &pAssunto)
    {
        const QAbstractItemModel *modelo = pGrade->model();
        const int coluna = TPNGridDataLink::De(static_cast<TPNGrid *>(pGrade))->ColunaDoCampo(u"TarefaAssunto"_s);
        const QModelIndexList achados
            = modelo->match(modelo->index(0, coluna), Qt::DisplayRole, pAssunto, 1, Qt::MatchExactly);
        if (achados.isEmpty())
            return {};
        pGrade->scrollTo(achados.first());
        return pGrade->visualRect(achados.first());
    }
    int Tarefa(const QString &pAssunto)
    {
        return Valor(u"select ID from TAREFA where ASSUNTO = '%1'"_s.arg(pAssunto)).AsInteger();
    }
    // The right-click on the "Tarefa" card of the follow-up page, then its "Anexo" chosen by key.
    void AnexoDoCartao(TGradeAcompanhamento &pGrade)
    {
        ClicarAba(pGrade.Niveis(), pGrade.Niveis()->indexOf(pGrade.CartaoTarefa()));
        QListView *cartao = pGrade.CartaoTarefa();
        QContextMenuEvent clique(
            QContextMenuEvent::Mouse, QPoint(20, 10), cartao->viewport()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(cartao->viewport(), &clique);
        QMenu *menu = pGrade.MenuTarefa();
        ASSERT_TRUE(TestSupport::AguardarTela([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }

    TestSupport::TRespostasModais FModais;
    QStringList Abertos;
};

TEST_F(ConsultaTarefasDemonstracao, TheProgrammerFindsHisTeamsTasksAndShowsOneFromTheMenuOfEachLayout)
{
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(layout == TLayout::Classico ? "classic" : "dashboard");
        const int programador = Entrar(u"PROGRAMADOR"_s, layout);
        ASSERT_NE(programador, 0);
        ASSERT_EQ(Layout(), layout);
        TfCns_Tarefa *tela = AbrirConsulta();
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->PgCtrl_Principal->currentWidget(), tela->TabSht_Consulta);
        EXPECT_EQ(tela->Mult_Equipe->RetornarListaLookup(), QStringList { u"EQUIPE FISCAL"_s });

        Clicar(tela->Btn_Pesquisar);
        const QList<int> esperadas = TarefasDasEquipes(programador);
        ASSERT_FALSE(esperadas.isEmpty());
        EXPECT_TRUE(TestSupport::AguardarTela([&] { return Ids(*tela) == esperadas; }))
            << Ids(*tela).size() << " of " << esperadas.size() << " " << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(esperadas.contains(Tarefa(kDevolucao)));

        QString mostrado;
        FModais.Adicionar([&mostrado](QWidget &pJanela) {
            if (auto *assunto = pJanela.findChild<TPNEdit *>(u"DBEd_TarefaAssunto"_s))
                mostrado = QString::fromLatin1(pJanela.metaObject()->className()) + u'|' + assunto->text();
            pJanela.close();
        });
        const QRect celula = CelulaDoAssunto(tela->Grd_Consulta, kDevolucao);
        ASSERT_FALSE(celula.isEmpty());
        QTest::mouseClick(tela->Grd_Consulta->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(tela->Grd_Consulta->viewport(), Qt::LeftButton, {}, celula.center());
        EXPECT_EQ(mostrado, u"TfCns_TarefaDetalhe|"_s + kDevolucao);
        EXPECT_EQ(FModais.Inesperados, 0);
        EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
        tela->Close();
        EXPECT_TRUE(TestSupport::AguardarTela([] { return !fCns_Tarefa || !fCns_Tarefa->isVisible(); }));
        FecharTela(fCns_Tarefa);
        Encerrar();
    }
}

TEST_F(ConsultaTarefasDemonstracao, TheFollowUpPageOpensTheFileTheCustomerSentFromTheTaskCard)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    TfCns_Tarefa *tela = AbrirConsulta();
    ASSERT_TRUE(tela);
    ClicarAba(tela->PgCtrl_Principal, tela->PgCtrl_Principal->indexOf(tela->TabSht_Acompanhamento));
    ASSERT_EQ(tela->PgCtrl_Principal->currentWidget(), tela->TabSht_Acompanhamento);
    // A blank team follows every team's tasks in development.
    Clicar(tela->Btn_PesquisarAcompanhamento);
    TGradeAcompanhamento &grade = *tela->Grd_TarefasDesenvolvimento;
    EXPECT_GE(grade.QuantidadeTarefas(), 2) << Mensagens.join(u'|').toStdString();

    QTreeView *lista = grade.GradeTarefas();
    const QModelIndexList devolucao = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
        kDevolucao, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(devolucao.size(), 1);
    lista->scrollTo(devolucao.first());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(devolucao.first()).center());
    const int tarefa = Tarefa(kDevolucao);
    ASSERT_EQ(grade.TarefaAtual(), tarefa);
    // The request card is the request the task was handed over with.
    EXPECT_EQ(grade.ModeloRequisicao()->index(0, 0).data().toString(),
        Valor(u"select FK_REQUISICAO from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(tarefa)).AsString());

    const int anexo = Valor(u"select ID from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(tarefa)).AsInteger();
    ASSERT_NE(anexo, 0);
    // The task's files are listed by their names; the one sent is chosen.
    FModais.Adicionar([](QWidget &pJanela) {
        auto *consulta = qobject_cast<TfCns_Generica *>(&pJanela);
        ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
        TestConsulta::PesquisarTudo(*consulta);
        const int linha = TestConsulta::LinhaDoCodigo(*consulta, u"nfe-devolucao-rejeitada.xml"_s);
        EXPECT_GE(linha, 0) << TestConsulta::Linhas(*consulta).join(u'\n').toStdString();
        TestConsulta::Confirmar(*consulta, linha);
    });
    AnexoDoCartao(grade);
    EXPECT_TRUE(Mensagens.isEmpty()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0);
    ASSERT_EQ(Abertos.size(), 1);
    const QFileInfo copia(Abertos.constFirst());
    EXPECT_EQ(copia.fileName(), u"nfe-devolucao-rejeitada.xml"_s);
    QFile arquivo(copia.absoluteFilePath());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()),
        Valor(u"select cast(ANEXO as varchar(2000)) from TAREFA_ANEXO where ID = %1"_s.arg(anexo)).AsString());

    // A task with no file says so.
    const QModelIndexList lote = lista->model()->match(lista->model()->index(0, 0), Qt::DisplayRole,
        u"CONTROLE DE VALIDADE DO LOTE"_s, 1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(lote.size(), 1);
    lista->scrollTo(lote.first());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lote.first()).center());
    ASSERT_EQ(Valor(u"select count(*) from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(grade.TarefaAtual()))
                  .AsInteger(),
        0);
    AnexoDoCartao(grade);
    EXPECT_EQ(Mensagens, QStringList { u"Essa tarefa não possui anexos!"_s });
    EXPECT_EQ(Abertos.size(), 1);
}

TEST_F(ConsultaTarefasDemonstracao, AReferencedTaskIsPickedOnEightyFivePercentOfTheScreen)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s, TLayout::Classico), 0);
    const int devolucao = Tarefa(kDevolucao);
    QSize tamanho;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto *seletor = qobject_cast<TfCns_TarefaRef *>(&pJanela);
        ASSERT_TRUE(seletor) << pJanela.metaObject()->className();
        tamanho = seletor->size();
        Digitar(seletor->Ed_Codigo, QString::number(devolucao));
        Clicar(seletor->Btn_Pesquisar);
        const QRect celula = CelulaDoAssunto(seletor->Grd_Consulta, kDevolucao);
        if (!celula.isEmpty())
            QTest::mouseClick(seletor->Grd_Consulta->viewport(), Qt::LeftButton, {}, celula.center());
        Clicar(seletor->btn_SelecionarTarefa);
        if (seletor->isVisible())
            seletor->close();
    });
    EXPECT_EQ(TfCns_TarefaRef::Selecionar(FMain.get()), devolucao) << Mensagens.join(u'|').toStdString();
    const QSize tela = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(tamanho, QSize(int(tela.width() * 0.85), int(tela.height() * 0.85)));
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(ConsultaTarefasDemonstracao, TheEntryIsOffForAUserWithoutTheRight)
{
    ASSERT_NE(Entrar(u"SUPORTE"_s, TLayout::Classico), 0);
    EXPECT_FALSE(MenuHabilitado(u"MnTafConsulta"_s));
    Encerrar();
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    EXPECT_TRUE(MenuHabilitado(u"MnTafConsulta"_s));
}

} // namespace
