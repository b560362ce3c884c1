#pragma once
// What the technical-call tests share, on top of the ticket fixture's customers and people:
// roles, the level-3 department, the right to see every call and alert registrations.
//
// Roles (CADASTRO_FUNCAO, TIPO the job type): 2501 SUPERVISOR (8), 30 TESTES (5), 31 REQUISITOS
// (9), 32 SUPORTE N3 (8), 33 SEM TIPO (none). Department 201 "NIVEL 3".
// People and users:
//   Ana 101, user 6        SUPORTE N3, dept 10                    the usual opener
//   Bruno 102, user 7      SUPERVISOR, dept 10, with the right    a supervisor
//   Carla 103, user 8      TESTES, dept 201, with the right       a level-3 permission holder
//   Daniel 104, user 10    SUPERVISOR, inactive user, the right   left out
//   Fabio 105, no user     SUPERVISOR                             left out
//   Eva 201, user 4        REQUISITOS, dept 20, with the right    outside dept 201
//   Gustavo 202, user 11   SEM TIPO, dept 201, with the right     no job type
//   Helena 203, user 12    REQUISITOS, dept 201, inactive user    a requirements user
//   Diego, user 9          no employee
// Systems 10 "GESTAO", versions 20 "1.0".

#include "../tickets/NovoSuporteTeste.h"

#include "core/TInstallSettings.h"
#include "services/TAlertTipo.h"
#include "support/calls/TCad_ChamadoTecnico.h"

// The roles, people and rights above, for any fixture built on the ticket fixture's people.
template <class TExecutar> void InserirDadosChamado(TExecutar pExecutar)
{
    static constexpr const char *dados[] = {
        "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2501, 'SUPERVISOR', 8)",
        "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (30, 'TESTES', 5)",
        "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (31, 'REQUISITOS', 9)",
        "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (32, 'SUPORTE N3', 8)",
        "insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (33, 'SEM TIPO')",
        "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (201, 'NIVEL 3')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (203, 'HELENA', 'S', 1)",
        "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (203, 203, 201)",
        "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 32 where FK_CADASTRO = 101",
        "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 2501 where FK_CADASTRO in (102, 104, 105)",
        "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 30, FK_DEPARTAMENTO = 201 where FK_CADASTRO = 103",
        "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 31 where FK_CADASTRO in (201, 203)",
        "update CADASTRO_FUNCIONARIO set FK_FUNCAO = 33, FK_DEPARTAMENTO = 201 where FK_CADASTRO = 202",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (10, 'DANIEL', 1, 1, 104)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (11, 'GUSTAVO', 1, 0, 202)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (12, 'HELENA', 1, 1, 203)",
        "insert into SYS_MODULO (ID, MODULO, DESCRICAO) values (900, 'FuncPermiteVisualizarChamados', "
        "'PERMITE VISUALIZAR CHAMADOS')",
        "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) select 900 + ID, ID, 900, 0 "
        "from SYS_USUARIO where ID in (4, 7, 8, 10, 11)",
        "insert into SISTEMA (ID, DESCRICAO) values (10, 'GESTAO')",
        "insert into VERSAO (ID, DESCRICAO) values (20, '1.0')",
        "set generator GEN_CHAMADO_TECNICO to 1000",
    };
    for (const char *sql : dados)
        pExecutar(QString::fromUtf8(sql));
}

