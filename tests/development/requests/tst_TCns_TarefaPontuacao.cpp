// The task scoring on a real embedded database with a seeded version history: the rows of a
// team's version and other versions, the window that ends the day before the version entered
// test, the e-commerce split, a task handed over twice, the unnamed types, the team filter
// alone, no filter at all, and a version without its start.

#include "AcompanhamentoTeste.h"

#include "development/requests/TCns_TarefaPontuacao.h"

namespace {

class PontuacaoTarefas : public TAcompanhamentoTeste {
protected:
    // A task of pEquipe (0: none), kind pTipo, difficulty pPontos (-1: empty) and system pSistema
    // (0: none), with a request of pVersao finished at pFim and of system pSistema too.
    void Pontuada(int pID, int pEquipe, int pTipo, int pPontos, int pSistema, int pVersao, const char *pFim)
    {
        Tarefa({ .ID = pID,
            .Status = 8,
            .Tipo = pTipo,
            .Sistema = pSistema,
            .Equipe = pEquipe,
            .Dificuldade = pPontos });
        Finalizada(pID, pID, pSistema, pVersao, pFim);
    }
    void Finalizada(int pRequisicao, int pTarefa, int pSistema, int pVersao, const char *pFim)
    {
        Requisicao({ .ID = pRequisicao, .Status = 4, .Versao = pVersao, .Sistema = pSistema, .Fim = pFim });
        Repasse(pRequisicao, pTarefa, kPedro, pRequisicao);
    }

    void Semear()
    {
        // Version 30 entered development on 01/03 and test on 20/03.
        Historico(30, 0, "'2026-03-01 10:00:00'");
        Historico(30, 1, "'2026-03-20 15:00:00'");
        Pontuada(3001, 1, 0, 3, 2401, 30, "'2026-03-19 23:00:00'");
        Pontuada(3002, 1, 1, 5, 10, 30, "'2026-03-20 08:00:00'");
        Pontuada(3003, 1, 6, 2, 0, 30, "'2026-03-10 08:00:00'");
        Pontuada(3004, 1, 1, 4, 10, 20, "'2026-03-05 08:00:00'");
        Pontuada(3005, 0, 0, 1, 10, 30, "'2026-03-10 08:00:00'");
        Pontuada(3006, 1, 1, 7, 10, 30, "'2026-03-02 08:00:00'");
        Finalizada(30062, 3006, 10, 30, "'2026-03-03 08:00:00'");
        Pontuada(3007, 1, 1, -1, 10, 30, "'2026-03-04 08:00:00'");
        Pontuada(3008, 1, 0, 9, 10, 30, "null");
    }

