#include "../../customers/ClienteTeste.h"

#include "billing/TCad_ClienteMensalidade.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"

using namespace Qt::StringLiterals;
using TestCadastro::TBaseCliente;

namespace {

// Customer 40 (in edit) with a monthly service, a cost centre, a reseller (50) and a central
// company (60) that bills customer 70 through it.
class RegrasMensalidade : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (40, "
                   "'CLIENTE', 'CLI', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, TIPO_VENDEDOR) values (50, 'REVENDA', "
            "'REV', 1, 2)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (70, 'FILIAL', 'FILIAL NORTE', "
            "1)",
            "insert into TIPO_SERVICO (ID, DESCRICAO, TIPO_SERVICO) values (1, 'MENSAIS', 0)",
            "insert into PRODUTO (ID, DESCRICAO, TIPO_SERVICO, FK_TIPO_SERVICO) values (100, 'ERP', 0, 1)",
            "insert into CAD_CONTAS_ITEM (ID, NOME, STATUS) values (1, 'MENSALIDADES', 0)",
            "insert into CADASTRO_REVENDA_VALOR (ID, FK_CADASTRO, FK_SERVICO, VALOR) values (1, 50, 100, "
            "120)",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE, "
            "VALOR, "
            "MENSALIDADE_DIA_VENCTO, DATA_INICIO) values (1, 40, 100, 0, 0, 2, 100, 10, '2020-12-31')",
            "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE, "
            "VALOR, "
            "MENSALIDADE_DIA_VENCTO, FK_EMPRESA_CENTRAL) values (2, 70, 100, 0, 0, 3, 100, 10, 40)",
            "insert into SISTEMA (ID, DESCRICAO) values (5, 'ERP')",
            "insert into PRODUTO_SERVICO_SISTEMA (ID, FK_SERVICO, FK_SISTEMA) values (1, 100, 5)",
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (1, 40, 5)",
            "set generator GEN_CADASTRO_MENSALIDADE to 10" });
        FCliente = Criar<TCad_Cliente>();
    }

    template <class T> T *Detalhe()
    {
        auto *mensalidades = TBaseSistema::Create<T>(FCliente.get());
        FCliente->LoadFromDBChildrens({ Variant(40) });
        FCliente->Editar();
        return mensalidades;
    }

    // A new fee that passes every rule until a case changes it.
    static void NovaValida(TBaseSistema &pMensalidades)
    {
        pMensalidades.Incluir();
        const auto campo = [&](const char *pNome) { return pMensalidades.Campo(QString::fromLatin1(pNome)); };
        campo("FK_SERVICO")->SetAsInteger(100);
        campo("TIPO_CLIENTE")->SetAsInteger(0);
        campo("VALOR")->SetAsFloat(100);
        campo("MENSALIDADE_DIA_VENCTO")->SetAsInteger(10);
        campo("DATA_INICIO")->SetAsDateTime(Rtl::EncodeDate(2024, 1, 1));
    }

    // What stops the post: the validation message, "aborto" or "".
    static QString Gravar(TBaseSistema &pMensalidades)
    {
        try {
            pMensalidades.Gravar();
        } catch (const TExceptionValidacao &E) {
            pMensalidades.Cancelar();
            return E.Message();
        } catch (const EAbort &) {
            pMensalidades.Cancelar();
            return u"aborto"_s;
        }
        return QString();
    }

    std::unique_ptr<TCad_Cliente> FCliente;
};

TEST_F(RegrasMensalidade, TheDueDayLiesBetweenOneAndThirtyForEveryKind)
{
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    auto *terminais = TBaseSistema::Create<TCad_ClienteMensalidadeTEF>(FCliente.get());
    auto *serasa = TBaseSistema::Create<TCad_ClienteSerasa>(FCliente.get());
    for (TBaseSistema *mensalidades : std::initializer_list<TBaseSistema *> { abertas, terminais, serasa })
        for (const auto &[dia, esperado] : std::initializer_list<std::pair<int, QString>> { { 30, QString() },
                 { 31, u"Dia de Vencimento inválido!"_s }, { 0, u"Dia de Vencimento inválido!"_s },
                 { -1, u"Dia de Vencimento inválido!"_s } }) {
            SCOPED_TRACE(mensalidades->metaObject()->className());
            NovaValida(*mensalidades);
            mensalidades->Campo(u"MENSALIDADE_DIA_VENCTO"_s)->SetAsInteger(dia);
            EXPECT_EQ(Gravar(*mensalidades), esperado) << dia;
        }
}

