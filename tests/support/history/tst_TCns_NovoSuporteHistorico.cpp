// The history, quick search and ticket query on an embedded database: which tickets each
// filter lets through, the searches' texts as bound values, the columns a row carries.

#include "HistoricoSuporteTeste.h"

#include "core/Rtl_DateTime.h"
#include "support/history/TCns_NovoSuporteHistorico.h"
#include "support/history/TCns_SuporteConsulta.h"
#include "support/history/TCns_SuporteNovo.h"

#include <QDate>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

class HistoricoSuporte : public THistoricoSuporteTeste {
protected:
    QList<int> Historico(const std::function<void(TCns_NovoSuporteHistorico &)> &pFiltro)
    {
        auto historico = Criar<TCns_NovoSuporteHistorico>();
        pFiltro(*historico);
        return Abrir(*historico);
    }
    QList<int> Novo(const std::function<void(TCns_SuporteNovo &)> &pFiltro)
    {
        auto consulta = Criar<TCns_SuporteNovo>();
        pFiltro(*consulta);
        return Abrir(*consulta);
    }
};

TEST_F(HistoricoSuporte, OnlyTheCustomerListsItsSupportTicketsAndEveryKindOnlyWith255)
{
    Ticket(1, 3, 1001, kAna, 300);
    Ticket(2, 0, 1001, kAna, 200, u"TIPO_SUPORTE = 1"_s);
    Ticket(3, 1, 1001, kAna, 100, u"TIPO_SUPORTE = 3"_s);
    Ticket(4, 3, 1002, kAna, 50);
    // No technician record: never in the history.
    Ticket(5, 3, 1001, 0, 10);

    EXPECT_EQ(Historico([](auto &pH) { pH.EmpresaID = 1001; }), QList<int>({ 1 }));
    EXPECT_EQ(Historico([](auto &pH) {
        pH.EmpresaID = 1001;
        pH.SuporteTipo = TCns_NovoSuporte::kTodosOsTipos;
    }),
        QList<int>({ 3, 2, 1 }));
    // The filter holds for one opening: the kind is back to support.
    auto historico = Criar<TCns_NovoSuporteHistorico>();
    historico->SuporteTipo = TCns_NovoSuporte::kTodosOsTipos;
    historico->Abrir();
    EXPECT_EQ(historico->SuporteTipo, TSuporteTipo::SupTp_Suporte);
    EXPECT_EQ(Abrir(*historico), QList<int>({ 4, 1 }));
}

TEST_F(HistoricoSuporte, TheSearchesFindOnlyAttendedTicketsAndCompareTheirOwnProtocol)
{
    Ticket(1, 3, 1001, kAna, 300, u"ASSUNTO = 'Nota rejeitada', PROTOCOLO_CONSULTA = 'WEB-77', TAG = '3|'"_s);
    Atendimento(1, u"Reenviado o XML do cliente"_s);
    // The same texts, never attended.
    Ticket(2, 1, 1001, kAna, 200, u"ASSUNTO = 'Nota rejeitada', PROTOCOLO_CONSULTA = 'WEB-77', TAG = '3|'"_s);
    Ticket(3, 3, 1001, kAna, 100, u"ASSUNTO = 'Aspas d''agua', PROTOCOLO_CONSULTA = 'WEB-99'"_s);
    Atendimento(3, u"Trocado o cabo"_s);

    struct TCaso {
        const char *Nome;
        QString Protocolo, Dinamico;
        QList<int> Ids;
    };
    const TCaso casos[] = {
        { "protocol of consultation", u"web-77"_s, {}, { 1 } },
        { "the ticket's protocol is not the consultation's", u"0000000001"_s, {}, {} },
        { "free text over the ticket's protocol", {}, u"0000000001"_s, { 1 } },
        { "free text does not read the consultation protocol", {}, u"WEB-0000"_s, {} },
        { "subject", {}, u"rejeitada"_s, { 1 } },
        { "tag name", {}, u"IMPRESSORA"_s, { 1 } },
        { "a solution", {}, u"xml"_s, { 1 } },
        { "a quote is a character", {}, u"D'AGUA"_s, { 3 } },
        { "a lone quote", u"'"_s, {}, {} },
        { "the wildcard keeps its meaning", {}, u"TROCADO%CABO"_s, { 3 } },
        { "the protocol wins over the free text", u"WEB-77"_s, u"CABO"_s, { 1 } },
        { "a trailing blank is searched as typed", u"WEB-77 "_s, {}, {} },
    };
    for (const TCaso &caso : casos) {
        auto historico = Criar<TCns_NovoSuporteHistorico>();
        historico->EmpresaID = 1001;
        historico->Protocolo = caso.Protocolo;
        historico->Dinamico = caso.Dinamico;
        EXPECT_EQ(Abrir(*historico), caso.Ids) << caso.Nome;
    }
}

