#pragma once
// The lookups over this application's own tables: development tasks and their attachments,
// requests and their tests, versions, systems, projects, quotes, teams, support tags, events,
// departments and tickets with their chat, agenda resources, vehicles, users by position,
// mobile tokens, replication centrals, data centres, databases, customer types and status
// reasons, monthly fees, hosting plans, Matera accounts and commission accounts. Each member
// returns the ID of the chosen row, 0 when the user chose none. pWhere is SQL written by the
// calling screen, never text a user typed; pTitulo replaces the default title when not blank.

#include "config/TSysCfgNorvia.h"
#include "core/TCadastroTipo.h"

#include <QString>

class TPN_ConsultaEspecifica {
public:
    TPN_ConsultaEspecifica() = delete;

    static int BaseDados();
    static int Requisicao(const QString &pTitulo);
    // One row per test of a request; the key is the request's.
    static int RequisicaoTeste(const QString &pTitulo);
    static int Tarefa(const QString &pWhere);
    static int Suporte(const QString &pTitulo);
    // The users linked to an employee, of position kind pCargo.
    static int FuncionarioCargo(TCargoTipo pCargo);
    static int FuncionarioCargo(const QString &pWhere);
    static int Versao(const QString &pWhere, const QString &pTitulo);
    static int Sistema(const QString &pWhere, const QString &pTitulo);
    static int Projeto(const QString &pWhere, const QString &pTitulo);
    // The users whose employee has a support position (kinds 1 and 2), free or busy.
    static int UsuarioStatus(const QString &pWhere);
    static int DataCenter(const QString &pWhere);
    static int Veiculo(const QString &pWhere);
    static int Funcao();
    static int SuporteChat(int pSuporte);
    static int MensalidadeReajuste();
    static int MensalidadeEmpresaCentral();
    // As MensalidadeEmpresaCentral, keeping the party pCodigoAtual in the list.
    static int MensalidadeEmpresaCentralNovo(int pCodigoAtual);
    static int Mensalidade(int pClienteID);
    static int Anexo(const QString &pWhere);
    static int Orcamento(const QString &pWhere);
    static int Hospedagem(const QString &pWhere);
    static int DepartamentoSuporte();
    static int Evento(const QString &pWhere);
    static int Tag(const QString &pWhere);
    // Active teams; with pUser not 0 only the teams the user belongs to.
    static int Equipe(int pUser, const QString &pWhere);
    static int Recurso(const QString &pWhere);
    static int TokenMobile(const QString &pWhere);
    static int Motivo(const QString &pWhere);
    static int ClienteTipo(const QString &pWhere);
    // The centrals serving the customer whose key pClientId holds (TExceptionValidacao when it
    // is not a whole number); every central when it is blank.
    static int ReplicadorCentral(const QString &pClientId);
    static int ContaMatera(const QString &pWhere);
    static int ContaComissao(TContaOrigem pContaOrigem, const QString &pWhere);
};