TEST_F(RegrasMensalidade, AnEarlyStartIsRefusedOnInsertButNotOnALoadedRowBeingEdited)
{
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    NovaValida(*abertas);
    abertas->Campo(u"DATA_INICIO"_s)->SetAsDateTime(Rtl::EncodeDate(2020, 12, 31));
    EXPECT_EQ(
        Gravar(*abertas), u"Não é possível inserir mensalidade com data início anterior a 01/01/2021."_s);
    NovaValida(*abertas);
    abertas->Campo(u"DATA_INICIO"_s)->SetAsDateTime(Rtl::EncodeDate(2021, 1, 1));
    EXPECT_EQ(Gravar(*abertas), QString()) << "exactly on the limit";

    ASSERT_TRUE(abertas->DtSet()->Locate(u"ID"_s, Variant(1)));
    abertas->Editar();
    abertas->Campo(u"VALOR"_s)->SetAsFloat(110);
    abertas->Campo(u"DATA_PROXIMO_REAJUSTE"_s)->SetAsDateTime(Rtl::EncodeDate(2027, 1, 1));
    EXPECT_EQ(Gravar(*abertas), QString()) << "31/12/2020 on a stored fee";
    abertas->Editar();
    abertas->Campo(u"DATA_INICIO"_s)->SetAsDateTime(Rtl::EncodeDate(2005, 12, 31));
    EXPECT_EQ(
        Gravar(*abertas), u"Não é possível editar uma mensalidade com data início anterior a 01/01/2006."_s);
}

TEST_F(RegrasMensalidade, LeavingTheCentralArrangementNamesTheCustomerStillBilledThroughIt)
{
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    ASSERT_TRUE(abertas->DtSet()->Locate(u"ID"_s, Variant(1)));
    abertas->Editar();
    try {
        abertas->Campo(u"TIPO_CLIENTE"_s)->SetAsInteger(0);
        ADD_FAILURE() << "the change is refused";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(),
            u"Não é possivel alterar o Tipo de Cliente,\rpois existe um cliente do tipo "
            "'Mensalista - Faturado por Empresa Central' que está vinculada à ela:\r\r70 - FILIAL NORTE"_s);
    }
    abertas->Cancelar();
    FObservador->Executar(u"update CADASTRO_MENSALIDADE set STATUS = 1 where ID = 2"_s);
    abertas->Editar();
    EXPECT_NO_THROW(abertas->Campo(u"TIPO_CLIENTE"_s)->SetAsInteger(0)) << "an inactive fee binds nothing";
    abertas->Cancelar();
}

TEST_F(RegrasMensalidade, OnlyAResellerPriceThatIsSetAndDiffersAsksForConfirmation)
{
    // One reseller per case: the reseller's price is read through the lookup memory.
    Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, TIPO_VENDEDOR) values (51, 'R1', "
               "'R1', 1, 2)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, TIPO_VENDEDOR) values (52, 'R2', 'R2', 1, "
        "2)",
        "update CADASTRO_REVENDA_VALOR set VALOR = 0",
        "insert into CADASTRO_REVENDA_VALOR (ID, FK_CADASTRO, FK_SERVICO, VALOR) values (2, 51, 100, 120)",
        "insert into CADASTRO_REVENDA_VALOR (ID, FK_CADASTRO, FK_SERVICO, VALOR) values (3, 52, 100, 120)" });
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    const struct {
        int Revenda;
        double Valor;
        bool Pergunta;
    } casos[] = { { 50, 100, false }, { 51, 120, false }, { 52, 119.99, true } };
    for (const auto &caso : casos) {
        NovaValida(*abertas);
        abertas->Campo(u"TIPO_CLIENTE"_s)->SetAsInteger(1);
        abertas->Campo(u"FK_REPRESENTANTE"_s)->SetAsInteger(caso.Revenda);
        abertas->Campo(u"VALOR"_s)->SetAsFloat(caso.Valor);
        Perguntas.clear();
        Respostas << false;
        EXPECT_EQ(Gravar(*abertas), caso.Pergunta ? u"aborto"_s : QString()) << caso.Revenda;
        EXPECT_EQ(Perguntas.size(), caso.Pergunta ? 1 : 0) << caso.Revenda;
        Respostas.clear();
    }
}

