// The demonstration rows of support tasks as the support user Mariana (SUPORTE) finds them:
// two tasks ADMIN asked of her department waiting in her execution list, one executed with its
// ticket paused for the task desk, one finished with its ticket, a customer ready for the
// technical-data review and her rights to the task screens; the rows are written once.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"
#include "support/tasks/TCns_ExecutarTarefa.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TarefasDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(u"delete from SYS_USUARIO"_s);
        FObservador->Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        AplicarDemonstracao();
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FAnterior = TDadosGerais::getInstance().UsuarioAtual().ID;
        TDadosGerais::getInstance().UsuarioAtual().ID
            = Valor(u"select ID from SYS_USUARIO where NOME = 'SUPORTE'"_s).AsInteger();
    }
    void TearDown() override
    {
        TDadosGerais::getInstance().UsuarioAtual().ID = FAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void AplicarDemonstracao()
    {
        auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    int FAnterior = 0;
};

TEST_F(TarefasDemonstracao, MarianaEncontraAsTarefasDoSeuDepartamento)
{
    std::unique_ptr<TCns_ExecutarTarefa> lista(TBasePesquisa::Create<TCns_ExecutarTarefa>(nullptr));
    lista->Abrir();
    QStringList assuntos;
    for (TDataSet *linhas = lista->DtSet(); !linhas->Eof(); linhas->Next())
        assuntos << linhas->FieldByName(u"ASSUNTO"_s).AsString();
    EXPECT_EQ(assuntos,
        (QStringList { u"CONFIGURAR REPLICACAO"_s, u"CONFIGURAR BALANCA"_s, u"IMPORTAR CLIENTES"_s }));
    EXPECT_EQ(
        Valor(u"select list(E, ',') from (select T.STATUS || ':' || S.STATUS || ':' || S.TIPO_SUPORTE E from "
              "TAREFA_SUPORTE T join NEW_SUPORTE S on S.ID = T.FK_NEW_SUPORTE order by T.STATUS)"_s)
            .AsString(),
        u"1:2:3,2:3:3"_s);
    // The task's customer and the monthly fees' individual customer wait for their technical data.
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO where TIPO_INFORMACAO = 1 and DADOS_TECNICOS = 0"_s)
                  .AsInteger(),
        2);
    EXPECT_EQ(Valor(u"select count(*) from SYS_USUARIO_MODULO X join SYS_MODULO M on M.ID = X.FK_MODULO join "
                    "SYS_USUARIO U on U.ID = X.FK_USUARIO where U.NOME = 'SUPORTE' and M.MODULO in "
                    "('TfOtr_ExecutarTarefa', 'Tfcad_TarefaSuporte', 'TfCns_TarefaSuporte')"_s)
                  .AsInteger(),
        3);
}

TEST_F(TarefasDemonstracao, AsLinhasSaoEscritasUmaVez)
{
    const int antes = Valor(u"select count(*) from TAREFA_SUPORTE"_s).AsInteger();
    auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
    TDbSchema::ApplyFile(
        *anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo/097_tarefa_suporte.sql"_s));
    anexo.reset();
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_SUPORTE"_s).AsInteger(), antes);
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_SUPORTE where ASSUNTO <> 'CONFIGURAR BALANCA'"_s).AsInteger(), 4);
}

} // namespace
