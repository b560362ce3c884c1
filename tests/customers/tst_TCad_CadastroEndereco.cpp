#include "CadastroTeste.h"

#include "core/TExceptions.h"
#include "core/THttpCliente.h"
#include "core/TInstallSettings.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroEndereco.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosCEP.h"
#include "integrations/T_CEPCorreiosApi.h"
#include "services/T_SysControlledInicializationInternetStatus.h"
#include "support/TServidorHttpLocal.h"

using TestCadastro::TBaseCadastro;
using TestSupport::TServidorHttpLocal;

namespace {

class Endereco : public TBaseCadastro {
public:
    TField &E(const char *pCampo) { return *FEndereco->Campo(QString::fromLatin1(pCampo)); }

protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        T_SysControlledInicializationInternetStatus::INICIALIZAR();
        Executar({ "insert into PAISES (ID, CODIGO, DESCRICAO) values (1, 1058, 'BRASIL')",
            "insert into PAISES (ID, CODIGO, DESCRICAO) values (2, 5860, 'PARAGUAI')",
            "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (10, 'SP', 3550308, "
            "'SAO PAULO')",
            "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (11, 'SC', 4216602, "
            "'SAO JOSE')",
            "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (12, 'SP', 3549805, "
            "'SAO JOSE DO RIO PRETO')" });
        FCadastro = Criar<TCad_Cadastro>();
        FEndereco = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FCadastro.get());
        FCadastro->Incluir();
        FEndereco->Incluir();
    }

    void TearDown() override
    {
        TInstallSettings::Clear();
        TBaseDadosCEP::BD()->Desconectar(true);
        TBaseCadastro::TearDown();
    }

    // The local postal-code base: a second embedded database with one known street.
    void ConectarBaseCep()
    {
        const QString caminho = TestSupport::TestDatabase::NewDatabase();
        TestSupport::TObservador cep(caminho);
        cep.Executar(QStringLiteral(
            "create table CEPS (CEP varchar(8), UF char(2), CIDADE varchar(60), BAIRRO varchar(60), "
            "TIPO_LOGRADOURO varchar(20), LOGRADOURO varchar(100), LOGRADOURO_COMPLETO varchar(120), "
            "COMPLEMENTO varchar(60), NOME varchar(100), CHAVE_CONSULTA varchar(40))"));
        cep.Executar(
            QStringLiteral("insert into CEPS values ('01310100', 'SP', 'São Paulo', 'Bela Vista', 'AV', "
                           "'PAULISTA', 'Avenida Paulista', null, 'PAULISTA', 'x')"));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosCEP::BD(), caminho));
    }

    QString Gravar()
    {
        try {
            FEndereco->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TCad_Cadastro> FCadastro;
    TCad_CadastroEndereco *FEndereco = nullptr;
};

TEST_F(Endereco, PostalCodeIsKeptAsEightDigits)
{
    const std::pair<QString, QString> casos[] = { { QStringLiteral("1234-567"), QStringLiteral("01234567") },
        { QStringLiteral("01310-100"), QStringLiteral("01310100") },
        { QStringLiteral("88015200"), QStringLiteral("88015200") } };
    for (const auto &[digitado, gravado] : casos) {
        E("CEP").SetAsString(digitado);
        EXPECT_EQ(E("CEP").AsString(), gravado) << digitado.toStdString();
    }
}

TEST_F(Endereco, StateSetsBrazilAndAbroadClearsIt)
{
    E("UF").SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(E("FK_PAISES").AsInteger(), 1);
    EXPECT_EQ(E("LKP_PAIS").AsString(), QStringLiteral("BRASIL"));
    E("UF").SetAsString(QStringLiteral("EX"));
    EXPECT_TRUE(E("FK_PAISES").IsNull());
    E("LKP_PAIS_CODIGO").SetAsInteger(5860);
    EXPECT_EQ(E("FK_PAISES").AsInteger(), 2);
    EXPECT_EQ(E("PAIS").AsString(), QStringLiteral("PARAGUAI"));
    E("UF").SetAsString(QStringLiteral("EX"));
    EXPECT_EQ(E("FK_PAISES").AsInteger(), 2) << "a foreign country stays";
}

TEST_F(Endereco, CityFindsItsMunicipalityInTheSameState)
{
    E("UF").SetAsString(QStringLiteral("SC"));
    E("CIDADE").SetAsString(QStringLiteral("sao paulo"));
    EXPECT_TRUE(E("FK_UF_MUNICIPIO_IBGE").IsNull()) << "another state's city";
    E("UF").SetAsString(QStringLiteral("SP"));
    E("CIDADE").SetAsString(QStringLiteral("Sao Paulo"));
    EXPECT_EQ(E("FK_UF_MUNICIPIO_IBGE").AsInteger(), 10);
    EXPECT_EQ(E("LKP_MUNICIPIO_CODIGO").AsInteger(), 3550308);
    E("LKP_MUNICIPIO_CODIGO").SetAsInteger(3549805);
    EXPECT_EQ(E("FK_UF_MUNICIPIO_IBGE").AsInteger(), 12);
    EXPECT_EQ(E("CIDADE").AsString(), QStringLiteral("SAO JOSE DO RIO PRETO"));
}

TEST_F(Endereco, PhonesTakeTheirMaskAndWhatsappFollowsTheMobile)
{
    E("UF").SetAsString(QStringLiteral("SP"));
    E("CELULAR").SetAsString(QStringLiteral("11987654321"));
    EXPECT_EQ(E("CELULAR").AsString(), QStringLiteral("(11)98765-4321"));
    E("FONE_OUTRO").SetAsString(QStringLiteral("1132514000"));
    EXPECT_EQ(E("FONE_OUTRO").AsString(), QStringLiteral("(11) 3251-4000"));
    E("WHATSAPP").SetAsString(QStringLiteral("(  )     -"));
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(E("WHATSAPP").AsString(), QStringLiteral("(11)98765-4321"));
}

TEST_F(Endereco, CodedPhoneColumnsShowTheirCaptions)
{
    const struct {
        const char *Campo;
        QString Texto;
        int Codigo;
    } casos[] = { { "FONE_PREFERENCIAL", QStringLiteral("Celular"), 2 },
        { "CELULAR_OPERADORA", QStringLiteral("Nextel"), 5 },
        { "FONE_OUTRO_OPERADORA", QStringLiteral("Vivo"), 1 },
        { "FONE_PREFERENCIAL", QStringLiteral("Fax"), -1 } };
    for (const auto &caso : casos) {
        E(caso.Campo).SetText(caso.Texto);
        EXPECT_EQ(E(caso.Campo).AsInteger(), caso.Codigo) << caso.Campo;
        EXPECT_EQ(E(caso.Campo).Text(), caso.Codigo < 0 ? QString() : caso.Texto);
    }
    E("FONE_PREFERENCIAL").SetText(QString());
    EXPECT_TRUE(E("FONE_PREFERENCIAL").IsNull());
}

TEST_F(Endereco, ChecksBeforePosting)
{
    const struct {
        const char *Caso;
        QString Email;
        QString UF;
        QString Esperado;
    } casos[] = {
        { "valid", QStringLiteral("ana@loja.com.br"), QStringLiteral("SP"), QString() },
        { "bad contact e-mail", QStringLiteral("ana@loja."), QStringLiteral("SP"),
            QStringLiteral("O E-Mail digitado no campo Contato E-Mail é inválido!") },
        { "no state", QString(), QString(), QStringLiteral("UF do Endereço Invalido") },
        { "lower-case state", QString(), QStringLiteral("sp"), QStringLiteral("UF do Endereço Invalido") },
        { "abroad", QString(), QStringLiteral("EX"), QString() },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FEndereco->Cancelar();
        FEndereco->Incluir();
        EXPECT_EQ(E("TIPO_ENDERECO").AsInteger(), 0);
        EXPECT_TRUE(E("NUMERO").IsNull());
        E("CONTATO_EMAIL").SetAsString(caso.Email);
        E("UF").SetAsString(caso.UF);
        EXPECT_EQ(Gravar(), caso.Esperado);
    }
    FEndereco->Cancelar();
    FEndereco->Incluir();
    FEndereco->SetValidar(false);
    EXPECT_EQ(Gravar(), QString()) << "checks turned off";
}

TEST_F(Endereco, CollectionAddressIsItsOwnKind)
{
    auto cobranca = TBaseSistema::Create<TCad_CadastroEnderecoCobranca>(FCadastro.get());
    cobranca->Incluir();
    EXPECT_EQ(cobranca->Campo(QStringLiteral("TIPO_ENDERECO"))->AsInteger(), 1);
    EXPECT_EQ(cobranca->TipoEndereco(), EndTp_Cobranca);
    FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("LOJA"));
    FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->SetAsString(QStringLiteral("11.222.333/0001-81"));
    FCadastro->Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
    for (TCad_CadastroEndereco *endereco : { FEndereco, static_cast<TCad_CadastroEndereco *>(cobranca) })
        endereco->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("SP"));
    FCadastro->Gravar();
    FCadastro->SendToDB();
    const int id = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_EQ(
        Valor(QStringLiteral("select list(TIPO_ENDERECO) from (select TIPO_ENDERECO from CADASTRO_ENDERECO "
                             "where FK_CADASTRO = %1 order by TIPO_ENDERECO)")
                  .arg(id))
            .AsString(),
        QStringLiteral("0,1"));
}

