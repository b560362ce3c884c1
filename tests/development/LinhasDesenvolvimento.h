#pragma once
// Rows of the development tables written straight to them, for the tests of what reads them
// (reports, dashboards): customers, users, versions, systems, teams, projects, tasks with their
// items, requests, the links between tasks and requests, and test runs. Each call returns the
// key it gave; keys count from 1000 per table so that they never meet a fixture's own rows.
// Dates are "yyyy-mm-dd hh:mm" texts, an empty one stored as null.

#include <QString>

#include <functional>

namespace TestDesenvolvimento {

struct TTarefaLinha {
    int Cliente = 0;
    int Usuario = 0;
    int Sistema = 0;
    int Tipo = 0;
    int Status = 0;
    int Versao = 0;
    int Equipe = 0;
    int Projeto = 0;
    QString Solicitacao = QStringLiteral("2026-03-02 09:00");
    QString Assunto = QStringLiteral("TAREFA");
    // DIFICULDADE_ESTIMADA; below 0 stored as null.
    double Pontos = 1;
};

struct TRequisicaoLinha {
    int Cliente = 0;
    int Sistema = 0;
    int Versao = 0;
    int Programador = 0;
    int Status = 0;
    int Tipo = 0;
    QString Inicio = QStringLiteral("2026-03-03 09:00");
    QString Fim;
    QString Problema = QStringLiteral("Solução");
    QString Entendimento;
};

struct TTesteLinha {
    int Testador = 0;
    int Status = 1;
    int ErroTipo = -1;
    QString Inicio = QStringLiteral("2026-03-04 09:00");
    QString Fim = QStringLiteral("2026-03-04 10:00");
    QString Observacao;
};

class TLinhasDesenvolvimento {
public:
    using TExecutar = std::function<void(const QString &)>;
    explicit TLinhasDesenvolvimento(TExecutar pExecutar)
        : FExecutar(std::move(pExecutar))
    {
    }

