#include "ClienteTeste.h"

#include "core/Rtl_DateTime.h"
#include "core/TInstallSettings.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "data/TAbsDtSet.h"

#include <QDate>

using TestCadastro::TBaseCliente;

namespace {

const QString kSemMensalidade = QStringLiteral(
    "erro: Sistema não disponível para este cliente!\rPor favor, verifique com o setor administrativo.");
const QString kRepetido = QStringLiteral("erro: Este sistema já foi lançado, por favor verifique.");

// Customer 40 pays the fee of service 100, which covers system 1 (ERP); service 101 covers
// system 3 (PDV); system 2 is a utility. Party 41 is an own company, 9999 the exempt customer.
class ClienteSistema : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (40, 'CLIENTE ERP', "
                   "'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (41, 'FILIAL', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (9999, 'A CASA COMO "
            "CLIENTE', 'S', 1)",
            "insert into SISTEMA (ID, DESCRICAO, TIPO, UTILITARIO) values (1, 'ERP', 0, 'N')",
            "insert into SISTEMA (ID, DESCRICAO, TIPO, UTILITARIO) values (2, 'BACKUP', 1, 'S')",
            "insert into SISTEMA (ID, DESCRICAO, TIPO, UTILITARIO) values (3, 'PDV', 0, 'N')",
            "insert into PRODUTO (ID, DESCRICAO) values (100, 'MENSALIDADE ERP')",
            "insert into PRODUTO (ID, DESCRICAO) values (101, 'MENSALIDADE PDV')",
            "insert into PRODUTO_SERVICO_SISTEMA (ID, FK_SERVICO, FK_SISTEMA) values (1, 100, 1)",
            "insert into PRODUTO_SERVICO_SISTEMA (ID, FK_SERVICO, FK_SISTEMA) values (2, 101, 3)",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS) values (1, 40, 100, 0)",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS) values (2, 40, 101, "
            "1)" });
        FCliente = Criar<TCad_Cliente>();
        FSistemas = TBaseSistema::Create<TCad_ClienteSistema>(FCliente.get());
    }

    void Carregar(int pCliente) { FCliente->LoadFromDBChildrens({ Variant(pCliente) }); }

    // The row posted in the customer's systems, or what refused it.
    QString Lancar(int pSistema)
    {
        FSistemas->Incluir();
        return Gravar(pSistema);
    }
    QString Gravar(int pSistema)
    {
        FSistemas->Campo(QStringLiteral("FK_SISTEMA"))->SetAsInteger(pSistema);
        try {
            FSistemas->Gravar();
        } catch (const TExceptionValidacao &E) {
            FSistemas->Cancelar();
            return QStringLiteral("erro: ") + E.Message();
        }
        return QString();
    }

    std::unique_ptr<TCad_Cliente> FCliente;
    TCad_ClienteSistema *FSistemas = nullptr;
};

