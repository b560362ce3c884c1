#pragma once
// Client of the house's utility web API (holiday calendars, the OAuth client credentials of
// the e-mail and calendar integrations, the legal-basis change log, replication, TEF terminals,
// invoices, tax-reform tables and reports). Every call runs on behalf of an API account, a
// controller, which the client logs in and whose bearer token it keeps for 55 minutes.
//
// Every operation returns true on success and leaves the reason of a false result in Erro().
// Out documents and out strings are emptied when a call starts. One thread at a time uses an
// instance; each thread that calls the service has its own.
//
// Settings: "APIUTIL_URL" and "APIUTIL_URL_HOMOLOGACAO" (base addresses ending in "/api"; the
// second when "Norvia.ini" [GERAL] HOMOLOGACAO_APIUTIL is "S"), "APIUTIL_USUARIO_<CONTROLLER>"
// and "APIUTIL_SENHA_<CONTROLLER>" per controller (its name without "TApUtlUsr_", upper case)
// and "APIUTIL_CHAVE_TOKEN", the key of the enciphered OAuth credentials. No request address
// is ever logged: the user check carries a password in its query.

#include "core/THttpCliente.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

// The API accounts whose tokens are held apart. The value never travels: it picks the
// account's credentials and its cache entry.
enum class TApiUtilControllers : quint8 {
    TApUtlUsr_Analytics,
    TApUtlUsr_BaseLegal,
    TApUtlUsr_Tef,
    TApUtlUsr_Fatura,
    TApUtlUsr_RelDinamico,
    TApUtlUsr_ModuloPerfil,
    TApUtlUsr_AssinaturaAC,
    TApUtlUsr_Notificacao,
    TApUtlUsr_Norvia,
    TApUtlUsr_Replicacao,
    TApUtlUsr_Contingencia,
    TApUtlUsr_Calendario
};

struct TRecBearer {
    QString Bearer;
    QDateTime Expire; // local time; the token is used while now is not later
};

class TOtr_ApiUtilNorvia : public QObject {
    Q_OBJECT
public:
    using TJson = nlohmann::ordered_json;
    using TRelogio = std::function<QDateTime()>;

    static constexpr int kTimeoutRespostaMs = 10000;
    static constexpr int kTimeoutConexaoLongoMs = 60000;
    static constexpr int kTimeoutRespostaLongoMs = 120000;
    static constexpr int kValidadeTokenMinutos = 55;

    explicit TOtr_ApiUtilNorvia(QObject *pOwner = nullptr);

    int ResponseCode() const { return FResponseCode; }
    const QString &Response() const { return FResponse; }
    const QString &Erro() const { return FErro; }
    // The client's time-outs, and the certificate authorities it trusts.
    THttpCliente &Client() { return FClient; }
    // The clock of the token expiry (local time).
    void SetRelogio(TRelogio pRelogio) { FRelogio = std::move(pRelogio); }

    bool login(const QString &pControllername, const QString &pPassword, TJson &pResultado);

