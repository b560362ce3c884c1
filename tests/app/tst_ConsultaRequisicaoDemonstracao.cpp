// The request query through the program itself on the demonstration database: the tester
// opens "Desenvolvimento" > "Requisição" > "Consulta Requisição" from the main menu of each
// layout, searches every request (those in test error first), keeps only the finished tests,
// opens a request's data with its test runs, is told plainly when a day he typed is no date,
// and picks a request by its ID's lookup. Nothing in the database changes.

#include "../reports/LayoutTelaTeste.h"
#include "../reports/tst_RelatorioDinamicoTela.h"
#include "../lookup/tst_ConsultaHelpers.h"
#include "DemonstracaoTeste.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TfCns_Requisicao.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

class ConsultaRequisicaoDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCns_Requisicao);
        TDemonstracaoTeste::TearDown();
    }

    TfCns_Requisicao *AbrirConsulta()
    {
        EXPECT_TRUE(AbrirMenu({ u"Desenvolvimento"_s, u"Requisição"_s, u"Consulta Requisição"_s }));
        EXPECT_TRUE(TestSupport::AguardarTela([] { return fCns_Requisicao && fCns_Requisicao->isVisible(); }))
            << Mensagens.join(u'|').toStdString();
        return fCns_Requisicao.data();
    }

    QString Tabela()
    {
        return Valor(
            u"select count(*) || '|' || sum(STATUS) || '|' || (select count(*) from REQUISICAO_TESTE) "
            "from REQUISICAO"_s)
            .AsString();
    }
};

TEST_F(
    ConsultaRequisicaoDemonstracao, TheTesterSearchesTheRequestsAndSeesTheirTestRunsFromTheMenuOfEachLayout)
{
    const QString antes = Tabela();
    const int requisicoes = Valor(u"select count(*) from REQUISICAO"_s).AsInteger();
    ASSERT_GT(requisicoes, 0);
    for (const TLayout layout : { TLayout::Classico, TLayout::Dashboard }) {
        SCOPED_TRACE(int(layout));
        ASSERT_NE(Entrar(u"TESTADOR"_s, layout), 0);
        TfCns_Requisicao *tela = AbrirConsulta();
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->PgCtrl_Principal->currentWidget(), tela->TbSht_Pesquisar);

        Clicar(tela->BtBtn_Pesquisar);
        TPNGrid *lista = tela->DBGrd_Consulta;
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) > 0; }))
            << Mensagens.join(u'|').toStdString();
        if (Valor(u"select count(*) from REQUISICAO where STATUS = 2"_s).AsInteger() > 0) {
            EXPECT_EQ(tela->FConsulta->DtSet()->FieldByName(u"STATUS"_s).AsInteger(), 2)
                << "errors in test first";
        }

        Escolher(tela->CmbBox_Status, u"Teste Finalizado"_s);
        Clicar(tela->BtBtn_Pesquisar);
        const int finalizadas = Valor(u"select count(*) from REQUISICAO where STATUS = 4"_s).AsInteger();
        ASSERT_GT(finalizadas, 0);
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) > 0; }));
        TDataSet *dados = tela->FConsulta->DtSet();
        QSet<int> ids;
        for (dados->First(); !dados->Eof(); dados->Next()) {
            EXPECT_EQ(dados->FieldByName(u"STATUS"_s).AsInteger(), 4);
            ids << dados->FieldByName(u"ID"_s).AsInteger();
        }
        EXPECT_EQ(ids.size(), finalizadas);
        dados->First();

        // The request with the most runs, chosen in the list, shows them all on "Dados".
        const int comTestes
            = Valor(u"select first 1 R.ID from REQUISICAO R where R.STATUS = 4 order by (select "
                    "count(*) from REQUISICAO_TESTE T where T.FK_REQUISICAO = R.ID) desc, R.ID"_s)
                  .AsInteger();
        int linha = 0;
        while (linha < Linhas(lista) && Celula(lista, linha, 0) != QString::number(comTestes))
            ++linha;
        ASSERT_LT(linha, Linhas(lista));
        // The first column the grid shows: the list's own first fields are hidden.
        const QModelIndex celula = lista->model()->index(linha, ColunaVisivel(lista, 0));
        lista->scrollTo(celula);
        const QPoint ponto = lista->visualRect(celula).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        ASSERT_EQ(tela->PgCtrl_Principal->currentWidget(), tela->TbSht_Dados)
            << Mensagens.join(u'|').toStdString();
        const int execucoes
            = Valor(u"select count(*) from REQUISICAO_TESTE where FK_REQUISICAO = %1"_s.arg(comTestes))
                  .AsInteger();
        EXPECT_EQ(tela->CtrlGd_Teste->findChildren<TPNPanel *>(u"Pn_Teste"_s).size(), execucoes);
        EXPECT_EQ(tela->findChild<TPNLabel *>(u"DBLbl_ID"_s)->text(), QString::number(comTestes));
        EXPECT_TRUE(tela->DBMm_Problema->isReadOnly());

        ClicarAba(tela->PgCtrl_Principal, 0);
        Mensagens.clear();
        Digitar(tela->MaskEd_DataIni, u"31022026"_s);
        Clicar(tela->BtBtn_Pesquisar);
        EXPECT_TRUE(Mensagens.join(u'|').contains(u"Data inválida em \"Início Prog.\""_s))
            << Mensagens.join(u'|').toStdString();
        Mensagens.clear();
        Clicar(tela->Btn_LimparPesquisa);
        EXPECT_EQ(Linhas(lista), 0);
        EXPECT_EQ(tela->CmbBox_Status->currentText(), u"Todos"_s);

        // F5 in "ID" picks the request in its lookup; the search lists its row alone.
        TestSupport::TRespostasModais modais;
        modais.Adicionar([comTestes](QWidget &pJanela) {
            auto *consulta = dynamic_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
            TestConsulta::EscolherCodigo(*consulta, QString::number(comTestes));
        });
        tela->Ed_ID->setFocus();
        QTest::keyClick(tela->Ed_ID, Qt::Key_F5);
        EXPECT_EQ(modais.Inesperados, 0);
        EXPECT_EQ(tela->Ed_ID->text(), QString::number(comTestes)) << Mensagens.join(u'|').toStdString();
        Clicar(tela->BtBtn_Pesquisar);
        ASSERT_TRUE(TestSupport::AguardarTela([lista] { return Linhas(lista) == 1; }));
        EXPECT_EQ(Celula(lista, 0, 0), QString::number(comTestes));
        tela->Close();
        Encerrar();
    }
    EXPECT_EQ(Tabela(), antes) << "the query changes nothing";
}

} // namespace
