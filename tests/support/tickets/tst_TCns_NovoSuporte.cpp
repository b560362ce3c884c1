// The ticket lists on an embedded database: the waiting-queue score and the order it gives,
// the filter properties as the desk and the supervisors combine them, the joined columns of
// a row, and the logged-in technician's own list.

#include "FilaSuporteTeste.h"

#include "core/Rtl_DateTime.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporteUnico.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ListasSuporte : public TFilaSuporteTeste {
protected:
    template <class TConsulta> std::unique_ptr<TConsulta> Criar()
    {
        return std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(nullptr));
    }

    // The rows of the open waiting queue with their score columns.
    struct TPontos {
        int ID;
        double Total, Espera;
        int Penalidade, Bonificacao;
    };
    QList<TPontos> Pontos()
    {
        auto lista = Criar<TCns_NovoSuporte>();
        lista->EmEspera = true;
        lista->Abrir();
        QList<TPontos> pontos;
        TDataSet &linhas = *lista->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            pontos.append(
                { linhas.FieldByName(u"ID"_s).AsInteger(), linhas.FieldByName(u"FAIXA_TOTAL"_s).AsFloat(),
                    linhas.FieldByName(u"FAIXA_ESPERA"_s).AsFloat(),
                    linhas.FieldByName(u"PENALIDADE"_s).AsInteger(),
                    linhas.FieldByName(u"BONIFICACAO"_s).AsInteger() });
        return pontos;
    }
};

TEST_F(ListasSuporte, TheScoreAddsTheBandsAndThePreferenceAndTakesThreePointsPerFailedAttempt)
{
    Ticket(1, 1, 1002, kAna, 240, u"FAIXA_IMPACTO = 5, FAIXA_URGENCIA = 3, QTD_TENTATIVAS = 1"_s);
    // Opened five days ago, last attended 18 hours ago: the wait counts from the attendance.
    Ticket(2, 1, 1001, kAna, 5 * 24 * 60,
        u"QTD_TENTATIVAS = 3, DATA_FINAL_ATEND = dateadd(-18 hour to current_timestamp)"_s);
    Ticket(3, 1, 1003, kAna, 0);

    const QList<TPontos> pontos = Pontos();
    ASSERT_EQ(pontos.size(), 3);
    EXPECT_EQ(pontos[0].ID, 1);
    EXPECT_DOUBLE_EQ(pontos[0].Total, 10017.0) << "5 + 3 + 10 - 3 + 10000 + 2.0";
    EXPECT_DOUBLE_EQ(pontos[0].Espera, 2.0);
    EXPECT_EQ(pontos[0].Penalidade, -3);
    EXPECT_EQ(pontos[0].Bonificacao, 10000);
    // Three attempts cost what 18 hours of waiting give back.
    EXPECT_EQ(pontos[1].ID, 2);
    EXPECT_EQ(pontos[1].Penalidade, -9);
    EXPECT_DOUBLE_EQ(pontos[1].Espera, 9.0);
    EXPECT_DOUBLE_EQ(pontos[1].Total, 10.0);
    EXPECT_EQ(pontos[2].ID, 3);
    EXPECT_DOUBLE_EQ(pontos[2].Total, 10.0) << "no bands, no attempts, no wait";
    EXPECT_EQ(pontos[2].Bonificacao, 0);
}

TEST_F(ListasSuporte, APreferentialCustomerWaitingOneMinuteOutranksANormalOneWaitingThirtyDays)
{
    Ticket(1, 1, 1001, kAna, 30 * 24 * 60);
    Ticket(2, 1, 1002, kAna, 1);

    const QList<TPontos> pontos = Pontos();
    ASSERT_EQ(pontos.size(), 2);
    EXPECT_EQ(pontos[0].ID, 2);
    EXPECT_DOUBLE_EQ(pontos[0].Total, 10010.0);
    EXPECT_DOUBLE_EQ(pontos[1].Total, 370.0) << "720 hours give 360 points";

    auto fila = Criar<TCns_NovoSuporteUnico>();
    fila->SomenteEmEspera = true;
    fila->Abrir();
    EXPECT_EQ(Ids(*fila->DtSet()), (QList<int> { 2, 1 }));
}

