#include "ClienteTeste.h"

#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_ClienteSistema.h"
#include "data/TAbsDtSet.h"

#include <QObject>
#include <functional>

using TestCadastro::TBaseCliente;

namespace {

const QString kCNPJ = QStringLiteral("11.222.333/0001-81");

// The owners whose class names exempt a customer from the fee question.
class TfCad_ClienteSuporte : public QObject {
    Q_OBJECT
};

class TfCad_ClienteDadosTecnicos : public QObject {
    Q_OBJECT
};

// The technical-data review's record derives from the customer record.
class TCad_ClienteDadosTecnicos : public TCad_Cliente {
    Q_OBJECT

public:
    using TCad_Cliente::TCad_Cliente;
};

class Cliente : public TBaseCliente {
public:
    TField &C(const char *pCampo) { return *FCliente->Campo(QString::fromLatin1(pCampo)); }

protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        FCliente = Criar<TCad_Cliente>();
    }

    // A new customer that posts as it is: inactive, so no fee is asked for.
    void NovoValido(TCad_Cliente &pCliente)
    {
        pCliente.Incluir();
        const auto campo = [&](const char *pNome) { return pCliente.Campo(QString::fromLatin1(pNome)); };
        campo("RAZAO_SOCIAL")->SetAsString(QStringLiteral("MERCADO CENTRAL LTDA"));
        campo("CNPJ_CPF")->SetAsString(kCNPJ);
        campo("STATUS")->SetAsInteger(1);
        campo("STATUS_SISTEMAS")->SetAsInteger(2);
        campo("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        campo("REGIME_APURACAO_ICMS")->SetAsInteger(0);
    }
    void NovoValido() { NovoValido(*FCliente); }

    // What stops the post: "erro: " and the validation message, "aborto" or "".
    static QString Gravar(TCad_Cliente &pCliente)
    {
        try {
            pCliente.Gravar();
        } catch (const TExceptionValidacao &E) {
            return QStringLiteral("erro: ") + E.Message();
        } catch (const EAbort &) {
            return QStringLiteral("aborto");
        }
        return QString();
    }
    QString Gravar() { return Gravar(*FCliente); }

    // An open-ended fee row of the customer: type, status, due day, central company.
    static void Mensalidade(
        TBaseSistema &pMensalidades, int pTipo, int pStatus, int pDia = 10, int pCentral = 0)
    {
        // Filled as a copy fills rows, past the fee's own rules, which billing tries.
        pMensalidades.DtSet()->SetStatus(DtSetSt_Handling);
        pMensalidades.Incluir();
        pMensalidades.Campo(QStringLiteral("TIPO_CLIENTE"))->SetAsInteger(pTipo);
        pMensalidades.Campo(QStringLiteral("STATUS"))->SetAsInteger(pStatus);
        pMensalidades.Campo(QStringLiteral("MENSALIDADE_DIA_VENCTO"))->SetAsInteger(pDia);
        if (pCentral)
            pMensalidades.Campo(QStringLiteral("FK_EMPRESA_CENTRAL"))->SetAsInteger(pCentral);
        pMensalidades.Gravar();
        pMensalidades.DtSet()->SetStatus(DtSetSt_Browsing);
    }

    std::unique_ptr<TCad_Cliente> FCliente;
};

TEST_F(Cliente, ANewCustomerIsACustomerOfTheSystemsWithoutContributorOrRegime)
{
    FCliente->Incluir();
    EXPECT_EQ(C("CHK_CLIENTE").AsString(), QStringLiteral("S"));
    EXPECT_EQ(C("CHK_SISTEMAS").AsString(), QStringLiteral("S"));
    for (const char *flag : { "CHK_COMERCIAL_ZELTA", "CHK_COMERCIAL_REVENDA", "CHK_COMERCIAL_EQUIP" })
        EXPECT_EQ(C(flag).AsString(), QStringLiteral("N")) << flag;
    EXPECT_TRUE(C("CONTRIBUINTE_ICMS").IsNull());
    EXPECT_TRUE(C("REGIME_APURACAO_ICMS").IsNull());
    EXPECT_EQ(C("TIPO_INFORMACAO").AsInteger(), 0);
    EXPECT_EQ(C("VERSAO_NFE").AsInteger(), 0);
    EXPECT_EQ(C("TIPO_COBRANCA").AsInteger(), -1);
    EXPECT_TRUE(FCliente->ValidaMensalidade());
    C("MODO_GERACAO_FATURA").SetText(QStringLiteral("Pix Cobrança"));
    EXPECT_EQ(C("MODO_GERACAO_FATURA").AsInteger(), 1);
    EXPECT_EQ(C("SITE_STATUS").Text(), QStringLiteral("Inativo"));
}

// Each case breaks one rule of a customer that would otherwise post; the first broken rule wins.
TEST_F(Cliente, BeforePostChecksRunInOrder)
{
    Executar({ "insert into CONTA_CORRENTE (ID, DESCRICAO) values (1, 'BANCO A')",
        "insert into CONTA_CORRENTE (ID, DESCRICAO) values (2, 'BANCO B')",
        "insert into CONTA_CORRENTE_BOLETO (ID, FK_CONTA_CORRENTE, STATUS) values (1, 1, 0)",
        "insert into SYS_CONFIG_PIX (ID, FK_CONTA_CORRENTE, STATUS) values (1, 2, 0)" });
    const auto valor = [](const char *pCampo, const Variant &pValor) {
        return [=](Cliente &t) { t.C(pCampo).SetAsVariant(pValor); };
    };
    const QString curta = QStringLiteral("erro: A razão social precisa conter mais do que 2 caracteres");
    const struct {
        const char *Caso;
        std::function<void(Cliente &)> Quebrar;
        QString Esperado;
    } casos[] = {
        { "nothing broken", [](Cliente &) {}, QString() },
        { "two characters", valor("RAZAO_SOCIAL", Variant(QStringLiteral(" AB "))), curta },
        { "three characters", valor("RAZAO_SOCIAL", Variant(QStringLiteral(" ABC "))), QString() },
        { "no kind",
            [](Cliente &t) {
                t.C("CHK_SISTEMAS").SetAsString(QStringLiteral("N"));
                t.C("CHK_CLIENTE").SetAsString(QStringLiteral("S"));
            },
            QStringLiteral("erro: Defina o Tipo do Cliente!") },
        { "name before kind",
            [](Cliente &t) {
                t.C("RAZAO_SOCIAL").SetAsString(QStringLiteral("AB"));
                t.C("CHK_SISTEMAS").SetAsString(QStringLiteral("N"));
            },
            curta },
        { "resale kind only",
            [](Cliente &t) {
                t.C("CHK_SISTEMAS").SetAsString(QStringLiteral("N"));
                t.C("CHK_COMERCIAL_REVENDA").SetAsString(QStringLiteral("S"));
            },
            QString() },
        { "no contributor kind", valor("CONTRIBUINTE_ICMS", Variant::Null()),
            QStringLiteral("erro: Informe o campo Contribuinte ICMS!") },
        { "no regime", valor("REGIME_APURACAO_ICMS", Variant::Null()),
            QStringLiteral("erro: Informe o Regime de Apuração do ICMS!") },
        { "negative commission", valor("COMISSAO_VENDEDOR", Variant(-1)),
            QStringLiteral("erro: Comissão do vendedor não pode ser negativa!") },
        { "negative discount", valor("PEDIDO_DESCONTO", Variant(-0.5)),
            QStringLiteral("erro: Desconto no pedido não pode ser negativo!") },
        { "specific version without specific systems", valor("TIPO_SISTEMA", Variant(1)), QString() },
        { "typed code in use", valor("ID", Variant(1)),
            QStringLiteral("erro: O codigo digitado do cliente já existe cadastrado na base!") },
        { "free typed code", valor("ID", Variant(55)), QString() },
        { "boleto without account", valor("MODO_GERACAO_FATURA", Variant(0)), QString() },
        { "boleto with an account without boleto",
            [](Cliente &t) {
                t.C("MODO_GERACAO_FATURA").SetAsInteger(0);
                t.C("FK_CONTA_CORRENTE").SetAsInteger(2);
            },
            QStringLiteral("erro: Para Geração de Mensalidade por BOLETO é Necessário Selecionar a Conta "
                           "Corrente Válida!") },
        { "boleto with its account",
            [](Cliente &t) {
                t.C("MODO_GERACAO_FATURA").SetAsInteger(0);
                t.C("FK_CONTA_CORRENTE").SetAsInteger(1);
            },
            QString() },
        { "pix without account", valor("MODO_GERACAO_FATURA", Variant(1)),
            QStringLiteral(
                "erro: Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta Corrente!") },
        { "pix with an account without pix",
            [](Cliente &t) {
                t.C("MODO_GERACAO_FATURA").SetAsInteger(1);
                t.C("FK_CONTA_CORRENTE").SetAsInteger(1);
            },
            QStringLiteral("erro: Para Geração de Mensalidade por PIX é Necessário Selecionar a Conta "
                           "Corrente Válida!") },
        { "pix with its account",
            [](Cliente &t) {
                t.C("MODO_GERACAO_FATURA").SetAsInteger(1);
                t.C("FK_CONTA_CORRENTE").SetAsInteger(2);
            },
            QString() },
        { "another generation mode",
            [](Cliente &t) {
                t.C("MODO_GERACAO_FATURA").SetAsInteger(5);
                t.C("FK_CONTA_CORRENTE").SetAsInteger(99);
            },
            QString() },
    };
    for (const auto &caso : casos) {
        NovoValido();
        caso.Quebrar(*this);
        EXPECT_EQ(Gravar(), caso.Esperado) << caso.Caso;
        if (caso.Esperado.isEmpty())
            EXPECT_EQ(C("CHK_CLIENTE").AsString(), QStringLiteral("S")) << caso.Caso;
        else
            EXPECT_EQ(FCliente->DtSet()->State(), dsInsert) << caso.Caso << ": the row stays as edited";
        FCliente->Cancelar();
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
}

// The party's own checks already refuse an invalid address and make a natural person a
// non-contributor, and they run first: the customer's model-55 address check and its
// NAO_VALIDAR exception are never what decides.
TEST_F(Cliente, ThePartyChecksDecideTheAddressesAndANaturalPersonsContributorKind)
{
    for (const char *modelo55 : { "N", "S" }) {
        Executar({ modelo55[0] == 'S' ? "update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'"
                                      : "update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'N'" });
        NovoValido();
        C("E_MAIL_ALTERNATIVO").SetAsString(QStringLiteral("sem-arroba"));
        EXPECT_EQ(
            Gravar(), QStringLiteral("erro: O E-Mail digitado no campo  E-Mail Alternativo é inválido!"))
            << modelo55;
        C("E_MAIL_ALTERNATIVO").SetAsString(QStringLiteral("  "));
        C("E_MAIL").SetAsString(QStringLiteral("compras@mercado.com.br"));
        EXPECT_EQ(Gravar(), QString()) << modelo55 << ": blank and valid addresses pass";
        FCliente->Cancelar();
    }
    for (const char *naoValidar : { "N", "S" }) {
        NovoValido();
        C("FISICA_JURIDICA").SetAsString(QStringLiteral("F"));
        C("CNPJ_CPF").SetAsString(QStringLiteral("111.444.777-35"));
        C("NAO_VALIDAR").SetAsString(QString::fromLatin1(naoValidar));
        C("CONTRIBUINTE_ICMS").SetAsInteger(2);
        EXPECT_EQ(Gravar(), QString()) << naoValidar;
        EXPECT_EQ(C("CONTRIBUINTE_ICMS").AsInteger(), 9) << naoValidar;
        FCliente->Cancelar();
    }
}

TEST_F(Cliente, TheSalesLimitGoesBackSilentlyWithoutThePermission)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, LIMITE_VENDA_VALOR) "
               "values (20, 'LIMITADO', 'S', 1, 100)" });
    NovoValido();
    C("LIMITE_VENDA_VALOR").SetAsFloat(500);
    EXPECT_EQ(C("LIMITE_VENDA_VALOR").AsFloat(), 0) << "a new customer's limit starts at 0";
    FCliente->Cancelar();
    FCliente->LoadFromDB({ Variant(20) });
    FCliente->Editar();
    C("LIMITE_VENDA_VALOR").SetAsFloat(300);
    EXPECT_EQ(C("LIMITE_VENDA_VALOR").AsFloat(), 100) << "an existing customer keeps the stored limit";
    FCliente->Cancelar();
    EXPECT_TRUE(Perguntas.isEmpty()) << "no message: " << Perguntas.join(u'|').toStdString();

    Permitir("FuncLimiteVenda", true);
    FCliente->Editar();
    C("LIMITE_VENDA_VALOR").SetAsFloat(300);
    EXPECT_EQ(C("LIMITE_VENDA_VALOR").AsFloat(), 300);
    FCliente->Cancelar();
}

