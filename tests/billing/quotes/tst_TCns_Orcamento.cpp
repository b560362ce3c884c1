// The quotes list on an embedded database: each filter (serving one opening), the status rules
// (SoAtivos over Status), the three ways of the issue dates, the account's state in its order
// and the lowest state and dates of the tasks made from a quote.

#include "OrcamentoTeste.h"

#include "billing/quotes/TCns_Orcamento.h"

using namespace Qt::StringLiterals;

namespace {

class ListaOrcamentos : public TOrcamentoTeste {
protected:
    void SetUp() override
    {
        TOrcamentoTeste::SetUp();
        // Accounts: 10 settled, 11 overdue though partly paid, 12 partly paid, 13 open, 14 open
        // whose only past instalment is a settled one, 15 overdue: its latest open instalment passed.
        for (const char *sql : {
                 "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (10, 'C10', 1500.50, 0)",
                 "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (11, 'C11', 500, 1000.50)",
                 "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (12, 'C12', 500, 1000.50)",
                 "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (13, 'C13', 0, 1500.50)",
                 "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (14, 'C14', 0, 1500.50)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (111, 11, 1, "
                 "current_date - 40)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (112, 11, 0, "
                 "current_date - 10)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (121, 12, 1, "
                 "current_date - 10)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (122, 12, 0, "
                 "current_date + 20)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (131, 13, 0, "
                 "current_date + 5)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (141, 14, 0, "
                 "current_date)",
                 "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO) values (142, 14, 2, "
                 "current_date + 30)",
             })
            Executar(QString::fromLatin1(sql));
        InserirOrcamento(1, 0, u"500"_s, u"null"_s, u"'2026-11-10 09:00:00'"_s);
        InserirOrcamento(2, 1, u"500"_s, u"10"_s, u"'2026-11-11 23:59:00'"_s);
        InserirOrcamento(3, 2, u"501"_s, u"11"_s, u"'2026-11-12 00:00:00'"_s);
        InserirOrcamento(4, 3, u"501"_s, u"12"_s, u"'2026-11-13 10:00:00'"_s);
        InserirOrcamento(5, 4, u"500"_s, u"13"_s, u"'2026-11-14 10:00:00'"_s);
        InserirOrcamento(6, 1, u"501"_s, u"14"_s, u"'2026-11-15 10:00:00'"_s);
        Executar(u"update ORCAMENTO set ASSUNTO = 'PINGO D''AGUA NO PDV', FK_USUARIO = 20, FK_PROJETO = 1, "
                 "FK_EMPRESA = 2 where ID = 4"_s);
        Executar(u"update ORCAMENTO set FK_SISTEMA = null where ID = 6"_s);
        // Quote 2 became two tasks; quote 3 one with no dates.
        for (const char *sql : {
                 "insert into TAREFA (ID, ASSUNTO, STATUS, DATA_FINALIZACAO, DATA_ENTREGA) values (900, 'A', 5, "
                 "'2026-12-05 17:00:00', '2026-12-20')",
                 "insert into TAREFA (ID, ASSUNTO, STATUS, DATA_FINALIZACAO, DATA_ENTREGA) values (901, 'B', 3, "
                 "'2026-12-09 08:00:00', '2026-12-15')",
                 "insert into TAREFA (ID, ASSUNTO, STATUS) values (902, 'C', 9)",
                 "insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (1, 2, 900)",
                 "insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (2, 2, 901)",
                 "insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (3, 3, 902)",
             })
            Executar(QString::fromLatin1(sql));
    }

    void TearDown() override
    {
        FConsulta.reset();
        TOrcamentoTeste::TearDown();
    }

    // The IDs of the list, in its order.
    static QString Ids(TCns_Orcamento &pConsulta)
    {
        pConsulta.Abrir();
        QStringList ids;
        TDataSet &dados = *pConsulta.DtSet();
        for (dados.First(); !dados.Eof(); dados.Next())
            ids << dados.FieldByName(u"ID"_s).AsString();
        return ids.join(u',');
    }

    // The text pColuna shows on quote pID's row.
    static QString Texto(TCns_Orcamento &pConsulta, int pID, const char *pColuna)
    {
        TDataSet &dados = *pConsulta.DtSet();
        for (dados.First(); !dados.Eof(); dados.Next())
            if (dados.FieldByName(u"ID"_s).AsInteger() == pID)
                return dados.FieldByName(QString::fromLatin1(pColuna)).DisplayText();
        return u"(no row)"_s;
    }

