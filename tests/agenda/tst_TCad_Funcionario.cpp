// Employee records against a real embedded database: the employee party's defaults, the
// employee data's rules (mobile punch code, admission, service address, registration, PIS)
// and the links to the time clocks. Another employee, JOAO of the own company, is already
// registered with registration 7, PIS 0203.93456.78/6 and mobile code 1234, and punches on
// the shared clock 2.

#include "PontoTeste.h"

#include "agenda/TCad_Funcionario.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kCpf = u"52998224725"_s;
const QString kCpfQueEhPis = u"92009675312"_s;

class Funcionario : public TestPonto::TBasePonto {
public:
    void SetUp() override
    {
        TBasePonto::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'OUTRA CASA', "
                   "'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CHK_FUNCIONARIO, STATUS, FK_EMPRESA) "
            "values (50, 'JOAO', 'F', 'S', 1, 1)",
            "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, MATRICULA, PIS, DATA_ADMISSAO, "
            "UTILIZA_PONTO_MOBILE, MOBILE_CODIGO_BATIDA) values (1, 50, '7', '0203.93456.78/6', "
            "'2020-01-02', 2, "
            "'1234')",
            "insert into REPN (ID, DESCRICAO, FUNC_MULTI_EMPRESA) values (1, 'RECEPCAO', 'N')",
            "insert into REPN (ID, DESCRICAO, FUNC_MULTI_EMPRESA) values (2, 'COMPARTILHADO', 'S')",
            "insert into REPN_USUARIO (ID, FK_FUNCIONARIO, FK_RELOGIO, OPERACAO) values (1, 50, 2, 0)",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO) values (1, 1, 4, "
            "'LOJA')",
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO) values (2, 2, 4, "
            "'FILIAL')",
            "set generator GEN_CADASTRO_FUNCIONARIO to 10", "set generator GEN_REPN_USUARIO to 10" });
        FFuncionario = Criar<TCad_Funcionario>();
        FDados = TBaseSistema::Create<TCad_CadastroFuncionario>(FFuncionario.get());
        FRelogios = TBaseSistema::Create<TCad_FuncionarioREP>(FFuncionario.get());
    }

    // A new employee of the own company whose rows post as they are.
    void NovoFuncionario()
    {
        FFuncionario->Incluir();
        F("RAZAO_SOCIAL").SetAsString(u"MARIA SILVA"_s);
        F("CNPJ_CPF").SetAsString(kCpf);
        F("STATUS").SetAsInteger(1);
        FDados->Incluir();
        D("DATA_ADMISSAO").SetText(u"02/03/2024"_s);
    }

    QString Gravar()
    {
        return Falha([this] { FFuncionario->Gravar(); });
    }

    TField &F(const char *pCampo) { return *FFuncionario->Campo(QString::fromLatin1(pCampo)); }
    TField &D(const char *pCampo) { return *FDados->Campo(QString::fromLatin1(pCampo)); }
    TField &R(const char *pCampo) { return *FRelogios->Campo(QString::fromLatin1(pCampo)); }

    std::unique_ptr<TCad_Funcionario> FFuncionario;
    TCad_CadastroFuncionario *FDados = nullptr;
    TCad_FuncionarioREP *FRelogios = nullptr;
};

TEST_F(Funcionario, ANewEmployeeIsAPersonWhoseNameIsAlsoTheTradeName)
{
    FFuncionario->Incluir();
    EXPECT_EQ(F("CHK_FUNCIONARIO").AsString(), u"S"_s);
    EXPECT_EQ(F("FISICA_JURIDICA").AsString(), u"F"_s);
    EXPECT_EQ(F("LIMITE_COMPRA_FUNCIONARIO").AsFloat(), 0.0);
    EXPECT_EQ(F("LIMITE_COMPRA_FUNCIONARIO").DisplayFormat(), u",0.00"_s);
    F("RAZAO_SOCIAL").SetAsString(u"MARIA SILVA"_s);
    EXPECT_EQ(F("FANTASIA").AsString(), u"MARIA SILVA"_s);
    F("RAZAO_SOCIAL").SetAsString(QString());
    EXPECT_EQ(F("FANTASIA").AsString(), u"MARIA SILVA"_s) << "an empty name is not copied";
    F("TIPO_VENDEDOR").SetText(u"Externo"_s);
    F("TIPO_VENDEDOR").SetText(u"Outro"_s);
    EXPECT_EQ(F("TIPO_VENDEDOR").DisplayText(), u"Externo"_s);
    F("CHK_FUNCIONARIO").SetAsString(u"N"_s);
    F("RAZAO_SOCIAL").SetAsString(u"MARIA SILVA"_s);
    F("CNPJ_CPF").SetAsString(kCpf);
    F("STATUS").SetAsInteger(1);
    FDados->Incluir();
    D("DATA_ADMISSAO").SetText(u"02/03/2024"_s);
    ASSERT_EQ(Gravar(), QString());
    FFuncionario->SendToDB();
    const int id = F("ID").AsInteger();
    EXPECT_EQ(Valor(u"select CHK_FUNCIONARIO from CADASTRO where ID = %1"_s.arg(id)).AsString(), u"S"_s);
    EXPECT_EQ(
        Rtl::ToQDate(Valor(u"select DATA_ADMISSAO from CADASTRO_FUNCIONARIO where FK_CADASTRO = %1"_s.arg(id))
                         .AsDateTime()),
        QDate(2024, 3, 2));
}