TEST_F(ListasSuporte, OpenTicketsComeFirstAndEqualScoresComeByOpeningTimeOldestFirst)
{
    Ticket(1, 3, 1003, kAna, 1, u"FAIXA_IMPACTO = 7"_s);
    Ticket(2, 1, 1003, kAna, 10);
    Ticket(3, 1, 1003, kAna, 11);
    Ticket(4, 0, 1003, kAna, 2, u"FAIXA_URGENCIA = 1"_s);

    auto lista = Criar<TCns_NovoSuporte>();
    lista->Abrir();
    EXPECT_EQ(Ids(*lista->DtSet()), (QList<int> { 4, 3, 2, 1 }));
    EXPECT_EQ(lista->DtSet()->FieldByName(u"ORDEM"_s).AsInteger(), 2) << "the closed ticket, last";
}

TEST_F(ListasSuporte, TheFilterCombinesThePropertiesAsTheDeskAndTheSupervisorsAsk)
{
    Ticket(1, 0, 1001, kAna, 0, u"DATA_INICIAL = '2026-03-01 10:00'"_s);
    Ticket(2, 1, 1002, kBruno, 0, u"DATA_INICIAL = '2026-03-02 10:00', GRAU = 2"_s);
    Ticket(3, 2, 1003, kAna, 0, u"DATA_INICIAL = '2026-03-03 23:59:59', FK_CADASTRO_DEPARTAMENTO = 20"_s);
    Ticket(4, 3, 1001, kAna, 0, u"DATA_INICIAL = '2026-03-04 10:00', DATA_FINAL = '2026-03-12 18:30'"_s);
    Ticket(5, 4, 1003, kAna, 0, u"DATA_INICIAL = '2026-01-05 10:00', DATA_FINAL = '2026-02-01 10:00'"_s);
    Ticket(6, 3, 1003, kBruno, 0, u"DATA_INICIAL = '2026-03-06 10:00', DATA_FINAL = '2026-03-12 10:00'"_s);
    Ticket(7, 1, 1003, kAna, 0, u"DATA_INICIAL = '2026-03-07 10:00', TIPO_SUPORTE = 1"_s);
    Ticket(8, 1, 1003, 0, 0, u"DATA_INICIAL = '2026-03-08 10:00'"_s);
    Ticket(9, 1, 1003, kAna, 0, u"DATA_INICIAL = '2026-03-09 10:00'"_s);

    const TDate d12 = Rtl::EncodeDate(2026, 3, 12);
    using TAjuste = std::function<void(TCns_NovoSuporte &)>;
    const TAjuste listaDoTecnico
        = [](TCns_NovoSuporte &c) { c.EmEspera = c.Finalizados = c.FiltraUsuarioLogado = true; };
    struct TCaso {
        const char *Nome;
        TAjuste Ajuste;
        QList<int> Esperados;
    };
    const TCaso casos[] = {
        { "every ticket of the kind that has a technician", [](TCns_NovoSuporte &) {},
            { 1, 2, 3, 4, 5, 6, 9 } },
        { "the technician's desk list: his open and paused tickets and those he closed", listaDoTecnico,
            { 1, 3, 4, 5 } },
        { "the desk list of a period: closing dates",
            [&](TCns_NovoSuporte &c) {
                listaDoTecnico(c);
                c.DataIni = c.DataFim = d12;
            },
            { 1, 3, 4 } },
        { "the desk list ignores state, department and grade",
            [&](TCns_NovoSuporte &c) {
                listaDoTecnico(c);
                c.SomenteEmEspera = c.SomenteEmAtend = true;
                c.DepartamentoID = 20;
                c.Grau = 2;
            },
            { 1, 3, 4, 5 } },
        { "open and closed without the technician select nothing",
            [](TCns_NovoSuporte &c) { c.EmEspera = c.Finalizados = true; }, {} },
        { "open", [](TCns_NovoSuporte &c) { c.EmEspera = true; }, { 1, 2, 3, 9 } },
        { "closed", [](TCns_NovoSuporte &c) { c.Finalizados = true; }, { 4, 5, 6 } },
        { "in attendance", [](TCns_NovoSuporte &c) { c.SomenteEmAtend = true; }, { 1 } },
        { "waiting", [](TCns_NovoSuporte &c) { c.SomenteEmEspera = true; }, { 2, 9 } },
        { "waiting in a department at a grade",
            [](TCns_NovoSuporte &c) {
                c.SomenteEmEspera = true;
                c.DepartamentoID = 10;
                c.Grau = 2;
            },
            { 2 } },
        { "grade 0 is a grade", [](TCns_NovoSuporte &c) { c.Grau = 0; }, {} },
        { "department 20", [](TCns_NovoSuporte &c) { c.DepartamentoID = 20; }, { 3 } },
        { "the logged-in technician's open tickets",
            [](TCns_NovoSuporte &c) { c.EmEspera = c.FiltraUsuarioLogado = true; }, { 1, 3, 9 } },
        { "opening dates, both ends included",
            [](TCns_NovoSuporte &c) {
                c.DataIni = Rtl::EncodeDate(2026, 3, 2);
                c.DataFim = Rtl::EncodeDate(2026, 3, 3);
            },
            { 2, 3 } },
        { "one date alone filters nothing",
            [](TCns_NovoSuporte &c) { c.DataIni = Rtl::EncodeDate(2026, 3, 2); }, { 1, 2, 3, 4, 5, 6, 9 } },
        { "one customer", [](TCns_NovoSuporte &c) { c.EmpresaID = 1001; }, { 1, 4 } },
        { "one company group", [](TCns_NovoSuporte &c) { c.GrupoEmpID = 2; }, { 2 } },
        { "another kind", [](TCns_NovoSuporte &c) { c.SuporteTipo = TSuporteTipo::SupTp_SuporteExterno; },
            { 7 } },
    };
    auto lista = Criar<TCns_NovoSuporte>();
    for (const TCaso &caso : casos) {
        caso.Ajuste(*lista);
        lista->Abrir();
        QList<int> achados = Ids(*lista->DtSet());
        std::sort(achados.begin(), achados.end());
        EXPECT_EQ(achados, caso.Esperados) << caso.Nome;
        EXPECT_FALSE(lista->EmEspera || lista->Finalizados || lista->FiltraUsuarioLogado
            || lista->DataIni != 0 || lista->Grau != TCns_NovoSuporte::kQualquerGrau)
            << "the criteria hold for one opening: " << caso.Nome;
    }
}

