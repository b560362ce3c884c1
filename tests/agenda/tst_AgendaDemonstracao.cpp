// The appointment book of the demonstration database, as its staff meet it this week: the
// coloured categories, the support technician's week with the meeting of everyone, the
// analyst's visit with its recorded position, and the administrator's billing call whose
// pending dialog lists the instalments still open.

#include "../data/tst_TAbsHelpers.h"
#include "../ui/vcl/AmbienteToolkit.h"

#include "access/TPN_Mensagem.h"
#include "agenda/appointments/TCns_CadastroAgendaContaParcela.h"
#include "agenda/appointments/TOtr_Agenda.h"
#include "agenda/appointments/TOtr_AgendaControle.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "core/TDadosGerais.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "support/TRespostasModais.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString &BancoDemonstracao()
{
    static QString caminho;
    return caminho;
}

class AgendaDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        BancoDemonstracao() = TestSupport::TestDatabase::NewDatabase();
        auto anexo = TestSupport::TestDatabase::Connect(BancoDemonstracao());
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }

    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), BancoDemonstracao()));
        FObservador = std::make_unique<TestSupport::TObservador>(BancoDemonstracao());
        TPN_Mensagem::InstalarExibicao([this](TPNForm &) { ++FDialogos; });
        TDadosGerais::getInstance().UsuarioAtual().ID
            = Inteiro(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s);
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    int Inteiro(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }

    int Funcionario(const QString &pUsuario)
    {
        return Inteiro(u"select FK_FUNCIONARIO from SYS_USUARIO where NOME = '%1'"_s.arg(pUsuario));
    }

    static QStringList Legendas(TAbsQuery &pEventos)
    {
        QStringList legendas;
        for (pEventos.First(); !pEventos.Eof(); pEventos.Next())
            legendas << pEventos.FieldByName(u"CAPTION"_s).AsString();
        legendas.sort();
        return legendas;
    }

    std::unique_ptr<TestSupport::TObservador> FObservador;
    int FDialogos = 0;
};

TEST_F(AgendaDemonstracao, TheWeekOfTheSupportTechnicianHasHerVisitTheMeetingAndTheDuty)
{
    TOtr_Agenda agenda;
    const Variant hoje = FObservador->Valor(u"select current_date from RDB$DATABASE"_s);
    const int diaDaSemana = Inteiro(u"select extract(weekday from current_date) from RDB$DATABASE"_s);
    agenda.SetDataIni(hoje.AsDateTime() - diaDaSemana + 1);
    agenda.SetDataFim(hoje.AsDateTime() - diaDaSemana + 7);
    ASSERT_TRUE(agenda.Pesquisar(0, Funcionario(u"SUPORTE"_s), 0, false));
    EXPECT_EQ(Legendas(*agenda.Query()),
        QStringList({ u"Plantão de suporte"_s, u"Reunião semanal da equipe"_s,
            u"Visita de implantação do módulo fiscal"_s }))
        << "this week's, hers and everyone's";
    ASSERT_TRUE(agenda.Query()->Locate(u"CAPTION"_s, u"Plantão de suporte"_s));
    EXPECT_EQ(agenda.Query()->FieldByName(u"OPTIONS"_s).AsInteger(), 3) << "all day";
    for (agenda.Query()->First(); !agenda.Query()->Eof(); agenda.Query()->Next())
        EXPECT_NE(agenda.Query()->FieldByName(u"LABELCOLOR"_s).AsInteger(), 0)
            << "coloured by its category: "
            << agenda.Query()->FieldByName(u"LKP_CATEGORIA"_s).AsString().toStdString();

    ASSERT_TRUE(agenda.Pesquisar(0, Funcionario(u"ANALISTA"_s), 0, false));
    ASSERT_TRUE(agenda.Query()->Locate(u"CAPTION"_s, u"Treinamento do caixa"_s));
    EXPECT_DOUBLE_EQ(agenda.Query()->FieldByName(u"USUARIO_LATITUDE"_s).AsFloat(), -27.5969);
    EXPECT_DOUBLE_EQ(agenda.Query()->FieldByName(u"USUARIO_LONGITUDE"_s).AsFloat(), -48.5495);
    EXPECT_EQ(Inteiro(u"select count(*) from AGENDA_CATEGORIA where coalesce(COR_FUNDO, 0) = 0"_s), 0);
}

TEST_F(AgendaDemonstracao, TheBillingCallListsTheInstalmentsStillOpen)
{
    const int cobranca
        = Inteiro(u"select ID from AGENDA where CAPTION = 'Cobrar as parcelas em atraso da FAT-2041'"_s);
    TfOtr_Agenda dialogo(nullptr, cobranca);
    TestSupport::TRespostasModais respostas;
    respostas.Adicionar([&](QWidget &) {
        EXPECT_TRUE(dialogo.Pnl_Parcelas->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.DBGrid_Contas->model()->rowCount() == 2; }))
            << "two of the three instalments owe something";
        EXPECT_TRUE(dialogo.Pnl_Conta->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.DBLbl_Conta->text() == u"Documento: FAT-2041"_s; }));
        dialogo.SetModalResult(mrCancel);
    });
    dialogo.ShowModal();
    EXPECT_TRUE(respostas.Esgotadas());
    EXPECT_EQ(FDialogos, 0);
}

} // namespace
