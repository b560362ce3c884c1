#pragma once
// What the follow-up query tests share, on top of the request fixture (customers 500 MERCADO
// ATIVO and 504 LIBERADA, system 10 GESTAO, version 20, teams 1 RETAGUARDA and 2 ANTIGA,
// projects 1 and 2, users 20 PEDRO, 21 PAULO, 22 LUIZA, 23 OTAVIO, logged in as 3 ADMIN): rows
// of tasks, requests, hand-overs, items, runs, analysis rows and version history written
// straight to their tables with every column a test tells apart, and the rows a query lists.

#include "RequisicaoTeste.h"

#include "core/TDadosGerais.h"
#include "data/TBasePesquisa.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

struct TTarefaDados {
    int ID;
    int Status = 5;
    int Tipo = 1;
    int Cliente = 500;
    int Usuario = 3;
    int Sistema = 10; // 0: none
    int Versao = 20; // 0: none
    int Equipe = 1; // 0: none
    int Projeto = 0; // 0: none
    const char *Assunto = "TAREFA";
    const char *Data = "'2026-03-10 10:00:00'"; // an SQL expression
    int Dificuldade = 1; // -1: empty
    int Reuniao = 0;
    int Impacto = 0; // -1: empty
    int Incidencia = 0; // -1: empty
    int Prioridade = -1; // -1: empty
};

struct TRequisicaoDados {
    int ID;
    int Status = 0;
    int Versao = 20;
    int Programador = 20;
    int Cliente = 500;
    int Sistema = 10; // 0: none
    int Tipo = 0;
    const char *Inicio = "'2026-03-12 09:00:00'"; // SQL expressions
    const char *Fim = "null";
    const char *Problema = "SOLUCAO";
};

