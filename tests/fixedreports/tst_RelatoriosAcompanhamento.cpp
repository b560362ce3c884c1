// The version follow-up reports on a real database: each version's window (from the day it
// entered development to the day before it went to test, to yesterday while still in
// development, empty without log rows), the team's and the developer's sums and counts, the error
// kinds that count as failures, the share cells and the chart points; and the task control sheet
// over the same windows, and the monthly developer follow-up with its top fives.

#include "AcompanhamentoTeste.h"
#include "GraficosTeste.h"

#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "fixedreports/TDMRel_ControleTarefa.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorTarefas.h"
#include "fixedreports/TDMrel_AcompanhamentoDesenvolvedorVersoes.h"
#include "fixedreports/TDMrel_AcompanhamentoGeralVersoes.h"
#include "reportengine/TRptChart.h"
#include "reportengine/TRptPage.h"

#include <QDate>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace TestDesenvolvimento;

namespace {

using namespace TestAcompanhamento;

using RelatoriosAcompanhamento = TAcompanhamentoTeste;

TEST_F(RelatoriosAcompanhamento, ShareCellsReadTwoDecimalsAndZeroBelowOne)
{
    const struct {
        double Valor, Base;
        const char *Texto;
    } casos[] = {
        { 37, 120, "30,83%" },
        { 120, 120, "100,00%" },
        { 1, 3, "33,33%" },
        { 2, 3, "66,67%" },
        { 0, 120, "0,00%" },
        { 5, 0, "0,00%" },
        { 0.5, 10, "0,00%" },
        { 5, 0.5, "0,00%" },
        { 12345, 10, "123.450,00%" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            TDMrel_AcompanhamentoVersoes::Percentual(caso.Valor, caso.Base), QString::fromUtf8(caso.Texto))
            << caso.Valor << " of " << caso.Base;
}

TEST_F(RelatoriosAcompanhamento, EachVersionCountsTheTeamsWorkOfItsWindow)
{
    Versoes();
    TDMrel_AcompanhamentoGeralVersoes modulo;
    modulo.SetVersao(FC);
    modulo.SetEquipe(FEquipe);
    modulo.Montar();

    EXPECT_EQ(Ids(*modulo.FDtSet),
        (QStringList {
            QString::number(FAntiga), QString::number(FA), QString::number(FB), QString::number(FC) }))
        << "fewer than five older versions give fewer columns, in ascending order";
    auto linhas = Linhas(*modulo.FDtSet);
    auto &a = linhas[FA];
    // 37 (error) + 70 (critical) of A and 13 (type 6) of the old version; the request finished
    // on the day A went to test and the other team's are not counted.
    EXPECT_EQ(a[u"TOTAL"_s], u"120"_s);
    EXPECT_EQ(a[u"VERSAO_OLD"_s], u"13"_s);
    EXPECT_EQ(a[u"VERSAO_ATUAL"_s], u"107"_s);
    EXPECT_EQ(a[u"ERRO"_s], u"37"_s);
    EXPECT_EQ(a[u"ERRO_CRITICO"_s], u"70"_s);
    EXPECT_EQ(a[u"FUNCOES"_s], u"0"_s);
    EXPECT_EQ(a[u"TOTAL_TAREFAS"_s], u"3"_s);
    // Kind 6 and kind 0 are failures; a null kind and kind 5 are not; the run of the test day
    // is outside.
    EXPECT_EQ(a[u"ERRO_HUMANO"_s], u"2"_s);
    EXPECT_EQ(a[u"ERRO_HUMANO_DADO_ERRO"_s], u"1"_s);
    EXPECT_EQ(a[u"ERRO_HUMANO_FUNC_ERRO"_s], u"0"_s);
    EXPECT_EQ(a[u"ERRO_HUMANO_ALTREQ"_s], u"1"_s);
    EXPECT_EQ(a[u"ERRO_CONTESTADO"_s], u"1"_s);
    for (const auto &[id, linha] : linhas) {
        EXPECT_EQ(linha.at(u"TOTAL"_s).toInt(),
            linha.at(u"VERSAO_OLD"_s).toInt() + linha.at(u"VERSAO_ATUAL"_s).toInt())
            << id;
    }
    // B, still in development, counts up to yesterday.
    EXPECT_EQ(linhas[FB][u"TOTAL"_s], u"8"_s);
    EXPECT_EQ(linhas[FB][u"IMPORTACAO"_s], u"8"_s);
    for (const int vazia : { FAntiga, FC }) {
        for (const auto &[campo, valor] : linhas[vazia]) {
            if (campo != u"ID"_s && campo != u"DESCRICAO"_s)
                EXPECT_EQ(valor, u"0"_s) << vazia << ' ' << campo.toStdString();
        }
    }

    EXPECT_EQ(Pontos(*modulo.ppChart_Pontos, u"Erros"_s),
        (QStringList { u"1.0=0"_s, u"2.0=37"_s, u"3.0=0"_s, u"4.0=0"_s }));
    EXPECT_EQ(Pontos(*modulo.ppChart_TotalPontos, u"Total de Pontos"_s),
        (QStringList { u"1.0=0"_s, u"2.0=120"_s, u"3.0=8"_s, u"4.0=0"_s }));
    EXPECT_EQ(Pontos(*modulo.ppChart_TotalFalhas, u"Total de Falhas"_s),
        (QStringList { u"1.0=0"_s, u"2.0=2"_s, u"3.0=0"_s, u"4.0=0"_s }));
    EXPECT_EQ(Pontos(*modulo.ppChart_Falhas, u"Erros Contestados"_s),
        (QStringList { u"1.0=0"_s, u"2.0=1"_s, u"3.0=0"_s, u"4.0=0"_s }));

    // What the layout prints: the shares of each column, in version order.
    const auto paginas = Paginas(*modulo.ppRep_Acompanhamento);
    EXPECT_EQ(
        Textos(*paginas, u"ppLabel16"_s), (QStringList { u"0,00%"_s, u"30,83%"_s, u"0,00%"_s, u"0,00%"_s }));
    EXPECT_EQ(Textos(*paginas, u"Lbl_VersaoOldP"_s),
        (QStringList { u"0,00%"_s, u"10,83%"_s, u"0,00%"_s, u"0,00%"_s }));
    EXPECT_EQ(
        Textos(*paginas, u"ppLabel18"_s), (QStringList { u"0,00%"_s, u"0,00%"_s, u"100,00%"_s, u"0,00%"_s }));
    EXPECT_EQ(Textos(*paginas, u"pplbl_Percentual"_s),
        (QStringList { u"0,00%"_s, u"66,67%"_s, u"0,00%"_s, u"0,00%"_s }));
    EXPECT_EQ(
        Textos(*paginas, u"ppLabel40"_s), (QStringList { u"0,00%"_s, u"50,00%"_s, u"0,00%"_s, u"0,00%"_s }));
    EXPECT_EQ(Textos(*paginas, u"ppDBText_DESCRICAO"_s).mid(0, 4),
        (QStringList { u"1.0"_s, u"2.0"_s, u"3.0"_s, u"4.0"_s }));
}

// On paper: the print time and "Página n de m" head the first section alone, and every legend
// text of the four charts is whole, each series in a colour of its own (seven in the failures'
// chart on the right).
TEST_F(RelatoriosAcompanhamento, OnlyTheFirstSectionIsDatedAndEveryChartTellsItsSeriesApart)
{
    using namespace TestGraficos;
    Versoes();
    auto *modulo = new TDMrel_AcompanhamentoGeralVersoes;
    modulo->SetVersao(FC);
    modulo->SetEquipe(FEquipe);
    modulo->Montar();
    {
        const auto paginas = Paginas(*modulo->ppRep_Acompanhamento);
        ASSERT_GT(paginas->Count(), 1);
        EXPECT_EQ(Textos(*paginas, u"ppSystemVariable1"_s).size(), 1);
        EXPECT_EQ(Textos(*paginas, u"ppSystemVariable2"_s).size(), 1);
        EXPECT_EQ(Textos(*paginas, u"ppLbl_Titulo"_s).size(), 2) << "each section keeps its title";
    }
    ConferirModelo(*modulo->ppChart_TotalPontos, { u"Total de Pontos x Versao"_s, QString(), QString() });
    ConferirModelo(*modulo->ppChart_Pontos, { u"Acompanhamento"_s, QString(), QString() });
    ConferirModelo(*modulo->ppChart_TotalFalhas, { u"Total de Falhas x Versao"_s, QString(), QString() });
    ConferirModelo(*modulo->ppChart_Falhas, { u"Acompanhamento"_s, QString(), QString() });
    EXPECT_EQ(modulo->ppChart_Falhas->Series.size(), 7u);
    const std::vector<TGrafico> graficos { Ver(*modulo->ppChart_TotalPontos), Ver(*modulo->ppChart_Pontos),
        Ver(*modulo->ppChart_TotalFalhas), Ver(*modulo->ppChart_Falhas) };
    const TPdf pdf = Pdf(modulo, *modulo->ppRep_Acompanhamento, u"Acompanhamento"_s);
    ConferirPdf(pdf, graficos);
    EXPECT_EQ(pdf.Texto.count(u"Página"_s), 1) << pdf.Texto.toStdString();
}

TEST_F(RelatoriosAcompanhamento, SixVersionsUpToTheReferenceOne)
{
    QList<int> versoes;
    for (int i = 1; i <= 8; ++i)
        versoes << FLinhas.Versao(u"5.%1"_s.arg(i));
    TDMrel_AcompanhamentoGeralVersoes modulo;
    modulo.SetEquipe(FEquipe);
    modulo.SetVersao(versoes[6]);
    modulo.Montar();
    QStringList esperadas;
    for (int i = 1; i <= 6; ++i)
        esperadas << QString::number(versoes[i]);
    EXPECT_EQ(Ids(*modulo.FDtSet), esperadas);
    modulo.SetVersao(versoes[0]);
    modulo.Montar();
    EXPECT_EQ(Ids(*modulo.FDtSet), QStringList { QString::number(versoes[0]) })
        << "the very first version alone";
    const auto paginas = Paginas(*modulo.ppRep_Acompanhamento);
    for (const char *celula : { "Lbl_VersaoOldP", "Lbl_VersaoAtuP", "ppLabel16", "ppLabel17", "ppLabel18",
             "ppLabel19", "ppLabel20", "ppLabel31", "pplbl_Percentual", "ppLabel40", "ppLabel41", "ppLabel42",
             "ppLabel43", "ppLabel44" })
        EXPECT_EQ(Textos(*paginas, QString::fromUtf8(celula)), QStringList { u"0,00%"_s }) << celula;
}

// User names are unique (IND_SYS_USUARIO_2), so two users of one name cannot meet; the name is
// matched whole.
TEST_F(RelatoriosAcompanhamento, TheDeveloperFollowsHisRequestsByHisWholeName)
{
    Versoes();
    // DUDA SILVA's work in A's window: not DUDA's.
    Entrega(FEquipe, 4, 9, FA, Dia(-21), FOutraDuda);
    Teste(2, 1, Dia(-21));

    TDMrel_AcompanhamentoDesenvolvedorVersoes modulo;
    modulo.SetVersao(FC);
    modulo.SetDesenvolvedor(u"DUDA"_s);
    modulo.Montar();
    EXPECT_EQ(modulo.DesenvolvedorID(), FDuda);
    auto linhas = Linhas(*modulo.FDtSet);
    // Any team's tasks, the developer's requests only.
    EXPECT_EQ(linhas[FA][u"TOTAL"_s], u"120"_s);
    EXPECT_EQ(linhas[FA][u"CONFIG"_s], u"0"_s);
    // The runs of his request count though TALES ran them.
    EXPECT_EQ(linhas[FA][u"ERRO_HUMANO"_s], u"2"_s);
    EXPECT_EQ(linhas[FA][u"ERRO_HUMANO_FUNC_ERRO"_s], u"0"_s);
    const auto paginas = Paginas(*modulo.ppRep_Acompanhamento);
    EXPECT_EQ(Textos(*paginas, u"ppLabel1"_s),
        (QStringList { u"Todos os sistemas - DUDA"_s, u"Todos os sistemas - DUDA"_s }));

    TDMrel_AcompanhamentoDesenvolvedorVersoes ninguem;
    ninguem.SetVersao(FC);
    ninguem.SetDesenvolvedor(u"TALES"_s);
    ninguem.Montar();
    for (const auto &[id, linha] : Linhas(*ninguem.FDtSet))
        EXPECT_EQ(linha.at(u"TOTAL"_s), u"0"_s) << id;
}

// --- Task control --------------------------------------------------------------------------

class ControleTarefa : public RelatoriosAcompanhamento {
protected:
    // Lines "SISTEMA|TIPO|erros|novas_funcoes|importacao|erros_criticos|configuracao|
    // analiseproblema|total", empty for a null sum.
    QStringList Linhas(TDMRel_ControleTarefa &pModulo)
    {
        pModulo.Prepare();
        QStringList linhas;
        TAbsQuery &query = *pModulo.FQuery;
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            QStringList valores;
            for (int i = 0; i < query.FieldCount(); ++i)
                valores << (i < 2                   ? query.Fields(i)->AsString().trimmed()
                        : query.Fields(i)->IsNull() ? QString()
                                                    : QString::number(query.Fields(i)->AsFloat()));
            linhas << valores.join(u'|');
        }
        return linhas;
    }
};

TEST_F(ControleTarefa, PointsOfTheWindowPerSystemAndVersion)
{
    Versoes();
    const int loja = TDMRel_ControleTarefa::kSistemaEcommerce;
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (%1, 'LOJA')"_s.arg(loja));
    Entrega(FEquipe, 7, 4, FA, Dia(-22), FDuda, loja);
    // One task in two requests of the window: its points twice.
    const int dupla = Entrega(FEquipe, 4, 6, FAntiga, Dia(-23), FDuda, loja);
    FLinhas.Vincular(dupla, Requisicao(FAntiga, Dia(-24), FDuda, loja));

    const auto linha = [](const QString &pSistema, const QString &pTipo, const QStringList &pSomas) {
        return (QStringList { pSistema, pTipo } + pSomas).join(u'|');
    };
    TDMRel_ControleTarefa modulo;
    modulo.FVersao = FA;
    EXPECT_EQ(Linhas(modulo),
        (QStringList {
            linha(u"Desktop"_s, u"Geral da versão"_s, { u"537"_s, {}, {}, u"70"_s, {}, {}, u"607"_s }),
            linha(u"Desktop"_s, u"Versões anteriores"_s, { {}, {}, {}, {}, {}, {}, u"13"_s }),
            linha(u"Ecommerce"_s, u"Geral da versão"_s, { {}, {}, {}, {}, {}, {}, u"4"_s }),
            linha(u"Ecommerce"_s, u"Versões anteriores"_s, { {}, {}, {}, {}, u"12"_s, {}, u"12"_s }) }))
        << "every team; no system is desktop, 2401 apart; types 6 to 8 in the total only; the test day out";

    TDMRel_ControleTarefa erros;
    erros.FVersao = FA;
    erros.FTipo = 0;
    EXPECT_EQ(Linhas(erros),
        QStringList { linha(u"Desktop"_s, u"Geral da versão"_s, { u"537"_s, {}, {}, {}, {}, {}, u"537"_s }) })
        << "lines without points are dropped";

    // Still in development: up to yesterday.
    TDMRel_ControleTarefa b;
    b.FVersao = FB;
    EXPECT_EQ(Linhas(b),
        QStringList { linha(u"Desktop"_s, u"Geral da versão"_s, { {}, {}, u"8"_s, {}, {}, {}, u"8"_s }) });
}

TEST_F(ControleTarefa, AVersionWithoutItsStartInDevelopmentIsRefusedByName)
{
    Versoes();
    Executar(u"update VERSAO_LOG set DATA_HORA = null where FK_VERSAO = %1 and STATUS = 0"_s.arg(FB));
    for (const int versao : { FC, FB }) {
        TDMRel_ControleTarefa modulo;
        modulo.FVersao = versao;
        try {
            modulo.Prepare();
            ADD_FAILURE() << "no window, no report";
        } catch (const TExceptionValidacao &e) {
            EXPECT_TRUE(e.Message().contains(versao == FC ? u"4.0"_s : u"3.0"_s))
                << e.Message().toStdString();
        }
    }
}

// --- Developer task follow-up --------------------------------------------------------------

class AcompanhamentoTarefas : public RelatoriosAcompanhamento {
protected:
    static QStringList Valores(TAbsQuery &pQuery, const QStringList &pCampos)
    {
        QStringList linhas;
        pQuery.Open();
        for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
            QStringList valores;
            for (const QString &campo : pCampos)
                valores << pQuery.FieldByName(campo).AsString().trimmed();
            linhas << valores.join(u'|');
        }
        pQuery.Close();
        return linhas;
    }
    int Tarefa(double pPontos, const QString &pAssunto = u"TAREFA"_s)
    {
        TTarefaLinha tarefa;
        tarefa.Equipe = FEquipe;
        tarefa.Pontos = pPontos;
        tarefa.Assunto = pAssunto;
        return FLinhas.Tarefa(tarefa);
    }
    int Feita(int pTarefa, int pProgramador, const QString &pInicio, const QString &pFim)
    {
        const int r = Requisicao(0, pFim, pProgramador, 0, pInicio);
        FLinhas.Vincular(pTarefa, r);
        return r;
    }
};