TEST_F(ListasSuporte, ARowCarriesTheJoinedNamesTheProblemExcerptTheTagsAndTheTransferDepartment)
{
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO) values (1, 'LENTIDAO')"_s);
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO) values (2, 'REDE')"_s);
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO) values (3, 'IMPRESSORA')"_s);
    Executar(
        u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, UTILIZA_HORA_FUNC) values (1, 1002, 'S')"_s);
    const QString problema = QString(200, u'x');
    Ticket(
        1, 1, 1002, kAna, 0, u"PROBLEMA = '"_s + problema + u"', TAG = '|1|3|'"_s);
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_CADASTRO_DEPARTAMENTO, FK_TECNICO) "
          "values (1, 1, 10, 101)"_s);
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_CADASTRO_DEPARTAMENTO) values (2, 1, 20)"_s);
    Ticket(2, 1, 1001, kBruno, 0, u"PROBLEMA = 'Não imprime', FK_USUARIO_DIGITACAO = null"_s);
    Executar(
        u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_CADASTRO_DEPARTAMENTO) values (3, 2, 10)"_s);

    auto lista = Criar<TCns_NovoSuporte>();
    lista->Abrir();
    TDataSet &linha = *lista->DtSet();
    ASSERT_EQ(linha.FieldByName(u"ID"_s).AsInteger(), 1) << "the preferential customer's ticket, first";
    const auto texto
        = [&](const char *pCampo) { return linha.FieldByName(QString::fromLatin1(pCampo)).AsString(); };
    EXPECT_EQ(texto("LKP_EMPRESA"), u"FARMACIA VIDA"_s);
    EXPECT_EQ(texto("LKP_USUARIO_DIGITACAO"), u"ADMIN"_s);
    EXPECT_EQ(texto("LKP_TECNICO"), u"ANA T."_s);
    EXPECT_EQ(texto("LKP_DEPARTAMENTO"), u"SUPORTE"_s);
    EXPECT_EQ(texto("LKP_PROBLEMA"), QString(170, u'x') + u"..."_s);
    QStringList tags = texto("TAG_LIST").split(u',');
    tags.sort();
    EXPECT_EQ(tags, (QStringList { u"IMPRESSORA"_s, u"LENTIDAO"_s }));
    EXPECT_EQ(texto("UTILIZA_HORA_FUNC"), u"S"_s);
    EXPECT_EQ(linha.FieldByName(u"DEPARTAMENTO_REPASSE"_s).AsInteger(), 20);
    EXPECT_EQ(texto("CACHE_TECNICOS"), u"|101|"_s) << "every ticket column comes along";
    EXPECT_EQ(linha.FieldByName(u"STATUS"_s).DisplayText(), u"Em Espera"_s);
    EXPECT_EQ(linha.FieldByName(u"LKP_TIPO_ATENDIMENTO"_s).DisplayText(), u"Preferencial"_s);
    EXPECT_EQ(linha.FieldByName(u"PROTOCOLO"_s).Alignment(), TAlignment::taRightJustify);
    EXPECT_EQ(linha.FieldByName(u"GRAU"_s).Alignment(), TAlignment::taLeftJustify);

    linha.Next();
    EXPECT_EQ(texto("LKP_PROBLEMA"), u"Não imprime..."_s);
    EXPECT_TRUE(linha.FieldByName(u"TAG_LIST"_s).IsNull());
    EXPECT_TRUE(linha.FieldByName(u"LKP_USUARIO_DIGITACAO"_s).IsNull());
    EXPECT_TRUE(linha.FieldByName(u"UTILIZA_HORA_FUNC"_s).IsNull()) << "no opening-hours row";
    EXPECT_TRUE(linha.FieldByName(u"DEPARTAMENTO_REPASSE"_s).IsNull()) << "never left its department";
    EXPECT_EQ(linha.FieldByName(u"CHK_REPLICACAO"_s).DisplayText(), u"Sim"_s);
}

