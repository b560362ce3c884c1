// The support charts on a real database: the tag index counts every whole tag id of the period's
// tickets, lists the tags never used with 0 and keeps only the 20 most used in its chart; the
// contact channels and the hours from 7 to 19; the charts' points read back from their series,
// added once however often the report prints; and a PDF of each layout.

#include "GraficosTeste.h"
#include "SuporteRelatorioTeste.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "fixedreports/TDMRel_SuporteGraficosGeral.h"
#include "reportengine/TRptChart.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TestSuporteRel;

namespace {

using TGraficos = TDMRel_SuporteGraficosGeral;

class SuporteGraficos : public TSuporteRelTeste {
protected:
    void Tag(int pId, const QString &pDescricao, int pStatus = 0)
    {
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (%1, '%2', %3)"_s.arg(pId)
                     .arg(pDescricao)
                     .arg(pStatus));
    }

    // A ticket of March 2026 with its TAG as the support screens write it, or null.
    int Etiquetado(
        const QString &pTag, int pDepartamento = kSuporte, const QString &pInicio = u"2026-03-02 08:00"_s)
    {
        const int ticket = Ticket(kPadaria, 3, pDepartamento, pInicio);
        Executar(u"update NEW_SUPORTE set TAG = %1 where ID = %2"_s
                     .arg(pTag.isNull() ? u"null"_s : u'\'' + pTag + u'\'')
                     .arg(ticket));
        return ticket;
    }

    void Contato(int pTicket, const QString &pCanal)
    {
        Executar(u"update NEW_SUPORTE set CONTATADO_POR = %1 where ID = %2"_s.arg(pCanal).arg(pTicket));
    }

    static std::unique_ptr<TGraficos> Modulo(int pDepartamento = 0)
    {
        auto modulo = std::make_unique<TGraficos>();
        modulo->FDataIni = Dia(2026, 3, 1);
        modulo->FDataFim = Dia(2026, 3, 31);
        modulo->FDepartamentoID = pDepartamento;
        return modulo;
    }

    // "TAG=CONTAGEM" of the rows of the tag query, in their order.
    static QStringList Indice(TGraficos &pModulo)
    {
        QStringList linhas;
        const QStringList tags = Coluna(*pModulo.FQuery_Tag, u"TAG"_s);
        const QStringList contagens = Coluna(*pModulo.FQuery_Tag, u"CONTAGEM"_s);
        for (int i = 0; i < tags.size(); ++i)
            linhas << tags[i] + u'=' + contagens[i];
        return linhas;
    }
};

