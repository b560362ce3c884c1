#include "tst_TAbsHelpers.h"

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosCEP.h"
#include "data/TPN_DataBase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using TestSupport::ConectarTeste;
using TestSupport::TestDatabase;
using TestSupport::TObservador;

namespace {

// The newer layout: one table.
const char *const kBaseNova[] = {
    "create table CEPS (CEP varchar(8), UF char(2), CIDADE varchar(60), BAIRRO varchar(60), "
    "TIPO_LOGRADOURO varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), "
    "COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(40))",
    "insert into CEPS values ('01001000', 'SP', 'São Paulo', 'Sé', 'Pça', 'da Sé', 'Praça da Sé', "
    "'lado ímpar', 'da Sé', 'x')",
    "insert into CEPS values ('88010000', 'SC', 'Florianópolis', 'Centro', 'R', 'Felipe Schmidt', "
    "'Rua Felipe Schmidt', null, 'Felipe Schmidt', 'y')",
};

// The older layout: the district is the one whose code is the sum of the street's two codes.
const char *const kBaseAntiga[] = {
    "create table LOCALIDADES (CODIGO integer, NOME varchar(60), UF char(2))",
    "create table BAIRROS (LOCALIDADE integer, CODIGO integer, NOME varchar(60))",
    "create table TIPO (CODIGO integer, ABREV varchar(10))",
    "create table MAIN (CEP varchar(8), NOME varchar(100), LOCALIDADE integer, CODIGO_BAIRRO_INI integer, "
    "CODIGO_BAIRRO_FIM integer, CODIGO_TIPO integer)",
    "insert into LOCALIDADES values (1, 'Goiânia', 'GO')",
    "insert into LOCALIDADES values (2, 'Niterói', 'RJ')",
    "insert into BAIRROS values (1, 3, 'Setor Marista')",
    "insert into BAIRROS values (1, 5, 'Setor Bueno')",
    "insert into BAIRROS values (2, 3, 'Icaraí')",
    "insert into TIPO values (1, 'Av')",
    "insert into TIPO values (2, 'R')",
    "insert into MAIN values ('74150010', 'T-63', 1, 2, 3, 2)",
    "insert into MAIN values ('24230000', 'Roberto Silveira', 2, 1, 2, 1)",
};

template <size_t N> QString CriarBase(const char *const (&pComandos)[N])
{
    const QString path = TestDatabase::NewDatabase();
    TObservador observador(path);
    for (const char *comando : pComandos)
        observador.Executar(QString::fromUtf8(comando));
    return path;
}

QString Texto(const TEndereco &pEndereco)
{
    return QStringList { pEndereco.Tipo, pEndereco.Endereco, pEndereco.Bairro, pEndereco.Cidade,
        pEndereco.UF }
        .join(QLatin1Char('|'));
}

class BaseDadosCEP : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
        FPathNova = CriarBase(kBaseNova);
        FPathAntiga = CriarBase(kBaseAntiga);
    }

    static inline QString FPathNova, FPathAntiga;
};

TEST_F(BaseDadosCEP, BothLayoutsAnswerTheLookup)
{
    const struct {
        const QString &Path;
        bool BaseNova;
        const char *Cep;
        QString Endereco;
    } casos[] = {
        // Only the city loses its accents.
        { FPathNova, true, "01001000", QStringLiteral("Pça|da Sé|Sé|Sao Paulo|SP") },
        { FPathNova, true, "88010000", QStringLiteral("R|Felipe Schmidt|Centro|Florianopolis|SC") },
        { FPathNova, true, "99999999", QStringLiteral("||||") },
        { FPathAntiga, false, "74150010", QStringLiteral("R|T-63|Setor Bueno|Goiania|GO") },
        { FPathAntiga, false, "24230000", QStringLiteral("Av|Roberto Silveira|Icaraí|Niteroi|RJ") },
        { FPathAntiga, false, "99999999", QStringLiteral("||||") },
    };
    for (const auto &caso : casos) {
        TBaseDadosCEP cep { nullptr };
        ASSERT_TRUE(ConectarTeste(cep, caso.Path));
        EXPECT_EQ(cep.BaseNova(), caso.BaseNova) << caso.Cep;
        EXPECT_EQ(Texto(cep.RetornaEndereco(QString::fromUtf8(caso.Cep))), caso.Endereco) << caso.Cep;
        // The read-only level is closed again.
        EXPECT_EQ(Texto(cep.RetornaEndereco(QString::fromUtf8(caso.Cep))), caso.Endereco) << caso.Cep;
    }
}

