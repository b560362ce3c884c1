// The holiday import on a real database, with a fixed clock and the utility API on
// 127.0.0.1: what is asked for which company, the five kinds written, the year mark, the
// replies that write nothing, a failed write that leaves the year to the next login, and the
// tidying that keeps the newest row and lets a national holiday take its date.

#include "TApiTeste.h"
#include "TTrabalhadorTeste.h"

#include "services/TTrd_ImportarFeriados.h"

using namespace Qt::StringLiterals;
using TestSupport::TApiTeste;
using TestSupport::TTrabalhadorTeste;

namespace {

const QDateTime kAgora { QDate(2026, 3, 2), QTime(9, 0) };
const QByteArray kFeriados = "/v1/calendario/feriados";

const QByteArray kResposta = R"({"NACIONAIS":[{"DESCRICAO":"Independência","DIA":7,"MES":9}],
    "FACULTATIVOS":[{"DESCRICAO":"Carnaval","DIA":17,"MES":2}],
    "ESTADUAIS":[{"DESCRICAO":"Revolução","DIA":9,"MES":7},{"DESCRICAO":"Estadual no dia nacional","DIA":7,"MES":9}],
    "MUNICIPAIS":[{"DESCRICAO":"Aniversário","DIA":25,"MES":1}],
    "MULTIPLOS":[{"DESCRICAO":"Outro","DIA":20,"MES":11}],"IGNORADO":[1]})";

class ImportarFeriados : public TTrabalhadorTeste {
protected:
    void SetUp() override
    {
        TTrabalhadorTeste::SetUp();
        FApi = std::make_unique<TApiTeste>();
    }
    void TearDown() override
    {
        TTrabalhadorTeste::TearDown();
        FApi.reset();
    }

    // An own company with its invoicing address and, unless pComParametros is false, its
    // printing parameters with the last year imported.
    void Empresa(int pId, const QString &pUF, const QString &pCidade, bool pComParametros = true,
        const QString &pUltimoAno = u"null"_s)
    {
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (%1, 'Empresa %1', 'S')"_s.arg(
            pId));
        Executar(
            u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) values (%1, %1, 0, "
            "'%2', '%3')"_s.arg(pId)
                .arg(pUF, pCidade));
        if (pComParametros)
            Executar(
                u"insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FERIADO_ULTIMO_ANO_IMPORTADO) values (%1, %2)"_s
                    .arg(pId)
                    .arg(pUltimoAno));
    }

    void Importar()
    {
        Ambiente(kAgora, [](int) { return true; });
        EXPECT_TRUE(Terminou(TTrd_Trabalhador::Iniciar<TTrd_ImportarFeriados>()));
        EXPECT_EQ(Esperas(), QList<int>({ TTrd_ImportarFeriados::kEsperaAntesMs }));
    }

    // "day/month kind company description", in date order.
    QStringList Feriados()
    {
        return Valor(
            u"select coalesce(list(L, '|'), '') from (select DIA || '/' || MES || ' ' || TIPO || ' ' || "
            "coalesce(FK_EMPRESA, '-') || ' ' || DESCRICAO L from FERIADO where ANO = 2026 "
            "order by MES, DIA, TIPO, FK_EMPRESA)"_s)
            .AsString()
            .split(u'|', Qt::SkipEmptyParts);
    }
    Variant AnoMarcado(int pEmpresa)
    {
        return Valor(
            u"select FERIADO_ULTIMO_ANO_IMPORTADO from PARAMETROS_IMPRESSO where FK_EMPRESA = %1"_s.arg(
                pEmpresa));
    }
    QList<QByteArray> Consultas()
    {
        QList<QByteArray> caminhos;
        for (const auto &pedido : FApi->Pedidos(kFeriados))
            caminhos << pedido.Caminho.mid(pedido.Caminho.indexOf('?') + 1);
        return caminhos;
    }

    std::unique_ptr<TApiTeste> FApi;
};