// Each case breaks one rule of an employee whose data would otherwise post.
TEST_F(Funcionario, EmployeeDataChecksRunInOrderAndReadTheDatabase)
{
    const struct {
        const char *Caso;
        std::function<void(Funcionario &)> Quebrar;
        QString Esperado;
    } casos[] = {
        { "nothing broken", [](Funcionario &) {}, QString() },
        { "mobile code of 2 digits",
            [](Funcionario &t) {
                t.D("UTILIZA_PONTO_MOBILE").SetText(u"Ponto Mobile Empresa e Ponto Mobile Funcionário"_s);
                t.D("MOBILE_CODIGO_BATIDA").SetAsString(u"12"_s);
            },
            u"Código de batida mobile deve ter 4 digitos!"_s },
        { "mobile code taken",
            [](Funcionario &t) {
                t.D("UTILIZA_PONTO_MOBILE").SetAsInteger(1);
                t.D("MOBILE_CODIGO_BATIDA").SetAsString(u" 1234 "_s);
            },
            u"Já existe um código de batida mobile cadastrado com esse número"_s },
        { "mobile code free",
            [](Funcionario &t) {
                t.D("UTILIZA_PONTO_MOBILE").SetAsInteger(2);
                t.D("MOBILE_CODIGO_BATIDA").SetAsString(u"12345"_s);
            },
            QString() },
        { "no mobile code", [](Funcionario &t) { t.D("UTILIZA_PONTO_MOBILE").SetAsInteger(2); },
            u"Informe um código de  batida mobile!"_s },
        { "employee's own mobile clock needs no code",
            [](Funcionario &t) {
                t.D("UTILIZA_PONTO_MOBILE").SetText(u"Somente Ponto Mobile Funcionário"_s);
            },
            QString() },
        { "unknown mobile use", [](Funcionario &t) { t.D("UTILIZA_PONTO_MOBILE").SetText(u"Talvez"_s); },
            u"TUtilizaPontoMobile não implementado!"_s },
        { "no admission", [](Funcionario &t) { t.D("DATA_ADMISSAO").SetText(u"  /  /    "_s); },
            u"Informe a data de admissão!"_s },
        { "service address of another company",
            [](Funcionario &t) { t.D("FK_END_PRESTACAO_SERVICO").SetAsInteger(2); },
            u"O End. Prestação de Serviço não pertence a empresa selecionada!"_s },
        { "own service address", [](Funcionario &t) { t.D("FK_END_PRESTACAO_SERVICO").SetAsInteger(1); },
            QString() },
        { "registration 007 against 7", [](Funcionario &t) { t.D("MATRICULA").SetAsString(u"007"_s); },
            u"Matricula ja cadastrada para a Empresa!"_s },
        { "registration 7 in another company",
            [](Funcionario &t) {
                t.F("FK_EMPRESA").SetAsInteger(2);
                t.D("MATRICULA").SetAsString(u"7"_s);
            },
            QString() },
        { "a PIS already registered", [](Funcionario &t) { t.D("PIS").SetAsString(u"20393456786"_s); },
            u"PIS já cadastrado!"_s },
        { "a PIS with a wrong check digit", [](Funcionario &t) { t.D("PIS").SetAsString(u"20393456780"_s); },
            u"PIS Inválido"_s },
        { "the check digit test switched off",
            [](Funcionario &t) {
                t.FDados->SetValidaPis(false);
                t.D("PIS").SetAsString(u"20393456780"_s);
            },
            QString() },
        { "the empty PIS mask", [](Funcionario &t) { t.D("PIS").SetAsString(u"    .     .  /  "_s); },
            QString() },
    };
    for (const auto &caso : casos) {
        NovoFuncionario();
        caso.Quebrar(*this);
        EXPECT_EQ(Gravar(), caso.Esperado) << caso.Caso;
        FFuncionario->Cancelar();
        FDados->SetValidaPis(true);
    }
}

