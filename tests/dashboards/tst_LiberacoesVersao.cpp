// The release tables of the versions: the script completes a database that lacks them (or
// lacks a column) and runs again unchanged, and the demonstration has a group's release of
// its own build.

#include "tst_DashboardTeste.h"

#include <QDir>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

class LiberacoesVersao : public TDashboardTeste {
protected:
    int Colunas(const QString &pTabela, const QString &pColunas)
    {
        return Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '%1' and "
                     "RDB$FIELD_NAME in (%2)"_s.arg(pTabela, pColunas))
            .AsInteger();
    }
};

TEST_F(LiberacoesVersao, ScriptCompletesTheTablesAndRunsAgainUnchanged)
{
    AplicarDuasVezes(u"134_liberacoes_versao.sql"_s,
        { u"drop table VERSAO_LIBERACAO_SISTEMA"_s, u"alter table VERSAO_PROGRAMA drop DATA_HORA"_s });
    EXPECT_EQ(Colunas(u"VERSAO_LIBERACAO"_s,
                  u"'ID', 'FK_USUARIO', 'FK_VERSAO', 'FK_CADASTRO_GRUPO', 'DATA_HORA'"_s),
        5);
    EXPECT_EQ(Colunas(u"VERSAO_LIBERACAO_SISTEMA"_s, u"'ID', 'FK_VERSAO_LIBERACAO', 'FK_SISTEMA'"_s), 3);
    EXPECT_EQ(Colunas(u"VERSAO_PROGRAMA"_s, u"'FK_USUARIO', 'DATA_HORA'"_s), 2);
    Executar(u"insert into VERSAO_LIBERACAO_SISTEMA (ID, FK_VERSAO_LIBERACAO, FK_SISTEMA) values "
             "(next value for GEN_VERSAO_LIBERACAO_SISTEMA, 1, 1)"_s);
}

TEST_F(LiberacoesVersao, TheDemonstrationReleasesAGroupItsOwnBuild)
{
    Executar(u"delete from SYS_USUARIO"_s);
    Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
    {
        auto anexo = TestDatabase::Connect(FCaminho);
        TDbSchema::ApplyFolder(*anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(u"demo"_s));
    }
    EXPECT_EQ(
        Valor(u"select count(*) from VERSAO_LIBERACAO L "
              "join VERSAO_LIBERACAO_SISTEMA S on S.FK_VERSAO_LIBERACAO = L.ID "
              "join VERSAO_PROGRAMA P on P.FK_SISTEMA = S.FK_SISTEMA and P.FK_CADASTRO_GRUPO = "
              "L.FK_CADASTRO_GRUPO "
              "and P.FK_VERSAO = L.FK_VERSAO and P.TIPO = 1 and P.STATUS = 0 "
              "join CADASTRO_GRUPO G on G.ID = L.FK_CADASTRO_GRUPO and G.DESCRICAO = 'GRUPO SERRA VERDE'"_s)
            .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select count(*) from VERSAO_PROGRAMA where DATA_HORA is null or FK_USUARIO is null"_s)
                  .AsInteger(),
        0);
}

} // namespace