class TAcompanhamentoTeste : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        for (const char *sql : {
                 "insert into SISTEMA (ID, DESCRICAO) values (2401, 'E-COMMERCE')",
                 "insert into VERSAO (ID, DESCRICAO, STATUS) values (30, '3.0', 0)",
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (7, 'REDE')",
                 "update CADASTRO set FK_CADASTRO_GRUPO = 7 where ID = 504",
             })
            Executar(QString::fromLatin1(sql));
    }

    static QString Chave(int pValor) { return pValor == 0 ? u"null"_s : QString::number(pValor); }
    static QString Opcional(int pValor) { return pValor < 0 ? u"null"_s : QString::number(pValor); }

    template <class TConsulta> static std::unique_ptr<TConsulta> Consulta()
    {
        return std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(nullptr));
    }

    void Tarefa(const TTarefaDados &p)
    {
        Executar(u"insert into TAREFA (ID, STATUS, TIPO, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
                 "FK_EQUIPE, FK_PROJETO, ASSUNTO, DATA_SOLICITACAO, DIFICULDADE_ESTIMADA, REUNIAO_VERSAO, "
                 "IMPACTO, INCIDENCIA, PRIORIDADE) values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, "
                 "%12, %13, %14, %15, %16)"_s.arg(p.ID)
                     .arg(p.Status)
                     .arg(p.Tipo)
                     .arg(p.Cliente)
                     .arg(p.Usuario)
                     .arg(Chave(p.Sistema), Chave(p.Versao), Chave(p.Equipe), Chave(p.Projeto),
                         TPN_DataBase::QuotedStr(QString::fromUtf8(p.Assunto)), QString::fromLatin1(p.Data),
                         Opcional(p.Dificuldade))
                     .arg(p.Reuniao)
                     .arg(Opcional(p.Impacto), Opcional(p.Incidencia), Opcional(p.Prioridade)));
    }

    void Requisicao(const TRequisicaoDados &p)
    {
        Executar(
            u"insert into REQUISICAO (ID, STATUS, FK_VERSAO, FK_PROGRAMADOR, FK_CADASTRO, FK_SISTEMA, "
            "TIPO, DATA_INICIO, DATA_FIM, PROBLEMA, WEB_ALTERACAO, DOCUMENTACAO) values (%1, %2, %3, %4, "
            "%5, %6, %7, %8, %9, %10, 'N', 'N')"_s.arg(p.ID)
                .arg(p.Status)
                .arg(Chave(p.Versao))
                .arg(p.Programador)
                .arg(p.Cliente)
                .arg(Chave(p.Sistema))
                .arg(p.Tipo)
                .arg(QString::fromLatin1(p.Inicio), QString::fromLatin1(p.Fim),
                    TPN_DataBase::QuotedStr(QString::fromUtf8(p.Problema))));
    }

    // A hand-over row; a developer or a request of 0 leaves it empty.
    void Repasse(int pID, int pTarefa, int pDesenvolvedor, int pRequisicao = 0)
    {
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA, FK_REQUISICAO) "
            "values (%1, %2, %3, 3, %4)"_s.arg(pID)
                .arg(pTarefa)
                .arg(Chave(pDesenvolvedor), Chave(pRequisicao)));
    }

    // An item of the task analysed at pAnalise (an SQL expression).
    void Item(int pID, int pTarefa, int pStatus, const char *pAnalise = "'2026-03-05 10:00:00'",
        const char *pSolicitacao = "ITEM", const char *pTextoAnalise = "OK")
    {
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, "
                 "DATA_SOLICITACAO, DATA_ANALISE) values (%1, %2, %3, %4, %5, '2026-03-01 08:00:00', %6)"_s
                     .arg(pID)
                     .arg(pTarefa)
                     .arg(pStatus)
                     .arg(TPN_DataBase::QuotedStr(QString::fromUtf8(pSolicitacao)),
                         TPN_DataBase::QuotedStr(QString::fromUtf8(pTextoAnalise)),
                         QString::fromLatin1(pAnalise)));
    }

    // A test run of the request by pUsuario.
    void Execucao(int pID, int pRequisicao, int pUsuario, int pStatus = 1)
    {
        Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_INICIO, "
                 "OBSERVACAO) values (%1, %2, %3, %4, dateadd(%1 minute to timestamp '2026-03-20 08:00:00'), "
                 "'RUN %1')"_s.arg(pID)
                     .arg(pRequisicao)
                     .arg(pUsuario)
                     .arg(pStatus));
    }

    // An analysis row of the request; a tester of 0 makes it a free row.
    void Analise(int pID, int pRequisicao, int pTester, int pStatus = 1, int pStatusTeste = 0)
    {
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
                 "STATUS_TESTE) values (%1, %2, %3, %4, %5)"_s.arg(pID)
                     .arg(pRequisicao)
                     .arg(Chave(pTester))
                     .arg(pStatus)
                     .arg(pStatusTeste));
    }

    // A stage of a version's history at pData (an SQL expression).
    void Historico(int pVersao, int pStatus, const char *pData)
    {
        Executar(u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (%1, %2, %3, %4)"_s
                     .arg(++FUltimoHistorico)
                     .arg(pVersao)
                     .arg(pStatus)
                     .arg(QString::fromLatin1(pData)));
    }

    static void Logar(int pUsuario) { TDadosGerais::getInstance().UsuarioAtual().ID = pUsuario; }

    // pCampo of every row after opening, in the query's order.
    static QList<int> Abrir(TBasePesquisa &pConsulta, const char *pCampo = "ID")
    {
        pConsulta.Abrir();
        return Coluna(*pConsulta.DtSet(), pCampo);
    }
    static QList<int> Coluna(TDataSet &pLinhas, const char *pCampo)
    {
        QList<int> valores;
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next())
            valores << pLinhas.FieldByName(QString::fromLatin1(pCampo)).AsInteger();
        return valores;
    }
    static QStringList Textos(TDataSet &pLinhas, const char *pCampo)
    {
        QStringList textos;
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next())
            textos << pLinhas.FieldByName(QString::fromLatin1(pCampo)).DisplayText();
        return textos;
    }
    static QList<int> Ordenado(QList<int> pValores)
    {
        std::sort(pValores.begin(), pValores.end());
        return pValores;
    }
    // pCampo of the row whose pChave is pValor.
    static TField &Na(TBasePesquisa &pConsulta, int pValor, const char *pCampo, const char *pChave = "ID")
    {
        EXPECT_TRUE(pConsulta.DtSet()->Locate(QString::fromLatin1(pChave), Variant(pValor))) << pValor;
        return pConsulta.DtSet()->FieldByName(QString::fromLatin1(pCampo));
    }

private:
    int FUltimoHistorico = 0;
};
