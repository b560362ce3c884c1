#pragma once
// The ground of the cards of a user's own tasks and requests: four versions, a customer, a
// system and two teams, and the rows the cases add. The card's user is the programmer (id 1)
// logged in by the dashboard tests' ground; user 2 is someone else.
//
// Versions: 1 developed 90 to 70 days ago, released 65 days ago; 2 developed 55 to 35 days
// ago, released 30 days ago; 3 in development for 25 days, not released; 4 planned, without
// any log row. Release windows: 1 none (the lowest), 2 from 65 to 30 days ago, 3 the last 30
// days, 4 none. Team 1 has user 1, team 2 does not.

#include "tst_DashboardTeste.h"

#include "data/TDbSchema.h"

#include <QDir>

#include <optional>

namespace TestDashboard {

class CardsUsuario : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        for (int v = 1; v <= 4; ++v)
            Executar(QStringLiteral("insert into VERSAO (ID, DESCRICAO) values (%1, '3.07.%1')").arg(v));
        const std::tuple<int, int, int> marcos[] = { { 1, 0, 90 }, { 1, 1, 70 }, { 1, 2, 65 }, { 2, 0, 55 },
            { 2, 1, 35 }, { 2, 2, 30 }, { 3, 0, 25 } };
        int id = 1;
        for (const auto &[versao, status, dias] : marcos)
            Executar(QStringLiteral("insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values "
                                    "(%1, %2, %3, DATEADD(-%4 DAY TO CURRENT_TIMESTAMP))")
                         .arg(id++)
                         .arg(versao)
                         .arg(status)
                         .arg(dias));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1, 'CLIENTE', 1)"));
        Executar(QStringLiteral("insert into SISTEMA (ID, DESCRICAO) values (1, 'RETAGUARDA')"));
        Executar(QStringLiteral("insert into PROG_EQUIPE (ID, DESCRICAO) values (1, 'ALFA')"));
        Executar(QStringLiteral("insert into PROG_EQUIPE (ID, DESCRICAO) values (2, 'BETA')"));
        Executar(
            QStringLiteral("insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 1)"));
        Executar(
            QStringLiteral("insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 2, 2)"));
    }

    struct TTarefa {
        int Tipo = 0;
        int Status = 0;
        // Typed that many days ago.
        int Dias = 10;
        int Usuario = 1;
        int Cliente = 1;
        std::optional<int> Finalizada {};
        std::optional<double> Dificuldade {};
        std::optional<int> Equipe {};
    };

    void Tarefa(int pId, const TTarefa &pTarefa)
    {
        Executar(
            QStringLiteral("insert into TAREFA (ID, ASSUNTO, TIPO, STATUS, FK_USUARIO, FK_CADASTRO, "
                           "DATA_SOLICITACAO, DATA_FINALIZACAO, DIFICULDADE_ESTIMADA, FK_EQUIPE) values "
                           "(%1, 'T', %2, %3, %4, %5, DATEADD(-%6 DAY TO CURRENT_TIMESTAMP), %7, %8, %9)")
                .arg(pId)
                .arg(pTarefa.Tipo)
                .arg(pTarefa.Status)
                .arg(pTarefa.Usuario)
                .arg(pTarefa.Cliente)
                .arg(pTarefa.Dias)
                .arg(Dias(pTarefa.Finalizada))
                .arg(pTarefa.Dificuldade ? QString::number(*pTarefa.Dificuldade) : QStringLiteral("null"))
                .arg(pTarefa.Equipe ? QString::number(*pTarefa.Equipe) : QStringLiteral("null")));
    }

    struct TRequisicao {
        int Status = 4;
        int Programador = 1;
        // Finished and started that many days ago; null when not.
        std::optional<int> Fim {};
        std::optional<int> Inicio {};
        std::optional<int> Sistema = 1;
        int Versao = 3;
        std::optional<int> Desenvolvedor {};
    };

    // A request of pTarefa, linked to it through a hand-off row of the same id.
    void Requisicao(int pId, int pTarefa, const TRequisicao &pRequisicao)
    {
        Executar(
            QStringLiteral("insert into REQUISICAO (ID, STATUS, FK_PROGRAMADOR, FK_CADASTRO, FK_SISTEMA, "
                           "FK_VERSAO, DATA_FIM, DATA_INICIO) values (%1, %2, %3, 1, %4, %5, %6, %7)")
                .arg(pId)
                .arg(pRequisicao.Status)
                .arg(pRequisicao.Programador)
                .arg(pRequisicao.Sistema ? QString::number(*pRequisicao.Sistema) : QStringLiteral("null"))
                .arg(pRequisicao.Versao)
                .arg(Dias(pRequisicao.Fim))
                .arg(Dias(pRequisicao.Inicio)));
        Entrega(pId, pTarefa, pId, pRequisicao.Desenvolvedor);
    }

    void Entrega(int pId, int pTarefa, std::optional<int> pRequisicao, std::optional<int> pDesenvolvedor)
    {
        Executar(
            QStringLiteral("insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO, FK_DESENVOLVEDOR) "
                           "values (%1, %2, %3, %4)")
                .arg(pId)
                .arg(pTarefa)
                .arg(pRequisicao ? QString::number(*pRequisicao) : QStringLiteral("null"))
                .arg(pDesenvolvedor ? QString::number(*pDesenvolvedor) : QStringLiteral("null")));
    }

    // A test run of pRequisicao that ended pDias ago with that status.
    void Teste(int pRequisicao, int pDias, int pStatus = 1)
    {
        Executar(
            QStringLiteral("insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS, DATA_FIM) values "
                           "(gen_id(GEN_REQUISICAO_TESTE, 1), %1, %2, DATEADD(-%3 DAY TO CURRENT_TIMESTAMP))")
                .arg(pRequisicao)
                .arg(pStatus)
                .arg(pDias));
    }

    void Item(int pTarefa)
    {
        Executar(
            QStringLiteral("insert into TAREFA_ITEM (ID, FK_TAREFA) values (gen_id(GEN_TAREFA_ITEM, 1), %1)")
                .arg(pTarefa));
    }

    static QString Dias(std::optional<int> pDias)
    {
        return pDias ? QStringLiteral("DATEADD(-%1 DAY TO CURRENT_TIMESTAMP)").arg(*pDias)
                     : QStringLiteral("null");
    }

    static std::string Documento(const TFrm_ItemDashboardFMX &pCard) { return pCard.MetaData().dump(); }

    // Each card as it comes: its title, type and colour; the logged-in user's; no info button.
    using TCartaoEsperado = std::tuple<TFrm_ItemDashboardUsuarioFMX *, QString, int, TAlphaColor>;
    static void EsperarCartoes(std::initializer_list<TCartaoEsperado> pCasos)
    {
        for (const auto &[card, titulo, tipo, cor] : pCasos) {
            SCOPED_TRACE(titulo.toStdString());
            EXPECT_EQ(card->Lbl_Titulo->text(), titulo);
            EXPECT_EQ(int(card->Tipo()), tipo);
            EXPECT_EQ(card->CorDestaque(), cor);
            EXPECT_EQ(card->Usuario(), 1);
            EXPECT_FALSE(card->Btn_Info->isVisibleTo(card));
        }
    }
};

// The demonstration rows of the development history, the test cards and these cards.
class CardsUsuarioDemo : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        Executar(QStringLiteral("delete from SYS_USUARIO"));
        Executar(QStringLiteral("set generator GEN_SYS_USUARIO to 10"));
        auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
        for (const char *arquivo : { "demo/029_dashboard.sql", "demo/044_dashboard_testes.sql",
                 "demo/048_dashboard_tarefas.sql", "demo/128_coerencia_tarefas.sql" })
            TDbSchema::ApplyFile(
                *anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(QString::fromLatin1(arquivo)));
    }

    // The demonstration user pNome logged in, for the cards created after.
    void Logar(const QString &pNome)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID
            = Valor(QStringLiteral("select ID from SYS_USUARIO where NOME = '%1'").arg(pNome)).AsInteger();
        logado.Nome = pNome;
    }
};

} // namespace TestDashboard