TEST_F(Funcionario, APisIsShownMaskedAndRemembersWhenItIsTheEmployeesCpf)
{
    NovoFuncionario();
    D("PIS").SetAsString(u"12345678900"_s);
    EXPECT_EQ(D("PIS").AsString(), u"0123.45678.90/0"_s) << "11 digits get a leading 0";
    EXPECT_EQ(Falha([this] { D("PIS").SetAsString(u"123"_s); }), u"PIS Invalido!"_s);
    D("PIS").SetAsString(u"12345678900"_s);
    ASSERT_EQ(Gravar(), QString());
    EXPECT_TRUE(D("PIS_CPF").IsNull());
    FFuncionario->Cancelar();

    NovoFuncionario();
    F("CNPJ_CPF").SetAsString(kCpfQueEhPis);
    D("PIS").SetAsString(kCpfQueEhPis);
    ASSERT_EQ(Gravar(), QString());
    EXPECT_EQ(D("PIS_CPF").AsString(), kCpfQueEhPis);
    FFuncionario->SendToDB();
    EXPECT_EQ(Valor(u"select PIS || ' ' || PIS_CPF from CADASTRO_FUNCIONARIO where PIS_CPF is not null"_s)
                  .AsString(),
        u"0920.09675.31/2 "_s + kCpfQueEhPis);
}

// Two workstations: a code another one saved after this employee was first checked is caught.
TEST_F(Funcionario, ADuplicateSavedMomentsAgoElsewhereIsCaught)
{
    NovoFuncionario();
    D("UTILIZA_PONTO_MOBILE").SetAsInteger(1);
    D("MOBILE_CODIGO_BATIDA").SetAsString(u"5555"_s);
    D("PIS").SetAsString(u"12345678900"_s);
    ASSERT_EQ(Gravar(), QString());
    FFuncionario->Editar();
    FDados->Editar();
    Executar({ "update CADASTRO_FUNCIONARIO set MOBILE_CODIGO_BATIDA = '5555' where ID = 1" });
    EXPECT_EQ(Gravar(), u"Já existe um código de batida mobile cadastrado com esse número"_s);
    Executar({ "update CADASTRO_FUNCIONARIO set MOBILE_CODIGO_BATIDA = '1234', PIS = '0123.45678.90/0' where "
               "ID = 1" });
    EXPECT_EQ(Gravar(), u"PIS já cadastrado!"_s);
}

TEST_F(Funcionario, TheServiceAddressIsForgottenWhenTheCompanyChanges)
{
    NovoFuncionario();
    D("FK_END_PRESTACAO_SERVICO").SetAsInteger(1);
    EXPECT_EQ(D("LKP_END_PRESTACAO_SERVICO").AsString(), u"LOJA"_s);
    FDados->LimparEndPrestacaoServico(1);
    EXPECT_EQ(D("FK_END_PRESTACAO_SERVICO").AsInteger(), 1);
    FDados->LimparEndPrestacaoServico(2);
    EXPECT_TRUE(D("FK_END_PRESTACAO_SERVICO").IsNull());
}

TEST_F(Funcionario, ClockLinksRefuseASecondLinkToTheSameClockAndAShareOfTheRegistration)
{
    NovoFuncionario();
    D("MATRICULA").SetAsString(u"7"_s);
    F("FK_EMPRESA").SetAsInteger(2);
    FRelogios->Incluir();
    EXPECT_EQ(R("OPERACAO").DisplayText(), u"Inclusão"_s);
    EXPECT_EQ(Falha([this] { FRelogios->Gravar(); }), u"Informe o Relógio Ponto!"_s);
    R("FK_RELOGIO").SetAsInteger(2);
    EXPECT_EQ(R("LKP_RELOGIO").AsString(), u"COMPARTILHADO"_s);
    EXPECT_EQ(Falha([this] { FRelogios->Gravar(); }), QString()) << "MatriculaVerificar 0 checks no number";
    // JOAO has 7 too and punches on the shared clock.
    FRelogios->SetMatriculaVerificar(Variant(7));
    FRelogios->Editar();
    EXPECT_EQ(Falha([this] { FRelogios->Gravar(); }),
        u"Não é possivel cadastrar este ponto neste funcionário pois já existe\r\noutro funcionário "
        u"vinculado com a "
        "mesma matricula neste ponto!"_s);
    FRelogios->Cancelar();
    FRelogios->Incluir();
    R("FK_RELOGIO").SetAsInteger(2);
    R("OPERACAO").SetText(u"Não Enviar"_s);
    EXPECT_EQ(R("OPERACAO").AsInteger(), 2);
    EXPECT_EQ(Falha([this] { FRelogios->Gravar(); }), u"Esse funcionário já está ligado com esse REP!"_s);
    FRelogios->Cancelar();
    // The employee data of an employee linked to a clock: another active employee with the
    // same number on a shared clock.
    EXPECT_EQ(Gravar(),
        u"Não é possivel cadastrar esta matricula pois já existe um outro funcionário\r\nvinculado a um "
        u"ponto deste "
        "funcionário com a mesma matricula!"_s);
    Executar({ "update CADASTRO set STATUS = 2 where ID = 50" });
    EXPECT_EQ(Gravar(), QString()) << "an inactive employee keeps no number";
    FFuncionario->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from REPN_USUARIO"_s).AsInteger(), 2);
}

} // namespace