    std::unique_ptr<TCns_Orcamento> FConsulta { TBasePesquisaCursor::Create<TCns_Orcamento>(nullptr) };
};

TEST_F(ListaOrcamentos, EachFilterServesOneOpening)
{
    auto &c = *FConsulta;
    const struct {
        const char *Caso;
        std::function<void()> Filtrar;
        const char *Ids;
    } casos[] = {
        { "nothing", [] { }, "6,5,4,3,2,1" },
        { "code", [&] { c.Orcamento = 3; }, "3" },
        { "customer", [&] { c.Cliente = 501; }, "6,4,3" },
        { "user", [&] { c.Usuario = 20; }, "4" },
        { "company", [&] { c.Empresa = 1; }, "6,5,3,2,1" },
        { "project", [&] { c.Projeto = 1; }, "4" },
        { "system", [&] { c.Sistema = 10; }, "5,4,3,2,1" },
        { "subject with a quote in it", [&] { c.Assunto = u"D'AGUA"_s; }, "4" },
        { "part of the subject", [&] { c.Assunto = u"QUOTE"_s; }, "6,5,3,2,1" },
        { "one status", [&] { c.Status = 1; }, "6,2" },
        { "alive only", [&] { c.SoAtivos = true; }, "6,3,2,1" },
        { "alive only wins over a status", [&] { c.SoAtivos = true; c.Status = 4; }, "6,3,2,1" },
        { "approved only", [&] { c.SoAprovado = true; }, "6,3,2" },
        { "approved only within a status", [&] { c.SoAprovado = true; c.Status = 3; }, "" },
        { "without an account", [&] { c.SemConta = true; }, "1" },
        { "customer and status", [&] { c.Cliente = 500; c.Status = 4; }, "5" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        caso.Filtrar();
        EXPECT_EQ(Ids(c), QString::fromLatin1(caso.Ids));
        // The next opening sees none of it.
        EXPECT_EQ(Ids(c), u"6,5,4,3,2,1"_s);
    }
}

TEST_F(ListaOrcamentos, IssueDatesAreOneDayEachOrARangeWithBoth)
{
    auto &c = *FConsulta;
    const TDateTime dia11 = Rtl::FromQDate(QDate(2026, 11, 11));
    const TDateTime dia12 = Rtl::FromQDate(QDate(2026, 11, 12));
    const TDateTime dia14 = Rtl::FromQDate(QDate(2026, 11, 14));
    const struct {
        const char *Caso;
        TDateTime Ini, Fim;
        bool Periodo;
        const char *Ids;
    } casos[] = {
        { "the initial date alone is that one day, late in the evening too", dia11, 0, false, "2" },
        { "the day at midnight", dia12, 0, false, "3" },
        { "both dates without a range: a quote on both days, none", dia11, dia12, false, "" },
        { "the final date alone without a range", 0, dia14, false, "5" },
        { "a range over both days", dia11, dia14, true, "5,4,3,2" },
        { "a range with the initial date alone filters nothing", dia11, 0, true, "6,5,4,3,2,1" },
        { "a range with the final date alone filters nothing", 0, dia11, true, "6,5,4,3,2,1" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        c.DataIni = caso.Ini;
        c.DataFim = caso.Fim;
        c.FPeriodo = caso.Periodo;
        EXPECT_EQ(Ids(c), QString::fromLatin1(caso.Ids));
    }
}

TEST_F(ListaOrcamentos, TheAccountReadsItsStateInOrder)
{
    FConsulta->Abrir();
    const struct {
        int Orcamento;
        const char *Estado;
    } casos[] = {
        { 1, "Não Gerada" },
        { 2, "Liquidada" },
        { 3, "Vencida" },
        { 4, "Parcialmente Liquidada" },
        { 5, "Aberta" },
        { 6, "Aberta" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Orcamento);
        EXPECT_EQ(Texto(*FConsulta, caso.Orcamento, "LKP_STATUS_CONTA"), QString::fromUtf8(caso.Estado));
    }
    // A quote without an account has paid nothing.
    TDataSet &dados = *FConsulta->DtSet();
    dados.Last();
    EXPECT_EQ(dados.FieldByName(u"ID"_s).AsInteger(), 1);
    EXPECT_EQ(dados.FieldByName(u"CONTA_TOTAL_PAGO"_s).AsFloat(), 0);
    dados.First();
    EXPECT_EQ(dados.FieldByName(u"ID"_s).AsInteger(), 6);
    EXPECT_EQ(dados.FieldByName(u"CONTA_SALDO"_s).AsFloat(), 1500.50);
}

TEST_F(ListaOrcamentos, TheTasksShowTheLowestStateAndTheEarliestDates)
{
    FConsulta->Abrir();
    EXPECT_EQ(FConsulta->DtSet()->FieldByName(u"ID"_s).AsInteger(), 6) << "the cursor starts on the first row";
    const struct {
        int Orcamento;
        const char *Status, *Tarefa, *Entrega, *Quote;
    } casos[] = {
        { 2, "Aguardando Reanálise", "05/12/2026", "15/12/2026", "Aprovado" },
        { 3, "Disponível", "Não Gerada", "Não Gerada", "Parcialmente Aprovado" },
        { 1, "Não Gerada", "Não Gerada", "Não Gerada", "Digitação" },
        { 5, "Não Gerada", "Não Gerada", "Não Gerada", "Abandonado" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Orcamento);
        EXPECT_EQ(Texto(*FConsulta, caso.Orcamento, "LKP_STATUS_TAREFA"), QString::fromUtf8(caso.Status));
        EXPECT_EQ(Texto(*FConsulta, caso.Orcamento, "LKP_DATA_TAREFA"), QString::fromUtf8(caso.Tarefa));
        EXPECT_EQ(Texto(*FConsulta, caso.Orcamento, "LKP_DATA_ENTREGA"), QString::fromUtf8(caso.Entrega));
        EXPECT_EQ(Texto(*FConsulta, caso.Orcamento, "STATUS"), QString::fromUtf8(caso.Quote));
    }
    EXPECT_EQ(Texto(*FConsulta, 4, "LKP_CLIENTE"), u"PADARIA PAO QUENTE"_s);
    EXPECT_EQ(Texto(*FConsulta, 4, "LKP_USUARIO"), u"VENDAS"_s);
    EXPECT_EQ(Texto(*FConsulta, 4, "LKP_PROJETO"), u"NFS-E"_s);
}

} // namespace
