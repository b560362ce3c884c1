// The lookups and lists through the program itself on the demonstration database: a lookup
// field opened with F5 or with its button on three screens the main menu opens, the lookup's
// question in view, searched with Enter in "Valor do Campo" and its row picked with Enter or a
// double click (the release of a version to a group written with what was picked is checked in
// the database); and a screen's list opening at its first column with titles and values whole.

#include "../lookup/tst_ConsultaHelpers.h"
#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "DemonstracaoTeste.h"

#include "development/tasks/TfCad_Tarefa.h"
#include "development/tasks/TfCad_TarefaSimplificada.h"
#include "development/versions/TfCad_LiberacaoVersao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

// How a person opens the lookup of a field, searches it and picks its row.
struct TUsoConsulta {
    bool PeloBotao; // the field's button clicked; otherwise F5 in the field
    QString Titulo; // the question the lookup asks
    QString Pesquisa; // typed into "Valor do Campo" and Enter; empty: the rows it opened with
    QString Linha; // a cell of the row to pick
    bool DuploClique; // otherwise Enter on the row
};

class ConsultasGradesDemonstracao : public TDemonstracaoTeste {
protected:
    // Each test is a run of the program of its own: no lookup built by an earlier test's run
    // (on its database) is kept.
    void SetUp() override
    {
        TDemonstracaoTeste::SetUp();
        TConsultaGenerica::INICIALIZAR();
    }
    void TearDown() override
    {
        // A record left in edit is cancelled as a person does, its question answered "Sim".
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Exibir(pDialogo);
            for (const QString &nome : { u"Btn_Sim"_s, u"Btn_Fechar"_s, u"Btn_Confirmar"_s })
                if (auto *sim = pDialogo.findChild<QAbstractButton *>(nome)) {
                    sim->click();
                    return;
                }
        });
        for (TfCadastroPadrao *tela :
            std::initializer_list<TfCadastroPadrao *> { fCad_LiberacaoVersao, fCad_Tarefa })
            if (tela && tela->EmEdicao())
                tela->Btn_CancelarClick();
        FecharTela(fCad_LiberacaoVersao);
        FecharTela(fCad_Tarefa);
        FecharTela(fCad_TarefaSimplificada);
        FModais.Descartar();
        TDemonstracaoTeste::TearDown();
    }

    // pCampo's lookup opened, answered as pUso says; the text the field holds after it.
    QString Consultar(TPNButtonEdit *pCampo, const TUsoConsulta &pUso)
    {
        bool respondida = false;
        FModais.Adicionar([&pUso, &respondida](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            Responder(*dialogo, pUso);
            respondida = true;
            // A failed step leaves the lookup without a choice instead of waiting on it.
            if (dialogo->isVisible())
                QTest::keyClick(dialogo, Qt::Key_Escape);
        });
        if (pUso.PeloBotao) {
            QToolButton *botao = nullptr;
            for (QToolButton *candidato : pCampo->findChildren<QToolButton *>())
                if (candidato->defaultAction() == pCampo->Botao())
                    botao = candidato;
            EXPECT_TRUE(botao) << "the field shows its button";
            if (botao)
                QTest::mouseClick(botao, Qt::LeftButton);
        } else {
            QTest::mouseClick(pCampo, Qt::LeftButton);
            QTest::keyClick(pCampo, Qt::Key_F5);
        }
        EXPECT_TRUE(respondida) << pUso.Titulo.toStdString()
                                << " did not open: " << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(FModais.Inesperados, 0);
        return pCampo->text();
    }

    static void Responder(TfCns_Generica &pDialogo, const TUsoConsulta &pUso)
    {
        pDialogo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pDialogo, 30000));
        // The question in a title bar of its own, or on top of a window that has none.
        auto *titulo = pDialogo.findChild<QLabel *>(u"Lbl_Titulo"_s);
        ASSERT_TRUE(titulo);
        EXPECT_EQ(pDialogo.windowTitle().trimmed(), pUso.Titulo);
        if (pDialogo.windowFlags().testFlag(Qt::FramelessWindowHint)) {
            EXPECT_TRUE(titulo->isVisible());
            EXPECT_EQ(titulo->text(), pUso.Titulo);
        }
        if (!pUso.Pesquisa.isEmpty()) {
            QWidget *valor = QApplication::focusWidget();
            ASSERT_TRUE(qobject_cast<QLineEdit *>(valor)) << "the focus stands in the value field";
            EXPECT_EQ(valor->parentWidget()->objectName(), u"Panel"_s);
            QTest::keyClicks(valor, pUso.Pesquisa);
            QTest::keyClick(valor, Qt::Key_Return);
            for (const QString &linha : TestConsulta::Linhas(pDialogo))
                EXPECT_TRUE(linha.contains(pUso.Pesquisa, Qt::CaseInsensitive)) << linha.toStdString();
        }
        TPNGrid *grade = pDialogo.Grid();
        int linha = -1;
        const QStringList linhas = TestConsulta::Linhas(pDialogo);
        for (int r = 0; r < linhas.size() && linha < 0; ++r)
            if (linhas[r].split(u'|').contains(pUso.Linha))
                linha = r;
        ASSERT_GE(linha, 0) << pUso.Linha.toStdString() << " in " << linhas.join(u'\n').toStdString();
        const QPoint centro = grade->visualRect(grade->model()->index(linha, 1)).center();
        if (pUso.DuploClique) {
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, centro);
        } else {
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_FALSE(pDialogo.isVisible()) << "the row picked closes the lookup";
    }

    int Inteiro(const QString &pSql) { return Valor(pSql).AsInteger(); }

    TestSupport::TRespostasModais FModais;
};

