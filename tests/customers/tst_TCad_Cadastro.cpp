#include "CadastroTeste.h"

#include "core/TExceptions.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroEndereco.h"
#include "data/TAbsDtSet.h"

#include <functional>

using TestCadastro::TBaseCadastro;

namespace {

const QString kCNPJ = QStringLiteral("11.222.333/0001-81");

// The customer record binds the web-site columns to the party's caption handlers.
class TCadastroComSite : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void CreateAfter() override
    {
        TCad_Cadastro::CreateAfter();
        for (const char *campo : { "SITE_NEWSLETTER", "SITE_APPROVED", "SITE_STATUS" })
            LigarTexto(QString::fromLatin1(campo));
    }
};

class Cadastro : public TBaseCadastro {
public:
    TField &C(const char *pCampo) { return *FCadastro->Campo(QString::fromLatin1(pCampo)); }

protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        FCadastro = Criar<TCad_Cadastro>();
    }

    // A new party that posts as it is.
    void NovoValido()
    {
        FCadastro->Incluir();
        C("RAZAO_SOCIAL").SetAsString(QStringLiteral("MERCADO CENTRAL LTDA"));
        C("CNPJ_CPF").SetAsString(kCNPJ);
        C("STATUS").SetAsInteger(1);
    }

    // What stops the post: the validation message, the notice of a silent abort, or "".
    QString Gravar()
    {
        const qsizetype dialogos = FDialogos.Dialogos.size();
        try {
            FCadastro->Gravar();
        } catch (const TExceptionValidacao &E) {
            return QStringLiteral("erro: ") + E.Message();
        } catch (const EAbort &) {
            const QString aviso
                = FDialogos.Dialogos.size() > dialogos ? FDialogos.Dialogos.last() : QString();
            return QStringLiteral("aviso: ") + aviso.section(QLatin1Char('|'), -1);
        }
        return QString();
    }

    int Gravado()
    {
        FCadastro->Gravar();
        FCadastro->SendToDB();
        return C("ID").AsInteger();
    }

    std::unique_ptr<TCad_Cadastro> FCadastro;
};

TEST_F(Cadastro, ANewPartyIsACompanyWithoutStatusOrRoles)
{
    FCadastro->Incluir();
    EXPECT_EQ(C("FISICA_JURIDICA").AsString(), QStringLiteral("J"));
    EXPECT_EQ(C("CONTRIBUINTE_ICMS").AsInteger(), 9);
    EXPECT_EQ(C("EMITE_NOTA").AsString(), QStringLiteral("S"));
    EXPECT_EQ(C("STATUS_SISTEMAS").AsInteger(), 1);
    EXPECT_EQ(C("STATUS_COMERCIAL").AsInteger(), 2);
    EXPECT_EQ(C("FK_USUARIO").AsInteger(), 7);
    EXPECT_EQ(C("FK_EMPRESA").AsInteger(), 1);
    EXPECT_TRUE(C("STATUS").IsNull());
    EXPECT_FALSE(C("DATA_CADASTRO").IsNull());
    for (const char *flag : { "CHK_CLIENTE", "CHK_EMPRESA", "CHK_FUNCIONARIO", "CHK_VENDEDOR",
             "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_CONTABILIDADE", "CHK_DESPACHANTE_ADUANEIRO",
             "CHK_SISTEMAS", "NAO_VALIDAR" })
        EXPECT_EQ(C(flag).AsString(), QStringLiteral("N")) << flag;
    C("RAZAO_SOCIAL").SetAsString(QStringLiteral("SEM STATUS"));
    C("CNPJ_CPF").SetAsString(kCNPJ);
    EXPECT_EQ(Gravar(), QStringLiteral("erro: Informe o Status do Cadastro!"));
    EXPECT_EQ(FCadastro->DtSet()->State(), dsInsert) << "the row stays as edited";
}