TEST_F(AcompanhamentoTarefas, JanuaryTakesTheTwoMonthsBeforeAndItsOwnTopFives)
{
    // Eight tasks in January, one of them in two requests; three in November; one in October.
    const int dupla = Tarefa(5, u"DUPLA"_s);
    Feita(dupla, FDuda, u"2024-01-02 08:00"_s, u"2024-01-03 08:00"_s);
    Feita(dupla, FDuda, u"2024-01-04 08:00"_s, u"2024-01-05 08:00"_s);
    for (int i = 1; i <= 7; ++i) {
        Feita(Tarefa(i == 7 ? -1 : 2, u"JAN%1"_s.arg(i)), FDuda, u"2024-01-0%1 08:00"_s.arg(i),
            u"2024-01-%1 18:00"_s.arg(10 + i * 2));
        for (int e = 0; e < i % 3; ++e)
            Teste(2, 1, u"2024-01-28 10:00"_s);
    }
    for (int i = 1; i <= 3; ++i)
        Feita(Tarefa(3, u"NOV%1"_s.arg(i)), FDuda, u"2023-10-01 08:00"_s, u"2023-11-0%1 18:00"_s.arg(i));
    Teste(2, 1, u"2023-11-10 10:00"_s);
    // Longer than every January one, but in November.
    Feita(Tarefa(1, u"LONGA"_s), FDuda, u"2023-06-01 08:00"_s, u"2023-11-30 18:00"_s);
    Feita(Tarefa(9, u"OUTUBRO"_s), FDuda, u"2023-10-01 08:00"_s, u"2023-10-31 18:00"_s);
    Feita(Tarefa(9, u"FEVEREIRO"_s), FDuda, u"2024-01-20 08:00"_s, u"2024-02-01 08:00"_s);

    TDMrel_AcompanhamentoDesenvolvedorTarefas modulo;
    modulo.FAnoReferencia = 2024;
    modulo.FMesReferencia = 1;
    modulo.FDesenvolvedor = FDuda;
    EXPECT_EQ(modulo.InicioTrimestre(), Rtl::EncodeDate(2023, 11, 1));
    EXPECT_EQ(modulo.InicioMes(), Rtl::EncodeDate(2024, 1, 1));
    EXPECT_EQ(modulo.FimMes(), Rtl::EncodeDate(2024, 1, 31));
    modulo.MontarDesenvolvedor();
    EXPECT_EQ(Valores(*modulo.FDesenvolvedores, { u"NOME"_s, u"SUBTITULO"_s }),
        QStringList { u"DUDA|Desenvolvedor: DUDA"_s });
    // January: 8 tasks, 5 + 5 + 6 × 2 + 1 points (the task without estimate counts 1), its
    // average over 9 rows with 0 for it: 22 / 9; 8 / 4 = 2 a week. November: 4 tasks, 1 a week.
    EXPECT_EQ(
        Valores(*modulo.FTarefas, { u"NOME"_s, u"MES_ANO"_s, u"TAREFAS"_s, u"MEDIA_SEMANAL"_s, u"ERROS"_s }),
        (QStringList { u"DUDA|Janeiro/2024|8|2|7"_s, u"DUDA|Novembro/2023|4|1|1"_s }));
    modulo.FTarefas->Open();
    EXPECT_DOUBLE_EQ(modulo.FTarefas->FieldByName(u"PONTOS"_s).AsFloat(), 23);
    EXPECT_NEAR(modulo.FTarefas->FieldByName(u"MEDIA"_s).AsFloat(), 22.0 / 9, 0.01);
    // 7 failed runs over 8 tasks: the database divides the two-decimal sum to two places, 0,87.
    EXPECT_DOUBLE_EQ(modulo.FTarefas->FieldByName(u"TAXA"_s).AsFloat(), 87);
    modulo.FTarefas->Close();

    const QStringList demoradas = Valores(*modulo.FTarefasDemoradas, { u"ASSUNTO"_s });
    EXPECT_EQ(demoradas.size(), 5);
    for (const QString &assunto : demoradas)
        EXPECT_TRUE(assunto.startsWith(u"JAN"_s) || assunto.startsWith(u"DUPLA"_s)) << assunto.toStdString();
    EXPECT_TRUE(demoradas.first().startsWith(u"JAN7"_s)) << demoradas.join(u',').toStdString();
    const QStringList erros = Valores(*modulo.FTarefasErros, { u"ASSUNTO"_s, u"ERROS"_s });
    EXPECT_EQ(erros.size(), 5) << erros.join(u',').toStdString();
    EXPECT_TRUE(erros.first().endsWith(u"|2"_s)) << erros.join(u',').toStdString();
    for (const QString &linha : erros)
        EXPECT_TRUE(linha.startsWith(u"JAN"_s)) << linha.toStdString();

    // DUDA SILVA finished work in December only: his figures, and empty top fives.
    Feita(Tarefa(4, u"DEZEMBRO"_s), FOutraDuda, u"2023-12-01 08:00"_s, u"2023-12-20 18:00"_s);
    TDMrel_AcompanhamentoDesenvolvedorTarefas outro;
    outro.FAnoReferencia = 2024;
    outro.FMesReferencia = 1;
    outro.FDesenvolvedor = FOutraDuda;
    outro.MontarDesenvolvedor();
    EXPECT_EQ(Valores(*outro.FDesenvolvedores, { u"NOME"_s }), QStringList { u"DUDA SILVA"_s });
    EXPECT_EQ(Valores(*outro.FTarefas, { u"MES_ANO"_s, u"TAREFAS"_s }), QStringList { u"Dezembro/2023|1"_s });
    EXPECT_TRUE(Valores(*outro.FTarefasDemoradas, { u"ID"_s }).isEmpty());
    EXPECT_TRUE(Valores(*outro.FTarefasErros, { u"ID"_s }).isEmpty());
    const auto paginas = Paginas(*outro.ppRep_Acompanhamento);
    EXPECT_EQ(paginas->Count(), 1);
    EXPECT_EQ(Textos(*paginas, u"ppDBText_SUBTITULO"_s), QStringList { u"Desenvolvedor: DUDA SILVA"_s });
}