// An active customer whose fees are all inactive.
TEST_F(Cliente, AnActiveCustomerWithoutActiveFeeIsAskedForUnlessExempt)
{
    const QString pergunta = QStringLiteral(
        "Nenhuma mensalidade/implantação está ativa! deseja realmente gravar o cliente como ativo?");
    const auto ativoSemMensalidade = [&](TCad_Cliente &pCliente) {
        auto *mensalidades = TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(&pCliente);
        NovoValido(pCliente);
        pCliente.Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(1);
        Mensalidade(*mensalidades, 0, 1);
    };
    ativoSemMensalidade(*FCliente);
    EXPECT_TRUE(FCliente->VerificaMensalidade());
    Respostas << false;
    EXPECT_EQ(Gravar(), QStringLiteral("erro: Operação cancelada!"));
    Respostas << true;
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(Perguntas, QStringList({ pergunta, pergunta }));
    FCliente->Cancelar();

    Perguntas.clear();
    FCliente->SetValidaMensalidade(false);
    ativoSemMensalidade(*FCliente);
    EXPECT_EQ(Gravar(), QString()) << "ValidaMensalidade off";
    FCliente->Cancelar();

    for (QObject *dono :
        std::initializer_list<QObject *> { new TfCad_ClienteSuporte, new TfCad_ClienteDadosTecnicos }) {
        std::unique_ptr<QObject> guarda(dono);
        auto *cliente = TBaseSistema::Create<TCad_Cliente>(dono);
        ativoSemMensalidade(*cliente);
        EXPECT_FALSE(cliente->VerificaMensalidade()) << dono->metaObject()->className();
        EXPECT_EQ(Gravar(*cliente), QString()) << dono->metaObject()->className();
        cliente->Cancelar();
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();

    auto cliente = Criar<TCad_Cliente>();
    NovoValido(*cliente);
    cliente->Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(1);
    EXPECT_TRUE(cliente->VerificaMensalidade()) << "a customer without fee details";
    cliente->Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(0);
    EXPECT_FALSE(cliente->VerificaMensalidade()) << "a customer of undefined status";
    cliente->Cancelar();
}

TEST_F(Cliente, AnInactiveCustomersResaleFeesMayBeInactivatedWithIt)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
               "STATUS_SISTEMAS, FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) "
               "values (30, 'REVENDIDO LTDA', '11.222.333/0001-81', 'S', 'S', 1, 1, 'J', 9, 0)",
        "insert into PRODUTO (ID, DESCRICAO) values (100, 'MENSALIDADE ERP')",
        "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, STATUS, TIPO, TIPO_CLIENTE, FK_SERVICO, VALOR, "
        "MENSALIDADE_DIA_VENCTO, FK_REPRESENTANTE) values (1, 30, 0, 0, 1, 100, 50, 10, 1)",
        "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, STATUS, TIPO, TIPO_CLIENTE, FK_SERVICO, VALOR, "
        "MENSALIDADE_DIA_VENCTO) values (2, 30, 0, 0, 0, 100, 50, 10)" });
    auto *mensalidades = TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(FCliente.get());
    for (const bool resposta : { false, true }) {
        FCliente->LoadFromDBChildrens({ Variant(30) });
        FCliente->Editar();
        C("STATUS_SISTEMAS").SetAsInteger(2);
        Respostas << resposta;
        EXPECT_EQ(Gravar(), QString()) << "a no is no refusal";
        FCliente->SendToDB();
    }
    EXPECT_EQ(Perguntas,
        QStringList(2,
            QStringLiteral("Mensalidade do tipo Mensalista - Faturado por uma revenda, deseja inativar?")));
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from CADASTRO_MENSALIDADE where ID = 1")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from CADASTRO_MENSALIDADE where ID = 2")).AsInteger(), 0);
    EXPECT_EQ(mensalidades->DtSet()->RecordCount(), 2);
}

