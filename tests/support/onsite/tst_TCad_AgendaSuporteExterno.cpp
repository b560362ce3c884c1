// The on-site visit record on an embedded database: the new-visit defaults, the checks before a
// save (customer, people and vehicle overlaps, dates), cancelling, executing as technician and
// as companion in one transaction, the confirmation and the visit lists with their row colours.

#include "VisitaTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/onsite/TCns_AgendaSuporteExterno.h"

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kSuporteNoPeriodo = "Ja existe um registro com um dos suporte neste periodo";
constexpr const char *kVeiculoNoPeriodo = "Ja existe um registro com este veiculo neste periodo";

class AgendaSuporteExterno : public TVisitaTeste {
protected:
    // The message of saving a new visit with pNova beside the stored pGravada.
    QString SalvarAoLado(const TVisitaGravada &pGravada, const TVisitaGravada &pNova)
    {
        Gravada(pGravada);
        auto visita = Registro();
        PreencherVisita(*visita, pNova);
        return Mensagem([&] { visita->Gravar(); });
    }

    int Tickets() { return Valor(u"select count(*) from NEW_SUPORTE"_s).AsInteger(); }
};

TEST_F(AgendaSuporteExterno, NovaVisitaComecaNoDiaDasOitoAsNoveComOModeloDeSeteLinhas)
{
    auto visita = Registro();
    visita->Dia = Rtl::EncodeDate(2026, 3, 2) + 0.6;
    visita->Incluir();
    EXPECT_EQ(visita->Campo(u"STATUS"_s)->AsInteger(), 0);
    EXPECT_EQ(visita->Campo(u"STATUS"_s)->DisplayText(), u"Agendado"_s);
    EXPECT_EQ(visita->Campo(u"CONFIRMACAO"_s)->DisplayText(), u"Nao Confirmado"_s);
    EXPECT_EQ(visita->Campo(u"TIPO_PASSAGEIRO"_s)->DisplayText(), u"Passageiro"_s);
    EXPECT_EQ(visita->Campo(u"FK_USUARIO"_s)->AsInteger(), kAna);
    EXPECT_EQ(visita->Campo(u"FK_NORVIA"_s)->AsInteger(), 1);
    EXPECT_EQ(visita->Campo(u"OBSERVACAO"_s)->AsString(),
        u"(Cidade)\rIMPORTAÇÃO:\rREPLICAÇÃO:\r\rSistemas:\r\rEquipamentos a serem levados:"_s);
    EXPECT_EQ(Rtl::ToQDate(visita->Campo(u"DATA_INICIO"_s)->AsDateTime()), QDate(2026, 3, 2));
    EXPECT_EQ(Rtl::ToQDate(visita->Campo(u"DATA_FIM"_s)->AsDateTime()), QDate(2026, 3, 2));
    EXPECT_EQ(visita->Campo(u"HORA_INICIO"_s)->AsString(), u"08:00"_s);
    EXPECT_EQ(visita->Campo(u"HORA_FIM"_s)->AsString(), u"09:00"_s);
}

TEST_F(AgendaSuporteExterno, TipoDePassageiroAceitaSeusTextosEOStatusNao)
{
    auto visita = Registro();
    visita->Incluir();
    visita->Campo(u"TIPO_PASSAGEIRO"_s)->SetText(u"Motorista"_s);
    EXPECT_EQ(visita->Campo(u"TIPO_PASSAGEIRO"_s)->AsInteger(), 1);
    visita->Campo(u"TIPO_PASSAGEIRO"_s)->SetText(u"Piloto"_s);
    EXPECT_EQ(visita->Campo(u"TIPO_PASSAGEIRO"_s)->AsInteger(), 1) << "an unknown text changes nothing";
}