TEST_F(ClienteSistema, ASystemIsRecordedOnceOnInsertAndOnEdit)
{
    Carregar(40);
    EXPECT_EQ(Lancar(0), QStringLiteral("erro: Selecione o sistema!"));
    EXPECT_EQ(Lancar(1), QString());
    EXPECT_EQ(FSistemas->Campo(QStringLiteral("FK_USUARIO"))->AsInteger(), 8);
    EXPECT_FALSE(FSistemas->Campo(QStringLiteral("DATA_TIME"))->IsNull());
    EXPECT_EQ(FSistemas->Campo(QStringLiteral("ID"))->AsInteger(), 0) << "until it is sent";
    EXPECT_EQ(Lancar(1), kRepetido) << "insert";
    EXPECT_EQ(Lancar(2), QString()) << "a utility needs no fee";

    FSistemas->DtSet()->Locate(QStringLiteral("FK_SISTEMA"), Variant(2));
    FSistemas->Editar();
    EXPECT_EQ(Gravar(2), QString()) << "edited without changing its system";
    FSistemas->Editar();
    EXPECT_EQ(Gravar(1), kRepetido) << "changed to the system another row has";
    EXPECT_EQ(FSistemas->DtSet()->RecordCount(), 2);

    FCliente->SendToDB();
    EXPECT_EQ(
        Valor(QStringLiteral("select count(*) from CADASTRO_SISTEMA where FK_CADASTRO = 40")).AsInteger(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select TIPO from CADASTRO_SISTEMA where FK_SISTEMA = 1")).AsInteger(), 0);
}

TEST_F(ClienteSistema, DeletingASystemRunsNeitherCheck)
{
    Executar({ "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (1, 40, 3, 0)",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2, 40, 3, 0)" });
    Carregar(40);
    ASSERT_EQ(FSistemas->DtSet()->RecordCount(), 2);
    EXPECT_NO_THROW(FSistemas->Excluir()) << "a repeated system without a fee of its service";
    FCliente->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_SISTEMA")).AsInteger(), 1);
}

TEST_F(ClienteSistema, TheFeeCheckAndItsExemptions)
{
    const struct {
        const char *Caso;
        int Cliente, Sistema;
        QString Esperado;
    } casos[] = {
        { "a fee of the system's service", 40, 1, QString() },
        { "the only active fee is of another service", 40, 3, kSemMensalidade },
        { "an own company", 41, 3, QString() },
        { "the exempt customer", 9999, 3, QString() },
        { "a utility", 40, 2, QString() },
    };
    for (const auto &caso : casos) {
        Carregar(caso.Cliente);
        EXPECT_EQ(Lancar(caso.Sistema), caso.Esperado) << caso.Caso;
        FCliente->Cancelar();
    }
    TInstallSettings::Set(QStringLiteral("CLIENTE_ISENTO_MENSALIDADE"), QStringLiteral("40"));
    Carregar(40);
    EXPECT_EQ(Lancar(3), QString()) << "the exempt customer is a setting";
    FCliente->Cancelar();
    TInstallSettings::Remove(QStringLiteral("CLIENTE_ISENTO_MENSALIDADE"));
}

TEST_F(ClienteSistema, AnUnsavedCustomerFindsNoFeeUnlessExempt)
{
    FCliente->Incluir();
    EXPECT_EQ(Lancar(1), kSemMensalidade);
    EXPECT_EQ(Lancar(2), QString()) << "a utility";
    Permitir("FuncDadosTecnicosSemValidar", true);
    EXPECT_EQ(Lancar(3), QString()) << "with the permission to save technical data without fee";
    FCliente->Cancelar();
}

TEST_F(ClienteSistema, TypeCaptions)
{
    Carregar(40);
    FSistemas->Incluir();
    TField &tipo = *FSistemas->Campo(QStringLiteral("TIPO"));
    tipo.Clear();
    tipo.SetText(QString());
    EXPECT_TRUE(tipo.IsNull()) << "an empty text leaves a null type null";
    tipo.SetText(QStringLiteral("Específico"));
    EXPECT_EQ(tipo.AsInteger(), 1);
    EXPECT_EQ(tipo.Text(), QStringLiteral("Específico"));
    tipo.SetText(QString());
    EXPECT_EQ(tipo.AsInteger(), -1) << "an empty text on a filled type is no caption";
    EXPECT_EQ(tipo.Text(), QString());
    FSistemas->Cancelar();
}

// The latest released build that fits the customer: generic rows take generic builds, specific
// rows the builds of the customer's company group; the second table when the first has none.
TEST_F(ClienteSistema, TheLatestVersionOfEachSystemOfACustomer)
{
    Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (5, 'REDE')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO) values (50, 'DA "
        "REDE', 'S', 1, 5)",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO, FK_USUARIO) values (1, 40, 1, 0, "
        "8)",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2, 40, 3, 1)",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (3, 50, 3, 1)",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (4, 50, 2, 1)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) values (1, "
        "'ERP 1.9', 0, 0, 1, 1, 9)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) values (2, "
        "'ERP 2.1', 0, 0, 1, 2, 1)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) values (3, "
        "'ERP 2.3 BETA', 1, 0, 1, 2, 3)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) values (4, "
        "'ERP 2.2', 0, 0, 1, 2, 2)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD, "
        "FK_CADASTRO_GRUPO) values (5, 'PDV REDE', 0, 1, 3, 2, 1, 5)",
        "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) values (6, "
        "'PDV GERAL', 0, 0, 3, 2, 1)",
        "insert into VERSAO_PROGRAMA_ENORVIA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD, "
        "FK_CADASTRO_GRUPO) values (1, 'BACKUP REDE', 0, 1, 2, 1, 1, 5)" });
    auto consulta
        = std::unique_ptr<TCns_ClienteSistema>(TBasePesquisaCursor::Create<TCns_ClienteSistema>(nullptr));
    const auto versoes = [&](int pCliente) {
        consulta->ID = pCliente;
        consulta->Abrir();
        QStringList linhas;
        TDataSet &d = *consulta->DtSet();
        for (d.First(); !d.Eof(); d.Next())
            linhas << d.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QLatin1Char('|')
                    + d.FieldByName(QStringLiteral("TIPO")).Text() + QLatin1Char('|')
                    + d.FieldByName(QStringLiteral("TIPO_SISTEMA")).Text() + QLatin1Char('|')
                    + d.FieldByName(QStringLiteral("ULTIMA_VERSAO")).AsString();
        consulta->Fechar(true);
        linhas.sort();
        return linhas;
    };
    EXPECT_EQ(versoes(40),
        QStringList({ u"ERP|Atualizável|Genérico|ERP 2.2"_qs, u"PDV|Atualizável|Específico|"_qs }))
        << "a specific system of a customer without a company group has no version";
    EXPECT_EQ(versoes(50),
        QStringList({ u"BACKUP|Não Atualizável|Específico|BACKUP REDE"_qs,
            u"PDV|Atualizável|Específico|PDV REDE"_qs }));
    EXPECT_EQ(versoes(0).size(), 4) << "0 lists every customer's systems";
}