// Imports and services reach a party without a text box: a name past its 150 characters is
// refused whole instead of being cut to them, and control characters never reach the table, so a
// lone NUL is no name and no trade name.
TEST_F(Cadastro, ANameLongerThanItsColumnIsRefusedAndALoneNulIsNoName)
{
    const struct {
        const char *Caso;
        QString Nome;
        QString Esperado;
    } casos[] = {
        { "151 characters", QString(151, u'R'),
            QStringLiteral("aceita no máximo 150 caracteres; o texto informado tem 151.") },
        { "100,000 characters", QString(100000, u'R'),
            QStringLiteral("aceita no máximo 150 caracteres; o texto informado tem 100000.") },
        { "a lone NUL", QString(QChar(0)),
            QStringLiteral("erro: É Necessario que se informe a Razão Social") },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        NovoValido();
        C("RAZAO_SOCIAL").SetAsString(caso.Nome);
        const QString recusa = Gravar();
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("erro: ")) && recusa.contains(caso.Esperado))
            << recusa.toStdString();
        EXPECT_EQ(
            Valor(QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL starting with 'RRR'"))
                .AsInteger(),
            0);
        FCadastro->Cancelar();
    }

    NovoValido();
    C("FANTASIA").SetAsString(QString(QChar(0)));
    const int id = Gravado();
    EXPECT_EQ(
        Valor(QStringLiteral("select coalesce(char_length(FANTASIA), 0) from CADASTRO where ID = %1").arg(id))
            .AsInteger(),
        0);
}

// Each case breaks one rule of a party that would otherwise post; the first broken rule wins.
TEST_F(Cadastro, BeforePostChecksRunInOrderAndStopWithAMessageOrANotice)
{
    const struct {
        const char *Caso;
        std::function<void(Cadastro &)> Quebrar;
        QString Esperado;
    } casos[] = {
        { "nothing broken", [](Cadastro &) {}, QString() },
        { "no name", [](Cadastro &t) { t.C("RAZAO_SOCIAL").SetAsString(QStringLiteral("  ")); },
            QStringLiteral("erro: É Necessario que se informe a Razão Social") },
        { "name before status",
            [](Cadastro &t) {
                t.C("RAZAO_SOCIAL").Clear();
                t.C("STATUS").Clear();
            },
            QStringLiteral("erro: É Necessario que se informe a Razão Social") },
        { "wrong type", [](Cadastro &t) { t.C("FISICA_JURIDICA").SetAsString(QStringLiteral("X")); },
            QStringLiteral("aviso: Tipo(Fisica/Juridica) preenchido incorretamente") },
        { "contributor without registration", [](Cadastro &t) { t.C("CONTRIBUINTE_ICMS").SetAsInteger(1); },
            QStringLiteral(
                "erro: O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\r"
                "Preencha a Inscrição Estadual, ou altere o Tipo de Contribuinte ICMS. ") },
        { "database of another customer unnamed", [](Cadastro &t) { t.C("TIPO_BASE_DADOS").SetAsInteger(1); },
            QStringLiteral("erro: Para o tipo de Base: \"Incluido em Base de Outro cliente\" \rÉ necessário "
                           "preencher o campo \"Base de Dados\"!") },
        { "invalid CNPJ",
            [](Cadastro &t) {
                t.C("NAO_VALIDAR").SetAsString(QStringLiteral("S"));
                t.C("CNPJ_CPF").SetAsString(QStringLiteral("11.222.333/0001-82"));
            },
            QStringLiteral("aviso: CNPJ Inválido!") },
        { "invalid CPF",
            [](Cadastro &t) {
                t.C("NAO_VALIDAR").SetAsString(QStringLiteral("S"));
                t.C("FISICA_JURIDICA").SetAsString(QStringLiteral("F"));
                t.C("CNPJ_CPF").SetAsString(QStringLiteral("529.982.247-26"));
            },
            QStringLiteral("aviso: CPF Inválido!") },
        { "no status", [](Cadastro &t) { t.C("STATUS").Clear(); },
            QStringLiteral("erro: Informe o Status do Cadastro!") },
        { "status before e-mail",
            [](Cadastro &t) {
                t.C("STATUS").Clear();
                t.C("E_MAIL").SetAsString(QStringLiteral("a@.b"));
            },
            QStringLiteral("erro: Informe o Status do Cadastro!") },
        { "bad e-mail",
            [](Cadastro &t) { t.C("E_MAIL").SetAsString(QStringLiteral("compras@@mercado.com")); },
            QStringLiteral("erro: O E-Mail digitado no campo  E-Mail é inválido!") },
        { "bad second e-mail",
            [](Cadastro &t) { t.C("E_MAIL_ALTERNATIVO").SetAsString(QStringLiteral("x,y@z.com")); },
            QStringLiteral("erro: O E-Mail digitado no campo  E-Mail Alternativo é inválido!") },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        NovoValido();
        caso.Quebrar(*this);
        EXPECT_EQ(Gravar(), caso.Esperado);
        FCadastro->Cancelar();
    }
}