TEST_F(SuporteGraficos, TheTagIndexCountsEveryWholeTagIdOfThePeriodsTickets)
{
    Tag(1, u"NOTA FISCAL"_s);
    Tag(2, u"IMPRESSORA"_s);
    Tag(3, u"BACKUP"_s);
    Tag(12, u"CERTIFICADO"_s);
    Tag(21, u"SUGESTAO"_s);
    Tag(30, u"MODEM"_s, 1);
    // The forms the screens and older rows write: between, after and only between "|".
    Etiquetado(u"|1|3|12|"_s);
    Etiquetado(u"1|2"_s);
    Etiquetado(u"12|"_s);
    Etiquetado(u"|1|30|"_s);
    Etiquetado(QString());
    Etiquetado(u""_s);
    // Outside the period, and of another department.
    Etiquetado(u"|2|"_s, kSuporte, u"2026-04-01 08:00"_s);
    Etiquetado(u"|3|"_s, kImplantacao);

    auto modulo = Modulo();
    modulo->PrepararIndiceTag(TGraficos::em_IndexTagSintetico);
    // A tag that no ticket uses is listed with 0; an inactive tag is never listed.
    EXPECT_EQ(Indice(*modulo),
        (QStringList {
            u"NOTA FISCAL=3"_s, u"BACKUP=2"_s, u"CERTIFICADO=2"_s, u"IMPRESSORA=1"_s, u"SUGESTAO=0"_s }));
    EXPECT_EQ(
        Coluna(*modulo->FQuery_Tag, u"VALOR"_s), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s }));
    // The list's total is the sum of the uses: the ticket with three tags counts three times.
    const auto lista = Paginas(*modulo->ppRep_SuporteTagSintetico);
    EXPECT_EQ(Textos(*lista, u"ppDBCalc_Total"_s), QStringList { u"8"_s });
    EXPECT_EQ(Textos(*lista, u"ppLbl_Total"_s), QStringList { u"Total:"_s });
    EXPECT_EQ(modulo->ppLbl_filtro->Caption, u"Período: 01/03/2026 á 31/03/2026"_s);

    auto suporte = Modulo(kSuporte);
    suporte->PrepararIndiceTag(TGraficos::em_IndexTagGrafico);
    EXPECT_EQ(Indice(*suporte),
        (QStringList {
            u"NOTA FISCAL=3"_s, u"CERTIFICADO=2"_s, u"BACKUP=1"_s, u"IMPRESSORA=1"_s, u"SUGESTAO=0"_s }));
    EXPECT_EQ(suporte->ppLbl_Titulo->Caption, u"ÍNDICE DE TAG - TOP 20"_s);
    TextoImpresso(*suporte->ppRep_SuporteTag);
    EXPECT_EQ(Pontos(*suporte->ppTChart_IndiceTag),
        (QStringList {
            u"NOTA FISCAL=3"_s, u"CERTIFICADO=2"_s, u"BACKUP=1"_s, u"IMPRESSORA=1"_s, u"SUGESTAO=0"_s }));
}

TEST_F(SuporteGraficos, TheChartKeepsTheTwentyMostUsedSoAnUnusedTagOnlyWhileFewerHaveUses)
{
    Tag(100, u"NUNCA USADA"_s);
    for (int i = 1; i <= 20; ++i)
        Tag(i, u"TAG "_s + QString::number(i).rightJustified(2, u'0'));
    for (int i = 1; i <= 19; ++i)
        Etiquetado(u"|%1|"_s.arg(i));
    struct TCaso {
        int Usadas;
        bool ComNuncaUsada;
    };
    for (const TCaso caso : { TCaso { 19, true }, TCaso { 20, false } }) {
        if (caso.Usadas == 20)
            Etiquetado(u"|20|"_s);
        auto modulo = Modulo();
        modulo->PrepararIndiceTag(TGraficos::em_IndexTagGrafico);
        const QStringList tags = Coluna(*modulo->FQuery_Tag, u"TAG"_s);
        EXPECT_EQ(tags.size(), 20) << caso.Usadas;
        EXPECT_EQ(tags.contains(u"NUNCA USADA"_s), caso.ComNuncaUsada) << caso.Usadas;
        Paginas(*modulo->ppRep_SuporteTag);
        EXPECT_EQ(modulo->ppTChart_IndiceTag->Series[0].Points.size(), 20u) << caso.Usadas;

        modulo->PrepararIndiceTag(TGraficos::em_IndexTagSintetico);
        EXPECT_EQ(Coluna(*modulo->FQuery_Tag, u"TAG"_s).size(), 21) << "the list keeps every tag";
    }
}