// The local base answers first; the web API is asked only for a code the base lacks, and only
// while the internet is up.
TEST_F(Endereco, PostalCodeFillAsksTheLocalBaseThenTheWebWhenOnline)
{
    ConectarBaseCep();
    const QByteArray resposta = TServidorHttpLocal::Ok(
        R"({"tipoLogradouro": "Rua", "logradouro": "Felipe Schmidt", "bairro": "Centro", "localidade": "Florianópolis", "uf": "sc"})");
    const struct {
        const char *Caso;
        QString CEP;
        bool Online;
        int Pedidos;
        QString Logradouro;
        QString Cidade;
    } casos[] = {
        // The city finds its municipality, whose name it then takes.
        { "local", QStringLiteral("01310-100"), true, 0, QStringLiteral("PAULISTA"),
            QStringLiteral("SAO PAULO") },
        { "web", QStringLiteral("88015-200"), true, 1, QStringLiteral("FELIPE SCHMIDT"),
            QStringLiteral("FLORIANOPOLIS") },
        { "offline", QStringLiteral("88015-200"), false, 0, QString(), QString() },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TServidorHttpLocal servidor({ { "/cep/88015200", resposta } }, 1);
        TInstallSettings::Set(QStringLiteral("CEP_API_URL"), servidor.Url("/cep/%1"));
        SetGInternetStatus(caso.Online);
        FEndereco->Cancelar();
        FEndereco->Incluir();
        E("CEP").SetAsString(caso.CEP);
        FEndereco->ColocaCep();
        EXPECT_EQ(servidor.Atendidos(), caso.Pedidos);
        EXPECT_EQ(E("LOGRADOURO").AsString(), caso.Logradouro);
        EXPECT_EQ(E("CIDADE").AsString(), caso.Cidade);
        if (!caso.Logradouro.isEmpty()) {
            EXPECT_EQ(E("PAIS").AsString(), QStringLiteral("BRASIL"));
            EXPECT_EQ(E("FK_PAISES").AsInteger(), 1);
        }
        if (servidor.Atendidos() == 0)
            THttpCliente().Get(servidor.Url("/"));
    }
}

TEST_F(Endereco, PostalCodeFillOnABrokenLocalBaseFailsOnlyOffline)
{
    // A base without the postal-code tables fails every read.
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosCEP::BD(), TestSupport::TestDatabase::NewDatabase()));
    TInstallSettings::Set(QStringLiteral("CEP_API_URL"), QString());
    E("CEP").SetAsString(QStringLiteral("01310100"));
    SetGInternetStatus(true);
    EXPECT_NO_THROW(FEndereco->ColocaCep());
    EXPECT_TRUE(E("LOGRADOURO").IsNull());
    SetGInternetStatus(false);
    EXPECT_ANY_THROW(FEndereco->ColocaCep());
}

TEST_F(Endereco, WebAnswerOtherThanOkFindsNothing)
{
    TServidorHttpLocal servidor({}, 1);
    TInstallSettings::Set(QStringLiteral("CEP_API_URL"), servidor.Url("/cep/%1"));
    EXPECT_TRUE(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("99999-999")).Endereco.isEmpty());
    EXPECT_EQ(servidor.Atendidos(), 1);
}

} // namespace