TEST_F(Cadastro, PersonAndCompanyCaptionsSwitchTheTaxNumberMask)
{
    NovoValido();
    C("CONTRIBUINTE_ICMS").SetAsInteger(1);
    C("FISICA_JURIDICA").SetText(QStringLiteral("Físico"));
    EXPECT_EQ(C("FISICA_JURIDICA").AsString(), QStringLiteral("F"));
    EXPECT_EQ(C("FISICA_JURIDICA").Text(), QStringLiteral("Físico"));
    EXPECT_EQ(C("CNPJ_CPF").EditMask(), QStringLiteral("999.999.999-99;1; "));
    EXPECT_EQ(C("CONTRIBUINTE_ICMS").AsInteger(), 9);
    C("CONTRIBUINTE_ICMS").SetAsInteger(2);
    C("FISICA_JURIDICA").SetText(QStringLiteral("Jurídico"));
    EXPECT_EQ(C("FISICA_JURIDICA").AsString(), QStringLiteral("J"));
    EXPECT_EQ(C("CNPJ_CPF").EditMask(), QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; "));
    EXPECT_EQ(C("CONTRIBUINTE_ICMS").AsInteger(), 2) << "a company keeps its contributor kind";
}

TEST_F(Cadastro, CodedColumnsShowAndTakeTheirCaptions)
{
    NovoValido();
    const struct {
        const char *Campo;
        QString Digitado;
        Variant Gravado;
        QString Mostrado;
    } casos[] = {
        { "STATUS", QStringLiteral("Inativo"), Variant(2), QStringLiteral("Inativo") },
        { "STATUS", QStringLiteral("Qualquer"), Variant(2), QStringLiteral("Inativo") }, // unchanged
        { "CONTRIBUINTE_ICMS", QStringLiteral("2 - Contribuinte Isento"), Variant(2),
            QStringLiteral("2 - Contribuinte Isento") },
        { "REGIME_APURACAO_ICMS", QStringLiteral("MEI"), Variant(4), QStringLiteral("MEI") },
        { "REGIME_APURACAO_ICMS", QStringLiteral("Outro"), Variant(-1), QString() },
        { "ATUALIZA_FISCAL_ATIVO", QStringLiteral("Sim"), Variant(QStringLiteral("S")),
            QStringLiteral("Sim") },
        { "EMITE_NOTA", QStringLiteral("Não"), Variant(QStringLiteral("N")), QStringLiteral("Não") },
        { "STATUS_ZELTA", QStringLiteral("Bloqueado"), Variant(2), QStringLiteral("Bloqueado") },
        { "LKP_TIPO_ATENDIMENTO", QStringLiteral("Preferencial"), Variant(1),
            QStringLiteral("Preferencial") },
        { "COMODATO", QString(), Variant::Null(), QString() },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Campo);
        C(caso.Campo).SetText(caso.Digitado);
        EXPECT_EQ(C(caso.Campo).IsNull(), caso.Gravado.IsNullOrEmpty());
        if (!caso.Gravado.IsNullOrEmpty())
            EXPECT_EQ(C(caso.Campo).AsString(), caso.Gravado.AsString());
        EXPECT_EQ(C(caso.Campo).Text(), caso.Mostrado);
    }
    C("STATUS").SetAsInteger(7);
    EXPECT_EQ(C("STATUS").DisplayText(), QString()) << "a code outside the list shows nothing";
}

TEST_F(Cadastro, SiteColumnsStoreThePositionMinusOne)
{
    auto cliente = Criar<TCadastroComSite>();
    cliente->Incluir();
    const struct {
        const char *Campo;
        QString Digitado;
        int Gravado;
        QString Mostrado;
    } casos[] = { { "SITE_STATUS", QStringLiteral("Ativo"), -1, QStringLiteral("Ativo") },
        { "SITE_STATUS", QStringLiteral("Inativo"), 0, QStringLiteral("Inativo") },
        { "SITE_STATUS", QStringLiteral("x"), -2, QString() },
        { "SITE_APPROVED", QStringLiteral("Sim"), -1, QStringLiteral("Sim") },
        { "SITE_NEWSLETTER", QStringLiteral("Não"), 0, QStringLiteral("Não") } };
    for (const auto &caso : casos) {
        TField &site = *cliente->Campo(QString::fromLatin1(caso.Campo));
        site.SetText(caso.Digitado);
        EXPECT_EQ(site.AsInteger(), caso.Gravado) << caso.Campo << " " << caso.Digitado.toStdString();
        EXPECT_EQ(site.Text(), caso.Mostrado);
    }
}