TEST_F(AgendaSuporteExterno, GravaEVoltaComOsNomesEOPeriodo)
{
    auto visita = Registro();
    PreencherVisita(*visita, { .Acompanhante = 102, .Inicio = u"13:30"_s, .Fim = u"17:45"_s, .Veiculo = 1 });
    visita->Gravar();
    visita->SendToDB();
    const int id = visita->Campo(u"ID"_s)->AsInteger();
    EXPECT_EQ(Coluna(id, "cast(DATA_HORA_INI as varchar(24))"), u"2026-03-02 13:30:00.0000"_s);
    EXPECT_EQ(Coluna(id, "cast(DATA_HORA_FIM as varchar(24))"), u"2026-03-02 17:45:00.0000"_s);
    auto lida = Registro();
    lida->LoadFromDB({ Variant(id) });
    EXPECT_EQ(lida->Campo(u"HORA_INICIO"_s)->AsString(), u"13:30"_s);
    EXPECT_EQ(lida->Campo(u"LKP_CLIENTE"_s)->AsString(), u"BOM PRECO"_s);
    EXPECT_EQ(lida->Campo(u"LKP_CAD_SUPORTE"_s)->AsString(), u"ANA"_s);
    EXPECT_EQ(lida->Campo(u"LKP_CAD_ACOMPANHANTE"_s)->AsString(), u"BRUNO"_s);
    EXPECT_EQ(lida->Campo(u"LKP_VEICULO"_s)->AsString(), u"ABC1D23 / STRADA / BRANCA"_s);
    EXPECT_EQ(lida->Campo(u"LKP_CIDADE"_s)->AsString(), u"LAGES"_s);
    EXPECT_EQ(lida->Campo(u"LKP_NORVIA_FANTASIA"_s)->AsString(), u"NORVIA"_s);
}

TEST_F(AgendaSuporteExterno, ClienteInativoOuNegativadoERecusadoEApagado)
{
    Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values "
             "(1, 503, '2026-01-01 10:00:00', 1)"_s);
    Executar(u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values "
             "(2, 503, '2026-02-01 10:00:00', 0)"_s);
    const std::pair<int, QString> casos[] = {
        { 502, u"Cliente inativo!\rPor favor, verifique o Cadastro de Cliente."_s },
        { 503, u"Cliente negativado!\rPor favor, entre em contato com o Departamento Financeiro."_s },
        { 500, QString() },
    };
    for (const auto &[cliente, mensagem] : casos) {
        auto visita = Registro();
        visita->Incluir();
        EXPECT_EQ(Mensagem([&] { visita->Campo(u"FK_CLIENTE"_s)->SetAsInteger(cliente); }), mensagem)
            << cliente;
        EXPECT_EQ(visita->Campo(u"FK_CLIENTE"_s)->IsNull(), !mensagem.isEmpty()) << cliente;
    }
}

TEST_F(AgendaSuporteExterno, ChecagensNaOrdemAntesDeGravar)
{
    struct TCaso {
        const char *Nome;
        TVisitaGravada Nova;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { "no customer", { .Cliente = 0 }, "Informe o cliente!" },
        { "no technician", { .Tecnico = 0 }, "Informe o suporte!" },
        { "end before start", { .Inicio = u"10:00"_s, .Fim = u"09:59"_s },
            "Data/Hora Inicio nao pode ser superior a Data/Hora Fim!" },
        { "start equal to end", { .Inicio = u"10:00"_s, .Fim = u"10:00"_s }, "" },
        { "technician as companion", { .Acompanhante = 101 },
            "Suporte e Acompanhantes não podem ser iguais" },
    };
    for (const TCaso &caso : casos) {
        auto visita = Registro();
        PreencherVisita(*visita, caso.Nova);
        if (caso.Nova.Cliente == 0)
            visita->Campo(u"FK_CLIENTE"_s)->Clear();
        if (caso.Nova.Tecnico == 0)
            visita->Campo(u"FK_CADASTRO_SUPORTE"_s)->Clear();
        EXPECT_EQ(Mensagem([&] { visita->Gravar(); }), QString::fromUtf8(caso.Mensagem)) << caso.Nome;
        EXPECT_EQ(visita->EmEdicao(), *caso.Mensagem != 0) << caso.Nome << ": a refused visit stays in edit";
    }
}