TEST_F(BaseDadosCEP, AQuoteInThePostalCodeIsOnlyACharacter)
{
    const struct {
        const QString &Path;
        const char *Cep;
    } casos[] = {
        { FPathNova, "0100'1000" },
        { FPathNova, "' or '1'='1" },
        { FPathNova, "01001000' --" },
        // The older layout binds the value to a parameter as long as its column.
        { FPathAntiga, "7415'010" },
        { FPathAntiga, "'or'1'='" },
    };
    for (const auto &caso : casos) {
        TBaseDadosCEP cep { nullptr };
        ASSERT_TRUE(ConectarTeste(cep, caso.Path));
        EXPECT_EQ(Texto(cep.RetornaEndereco(QString::fromUtf8(caso.Cep))), QStringLiteral("||||"))
            << caso.Cep;
    }
}

TEST_F(BaseDadosCEP, TheLayoutIsCheckedOncePerObject)
{
    const QString path = CriarBase(kBaseAntiga);
    {
        TBaseDadosCEP cep { nullptr };
        ASSERT_TRUE(ConectarTeste(cep, path));
        EXPECT_EQ(Texto(cep.RetornaEndereco(QStringLiteral("74150010"))),
            QStringLiteral("R|T-63|Setor Bueno|Goiania|GO"));
        TObservador observador(path);
        for (const char *comando : kBaseNova)
            observador.Executar(QString::fromUtf8(comando));
        EXPECT_FALSE(cep.BaseNova());
        EXPECT_EQ(Texto(cep.RetornaEndereco(QStringLiteral("74150010"))),
            QStringLiteral("R|T-63|Setor Bueno|Goiania|GO"));
    }
    TBaseDadosCEP cep { nullptr };
    ASSERT_TRUE(ConectarTeste(cep, path));
    EXPECT_TRUE(cep.BaseNova());
    EXPECT_EQ(Texto(cep.RetornaEndereco(QStringLiteral("74150010"))), QStringLiteral("||||"));
    EXPECT_EQ(
        Texto(cep.RetornaEndereco(QStringLiteral("01001000"))), QStringLiteral("Pça|da Sé|Sé|Sao Paulo|SP"));
}

TEST_F(BaseDadosCEP, DatabaseErrorsPassAfterTheRollback)
{
    const QString path = CriarBase(kBaseNova);
    TBaseDadosCEP cep { nullptr };
    ASSERT_TRUE(ConectarTeste(cep, path));
    ASSERT_TRUE(cep.BaseNova());
    TObservador(path).Executar(QStringLiteral("drop table CEPS"));
    EXPECT_THROW(cep.RetornaEndereco(QStringLiteral("01001000")), Exception);
    // A layout set by hand is used from then on.
    cep.SetBaseNova(false);
    EXPECT_THROW(cep.RetornaEndereco(QStringLiteral("74150010")), Exception);
    for (const char *comando : kBaseAntiga)
        TObservador(path).Executar(QString::fromUtf8(comando));
    EXPECT_EQ(Texto(cep.RetornaEndereco(QStringLiteral("74150010"))),
        QStringLiteral("R|T-63|Setor Bueno|Goiania|GO"));
}

TEST_F(BaseDadosCEP, OneInstanceOwnedByTheApplication)
{
    TBaseDadosCEP *cep = TBaseDadosCEP::BD();
    ASSERT_NE(cep, nullptr);
    EXPECT_EQ(TBaseDadosCEP::BD(), cep);
    EXPECT_EQ(cep->parent(), QCoreApplication::instance());
    EXPECT_FALSE(cep->Connected());
}

} // namespace