TEST_F(Cadastro, ExemptRegistrationIsStoredEmpty)
{
    NovoValido();
    C("INSCRICAO_RG").SetAsString(QStringLiteral("ISENTO"));
    const int id = Gravado();
    EXPECT_TRUE(
        Valor(QStringLiteral("select INSCRICAO_RG from CADASTRO where ID = %1").arg(id)).IsNullOrEmpty());
    FCadastro->Editar();
    C("INSCRICAO_RG").SetAsString(QStringLiteral("ISENTO"));
    C("CONTRIBUINTE_ICMS").SetAsInteger(1);
    EXPECT_TRUE(Gravar().startsWith(QStringLiteral("erro: O cadastro não pode ser Contribuinte de ICMS")));
}

TEST_F(Cadastro, TaxNumberIsRequiredOnlyWhenTheParametersSaySo)
{
    const struct {
        const char *Parametro;
        QString Numero;
        QString Esperado;
    } casos[] = {
        { "N", QString(), QStringLiteral("erro: É necessário que se informe o CNPJ/CPF") },
        { "N", QStringLiteral(".   .   /    -"), QStringLiteral("aviso: CNPJ Inválido!") },
        { "S", QString(), QString() },
        { "S", QStringLiteral(".   .   /    -"), QString() },
        { "S", QStringLiteral("11.222.333/0001-80"), QStringLiteral("aviso: CNPJ Inválido!") },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.Parametro << " '" << caso.Numero.toStdString() << "'");
        FObservador->Executar(
            QStringLiteral("update PARAMETROS set CPF_CNPJ_NULO = '%1'").arg(QLatin1String(caso.Parametro)));
        NovoValido();
        C("NAO_VALIDAR").SetAsString(QStringLiteral("S"));
        C("CNPJ_CPF").SetAsString(caso.Numero);
        EXPECT_EQ(Gravar(), caso.Esperado);
        FCadastro->Cancelar();
    }
}

TEST_F(Cadastro, ATypedTaxNumberIsCheckedAtOnceUnlessTurnedOff)
{
    NovoValido();
    EXPECT_THROW(C("CNPJ_CPF").SetAsString(QStringLiteral("11.111.111/1111-11")), EAbort);
    ASSERT_FALSE(FDialogos.Dialogos.isEmpty());
    EXPECT_TRUE(FDialogos.Dialogos.last().endsWith(QStringLiteral("CNPJ Inválido!")));
    C("NAO_VALIDAR").SetAsString(QStringLiteral("S"));
    EXPECT_NO_THROW(C("CNPJ_CPF").SetAsString(QStringLiteral("11.111.111/1111-11")));
    C("NAO_VALIDAR").SetAsString(QStringLiteral("N"));
    EXPECT_NO_THROW(C("CNPJ_CPF").SetAsString(QStringLiteral(".   .   /    -")))
        << "the bare mask is not checked";
}

TEST_F(Cadastro, ARegionOutsideItsSuperiorIsClearedAndRefused)
{
    Executar({ "insert into REGIAO (ID, DESCRICAO, NIVEL) values (1, 'SUL', 1)",
        "insert into REGIAO (ID, DESCRICAO, NIVEL) values (2, 'NORTE', 1)",
        "insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (10, 'SERRA', 2, 1)",
        "insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (11, 'LITORAL', 2, 1)",
        "insert into REGIAO (ID, DESCRICAO, NIVEL, FK_GRUPO_SUPERIOR) values (20, 'LAGES', 3, 10)" });
    NovoValido();
    C("FK_REGIAO_MACRO").SetAsInteger(2);
    try {
        C("FK_REGIAO_MICRO").SetAsInteger(10);
        FAIL() << "accepted";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(
            E.Message(), QStringLiteral("Essa Micro Região não pertence a Macro Região selecionada ! "));
    }
    EXPECT_TRUE(C("FK_REGIAO_MICRO").IsNull());
    C("FK_REGIAO_MACRO").SetAsInteger(1);
    C("FK_REGIAO_MICRO").SetAsInteger(11);
    try {
        C("FK_REGIAO_SUB").SetAsInteger(20);
        FAIL() << "accepted";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(
            E.Message(), QStringLiteral("Essa SubMicro Região não pertence a  Micro Região selecionada ! "));
    }
    EXPECT_TRUE(C("FK_REGIAO_SUB").IsNull());
    C("FK_REGIAO_MICRO").SetAsInteger(10);
    C("FK_REGIAO_SUB").SetAsInteger(20);
    EXPECT_EQ(C("LKP_SUB_DESCRICAO").AsString(), QStringLiteral("LAGES"));
    EXPECT_EQ(Gravar(), QString());
}