TEST_F(Cliente, NewInvoiceTypesFollowOneTypeDueDayCentralCompanyAndGroup)
{
    Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'COM MATRIZ')",
        "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (2, 'SEM MATRIZ')",
        "insert into CADASTRO_GRUPO_MATRIZ (ID, FK_GRUPO, FK_CADASTRO_MATRIZ) values (1, 1, 1)" });
    const QString cabecalho = QStringLiteral(
        "erro: Caso uma mensalidade possua um dos tipos: \r - Fatura - Empresa Central (Novo)\r"
        " - Fatura - Empresa Central do Grupo (Novo)\r - Fatura - Empresa Individual (Novo)\r"
        "Todas as mensalidades devem: ");
    struct TLinha {
        int Tipo, Status, Dia, Central;
    };
    const struct {
        const char *Caso;
        QList<TLinha> Linhas;
        int Grupo;
        QString Esperado;
    } casos[] = {
        { "no new type", { { 0, 0, 10, 0 }, { 1, 0, 15, 0 } }, 0, QString() },
        { "one new type throughout", { { 9, 0, 10, 0 }, { 9, 0, 10, 0 } }, 0, QString() },
        { "two new types, both active", { { 4, 0, 10, 0 }, { 9, 0, 10, 0 } }, 0,
            QStringLiteral("erro: Somente pode existir um tipo de Fatura Novo para cada cliente!") },
        { "another active type", { { 9, 0, 10, 0 }, { 0, 0, 10, 0 } }, 0,
            cabecalho + QStringLiteral("\r - Possuir o mesmo tipo!") },
        { "an inactive fee with another due day", { { 9, 0, 10, 0 }, { 9, 1, 20, 0 } }, 0,
            cabecalho + QStringLiteral("\r - Possuir o mesmo dia de vencimento!") },
        { "the inactive row governs", { { 4, 1, 10, 3 }, { 9, 0, 10, 0 } }, 0,
            cabecalho + QStringLiteral("\r - Possuir o mesmo tipo!\r - Possuir a mesma empresa central!") },
        { "central company differs", { { 4, 0, 10, 3 }, { 4, 0, 10, 4 } }, 0,
            cabecalho + QStringLiteral("\r - Possuir a mesma empresa central!") },
        { "group type without group", { { 7, 0, 10, 0 } }, 0,
            cabecalho + QStringLiteral("\r - Possuir um grupo de empresa!") },
        { "group without head office", { { 7, 0, 10, 0 } }, 2,
            cabecalho + QStringLiteral("\r - Possuir uma empresa matriz configurada no grupo!") },
        { "group with head office", { { 7, 0, 10, 0 } }, 1, QString() },
    };
    for (const auto &caso : casos) {
        auto cliente = Criar<TCad_Cliente>();
        auto *mensalidades = TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(cliente.get());
        NovoValido(*cliente);
        cliente->Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(1);
        if (caso.Grupo)
            cliente->Campo(QStringLiteral("FK_CADASTRO_GRUPO"))->SetAsInteger(caso.Grupo);
        for (const TLinha &linha : caso.Linhas)
            Mensalidade(*mensalidades, linha.Tipo, linha.Status, linha.Dia, linha.Central);
        EXPECT_EQ(Gravar(*cliente), caso.Esperado) << caso.Caso;
        cliente->Cancelar();
    }
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
}