TEST_F(ClienteSistema, ACertificateIsActiveUpToTheDayItExpires)
{
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    const QString ontem = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    Executar({ qPrintable(
                   QStringLiteral("insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA, "
                                  "CERTIFICADO_EXPIRACAO) values (1, 40, 'hoje.com.br', '%1', '%1')")
                       .arg(hoje)),
        qPrintable(QStringLiteral("insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA, "
                                  "CERTIFICADO_EXPIRACAO) values (2, 40, 'ontem.com.br', '%1', '%1')")
                       .arg(ontem)),
        "insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA) values (3, 40, "
        "'sem.com.br', '2030-01-01')",
        "set generator GEN_CADASTRO_ECOMMERCE to 3" });
    auto *lojas = TBaseSistema::Create<TCad_CadastroECommerce>(FCliente.get());
    Carregar(40);
    TDataSet &d = *lojas->DtSet();
    QStringList ativos;
    for (d.First(); !d.Eof(); d.Next())
        ativos << d.FieldByName(QStringLiteral("DOMINIO")).AsString() + QLatin1Char('=')
                + d.FieldByName(QStringLiteral("ATIVO")).AsString();
    ativos.sort();
    EXPECT_EQ(ativos, QStringList({ u"hoje.com.br=S"_qs, u"ontem.com.br=N"_qs, u"sem.com.br=N"_qs }));

    lojas->Incluir();
    TField &expira = *lojas->Campo(QStringLiteral("DOMINIO_EXPIRA"));
    expira.SetText(QStringLiteral("  /  /    "));
    EXPECT_TRUE(expira.IsNull()) << "the empty mask clears the date";
    EXPECT_THROW(lojas->Gravar(), TExceptionValidacao);
    expira.SetText(QStringLiteral("31/12/2030"));
    EXPECT_EQ(expira.DisplayText(), QStringLiteral("31/12/2030"));
    EXPECT_NO_THROW(lojas->Gravar());
    FCliente->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral(
                        "select DOMINIO_EXPIRA from CADASTRO_ECOMMERCE where FK_CADASTRO = 40 and ID > 3"))
                  .AsDateTime(),
        Rtl::EncodeDate(2030, 12, 31));
}

TEST_F(ClienteSistema, SatDevicesTakeTheirModelAndTaxNumberKindByCaption)
{
    auto *sats = TBaseSistema::Create<TCad_CadastroClienteSAT>(FCliente.get());
    Carregar(40);
    sats->Incluir();
    TField &modelo = *sats->Campo(QStringLiteral("MODELO"));
    TField &tipoCnpj = *sats->Campo(QStringLiteral("TIPO_CNPJ"));
    EXPECT_EQ(tipoCnpj.Text(), QStringLiteral("CNPJ do Cliente")) << "a new device's default";
    const struct {
        const char *Texto;
        Variant Esperado;
    } casos[] = {
        { "Emulador", Variant(0) },
        { "Sat-Care", Variant(12) },
        { "Control ID", Variant(11) },
        { "Outro Fabricante", Variant(-1) },
        { "", Variant::Null() },
    };
    for (const auto &caso : casos) {
        modelo.SetText(QString::fromUtf8(caso.Texto));
        EXPECT_TRUE(modelo.AsVariant() == caso.Esperado) << caso.Texto;
    }
    tipoCnpj.SetText(QStringLiteral("CNPJ de Cliente do Grupo"));
    EXPECT_EQ(tipoCnpj.AsInteger(), 3);
    modelo.SetAsInteger(5);
    EXPECT_EQ(modelo.Text(), QStringLiteral("Bematech"));
    sats->Gravar();
    FCliente->SendToDB();
    EXPECT_EQ(
        Valor(QStringLiteral("select MODELO from CADASTRO_CLIENTE_SAT where FK_CADASTRO = 40")).AsInteger(),
        5);
}

TEST_F(ClienteSistema, TheLegalBaseLogShowsItsCodesAsCaptions)
{
    Executar({ "insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, TIPO, TIPO_ATUALIZACAO, TIPO_ARQUIVO, "
               "DATA_HORA_INICIO) values (1, 40, 1, 0, 1, '2026-03-01 10:00')",
        "insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, TIPO, TIPO_ATUALIZACAO, TIPO_ARQUIVO) values (2, "
        "41, 2, 1, 0)" });
    auto consulta = std::unique_ptr<TCns_BaseLegalControle>(
        TBasePesquisaCursor::Create<TCns_BaseLegalControle>(nullptr));
    consulta->ID_Cadastro = 40;
    consulta->Abrir();
    TDataSet &d = *consulta->DtSet();
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("TIPO")).Text(), QStringLiteral("Manual Dinâmico"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("TIPO_ATUALIZACAO")).Text(), QStringLiteral("Json"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("TIPO_ARQUIVO")).Text(), QStringLiteral("Incremental"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_HORA_INICIO")).Alignment(), TAlignment::taRightJustify);
    consulta->Fechar(true);
    EXPECT_EQ(consulta->ID_Cadastro, 0);
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->RecordCount(), 2);
    consulta->Fechar(true);
}

} // namespace