// The tester releases a version to a company group: the group by F5 and a double click, the
// version by the button, a search by its code and Enter; the release is written with both.
TEST_F(ConsultasGradesDemonstracao, TheReleaseOfAVersionTakesWhatItsLookupsPicked)
{
    ASSERT_NE(Entrar(u"TESTADOR"_s, TLayout::Classico), 0);
    TfCad_LiberacaoVersao *tela
        = Abrir({ u"Teste"_s, u"Liberar Versão (Especifico)"_s }, fCad_LiberacaoVersao);
    ASSERT_TRUE(tela);
    const int versao = Inteiro(u"select ID from VERSAO where DESCRICAO = '3.05.12'"_s);
    const int grupo = Inteiro(u"select ID from CADASTRO_GRUPO where DESCRICAO = 'GRUPO VALE DO SOL'"_s);
    Clicar(tela->findChild<QAbstractButton *>(u"Btn_Novo"_s));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Consultar(tela->DBBtnEd_Grupo,
                  { false, u"Consulta Grupo de Empresas"_s, QString(), u"GRUPO VALE DO SOL"_s, true }),
        QString::number(grupo));
    EXPECT_EQ(Consultar(tela->DBBtnEd_Versao,
                  { true, u"Consulta de Versões"_s, QString::number(versao), u"3.05.12"_s, false }),
        QString::number(versao));
    EXPECT_EQ(
        Consultar(tela->BtnEd_Sistema, { false, u"Consulta de Sistemas"_s, u"erp"_s, u"NORVIA ERP"_s, true }),
        u"1"_s);
    Clicar(tela->Btn_Sistema_Adicionar);
    EXPECT_TRUE(TestSupport::AguardarTela([tela] { return Linhas(tela->DBGrd_Sistemas) == 1; }))
        << Mensagens.join(u'|').toStdString();
    Clicar(tela->findChild<QAbstractButton *>(u"Btn_Gravar"_s));
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Valor(
            u"select L.FK_CADASTRO_GRUPO || '|' || LS.FK_SISTEMA from VERSAO_LIBERACAO L "
            "join VERSAO_LIBERACAO_SISTEMA LS on LS.FK_VERSAO_LIBERACAO = L.ID where L.FK_VERSAO = %1"_s.arg(
                versao))
            .AsString(),
        u"%1|1"_s.arg(grupo));
}