TEST_F(Cliente, TheVersionTypeFollowsTheSpecificSystems)
{
    Executar({ "insert into SISTEMA (ID, DESCRICAO, TIPO) values (1, 'ERP', 0)",
        "insert into SISTEMA (ID, DESCRICAO, TIPO) values (2, 'LOJA', 2)" });
    Permitir("FuncDadosTecnicosSemValidar", true);
    const struct {
        const char *Caso;
        int TipoSistema, Sistema, Tipo;
        QString Esperado;
    } casos[] = {
        { "generic version, specific system", 0, 1, 1,
            QStringLiteral("erro: O Sistema não pode ser especifico se a versão do sistema for Genérica!") },
        { "generic version, specific e-commerce system", 0, 2, 1, QString() },
        { "generic version, unknown specific system", 0, 77, 1,
            QStringLiteral("erro: O Sistema não pode ser especifico se a versão do sistema for Genérica!") },
        { "specific version, generic system", 1, 1, 0,
            QStringLiteral("erro: A Versão não pode ser cadastrada como especifica, se não houver sistemas "
                           "especificos!") },
        { "specific version, specific system", 1, 1, 1, QString() },
    };
    for (const auto &caso : casos) {
        auto cliente = Criar<TCad_Cliente>();
        auto *sistemas = TBaseSistema::Create<TCad_ClienteSistema>(cliente.get());
        NovoValido(*cliente);
        cliente->Campo(QStringLiteral("TIPO_SISTEMA"))->SetAsInteger(caso.TipoSistema);
        sistemas->Incluir();
        sistemas->Campo(QStringLiteral("FK_SISTEMA"))->SetAsInteger(caso.Sistema);
        sistemas->Campo(QStringLiteral("TIPO"))->SetAsInteger(caso.Tipo);
        sistemas->Gravar();
        EXPECT_EQ(Gravar(*cliente), caso.Esperado) << caso.Caso;
        cliente->Cancelar();
    }
}