TEST_F(HistoricoSuporte, OpenAndClosedTogetherSelectNothingButTheTechniciansDeskWithTheUser)
{
    const QDate hoje = QDate::currentDate();
    Ticket(1, 0, 1001, kAna, 30);
    Ticket(2, 2, 1001, kAna, 40);
    Ticket(3, 1, 1001, kAna, 50);
    // Opened long ago, closed today: the period reads DATA_FINAL.
    Ticket(4, 3, 1001, kAna, 60 * 24 * 40, u"DATA_FINAL = current_timestamp"_s);
    Ticket(5, 4, 1001, kAna, 60 * 24 * 40, u"DATA_FINAL = dateadd(-30 day to current_timestamp)"_s);
    Ticket(6, 3, 1001, kBruno, 70, u"DATA_FINAL = current_timestamp"_s);
    const auto ambos = [&hoje](TCns_NovoSuporteHistorico &pH) {
        pH.EmEspera = true;
        pH.Finalizados = true;
        pH.DataIni = Rtl::FromQDate(hoje.addDays(-1));
        pH.DataFim = Rtl::FromQDate(hoje);
    };
    EXPECT_TRUE(Historico(ambos).isEmpty());
    EXPECT_EQ(Historico([&ambos](auto &pH) {
        ambos(pH);
        pH.FiltraUsuarioLogado = true;
    }),
        QList<int>({ 4, 1, 2 }));
}

TEST_F(HistoricoSuporte, ARowCarriesTheLatestSolutionTheTagNamesAndTheTicketsDates)
{
    Ticket(
        1, 3, 1001, kAna, 300, u"TAG = '3|13|17|', SOLUCAO = 'do ticket', DATA_FINAL = current_timestamp"_s);
    Atendimento(1, u"primeira"_s, 200);
    Atendimento(1, u"segunda"_s, 100);
    auto historico = Criar<TCns_NovoSuporteHistorico>();
    historico->Abrir();
    TDataSet &linha = *historico->DtSet();
    ASSERT_EQ(linha.RecordCount(), 1);
    EXPECT_EQ(linha.FieldByName(u"SOLUCAO"_s).AsString(), u"segunda"_s);
    EXPECT_EQ(linha.FieldByName(u"TAG_LIST"_s).AsString(), u"IMPRESSORA,REDE,LENTIDAO"_s);
    EXPECT_EQ(linha.FieldByName(u"LKP_EMPRESA"_s).AsString(), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(linha.FieldByName(u"STATUS"_s).DisplayText(), u"Finalizado"_s);
    EXPECT_EQ(linha.FieldByName(u"CHK_REPLICACAO"_s).DisplayText(), u"Sim"_s);
    EXPECT_EQ(linha.FieldByName(u"DATA_FINAL_ATENDIMENTO"_s).AsDateTime(),
        linha.FieldByName(u"DATA_FINAL"_s).AsDateTime());
}

TEST_F(HistoricoSuporte, TheQuickSearchKeepsOneHundredOfEachPartAndEachRowOnce)
{
    Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, STATUS, FK_EMPRESA, FK_TECNICO, TIPO_SUPORTE, "
             "DATA_INICIAL, ASSUNTO, PROBLEMA) select 1000 + R.RESULT, R.RESULT, 3, 1001, 101, 0, "
             "dateadd(-R.RESULT minute to current_timestamp), 'Lento', 'Sistema lento' "
             "from SP_GET_CONJUNTO_INTEIRO((select list(N) from (select first 150 row_number() over () N "
             "from RDB$FIELDS))) R"_s);
    // Two attendances with the same solution give one row; another solution another row.
    Atendimento(1001, u"Limpeza do cache"_s);
    Atendimento(1001, u"Limpeza do cache"_s);
    Atendimento(1002, u"Reindexado"_s);
    auto consulta = Criar<TCns_SuporteConsulta>();
    consulta->Descricao = u"LENTO"_s;
    consulta->Protocolo = u"LENTO"_s;
    const QList<int> ids = Abrir(*consulta);
    EXPECT_EQ(ids.size(), TCns_SuporteConsulta::kLimite);
    EXPECT_EQ(ids.count(1001), 1);

    consulta->Descricao = u"CACHE"_s;
    consulta->Protocolo = u"CACHE"_s;
    consulta->Abrir();
    TDataSet &linha = *consulta->DtSet();
    ASSERT_EQ(linha.RecordCount(), 1);
    EXPECT_EQ(linha.FieldByName(u"INFORMACAO"_s).AsString(), u"SISTEMA LENTO\r\rLIMPEZA DO CACHE"_s);
    // Another kind finds nothing.
    consulta->TipoSuporte = TSuporteTipo::SupTp_SuporteInterno;
    consulta->Descricao = u"LENTO"_s;
    EXPECT_TRUE(Abrir(*consulta).isEmpty());
}