TEST_F(RegrasMensalidade, AnOpenEndedFeeIsCheckedInOrderBeforeItIsPosted)
{
    Executar(
        { "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (80, 'INATIVA', 'INATIVA', 2)" });
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    const struct {
        int Tipo, Central;
        double Valor;
        bool SemServico;
        const char *Mensagem;
    } casos[] = {
        { 1, 0, 100, false, "É necessário um Representante para esse tipo de Cliente!" },
        { 3, 0, 100, false, "Indique a Empresa Central!" },
        { 3, 40, 100, false, "Não é permitido indicar o próprio cliente no campo Empresa Central!" },
        { 3, 70, 100, false,
            "A Empresa Central indicada precisa ser do tipo 'Mensalista - Empresa Central do Grupo'." },
        { 4, 0, 100, false, "Indique a Empresa Central!" },
        { 4, 80, 100, false, "A Empresa Central indicada precisa estar com o status ativo!" },
        { 4, 70, 100, false, "Preencha a data do próximo reajuste!" },
        { 0, 0, 0, false, "Não é possível cadastrar mensalidade com o valor 0." },
        { 0, 0, 100, true, "É necessário indicar o serviço!" },
        { 0, 0, 100, false, "" },
    };
    for (const auto &caso : casos) {
        NovaValida(*abertas);
        abertas->Campo(u"TIPO_CLIENTE"_s)->SetAsInteger(caso.Tipo);
        if (caso.Central)
            abertas->Campo(u"FK_EMPRESA_CENTRAL"_s)->SetAsInteger(caso.Central);
        abertas->Campo(u"VALOR"_s)->SetAsFloat(caso.Valor);
        if (caso.SemServico)
            abertas->Campo(u"FK_SERVICO"_s)->Clear();
        EXPECT_EQ(Gravar(*abertas), QString::fromUtf8(caso.Mensagem)) << caso.Tipo << " " << caso.Central;
    }
}

TEST_F(RegrasMensalidade, MovingToANewInvoiceArrangementWaitsForTheReadjustmentAfterTheLastBill)
{
    Executar(
        { "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE, VALOR, "
          "MENSALIDADE_DIA_VENCTO) values (4, 40, 100, 0, 0, 0, 100, 10)",
            "insert into CONTA (ID, FK_CADASTRO) values (1, 40)",
            "insert into CONTA_PARCELA (ID, FK_CONTA, DATA_VENCIMENTO, VALOR_PARCELA, SITUACAO_PARCELA) "
            "values (1, 1, current_date, 100, 0)",
            "insert into CONTA_PARCELA (ID, FK_CONTA, DATA_VENCIMENTO, VALOR_PARCELA, SITUACAO_PARCELA) "
            "values (2, 1, current_date + 60, 100, 1)",
            "insert into CONTA_PARCELA_MENSALIDADE (ID, FK_CONTA_PARCELA, FK_CADASTRO_MENSALIDADE, VALOR) "
            "values (1, 1, 4, 100)",
            "insert into CONTA_PARCELA_MENSALIDADE (ID, FK_CONTA_PARCELA, FK_CADASTRO_MENSALIDADE, VALOR) "
            "values (2, 2, 4, 100)" });
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    ASSERT_TRUE(abertas->DtSet()->Locate(u"ID"_s, Variant(4)));
    const TDateTime hoje = Valor(u"select current_date from RDB$DATABASE"_s).AsDateTime();
    EXPECT_EQ(abertas->Campo(u"ULTIMO_BOLETO"_s)->AsDateTime(), hoje)
        << "the cancelled instalment is no bill";
    for (const auto &[dias, esperado] : std::initializer_list<std::pair<int, QString>> {
             { 40, u"Realize o reajuste antes de alterar o tipo da mensalidade!!"_s }, { 41, QString() } }) {
        abertas->Editar();
        abertas->Campo(u"TIPO_CLIENTE"_s)->SetAsInteger(9);
        abertas->Campo(u"DATA_PROXIMO_REAJUSTE"_s)->SetAsDateTime(hoje + dias);
        EXPECT_EQ(Gravar(*abertas), esperado) << dias;
    }
}