// The party's full-address rule holds for the billing address of exactly a customer record
// that is active and issues model A1 or 55 invoices.
TEST_F(Cliente, TheBillingAddressMustBeCompleteOnlyForExactlyTheCustomerRecord)
{
    GSysCfg().Geral.Fiscal().NotaFiscalModelo55 = true;
    const auto comEndereco = [&](TCad_Cliente &pCliente) {
        auto *endereco = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(&pCliente);
        NovoValido(pCliente);
        pCliente.Campo(QStringLiteral("STATUS_SISTEMAS"))->SetAsInteger(1);
        pCliente.SetValidaMensalidade(false);
        endereco->Incluir();
        endereco->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("SP"));
        try {
            endereco->Gravar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    };
    EXPECT_EQ(comEndereco(*FCliente), QStringLiteral("Por Favor Preencha o CEP !"));
    FCliente->Cancelar();
    auto revisao = Criar<TCad_ClienteDadosTecnicos>();
    EXPECT_EQ(comEndereco(*revisao), QString()) << "a subclass of the customer record";
    revisao->Cancelar();
    GSysCfg().Geral.Fiscal().NotaFiscalModelo55 = false;
    EXPECT_EQ(comEndereco(*FCliente), QString()) << "without model A1 or 55";
    FCliente->Cancelar();
}

} // namespace

#include "tst_TCad_Cliente.moc"