TEST_F(SuporteGraficos, ContactChannelsCountTheTicketsOfEachChannelWithTickets)
{
    const QList<std::pair<QString, QString>> canais { { u"0"_s, u"Telefone"_s }, { u"1"_s, u"WhatsApp"_s },
        { u"1"_s, u"WhatsApp"_s }, { u"2"_s, u"Skype"_s }, { u"4"_s, u"Interno"_s }, { u"-1"_s, u"Outro"_s },
        { u"null"_s, u"Outro"_s } };
    for (const auto &[canal, texto] : canais)
        Contato(Etiquetado(QString()), canal);
    Contato(Etiquetado(QString(), kImplantacao), u"3"_s);

    auto modulo = Modulo();
    modulo->PrepararContato();
    TextoImpresso(*modulo->ppRep_Contato);
    EXPECT_EQ(Pontos(*modulo->ppTChart_Contato),
        (QStringList {
            u"Email=1"_s, u"Interno=1"_s, u"Outro=2"_s, u"Skype=1"_s, u"Telefone=1"_s, u"WhatsApp=2"_s }));

    auto suporte = Modulo(kSuporte);
    suporte->PrepararContato();
    EXPECT_FALSE(Coluna(*suporte->FQuery_Contato, u"CONTATO"_s).contains(u"Email"_s));

    // Without tickets in the period, no bar.
    auto vazio = Modulo();
    vazio->FDataIni = vazio->FDataFim = Dia(2026, 5, 1);
    vazio->PrepararContato();
    TextoImpresso(*vazio->ppRep_Contato);
    EXPECT_TRUE(vazio->ppTChart_Contato->Series[0].Points.empty());
}

TEST_F(SuporteGraficos, EveryHourFromSevenToNineteenIsShownAlsoWithoutAttendances)
{
    QStringList zero;
    for (int hora = 7; hora <= 19; ++hora)
        zero << QString::number(hora) + u"=0"_s;
    auto vazio = Modulo();
    vazio->PrepararTempoAtendimento();
    TextoImpresso(*vazio->ppRep_TempoAtendimento);
    EXPECT_EQ(Pontos(*vazio->ppTChart_TempoAtendimento), zero);

    const int ticket = Etiquetado(QString());
    for (const QString &inicio : { u"2026-03-02 06:59"_s, u"2026-03-02 07:00"_s, u"2026-03-03 07:45"_s,
             u"2026-03-02 19:59"_s, u"2026-03-02 20:00"_s, u"2026-04-01 07:10"_s })
        Atender(ticket, kAna, kUsuAna, kSuporte, inicio, QString());
    Atender(ticket, kCarla, kUsuCarla, kImplantacao, u"2026-03-02 12:00"_s, QString());

    auto modulo = Modulo();
    modulo->PrepararTempoAtendimento();
    EXPECT_EQ(Coluna(*modulo->FQuery_TempoAtendimento, u"PERIODO"_s).size(), 13);
    TextoImpresso(*modulo->ppRep_TempoAtendimento);
    QStringList esperado = zero;
    esperado[0] = u"7=2"_s;
    esperado[5] = u"12=1"_s;
    esperado[12] = u"19=1"_s;
    EXPECT_EQ(Pontos(*modulo->ppTChart_TempoAtendimento), esperado);

    auto suporte = Modulo(kSuporte);
    suporte->PrepararTempoAtendimento();
    EXPECT_EQ(Coluna(*suporte->FQuery_TempoAtendimento, u"CONTAGEM"_s)[5], u"0"_s) << "the department too";
    EXPECT_EQ(Coluna(*suporte->FQuery_TempoAtendimento, u"CONTAGEM"_s)[0], u"2"_s);
}

TEST_F(SuporteGraficos, PrintingAgainAddsNoPointTwiceAndANewGenerationStartsAfresh)
{
    Tag(1, u"NOTA FISCAL"_s);
    Contato(Etiquetado(u"|1|"_s), u"0"_s);
    auto modulo = Modulo();
    const QStringList umaVez { u"NOTA FISCAL=1"_s };
    modulo->PrepararIndiceTag(TGraficos::em_IndexTagGrafico);
    for (int impressao = 0; impressao < 3; ++impressao) {
        Paginas(*modulo->ppRep_SuporteTag);
        EXPECT_EQ(Pontos(*modulo->ppTChart_IndiceTag), umaVez) << impressao;
    }
    Etiquetado(u"|1|"_s);
    modulo->PrepararIndiceTag(TGraficos::em_IndexTagGrafico);
    EXPECT_TRUE(modulo->ppTChart_IndiceTag->Series[0].Points.empty());
    Paginas(*modulo->ppRep_SuporteTag);
    EXPECT_EQ(Pontos(*modulo->ppTChart_IndiceTag), QStringList { u"NOTA FISCAL=2"_s });

    modulo->PrepararContato();
    Paginas(*modulo->ppRep_Contato);
    Paginas(*modulo->ppRep_Contato);
    EXPECT_EQ(Pontos(*modulo->ppTChart_Contato), (QStringList { u"Outro=1"_s, u"Telefone=1"_s }));
    modulo->PrepararTempoAtendimento();
    Paginas(*modulo->ppRep_TempoAtendimento);
    Paginas(*modulo->ppRep_TempoAtendimento);
    EXPECT_EQ(modulo->ppTChart_TempoAtendimento->Series[0].Points.size(), 13u);
}