TEST_F(RegrasMensalidade, CodedColumnsShowTheirCaptionsAndTakeThemBack)
{
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    ASSERT_TRUE(abertas->DtSet()->Locate(u"ID"_s, Variant(1)));
    abertas->Editar();
    TField *tipo = abertas->Campo(u"TIPO_CLIENTE"_s);
    TField *status = abertas->Campo(u"STATUS"_s);
    TField *serasa = abertas->Campo(u"TIPO_CONSULTA_SERASA"_s);
    EXPECT_EQ(tipo->DisplayText(), u"Mensalista - Empresa Central do Grupo"_s);
    EXPECT_EQ(status->DisplayText(), u"Ativo"_s);
    EXPECT_EQ(serasa->DisplayText(), QString()) << "null shows nothing";
    status->SetText(u"Inativo"_s);
    EXPECT_EQ(status->AsInteger(), 1);
    status->SetText(u"Qualquer"_s);
    EXPECT_EQ(status->AsInteger(), 1) << "an unknown caption changes nothing";
    serasa->SetText(u"Individual"_s);
    EXPECT_EQ(serasa->AsInteger(), 1);
    serasa->SetText(u"Qualquer"_s);
    EXPECT_EQ(serasa->AsInteger(), -1);
    serasa->SetText(QString());
    EXPECT_TRUE(serasa->IsNull());
    abertas->Cancelar();
}

TEST_F(RegrasMensalidade, TheValuePerTerminalFollowsValueAndTerminals)
{
    auto *terminais = Detalhe<TCad_ClienteMensalidadeTEF>();
    NovaValida(*terminais);
    EXPECT_EQ(terminais->Campo(u"TIPO"_s)->AsInteger(), 4);
    EXPECT_EQ(terminais->Campo(u"INTEGRACAO"_s)->DisplayText(), u"SiTef"_s);
    terminais->Campo(u"VALOR"_s)->SetAsFloat(300);
    terminais->Campo(u"NRO_TERMINAIS"_s)->SetAsInteger(4);
    EXPECT_DOUBLE_EQ(terminais->Campo(u"VALOR_POR_TERMINAL"_s)->AsFloat(), 75);
    terminais->Campo(u"NRO_TERMINAIS"_s)->SetAsInteger(0);
    EXPECT_DOUBLE_EQ(terminais->Campo(u"VALOR_POR_TERMINAL"_s)->AsFloat(), 0);
    terminais->Campo(u"INTEGRACAO"_s)->SetText(u"Outro"_s);
    EXPECT_EQ(terminais->Campo(u"INTEGRACAO"_s)->AsInteger(), -1) << "an unknown caption";
    terminais->Cancelar();
}

TEST_F(RegrasMensalidade, OnlyACreditBureauFeeIsNeverKeptFromDeletionByTheSystems)
{
    Executar({ "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, VALOR, "
               "MENSALIDADE_DIA_VENCTO) values (3, 40, 100, 0, 5, 30, 10)" });
    auto *abertas = Detalhe<TCad_ClienteMensalidadeIndeterminado>();
    auto *serasa = TBaseSistema::Create<TCad_ClienteSerasa>(FCliente.get());
    serasa->LoadFromDB({ Variant(40) });
    ASSERT_TRUE(abertas->DtSet()->Locate(u"ID"_s, Variant(1)));
    EXPECT_THROW(abertas->Excluir(), TExceptionValidacao);
    ASSERT_EQ(serasa->DtSet()->RecordCount(), 1);
    EXPECT_NO_THROW(serasa->Excluir());
    EXPECT_EQ(serasa->DtSet()->RecordCount(), 0);
}

} // namespace