TEST_F(HistoricoSuporte, TheTicketQueryMatchesWholeTagsAndInvoiceStates)
{
    for (int id = 1; id <= 5; ++id)
        Ticket(id, 3, 1000 + (id % 3 + 1), kAna, 100 * id, u"ASSUNTO = 'A', PROBLEMA = 'B'"_s);
    Executar(
        u"update NEW_SUPORTE set TAG = trim(decode(ID, 1, '3|', 2, '13|', 3, '13|17|', 4, '17|3|', ''))"_s);
    // Customer 1002 (ticket 1, 4) bills in SP; 1003 (ticket 2, 5) delivers to SP, bills in RJ.
    Executar(
        u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (1, 1002, 0, 'SP')"_s);
    Executar(
        u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (2, 1003, 1, 'SP')"_s);
    Executar(
        u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (3, 1003, 0, 'RJ')"_s);

    EXPECT_EQ(Novo([](auto &pC) { pC.SetTag(3); }), QList<int>({ 1, 4 }));
    EXPECT_EQ(Novo([](auto &pC) {
        pC.SetTag(3);
        pC.SetTag(13);
    }),
        QList<int>({ 1, 2, 3, 4 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.SetEstado(u"SP"_s); }), QList<int>({ 1, 4 }));
    EXPECT_EQ(Novo([](auto &pC) {
        pC.SetEstado(u"SP"_s);
        pC.SetEstado(u"RJ"_s);
    }),
        QList<int>({ 1, 2, 4, 5 }));
    EXPECT_TRUE(Novo([](auto &pC) { pC.SetEstado(u"S'"_s); }).isEmpty());
}

TEST_F(HistoricoSuporte, TheTicketQueryWithoutFiltersListsEveryTicketNewestFirst)
{
    Ticket(1, 3, 1001, kAna, 300, u"ASSUNTO = 'Impressora', PROBLEMA = 'Nao imprime'"_s);
    Ticket(2, 0, 1002, 0, 200, u"ASSUNTO = 'Rede', PROBLEMA = 'Sem rede', TIPO_SUPORTE = 2"_s);
    Ticket(3, 1, 0, kBruno, 100, u"ASSUNTO = 'Sem problema'"_s);
    Ticket(4, 4, 1003, kAna, 50, u"PROBLEMA = 'Sem assunto'"_s);
    Ticket(5, 2, 1003, kAna, 10, u"ASSUNTO = 'Cabo', PROBLEMA = 'Cabo d''agua'"_s);

    EXPECT_EQ(Novo([](auto &) {}), QList<int>({ 5, 4, 3, 2, 1 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.Descricao = u"D'AGUA"_s; }), QList<int>({ 5 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.Descricao = u"SEM%REDE"_s; }), QList<int>({ 2 }));
    // The text is found in a subject without problem and in a problem without subject.
    EXPECT_EQ(Novo([](auto &pC) { pC.Descricao = u"SEM "_s; }), QList<int>({ 4, 3, 2 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.Status = 0; }), QList<int>({ 2 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.TipoSuporte = 0; }), QList<int>({ 5, 4, 3, 1 }));
    EXPECT_EQ(Novo([](auto &pC) { pC.Usuario = kAna; }), QList<int>({ 5, 4, 1 }));
    // The ticket's number, whole or in part; the enquiry protocol typed on it.
    EXPECT_EQ(Novo([](auto &pC) { pC.Protocolo = u"0000000003"_s; }), QList<int>({ 3 }));
    Executar(u"update NEW_SUPORTE set PROTOCOLO_CONSULTA = 'WPP-9' where ID = 4"_s);
    EXPECT_EQ(Novo([](auto &pC) { pC.Protocolo = u"WPP"_s; }), QList<int>({ 4 }));
    // One date alone adds no period.
    EXPECT_EQ(Novo([](auto &pC) { pC.DataIni = Rtl::FromQDate(QDate(2000, 1, 1)); }),
        QList<int>({ 5, 4, 3, 2, 1 }));
}

TEST_F(HistoricoSuporte, TheTicketQueryOwnedByAScreenReadsPageByPageUpToTheLastRow)
{
    Executar(
        u"insert into NEW_SUPORTE (ID, PROTOCOLO, STATUS, TIPO_SUPORTE, DATA_INICIAL, ASSUNTO, PROBLEMA) "
        "select R.RESULT, R.RESULT, 3, 0, dateadd(-R.RESULT minute to current_timestamp), 'A', 'B' "
        "from SP_GET_CONJUNTO_INTEIRO((select list(N) from (select first 250 row_number() over () N "
        "from RDB$FIELDS))) R"_s);
    QWidget tela;
    auto consulta = Criar<TCns_SuporteNovo>(&tela);
    consulta->Descricao = u"A"_s;
    consulta->Abrir();
    TDataSet &linhas = *consulta->DtSet();
    EXPECT_EQ(linhas.RecordCount(), 100);
    for (int i = 0; i < 400 && !linhas.Eof(); ++i)
        linhas.Next();
    EXPECT_EQ(linhas.RecordCount(), 250);
    // The bound text holds for every page and the count, after the filter was cleared.
    EXPECT_EQ(consulta->QuantidadeRegistros(), 250);
}

} // namespace