    int Cliente(const QString &pNome)
    {
        const int id = ++FClientes;
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
                                "values (%1, %2, %2, 'S', 1)")
                     .arg(id)
                     .arg(Texto(pNome)));
        return id;
    }
    // A user; with pCargo (a CADASTRO_FUNCAO.TIPO: 2 programmer, 5 tester) also an active
    // employee of a role of that kind.
    int Usuario(const QString &pNome, int pCargo = 0)
    {
        const int id = ++FUsuarios;
        QString funcionario = QStringLiteral("null");
        if (pCargo != 0) {
            const int pessoa = ++FClientes;
            funcionario = QString::number(pessoa);
            Executar(
                QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
                               "values (%1, %2, %2, 'S', 1)")
                    .arg(pessoa)
                    .arg(Texto(pNome)));
            Executar(QStringLiteral("update or insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (%1, "
                                    "'CARGO %2', %2) matching (ID)")
                         .arg(1000 + pCargo)
                         .arg(pCargo));
            Executar(
                QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (%1, "
                               "%1, %2)")
                    .arg(pessoa)
                    .arg(1000 + pCargo));
        }
        Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (%1, %2, "
                           "0, 0, %3)")
                .arg(id)
                .arg(Texto(pNome), funcionario));
        return id;
    }
    int Versao(const QString &pDescricao, int pStatus = 0)
    {
        return Simples(FVersoes, QStringLiteral("VERSAO (ID, DESCRICAO, STATUS)"), pDescricao, pStatus);
    }
    // A status change of pVersao (0 into development, 1 into test) on pDataHora; empty: null.
    int VersaoLog(int pVersao, int pStatus, const QString &pDataHora)
    {
        const int id = ++FVersaoLogs;
        Executar(QStringLiteral(
            "insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (%1, %2, %3, %4)")
                     .arg(id)
                     .arg(pVersao)
                     .arg(pStatus)
                     .arg(Texto(pDataHora)));
        return id;
    }
    // pUsuario joins the developer team pEquipe.
    void Membro(int pEquipe, int pUsuario)
    {
        Executar(
            QStringLiteral("insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (%1, %2, %3)")
                .arg(++FMembros)
                .arg(pEquipe)
                .arg(pUsuario));
    }
    int Sistema(const QString &pDescricao)
    {
        const int id = ++FSistemas;
        Executar(QStringLiteral("insert into SISTEMA (ID, DESCRICAO) values (%1, %2)")
                     .arg(id)
                     .arg(Texto(pDescricao)));
        return id;
    }
    int Equipe(const QString &pDescricao)
    {
        return Simples(FEquipes, QStringLiteral("PROG_EQUIPE (ID, DESCRICAO, STATUS)"), pDescricao, 0);
    }
    int Projeto(const QString &pDescricao)
    {
        return Simples(FProjetos, QStringLiteral("PROJETO (ID, DESCRICAO, STATUS)"), pDescricao, 0);
    }

    int Tarefa(const TTarefaLinha &pTarefa)
    {
        const int id = ++FTarefas;
        Executar(QStringLiteral(
            "insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, FK_PROJETO, "
            "TIPO, STATUS, ASSUNTO, DATA_SOLICITACAO, CONTATO_CLIENTE, DIFICULDADE_ESTIMADA) values (%1, %2, "
            "%3, %4, %5, %6, %7, %8, %9, %10, %11, 'GERENTE', %12)")
                     .arg(id)
                     .arg(Chave(pTarefa.Cliente), Chave(pTarefa.Usuario), Chave(pTarefa.Sistema),
                         Chave(pTarefa.Versao), Chave(pTarefa.Equipe), Chave(pTarefa.Projeto))
                     .arg(pTarefa.Tipo)
                     .arg(pTarefa.Status)
                     .arg(Texto(pTarefa.Assunto + u' ' + QString::number(id)), Texto(pTarefa.Solicitacao),
                         pTarefa.Pontos < 0 ? QStringLiteral("null") : QString::number(pTarefa.Pontos)));
        return id;
    }
    // An item of pTarefa asking pSolicitacao, answered by pAnalista (0: not analysed).
    int Item(int pTarefa, const QString &pSolicitacao, int pAnalista = 0,
        const QString &pAnalise = QStringLiteral("Aprovado"))
    {
        const int id = ++FItens;
        Executar(QStringLiteral("insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, "
                                "DESCRICAO_ANALISE, FK_USUARIO_ANALISE) values (%1, %2, %3, %4, %5, %6)")
                     .arg(id)
                     .arg(pTarefa)
                     .arg(pAnalista == 0 ? 0 : 1)
                     .arg(Texto(pSolicitacao), pAnalista == 0 ? QStringLiteral("null") : Texto(pAnalise),
                         Chave(pAnalista)));
        return id;
    }
    int Requisicao(const TRequisicaoLinha &pRequisicao)
    {
        const int id = ++FRequisicoes;
        Executar(QStringLiteral(
            "insert into REQUISICAO (ID, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS, TIPO, "
            "DATA_INICIO, DATA_FIM, PROBLEMA, ENTENDIMENTO, WEB_ALTERACAO, DOCUMENTACAO) values (%1, %2, %3, "
            "%4, %5, %6, %7, %8, %9, %10, %11, 'N', 'N')")
                     .arg(id)
                     .arg(Chave(pRequisicao.Cliente), Chave(pRequisicao.Sistema), Chave(pRequisicao.Versao),
                         Chave(pRequisicao.Programador))
                     .arg(pRequisicao.Status)
                     .arg(pRequisicao.Tipo)
                     .arg(Texto(pRequisicao.Inicio), Texto(pRequisicao.Fim), Texto(pRequisicao.Problema),
                         Texto(pRequisicao.Entendimento)));
        return id;
    }
    // The hand-over row that links pTarefa to pRequisicao.
    void Vincular(int pTarefa, int pRequisicao)
    {
        Executar(
            QStringLiteral("insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (%1, %2, %3)")
                .arg(++FVinculos)
                .arg(pTarefa)
                .arg(pRequisicao));
    }
    int Teste(int pRequisicao, const TTesteLinha &pTeste)
    {
        const int id = ++FTestes;
        Executar(QStringLiteral(
            "insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, ERRO_TIPO, DATA_INICIO, "
            "DATA_FIM, OBSERVACAO) values (%1, %2, %3, %4, %5, %6, %7, %8)")
                     .arg(id)
                     .arg(pRequisicao)
                     .arg(Chave(pTeste.Testador))
                     .arg(pTeste.Status)
                     .arg(pTeste.ErroTipo)
                     .arg(Texto(pTeste.Inicio), Texto(pTeste.Fim), Texto(pTeste.Observacao)));
        return id;
    }

private:
    void Executar(const QString &pSql) { FExecutar(pSql); }
    int Simples(int &pContador, const QString &pTabela, const QString &pDescricao, int pStatus)
    {
        const int id = ++pContador;
        Executar(QStringLiteral("insert into %1 values (%2, %3, %4)")
                     .arg(pTabela)
                     .arg(id)
                     .arg(Texto(pDescricao))
                     .arg(pStatus));
        return id;
    }
    static QString Chave(int pId) { return pId == 0 ? QStringLiteral("null") : QString::number(pId); }
    static QString Texto(const QString &pTexto)
    {
        if (pTexto.isEmpty())
            return QStringLiteral("null");
        QString citado = pTexto;
        return u'\'' + citado.replace(u'\'', QStringLiteral("''")) + u'\'';
    }

    TExecutar FExecutar;
    int FClientes = 1000;
    int FUsuarios = 1000;
    int FVersoes = 1000;
    int FSistemas = 1000;
    int FEquipes = 1000;
    int FProjetos = 1000;
    int FTarefas = 1000;
    int FItens = 1000;
    int FRequisicoes = 1000;
    int FVinculos = 1000;
    int FTestes = 1000;
    int FVersaoLogs = 1000;
    int FMembros = 1000;
};

} // namespace TestDesenvolvimento
