#pragma once
// Whether a customer meets what its mobile service needs, check by check: active in the
// systems business, not negativated, with replication, with a mobile system ("3201" or
// "6501"), with an active tablet service user, its mobile server answering (a GET with the
// tablet user's Basic credential, as the mobile server expects it, over plain HTTP) and the
// fast-integration file of its central replicator on the house's mobile file server.
//
// Settings (TInstallSettings): "MOBILE_SERVIDOR_ARQUIVOS" (default "http://mobile.norvia.com.br")
// the scheme and host of the mobile file server, "REPLICACAO_SERVIDOR_LOG" (default
// "http://replicacao.norvia.com.br") those of the replication server that keeps the logs.
//
// A request that fails in transport (no connection, time-out) is a failed check; its reason
// stays in Erro().

#include <QDate>
#include <QObject>
#include <QString>

class TCad_Cliente;
class TCad_ClienteSistema;
class TCns_SysUserService;

class TOtr_VerificacaoTokenMobile : public QObject {
    Q_OBJECT

public:
    explicit TOtr_VerificacaoTokenMobile(QObject *Aowner = nullptr);

    bool ClienteAtivo(int pClienteID);
    // True when the customer's newest negativation row negativates it.
    bool ClienteNegativado(int pClienteID);
    bool ClienteComReplicacao(int pClienteID);
    bool ClientePossuiServicoMobile(int pClienteID);
    bool ClientePossuiUsuarioServicoAtivo(int pClienteID);
    bool ServidorFuncionandoCorretamente(int pClienteID, const QString &pIPServidor, int pPortaServidor);
    bool ExisteArquivoIntegracaoRapida(int pClienteID);

    // Set by the fast-integration check: its file was not found.
    bool VerificarLog() const { return FVerificarLog; }
    // The status of the server check's answer; 0 after a transport failure.
    int ResponseCode() const { return FResponseCode; }
    // Why the last request failed in transport; empty when it completed.
    const QString &Erro() const { return FErro; }
    // Both requests wait at most this long.
    int TimeoutMs = 10000;

    // "Basic " and the Base64 of the ANSI text "1@" + login + ":" + customer + "@" + password.
    static QByteArray Credencial(const QString &pLogin, int pClienteID, const QString &pSenha);
    // The server log of pDia on the replication server.
    static QString EnderecoLog(const QDate &pDia);

private:
    bool CarregarCliente(int pClienteID);
    bool AbrirUsuariosTablet(int pClienteID);

    TCad_Cliente *FCadastroCliente = nullptr;
    TCad_ClienteSistema *FCad_ClienteSistema = nullptr;
    TCns_SysUserService *FCns_UsuarioServico = nullptr;
    int FResponseCode = 0;
    bool FVerificarLog = false;
    QString FErro;
};
