// The tickets of the demonstration database as the support technician opens them: one in
// every state, with their intervals, tags and the attachment of the paused one, and the
// technicians the database keeps from the intervals.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NovoSuporteDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        FBanco = TestSupport::TestDatabase::NewDatabase();
        auto anexo = TestSupport::TestDatabase::Connect(FBanco);
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }

    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FBanco));
        FObservador = std::make_unique<TestSupport::TObservador>(FBanco);
        TDadosGerais::getInstance().UsuarioAtual().ID
            = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    static inline QString FBanco;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(NovoSuporteDemonstracao, EveryStateHasATicketThatLoadsWithItsDetails)
{
    const QString tecnico
        = FObservador->Valor(u"select '|' || FK_FUNCIONARIO || '|' from SYS_USUARIO where NOME = 'SUPORTE'"_s)
              .AsString();
    QStringList estados;
    const Variant ids = FObservador->Valor(
        u"select list(ID) from (select S.ID from NEW_SUPORTE S join CADASTRO C on C.ID = "
        "S.FK_EMPRESA where S.TIPO_SUPORTE = 0 and C.CNPJ_CPF in ('33.000.167/0001-01', "
        "'60.746.948/0001-12') order by S.STATUS)"_s);
    ASSERT_FALSE(ids.IsNull());
    int anexos = 0;
    for (const QString &id : ids.AsString().split(u',')) {
        auto ticket = std::unique_ptr<TCad_NovoSuporte>(TBaseSistema::Create<TCad_NovoSuporte>(nullptr));
        auto *intervalos = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
        auto *arquivos = TBaseSistema::Create<TCad_NovoSuporteAnexo>(ticket.get());
        ticket->LoadFromDBChildrens({ Variant(id.toInt()) });
        ASSERT_FALSE(ticket->DtSet()->IsEmpty()) << id.toStdString();
        const QString estado = ticket->Campo(u"STATUS"_s)->DisplayText();
        estados << estado;
        EXPECT_FALSE(ticket->Campo(u"LKP_EMPRESA"_s)->AsString().isEmpty()) << estado.toStdString();
        const bool emEspera = estado == u"Em Espera"_s;
        EXPECT_EQ(intervalos->DtSet()->RecordCount(), emEspera ? 0 : 2) << estado.toStdString();
        EXPECT_EQ(ticket->Campo(u"TAG"_s)->IsNull(), emEspera) << estado.toStdString();
        EXPECT_EQ(ticket->Campo(u"CACHE_TECNICOS"_s)->AsString(), emEspera ? QString() : tecnico);
        anexos += arquivos->DtSet()->RecordCount();
    }
    EXPECT_EQ(estados,
        (QStringList { u"Em Atendimento"_s, u"Em Espera"_s, u"Atendimento Pausado"_s, u"Finalizado"_s,
            u"Sem Solução"_s }));
    EXPECT_EQ(anexos, 1);
}

} // namespace
