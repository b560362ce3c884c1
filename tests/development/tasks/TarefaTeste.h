#pragma once
// What the task record tests share, on top of the support fixture's database, toolkit and
// recorded dialogs (logged in as 3 ADMIN):
//
// Customers: 500 MERCADO ATIVO; 501 LOJA INATIVA (STATUS 2); 502 FORNECEDOR (no customer
// flag); 503 BLOQUEADA (latest negativation operation 0); 504 LIBERADA (blocked, then
// released). System 10 GESTAO, version 20 "1.0". Teams 1 RETAGUARDA, 2 ANTIGA (inactive).
// Projects 1 (open) and 2 (finished). Quotes 1 (paid account) and 2 (nothing paid).
// Users: 20 PEDRO and 21 PAULO (employees), 22 LUIZA (no employee record), 23 OTAVIO (an
// employee); alert registrations for 20, 21 and 23.

#include "../../support/setup/SuporteTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/tasks/TCad_Tarefa.h"
#include "development/tasks/TCad_TarefaDetalhes.h"
#include "development/tasks/TCad_TarefaRequisicao.h"
#include "services/TAlertTipo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TTarefaTeste : public TSuporteTeste {
protected:
    static constexpr int kPedro = 20;
    static constexpr int kPaulo = 21;
    static constexpr int kLuiza = 22;
    static constexpr int kOtavio = 23;

    void SetUp() override
    {
        TSuporteTeste::SetUp();
        for (const char *sql : kDados)
            Executar(QString::fromUtf8(sql));
        for (int usuario : { kPedro, kPaulo, kOtavio })
            Registrar(usuario);
    }

    template <class TRegistro> std::unique_ptr<TRegistro> Novo(QObject *pDono = nullptr)
    {
        return std::unique_ptr<TRegistro>(TBaseSistema::Create<TRegistro>(pDono));
    }
    template <class TDetalhe> TDetalhe &Detalhe(TCad_Tarefa &pTarefa)
    {
        return *TBaseSistema::Create<TDetalhe>(&pTarefa);
    }

    static TField &C(TBaseSistema &pRegistro, const char *pNome)
    {
        return *pRegistro.Campo(QString::fromLatin1(pNome));
    }

    // A new task with every field a post requires, still in insert.
    std::unique_ptr<TCad_Tarefa> NovaTarefa(int pTipo = 1)
    {
        auto tarefa = Novo<TCad_Tarefa>();
        tarefa->Incluir();
        Preencher(*tarefa, pTipo);
        return tarefa;
    }
    static void Preencher(TCad_Tarefa &pTarefa, int pTipo)
    {
        C(pTarefa, "TIPO").SetAsInteger(pTipo);
        C(pTarefa, "IMPACTO").SetAsInteger(2);
        C(pTarefa, "INCIDENCIA").SetAsInteger(3);
        C(pTarefa, "FK_EQUIPE").SetAsInteger(1);
        C(pTarefa, "FK_CADASTRO").SetAsInteger(500);
        C(pTarefa, "FK_VERSAO").SetAsInteger(20);
        C(pTarefa, "FK_SISTEMA").SetAsInteger(10);
        C(pTarefa, "ASSUNTO").SetAsString(QStringLiteral("NOTA NAO EMITE"));
    }

    // A task written straight to the table.
    int TarefaGravada(int pStatus = 0)
    {
        const int id = Valor(QStringLiteral("select gen_id(GEN_TAREFA, 1) from RDB$DATABASE")).AsInteger();
        Executar(
            QStringLiteral("insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
                           "FK_EQUIPE, STATUS, TIPO, ASSUNTO, DIFICULDADE_ESTIMADA) values (%1, 500, 3, 10, "
                           "20, 1, %2, 1, 'TAREFA %1', 1)")
                .arg(id)
                .arg(pStatus));
        return id;
    }

    // PAULO logged in as a plain user who may open the screen of module pModulo and neither add,
    // edit nor delete on it; TPermissaoPadrao::INICIALIZAR undoes the guard's lists.
    void EntrarSemDireitos(const QString &pModulo)
    {
        Executar(QStringLiteral("update SYS_USUARIO set TIPO = 0 where ID = %1").arg(kPaulo));
        Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (50, '%1')").arg(pModulo));
        Executar(QStringLiteral(
            "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, "
            "PERMISSAO_NOVO, PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (1, %1, 50, 0, 1, 1, 1)")
                     .arg(kPaulo));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = kPaulo;
        logado.Nome = QStringLiteral("PAULO");
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
    }

    int Contar(const QString &pTabela, const QString &pCondicao)
    {
        return Valor(QStringLiteral("select count(*) from %1 where %2").arg(pTabela, pCondicao)).AsInteger();
    }

    // "user:type:subject:metadata" of every alert, in the order they were stored.
    QStringList Alertas()
    {
        const Variant lista = Valor(QStringLiteral(
            "select list(U, '#') from (select R.FK_SYS_USUARIO || ':' || A.TIPO || ':' || A.ASSUNTO || ':' "
            "|| A.METADATA U from ALERTA A join ALRT_REGISTRO R on R.ID = A.FK_ALRT_REGISTRO order by "
            "A.ID)"));
        return lista.IsNull() ? QStringList() : lista.AsString().split(u'#');
    }

    // A file of pTamanho bytes named pNome (folders included) in the test's own folder.
    QString Arquivo(const QString &pNome, qint64 pTamanho = 16)
    {
        const QString caminho = FPasta.filePath(pNome);
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(pTamanho, 'x'));
        return caminho;
    }

    QTemporaryDir FPasta;