TEST_F(AgendaSuporteExterno, SobreposicaoDePessoasEVeiculos)
{
    struct TCaso {
        const char *Nome;
        TVisitaGravada Gravada;
        TVisitaGravada Nova;
        const char *Mensagem;
    };
    const TCaso casos[] = {
        { "end 09:00 against start 09:00", {}, { .Inicio = u"09:00"_s, .Fim = u"10:00"_s },
            kSuporteNoPeriodo },
        { "start 09:01", {}, { .Inicio = u"09:01"_s, .Fim = u"10:00"_s }, "" },
        { "inside the stored one", {}, { .Inicio = u"08:15"_s, .Fim = u"08:45"_s }, kSuporteNoPeriodo },
        { "around the stored one", {}, { .Inicio = u"07:00"_s, .Fim = u"10:00"_s }, kSuporteNoPeriodo },
        { "stored companion is the technician", { .Tecnico = 103, .Acompanhante = 101 }, {},
            kSuporteNoPeriodo },
        { "companion is the stored technician", {}, { .Tecnico = 103, .Acompanhante = 101 },
            kSuporteNoPeriodo },
        { "companions alike", { .Tecnico = 103, .Acompanhante = 102 },
            { .Tecnico = 104, .Acompanhante = 102 }, kSuporteNoPeriodo },
        { "other people", { .Tecnico = 103, .Acompanhante = 104 }, { .Acompanhante = 102 }, "" },
        { "stored cancelled", { .Status = 2 }, {}, "" },
        { "stored executed", { .Status = 1 }, {}, kSuporteNoPeriodo },
        { "stored in execution", { .Status = 3 }, {}, kSuporteNoPeriodo },
        { "another company", { .Empresa = 2 }, {}, kSuporteNoPeriodo },
        { "another day", { .Dia = u"2026-03-03"_s }, {}, "" },
        { "two passengers", { .Tecnico = 103, .Veiculo = 1 }, { .Veiculo = 1 }, "" },
        { "passenger beside a driver", { .Tecnico = 103, .Veiculo = 1, .Motorista = 1 }, { .Veiculo = 1 },
            "" },
        { "driver beside a passenger", { .Tecnico = 103, .Veiculo = 1 }, { .Veiculo = 1, .Motorista = 1 },
            "" },
        { "second driver", { .Tecnico = 103, .Veiculo = 1, .Motorista = 1 }, { .Veiculo = 1, .Motorista = 1 },
            kVeiculoNoPeriodo },
        { "driver of another vehicle", { .Tecnico = 103, .Veiculo = 1, .Motorista = 1 },
            { .Veiculo = 2, .Motorista = 1 }, "" },
        { "driver without vehicle", { .Tecnico = 103, .Motorista = 1 }, { .Motorista = 1 }, "" },
        { "second driver of a cancelled visit", { .Tecnico = 103, .Status = 2, .Veiculo = 1, .Motorista = 1 },
            { .Veiculo = 1, .Motorista = 1 }, "" },
        { "overlap before the same person", {}, { .Acompanhante = 101 }, kSuporteNoPeriodo },
    };
    for (const TCaso &caso : casos) {
        Executar(u"delete from SUPORTE_EXTERNO"_s);
        EXPECT_EQ(SalvarAoLado(caso.Gravada, caso.Nova), QString::fromUtf8(caso.Mensagem)) << caso.Nome;
    }
}

TEST_F(AgendaSuporteExterno, UmaVisitaNuncaSeSobrepoeASiMesma)
{
    const int id = Gravada({ .Veiculo = 1, .Motorista = 1 });
    auto visita = Registro();
    visita->LoadFromDB({ Variant(id) });
    visita->Editar();
    visita->Campo(u"HORA_FIM"_s)->SetAsString(u"09:30"_s);
    visita->Gravar();
    visita->SendToDB();
    EXPECT_EQ(Coluna(id, "cast(DATA_HORA_FIM as varchar(24))"), u"2026-03-02 09:30:00.0000"_s);
}

TEST_F(AgendaSuporteExterno, SobreposicaoLeOBancoENaoOCache)
{
    auto visita = Registro();
    PreencherVisita(*visita, {});
    visita->Gravar();
    visita->Cancelar();
    Gravada({});
    PreencherVisita(*visita, {});
    EXPECT_EQ(Mensagem([&] { visita->Gravar(); }), QString::fromUtf8(kSuporteNoPeriodo))
        << "a visit stored since the last check counts";
}

