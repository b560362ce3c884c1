#include "CadastroTeste.h"

#include "core/TExceptions.h"
#include "customers/TCad_Empresa.h"
#include "customers/TCns_Empresa.h"
#include "data/TAbsDtSet.h"

#include <QFile>

using TestCadastro::TBaseCadastro;

namespace {

class Empresa : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        FEmpresa = Criar<TCad_Empresa>();
    }

    TField &C(const char *pCampo) { return *FEmpresa->Campo(QString::fromLatin1(pCampo)); }

    std::unique_ptr<TCad_Empresa> FEmpresa;
};

TEST_F(Empresa, ANewCompanyIsOwnAndMustNameItsContributorKind)
{
    FEmpresa->Incluir();
    EXPECT_EQ(C("CHK_EMPRESA").AsString(), QStringLiteral("S"));
    EXPECT_TRUE(C("CONTRIBUINTE_ICMS").IsNull());
    C("RAZAO_SOCIAL").SetAsString(QStringLiteral("FILIAL NORTE"));
    C("CNPJ_CPF").SetAsString(QStringLiteral("60.746.948/0001-12"));
    C("STATUS").SetAsInteger(1);
    try {
        FEmpresa->Gravar();
        FAIL() << "posted";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Informe o campo Contribuinte ICMS!"));
    }
    C("CONTRIBUINTE_ICMS").SetAsInteger(9);
    C("CHK_EMPRESA").SetAsString(QStringLiteral("N"));
    FEmpresa->Gravar();
    FEmpresa->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select CHK_EMPRESA from CADASTRO where ID = %1").arg(C("ID").AsInteger()))
                  .AsString(),
        QStringLiteral("S"))
        << "a company cleared on screen is saved as one again";
    EXPECT_GT(C("ID").AsInteger(), 100) << "the party generator";
}

TEST_F(Empresa, LowestFreeCodeUpToAHundred)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (2, 'B', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (4, 'D', 1)" });
    EXPECT_EQ(FEmpresa->GetEmpresaCodigo(), 3);
    FObservador->Executar(
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= 100) do begin "
                       "update or insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (:i, 'X', 1) "
                       "matching (ID); i = i + 1; "
                       "end end"));
    EXPECT_EQ(FEmpresa->GetEmpresaCodigo(), 101);
}

TEST_F(Empresa, SummaryOfTheSavedCompanyMatchesTheGoldenText)
{
    Executar({ "update CADASTRO set CNPJ_CPF = '11.222.333/0001-81', RAZAO_SOCIAL = 'SERRA VERDE LTDA', "
               "FANTASIA = 'SERRA VERDE' where ID = 1",
        "insert into CADASTRO_FISCAL (FK_CADASTRO, CEI) values (1, '123456789012')",
        "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (1, 'SP', 3550308, 'SAO "
        "PAULO')",
        "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (2, 'SC', 4205407, "
        "'CENTRO')",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, "
        "UF, CEP, "
        "FK_UF_MUNICIPIO_IBGE) values (20, 1, 0, 'AV', 'PAULISTA', '1000', 'BELA VISTA', 'SP', '01310100', "
        "1)",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, LOGRADOURO, NUMERO, "
        "COMPLEMENTO, "
        "UF, CEP, FK_UF_MUNICIPIO_IBGE) values (21, 1, 4, 'OBRA CENTRO', 'FELIPE SCHMIDT', '0', 'SALA 2', "
        "'SC', "
        "'88015200', 2)",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, TIPO, LOGRADOURO, NUMERO) "
        "values (22, 1, 4, 'DEPOSITO', 'RUA', 'TRAJANO', '11')" });
    FEmpresa->LoadFromDB({ Variant(1) });
    FEmpresa->Editar();
    C("RAZAO_SOCIAL").SetAsString(QStringLiteral("NAO GRAVADO"));
    QFile golden(QStringLiteral(CALDRIX_GOLDEN_DIR "/empresa.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(FEmpresa->GetJsonAtual(), QString::fromUtf8(golden.readAll()));
    EXPECT_EQ(FEmpresa->DtSet()->State(), dsEdit) << "the pending edit stays";
}

TEST_F(Empresa, SummaryOfABareCompanyHasNoFiscalOrBillingMembers)
{
    FEmpresa->LoadFromDB({ Variant(1) });
    const QString json = FEmpresa->GetJsonAtual();
    EXPECT_EQ(json,
        QStringLiteral("{\n  \"CNPJ\": \"\",\n  \"RAZAO\": \"A CASA\",\n  \"FANTASIA\": \"\",\n"
                       "  \"END_PRESTACAO_SERVICO\": []\n}"));
}

TEST_F(Empresa, LoadingAndDeletingACompanyWithoutContributorKindWork)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA) values (9, 'ANTIGA', 1, 'S')" });
    FEmpresa->LoadFromDB({ Variant(9) });
    ASSERT_FALSE(FEmpresa->DtSet()->IsEmpty());
    FEmpresa->Excluir();
    FEmpresa->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where ID = 9")).AsInteger(), 0);
}

TEST_F(Empresa, CompanySearchFindsOnlyOwnCompanies)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA) values (2, 'A CASA CLIENTE', 1, "
               "'N')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA) values (3, 'A CASA FILIAL', 1, 'S')" });
    std::unique_ptr<TCns_Empresa> busca(TBasePesquisa::Create<TCns_Empresa>(nullptr));
    busca->Razao = QStringLiteral("A CASA");
    busca->Abrir();
    QStringList achados;
    for (busca->DtSet()->First(); !busca->DtSet()->Eof(); busca->DtSet()->Next())
        achados << busca->DtSet()->FieldByName(QStringLiteral("ID")).AsString();
    EXPECT_EQ(achados, QStringList({ QStringLiteral("1"), QStringLiteral("3") }));
}

} // namespace