// In the dashboard's borderless look: the customer lookup of a task solicitation has its filter
// bar and is searched by name; the system lookup is searched by its code.
TEST_F(ConsultasGradesDemonstracao, TheTaskSolicitationsLookupsAreSearchedAndPickedInTheDashboard)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Dashboard), 0);
    ASSERT_EQ(Layout(), TLayout::Dashboard);
    TfCad_Tarefa *tela = Abrir({ u"Tarefa"_s, u"Solicitação de Tarefas"_s }, fCad_Tarefa);
    ASSERT_TRUE(tela);
    const int cliente
        = Inteiro(u"select first 1 ID from CADASTRO where RAZAO_SOCIAL = 'MERCADO BOA VISTA LTDA'"_s);
    Clicar(tela->findChild<QAbstractButton *>(u"Btn_Novo"_s));
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Consultar(tela->DBBtnEd_Cliente,
                  { true, u"Consulta de Clientes"_s, u"boa vista"_s, u"MERCADO BOA VISTA LTDA"_s, false }),
        QString::number(cliente));
    EXPECT_EQ(
        Consultar(tela->DBBtnEd_Sistema, { false, u"Consulta de Sistema"_s, u"2"_s, u"2"_s, true }), u"2"_s);
}

// The simplified task's version is searched by its code and picked with Enter, its system is
// picked from the rows the lookup opened with by a double click.
TEST_F(ConsultasGradesDemonstracao, TheSimplifiedTasksLookupsOpenWithF5AndTheirButtons)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    TfCad_TarefaSimplificada *tela
        = Abrir({ u"Tarefa"_s, u"Tarefa Simplificada"_s }, fCad_TarefaSimplificada);
    ASSERT_TRUE(tela);
    const int versao = Inteiro(u"select max(ID) from VERSAO"_s);
    QTest::keyClick(tela->Btn_Novo, Qt::Key_F2);
    ASSERT_TRUE(tela->Editando()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(
        Consultar(tela->DBBtnEd_Versao,
            { false, u"Consulta de Versao"_s, QString::number(versao), QString::number(versao), false }),
        QString::number(versao));
    EXPECT_EQ(Consultar(tela->DBBtnEd_Sistema,
                  { true, u"Consulta de Sistema"_s, QString(), u"NORVIA PDV"_s, true }),
        QString::number(Inteiro(u"select ID from SISTEMA where DESCRICAO = 'NORVIA PDV'"_s)));
}

// However far the list was scrolled, a new search of "Solicitação de Tarefas" opens at its first
// column, and no title or value is cut.
TEST_F(ConsultasGradesDemonstracao, TheTaskSolicitationsListOpensAtItsFirstColumnWithTitlesAndValuesWhole)
{
    ASSERT_NE(Entrar(u"ADMIN"_s, TLayout::Classico), 0);
    TfCad_Tarefa *tela = Abrir({ u"Tarefa"_s, u"Solicitação de Tarefas"_s }, fCad_Tarefa);
    ASSERT_TRUE(tela);
    auto *lista = tela->findChild<TPNGrid *>(u"Grd_Grade"_s);
    QScrollBar *barra = lista->horizontalScrollBar();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        barra->setValue(barra->maximum());
        Clicar(tela->findChild<QAbstractButton *>(u"BtBtn_Pesquisar"_s));
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) >= 4; }))
            << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(barra->value(), barra->minimum());
        QHeaderView *titulos = lista->horizontalHeader();
        EXPECT_EQ(lista->currentIndex().column(), titulos->logicalIndex(0));
        EXPECT_GE(lista->visualRect(lista->currentIndex()).left(), 0) << "the first column in view";
        const QFontMetrics medida(lista->font());
        for (int coluna = 0; coluna < titulos->count(); ++coluna) {
            if (lista->isColumnHidden(coluna))
                continue;
            const QString titulo = lista->model()->headerData(coluna, Qt::Horizontal).toString();
            EXPECT_GE(lista->columnWidth(coluna), titulos->sectionSizeHint(coluna)) << titulo.toStdString();
            for (int linha = 0; linha < Linhas(lista); ++linha) {
                const QString valor = lista->model()->index(linha, coluna).data().toString();
                if (medida.horizontalAdvance(valor) < 360) {
                    EXPECT_GT(lista->columnWidth(coluna), medida.horizontalAdvance(valor))
                        << titulo.toStdString() << ": " << valor.toStdString();
                }
            }
        }
    }
}

} // namespace