class TChamadoTecnicoTeste : public TNovoSuporteTeste {
protected:
    static constexpr int kDaniel = 10;
    static constexpr int kGustavo = 11;
    static constexpr int kHelena = 12;

    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        InserirDadosChamado([this](const QString &pSql) { Executar(pSql); });
        for (int usuario : { kEva, kAna, kBruno, kCarla, kDiego, kDaniel, kGustavo, kHelena })
            Registrar(usuario);
        Logar(kAna, TUsuarioTipo::UsTp_Usuario);
        TInstallSettings::Clear();
    }

    void Registrar(int pUsuario)
    {
        const int id = 100 + pUsuario;
        const int sistema = CodigosSistema(AlertTipoInfo()[TAlrTp_Interacao].Sistemas).constFirst();
        Executar(u"insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) values (%1, "
                 "'PC%2', %2, %3, 0)"_qs.arg(id)
                     .arg(pUsuario)
                     .arg(sistema));
        Executar(
            u"execute block as declare t integer = 0; begin while (t < 53) do begin "
            "insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
            "values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), %1, :t, 'N', 0); t = t + 1; end end"_qs.arg(id));
    }

    // "user:type:subject" of every alert, in the order they were stored.
    QStringList Alertas()
    {
        const Variant lista
            = Valor(u"select list(U, '#') from (select R.FK_SYS_USUARIO || ':' || A.TIPO || ':' "
                    "|| A.ASSUNTO U from ALERTA A join ALRT_REGISTRO R on R.ID = "
                    "A.FK_ALRT_REGISTRO order by A.ID)"_qs);
        return lista.IsNull() ? QStringList() : lista.AsString().split(u'#');
    }

    // "user:department" of the call's responsible rows in the database, in key order.
    QStringList Responsaveis(int pChamado)
    {
        const Variant lista
            = Valor(u"select list(U, ',') from (select FK_USUARIO || ':' || coalesce(DEPARTAMENTO, "
                    "-1) U from CHAMADO_TECNICO_RESPONS where FK_CHAMADO = %1 order by ID)"_qs.arg(pChamado));
        return lista.IsNull() ? QStringList() : lista.AsString().split(u',');
    }

    QStringList Interacoes(int pChamado)
    {
        const Variant lista
            = Valor(u"select list(I, '#') from (select cast(INTERACAO as varchar(200)) I from "
                    "CHAMADO_TECNICO_INTERACAO where FK_CHAMADO = %1 order by ID)"_qs.arg(pChamado));
        return lista.IsNull() ? QStringList() : lista.AsString().split(u'#');
    }

    // A new call with every required field filled, posted and written.
    std::unique_ptr<TCad_ChamadoTecnico> NovoChamado(TChamadoTecnicoTipo pTipo, int pDepartamento)
    {
        auto chamado = Novo<TCad_ChamadoTecnico>();
        chamado->Incluir();
        Preencher(*chamado, pTipo, pDepartamento);
        return chamado;
    }

    static void Preencher(TCad_ChamadoTecnico &pChamado, TChamadoTecnicoTipo pTipo, int pDepartamento)
    {
        pChamado.Campo(u"TIPO"_qs)->SetAsInteger(int(pTipo));
        pChamado.Campo(u"DEPTO_RESPONSAVEL"_qs)->SetAsInteger(pDepartamento);
        pChamado.Campo(u"FK_CLIENTE"_qs)->SetAsInteger(500);
        pChamado.Campo(u"FK_SISTEMA"_qs)->SetAsInteger(10);
        pChamado.Campo(u"FK_VERSAO"_qs)->SetAsInteger(20);
        pChamado.Campo(u"DESCRICAO"_qs)->SetAsString(u"NOTA NAO EMITE"_qs);
        pChamado.Campo(u"SOLICITACAO"_qs)->SetAsString(u"A nota fiscal não é emitida."_qs);
    }

    // A call written straight to the table.
    int Gravado(int pUsuario, int pDepartamento, const QString &pDataHora = u"2026-03-02 08:00:00"_qs,
        int pStatus = 0, const QString &pFinalizacao = QString(), const QString &pSolicitacao = u"texto"_qs)
    {
        const int id = Valor(u"select gen_id(GEN_CHAMADO_TECNICO, 1) from RDB$DATABASE"_qs).AsInteger();
        Executar(
            u"insert into CHAMADO_TECNICO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
            "DESCRICAO, SOLICITACAO, STATUS, TIPO, SITUACAO, DEPTO_RESPONSAVEL, ORIGEM, DATA_HORA, "
            "DATA_FINALIZACAO) values (%1, 1, 500, %2, 10, 20, 'CHAMADO %1', '%3', %4, 0, 1, %5, 0, '%6', %7)"_qs
                .arg(id)
                .arg(pUsuario)
                .arg(QString(pSolicitacao).replace(u'\'', u"''"_qs))
                .arg(pStatus)
                .arg(pDepartamento)
                .arg(pDataHora, pFinalizacao.isEmpty() ? u"null"_qs : u'\'' + pFinalizacao + u'\''));
        return id;
    }

    // A message written straight to the table.
    void Interacao(int pChamado, int pUsuario, const QString &pDataHora, const QString &pTexto)
    {
        Executar(u"insert into CHAMADO_TECNICO_INTERACAO (ID, FK_CHAMADO, FK_USUARIO, DATA_HORA, INTERACAO) "
                 u"values "
                 "(gen_id(GEN_CHAMADO_TECNICO_INTERACAO, 1), %1, %2, '%3', '%4')"_qs.arg(pChamado)
                     .arg(pUsuario)
                     .arg(pDataHora, QString(pTexto).replace(u'\'', u"''"_qs)));
    }

    void Responsavel(int pChamado, int pUsuario, int pDepartamento)
    {
        Executar(u"insert into CHAMADO_TECNICO_RESPONS (ID, FK_CHAMADO, FK_USUARIO, DEPARTAMENTO) values "
                 "(gen_id(GEN_CHAMADO_TECNICO_RESPONS, 1), %1, %2, %3)"_qs.arg(pChamado)
                     .arg(pUsuario)
                     .arg(pDepartamento));
    }
};