TEST_F(AgendaSuporteExterno, CancelarRecusaExecutadoECancelado)
{
    const std::pair<int, QString> casos[] = {
        { 0, QString() },
        { 3, QString() },
        { 1, u"Nao e possivel cancelar um agendamento ja cancelado ou executado"_s },
        { 2, u"Nao e possivel cancelar um agendamento ja cancelado ou executado"_s },
    };
    for (const auto &[status, mensagem] : casos) {
        const int id = Gravada({ .Status = status, .Dia = u"2026-03-1%1"_s.arg(status) });
        auto visita = Registro();
        visita->LoadFromDB({ Variant(id) });
        EXPECT_EQ(Mensagem([&] { visita->CancelarAgendamento(); }), mensagem) << status;
        EXPECT_EQ(Coluna(id, "STATUS"), QString::number(mensagem.isEmpty() ? 2 : status)) << status;
    }
}

TEST_F(AgendaSuporteExterno, GerarSuporteComoTecnicoEComoAcompanhante)
{
    const int id = Gravada({ .Acompanhante = 102 });
    auto visita = Registro();
    visita->LoadFromDB({ Variant(id) });
    visita->TecnicoID = Variant(101);
    const int doTecnico = visita->GerarSuporte();
    EXPECT_EQ(Coluna(id, "STATUS"), u"3"_s);
    EXPECT_EQ(Coluna(id, "FK_NEW_SUPORTE"), QString::number(doTecnico));
    EXPECT_EQ(Coluna(id, "FK_ACOMPANHANTE_NEW_SUPORTE"), u"null"_s);
    EXPECT_EQ(
        Valor(u"select FK_EMPRESA || '|' || TIPO_SUPORTE || '|' || STATUS || '|' || FK_TECNICO || '|' || "
              "FK_USUARIO_DIGITACAO || '|' || coalesce(DATA_INICIAL, 'null') || '|' || PROBLEMA "
              "from NEW_SUPORTE where ID = %1"_s.arg(doTecnico))
            .AsString(),
        u"500|1|2|101|3|null|Visita %1"_s.arg(id));

    // The ticket is finished, which marks the visit executed; the companion then executes it.
    Executar(u"update SUPORTE_EXTERNO set STATUS = 1 where ID = %1"_s.arg(id));
    visita->LoadFromDB({ Variant(id) });
    visita->TecnicoID = Variant(102);
    const int doAcompanhante = visita->GerarSuporte();
    EXPECT_NE(doAcompanhante, doTecnico);
    EXPECT_EQ(Coluna(id, "STATUS"), u"1"_s) << "an executed visit stays executed";
    EXPECT_EQ(Coluna(id, "FK_NEW_SUPORTE"), QString::number(doTecnico));
    EXPECT_EQ(Coluna(id, "FK_ACOMPANHANTE_NEW_SUPORTE"), QString::number(doAcompanhante));
    EXPECT_EQ(
        Valor(u"select FK_TECNICO from NEW_SUPORTE where ID = %1"_s.arg(doAcompanhante)).AsInteger(), 102);
}

TEST_F(AgendaSuporteExterno, GerarSuporteRecusaVisitaCancelada)
{
    const int id = Gravada({ .Status = 2 });
    auto visita = Registro();
    visita->LoadFromDB({ Variant(id) });
    visita->TecnicoID = Variant(101);
    EXPECT_TRUE(Mensagem([&] { visita->GerarSuporte(); }).startsWith(u"Erro ao Gerar o Suporte! "_s));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Coluna(id, "STATUS"), u"2"_s);
}

TEST_F(AgendaSuporteExterno, FalhaAoGravarAVisitaNaoDeixaNemOTicketNemAMudanca)
{
    const int id = Gravada({});
    Executar(u"create exception E_VISITA_TESTE 'visita travada'"_s);
    Executar(u"create trigger TRG_VISITA_TESTE for SUPORTE_EXTERNO before update as begin "
             "exception E_VISITA_TESTE; end"_s);
    auto visita = Registro();
    visita->LoadFromDB({ Variant(id) });
    visita->TecnicoID = Variant(101);
    const int antes = Tickets();
    const QString mensagem = Mensagem([&] { visita->GerarSuporte(); });
    EXPECT_TRUE(mensagem.startsWith(u"Erro ao Gerar o Suporte! "_s)) << mensagem.toStdString();
    EXPECT_EQ(Tickets(), antes);
    EXPECT_EQ(Coluna(id, "STATUS"), u"0"_s);
    EXPECT_EQ(visita->Campo(u"STATUS"_s)->AsInteger(), 0) << "the record shows what is stored";
    EXPECT_FALSE(visita->EmEdicao());
}