TEST_F(Cadastro, OneCompanyPerGroupUpdatesTheFiscalData)
{
    Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (5, 'GRUPO')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CNPJ_CPF, STATUS, CONTRIBUINTE_ICMS, "
        "FK_CADASTRO_GRUPO, ATUALIZA_FISCAL_ATIVO) values (40, 'MATRIZ', 'J', '60.746.948/0001-12', 1, 9, 5, "
        "'S')" });
    const QString recusa
        = QStringLiteral("erro: Já existe uma empresa deste grupo de empresas com Atualiza Fiscal Ativo.");
    NovoValido();
    C("ATUALIZA_FISCAL_ATIVO").SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Gravar(), QString()) << "without a group";
    FCadastro->Cancelar();
    NovoValido();
    C("ATUALIZA_FISCAL_ATIVO").SetAsString(QStringLiteral("S"));
    C("FK_CADASTRO_GRUPO").SetAsInteger(5);
    EXPECT_EQ(Gravar(), recusa);
    FCadastro->Cancelar();
    FCadastro->LoadFromDB({ Variant(40) });
    FCadastro->Editar();
    C("FANTASIA").SetAsString(QStringLiteral("MATRIZ SUL"));
    EXPECT_EQ(Gravar(), QString()) << "its own row does not count";
}

TEST_F(Cadastro, DeletingRunsNoCheck)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (41, null, 1)" });
    FCadastro->LoadFromDB({ Variant(41) });
    ASSERT_FALSE(FCadastro->DtSet()->IsEmpty());
    FCadastro->Excluir();
    FCadastro->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where ID = 41")).AsInteger(), 0);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty());
}

TEST_F(Cadastro, DuplicateTaxNumberIsFoundOnTheStoredText)
{
    NovoValido();
    const int proprio = Gravado();
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, STATUS) values (50, 'OUTRO', "
               "'60.746.948/0001-12', 1)" });
    FCadastro->LoadFromDB({ Variant(proprio) });
    const struct {
        QString Numero;
        int Esperado;
    } casos[] = { { kCNPJ, 0 }, { QStringLiteral("60.746.948/0001-12"), 50 },
        { QStringLiteral("60746948000112"), 0 }, { QStringLiteral("60.746.948/000112"), 0 },
        { QStringLiteral("  "), 0 } };
    for (const auto &caso : casos)
        EXPECT_EQ(FCadastro->EncontraCNPJ_CPF(caso.Numero, dsEdit), caso.Esperado)
            << caso.Numero.toStdString();
    // A party another workstation saves after the first answer is found at once.
    EXPECT_EQ(FCadastro->EncontraCNPJ_CPF(QStringLiteral("33.000.167/0001-01"), dsBrowse), 0);
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, STATUS) values (51, 'NOVO', "
               "'33.000.167/0001-01', 1)" });
    EXPECT_EQ(FCadastro->EncontraCNPJ_CPF(QStringLiteral("33.000.167/0001-01"), dsBrowse), 51);
    auto novo = Criar<TCad_Cadastro>();
    novo->Incluir();
    EXPECT_EQ(novo->EncontraCNPJ_CPF(kCNPJ, dsInsert), proprio) << "a new row excludes only ID 0";
}

TEST_F(Cadastro, ExistingCodeIsFoundUnlessEditing)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (60, 'X', 1)" });
    EXPECT_EQ(FCadastro->EncontraCodigo(QStringLiteral("60"), dsBrowse), 60);
    EXPECT_EQ(FCadastro->EncontraCodigo(QStringLiteral("61"), dsBrowse), 0);
    EXPECT_EQ(FCadastro->EncontraCodigo(QStringLiteral("60"), dsEdit), 0);
}