TEST_F(SuporteGraficos, OnlyTheTwoTagKindsGoToTheTagIndex)
{
    auto modulo = Modulo();
    for (auto tipo : { TGraficos::em_TipoContatoGrafico, TGraficos::em_TempoAtendimentoGrafico }) {
        try {
            modulo->GerarIndiceTag(tipo);
            ADD_FAILURE() << "kind " << tipo << " reached the tag index";
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), u"Chamada não esperada!"_s);
        }
    }
    EXPECT_TRUE(Janelas().isEmpty());
    EXPECT_EQ(TGraficos::TiposRelatorio(),
        (QStringList { u"Índice de Tag - Gráfico"_s, u"Índice de Tag - Sintético"_s,
            u"Demanda por Tipo de Contato - Gráfico"_s, u"Demanda por Tempo x Atendimento - Gráfico"_s }));
}

TEST_F(SuporteGraficos, EachLayoutWritesAPdf)
{
    Tag(1, u"NOTA FISCAL"_s);
    Contato(Etiquetado(u"|1|"_s), u"1"_s);
    struct TCaso {
        int Tipo;
        QString Titulo;
        QString Texto;
    };
    for (const TCaso &caso : { TCaso { TGraficos::em_IndexTagGrafico, u"Tag"_s, u"ÍNDICE DE TAG - TOP 20"_s },
             TCaso { TGraficos::em_IndexTagSintetico, u"Lista"_s, u"Qtd. Atendida"_s },
             TCaso { TGraficos::em_TipoContatoGrafico, u"Contato"_s, u"DEMANDA POR TIPO DE CONTATO"_s },
             TCaso { TGraficos::em_TempoAtendimentoGrafico, u"Horas"_s,
                 u"COMPARATIVO DE TEMPO X ATENDIMENTO"_s } }) {
        auto *modulo = Modulo().release();
        TRptReport *relatorio = nullptr;
        switch (caso.Tipo) {
        case TGraficos::em_TipoContatoGrafico:
            relatorio = &modulo->PrepararContato();
            break;
        case TGraficos::em_TempoAtendimentoGrafico:
            relatorio = &modulo->PrepararTempoAtendimento();
            break;
        default:
            relatorio = &modulo->PrepararIndiceTag(TGraficos::TEnumRelatorioTipo(caso.Tipo));
        }
        // The chart reports' one chart on paper: its axes titled and its series in its colour.
        std::vector<TestGraficos::TGrafico> graficos;
        for (TRptChart *grafico : relatorio->findChildren<TRptChart *>())
            graficos.push_back(TestGraficos::Ver(*grafico));
        EXPECT_EQ(graficos.size(), caso.Tipo == TGraficos::em_IndexTagSintetico ? 0u : 1u);
        const TestGraficos::TPdf pdf = TestGraficos::Pdf(modulo, *relatorio, caso.Titulo);
        TestGraficos::ConferirPdf(pdf, graficos);
        EXPECT_TRUE(pdf.Texto.simplified().contains(caso.Texto))
            << caso.Titulo.toStdString() << ": " << pdf.Texto.toStdString();
    }
}

} // namespace