TEST_F(ImportarFeriados, EveryKindIsWrittenForTheCompaniesNotYetImportedAndTheTableIsTidied)
{
    Empresa(10, u"SP"_s, u"São Paulo"_s);
    Empresa(14, u"SP"_s, u"São Paulo"_s, false);
    Empresa(11, u"EX"_s, u"Miami"_s);
    Empresa(12, u"SP"_s, u""_s);
    Empresa(13, u"RJ"_s, u"Niterói"_s, true, u"2026"_s);
    // Imported before, an older copy of this year's anniversary.
    Executar(
        u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) values "
        "(1, 'VELHO', 25, 1, 2026, 4, 10, timestamp '2025-12-01 08:00')"_s);
    Executar(u"set generator GEN_FERIADO to 1"_s);
    FApi->Responder(kFeriados, 200, kResposta);

    Importar();

    EXPECT_EQ(Consultas(),
        QList<QByteArray>({ "ano=2026&estado=SP&cidade=So_Paulo", "ano=2026&estado=SP&cidade=So_Paulo" }));
    // The national holiday, asked for by both companies, stays once and takes its date.
    EXPECT_EQ(Feriados(),
        QStringList({ u"25/1 4 10 ANIVERSÁRIO"_s, u"25/1 4 14 ANIVERSÁRIO"_s, u"17/2 2 10 CARNAVAL"_s,
            u"17/2 2 14 CARNAVAL"_s, u"9/7 3 10 REVOLUÇÃO"_s, u"9/7 3 14 REVOLUÇÃO"_s,
            u"7/9 1 - INDEPENDÊNCIA"_s, u"20/11 5 10 OUTRO"_s, u"20/11 5 14 OUTRO"_s }));
    EXPECT_EQ(AnoMarcado(10).AsInteger(), 2026);
    EXPECT_EQ(Contar(u"select ACESSO_TRAVADO from PARAMETROS_IMPRESSO where FK_EMPRESA = 10"_s), -1);
    EXPECT_EQ(
        Contar(u"select count(*) from FERIADO where DATA_HORA_IMPORTADO = timestamp '2026-03-02 09:00'"_s),
        9);
    EXPECT_TRUE(Relatos().isEmpty());
}

TEST_F(ImportarFeriados, AReplyWithoutContentOrAFailedCallWritesNothingAndNoYearMark)
{
    struct TCaso {
        int Status;
        QByteArray Corpo;
    };
    const TCaso casos[] = { { 200, "{}" }, { 200, "[]" }, { 500, R"({"erro":"fora do ar"})" } };
    Empresa(10, u"SP"_s, u"Campinas"_s);
    for (const TCaso &caso : casos) {
        FApi->Responder(kFeriados, caso.Status, caso.Corpo);
        FEsperas.clear();
        Importar();
        TTrd_Trabalhador::PararTodos();
        EXPECT_TRUE(Feriados().isEmpty()) << caso.Corpo.toStdString();
        EXPECT_TRUE(AnoMarcado(10).IsNull()) << caso.Corpo.toStdString();
    }
    EXPECT_EQ(Consultas().size(), 3) << "each login asks again";
}

TEST_F(ImportarFeriados, AFailedWriteLeavesTheCompanysYearToTheNextLoginAndTheOthersGoOn)
{
    Empresa(10, u"SP"_s, u"Campinas"_s);
    Empresa(14, u"SP"_s, u"Santos"_s);
    FApi->Responder(kFeriados + "?ano=2026&estado=SP&cidade=Campinas", 200,
        R"({"MUNICIPAIS":[{"DESCRICAO":"Bom","DIA":14,"MES":7},{"DESCRICAO":"Sem dia","MES":8}]})");
    FApi->Responder(kFeriados + "?ano=2026&estado=SP&cidade=Santos", 200,
        R"({"MUNICIPAIS":[{"DESCRICAO":"Santos","DIA":26,"MES":1}]})");
    Importar();
    EXPECT_EQ(Feriados(), QStringList({ u"26/1 4 14 SANTOS"_s }));
    EXPECT_TRUE(AnoMarcado(10).IsNull());
    EXPECT_EQ(AnoMarcado(14).AsInteger(), 2026);
}

TEST_F(ImportarFeriados, ANationalHolidayRemovesEveryOtherRowOfItsDate)
{
    Executar(
        u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) values "
        "(1, 'NATAL', 25, 12, 2026, 1, null, timestamp '2026-01-01 08:00')"_s);
    Executar(
        u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) values "
        "(2, 'NATAL MUNICIPAL', 25, 12, 2026, 4, 10, timestamp '2026-01-01 08:00')"_s);
    Executar(
        u"insert into FERIADO (ID, DESCRICAO, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) values "
        "(3, 'OUTRO ANO', 25, 12, 2027, 4, 10, timestamp '2026-01-01 08:00')"_s);
    Importar();
    EXPECT_EQ(Feriados(), QStringList({ u"25/12 1 - NATAL"_s }));
    EXPECT_EQ(Contar(u"select count(*) from FERIADO where ANO = 2027"_s), 1);
}

TEST_F(ImportarFeriados, TheCityReachesTheApiWithLettersDigitsAndUnderscoresOnly)
{
    const QPair<QString, QString> casos[]
        = { { u"São Paulo"_s, u"So_Paulo"_s }, { u"  Santa Bárbara d'Oeste "_s, u"Santa_Brbara_dOeste"_s },
              { u"Rio de Janeiro"_s, u"Rio_de_Janeiro"_s }, { u"Itaú-2"_s, u"Ita2"_s } };
    for (const auto &[cidade, enviada] : casos)
        EXPECT_EQ(TTrd_ImportarFeriados::PrepararCidade(cidade), enviada);
}

} // namespace