TEST_F(Cadastro, StateRegistrationIsTestedAgainstTheBillingState)
{
    // A stored address without a state: the address itself is not being posted.
    Executar(
        { "insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CNPJ_CPF, STATUS, CONTRIBUINTE_ICMS) "
          "values (80, 'ATACADO', 'J', '11.222.333/0001-81', 1, 9)",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO) values (80, 80, 0)" });
    auto fatura = Criar<TCad_CadastroEnderecoFaturamento>(FCadastro.get());
    FCadastro->LoadFromDBChildrens({ Variant(80) });
    FCadastro->Editar();
    C("CONTRIBUINTE_ICMS").SetAsInteger(1);
    C("INSCRICAO_RG").SetAsString(QStringLiteral("110.042.490.114"));
    EXPECT_EQ(Gravar(), QStringLiteral("aviso: Informe o Estado para validar a inscrição estadual!"));
    fatura->Editar();
    fatura->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("SP"));
    EXPECT_EQ(Gravar(), QString()) << "a valid registration of SP";
    FCadastro->Editar();
    fatura->Editar();
    C("INSCRICAO_RG").SetAsString(QStringLiteral("110.042.490.115"));
    EXPECT_EQ(Gravar(), QStringLiteral("erro: A Inscrição Estadual informada é inválida para o Estado SP!"));
}

TEST_F(Cadastro, NotesAndTheirShortCopyFollowEachOther)
{
    NovoValido();
    const QString longo = QString(250, QLatin1Char('a'));
    C("OUTRAS_OBSERVACOES").SetAsString(longo);
    EXPECT_EQ(C("LKP_OUTRAS_OBS").AsString(), longo.left(200));
    C("LKP_OUTRAS_OBS").SetAsString(QStringLiteral("curta"));
    EXPECT_EQ(C("OUTRAS_OBSERVACOES").AsString(), QStringLiteral("curta"));
}