TEST_F(AgendaSuporteExterno, ConfirmarComESemNotaNumaSoGravacao)
{
    const int semNota = Gravada({});
    const int comNota = Gravada({ .Tecnico = 103 });
    auto confirma = Registro<TOtr_ConfirmaSuporteExterno>();
    confirma->LoadFromDB({ Variant(semNota) });
    confirma->ConfirmarSuporteExterno(u"   "_s);
    EXPECT_EQ(Coluna(semNota, "CONFIRMACAO"), u"1"_s);
    EXPECT_EQ(Coluna(semNota, "OBSERVACAO"), u"Visita %1"_s.arg(semNota));

    confirma->LoadFromDB({ Variant(comNota) });
    EXPECT_EQ(confirma->Campo(u"LKP_FONE"_s)->AsString(), u"(49) 3222-1000"_s);
    EXPECT_EQ(confirma->Campo(u"LKP_CONTATO"_s)->AsString(), u"MARCOS"_s);
    confirma->ConfirmarSuporteExterno(u"Falar com Marcos"_s);
    EXPECT_EQ(Coluna(comNota, "CONFIRMACAO"), u"1"_s);
    EXPECT_EQ(Coluna(comNota, "OBSERVACAO"),
        u"Visita %1\r\rObservação da Confirmação: \rFalar com Marcos"_s.arg(comNota));
}

TEST_F(AgendaSuporteExterno, ConfirmarSemSucessoNaoDeixaNemAConfirmacaoNemANota)
{
    const int id = Gravada({});
    auto confirma = Registro<TOtr_ConfirmaSuporteExterno>();
    confirma->LoadFromDB({ Variant(id) });
    Executar(u"create exception E_VISITA_TESTE 'visita travada'"_s);
    Executar(u"create trigger TRG_VISITA_TESTE for SUPORTE_EXTERNO before update as begin "
             "if (new.OBSERVACAO is distinct from old.OBSERVACAO) then exception E_VISITA_TESTE; end"_s);
    EXPECT_FALSE(Mensagem([&] { confirma->ConfirmarSuporteExterno(u"Nota"_s); }).isEmpty());
    EXPECT_EQ(Coluna(id, "CONFIRMACAO"), u"0"_s);
}

TEST_F(AgendaSuporteExterno, ConfirmarNaoChecaSobreposicao)
{
    Gravada({});
    const int id = Gravada({});
    auto confirma = Registro<TOtr_ConfirmaSuporteExterno>();
    confirma->LoadFromDB({ Variant(id) });
    confirma->ConfirmarSuporteExterno();
    EXPECT_EQ(Coluna(id, "CONFIRMACAO"), u"1"_s);
}

// ---- lists ------------------------------------------------------------------------------------

template <class TLista> QList<int> Ids(TLista &pLista)
{
    pLista.Abrir();
    QList<int> ids;
    TDataSet &linhas = *pLista.DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        ids << linhas.FieldByName(u"SUP_EXTERNO_ID"_s).AsInteger();
    return ids;
}

TEST_F(AgendaSuporteExterno, ListaDoDiaPorEmpresaTecnicoEId)
{
    const int ana = Gravada({ .Inicio = u"10:00"_s, .Fim = u"11:00"_s });
    const int carla = Gravada({ .Tecnico = 103, .Acompanhante = 101, .Inicio = u"07:00"_s });
    const int filial = Gravada({ .Tecnico = 104, .Empresa = 2 });
    const int outroDia = Gravada({ .Dia = u"2026-03-03"_s });
    std::unique_ptr<TCns_AgendaSuporteExterno> lista(
        TBasePesquisa::Create<TCns_AgendaSuporteExterno>(nullptr));
    const TDateTime dia = Rtl::EncodeDate(2026, 3, 2);
    lista->Dia = dia;
    EXPECT_EQ(Ids(*lista), (QList<int> { carla, filial, ana })) << "ordered by start";
    lista->DtSet()->First();
    EXPECT_EQ(lista->DtSet()->FieldByName(u"HORA_INICIO"_s).DisplayText(), u"07:00"_s);
    lista->Dia = dia;
    lista->NorviaID = 1;
    EXPECT_EQ(Ids(*lista), (QList<int> { carla, ana }));
    lista->Dia = dia;
    lista->TecnicoID = 101;
    EXPECT_EQ(Ids(*lista), (QList<int> { carla, ana })) << "as technician or companion";
    lista->Id = outroDia;
    EXPECT_EQ(Ids(*lista), (QList<int> { outroDia }));
    lista->Id = outroDia;
    lista->Dia = dia;
    EXPECT_TRUE(Ids(*lista).isEmpty());
}

