#include "../data/tst_TAbsHelpers.h"
#include "../ui/vcl/AmbienteToolkit.h"
#include "tst_ConsultaHelpers.h"

#include "data/TAbsQuery.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TPN_Consulta.h"
#include "support/TRespostasModais.h"

#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

// What a lookup dialog showed.
struct TVisto {
    QStringList Cabecalhos;
    QStringList Linhas;
};

class Consultas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql : {
                 u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (0, 'SEM PRAZO', 0, 0, 0)"_s,
                 u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (1, 'A VISTA', 0, 0, 0)"_s,
                 u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (2, 'DIA 10', 0, 0, 1)"_s,
                 u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (3, 'INATIVO', 1, 0, 0)"_s,
                 u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (1, 'DINHEIRO', 0, 0)"_s,
                 u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CHEQUE', 1, 1)"_s,
             })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    // Looks at the dialog, then confirms row pLinha with Enter (-1: leaves with Escape).
    void Responder(int pLinha)
    {
        FRespostas.Adicionar([this, pLinha](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            Titulos << dialogo.Caption();
            Vistos << TVisto { TestConsulta::Celulas(dialogo, -1), TestConsulta::Linhas(dialogo) };
            TestConsulta::Confirmar(dialogo, pLinha);
        });
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    TestSupport::TRespostasModais FRespostas;
    QStringList Titulos;
    QList<TVisto> Vistos;
};

TEST_F(Consultas, ConfirmedRowGivesItsResultAndEscapeGivesNothing)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Prazos"_s;
    consulta.vDefinicao.SQLSelect = u"select ID, DESCRICAO from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLFiltro = u"ID > 0"_s;
    consulta.vDefinicao.SQLOrdem = u"DESCRICAO desc"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    Responder(1);
    Responder(-1);
    const Variant escolhido = consulta.Execute();
    const Variant nenhum = consulta.Execute();
    EXPECT_EQ(escolhido.AsInteger(), 2);
    EXPECT_TRUE(nenhum.IsEmpty());
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Titulos.first(), u" Prazos"_s);
    EXPECT_EQ(Vistos.first().Cabecalhos, (QStringList { u"Descrição"_s, u"Código"_s }));
    EXPECT_EQ(Vistos.first().Linhas, (QStringList { u"INATIVO|3"_s, u"DIA 10|2"_s, u"A VISTA|1"_s }));
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, EnterOnAnEmptyResultWarnsAndKeepsTheDialogOpen)
{
    TestToolkit::TDialogosGravados avisos;
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLFiltro = u"ID < 0"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
        EXPECT_TRUE(dialogo.isVisible());
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty());
    ASSERT_EQ(avisos.Dialogos.size(), 1);
    EXPECT_TRUE(avisos.Dialogos.first().contains(u"Não foi Selecionado nenhum registro!"_s)) << avisos.Dialogos.first().toStdString();
}

TEST_F(Consultas, QueryErrorsReachTheCaller)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID from TABELA_QUE_NAO_EXISTE"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    EXPECT_ANY_THROW(consulta.Execute());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, PaymentTermsLeaveOutTermZeroAndShowTheirKindInWords)
{
    Responder(1);
    EXPECT_EQ(TPN_Consulta::FaturaPrazo(u"STATUS = 0 AND TIPO_CONTA in (0)"_s), 2);
    ASSERT_EQ(Vistos.size(), 1);
    EXPECT_EQ(Titulos.first(), u" Consulta do Prazo da Fatura"_s);
    EXPECT_EQ(Vistos.first().Cabecalhos, (QStringList { u"Código"_s, u"Descrição"_s, u"Tipo"_s }));
    EXPECT_EQ(Vistos.first().Linhas, (QStringList { u"1|A VISTA|Corrido"_s, u"2|DIA 10|Fixo"_s }));
    Responder(-1);
    EXPECT_EQ(TPN_Consulta::FaturaPrazo(QString()), 0);
    EXPECT_EQ(Vistos.last().Linhas.size(), 3);
}

TEST_F(Consultas, PaymentTypesCanBeLimitedToActiveOnes)
{
    Responder(0);
    Responder(1);
    EXPECT_EQ(TPN_Consulta::TipoPagamento(QString(), true, true), 1);
    EXPECT_EQ(TPN_Consulta::TipoPagamento(u"TIPO in (0,1)"_s, false, false), 2);
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Titulos.first(), u" Consulta do Tipo Pagamento"_s);
    EXPECT_EQ(Vistos[0].Linhas, (QStringList { u"1|DINHEIRO"_s }));
    EXPECT_EQ(Vistos[1].Linhas, (QStringList { u"1|DINHEIRO"_s, u"2|CHEQUE"_s }));
}

} // namespace