namespace {

// The schedule is picked by its code among the active ones; its name and code follow the key.
TEST_F(Funcionario, TheScheduleIsPickedByTheCodeOfAnActiveOne)
{
    Executar({ "insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS, TIPO_HORARIO) values (3, 30, "
               "'COMERCIAL', 0, 0)",
        "insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS, TIPO_HORARIO) values (4, 40, 'ANTIGO', 1, "
        "0)" });
    NovoFuncionario();
    D("LKP_HORARIO_COD").SetAsInteger(30);
    EXPECT_EQ(D("FK_REPN_HORARIO").AsInteger(), 3);
    EXPECT_EQ(D("LKP_HORARIO").AsString(), u"COMERCIAL"_s);
    D("LKP_HORARIO_COD").SetAsInteger(40);
    EXPECT_TRUE(D("FK_REPN_HORARIO").IsNull()) << "an inactive schedule is not found by its code";
    D("FK_REPN_HORARIO").SetAsInteger(3);
    EXPECT_EQ(D("LKP_HORARIO_COD").AsInteger(), 30);
    ASSERT_EQ(Gravar(), QString());
    FFuncionario->SendToDB();
    EXPECT_EQ(Valor(u"select FK_REPN_HORARIO from CADASTRO_FUNCIONARIO where FK_CADASTRO = %1"_s.arg(
                        F("ID").AsInteger()))
                  .AsInteger(),
        3);
}

TEST_F(Funcionario, CodedColumnsShowAndTakeTheirCaptions)
{
    NovoFuncionario();
    const struct {
        const char *Campo;
        QString Texto;
        QString Guardado;
    } casos[] = {
        { "UTILIZA_PONTO_MOBILE", u"Somente Ponto Mobile Empresa"_s, u"2"_s },
        { "PERMITE_REGISTRAR_BATIDA", u"Não"_s, u"1"_s },
        { "MODO_ADM", u"Sim"_s, u"S"_s },
        { "CODIGO_CARTAO", u"00A1"_s, u"00A1"_s },
        { "DATA_DEMISSAO", u"31/01/2025"_s, Rtl::DateToStr(Rtl::EncodeDate(2025, 1, 31)) },
    };
    for (const auto &caso : casos) {
        D(caso.Campo).SetText(caso.Texto);
        EXPECT_EQ(D(caso.Campo).AsString(), caso.Guardado) << caso.Campo;
        EXPECT_EQ(D(caso.Campo).Text(), caso.Texto) << caso.Campo;
    }
    D("MODO_ADM").SetText(u"Talvez"_s);
    EXPECT_EQ(D("MODO_ADM").AsString(), u"S"_s) << "an unknown caption changes nothing";
    D("DATA_DEMISSAO").SetText(u"  /  /    "_s);
    EXPECT_TRUE(D("DATA_DEMISSAO").IsNull());
    EXPECT_EQ(Falha([this] { D("DATA_DEMISSAO").SetText(u"31/02/2025"_s); }),
        u"Data Inválida - usar formato \"dd/mm/aaaa\" "_s);
}

} // namespace

namespace {

// A second workstation changed the same employee's registration meanwhile: this save is
// refused whole and the other's value stays.
TEST_F(Funcionario, TwoWorkstationsOnOneEmployeeOverwriteNothing)
{
    NovoFuncionario();
    D("MATRICULA").SetAsString(u"20"_s);
    ASSERT_EQ(Gravar(), QString());
    FFuncionario->SendToDB();
    const int id = F("ID").AsInteger();

    FFuncionario->LoadFromDB({ Variant(id) });
    FDados->LoadFromDB({ Variant(id) });
    FFuncionario->Editar();
    FDados->Editar();
    D("MATRICULA").SetAsString(u"21"_s);
    FObservador->Executar(
        u"update CADASTRO_FUNCIONARIO set MATRICULA = '22' where FK_CADASTRO = %1"_s.arg(id));
    ASSERT_EQ(Gravar(), QString());
    EXPECT_EQ(Falha([this] { FFuncionario->SendToDB(); }), TAbsDtSet::MensagemRegistroAlterado());
    EXPECT_EQ(
        Valor(u"select MATRICULA from CADASTRO_FUNCIONARIO where FK_CADASTRO = %1"_s.arg(id)).AsString(),
        u"22"_s);
}

} // namespace
