// The ticket record on an embedded database: a new ticket's defaults for an employee and for
// a user who is none, the protocol series, the kinds of the subclasses, durations and coded
// texts both ways, what the load statement joins, the inactive-customer refusal, AlteraCampo
// and what the database keeps from the intervals.

#include "NovoSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"

using namespace Qt::StringLiterals;

namespace {

using RegistroNovoSuporte = TNovoSuporteTeste;

TEST_F(RegistroNovoSuporte, ANewTicketOfAnEmployeeTakesHisGradeDepartmentAndTheNextProtocol)
{
    Logar(kAna);
    auto ticket = Novo();
    ticket->Incluir();
    const Variant agora = Valor(u"select current_timestamp from RDB$DATABASE"_s);
    EXPECT_EQ(ticket->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000007"_s);
    EXPECT_EQ(ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->AsInteger(), kAna);
    EXPECT_EQ(ticket->Campo(u"LKP_USUARIO_DIGITACAO"_s)->AsString(), u"ANA"_s);
    EXPECT_EQ(ticket->Campo(u"FK_NORVIA"_s)->AsInteger(), 1);
    EXPECT_EQ(ticket->Campo(u"FK_TECNICO"_s)->AsInteger(), 101);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 3);
    EXPECT_EQ(ticket->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsInteger(), 10);
    EXPECT_EQ(ticket->Campo(u"STATUS"_s)->AsInteger(), 0);
    EXPECT_EQ(ticket->Campo(u"TIPO_SUPORTE"_s)->AsInteger(), 0);
    EXPECT_EQ(ticket->Campo(u"CONTATADO_POR"_s)->AsInteger(), -1);
    for (const char *campo : { "FAIXA_IMPACTO", "FAIXA_URGENCIA", "QTD_TENTATIVAS" })
        EXPECT_EQ(ticket->Campo(QString::fromLatin1(campo))->AsVariant(), Variant(0)) << campo;
    EXPECT_LT(std::abs(ticket->Campo(u"DATA_INICIAL"_s)->AsDateTime() - agora.AsDateTime()), 60.0 / 86400);
    EXPECT_EQ(ticket->Campo(u"STATUS"_s)->DisplayText(), u"Em Atendimento"_s);
    EXPECT_EQ(ticket->Campo(u"CONTATADO_POR"_s)->DisplayText(), QString());
}

TEST_F(RegistroNovoSuporte, ANonEmployeesTicketHasNoTechnicianAndStillLoadsBack)
{
    Logar(kDiego);
    auto ticket = Novo();
    ticket->Incluir();
    for (const char *campo : { "FK_TECNICO", "GRAU", "FK_CADASTRO_DEPARTAMENTO" })
        EXPECT_TRUE(ticket->Campo(QString::fromLatin1(campo))->IsNull()) << campo;
    ticket->Campo(u"ASSUNTO"_s)->SetAsString(u"Sem técnico"_s);
    ticket->Gravar();
    ticket->SendToDB();
    const int id = ticket->Campo(u"ID"_s)->AsInteger();
    auto relido = Novo();
    relido->LoadFromDB({ Variant(id) });
    ASSERT_FALSE(relido->DtSet()->IsEmpty()) << "the technician is a left join";
    EXPECT_EQ(relido->Campo(u"ASSUNTO"_s)->AsString(), u"Sem técnico"_s);
    EXPECT_EQ(relido->Campo(u"LKP_NORVIA_FANTASIA"_s)->AsString(), u"NORVIA"_s);
}

TEST_F(RegistroNovoSuporte, ProtocolsComeFromTheSharedSeriesOrNotAtAll)
{
    auto ticket = Novo();
    ticket->Incluir();
    EXPECT_EQ(ticket->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000007"_s);
    EXPECT_EQ(ticket->GerarProtocolo(), u"0000000008"_s);
    ticket->Cancelar();
    ticket->SetGerarProtocoloAutomaticamente(false);
    ticket->Incluir();
    EXPECT_TRUE(ticket->Campo(u"PROTOCOLO"_s)->IsNull());
    ticket->Cancelar();
    auto lido = Novo();
    lido->LoadFromDB({ Variant(Gravado(1, kAna)) });
    EXPECT_EQ(lido->Campo(u"PROTOCOLO"_s)->AsString(), u"0000000101"_s);
    EXPECT_EQ(ticket->GerarProtocolo(), u"0000000009"_s) << "loading a ticket draws no protocol";
    Executar(u"set generator GEN_NEW_SUPORTE_PROTOCOLO to 99999999999"_s);
    EXPECT_THROW(ticket->GerarProtocolo(), TExceptionErroInterno)
        << "an eleventh digit cut away would repeat an older protocol";
}

TEST_F(RegistroNovoSuporte, EachSubclassGivesItsKind)
{
    Logar(kDiego);
    const auto tipo = [](TCad_NovoSuporte &pTicket) {
        pTicket.Incluir();
        return std::pair { pTicket.Campo(u"TIPO_SUPORTE"_s)->AsInteger(),
            pTicket.Campo(u"GRAU"_s)->AsVariant() };
    };
    EXPECT_EQ(tipo(*Novo<TCad_NovoSuporteExterno>()).first, 1);
    EXPECT_EQ(tipo(*Novo<TCad_NovoSuporteInterno>()).first, 2);
    EXPECT_EQ(tipo(*Novo<TCad_NovoTarefaInterna>()).first, 3);
    const auto manual = tipo(*Novo<TCad_NovoSuporteExternoManual>());
    EXPECT_EQ(manual.first, 4);
    EXPECT_EQ(manual.second, Variant(1)) << "a manual ticket without a grade starts in grade 1";
    Logar(kAna);
    EXPECT_EQ(tipo(*Novo<TCad_NovoSuporteExternoManual>()).second, Variant(3));
}

TEST_F(RegistroNovoSuporte, DurationsShowAsHoursAndFromOneDayOnWithTheDays)
{
    EXPECT_EQ(TCad_NovoSuporte::TextoDuracao(0), u"00:00:00"_s);
    EXPECT_EQ(TCad_NovoSuporte::TextoDuracao(86399), u"23:59:59"_s);
    EXPECT_EQ(TCad_NovoSuporte::TextoDuracao(86400), u"01 00:00:00"_s);
    EXPECT_EQ(TCad_NovoSuporte::TextoDuracao(90061), u"01 01:01:01"_s);
    EXPECT_EQ(TCad_NovoSuporte::TextoDuracao(100 * 86400 + 5), u"100 00:00:05"_s);
    auto ticket = Novo();
    ticket->Incluir();
    ticket->Campo(u"TEMPO_TOTAL"_s)->SetAsInteger(90061);
    ticket->Campo(u"RESOLUCAO"_s)->SetAsInteger(86399);
    EXPECT_EQ(ticket->Campo(u"TEMPO_TOTAL"_s)->DisplayText(), u"01 01:01:01"_s);
    EXPECT_EQ(ticket->Campo(u"RESOLUCAO"_s)->DisplayText(), u"23:59:59"_s);
    ticket->Campo(u"RESOLUCAO"_s)->Clear();
    EXPECT_EQ(ticket->Campo(u"RESOLUCAO"_s)->DisplayText(), QString());
}

TEST_F(RegistroNovoSuporte, TypedTextsStoreTheirPositionMinusOneWhenUnknownAndNullWhenEmpty)
{
    auto ticket = Novo();
    ticket->Incluir();
    struct TCaso {
        const char *Campo;
        const char *Texto;
        Variant Esperado;
        const char *Mostrado;
    };
    const TCaso casos[] = {
        { "STATUS", "Sem Solução", Variant(4), "Sem Solução" },
        { "STATUS", "Encerrado", Variant(-1), "" },
        { "STATUS", "", Variant::Null(), "" },
        { "TIPO_SUPORTE", "Suporte Externo Manual", Variant(4), "Suporte Externo Manual" },
        { "GRAU", "Administrador", Variant(0), "Administrador" },
        { "GRAU", "Grau 6", Variant(6), "Grau 6" },
        { "GRAU", "Grau 7", Variant(-1), "" },
        { "CONTATADO_POR", "WhatsApp", Variant(1), "WhatsApp" },
        { "CONTATADO_POR", "Fax", Variant(-1), "" },
        { "CONTATADO_POR", "", Variant::Null(), "" },
        { "REPLICACAO_FRANQUIA", "Franqueado", Variant(2), "Franqueado" },
        { "LKP_TIPO_ATENDIMENTO", "Preferencial", Variant(1), "Preferencial" },
        { "LKP_TIPO_SISTEMA", "Específico", Variant(1), "Específico" },
        { "LKP_TIPO_SISTEMA", "Outro", Variant(-1), "" },
        { "CHK_REPLICACAO", "Sim", Variant(u"S"_s), "Sim" },
        { "CHK_REPLICACAO", "Talvez", Variant(u"S"_s), "Sim" },
        { "CHK_REPLICACAO", "Não", Variant(u"N"_s), "Não" },
    };
    for (const TCaso &caso : casos) {
        TField &campo = *ticket->Campo(QString::fromLatin1(caso.Campo));
        campo.SetText(QString::fromUtf8(caso.Texto));
        EXPECT_EQ(campo.AsVariant().IsNull() ? Variant::Null() : campo.AsVariant(), caso.Esperado)
            << caso.Campo << " " << caso.Texto;
        EXPECT_EQ(campo.DisplayText(), QString::fromUtf8(caso.Mostrado)) << caso.Campo << " " << caso.Texto;
    }
}

TEST_F(RegistroNovoSuporte, TheLoadJoinsTheCustomerHisGroupReplicationAndECommerce)
{
    const int bomPreco = Gravado(1, kAna, 0, 500);
    const int solo = Gravado(1, kAna, 0, 503);
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(bomPreco) });
    struct TCaso {
        const char *Campo;
        const char *Mostrado;
    };
    const TCaso casos[] = {
        { "LKP_EMPRESA", "MERCADO BOM PRECO" },
        { "LKP_CLI_CNPJ_CPF", "11.111.111/0001-11" },
        { "LKP_TECNICO", "ANA" },
        { "LKP_NORVIA_FANTASIA", "NORVIA" },
        { "LKP_CADASTRO_GRUPO", "GRUPO BOM PRECO" },
        { "LKP_TIPO_ATENDIMENTO", "Preferencial" },
        { "LKP_TIPO_SISTEMA", "Específico" },
        { "CHK_REPLICACAO", "Sim" },
        { "REPLICACAO_FRANQUIA", "Franqueador" },
        { "LKP_DEPARTAMENTO", "" },
        { "REPL_TIPO", "Multiloja" },
        { "GRUPO_COM_ECOMMERCE", "Grupo Com Ecommerce" },
        { "QTDE_ATENDIMENTO", "0" },
        { "STATUS", "Em Espera" },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(
            ticket->Campo(QString::fromLatin1(caso.Campo))->DisplayText(), QString::fromUtf8(caso.Mostrado))
            << caso.Campo;

    Executar(u"delete from REPLICADOR_SATELITE where ID = 701"_s);
    ticket->LoadFromDB({ Variant(bomPreco) });
    EXPECT_EQ(ticket->Campo(u"REPL_TIPO"_s)->AsString(), u"Apenas Backup"_s);
    Executar(u"update REPLICADOR_SATELITE set FK_CADASTRO = 501 where ID = 700"_s);
    ticket->LoadFromDB({ Variant(bomPreco) });
    EXPECT_EQ(ticket->Campo(u"REPL_TIPO"_s)->AsString(), u"Não"_s)
        << "a central counts only when the customer is one of its satellites";

    ticket->LoadFromDB({ Variant(solo) });
    EXPECT_EQ(ticket->Campo(u"GRUPO_COM_ECOMMERCE"_s)->AsString(), u"Grupo Sem Ecommerce"_s);
    EXPECT_EQ(ticket->Campo(u"REPL_TIPO"_s)->AsString(), u"Não"_s);
}

TEST_F(RegistroNovoSuporte, ChoosingACustomerFillsHisColumnsAndAnInactiveOneIsRefused)
{
    auto ticket = Novo();
    ticket->Incluir();
    ticket->Campo(u"FK_EMPRESA"_s)->SetAsInteger(501);
    EXPECT_EQ(ticket->Campo(u"LKP_EMPRESA"_s)->AsString(), u"PADARIA BOM PRECO"_s);
    EXPECT_EQ(ticket->Campo(u"LKP_CADASTRO_GRUPO"_s)->AsString(), u"GRUPO BOM PRECO"_s);
    EXPECT_EQ(ticket->Campo(u"LKP_TIPO_ATENDIMENTO"_s)->DisplayText(), u"Preferencial"_s);
    EXPECT_EQ(Mensagem([&] { ticket->Campo(u"FK_EMPRESA"_s)->SetAsInteger(502); }),
        u"Cliente inativo!\rPor favor, verifique o Cadastro de Cliente."_s);
    EXPECT_TRUE(ticket->Campo(u"FK_EMPRESA"_s)->IsNull());
    EXPECT_EQ(ticket->DtSet()->State(), dsInsert) << "the edit stays open";
}

TEST_F(RegistroNovoSuporte, AlteraCampoPostsABrowsedTicketAndOnlySetsOneInEdit)
{
    const int id = Gravado(1, kAna);
    auto ticket = Novo();
    ticket->LoadFromDB({ Variant(id) });
    ticket->AlteraCampo(u"QTD_TENTATIVAS"_s, Variant(2));
    EXPECT_EQ(ticket->DtSet()->State(), dsBrowse);
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select QTD_TENTATIVAS from NEW_SUPORTE where ID = %1"_s.arg(id)).AsInteger(), 2);

    ticket->Editar();
    ticket->AlteraCampo(u"ASSUNTO"_s, Variant(u"Impressora"_s));
    EXPECT_EQ(ticket->DtSet()->State(), dsEdit);
    ticket->Cancelar();

    auto vazio = Novo();
    vazio->AlteraCampo(u"ASSUNTO"_s, Variant(u"nada"_s));
    EXPECT_TRUE(vazio->DtSet()->IsEmpty());
}

TEST_F(RegistroNovoSuporte, TheDatabaseKeepsTheLastAttendanceEndAndEachTechnicianOnce)
{
    const int id = Gravado(2, kAna);
    const auto intervalo = [&](int pId, int pTecnico, const char *pInicio, const char *pFim) {
        Executar(
            u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
            "values (%1, %2, %3, '%4', %5)"_s.arg(pId)
                .arg(id)
                .arg(pTecnico)
                .arg(QString::fromLatin1(pInicio))
                .arg(pFim ? u"'"_s + QString::fromLatin1(pFim) + u"'"_s : u"null"_s));
    };
    const auto resumo = [&] {
        return Valor(u"select coalesce(CACHE_TECNICOS, '') || ' ' || coalesce(cast(DATA_FINAL_ATEND as "
                     u"varchar(30)), '') from NEW_SUPORTE "
                     "where ID = %1"_s.arg(id))
            .AsString();
    };
    intervalo(1, 103, "2026-03-02 08:00:00", "2026-03-02 09:00:00");
    EXPECT_EQ(resumo(), u"|103| 2026-03-02 09:00:00.0000"_s);
    intervalo(2, 101, "2026-03-02 10:00:00", "2026-03-02 10:30:00");
    intervalo(3, 103, "2026-03-02 11:00:00", nullptr);
    EXPECT_EQ(resumo(), u"|103||101| 2026-03-02 10:30:00.0000"_s);
    Executar(u"delete from NEW_SUPORTE_ATENDIMENTO where ID in (1, 3)"_s);
    EXPECT_EQ(resumo(), u"|101| 2026-03-02 10:30:00.0000"_s);
    Executar(u"delete from NEW_SUPORTE_ATENDIMENTO"_s);
    EXPECT_EQ(resumo(), u" "_s);
}

TEST_F(RegistroNovoSuporte, TimeConcatSumsMyIntervalsAndAllClosingEarlierOpenOnes)
{
    Logar(kAna);
    const int id = Gravado(2, kAna);
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
        "values (1, %1, 101, '2026-03-02 08:00:00', null)"_s.arg(id));
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
        "values (2, %1, 103, '2026-03-02 09:00:00', '2026-03-03 09:30:00')"_s.arg(id));
    auto ticket = Novo();
    auto *intervalos = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    ASSERT_EQ(intervalos->DtSet()->RecordCount(), 2);
    ticket->Editar();
    ticket->Campo(u"TEMPO_TOTAL"_s)->SetAsInteger(1);
    EXPECT_EQ(ticket->Campo(u"TEMPO_CONCAT"_s)->AsString(), u"01 01:30:00/01 01:30:00"_s)
        << "the ticket is Ana's: every interval counts as hers";
    intervalos->DtSet()->Last();
    EXPECT_EQ(intervalos->Campo(u"DATA_FINAL"_s)->AsDateTime(),
        Valor(u"select cast('2026-03-02 09:00:00' as timestamp) from RDB$DATABASE"_s).AsDateTime())
        << "the open older interval ends where the newer began";
    Logar(kCarla);
    ticket->Campo(u"TEMPO_TOTAL"_s)->SetAsInteger(2);
    EXPECT_EQ(ticket->Campo(u"TEMPO_CONCAT"_s)->AsString(), u"00 00:00:00/01 01:30:00"_s);
}

} // namespace
