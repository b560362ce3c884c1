// The request tables' script on a database that already holds requests written before it:
// new requests, runs and analysis rows take keys after the stored ones, and the stored
// requests read as generic, without web or documentation change. The script changes nothing
// when it runs again.

#include "RequisicaoTeste.h"

#include "data/TDbSchema.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class RequisicoesEsquema : public TRequisicaoTeste {
protected:
    void AplicarScripts()
    {
        auto anexo = TestSupport::TestDatabase::Connect(FPath);
        const QDir esquema(TestSupport::TestDatabase::SchemaDir());
        for (const char *script : { "127_requisicoes.sql", "127_requisicoes_existentes.sql" })
            TDbSchema::ApplyFile(*anexo, esquema.filePath(QString::fromLatin1(script)));
    }
};

TEST_F(RequisicoesEsquema, AsChavesSeguemAsLinhasGravadasEAsAntigasSaoGenericas)
{
    Executar(u"insert into REQUISICAO (ID, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS, TIPO, "
             "WEB_ALTERACAO, DOCUMENTACAO) values (5000, 500, 10, 20, 20, 1, null, null, null)"_s);
    Executar(u"insert into REQUISICAO (ID, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS, TIPO, "
             "WEB_ALTERACAO, DOCUMENTACAO) values (5001, 500, 10, 20, 20, 4, 1, 'S', 'S')"_s);
    Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS) values (7000, 5000, 1)"_s);
    Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, STATUS) values (8000, 5000, 1)"_s);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        AplicarScripts();
        EXPECT_EQ(
            Valor(u"select list(ID || ':' || TIPO || WEB_ALTERACAO || DOCUMENTACAO, ',') from (select * "
                  "from REQUISICAO order by ID)"_s)
                .AsString(),
            u"5000:0NN,5001:1SS"_s);
        EXPECT_EQ(
            Valor(u"select gen_id(GEN_REQUISICAO_ID, 0) || ',' || gen_id(GEN_REQUISICAO_TESTE_ID, 0) || ',' "
                  "|| gen_id(GEN_REQUISICAO_TESTE_ANALISE, 0) from RDB$DATABASE"_s)
                .AsString(),
            u"5001,7000,8000"_s);
    }
    auto requisicao = Novo<TCad_Requisicao>();
    requisicao->Incluir();
    C(*requisicao, "FK_CADASTRO").SetAsInteger(500);
    C(*requisicao, "FK_SISTEMA").SetAsInteger(10);
    C(*requisicao, "FK_VERSAO").SetAsInteger(20);
    auto &analises = *TBaseSistema::Create<TCad_RequisicaoTesteAnalise>(requisicao.get());
    auto &testes = *TBaseSistema::Create<TCad_RequisicaoTeste>(requisicao.get());
    analises.Incluir();
    analises.Gravar();
    testes.Incluir();
    testes.Gravar();
    requisicao->Gravar();
    requisicao->SendToDB();
    EXPECT_EQ(C(*requisicao, "ID").AsInteger(), 5002);
    EXPECT_EQ(C(testes, "ID").AsInteger(), 7001);
    EXPECT_EQ(C(analises, "ID").AsInteger(), 8001);
}

} // namespace