    // "Ordem|Tipo|team id|team|e-commerce|desktop|total" of every row, "-" for a null.
    static QStringList Linhas(TCns_TarefaPontuacao &pPontuacao)
    {
        pPontuacao.Abrir();
        QStringList linhas;
        TDataSet &dados = *pPontuacao.DtSet();
        for (dados.First(); !dados.Eof(); dados.Next()) {
            QStringList colunas;
            for (const char *campo :
                { "ORDEM", "TIPO", "LKP_EQUIPE_ID", "LKP_EQUIPE", "ECOMMERCE", "DESKTOP", "TOTAL" }) {
                const TField &valor = dados.FieldByName(QString::fromLatin1(campo));
                colunas << (valor.IsNull() ? u"-"_s : valor.AsString());
            }
            linhas << colunas.join(u'|');
        }
        return linhas;
    }
    static QStringList Ordenadas(QStringList pLinhas)
    {
        pLinhas.sort();
        return pLinhas;
    }
};

TEST_F(PontuacaoTarefas, ATeamsVersionRowsCountRequestsFinishedBeforeTheDayTheVersionEnteredTest)
{
    Semear();
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    pontuacao->FEquipe = 1;
    pontuacao->FVersao = 30;
    // 3002 finished on the test day and 3008 without an end are out; 3006 counts twice;
    // 3007's empty difficulty is 0; 3003 has no system and counts in the total only.
    EXPECT_EQ(Ordenadas(Linhas(*pontuacao)),
        Ordenadas({ u"0|Geral da versão|1|RETAGUARDA|3|14|19"_s, u"1||1|RETAGUARDA|-|-|2"_s,
            u"1|Erros|1|RETAGUARDA|3|-|3"_s, u"1|Novas Funções|1|RETAGUARDA|-|14|14"_s,
            u"2|Versões Anteriores - Total|1|RETAGUARDA|-|4|4"_s, u"3|Novas Funções|1|RETAGUARDA|-|4|4"_s }));
    EXPECT_EQ(pontuacao->FEquipe, 0);
    EXPECT_EQ(pontuacao->FVersao, 0);
}

// The task's own system decides the split; a task without one goes by its request's.
TEST_F(PontuacaoTarefas, TheECommerceSplitTakesTheTasksSystemOrElseItsRequests)
{
    Historico(30, 0, "'2026-03-01 10:00:00'");
    Historico(30, 1, "'2026-03-20 15:00:00'");
    struct TCaso {
        int ID, SistemaTarefa, SistemaRequisicao, Pontos;
    };
    const TCaso casos[] = {
        { 3101, 0, 2401, 3 }, // e-commerce by its request
        { 3102, 10, 2401, 5 }, // desktop by its own system
        { 3103, 2401, 10, 2 }, // e-commerce by its own system
    };
    for (const TCaso &caso : casos) {
        Tarefa({ .ID = caso.ID,
            .Status = 8,
            .Tipo = 0,
            .Sistema = caso.SistemaTarefa,
            .Equipe = 1,
            .Dificuldade = caso.Pontos });
        Finalizada(caso.ID, caso.ID, caso.SistemaRequisicao, 30, "'2026-03-10 08:00:00'");
    }
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    pontuacao->FEquipe = 1;
    pontuacao->FVersao = 30;
    const QStringList linhas = Linhas(*pontuacao);
    EXPECT_TRUE(linhas.contains(u"0|Geral da versão|1|RETAGUARDA|5|5|10"_s)) << linhas.join(u'\n').toStdString();
}

TEST_F(PontuacaoTarefas, TasksWithoutTeamComeFirstAsSemEquipe)
{
    Semear();
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    pontuacao->FVersao = 30;
    const QStringList linhas = Linhas(*pontuacao);
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.mid(0, 2),
        (QStringList { u"0|Geral da versão|0|Sem Equipe|-|1|1"_s, u"1|Erros|0|Sem Equipe|-|1|1"_s }));
    EXPECT_EQ(Coluna(*pontuacao->DtSet(), "ORDEM"), (QList<int> { 0, 1, 0, 1, 1, 1, 2, 3 }));
}

TEST_F(PontuacaoTarefas, ATeamAloneCountsNoVersionRowsAndEveryOtherRequestOfTheTeam)
{
    Semear();
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    pontuacao->FEquipe = 1;
    EXPECT_EQ(Ordenadas(Linhas(*pontuacao)),
        Ordenadas({ u"2|Versões Anteriores - Total|1|RETAGUARDA|3|32|37"_s, u"3||1|RETAGUARDA|-|-|2"_s,
            u"3|Erros|1|RETAGUARDA|3|9|12"_s, u"3|Novas Funções|1|RETAGUARDA|-|23|23"_s }));
}

TEST_F(PontuacaoTarefas, WithoutFiltersTheVersionAndOtherVersionRowsShowTheSamePoints)
{
    Semear();
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    const QStringList linhas = Linhas(*pontuacao);
    QStringList versao, outras;
    for (const QString &linha : linhas) {
        const int ordem = linha.section(u'|', 0, 0).toInt();
        (ordem < 2 ? versao : outras) << linha.section(u'|', 2);
    }
    EXPECT_FALSE(versao.isEmpty());
    EXPECT_EQ(versao, outras);
    EXPECT_TRUE(linhas.contains(u"0|Geral da versão|1|RETAGUARDA|3|32|37"_s))
        << linhas.join(u'\n').toStdString();
}

TEST_F(PontuacaoTarefas, AVersionWithoutItsStartStopsTheOpeningNamingIt)
{
    Semear();
    Historico(20, 1, "'2026-03-20 15:00:00'");
    auto pontuacao = Consulta<TCns_TarefaPontuacao>();
    pontuacao->FVersao = 20;
    EXPECT_EQ(Mensagem([&] { pontuacao->Abrir(); }),
        u"A versão 1.0 não tem a data de entrada em desenvolvimento no seu histórico."_s);
}

} // namespace