TEST_F(AgendaSuporteExterno, ListaDeConfirmacaoSoAgendadasNaoConfirmadas)
{
    const int aConfirmar = Gravada({});
    for (const int status : { 1, 2, 3 })
        for (const int confirmacao : { 0, 1 })
            Gravada({ .Status = status, .Confirmacao = confirmacao });
    Gravada({ .Confirmacao = 1 });
    std::unique_ptr<TCns_ConfirmaSuporteExterno> lista(
        TBasePesquisa::Create<TCns_ConfirmaSuporteExterno>(nullptr));
    lista->Dia = Rtl::EncodeDate(2026, 3, 2);
    EXPECT_EQ(Ids(*lista), (QList<int> { aConfirmar }));
}

TEST_F(AgendaSuporteExterno, CorDaLinhaPeloEstado)
{
    const int aberto = Gravado(2, kAna);
    const int finalizado = Gravado(3, kAna);
    struct TCaso {
        const char *Nome;
        TVisitaGravada Visita;
        Variant Ticket;
        Variant TicketAcompanhante;
        QColor Agenda;
        QColor Execucao;
    };
    const QColor branco(Qt::white);
    const TCaso casos[] = {
        { "scheduled", {}, {}, {}, branco, branco },
        { "confirmed", { .Confirmacao = 1 }, {}, {}, TCorVisita::Confirmado(), branco },
        { "executed", { .Status = 1 }, finalizado, {}, TCorVisita::Executado, TCorVisita::Executado },
        { "in execution", { .Status = 3 }, {}, {}, TCorVisita::EmExecucao, TCorVisita::EmExecucao },
        { "cancelled", { .Status = 2, .Confirmacao = 1 }, {}, {}, TCorVisita::Cancelado,
            TCorVisita::Cancelado },
        { "executed, companion without ticket", { .Acompanhante = 102, .Status = 1 }, finalizado, {},
            TCorVisita::EmExecucao, TCorVisita::EmExecucao },
        { "executed by both", { .Acompanhante = 102, .Status = 1 }, finalizado, finalizado,
            TCorVisita::Executado, TCorVisita::Executado },
        { "ticket still open", { .Acompanhante = 102, .Status = 1 }, finalizado, aberto,
            TCorVisita::EmExecucao, TCorVisita::EmExecucao },
        { "cancelled with an open ticket", { .Status = 2 }, aberto, {}, TCorVisita::EmExecucao,
            TCorVisita::EmExecucao },
    };
    for (const TCaso &caso : casos) {
        Executar(u"delete from SUPORTE_EXTERNO"_s);
        const int id = Gravada(caso.Visita);
        Executar(
            u"update SUPORTE_EXTERNO set FK_NEW_SUPORTE = %1, FK_ACOMPANHANTE_NEW_SUPORTE = %2 where ID = %3"_s
                .arg(Sql(caso.Ticket), Sql(caso.TicketAcompanhante))
                .arg(id));
        std::unique_ptr<TCns_AgendaSuporteExterno> lista(
            TBasePesquisa::Create<TCns_AgendaSuporteExterno>(nullptr));
        lista->Abrir();
        TAbsDataBase &banco = *TBaseDadosPadrao::BD();
        EXPECT_EQ(TCorVisita::DaLinha(*lista->DtSet(), true, banco), caso.Agenda) << caso.Nome;
        EXPECT_EQ(TCorVisita::DaLinha(*lista->DtSet(), false, banco), caso.Execucao) << caso.Nome;
    }
}

} // namespace