private:
    void Registrar(int pUsuario)
    {
        const int id = 100 + pUsuario;
        const int sistema = CodigosSistema(AlertTipoInfo()[TAlrTp_NovaTarefa].Sistemas).constFirst();
        Executar(QStringLiteral("insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) "
                                "values (%1, 'PC%2', %2, %3, 0)")
                     .arg(id)
                     .arg(pUsuario)
                     .arg(sistema));
        Executar(QStringLiteral(
            "execute block as declare t integer = 0; begin while (t < 53) do begin "
            "insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
            "values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), %1, :t, 'N', 0); t = t + 1; end end")
                     .arg(id));
    }

    static constexpr const char *kDados[] = {
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (500, 'MERCADO ATIVO', 'S', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (501, 'LOJA INATIVA', 'S', 2)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (502, 'FORNECEDOR', 'N', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (503, 'BLOQUEADA', 'S', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (504, 'LIBERADA', 'S', 1)",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (1, 503, 1, "
        "'2026-01-01 08:00:00')",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (2, 503, 0, "
        "'2026-02-01 08:00:00')",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (3, 504, 0, "
        "'2026-01-01 08:00:00')",
        "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, DATA_HORA) values (4, 504, 1, "
        "'2026-02-01 08:00:00')",
        "insert into SISTEMA (ID, DESCRICAO) values (10, 'GESTAO')",
        "insert into VERSAO (ID, DESCRICAO) values (20, '1.0')",
        "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (1, 'RETAGUARDA', 0)",
        "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (2, 'ANTIGA', 1)",
        "insert into PROJETO (ID, DESCRICAO, STATUS) values (1, 'NFS-E', 0)",
        "insert into PROJETO (ID, DESCRICAO, STATUS) values (2, 'PIX', 1)",
        "insert into CONTA (ID, TOTAL_PAGO) values (1, 150)",
        "insert into CONTA (ID, TOTAL_PAGO) values (2, 0)",
        "insert into ORCAMENTO (ID, ASSUNTO, FK_CONTA) values (1, 'MODULO PAGO', 1)",
        "insert into ORCAMENTO (ID, ASSUNTO, FK_CONTA) values (2, 'MODULO A PAGAR', 2)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (120, 'PEDRO A', 'S', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (121, 'PAULO', 'S', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (123, 'OTAVIO', 'S', 1)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (20, 'PEDRO', 1, 0, 120)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (21, 'PAULO', 1, 0, 121)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (22, 'LUIZA', 1, 0)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (23, 'OTAVIO', 1, 0, 123)",
        "set generator GEN_TAREFA to 1000",
    };
};