TEST_F(AcompanhamentoTarefas, ThreeTasksAWeekAverageOfZeroAndTheTeamsPage)
{
    for (int i = 1; i <= 3; ++i)
        Feita(Tarefa(2), FDuda, u"2024-03-0%1 08:00"_s.arg(i), u"2024-03-1%1 18:00"_s.arg(i));
    // A member of no team is not listed per team, nor per developer with the team given.
    Feita(Tarefa(2), FOutraDuda, u"2024-03-01 08:00"_s, u"2024-03-11 18:00"_s);

    TDMrel_AcompanhamentoDesenvolvedorTarefas equipe;
    equipe.FAnoReferencia = 2024;
    equipe.FMesReferencia = 3;
    equipe.FEquipe = FEquipe;
    equipe.MontarEquipe();
    EXPECT_EQ(Valores(*equipe.FDesenvolvedores, { u"NOME"_s, u"SUBTITULO"_s }),
        QStringList { u"FISCAL|Equipe: FISCAL"_s });
    EXPECT_EQ(Valores(*equipe.FTarefas, { u"NOME"_s, u"TAREFAS"_s, u"MEDIA_SEMANAL"_s }),
        QStringList { u"FISCAL|3|0"_s });
    EXPECT_EQ(Valores(*equipe.FTarefasDemoradas, { u"NOME"_s }).size(), 3);

    TDMrel_AcompanhamentoDesenvolvedorTarefas membros;
    membros.FAnoReferencia = 2024;
    membros.FMesReferencia = 3;
    membros.FEquipe = FEquipe;
    membros.MontarDesenvolvedor();
    EXPECT_EQ(Valores(*membros.FDesenvolvedores, { u"NOME"_s }), QStringList { u"DUDA"_s });

    // The sheet of the team: its page with the month's column and both lists.
    const auto paginas = Paginas(*equipe.ppRep_Acompanhamento);
    EXPECT_EQ(Textos(*paginas, u"ppDBText_MES_ANO"_s), QStringList { u"Março/2024"_s });
    EXPECT_EQ(Textos(*paginas, u"ppDBText_SUBTITULO"_s), QStringList { u"Equipe: FISCAL"_s });
}

} // namespace
