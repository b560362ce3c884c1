#pragma once
// The ground of the follow-up reports' tests: two programmers (DUDA, of the team FISCAL, and
// DUDA SILVA), a tester and a second team; Versoes() adds an old version without log rows, A (in
// development from 30 to 10 days ago), B (in development since 5 days ago) and C without log
// rows, with the team's tasks and their requests and runs in those windows.

#include "../development/LinhasDesenvolvimento.h"
#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reportengine/TRptChart.h"

#include <QDate>

#include <map>

namespace TestAcompanhamento {

using namespace Qt::StringLiterals;
using namespace TestDesenvolvimento;

// pDias days from today at pHora, as the row builder takes it.
inline QString Dia(int pDias, const QString &pHora = u"10:00"_s)
{
    return QDate::currentDate().addDays(pDias).toString(u"yyyy-MM-dd"_s) + u' ' + pHora;
}

class TAcompanhamentoTeste : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
        // Keys repeat from one test to the next: no look-up of an earlier test may answer.
        for (const QString &tabela : { u"VERSAO"_s, u"SYS_USUARIO"_s, u"PROG_EQUIPE"_s })
            TBaseDadosPadrao::BD()->CacheInvalidate(tabela);
        FDuda = FLinhas.Usuario(u"DUDA"_s, 2);
        FOutraDuda = FLinhas.Usuario(u"DUDA SILVA"_s, 2);
        FTester = FLinhas.Usuario(u"TALES"_s, 5);
        FEquipe = FLinhas.Equipe(u"FISCAL"_s);
        FOutraEquipe = FLinhas.Equipe(u"VAREJO"_s);
        FLinhas.Membro(FEquipe, FDuda);
    }

    // A task of pEquipe of type pTipo and pPontos points, handed over in a request of pVersao
    // finished on pFim by pProgramador.
    int Entrega(int pEquipe, int pTipo, double pPontos, int pVersao, const QString &pFim, int pProgramador,
        int pSistema = 0)
    {
        TTarefaLinha tarefa;
        tarefa.Equipe = pEquipe;
        tarefa.Tipo = pTipo;
        tarefa.Pontos = pPontos;
        tarefa.Versao = pVersao;
        tarefa.Sistema = pSistema;
        const int t = FLinhas.Tarefa(tarefa);
        FLinhas.Vincular(t, Requisicao(pVersao, pFim, pProgramador, pSistema));
        return t;
    }
    int Requisicao(int pVersao, const QString &pFim, int pProgramador, int pSistema = 0,
        const QString &pInicio = QString())
    {
        TRequisicaoLinha requisicao;
        requisicao.Versao = pVersao;
        requisicao.Programador = pProgramador;
        requisicao.Sistema = pSistema;
        requisicao.Fim = pFim;
        requisicao.Inicio = pInicio.isEmpty() ? pFim : pInicio;
        FUltimaRequisicao = FLinhas.Requisicao(requisicao);
        return FUltimaRequisicao;
    }
    // A test run of the last request, finished on pFim; pErroTipo below -1: null.
    int Teste(int pStatus, int pErroTipo, const QString &pFim)
    {
        const int id = FLinhas.Teste(
            FUltimaRequisicao, { FTester, pStatus, qMax(pErroTipo, -1), pFim, pFim, QString() });
        if (pErroTipo < -1)
            Executar(u"update REQUISICAO_TESTE set ERRO_TIPO = null where ID = %1"_s.arg(id));
        return id;
    }

    // The versions of the fixture of the figures: an old one without log rows, A (in development
    // from 30 to 10 days ago), B (in development since 5 days ago) and C without log rows.
    void Versoes()
    {
        FAntiga = FLinhas.Versao(u"1.0"_s);
        FA = FLinhas.Versao(u"2.0"_s);
        FLinhas.VersaoLog(FA, 0, Dia(-30, u"08:00"_s));
        FLinhas.VersaoLog(FA, 1, Dia(-10, u"08:00"_s));
        FB = FLinhas.Versao(u"3.0"_s);
        FLinhas.VersaoLog(FB, 0, Dia(-5, u"08:00"_s));
        FC = FLinhas.Versao(u"4.0"_s);

        const int t1 = Entrega(FEquipe, 0, 37, FA, Dia(-20), FDuda);
        Teste(2, -2, Dia(-19));
        Teste(2, 6, Dia(-19));
        Teste(2, 0, Dia(-19));
        Teste(2, 5, Dia(-19));
        Teste(3, -1, Dia(-19));
        Teste(2, 1, Dia(-10));
        Q_UNUSED(t1);
        Entrega(FEquipe, 1, 50, FA, Dia(-10, u"09:00"_s), FDuda);
        Entrega(FEquipe, 6, 13, FAntiga, Dia(-15), FDuda);
        Entrega(FEquipe, 3, 70, FA, Dia(-25), FDuda);
        Entrega(FOutraEquipe, 0, 500, FA, Dia(-20), FOutraDuda);
        // B counts up to yesterday.
        Entrega(FEquipe, 2, 8, FB, Dia(-1), FDuda);
        Entrega(FEquipe, 2, 900, FB, Dia(0, u"00:30"_s), FDuda);
    }

    // Row per version id: every field of FDtSet.
    static std::map<int, std::map<QString, QString>> Linhas(TAbsMemDataSet &pDados)
    {
        std::map<int, std::map<QString, QString>> linhas;
        for (pDados.First(); !pDados.Eof(); pDados.Next()) {
            auto &linha = linhas[pDados.FieldByName(u"ID"_s).AsInteger()];
            for (int i = 0; i < pDados.FieldCount(); ++i)
                linha[pDados.Fields(i)->FieldName()] = pDados.Fields(i)->AsString();
        }
        return linhas;
    }
    static QStringList Ids(TAbsMemDataSet &pDados)
    {
        QStringList ids;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            ids << pDados.FieldByName(u"ID"_s).AsString();
        return ids;
    }
    static QStringList Pontos(const TRptChart &pGrafico, const QString &pSerie)
    {
        QStringList pontos;
        for (const TRptSeries &serie : pGrafico.Series)
            if (serie.Title == pSerie)
                for (const auto &[rotulo, valor] : serie.Points)
                    pontos << rotulo + u'=' + QString::number(valor);
        return pontos;
    }

    TLinhasDesenvolvimento FLinhas { [this](const QString &pSql) { Executar(pSql); } };
    int FDuda = 0, FOutraDuda = 0, FTester = 0, FEquipe = 0, FOutraEquipe = 0;
    int FAntiga = 0, FA = 0, FB = 0, FC = 0;
    int FUltimaRequisicao = 0;
};

} // namespace TestAcompanhamento
