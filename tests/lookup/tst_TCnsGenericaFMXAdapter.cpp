#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/TCnsGenericaFMXAdapter.h"
#include "lookup/TCns_ConsultaGenerica.h"

#include <QWidget>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

class AdapterFMX : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (1, 'A VISTA', 0, 0, 0)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (2, 'DIA 10', 0, 0, 1)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (3, 'INATIVO', 1, 0, 0)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FConsulta = TBasePesquisaCursor::Create<TCns_ConsultaGenerica>(&FDono);
        FConsulta->SetBancoDados(TBaseDadosPadrao::BD());
        FConsulta->ConsultaTransaction()->StartTransaction();
        FAdapter = std::make_unique<TCnsGenericaFMXAdapter>(FConsulta);
        FAdapter->SetColunas({ { u"Código"_s, u"ID"_s, 60 }, { u"Descrição"_s, u"DESCRICAO"_s, 200 },
            { u"Vazio"_s, u"VAZIO"_s, 80 }, { u"Falta"_s, u"NAO_EXISTE"_s, 80 } });
    }

    void TearDown() override
    {
        FAdapter.reset();
        delete FConsulta;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Abrir(const QString &pFiltro)
    {
        FConsulta->SetSQL(u"select ID, DESCRICAO, cast(null as integer) VAZIO from FATURA_PRAZO where "_s
            + pFiltro + u" order by ID"_s);
        FConsulta->Abrir();
    }

    // The cells a row view shows for row pLinha.
    QStringList Celulas(int pLinha)
    {
        auto *view = qobject_cast<TCnsGenericaFMXItemView *>(FAdapter->GetView(pLinha, FReciclada, &FPai));
        FReciclada = view;
        QStringList celulas;
        for (const TTextView *celula : std::as_const(view->Values))
            celulas << celula->text();
        return celulas;
    }

    QString FCaminho;
    QObject FDono;
    QWidget FPai;
    QWidget *FReciclada = nullptr;
    TCns_ConsultaGenerica *FConsulta = nullptr;
    std::unique_ptr<TCnsGenericaFMXAdapter> FAdapter;
};

TEST_F(AdapterFMX, CellsShowEachColumnsTextNumbersRightWithOneBlankMissingFieldsEmpty)
{
    Abrir(u"1=1"_s);
    ASSERT_EQ(FAdapter->GetCount(), 3);
    struct TCaso {
        int Linha;
        QStringList Celulas;
    };
    for (const TCaso &caso : std::initializer_list<TCaso> {
             { 0, { u"1 "_s, u"A VISTA"_s, QString(), QString() } },
             { 2, { u"3 "_s, u"INATIVO"_s, QString(), QString() } },
             { 1, { u"2 "_s, u"DIA 10"_s, QString(), QString() } },
         })
        EXPECT_EQ(Celulas(caso.Linha), caso.Celulas) << caso.Linha;
    const TCnsGenericaFMXLinhas *linhas = FAdapter->Linhas();
    EXPECT_EQ(linhas->index(0, 0).data().toString(), u"1"_s) << "the table keeps the field's text";
    EXPECT_TRUE(linhas->Alinhamento(0).testFlag(Qt::AlignRight));
    EXPECT_TRUE(linhas->Alinhamento(1).testFlag(Qt::AlignLeft));
    EXPECT_TRUE(linhas->Alinhamento(3).testFlag(Qt::AlignLeft));
}

TEST_F(AdapterFMX, SelectionOutsideTheRowsIsClearedAndSelectItemMovesOnlyToARealRow)
{
    Abrir(u"1=1"_s);
    FAdapter->SetSelectedIndex(1);
    EXPECT_EQ(FAdapter->SelectedIndex(), 1);
    FAdapter->SetSelectedIndex(99);
    EXPECT_EQ(FAdapter->SelectedIndex(), -1);
    FAdapter->SetSelectedIndex(-5);
    EXPECT_EQ(FAdapter->SelectedIndex(), -1);

    TDataSet *dados = FConsulta->ConsultaDataSet();
    const int geracao = FAdapter->LayoutGeneration();
    EXPECT_TRUE(FAdapter->SelectItem(2));
    EXPECT_EQ(dados->FieldByName(u"ID"_s).AsInteger(), 3);
    EXPECT_FALSE(FAdapter->SelectItem(3));
    EXPECT_EQ(dados->FieldByName(u"ID"_s).AsInteger(), 3) << "a row past the end leaves the record";
    EXPECT_EQ(FAdapter->LayoutGeneration(), geracao) << "the adapter's own walks do not reload";

    Abrir(u"ID < 0"_s);
    EXPECT_FALSE(FAdapter->SelectItem(0));
    EXPECT_TRUE(dados->Active());
    EXPECT_TRUE(dados->IsEmpty());
    EXPECT_EQ(FAdapter->GetCount(), 0);
}

TEST_F(AdapterFMX, ANewSearchRefillsTheListAndScrollingTheDatasetDoesNot)
{
    Abrir(u"1=1"_s);
    ASSERT_EQ(FAdapter->GetCount(), 3);
    const int geracao = FAdapter->LayoutGeneration();
    TDataSet *dados = FConsulta->ConsultaDataSet();
    dados->Next();
    dados->Last();
    EXPECT_EQ(FAdapter->LayoutGeneration(), geracao);
    EXPECT_EQ(FAdapter->GetCount(), 3);

    Abrir(u"ID = 2"_s);
    EXPECT_GT(FAdapter->LayoutGeneration(), geracao);
    ASSERT_EQ(FAdapter->GetCount(), 1);
    EXPECT_EQ(Celulas(0).mid(0, 2), (QStringList { u"2 "_s, u"DIA 10"_s }));

    dados->Close();
    EXPECT_EQ(FAdapter->GetCount(), 0);
}

TEST_F(AdapterFMX, ARecycledViewRebuildsItsCellsOnlyForANewGeneration)
{
    Abrir(u"1=1"_s);
    Celulas(0);
    const TTextView *primeira = qobject_cast<TCnsGenericaFMXItemView *>(FReciclada)->Values.first();
    Celulas(1);
    auto *view = qobject_cast<TCnsGenericaFMXItemView *>(FReciclada);
    EXPECT_EQ(view->Values.first(), primeira) << "same generation: the cells stay";
    FAdapter->SetItemHeight(0);
    EXPECT_EQ(FAdapter->ItemHeight(), TCnsGenericaFMXAdapter::kItemHeightPadrao);
    Celulas(1);
    EXPECT_EQ(view->LayoutGeneration, FAdapter->LayoutGeneration());
    ASSERT_EQ(view->Values.size(), 4);
    EXPECT_EQ(view->findChild<TView *>(u"PN_CnsGenericaSelectionBar"_s), view->SelectionBar);
    EXPECT_FALSE(view->SelectionBar->isVisibleTo(view));
    FAdapter->SetSelectedIndex(1);
    Celulas(1);
    EXPECT_TRUE(view->SelectionBar->isVisibleTo(view));
}

} // namespace
