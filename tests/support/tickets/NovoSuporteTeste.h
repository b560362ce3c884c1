#pragma once
// What the ticket tests share, on top of the support set-up's people: the house's company (1),
// customers of the house's systems, the support department over "SUPORTE" and users who are
// its technicians, and a way to log in as one of them.
//
// Customers: 500 MERCADO BOM PRECO and 501 PADARIA BOM PRECO (group 60, preferential, one
// central with both as satellites; the bakery runs the e-commerce system 4901), 502 an
// inactive customer, 503 a customer of no group without e-mail.
// Support department 6 over "SUPORTE" (last grade 3, priority score, e-mail account 1):
// Ana 101 grade 3, Bruno 102 administrator, Carla 103 grade 2. Users: 4 EVA (201, grade 1 of
// department 5), 6 ANA, 7 BRUNO, 8 CARLA, 9 DIEGO (no employee).

#include "../setup/SuporteTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsDataBase.h"
#include "support/tickets/TCad_NovoSuporte.h"

class TNovoSuporteTeste : public TSuporteTeste {
protected:
    static constexpr int kEva = 4;
    static constexpr int kAna = 6;
    static constexpr int kBruno = 7;
    static constexpr int kCarla = 8;
    static constexpr int kDiego = 9;

    void SetUp() override
    {
        TSuporteTeste::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        for (const char *sql : kTickets)
            Executar(QString::fromUtf8(sql));
    }

    void Logar(int pUsuario, TUsuarioTipo pTipo = TUsuarioTipo::UsTp_Administrador)
    {
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = pUsuario;
        logado.Nome
            = Valor(QStringLiteral("select NOME from SYS_USUARIO where ID = %1").arg(pUsuario)).AsString();
        logado.Tipo = pTipo;
        GSysCfg().Usuario(pUsuario).UsuarioTipo = pTipo;
    }

    // The logged-in user's right to a module, as his profile would give it.
    static void Permitir(int pUsuario, const char *pModulo, bool pPermitido)
    {
        GSysCfg().Usuario(pUsuario).PermissaoLista.insert(QString::fromLatin1(pModulo).toUpper(),
            { pPermitido ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao });
    }

    template <class TRegistro = TCad_NovoSuporte> std::unique_ptr<TRegistro> Novo(QObject *pDono = nullptr)
    {
        return std::unique_ptr<TRegistro>(TBaseSistema::Create<TRegistro>(pDono));
    }

    // A ticket written straight to the table, for the rules that read saved tickets.
    int Gravado(int pStatus, int pUsuario, int pTipo = 0, int pCliente = 500)
    {
        const int id
            = Valor(QStringLiteral("select gen_id(GEN_NEW_SUPORTE, 1) from RDB$DATABASE")).AsInteger();
        Executar(QStringLiteral("insert into NEW_SUPORTE (ID, PROTOCOLO, FK_NORVIA, FK_EMPRESA, FK_TECNICO, "
                                "FK_USUARIO_DIGITACAO, STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, "
                                "DATA_INICIAL, QTD_TENTATIVAS) values (%1, '%2', 1, %3, 101, %4, %5, %6, 3, "
                                "-1, '2026-03-02 08:00:00', 0)")
                     .arg(id)
                     .arg(id, 10, 10, QLatin1Char('0'))
                     .arg(pCliente)
                     .arg(pUsuario)
                     .arg(pStatus)
                     .arg(pTipo));
        return id;
    }

private:
    static constexpr const char *kTickets[] = {
        "update CADASTRO set FANTASIA = RAZAO_SOCIAL",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (1, 'NORVIA SISTEMAS LTDA', "
        "'NORVIA', 1)",
        "insert into CADASTRO_GRUPO (ID, DESCRICAO, TIPO_ATENDIMENTO) values (60, 'GRUPO BOM PRECO', 1)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, E_MAIL, CHK_SISTEMAS, STATUS, "
        "STATUS_SISTEMAS, "
        "CHK_REPLICACAO, REPLICACAO_FRANQUIA, TIPO_SISTEMA, FK_CADASTRO_GRUPO) values (500, 'MERCADO BOM "
        "PRECO', "
        "'BOM PRECO', '11.111.111/0001-11', ' compras@bompreco.com.br ', 'S', 1, 1, 'S', 1, 1, 60)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, E_MAIL, CHK_SISTEMAS, STATUS, "
        "STATUS_SISTEMAS, "
        "CHK_REPLICACAO, REPLICACAO_FRANQUIA, TIPO_SISTEMA, FK_CADASTRO_GRUPO) values (501, 'PADARIA BOM "
        "PRECO', "
        "'PADARIA', '22.222.222/0001-22', 'padaria@bompreco.com.br', 'S', 1, 1, 'N', 0, 0, 60)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_SISTEMAS, STATUS, STATUS_SISTEMAS) "
        "values (502, 'LOJA FECHADA', 'FECHADA', '33.333.333/0001-33', 'S', 1, 2)",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_SISTEMAS, STATUS, STATUS_SISTEMAS, "
        "CHK_REPLICACAO) values (503, 'OFICINA SOLO', 'SOLO', '44.444.444/0001-44', 'S', 1, 1, 'N')",
        "insert into SISTEMA (ID, DESCRICAO) values (4901, 'LOJA VIRTUAL')",
        "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (1, 501, 4901)",
        "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, FK_GRUPO) values (70, 'CENTRAL BOM PRECO', 60)",
        "insert into REPLICADOR_SATELITE (ID, FK_REPLICADOR_CENTRAL, FK_CADASTRO) values (700, 70, 500)",
        "insert into REPLICADOR_SATELITE (ID, FK_REPLICADOR_CENTRAL, FK_CADASTRO) values (701, 70, 501)",
        "insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, SUPORTE, GRAU, "
        "TIPO_LISTA_ESPERA, "
        "TEMPO_ADM, TEMPO_GRAU_1, TEMPO_GRAU_2, TEMPO_GRAU_3, FK_EMAIL_PADRAO) values (6, 10, 0, 0, 3, 1, 5, "
        "10, "
        "20, 30, 1)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (60, "
        "6, 101, 3)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (61, "
        "6, 102, 0)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (62, "
        "6, 103, 2)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (4, 'EVA', 1, 0, 201)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (6, 'ANA', 1, 0, 101)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (7, 'BRUNO', 1, 0, 102)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (8, 'CARLA', 1, 0, 103)",
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (9, 'DIEGO', 1, 0)",
        "set generator GEN_NEW_SUPORTE to 100",
        "set generator GEN_NEW_SUPORTE_PROTOCOLO to 6",
    };
};