    bool ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado,
        const QString &pCidade, TJson &pResultado);
    bool ConsultaTokenGoogle(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);
    bool ConsultaTokenMicrosoft(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);
    bool logBaseLegal(TApiUtilControllers pController, const TJson &pDados);

    bool analyticsConfiguracaoMobile(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsControleTerminal(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsParametros(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsParametrosImpresso(TApiUtilControllers pController, const TJson &pDados);
    bool analyticsTerminalKiosk(TApiUtilControllers pController, const TJson &pDados);
    bool AtualizaReplicadorSatelite(
        TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool CadastraAtualizacao(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool AtualizaOperacao(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool ReplicadorAtualizacaoBase(TApiUtilControllers pController, const TJson &pDados);
    bool ReplicadorCentral(TApiUtilControllers pController, int pTipo, int pIDCliente, TJson &pJsonDocument);
    bool ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo, const QString &pToken,
        const QString &pTipos, TJson &pJsonDocument);
    bool AtualizarLayoutCliente(
        TApiUtilControllers pController, const QString &pParametro, TJson &pResultado);
    bool ConsultarRelatorios(TApiUtilControllers pController, const QString &pParametro, TJson &pResultado);
    bool ConsultarRelatoriosCliente(
        TApiUtilControllers pController, const QString &pEmpresaID, const QString &pData, TJson &pResultado);
    bool CambioDolar(TApiUtilControllers pController, TJson &pResultado);
    bool ConsultaAliquota(TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultacClassTrib(TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultaIBSMunicipal(
        TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ConsultaListaServicoNacional(
        TApiUtilControllers pController, const QString &pUpdateAt, TJson &pJsonDocument);
    bool ContingenciaFiscal(TApiUtilControllers pController, const QString &pUF, TJson &pResultado);
    bool norviaTefAtualizaTerminal(TApiUtilControllers pController, const TJson &pDados);
    bool norviaTefCadastraTerminal(TApiUtilControllers pController, const TJson &pDados);
    bool norviaTefSalvaTerminais(TApiUtilControllers pController, const TJson &pDados);
    bool norviaTefConsultaMensalidade(TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument);
    bool norviaTefConsultaQuantidadeTerminais(
        TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument);
    bool norviaTefConsultaTerminal(TApiUtilControllers pController, int pIdCliente, const QString &pMaquina,
        const QString &pNroSerie, TJson &pJsonDocument);
    bool norviaTefRetornaTerminais(TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument);
    bool generateAssinaturaAC(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool generateFatura(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool generateFaturaPDF(TApiUtilControllers pController, const TJson &pDados, TJson &pJsonDocument);
    bool generateNotaServicoNorvia(TApiUtilControllers pController, int pIdCliente, TJson &pJsonDocument);
    bool GeraCoordenada(TApiUtilControllers pController, const QString &pEndereco, const QString &pUser,
        TJson &pJsonDocument);
    bool moduloPorPerfil(TApiUtilControllers pController, TJson &pResultado);
    bool ValidaUsuario(TApiUtilControllers pController, const QString &pUsuario, const QString &pSenha);
    bool NotificacaoCliente(TApiUtilControllers pController, int pIdCliente, int pIdSistema,
        const QDateTime &pDataHora, TJson &pJsonDocument);

private:
    using TValores = QList<QPair<QString, QString>>;
    struct TPedido {
        QByteArray Verbo;
        const char *Versao;
        QString Recurso;
        TValores Valores; // placeholder (without braces) and value
        QByteArray Corpo;
    };

    bool VerificaInternet() const;
    QString RetornaBearer(TApiUtilControllers pController);
    bool Executar(TApiUtilControllers pController, const TPedido &pPedido);
    bool ExecutarResposta(TApiUtilControllers pController, const TPedido &pPedido, TJson &pResposta);
    bool EnviaDados(
        TApiUtilControllers pController, const char *pVersao, const QString &pRecurso, const TJson &pDados);
    bool EnviaDadosRetorno(TApiUtilControllers pController, const char *pVersao, const QString &pRecurso,
        const TJson &pDados, TJson &pResposta);
    bool ConsultaLonga(TApiUtilControllers pController, const char *pVersao, const QString &pRecurso,
        const QString &pUpdateAt, TJson &pResposta);
    bool ConsultaToken(
        TApiUtilControllers pController, const QString &pRecurso, QString &pClientId, QString &pClientSecret);
    bool ErroSemInternet();
    bool Concluir();
    void Requisitar(const QByteArray &pVerbo, const QString &pUrl, const QByteArray &pCorpo);
    void TrataErroResposta(const QString &pResposta);
    void RequestCompleted(const THttpResposta &pResposta);
    void RequestError(const THttpResposta &pResposta);
    TJson LerResposta() const;

    THttpCliente FClient;
    int FResponseCode = 0;
    QString FResponse;
    QString FErro;
    QString FUrl;
    std::map<TApiUtilControllers, TRecBearer> FBearer;
    TRelogio FRelogio;
};