TEST_F(ListasSuporte, TheUsersListHoldsHisOpenTicketsAndThoseClosedInThePeriodOpenFirstNewestFirst)
{
    // Another technician holds ticket 1 now; Ana worked on it before.
    Ticket(1, 1, 1002, kBruno, 0, u"DATA_INICIAL = '2026-03-01 10:00', CACHE_TECNICOS = '|102|101|'"_s);
    Ticket(2, 0, 1001, kAna, 0, u"DATA_INICIAL = '2026-03-05 10:00'"_s);
    Ticket(3, 3, 1001, kAna, 0, u"DATA_INICIAL = '2026-03-10 10:00', DATA_FINAL = '2026-03-12 23:00'"_s);
    // Closed without an end: its opening counts.
    Ticket(4, 4, 1003, kAna, 0, u"DATA_INICIAL = '2026-03-11 10:00'"_s);
    Ticket(5, 3, 1003, kAna, 0, u"DATA_INICIAL = '2026-01-30 10:00', DATA_FINAL = '2026-02-01 10:00'"_s);
    Ticket(6, 0, 1003, kBruno, 0, u"DATA_INICIAL = '2026-03-06 10:00', CACHE_TECNICOS = '|1010|'"_s);
    Ticket(7, 2, 1003, kBruno, 0, u"DATA_INICIAL = '2026-03-07 10:00'"_s);
    Ticket(8, 0, 1003, kAna, 0, u"DATA_INICIAL = '2026-03-08 10:00', TIPO_SUPORTE = 2"_s);

    auto lista
        = std::unique_ptr<TCns_NovoSuporteUsuario>(TBasePesquisa::Create<TCns_NovoSuporteUsuario>(nullptr));
    lista->DataIni = Rtl::EncodeDate(2026, 3, 10);
    lista->DataFim = Rtl::EncodeDate(2026, 3, 12);
    lista->Abrir();
    EXPECT_EQ(Ids(*lista->DtSet()), (QList<int> { 2, 1, 4, 3 }));
    lista->DtSet()->First();
    EXPECT_EQ(lista->DtSet()->FieldByName(u"LKP_EMPRESA"_s).AsString(), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(lista->DtSet()->FieldByName(u"STATUS"_s).DisplayText(), u"Em Atendimento"_s);

    lista->Abrir();
    EXPECT_EQ(Ids(*lista->DtSet()), (QList<int> { 2, 1, 4, 3, 5 })) << "without a period, every closed one";

    lista->EmpresaID = 1003;
    lista->Abrir();
    EXPECT_EQ(Ids(*lista->DtSet()), (QList<int> { 4, 5 }));

    lista->SuporteTipo = TSuporteTipo::SupTp_SuporteInterno;
    lista->Abrir();
    EXPECT_EQ(Ids(*lista->DtSet()), (QList<int> { 8 }));
}

TEST_F(ListasSuporte, AUserWithoutAnEmployeeRecordHasNoTicketsOfHisOwn)
{
    Executar(u"update SYS_USUARIO set FK_FUNCIONARIO = null where ID = 3"_s);
    Ticket(1, 0, 1001, kAna, 0);
    auto lista
        = std::unique_ptr<TCns_NovoSuporteUsuario>(TBasePesquisa::Create<TCns_NovoSuporteUsuario>(nullptr));
    lista->Abrir();
    EXPECT_TRUE(lista->DtSet()->IsEmpty());
    auto mesa = Criar<TCns_NovoSuporte>();
    mesa->EmEspera = mesa->Finalizados = mesa->FiltraUsuarioLogado = true;
    mesa->Abrir();
    EXPECT_TRUE(mesa->DtSet()->IsEmpty());
}

} // namespace