TEST_F(Cadastro, LoadingBringsTheDisplayColumns)
{
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_VENDEDOR) values (70, 'VENDEDOR', 1, "
               "'S')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, FK_VENDEDOR, FISICA_JURIDICA) values (71, "
        "'CLIENTE', 1, 70, 'F')",
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (1, 71, 0, 'RS')",
        "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, IP, ALIAS) values (1, 71, '10.0.0.1', 'LOJA')" });
    FCadastro->LoadFromDB({ Variant(71) });
    EXPECT_EQ(C("LKP_VENDEDOR").AsString(), QStringLiteral("VENDEDOR"));
    EXPECT_EQ(C("LKP_ESTADO").AsString(), QStringLiteral("RS"));
    EXPECT_EQ(C("LKP_IP").AsString(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(C("LKP_DATA_CENTER").AsString(), QStringLiteral("SIM"));
    EXPECT_EQ(C("REPL_TIPO").AsString(), QStringLiteral("Sem Replicação"));
    EXPECT_EQ(C("CNPJ_CPF").EditMask(), QStringLiteral("999.999.999-99;1; "));
}

// Two workstations on one party: each its own attachment with its own party and billing
// address records, as two programs would be. Each posts in memory before the other edits,
// so the one edit registry of this process lets both edit the row. Both are the same user, and
// the party already holds what every save fills in (its commissions, the user of the last
// change), so that what differs between the two saves is what each one typed.
class DoisPostos : public TBaseCadastro {
protected:
    struct TPosto {
        std::unique_ptr<TAbsDataBase> Db;
        std::unique_ptr<TCad_Cadastro> Cadastro;
        TCad_CadastroEnderecoFaturamento *Fatura = nullptr;

        int Usuario = 7;

        TField &C(const char *pCampo) { return *Cadastro->Campo(QString::fromLatin1(pCampo)); }
        // Edits the party (and its billing address) as this workstation's user, lets pAlterar
        // change them and posts in memory.
        void Editar(const std::function<void(TPosto &)> &pAlterar)
        {
            TDadosGerais::getInstance().UsuarioAtual().ID = Usuario;
            Cadastro->Editar();
            Fatura->Editar();
            pAlterar(*this);
            Cadastro->Gravar();
        }
        // The refusal's text, or empty when the save went through.
        QString Salvar()
        {
            try {
                Cadastro->SendToDB();
            } catch (const TExceptionValidacao &E) {
                return E.Message();
            }
            return QString();
        }
    };

    void SetUp() override
    {
        TBaseCadastro::SetUp();
        // Commissions empty (every save writes 0 into them), last saved by nobody yet.
        Executar({ "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (8, 'VENDAS', 1, 0)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, FISICA_JURIDICA, CNPJ_CPF, STATUS, "
            "CONTRIBUINTE_ICMS, E_MAIL) values (90, 'MERCADO CENTRAL LTDA', 'CENTRAL', 'J', "
            "'11.222.333/0001-81', 1, 9, 'compras@central.com')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) values (90, 90, 0, "
            "'SP', 'LAGES')" });
    }

    // The fixture's default connection is the first workstation (user 7); every other one has its
    // own, used by user 8.
    TPosto NovoPosto(bool pPadrao)
    {
        TPosto posto;
        if (!pPadrao) {
            posto.Usuario = 8;
            posto.Db = std::make_unique<TAbsDataBase>(nullptr);
            EXPECT_TRUE(TestSupport::ConectarTeste(*posto.Db, FCaminho));
        }
        posto.Cadastro.reset(TBaseSistema::Create<TCad_Cadastro>(nullptr, posto.Db.get()));
        posto.Fatura = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(posto.Cadastro.get());
        posto.Cadastro->LoadFromDBChildrens({ Variant(90) });
        return posto;
    }

    QString Coluna(const char *pColuna, const char *pTabela = "CADASTRO where ID")
    {
        return Valor(QStringLiteral("select %1 from %2 = 90")
                         .arg(QString::fromLatin1(pColuna), QString::fromLatin1(pTabela)))
            .AsString();
    }
};

TEST_F(DoisPostos, EditsOfDifferentColumnsBothSurvive)
{
    TPosto a = NovoPosto(true);
    TPosto b = NovoPosto(false);
    a.Editar([](TPosto &p) { p.C("RAZAO_SOCIAL").SetAsString(QStringLiteral("MERCADO CENTRAL S.A.")); });
    b.Editar([](TPosto &p) {
        p.C("FANTASIA").SetAsString(QStringLiteral("CENTRALZAO"));
        p.Fatura->Campo(QStringLiteral("CIDADE"))->SetAsString(QStringLiteral("CURITIBA"));
    });

    EXPECT_EQ(a.Salvar(), QString());
    EXPECT_EQ(b.Salvar(), QString());

    EXPECT_EQ(Coluna("RAZAO_SOCIAL"), QStringLiteral("MERCADO CENTRAL S.A."));
    EXPECT_EQ(Coluna("FANTASIA"), QStringLiteral("CENTRALZAO"));
    EXPECT_EQ(Coluna("CIDADE", "CADASTRO_ENDERECO where ID"), QStringLiteral("CURITIBA"));
    EXPECT_EQ(Coluna("COMISSAO_VENDEDOR"), QStringLiteral("0"));
    EXPECT_EQ(Coluna("FK_USUARIO_OUTROS_DADOS"), QStringLiteral("8"));
}

TEST_F(DoisPostos, TheSameColumnIsRefusedAndNothingOfThatSaveIsWritten)
{
    TPosto a = NovoPosto(true);
    TPosto b = NovoPosto(false);
    a.Editar([](TPosto &p) { p.C("RAZAO_SOCIAL").SetAsString(QStringLiteral("MERCADO DO A")); });
    b.Editar([](TPosto &p) {
        p.C("RAZAO_SOCIAL").SetAsString(QStringLiteral("MERCADO DO B"));
        p.C("E_MAIL").SetAsString(QStringLiteral("b@central.com"));
        p.Fatura->Campo(QStringLiteral("CIDADE"))->SetAsString(QStringLiteral("CURITIBA"));
    });

    EXPECT_EQ(a.Salvar(), QString());
    EXPECT_EQ(b.Salvar(), TAbsDtSet::MensagemRegistroAlterado());

    EXPECT_EQ(Coluna("RAZAO_SOCIAL"), QStringLiteral("MERCADO DO A"));
    EXPECT_EQ(Coluna("E_MAIL"), QStringLiteral("compras@central.com"));
    EXPECT_EQ(Coluna("CIDADE", "CADASTRO_ENDERECO where ID"), QStringLiteral("LAGES"));
    EXPECT_EQ(Coluna("FK_USUARIO_OUTROS_DADOS"), QStringLiteral("7"));
}

} // namespace
