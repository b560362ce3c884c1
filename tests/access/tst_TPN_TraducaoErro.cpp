#include "access/TPN_TraducaoErro.h"

#include "../data/tst_TAbsHelpers.h"
#include "data/fb/EFbError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::TObservador;

// Tables named as the rows name them, so the server itself writes the violations.
class TraducaoErroBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FBanco = std::make_unique<TObservador>(TestSupport::TestDatabase::NewDatabase());
        for (const char *ddl : {
                 "alter table SYS_USUARIO add CODIGO integer",
                 "create unique index IND_SYS_USUARIO_5 on SYS_USUARIO (CODIGO)",
                 "create table SYS_USER_SERVICE (ID integer not null, LOGIN varchar(20),"
                 " constraint UNQ_SYS_USER_SERVICE_2 unique (LOGIN))",
                 "alter table PARAMETROS_IMPRESSO add FK_LAYOUT integer",
                 "alter table PARAMETROS_IMPRESSO add constraint FK_PARAMETROS_IMPRESSO_2"
                 " foreign key (FK_LAYOUT) references LAYOUT (ID)",
                 "create table PRODUTO_FISCAL (ID integer not null primary key, BC_SUBS_TRIBUTARIA "
                 "numeric(15,2) not null)",
                 "create domain D_LIMITE numeric(15,2) check (value >= 0)",
                 "alter table CADASTRO add LIMITE_VENDA_VALOR D_LIMITE",
             })
            FBanco->Executar(QString::fromLatin1(ddl));
        for (const char *dado : { "insert into CADASTRO_GRUPO (ID) values (1)",
                 "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (1, 1, 10)",
                 "insert into SYS_USER_SERVICE values (1, 'ANA')", "insert into LAYOUT (ID) values (1)",
                 "insert into CADASTRO (ID) values (1)",
                 "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_LAYOUT) values (1, 1)" })
            FBanco->Executar(QString::fromLatin1(dado));
    }
    static void TearDownTestSuite() { FBanco.reset(); }

    static std::optional<EFbError> Falha(const char *pSql)
    {
        try {
            FBanco->Executar(QString::fromLatin1(pSql));
        } catch (const EFbError &E) {
            return E;
        }
        return std::nullopt;
    }

    static inline std::unique_ptr<TObservador> FBanco;
};

TEST_F(TraducaoErroBanco, RealViolationsGiveTheirRowsSentence)
{
    const struct {
        const char *Sql;
        int Linha;
        const char *Mensagem;
    } casos[] = {
        // A unique index, reported as a duplicate value: the wording of the key-constraint rows
        // never matches it; the code and the index name do, and the first such row is 22.
        { "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (2, 1, 11)", 22,
            "Esse grupo de empresa já possui um usuário!" },
        { "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (3, null, 10)", 78,
            "Este Código de Usuário já foi cadastrado em outro usuário, por favor, insira um novo!" },
        { "insert into SYS_USER_SERVICE values (2, 'ANA')", 88, "Login de usuário já cadastrado!" },
        { "delete from LAYOUT", 21,
            "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!" },
        { "update PARAMETROS_IMPRESSO set FK_LAYOUT = 99", 21,
            "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!" },
        { "insert into PRODUTO_FISCAL (ID) values (1)", 118,
            "Por favor, preencha o valor da Base de Cálculo Substituição Tributária!" },
        { "insert into CADASTRO (ID, LIMITE_VENDA_VALOR) values (2, -1)", 63,
            "O Valor Limite de Venda tem que ser maior ou igual a zero!" },
    };
    for (const auto &caso : casos) {
        const std::optional<EFbError> erro = Falha(caso.Sql);
        ASSERT_TRUE(erro) << caso.Sql;
        EXPECT_EQ(TPN_TraducaoErro::Linha(*erro), caso.Linha) << caso.Sql << "\n"
                                                              << erro->Message().toStdString();
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(*erro), QString::fromUtf8(caso.Mensagem)) << caso.Sql;
    }
}

TEST_F(TraducaoErroBanco, TheServersTextIsPassedThroughAndMatchesTheTextPatterns)
{
    const std::optional<EFbError> chave = Falha("insert into SYS_USER_SERVICE values (3, 'ANA')");
    ASSERT_TRUE(chave);
    EXPECT_EQ(TPN_TraducaoErro::Linha(chave->Message()), 88);
    const std::optional<EFbError> estrangeira = Falha("update PARAMETROS_IMPRESSO set FK_LAYOUT = 98");
    ASSERT_TRUE(estrangeira);
    EXPECT_EQ(TPN_TraducaoErro::Linha(estrangeira->Message()), 21);
    EXPECT_TRUE(estrangeira->Arguments().contains(QStringLiteral("FK_PARAMETROS_IMPRESSO_2")));
    const std::optional<EFbError> nula = Falha("insert into PRODUTO_FISCAL (ID) values (2)");
    ASSERT_TRUE(nula);
    EXPECT_EQ(TPN_TraducaoErro::Linha(nula->Message()), 118);
}

TEST_F(TraducaoErroBanco, AnUnlistedConstraintIsLeftAlone)
{
    const std::optional<EFbError> erro = Falha("insert into CADASTRO_GRUPO (ID) values (1)");
    ASSERT_TRUE(erro);
    EXPECT_EQ(TPN_TraducaoErro::Traduzir(*erro), std::nullopt);
}

} // namespace
